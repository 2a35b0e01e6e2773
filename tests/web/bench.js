// The browser build's measurements (make web-bench), in Debian's chromium with software GL:
// the frames per second the page holds at a phone and a tablet profile while the program's own
// player plays, the frames per second the game's frames alone reach headless, the time from
// opening the page to the splash, and the bytes a phone downloads.
// usage: node bench.js --web BUILD_WEB_DIR [--seconds N]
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

async function main() {
  const server = await S.serve(webDir);
  const browser = await S.browser(S.tempDir('zibb-web-bench-'));
  const rows = [];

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
