// The browser build's tests (make web-test): the page in Debian's chromium, headless, driven by
// puppeteer-core. A new game played by touch from the splash to the bill, screenshots at a phone
// and a tablet size, the state dumps of the page against the desktop program's, the save across a
// reload and a closed browser, pausing, the first touch's sound, and the page's messages for bad
// options and bad data.
// usage: node run.js --web BUILD_WEB_DIR --native PATH_TO_ZIBB
'use strict';
const assert = require('assert');
const { execFileSync, spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const S = require('./support');

const argv = process.argv.slice(2);
const opt = (name) => {
  const i = argv.indexOf(name);
  if (i < 0 || i + 1 >= argv.length) throw new Error(`usage: node run.js --web DIR --native ZIBB (missing ${name})`);
  return path.resolve(argv[i + 1]);
};
const webDir = opt('--web');
const nativeZibb = opt('--native');
const work = S.tempDir('zibb-web-test-');
const shots = path.join(webDir, 'test-shots');
fs.mkdirSync(shots, { recursive: true });
const WallClock = 1700000000;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// A phone held sideways: 568 by 320 points at two device pixels each, the smallest a real phone gives.
const Phone = { width: 568, height: 320, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

const failures = [];
let browser = null;
// WEB_TEST_ONLY=REGEX runs only the checks whose names match (later checks may need earlier ones).
const only = process.env.WEB_TEST_ONLY ? new RegExp(process.env.WEB_TEST_ONLY) : null;
// However a check goes wrong (a page that never settles, a call that never answers), it ends by
// this deadline as a failure and the run goes on with the next.
const CheckDeadlineMs = 180000;
/// `promise`, or `fallback` if it has not settled within `ms`.
function within(promise, ms, fallback) {
  let timer;
  const late = new Promise((r) => { timer = setTimeout(() => r(fallback), ms); });
  return Promise.race([Promise.resolve(promise).catch(() => fallback), late]).finally(() => clearTimeout(timer));
}
async function openPages() {
  return browser && browser.isConnected() ? within(browser.pages(), 10000, []) : [];
}
async function check(name, fn) {
  if (only && !only.test(name)) return;
  const before = new Set(await openPages());
  const t0 = Date.now();
  let timer;
  try {
    const deadline = new Promise((_, reject) => {
      timer = setTimeout(() => reject(new Error(`no end after ${CheckDeadlineMs / 1000} s: the check hung`)), CheckDeadlineMs);
    });
    await Promise.race([fn(), deadline]);
    console.log(`ok   ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failures.push(name);
    console.log(`FAIL ${name}: ${e && e.stack ? e.stack : e}`);
  } finally {
    clearTimeout(timer);
  }
  // A failed check leaves no page behind to hold the game for the next.
  for (const p of await openPages()) {
    if (before.has(p)) continue;
    await within(p.close(), 5000);
  }
}

// --- the desktop program ---------------------------------------------------------------------

function native(args) {
  const save = S.tempDir('zibb-native-save-');
  const out = path.join(save, 'dump.json');
  const r = spawnSync(nativeZibb, ['--headless', '--save-dir', save, '--dump-state', out, ...args], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`zibb ${args.join(' ')} ended with ${r.status}: ${r.stderr}`);
  return JSON.parse(fs.readFileSync(out, 'utf8'));
}

/// Every place where two dumps differ, as "path: a != b" (numbers within `tolerance` are equal).
function differences(a, b, where = '', tolerance = 0, out = []) {
  if (typeof a === 'number' && typeof b === 'number') {
    if (Math.abs(a - b) > tolerance) out.push(`${where}: ${a} != ${b}`);
  } else if (Array.isArray(a) && Array.isArray(b)) {
    if (a.length !== b.length) out.push(`${where}: ${a.length} items != ${b.length} items`);
    for (let i = 0; i < Math.min(a.length, b.length); i++) differences(a[i], b[i], `${where}[${i}]`, tolerance, out);
  } else if (a && b && typeof a === 'object' && typeof b === 'object') {
    for (const k of new Set([...Object.keys(a), ...Object.keys(b)])) {
      if (!(k in a) || !(k in b)) out.push(`${where}.${k}: only in ${k in a ? 'the desktop' : 'the page'}`);
      else differences(a[k], b[k], `${where}.${k}`, tolerance, out);
    }
  } else if (a !== b) {
    out.push(`${where}: ${JSON.stringify(a)} != ${JSON.stringify(b)}`);
  }
  return out;
}

// --- the page --------------------------------------------------------------------------------

/// A run of the page to its end, in a browser context of its own: a new game, no save of another run.
async function pageRun(browser, url, viewport = { width: 1136, height: 640 }, keepStorage = false) {
  const context = keepStorage ? null : await browser.createBrowserContext();
  const page = await (context || browser).newPage();
  // Counts the page's requests for animation frames (a headless run makes none).
  await page.evaluateOnNewDocument(() => {
    window.zibbAnimationFrames = 0;
    const ask = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (f) => { window.zibbAnimationFrames++; return ask(f); };
  });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.setViewport(viewport);
  await page.goto(url);
  const state = await S.settled(page);
  const text = await page.evaluate(() => document.getElementById('dump').textContent);
  state.animationFrames = await page.evaluate(() => window.zibbAnimationFrames);
  await page.close();
  if (context) await context.close();
  if (errors.length) throw new Error('the page threw: ' + errors.join('; '));
  return { state, dump: text ? JSON.parse(text) : null };
}

/// Content units to the page's CSS pixels: the content lies on the device screen by the
/// renderer's letterbox, the screen in the canvas by SDL's logical size.
async function toPage(page, sc, x, y) {
  const rect = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const fit = Math.min(rect.width / sc.screenW, rect.height / sc.screenH);
  const sx = (x - sc.originX) * sc.scale, sy = (y - sc.originY) * sc.scale;
  return {
    x: rect.left + (rect.width - sc.screenW * fit) / 2 + sx * fit,
    y: rect.top + (rect.height - sc.screenH * fit) / 2 + sy * fit,
  };
}

const find = (sc, name, frame) => sc.things.filter((t) => !t.picture && t.name === name && (!frame || t.frame === frame));
const top = (sc, name, frame) => find(sc, name, frame).pop();
const centre = (t) => ({ x: t.box[0] + t.box[2] / 2, y: t.box[1] + t.box[3] / 2 });

/// The least width and height in CSS px, by set, of the hit areas of the buttons on show.
async function hitSizes(page, sc, d, sizes) {
  for (const b of d.buttons) {
    const a = await toPage(page, sc, b.hit[0], b.hit[1]);
    const z = await toPage(page, sc, b.hit[0] + b.hit[2], b.hit[1] + b.hit[3]);
    const w = +(z.x - a.x).toFixed(1), h = +(z.y - a.y).toFixed(1);
    const was = sizes[b.set];
    if (!was || Math.min(w, h) < Math.min(was.w, was.h)) sizes[b.set] = { w, h };
  }
}

function expectFingerSized(sizes, sets) {
  for (const k of sets) assert(sizes[k], `never saw ${k}`);
  for (const [k, v] of Object.entries(sizes)) assert(v.w >= 44 && v.h >= 44, `${k} answers ${v.w} by ${v.h} CSS px`);
}

async function tap(page, sc, at) {
  const p = await toPage(page, sc, at.x, at.y);
  await page.touchscreen.touchStart(p.x, p.y);
  await sleep(90);
  await page.touchscreen.touchEnd();
  await sleep(120);
}

async function drag(page, sc, from, to) {
  const a = await toPage(page, sc, from.x, from.y);
  const b = await toPage(page, sc, to.x, to.y);
  await page.touchscreen.touchStart(a.x, a.y);
  await sleep(70);
  for (let i = 1; i <= 10; i++) {
    await page.touchscreen.touchMove(a.x + ((b.x - a.x) * i) / 10, a.y + ((b.y - a.y) * i) / 10);
    await sleep(40);
  }
  await sleep(70);
  await page.touchscreen.touchEnd();
  await sleep(150);
}

/// Waits until the page has every byte it asked for and the browser has told of each request's end.
async function packsIn(page, fetched) {
  await page.waitForFunction(() => window.zibbLoader.bytes.done >= window.zibbLoader.bytes.total, { timeout: 20000 });
  const asked = await page.evaluate(() => performance.getEntriesByType('resource')
    .filter((e) => e.name.endsWith('.pack')).length);
  for (let i = 0; i < 100 && fetched.filter((f) => f.endsWith('.pack')).length < asked; i++) await sleep(50);
}

async function shot(page, name) {
  const png = await page.screenshot({ path: path.join(shots, name + '.png') });
  const look = await S.looks(page, png);
  assert(look.colours >= 40 && look.lit > 0.5, `${name}.png looks blank: ${JSON.stringify(look)}`);
  return look;
}

/// Plays a new game by touch like a player: the splash, the menu's start, the story, the shop
/// (buying until every box is filled), every object dragged over the road, the drop and the bill.
/// Returns the screens it went through.
async function playFirstRound(page, sizes = {}) {
  const seen = [];
  const note = (s) => { if (seen[seen.length - 1] !== s) seen.push(s); };
  const deadline = Date.now() + 150000;
  let dragged = 0, billTapped = false, shopShot = false, trayShot = false, billShot = false;
  while (Date.now() < deadline) {
    const sc = await S.scene(page);
    const d = await S.dump(page);
    const show = d.show.name;
    if (billTapped && show !== 'results' && !find(sc, '_Solids', 12).length) {
      note('after the bill: ' + show);
      return { seen, dragged, dump: d };
    }
    await hitSizes(page, sc, d, sizes);
    const splash = sc.things.some((t) => t.picture && /splash/.test(t.name));
    const unlocked = find(sc, '_Text', 1).length || find(sc, '_Text', 5).length;
    if (unlocked) {
      // What the round opened lies over the bill.
      note('unlock');
      const ok = top(sc, '_OkayButton');
      if (ok) await tap(page, sc, centre(ok));
      await sleep(300);
    } else if (show === 'results' || find(sc, '_Solids', 12).length) {
      note('bill');
      const ok = top(sc, '_OkayButton');
      if (ok) {
        if (!billShot) { await shot(page, 'phone-bill'); billShot = true; }
        await tap(page, sc, centre(ok));
        billTapped = true;
      } else {
        await sleep(150);  // the rows are still paying out
      }
    } else if (splash || (show === 'splash')) {
      note('splash');
      await shot(page, 'phone-splash');
      await tap(page, sc, { x: sc.contentW / 2, y: sc.contentH * 0.55 });
    } else if (show === 'dialog') {
      note('story');
      const bubble = top(sc, 'SpeechBubble2') || top(sc, 'SpeechBubble1');
      await tap(page, sc, bubble ? centre(bubble) : { x: sc.contentW / 2, y: sc.contentH / 2 });
      await sleep(250);
    } else if (show === 'shop') {
      note('shop');
      if (!shopShot) { await shot(page, 'phone-shop'); shopShot = true; }
      const empty = find(sc, '_Solids', 29).length;
      if (!empty) { await sleep(200); continue; }  // the shop is closing
      const tile = d.show.shop.tiles.filter((t) => t.cost > 0).sort((a, b) => a.cost - b.cost)[0];
      const buy = top(sc, '_BuyButton');
      if (d.show.shop.chosen === tile.name && buy) await tap(page, sc, centre(buy));
      else await tap(page, sc, { x: tile.x, y: tile.y });
    } else if (show === 'menu') {
      note('menu');
      const start = top(sc, 'StartLevel');
      if (start) await tap(page, sc, centre(start));
    } else if (show === 'play') {
      const waiting = d.props.filter((p) => p.state === 'tray');
      const drop = top(sc, '_DropButton');
      if (waiting.length) {
        note('tray');
        // Over the road, on the lanes, spread out.
        const lane = d.lanes[dragged % d.lanes.length];
        const to = { x: sc.contentW * (0.3 + 0.12 * (dragged % 4)), y: lane.y };
        const p = waiting[0];
        await drag(page, sc, { x: p.x, y: p.y }, to);
        // The game takes the touches with its next frames.
        const left = await page.waitForFunction((n) => JSON.parse(Module.ccall('zibb_dump', 'string', [], []))
          .props.filter((q) => q.state === 'tray').length < n, { timeout: 3000, polling: 50 }, waiting.length)
          .then(() => true, () => false);
        assert(left, `the ${p.kind} dragged from (${p.x}, ${p.y}) to (${to.x}, ${to.y}) stayed in the tray`);
        dragged++;
      } else if (drop) {
        note('drop');
        if (!trayShot) { await shot(page, 'phone-tray'); trayShot = true; }
        await tap(page, sc, centre(drop));
      } else {
        await sleep(150);
      }
    } else {
      await sleep(150);
    }
  }
  throw new Error('the round did not end by touch in time; screens seen: ' + seen.join(', '));
}

async function main() {
  const replays = path.join(work, 'replays');
  fs.mkdirSync(replays);
  const server = await S.serve(webDir, { extra: { '/replays/': replays } });
  // The damaged and missing variants are the same site under another folder.
  for (const v of ['broken', 'corrupt', 'missing', 'noprogram']) {
    const dir = path.join(work, v);
    fs.mkdirSync(dir);
    for (const f of fs.readdirSync(webDir)) {
      if (f !== 'test-shots' && f !== 'deps' && f !== 'CMakeFiles') fs.symlinkSync(path.join(webDir, f), path.join(dir, f));
    }
  }
  const built = S.site(webDir);
  const variant = (v) => S.serve(path.join(work, v), { routes: {
    [built.pack('@2_1', 'first')]: v === 'broken'
      ? (answer) => answer(200, 'application/octet-stream', fs.readFileSync(path.join(webDir, built.pack('@2_1', 'first'))).subarray(0, 100000))
      : undefined,
    ['/' + built.build.wasm]: v === 'noprogram' ? (answer) => answer(404, 'text/plain', Buffer.from('not found')) : undefined,
    [built.pack('common', 'later')]: v === 'missing' ? (answer) => answer(404, 'text/plain', Buffer.from('not found'))
      : v === 'corrupt' ? (answer) => {
        // The right size, a few bytes changed in the middle.
        const body = Buffer.from(fs.readFileSync(path.join(webDir, built.pack('common', 'later'))));
        for (let i = 0; i < 16; i++) body[(body.length >> 1) + i] ^= 0x5a;
        answer(200, 'application/octet-stream', body);
      } : undefined,
  } });
  const profile = S.tempDir('zibb-web-profile-');
  browser = await S.browser(profile);
  const base = server.url;

  // The profile's own storage is fresh for the first game; every other run has a context of its own.
  let firstRound = null;
  await check('a new game by touch at a phone size: splash, story, shop, each object dragged, drop, bill; every button finger-sized', async () => {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    // A phone held sideways: 568 by 320 points at two device pixels each.
    await page.setViewport({ width: 568, height: 320, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await page.goto(`${base}?seed=5&wall-clock=${WallClock}`);
    const st = await S.drawing(page);
    assert.strictEqual(st.state, 'running', st.message);
    assert.strictEqual(st.device, 'iphone5', 'the profile for a 1136 by 640 pixel page');
    // Headless chromium lets sound start untouched; a phone does not: the sound is held as a
    // phone holds it until a touch.
    const soundBefore = await page.evaluate(async () => {
      await Module.SDL2.audioContext.suspend();
      return Module.SDL2.audioContext.state;
    });
    const sizes = {};
    const played = await playFirstRound(page, sizes);
    console.log(`     hit areas in CSS px: ${JSON.stringify(sizes)}`);
    expectFingerSized(sizes, ['_AudioButton', '_RightButton', 'StartLevel', 'GoBack', '_BuyButton', '_OkayButton']);
    const soundAfter = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    console.log(`     screens: ${played.seen.join(' > ')}; ${played.dragged} objects dragged; sound ${soundBefore} > ${soundAfter}`);
    for (const s of ['splash', 'menu', 'story', 'shop', 'tray', 'drop', 'bill']) assert(played.seen.includes(s), `never saw the ${s}`);
    assert(played.dragged >= 1, 'nothing was dragged');
    assert.strictEqual(soundBefore, 'suspended');
    assert.strictEqual(soundAfter, 'running', 'the sound did not start with the touches');
    // The round's end is saved: wait for the write-back to IndexedDB.
    await page.waitForFunction(() => window.zibbPage.saveWrites > 0 && !window.zibbPage.saveSyncing, { timeout: 20000 });
    firstRound = played.dump.saveData;
    if (errors.length) throw new Error('the page threw: ' + errors.join('; '));
    await page.close();
  });

  await check('the save is there after a reload and after the browser was closed', async () => {
    assert(firstRound, 'no round was played');
    const page = await browser.newPage();
    await page.goto(`${base}?seed=5`);
    await S.drawing(page);
    await page.reload();
    await S.drawing(page);
    const afterReload = (await S.dump(page)).saveDataLoaded;
    assert.deepStrictEqual(afterReload, firstRound, 'the save after a reload');
    await browser.close();
    browser = await S.browser(profile);
    const got = await pageRun(browser, `${base}?headless=1&dump=1&frames=3`, undefined, true);
    assert.deepStrictEqual(got.dump.saveDataLoaded, firstRound, 'the save after the browser was closed');
  });

  await check('traffic: the page dump has the same cars at the same places as the desktop program', async () => {
    const q = 'device=iphone5&area=1&seed=11&frames=400';
    const want = native(['--device', 'iphone5', '--area', '1', '--seed', '11', '--frames', '400', '--wall-clock', String(WallClock)]);
    const got = await pageRun(browser, `${base}?headless=1&dump=1&${q}&wall-clock=${WallClock}`);
    assert.strictEqual(got.state.code, 0);
    assert.strictEqual(got.state.animationFrames, 0, 'a headless run asked for animation frames');
    assert(got.dump, 'no dump in the page');
    assert(want.cars.length > 3, 'too few cars to compare');
    assert.strictEqual(got.dump.cars.length, want.cars.length, 'car count');
    want.cars.forEach((c, i) => {
      const g = got.dump.cars[i];
      assert(Math.abs(c.x - g.x) <= 0.5 && Math.abs(c.y - g.y) <= 0.5, `car ${i}: (${g.x}, ${g.y}) vs (${c.x}, ${c.y})`);
    });
    const diff = differences(want, got.dump);
    assert.deepStrictEqual(diff, [], 'the dumps differ');
  });

  await check("the program's own player: the same choices and the same game in the page for 6000 frames", async () => {
    // Its touches come from its own dice; a call that draws twice in one expression would draw in
    // another order under the browser's compiler.
    const args = ['--device', 'iphone5', '--seed', '1', '--autoplay', '--frames', '6000', '--wall-clock', String(WallClock)];
    const want = native(args);
    const got = await pageRun(browser, `${base}?headless=1&dump=1&device=iphone5&seed=1&autoplay=1&frames=6000&wall-clock=${WallClock}`);
    assert(want.saveData.exp > 0 || want.saveData.charlevel > 1, 'the player earned nothing');
    assert.deepStrictEqual(differences(want, got.dump), [], 'the dumps differ');
  });

  // Replays recorded from the program's own player, replayed by both.
  const cases = [
    { name: 'phone', device: 'iphone5', seed: 5, frames: 2330 },
    { name: 'tablet', device: 'ipad', seed: 8, frames: 2330 },
    { name: 'small phone', device: 'phone', seed: 21, frames: 2370 },
  ];
  for (const c of cases) {
    await check(`replayed drop (${c.name}, ${c.device}): the same cars' health and craze, the same dump`, async () => {
      const rec = path.join(replays, `${c.device}-${c.seed}.txt`);
      const save = S.tempDir('zibb-rec-');
      execFileSync(nativeZibb, ['--headless', '--device', c.device, '--seed', String(c.seed), '--autoplay', '--frames',
                                String(c.frames), '--record', rec, '--save-dir', save, '--wall-clock', String(WallClock)]);
      const common = ['--device', c.device, '--seed', String(c.seed), '--wall-clock', String(WallClock)];
      // The replay goes on past its last touch, the drop, until the objects have landed.
      const want = native([...common, '--replay', rec, '--frames', String(c.frames)]);
      assert(want.cars.some((car) => car.health < car.maxHealth || car.craze > 0), 'the replay hits no car');
      const got = await pageRun(browser, `${base}?headless=1&dump=1&device=${c.device}&seed=${c.seed}` +
                                         `&wall-clock=${WallClock}&frames=${c.frames}&replay=/replays/${path.basename(rec)}`);
      assert.strictEqual(got.state.code, 0);
      assert.strictEqual(got.dump.cars.length, want.cars.length, 'car count');
      want.cars.forEach((car, i) => {
        const g = got.dump.cars[i];
        assert.strictEqual(g.health, car.health, `car ${i} health`);
        assert.strictEqual(g.craze, car.craze, `car ${i} craze`);
      });
      assert.deepStrictEqual(differences(want, got.dump), [], 'the dumps differ');
    });
  }

  await check("calm=1 is the command line's --calm: the page accepts it and plays the same game", async () => {
    const c = cases[0];
    const rec = path.join(replays, `${c.device}-${c.seed}.txt`);  // recorded by the first replay check
    const common = ['--device', c.device, '--seed', String(c.seed), '--wall-clock', String(WallClock)];
    const want = native([...common, '--calm', '--replay', rec, '--frames', String(c.frames)]);
    assert.deepStrictEqual(want.shake, { x: 0, y: 0 });
    const got = await pageRun(browser, `${base}?headless=1&dump=1&calm=1&device=${c.device}&seed=${c.seed}` +
                                       `&wall-clock=${WallClock}&frames=${c.frames}&replay=/replays/${path.basename(rec)}`);
    assert.strictEqual(got.state.code, 0);
    assert.deepStrictEqual(differences(want, got.dump), [], 'the dumps differ');
  });

  await check('the squeezed sprite pages keep the edge colours bled into the transparent pixels around each sprite', async () => {
    // A palette gives all fully transparent pixels one colour; the packing bleeds the sprites'
    // edges into them again, so that a sprite scaled or turned in the page has no dark fringe.
    const sheetPage = /^(alphas|buttons|hands|narrative|props|select|solids|text)(@2_1|@4_2)?(-\d+)?\.png$/;
    let pages = 0, palettes = 0;
    for (const pack of built.index.packs) {
      const body = fs.readFileSync(path.join(webDir, 'data', pack.file));
      for (const f of pack.files.filter((file) => sheetPage.test(file.name))) {
        const png = body.subarray(f.offset, f.offset + f.size);
        if (png[25] === 3) palettes++;  // the colour type in the header
        const e = S.edgeColours(S.decodePng(png), 32, 128);
        pages++;
        assert(e.edge > 0, `${f.name}: no sprite edges found`);
        assert(e.off <= e.edge * 0.02, `${f.name}: ${e.off} of the ${e.edge} transparent pixels beside a sprite's edge ` +
          `carry another colour than the edge (by up to ${e.worst})`);
      }
    }
    assert(pages >= 24, `only ${pages} sprite pages in the packs`);
    assert(palettes >= pages / 2, `only ${palettes} of ${pages} sprite pages are palette images: is the squeezing in effect?`);
  });

  await check('a tablet-size page: the iPad profile, its data only, drawn and not blank', async () => {
    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 768, hasTouch: true });
    const fetched = [];
    page.on('requestfinished', (r) => fetched.push(new URL(r.url()).pathname));
    await page.goto(`${base}?seed=2`);
    const st = await S.drawing(page);
    assert.strictEqual(st.device, 'ipad');
    await sleep(1500);
    await shot(page, 'tablet-splash');
    await packsIn(page, fetched);
    const packs = fetched.filter((f) => f.endsWith('.pack')).map(S.packName).sort();
    assert.deepStrictEqual(packs, ['@2_1.first', '@2_1.later', 'common.first', 'common.later']);
    // Into the menu and the story by touch, and a look at it.
    let sc = await S.scene(page);
    await tap(page, sc, { x: sc.contentW / 2, y: sc.contentH * 0.55 });
    await page.waitForFunction(() => JSON.parse(Module.ccall('zibb_dump', 'string', [], [])).show.name === 'menu', { timeout: 20000 });
    await sleep(800);
    await shot(page, 'tablet-menu');
    await page.close();
  });

  await check('a small 3:2 page downloads only the low-resolution data', async () => {
    const page = await browser.newPage();
    await page.setViewport({ width: 480, height: 320 });
    const fetched = [];
    page.on('requestfinished', (r) => fetched.push(new URL(r.url()).pathname));
    await page.goto(`${base}?seed=2`);
    const st = await S.drawing(page);
    assert.strictEqual(st.device, 'phone');
    await packsIn(page, fetched);
    assert.deepStrictEqual(fetched.filter((f) => f.endsWith('.pack')).map(S.packName).sort(),
                           ['base.first', 'base.later', 'common.first', 'common.later']);
    await page.close();
  });

  await check('the later data arriving late: the splash runs, its touch waits on a bar, the game goes on the same', async () => {
    // Recorded by the program's own player: the splash's tap and what follows, within 700 frames.
    const c = { device: 'iphone5', seed: 5, frames: 700 };
    const rec = path.join(replays, `late-${c.device}-${c.seed}.txt`);
    execFileSync(nativeZibb, ['--headless', '--device', c.device, '--seed', String(c.seed), '--autoplay', '--frames',
                              String(c.frames), '--record', rec, '--save-dir', S.tempDir('zibb-rec-'), '--wall-clock', String(WallClock)]);
    const firstTouch = Number(fs.readFileSync(rec, 'utf8').split('\n').find((l) => /^\d/.test(l)).split(' ')[0]);
    const want = native(['--device', c.device, '--seed', String(c.seed), '--wall-clock', String(WallClock), '--mute',
                         '--replay', rec, '--frames', String(c.frames)]);
    // The later packs come 6 s after they are asked for: long after the replay's first touch.
    const late = {};
    let lateSent = 0;
    for (const p of built.index.packs.filter((q) => q.stage === 'later')) {
      late['/data/' + p.file] = (answer) => setTimeout(() => {
        lateSent++;
        answer(200, 'application/octet-stream', fs.readFileSync(path.join(webDir, 'data', p.file)));
      }, 6000);
    }
    const srv = await S.serve(webDir, { routes: late, extra: { '/replays/': replays } });
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1136, height: 640 });
    await page.goto(`${srv.url}?dump=1&mute=1&device=${c.device}&seed=${c.seed}&wall-clock=${WallClock}` +
                    `&frames=${c.frames}&replay=/replays/${path.basename(rec)}`);
    await S.drawing(page);
    // The game reaches the first touch and holds there, its bar showing, until the data are in.
    await page.waitForFunction(() => !document.getElementById('waiting').hidden, { timeout: 20000, polling: 50 });
    const held = await S.framesRun(page);
    assert.strictEqual(lateSent, 0, 'the later data came before the game waited for them');
    assert(held <= firstTouch, `the game ran ${held} frames, past the first touch at frame ${firstTouch}`);
    await shot(page, 'phone-splash-waiting');
    const st = await S.settled(page);
    assert.strictEqual(st.state, 'ended', st.message);
    assert(lateSent >= 2, 'the later packs were never sent');
    const text = await page.evaluate(() => document.getElementById('dump').textContent);
    assert.deepStrictEqual(differences(want, JSON.parse(text)), [], 'the dumps differ');
    await context.close();
    await srv.close();
  });

  await check('installable, and after a first visit it starts again with the network gone', async () => {
    const srv = await S.serve(webDir);
    const page = await browser.newPage();
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.goto(`${srv.url}?seed=9`);
    await S.drawing(page);
    // The service worker keeps the page, the program and the profile's packs while the splash shows.
    await page.waitForFunction(async () => {
      if (!navigator.serviceWorker.controller) return false;
      const c = await caches.open('zibb-' + window.zibbBuild.version);
      return !!(await c.match('zibb-groups'));
    }, { timeout: 30000, polling: 200 });
    const cdp = await page.createCDPSession();
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepStrictEqual(installabilityErrors, [], 'Chrome finds the page not installable');
    await srv.close();
    await page.reload();
    const st = await S.drawing(page);
    assert.strictEqual(st.state, 'running', st.message);
    let sc = await S.scene(page);
    await tap(page, sc, { x: sc.contentW / 2, y: sc.contentH * 0.55 });
    await page.waitForFunction(() => JSON.parse(Module.ccall('zibb_dump', 'string', [], [])).show.name === 'menu',
                               { timeout: 20000 });
    await shot(page, 'phone-menu-offline');
    await page.close();
  });

  await check('a new version of the site downloads behind a running game and is used, whole, at the next start', async () => {
    // The second build: the same program and data, the page's style changed.
    const v2 = path.join(work, 'v2');
    const sources = path.join(work, 'v2-sources');
    fs.mkdirSync(path.join(v2, 'data'), { recursive: true });
    fs.mkdirSync(sources);
    for (const f of fs.readdirSync(webDir)) {
      if (['data', 'test-shots', 'deps', 'CMakeFiles', 'squeezed', 'layers'].includes(f)) continue;
      if (fs.statSync(path.join(webDir, f)).isFile()) fs.symlinkSync(path.join(webDir, f), path.join(v2, f));
    }
    for (const f of fs.readdirSync(path.join(webDir, 'data'))) fs.symlinkSync(path.join(webDir, 'data', f), path.join(v2, 'data', f));
    const web = path.join(__dirname, '..', '..', 'web');
    for (const f of fs.readdirSync(web)) fs.copyFileSync(path.join(web, f), path.join(sources, f));
    fs.appendFileSync(path.join(sources, 'page.css'), '/* the second build */\n');
    execFileSync('python3', [path.join(web, 'publish.py'), sources, v2, path.join(path.dirname(nativeZibb), 'icons', 'web')]);
    const one = S.site(webDir).build.version, two = S.site(v2).build.version;
    assert.notStrictEqual(one, two);
    const filesOf = (dir) => new Set([...fs.readdirSync(dir), ...fs.readdirSync(path.join(dir, 'data')).map((f) => 'data/' + f)]);
    const only1 = [...filesOf(webDir)].filter((f) => !filesOf(v2).has(f) && /\.[0-9a-f]{10}\./.test(f));
    const only2 = [...filesOf(v2)].filter((f) => !filesOf(webDir).has(f) && /\.[0-9a-f]{10}\./.test(f));
    const used = (page) => page.evaluate(() => performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname.slice(1)));

    let root = webDir;
    const srv = await S.serve(() => root);
    const context = await browser.createBrowserContext();
    const open = async () => {
      const page = await context.newPage();
      await page.goto(`${srv.url}?seed=3`);
      return page;
    };
    const first = await open();
    await S.drawing(first);
    await first.waitForFunction(async () => {
      const c = await caches.open('zibb-' + window.zibbBuild.version);
      return !!navigator.serviceWorker.controller && !!(await c.match('zibb-groups'));
    }, { timeout: 30000, polling: 200 });
    await first.close();

    // The site changes; a start now is still the version it has, and the new one waits behind it.
    root = v2;
    const second = await open();
    await S.drawing(second);
    const started = await second.evaluate(() => performance.timeOrigin);
    assert.strictEqual(await second.evaluate(() => window.zibbBuild.version), one, 'the second start');
    await second.waitForFunction(async () => !!(await navigator.serviceWorker.getRegistration()).waiting,
                                 { timeout: 60000, polling: 200 });
    await sleep(500);
    assert.strictEqual(await second.evaluate(() => performance.timeOrigin), started, 'the running game was started again');
    assert.deepStrictEqual((await used(second)).filter((f) => only2.includes(f)), [], 'the old version used new files');
    await second.close();

    // The next start: the new version, and nothing of the old one.
    const third = await open();
    let version = null;
    for (let i = 0; i < 100 && version !== two; i++) {
      version = await third.evaluate(() => window.zibbBuild && window.zibbBuild.version).catch(() => null);
      if (version !== two) await sleep(200);
    }
    assert.strictEqual(version, two, 'the third start');
    const st = await S.drawing(third);
    assert.strictEqual(st.state, 'running', st.message);
    const files = await used(third);
    assert.deepStrictEqual(files.filter((f) => only1.includes(f)), [], 'the new version used old files');
    assert(files.some((f) => only2.includes(f)), 'the new version used none of its own files');
    await context.close();
    await srv.close();
  });

  // The record as the browser keeps it, read straight from IndexedDB (null when there is none).
  const storedRecord = (p) => p.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open('/save');
    open.onsuccess = () => {
      const db = open.result;
      try {
        const get = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').get('/save/slot41.dat');
        get.onsuccess = () => {
          db.close();
          resolve(get.result ? JSON.parse(new TextDecoder().decode(get.result.contents)) : null);
        };
        get.onerror = () => resolve(null);
      } catch (e) {
        db.close();
        resolve(null);
      }
    };
    open.onerror = () => resolve(null);
  }));
  const progressOf = (r) => (r ? r.charlevel * 1e6 + r.exp : -1);
  const autoRun = `${base}?headless=1&autoplay=1&frames=10000000&wall-clock=${WallClock}`;

  await check('hidden or out of focus: paused with the sound suspended; back: paused until a touch, which only resumes', async () => {
    const page = await browser.newPage();
    const said = S.watchConsole(page);
    await page.setViewport(Phone);
    await page.goto(`${base}?seed=4`);
    await S.drawing(page);
    await sleep(500);
    // What the browser does when the tab loses the focus or goes to the background, and back.
    const away = (how, gone) => page.evaluate((how, gone) => {
      if (how === 'focus') {
        window.dispatchEvent(new FocusEvent(gone ? 'blur' : 'focus'));
        return;
      }
      Object.defineProperty(document, 'hidden', { value: gone, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: gone ? 'hidden' : 'visible', configurable: true });
      if (how === 'pagehide' && gone) window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: true }));
      else document.dispatchEvent(new Event('visibilitychange'));
    }, how, gone);
    const look = () => page.evaluate(() => ({
      state: window.zibbPage.state, sound: Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state,
      frames: Module._zibb_frames_run(), show: JSON.parse(Module.ccall('zibb_dump', 'string', [], [])).show,
    }));
    for (const how of ['focus', 'visibility', 'pagehide']) {
      await away(how, true);
      await sleep(200);
      const a = await look();
      await sleep(1200);
      const b = await look();
      assert.strictEqual(a.state, 'paused', `out of ${how}`);
      assert.strictEqual(a.sound, 'suspended', `the sound out of ${how}`);
      assert(a.show.paused, `no PAUSED notice out of ${how}`);
      assert(b.frames - a.frames <= 1, `${b.frames - a.frames} frames ran with the page out of ${how}`);
      await away(how, false);
      await sleep(1200);
      const c = await look();
      assert.strictEqual(c.state, 'paused', `back from ${how}, before a touch`);
      assert(c.show.paused && c.frames - b.frames <= 1, `back from ${how}: ${c.frames - b.frames} frames before a touch`);
      // The touch that brings the game back is not the splash's touch.
      const sc = await S.scene(page);
      await tap(page, sc, { x: sc.contentW / 2, y: sc.contentH * 0.55 });
      await sleep(1200);
      const d = await look();
      assert.strictEqual(d.state, 'running', `after the touch back from ${how}`);
      assert(!d.show.paused && d.frames - c.frames >= 10, `only ${d.frames - c.frames} frames after the touch`);
      assert.strictEqual(d.show.name, 'splash', 'the touch that resumed reached the game');
      assert.strictEqual(d.sound, 'running', 'the sound after the touch');
    }
    // Another tab brought to the front, as a player switches tabs.
    const other = await browser.newPage();
    await other.goto('about:blank');
    await other.bringToFront();
    await sleep(800);
    const hidden = await look();
    await page.bringToFront();
    await sleep(800);
    const back = await look();
    await other.close();
    console.log(`     with another tab in front: ${hidden.state}, back in front: ${back.state}`);
    if (hidden.state !== 'running') {  // a headless browser may keep every tab on show
      assert.strictEqual(hidden.state, 'paused', 'with another tab in front');
      assert.strictEqual(back.state, 'paused', 'back in front, before a touch');
    }
    S.nothingNew(said);
    await page.close();
  });

  await check('a shared link starts: query names the game does not know are left alone, said in one console line', async () => {
    const page = await browser.newPage();
    const said = S.watchConsole(page);
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.goto(`${base}?fbclid=IwAR0abc&utm_source=share&ref=x`);
    const st = await S.drawing(page);
    assert.strictEqual(st.state, 'running', st.message);
    assert.deepStrictEqual(st.ignored, ['fbclid', 'utm_source', 'ref']);
    assert.strictEqual((await S.dump(page)).show.name, 'splash');
    const lines = said.filter((m) => /fbclid/.test(m.text));
    assert.strictEqual(lines.length, 1, JSON.stringify(said));
    assert(/utm_source/.test(lines[0].text) && /ref/.test(lines[0].text), lines[0].text);
    S.nothingNew(said, [/fbclid/]);
    await page.close();
  });

  await check('a known name with a bad value: a message for the player, the command line\'s line on the console, a button that starts without it', async () => {
    const nativeLine = (args) => spawnSync(nativeZibb, ['--headless', ...args], { encoding: 'utf8' }).stderr.trim().split('\n').pop();
    const cases = [
      { q: 'device=nokia&seed=3', name: 'device', line: nativeLine(['--device', 'nokia']) },
      { q: 'area=9', name: 'area', line: "zibb: bad area '9' (1 to 5)" },
      { q: 'until-level=3&fbclid=x', name: 'until-level', line: 'zibb: --until-level needs --autoplay' },
      { q: 'mute=loud', name: 'mute', line: "zibb: bad value 'loud' for mute (1 or 0)" },
    ];
    for (const c of cases) {
      const page = await browser.newPage();
      const said = S.watchConsole(page);
      await page.goto(`${base}?${c.q}`);
      const st = await S.settled(page);
      const shown = await page.evaluate(() => document.getElementById('message').textContent);
      assert.strictEqual(st.state, 'failed', c.q);
      assert(shown.includes(c.name) && !/--help|zibb:/.test(shown), `${c.q}: ${shown}`);
      assert(said.some((m) => m.type === 'error' && m.text === c.line), `${c.q}: the console said ${JSON.stringify(said)}`);
      await Promise.all([page.waitForNavigation(), page.click('#message button')]);
      assert(!new URL(page.url()).searchParams.has(c.name), page.url());
      const again = await S.drawing(page).catch(async (e) => {
        throw new Error(`${c.q} without ${c.name}: ${JSON.stringify(await page.evaluate(() => window.zibbPage))} ${JSON.stringify(said)}`);
      });
      assert.strictEqual(again.state, 'running', `${c.q} without ${c.name}: ${again.message}`);
      await page.close();
    }
    // A device name in capital letters is the same device.
    const page = await browser.newPage();
    await page.goto(`${base}?device=iPhone5`);
    const st = await S.drawing(page);
    assert.strictEqual(st.state, 'running', st.message);
    assert.strictEqual(st.device, 'iphone5');
    await page.close();
  });

  await check('held upright: turn, with the game still under the hint; turned sideways: running, where it was', async () => {
    const page = await browser.newPage();
    const said = S.watchConsole(page);
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.goto(`${base}?seed=6`);
    await S.drawing(page);
    await sleep(600);
    const a = await page.evaluate(() => ({ state: window.zibbPage.state, hint: !document.getElementById('turn').hidden,
                                           frames: Module._zibb_frames_run() }));
    await sleep(1000);
    const b = await S.framesRun(page);
    assert.strictEqual(a.state, 'turn');
    assert(a.hint, 'no hint to turn the phone');
    assert(b - a.frames <= 1, `${b - a.frames} frames ran upright`);
    await page.screenshot({ path: path.join(shots, 'phone-upright.png') });
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await sleep(1200);
    const c = await page.evaluate(() => ({ state: window.zibbPage.state, hint: !document.getElementById('turn').hidden,
                                           frames: Module._zibb_frames_run() }));
    assert.strictEqual(c.state, 'running');
    assert(!c.hint, 'the hint stayed');
    assert(c.frames - b >= 10, `only ${c.frames - b} frames after the turn`);
    // The game fills the page turned sideways: the splash's middle is the page's middle.
    const sc = await S.scene(page);
    const mid = await toPage(page, sc, sc.contentW / 2, sc.contentH / 2);
    assert(Math.abs(mid.x - 422) < 3 && Math.abs(mid.y - 195) < 3, JSON.stringify(mid));
    await shot(page, 'phone-turned');
    S.nothingNew(said);
    await page.close();
  });

  await check('the first touch asks for full screen; leaving it with the browser breaks nothing', async () => {
    const page = await browser.newPage();
    const said = S.watchConsole(page);
    await page.setViewport(Phone);
    await page.goto(`${base}?seed=7`);
    await S.drawing(page);
    const sc = await S.scene(page);
    await tap(page, sc, { x: sc.contentW / 2, y: sc.contentH * 0.55 });
    await page.waitForFunction(() => window.zibbPage.fullScreen && window.zibbPage.fullScreen !== 'asked', { timeout: 5000 });
    const asked = await page.evaluate(() => ({ how: window.zibbPage.fullScreen, full: !!document.fullscreenElement }));
    assert(['on', 'refused'].includes(asked.how), JSON.stringify(asked));
    await page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
    await sleep(800);
    const a = await S.framesRun(page);
    await sleep(800);
    const st = await page.evaluate(() => window.zibbPage.state);
    assert.strictEqual(st, 'running');
    assert((await S.framesRun(page)) - a >= 10, 'the game stopped after full screen');
    S.nothingNew(said);
    await page.close();
  });

  await check('one tab at a time: a second tab is elsewhere; taken over, the first stops; the record never goes back', async () => {
    const context = await browser.createBrowserContext();
    const run = `${base}?headless=1&autoplay=1&frames=10000000&wall-clock=${WallClock}`;
    const first = await context.newPage();
    const said = S.watchConsole(first);
    await first.goto(`${run}&seed=1`);
    await first.waitForFunction(() => window.zibbPage.state === 'running' && window.zibbPage.saveWrites >= 3, { timeout: 60000 });
    const stored = storedRecord;
    const progress = (r) => (r ? r.charlevel * 1e6 + r.exp : -1);
    const seen = [];
    let watching = true;
    const watcher = (async () => {
      while (watching) {
        const r = await stored(first).catch(() => null);
        if (r) seen.push(progress(r));
        await sleep(100);
      }
    })();
    const second = await context.newPage();
    const said2 = S.watchConsole(second);
    await second.goto(`${run}&seed=2`);
    await second.waitForFunction(() => window.zibbPage.state === 'elsewhere', { timeout: 20000 });
    assert(await second.evaluate(() => !document.getElementById('elsewhere').hidden), 'no notice in the second tab');
    assert.strictEqual(await first.evaluate(() => window.zibbPage.state), 'running', 'the first tab stopped');
    await sleep(1500);
    await second.click('#elsewhere button');
    await first.waitForFunction(() => window.zibbPage.state === 'elsewhere', { timeout: 20000 });
    await second.waitForFunction(() => window.zibbPage.state === 'running' && window.zibbPage.saveWrites >= 2, { timeout: 60000 });
    const firstLast = await stored(second);
    const f1 = await S.framesRun(first);
    await sleep(1500);
    assert(await first.evaluate(() => !document.getElementById('elsewhere').hidden), 'no notice in the first tab');
    assert((await S.framesRun(first)) === f1, 'the first tab still runs frames');
    watching = false;
    await watcher;
    const loaded = (await S.dump(second)).saveDataLoaded;
    assert(progress(loaded) >= seen[0], 'the second tab started from an older record');
    for (let i = 1; i < seen.length; i++) assert(seen[i] >= seen[i - 1], `the record went back: ${seen[i - 1]} to ${seen[i]}`);
    assert(firstLast && progress(firstLast) >= progress(loaded));
    console.log(`     ${seen.length} looks at the record, from ${seen[0]} to ${seen[seen.length - 1]}`);
    S.nothingNew(said);
    S.nothingNew(said2);
    await context.close();
  });

  await check("the browser's storage cleared mid-run: later saves reach it again, and a reload keeps the progress", async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const said = S.watchConsole(page);
    await page.goto(`${autoRun}&seed=3`);
    await page.waitForFunction(() => window.zibbPage.saveWrites >= 3, { timeout: 60000 });
    const before = progressOf(await storedRecord(page));
    const cdp = await page.target().createCDPSession();
    await cdp.send('Storage.clearDataForOrigin', { origin: new URL(base).origin, storageTypes: 'indexeddb' });
    const writes = await page.evaluate(() => window.zibbPage.saveWrites);
    await page.waitForFunction((n) => window.zibbPage.saveWrites >= n + 2, { timeout: 30000 }, writes);
    const after = await storedRecord(page);
    assert(after, 'nothing was saved after the storage was cleared');
    assert(progressOf(after) >= before, `the record went back from ${before} to ${progressOf(after)}`);
    await page.goto(`${base}?headless=1&dump=1&frames=3`);
    const st = await S.settled(page);
    assert.strictEqual(st.state, 'ended', st.message);
    const loaded = JSON.parse(await page.evaluate(() => document.getElementById('dump').textContent)).saveDataLoaded;
    assert(progressOf(loaded) >= progressOf(after), `the reload started from ${progressOf(loaded)}, not ${progressOf(after)}`);
    S.nothingNew(said, [/progress is not being saved/]);
    await context.close();
  });

  await check('a write-back that never finishes: the notice that progress is not saved, then recovery', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const said = S.watchConsole(page);
    await page.goto(`${autoRun}&seed=4`);
    await page.waitForFunction(() => window.zibbPage.saveWrites >= 2, { timeout: 60000 });
    // The browser's storage stops answering: every opening of a database waits for ever.
    await page.evaluate(() => {
      window.zibbRealOpen = IDBFactory.prototype.open;
      IDBFactory.prototype.open = function () { return {}; };
    });
    await page.waitForFunction(() => {
      const d = JSON.parse(Module.ccall('zibb_dump', 'string', [], []));
      return window.zibbPage.saveFailures > 0 && d.saves.failing && d.saveNotice.shown;
    }, { timeout: 20000, polling: 100 });
    const writes = await page.evaluate(() => window.zibbPage.saveWrites);
    await page.evaluate(() => { IDBFactory.prototype.open = window.zibbRealOpen; });
    await page.waitForFunction((n) => {
      const d = JSON.parse(Module.ccall('zibb_dump', 'string', [], []));
      return window.zibbPage.saveWrites > n && !d.saves.failing && !d.saveNotice.shown;
    }, { timeout: 20000, polling: 100 }, writes);
    const dump = await S.dump(page);
    assert(progressOf(await storedRecord(page)) >= progressOf(dump.saveDataLoaded));
    const lines = said.filter((m) => /progress is/.test(m.text)).map((m) => m.text);
    assert(/^zibb: progress is not being saved: cannot write \/save\/slot41\.dat to the browser's storage: /.test(lines[0]), JSON.stringify(lines));
    assert(lines.includes('progress is being saved again'), JSON.stringify(lines));
    S.nothingNew(said, [/progress is not being saved/]);
    await context.close();
  });

  await check('a save the game cannot use is kept aside and told on the page', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(`${base}?headless=1&frames=3`);
    await S.settled(page);
    // A record of another version in the browser's storage.
    await page.evaluate(() => new Promise((resolve) => {
      const open = indexedDB.open('/save');
      open.onsuccess = () => {
        const t = open.result.transaction(['FILE_DATA'], 'readwrite');
        t.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 33188, contents: new TextEncoder().encode('{"version": 99}') },
                                        '/save/slot41.dat');
        t.oncomplete = () => { open.result.close(); resolve(); };
      };
    }));
    const said = S.watchConsole(page);
    await page.setViewport(Phone);
    await page.goto(`${base}?seed=2`);
    await S.drawing(page);
    const line = await page.evaluate(() => { const a = document.getElementById('aside'); return a.hidden ? '' : a.textContent; });
    assert(/kept as slot41\.dat\.bad$/.test(line), `the page says: '${line}'`);
    await page.screenshot({ path: path.join(shots, 'phone-kept-aside.png') });
    S.nothingNew(said);
    await context.close();
  });

  await check('buttons answer fingers at 480 by 320 too: every hit area on the menu is at least 44 by 44 CSS px', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 480, height: 320, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    await page.goto(`${base}?seed=9&wall-clock=${WallClock}`);
    await S.drawing(page);
    let sc = await S.scene(page);
    await tap(page, sc, { x: sc.contentW / 2, y: sc.contentH * 0.55 });
    await page.waitForFunction(() => JSON.parse(Module.ccall('zibb_dump', 'string', [], [])).show.name === 'menu', { timeout: 20000 });
    await sleep(1200);
    sc = await S.scene(page);
    const sizes = {};
    await hitSizes(page, sc, await S.dump(page), sizes);
    await context.close();
    console.log(`     ${JSON.stringify(sizes)}`);
    expectFingerSized(sizes, ['_AudioButton', '_RightButton', 'StartLevel']);
  });

  const Kinds = { broken: 'cut short', corrupt: 'changed', missing: 'missing', noprogram: 'of the program missing' };
  const Says = { broken: /@2_1\.first\.[0-9a-f]{10}\.pack is damaged \(100000 bytes instead of \d+\)/,
                 corrupt: /common\.later\.[0-9a-f]{10}\.pack is damaged \(its contents do not match\)/,
                 missing: /common\.later\.[0-9a-f]{10}\.pack is missing \(HTTP 404\)/,
                 noprogram: /zibb\.wasm/ };
  for (const v of Object.keys(Kinds)) {
    await check(`a data file ${Kinds[v]} shows a clear message, not a blank canvas`, async () => {
      const srv = await variant(v);
      const page = await browser.newPage();
      const said = S.watchConsole(page);
      await page.setViewport({ width: 1136, height: 640 });
      await page.goto(`${srv.url}?device=iphone5`);
      const st = await S.settled(page);
      const box = await page.evaluate(() => {
        const m = document.getElementById('message');
        return { text: m.textContent, shown: !m.hidden };
      });
      assert.strictEqual(st.state, 'failed');
      assert(box.shown, 'no message shown');
      assert(Says[v].test(box.text), box.text);
      await page.screenshot({ path: path.join(shots, `message-${v}.png`) });
      const thrown = said.filter((m) => m.type === 'thrown' || /Uncaught/.test(m.text));
      assert.deepStrictEqual(thrown, [], 'thrown into the console');
      await page.close();
      await srv.close();
    });
  }

  // A browser that does not close in time is ended, so the run still reports.
  const proc = browser.process();
  if (await within(browser.close().then(() => true), 30000, false) !== true && proc) proc.kill('SIGKILL');
  await within(server.close(), 10000);
  fs.rmSync(work, { recursive: true, force: true });
  fs.rmSync(profile, { recursive: true, force: true });
  if (failures.length) {
    console.log(`${failures.length} failed: ${failures.join('; ')}`);
    process.exit(1);
  }
  console.log(`all passed; screenshots in ${shots}`);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
