// The browser build's measurements (make web-bench), in Debian's chromium with software GL:
// on an emulated 4G phone and tablet (9 Mbit/s down, 170 ms latency, the CPU slowed 4 times) the
// time to the first picture and to the splash and the bytes sent before the splash and in all
// (counting 20 s on the splash), for a first visit, a repeat visit and an offline start; then the
// frames per second the page holds at a phone and a tablet profile while the program's own
// player plays, the frames per second the game's frames alone reach headless, the time from
// opening the page to the splash, and the bytes a phone downloads.
// usage: node bench.js --web BUILD_WEB_DIR [--seconds N] [--only-4g]
'use strict';
const path = require('path');
const zlib = require('zlib');
const fs = require('fs');
const S = require('./support');

const argv = process.argv.slice(2);
const arg = (name, fallback) => {
  const i = argv.indexOf(name);
  return i >= 0 && i + 1 < argv.length ? argv[i + 1] : fallback;
};
const webDir = path.resolve(arg('--web', '../../build-web'));
const seconds = Number(arg('--seconds', '20'));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const Phones = [
  { name: 'phone 844x390 @3', viewport: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
  { name: 'tablet 1024x768 @2', viewport: { width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true } },
];
const total = (sent) => Object.values(sent).reduce((a, b) => a + b, 0);

/// One start of the page on emulated 4G with the CPU slowed: when the first picture and the splash
/// came, the bytes the server had sent by the splash and 20 s later.
async function startOn4g(context, server, viewport, url) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 170, downloadThroughput: (9e6 / 8), uploadThroughput: (1e6 / 8),
  });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  // The bytes the page received, as the network delivered them (compressed), counted by the browser.
  let received = 0;
  cdp.on('Network.dataReceived', (e) => { received += e.encodedDataLength; });
  for (const k of Object.keys(server.sent)) delete server.sent[k];
  const row = {};
  try {
    await page.goto(url, { timeout: 60000 });
    let before = null;
    await page.waitForFunction(() => window.zibbPage && (window.zibbPage.firstDrawMs || window.zibbPage.state === 'failed'),
                               { timeout: 90000, polling: 20 });
    before = received;
    const st = await page.evaluate(() => {
      const mark = (name) => (performance.getEntriesByName(name)[0] || {}).startTime;
      return {
        firstDrawMs: window.zibbPage.firstDrawMs, state: window.zibbPage.state, device: window.zibbPage.device,
        paint: (performance.getEntriesByType('paint').find((e) => e.name === 'first-contentful-paint') || {}).startTime,
        program: mark('zibb-program'), first: mark('zibb-first-stage'),
      };
    });
    if (st.state === 'failed') throw new Error('the page failed');
    await sleep(20000);
    Object.assign(row, {
      device: st.device,
      'first picture (ms)': Math.round(st.paint),
      'program ready (ms)': Math.round(st.program) || '',
      'first data in (ms)': Math.round(st.first) || '',
      'splash (ms)': Math.round(st.firstDrawMs),
      'bytes before the splash': before,
      'bytes in all': received,
      'bytes the server sent': total(server.sent),
    });
  } catch (e) {
    row.failed = String(e.message || e).split('\n')[0];
  }
  await page.close();
  return row;
}

async function main() {
  const server = await S.serve(webDir);
  const browser = await S.browser(S.tempDir('zibb-web-bench-'));
  const rows = [];

  // A first visit, a repeat visit (the browser's caches kept) and a start with the server gone.
  const starts = [];
  for (const phone of Phones) {
    const own = await S.serve(webDir);
    const context = await browser.createBrowserContext();
    const url = `${own.url}?seed=1`;
    starts.push({ profile: phone.name, visit: 'first', ...await startOn4g(context, own, phone.viewport, url) });
    starts.push({ profile: phone.name, visit: 'repeat', ...await startOn4g(context, own, phone.viewport, url) });
    await own.close();
    starts.push({ profile: phone.name, visit: 'offline', ...await startOn4g(context, own, phone.viewport, url) });
    await context.close();
  }
  console.table(starts);
  if (argv.includes('--only-4g')) {
    await browser.close();
    await server.close();
    return;
  }

  // Opening the page for a phone: a new context each time, so nothing comes from a cache.
  for (const profile of [{ name: 'iphone5', viewport: { width: 568, height: 320, deviceScaleFactor: 2 } },
                         { name: 'ipad', viewport: { width: 1024, height: 768, deviceScaleFactor: 1 } }]) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(profile.viewport);
    for (const k of Object.keys(server.sent)) delete server.sent[k];
    await page.goto(`${server.url}?seed=1&mute=1&autoplay=1`);
    const st = await S.drawing(page);
    const bytes = Object.values(server.sent).reduce((a, b) => a + b, 0);
    let gzipped = 0;
    for (const p of Object.keys(server.sent)) {
      const f = path.join(webDir, p === '/' ? 'index.html' : p);
      if (fs.existsSync(f)) gzipped += zlib.gzipSync(fs.readFileSync(f), { level: 9 }).length;
    }
    // The player reads the story and shops first; the count starts once a round is under way.
    await page.waitForFunction(() => JSON.parse(Module.ccall('zibb_dump', 'string', [], [])).show.name === 'play',
                               { timeout: 120000, polling: 500 });
    const count = () => page.evaluate(() => ({
      run: Module._zibb_frames_run(), drawn: Module._zibb_frames_drawn(), busy: Module._zibb_busy_ms(), t: performance.now(),
    }));
    const a = await count();
    await sleep(seconds * 1000);
    const b = await count();
    const secs = (b.t - a.t) / 1000;
    const show = (await S.dump(page)).show.name;
    rows.push({
      profile: st.device,
      'page to splash (ms)': Math.round(st.firstDrawMs),
      'bytes downloaded': bytes,
      'bytes if served gzipped': gzipped,
      'frames run per s': +((b.run - a.run) / secs).toFixed(1),
      'frames drawn per s': +((b.drawn - a.drawn) / secs).toFixed(1),
      'busy ms per frame': +((b.busy - a.busy) / Math.max(1, b.drawn - a.drawn)).toFixed(2),
      'screen measured': show,
    });
    await context.close();
  }

  // The game's frames alone, headless: how far the page could go beyond its fixed 30 a second.
  for (const device of ['iphone5', 'ipad']) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const frames = 20000;
    await page.goto(`${server.url}?headless=1&device=${device}&seed=1&autoplay=1&frames=${frames}`);
    const st0 = await page.waitForFunction(() => window.zibbPage && window.zibbPage.state === 'running', { polling: 10 })
      .then(() => Date.now());
    await S.settled(page);
    const secs = (Date.now() - st0) / 1000;
    rows.push({ profile: device + ' headless', 'frames run per s': +(frames / secs).toFixed(0) });
    await context.close();
  }

  await browser.close();
  await server.close();
  console.table(rows);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
