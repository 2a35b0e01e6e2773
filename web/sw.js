// The game's service worker: keeps one version of the site (its page, program, data index and
// icons, and the packs of the profiles its pages played as) in a cache of that version's own, and
// starts the page from it, with or without a network. A newer version (a new sw.js) downloads in
// the background into a cache of its own and waits; a page that starts while it waits lets it
// take over and starts again on it, so a game never changes version while it runs, and a page
// only ever sees the files of one version. Files of this version that are not kept yet (another
// profile's packs) come from the network and are kept as they come.
'use strict';
const VERSION = '@VERSION@';
const CORE = @CORE@;
const CACHE = 'zibb-' + VERSION;
const GROUPS = 'zibb-groups';  // the data groups this site's pages used, kept in each cache

// Data groups the older versions kept, so that the new one keeps the same profiles' packs.
async function groupsKept() {
  const groups = new Set();
  for (const name of await caches.keys()) {
    if (!name.startsWith('zibb-')) continue;
    const r = await (await caches.open(name)).match(GROUPS);
    if (r) (await r.json()).forEach((g) => groups.add(g));
  }
  return [...groups];
}

async function keepPacks(cache, groups) {
  const index = await (await cache.match(CORE[6])).json();
  const files = index.packs.filter((p) => groups.includes(p.group)).map((p) => 'data/' + p.file);
  await cache.addAll(files);
  await cache.put(GROUPS, new Response(JSON.stringify(groups)));
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(CORE);
    const groups = await groupsKept();
    if (groups.length) await keepPacks(cache, groups);
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('zibb-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('message', (event) => {
  const m = event.data || {};
  if (m.takeOver) self.skipWaiting();
  if (m.keep) {
    event.waitUntil((async () => {
      const cache = await caches.open(CACHE);
      const missing = [];
      for (const f of m.keep) if (!(await cache.match(f))) missing.push(f);
      await cache.addAll(missing);
      const had = await cache.match(GROUPS);
      const groups = new Set(had ? await had.json() : []);
      (m.groups || []).forEach((g) => groups.add(g));
      await cache.put(GROUPS, new Response(JSON.stringify([...groups])));
    })());
  }
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  const rel = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
  if (rel === null || rel === 'sw.js') return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page itself, whatever its query: this version's.
    if (event.request.mode === 'navigate' || rel === '' || rel === 'index.html') {
      const page = await cache.match('./');
      if (page) return page;
      return fetch(event.request);
    }
    const kept = await cache.match(url.pathname.slice(scope.pathname.length));
    if (kept) return kept;
    const r = await fetch(event.request);
    // Files with a hash in their name are this version's for good.
    if (r.ok && /\.[0-9a-f]{10}\.[a-z0-9]+$/.test(rel)) await cache.put(rel, r.clone());
    return r;
  })());
});
