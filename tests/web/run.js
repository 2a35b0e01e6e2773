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

const failures = [];
async function check(name, fn) {
  const t0 = Date.now();
  try {
    await fn();
    console.log(`ok   ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failures.push(name);
    console.log(`FAIL ${name}: ${e && e.stack ? e.stack : e}`);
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
async function playFirstRound(page) {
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
  let browser = await S.browser(profile);
  const base = server.url;

  // The profile's own storage is fresh for the first game; every other run has a context of its own.
  let firstRound = null;
  await check('a new game by touch at a phone size: splash, story, shop, each object dragged, drop, bill', async () => {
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
    const played = await playFirstRound(page);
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

  await check('the game pauses while the page is out of focus or hidden and goes on where it was', async () => {
    const page = await browser.newPage();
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
      document.dispatchEvent(new Event('visibilitychange'));
    }, how, gone);
    for (const how of ['focus', 'visibility']) {
      await away(how, true);
      await sleep(200);
      const a = await S.framesRun(page);
      await sleep(1200);
      const b = await S.framesRun(page);
      assert(b - a <= 1, `${b - a} frames ran with the page out of ${how}`);
      await away(how, false);
      await sleep(1200);
      const c = await S.framesRun(page);
      assert(c - b >= 10, `only ${c - b} frames in 1.2 s after the ${how} came back`);
    }
    await page.close();
  });

  await check('a bad option shows the command line\'s one-line message in the page', async () => {
    const r = spawnSync(nativeZibb, ['--headless', '--device', 'nokia'], { encoding: 'utf8' });
    const line = r.stderr.trim().split('\n').pop();
    for (const [q, want] of [['device=nokia', line], ['area=9', "zibb: bad area '9' (1 to 5)"],
                             ['colour=red', "zibb: unknown option '--colour' (try --help)"],
                             ['until-level=3', 'zibb: --until-level needs --autoplay']]) {
      const page = await browser.newPage();
      await page.goto(`${base}?${q}`);
      const st = await S.settled(page);
      const shown = await page.evaluate(() => document.getElementById('message').textContent);
      assert.strictEqual(st.state, 'failed');
      assert.strictEqual(shown, want, q);
      await page.close();
    }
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
      await page.close();
      await srv.close();
    });
  }

  await browser.close();
  await server.close();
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
