// What the browser build's tests and measurements share: a server of the built page on this
// machine only, Debian's chromium through puppeteer-core, and the page's own views of the game.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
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

/// Decodes a non-interlaced PNG of 8 bits or fewer a sample into straight RGBA, keeping the colour
/// of fully transparent pixels as the file gives it.
function decodePng(buf) {
  if (buf.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let at = 8, w = 0, h = 0, depth = 0, type = 0, palette = null, trns = null;
  const idat = [];
  while (at < buf.length) {
    const len = buf.readUInt32BE(at), kind = buf.toString('latin1', at + 4, at + 8), body = buf.subarray(at + 8, at + 8 + len);
    if (kind === 'IHDR') {
      w = body.readUInt32BE(0); h = body.readUInt32BE(4); depth = body[8]; type = body[9];
      if (body[12] !== 0) throw new Error('interlaced');
      if (depth > 8) throw new Error('16-bit samples');
    } else if (kind === 'PLTE') palette = body;
    else if (kind === 'tRNS') trns = body;
    else if (kind === 'IDAT') idat.push(body);
    at += 12 + len;
  }
  const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[type];
  const bpp = Math.max(1, (channels * depth) >> 3), stride = Math.ceil((w * channels * depth) / 8);
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const rows = Buffer.alloc(stride * h);
  for (let y = 0; y < h; y++) {
    const f = raw[y * (stride + 1)], src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = rows.subarray(y * stride, (y + 1) * stride), up = y ? rows.subarray((y - 1) * stride, y * stride) : null;
    for (let i = 0; i < stride; i++) {
      const a = i >= bpp ? out[i - bpp] : 0, b = up ? up[i] : 0, c = up && i >= bpp ? up[i - bpp] : 0;
      let p = src[i];
      if (f === 1) p += a;
      else if (f === 2) p += b;
      else if (f === 3) p += (a + b) >> 1;
      else if (f === 4) {
        const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
        p += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[i] = p & 255;
    }
  }
  const rgba = new Uint8Array(w * h * 4);
  const sample = (row, x, k) => {
    if (depth === 8) return row[x * channels + k];
    const bit = (x * channels + k) * depth;
    return (row[bit >> 3] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
  };
  const scale = depth === 8 ? 1 : 255 / ((1 << depth) - 1);
  for (let y = 0; y < h; y++) {
    const row = rows.subarray(y * stride, (y + 1) * stride);
    for (let x = 0; x < w; x++) {
      const o = (y * w + x) * 4;
      if (type === 3) {
        const i = sample(row, x, 0);
        rgba[o] = palette[i * 3]; rgba[o + 1] = palette[i * 3 + 1]; rgba[o + 2] = palette[i * 3 + 2];
        rgba[o + 3] = trns && i < trns.length ? trns[i] : 255;
      } else if (type === 0 || type === 4) {
        const v = Math.round(sample(row, x, 0) * scale);
        rgba[o] = rgba[o + 1] = rgba[o + 2] = v;
        rgba[o + 3] = type === 4 ? sample(row, x, 1) : trns && v === trns.readUInt16BE(0) * scale ? 0 : 255;
      } else {
        for (let k = 0; k < 3; k++) rgba[o + k] = sample(row, x, k);
        rgba[o + 3] = type === 6 ? sample(row, x, 3)
          : trns && rgba[o] === trns.readUInt16BE(0) && rgba[o + 1] === trns.readUInt16BE(2) && rgba[o + 2] === trns.readUInt16BE(4) ? 0 : 255;
      }
    }
  }
  return { width: w, height: h, rgba };
}

/// The fully transparent pixels next to a visible one (of the 8 around it): how many, and how
/// far each one's colour lies from its visible neighbours' (weighted by their opacity), as the
/// largest difference of a channel: the count of those further than `far`, and the worst.
function edgeColours(img, far, strong = 1) {
  const { width: w, height: h, rgba } = img;
  let edge = 0, off = 0, worst = 0;
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const o = (y * w + x) * 4;
      if (rgba[o + 3] !== 0) continue;
      let wt = 0, r = 0, g = 0, b = 0;
      for (let ny = Math.max(0, y - 1); ny <= Math.min(h - 1, y + 1); ny++) {
        for (let nx = Math.max(0, x - 1); nx <= Math.min(w - 1, x + 1); nx++) {
          const n = (ny * w + nx) * 4, a = rgba[n + 3];
          wt += a; r += a * rgba[n]; g += a * rgba[n + 1]; b += a * rgba[n + 2];
        }
      }
      let most = 0;
      for (let ny = Math.max(0, y - 1); ny <= Math.min(h - 1, y + 1); ny++) {
        for (let nx = Math.max(0, x - 1); nx <= Math.min(w - 1, x + 1); nx++) most = Math.max(most, rgba[(ny * w + nx) * 4 + 3]);
      }
      if (wt === 0 || most < strong) continue;
      edge++;
      const d = Math.max(Math.abs(rgba[o] - r / wt), Math.abs(rgba[o + 1] - g / wt), Math.abs(rgba[o + 2] - b / wt));
      if (d > far) off++;
      worst = Math.max(worst, d);
    }
  }
  return { edge, off, worst: Math.round(worst) };
}

module.exports = { site, packName, serve, watchConsole, nothingNew, browser, tempDir, settled, drawing, scene, dump, framesRun, looks, decodePng, edgeColours };
