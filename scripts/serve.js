#!/usr/bin/env node
// Serves the browser build as a static host should: each file's .br or .gz copy (written beside
// it by the build) with its Content-Encoding when the browser takes it and it is smaller, and the
// caching rules of the site: index.html, the manifest and the service worker asked for again
// every time (no-cache), the files with a content hash in their names kept for good (immutable).
// Serves this machine only.
//
//   node scripts/serve.js DIR [PORT]
//
// The page tests use it as a module (createServer), with a count of the bytes sent per path and
// answers of their own for some paths.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const Types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.css': 'text/css', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.pack': 'application/octet-stream', '.txt': 'text/plain',
};
const Hashed = /\.[0-9a-f]{10}\.[a-z0-9]+$/;

/// The Cache-Control of a file of the site.
function cacheControl(rel) {
  return Hashed.test(rel) ? 'public, max-age=31536000, immutable' : 'no-cache';
}

/// A server of the folder `root` (a function, to change folders while it runs: an update). Counts
/// the bytes it sends per path into `sent`; `routes` maps a path to a function that answers it
/// instead (answer(status, type, body)); `extra` maps a path prefix to another folder.
function createServer(root, { routes = {}, extra = {}, sent = {} } = {}) {
  const rootOf = typeof root === 'function' ? root : () => root;
  return http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    let p;
    try {
      p = decodeURIComponent(url.pathname);
    } catch (e) {
      p = '/';
    }
    const count = (n) => { sent[p] = (sent[p] || 0) + n; };
    const answer = (status, type, body, headers = {}) => {
      res.writeHead(status, { 'Content-Type': type, 'Content-Length': body.length, 'Cache-Control': 'no-store', ...headers });
      res.end(req.method === 'HEAD' ? undefined : body);
      count(body.length);
    };
    if (routes[p]) return routes[p](answer, req);
    const base = path.resolve(rootOf());
    let dir = base, rel = p;
    for (const [prefix, d] of Object.entries(extra)) {
      if (p.startsWith(prefix)) {
        dir = path.resolve(d);
        rel = p.slice(prefix.length);
      }
    }
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.resolve(dir, '.' + path.posix.normalize('/' + rel));
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      return answer(404, 'text/plain', Buffer.from('not found'));
    }
    // A browser that has the file asks whether it changed: it gets a bodiless 304 when not.
    const stat = fs.statSync(file);
    const tag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
    const headers = { 'Cache-Control': cacheControl(path.basename(file)), Vary: 'Accept-Encoding', ETag: tag,
                      'Last-Modified': stat.mtime.toUTCString() };
    if (req.headers['if-none-match'] === tag) {
      res.writeHead(304, headers);
      return res.end();
    }
    const accepts = String(req.headers['accept-encoding'] || '');
    let body = null;
    for (const [enc, ext] of [['br', '.br'], ['gzip', '.gz']]) {
      if (body || !new RegExp('\\b' + enc + '\\b').test(accepts) || !fs.existsSync(file + ext)) continue;
      body = fs.readFileSync(file + ext);
      headers['Content-Encoding'] = enc;
    }
    if (!body) body = fs.readFileSync(file);
    answer(200, Types[path.extname(file)] || 'application/octet-stream', body, headers);
  });
}

module.exports = { createServer, cacheControl };

if (require.main === module) {
  const [dir, port = '8022'] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node scripts/serve.js DIR [PORT]');
    process.exit(2);
  }
  createServer(dir).listen(Number(port), '127.0.0.1', () => {
    console.log(`serving ${dir} at http://127.0.0.1:${port}/`);
  });
}
