// What the browser build's tests and measurements share: a server of the built page on this
// machine only, Debian's chromium through puppeteer-core, and the page's own views of the game.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const siteServer = require('../../scripts/serve.js');

/// Serves the build folder on 127.0.0.1 at a free port with the site's own server
/// (scripts/serve.js): compressed copies, the site's caching rules. `routes` maps a path to a
/// function that answers it instead (for damaged, missing or late files); `extra` maps a path
/// prefix to a folder. Counts the bytes it sends per path. `root` may be a function, to switch
/// the folder while serving (a new version of the site).
function serve(root, { routes = {}, extra = {} } = {}) {
  const sent = {};
  const server = siteServer.createServer(root, { routes, extra, sent });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({
        url: `http://127.0.0.1:${port}/`, sent,
        // Gone at once, open connections too: a site that went offline.
        close: () => new Promise((r) => { server.close(r); server.closeAllConnections(); }),
      });
    });
  });
}

/// Debian's chromium, headless, with software WebGL; the sandbox is off only when running as root
/// (chromium refuses to start otherwise). `profile` keeps the browser's storage between launches.
async function browser(profile) {
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio',
                '--no-first-run', '--no-default-browser-check'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args, headless: true, userDataDir: profile, protocolTimeout: 120000,
  });
}

function tempDir(name) { return fs.mkdtempSync(path.join(os.tmpdir(), name)); }

/// Waits until the page's run has ended or failed; returns the page's own record of it.
async function settled(page, timeout = 120000) {
  await page.waitForFunction(() => window.zibbPage && ['ended', 'failed'].includes(window.zibbPage.state),
                             { timeout, polling: 100 });
  return page.evaluate(() => JSON.parse(JSON.stringify(window.zibbPage)));
}

/// Waits until the page draws the game.
async function drawing(page, timeout = 60000) {
  await page.waitForFunction(() => window.zibbPage && (window.zibbPage.firstDrawMs || window.zibbPage.state === 'failed'),
                             { timeout, polling: 50 });
  return page.evaluate(() => JSON.parse(JSON.stringify(window.zibbPage)));
}

async function scene(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall('zibb_scene', 'string', [], [])));
}

async function dump(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall('zibb_dump', 'string', [], [])));
}

async function framesRun(page) { return page.evaluate(() => Module._zibb_frames_run()); }

/// How a screenshot looks: its size, how many distinct colours (in steps of 16) it has and the
/// share of its pixels that are not black. Decoded by the browser itself.
async function looks(page, png) {
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    const colours = new Set();
    let lit = 0;
    for (let i = 0; i < d.length; i += 4) {
      colours.add(((d[i] >> 4) << 8) | ((d[i + 1] >> 4) << 4) | (d[i + 2] >> 4));
      if (d[i] + d[i + 1] + d[i + 2] > 30) lit++;
    }
    return { width: img.width, height: img.height, colours: colours.size, lit: lit / (d.length / 4) };
  }, png.toString('base64'));
}

/// Keeps what a page says on its console (type and text) and what it throws.
function watchConsole(page) {
  const said = [];
  page.on('console', (m) => said.push({ type: m.type(), text: m.text() }));
  page.on('pageerror', (e) => said.push({ type: 'thrown', text: e.message }));
  return said;
}

/// Fails on a warning, an error or anything thrown on a watched console but the game's own
/// lines and those `expected`.
function nothingNew(said, expected = []) {
  // SDL's sound in the browser has always drawn this complaint from chromium.
  const Own = [/^creating new game$/, /^zibb: the link also says/, /kept as slot41/, /ScriptProcessorNode is deprecated/];
  const bad = said.filter((m) => ['error', 'warning', 'warn', 'thrown', 'assert'].includes(m.type) &&
                                 ![...Own, ...expected].some((re) => re.test(m.text)));
  if (bad.length) throw new Error('the console said: ' + JSON.stringify(bad));
}

/// The site as built: what index.html names (the program, the data index, the version) and the
/// data index, with the path of a group's pack of a stage.
function site(webDir) {
  const html = fs.readFileSync(path.join(webDir, 'index.html'), 'utf8');
  const build = JSON.parse(/window\.zibbBuild = (.*);<\/script>/.exec(html)[1]);
  const index = JSON.parse(fs.readFileSync(path.join(webDir, build.index), 'utf8'));
  const pack = (group, stage) => '/data/' + index.packs.find((p) => p.group === group && p.stage === stage).file;
  return { build, index, pack };
}

/// A pack's name without its hash: "@2_1.later".
const packName = (file) => path.basename(file).replace(/\.[0-9a-f]{10}\.pack$/, '');

module.exports = { site, packName, serve, watchConsole, nothingNew, browser, tempDir, settled, drawing, scene, dump, framesRun, looks };
