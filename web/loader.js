// The page's downloads (run before the program's JavaScript): the loading screen's progress bar
// over every byte to come, the program fetched and compiled as it arrives, the data in two stages
// (what the first screen needs, then the rest behind it, in the order the player needs it), the
// bar over the game while a screen waits for data still on the way, and the service worker that
// keeps this version of the site for the next start, with or without a network.
(function () {
  'use strict';
  var build = window.zibbBuild;
  var Module = window.Module = window.Module || {};
  function $(id) { return document.getElementById(id); }

  // Bytes to come and bytes in, over the program and the packs the page fetches.
  var bytes = { total: build.wasmBytes, done: 0 };
  function moved(n) {
    bytes.done += n;
    var share = Math.min(1, bytes.done / Math.max(1, bytes.total));
    $('loaded').style.width = $('waited').style.width = (100 * share).toFixed(1) + '%';
  }

  // A response whose body is counted into the bar as it arrives.
  function counted(response) {
    if (!response.body || !window.ReadableStream) return response;
    var reader = response.body.getReader();
    var stream = new ReadableStream({
      pull: function (c) {
        return reader.read().then(function (r) {
          if (r.done) {
            c.close();
          } else {
            moved(r.value.byteLength);
            c.enqueue(r.value);
          }
        });
      }
    });
    return new Response(stream, { status: response.status, headers: response.headers });
  }

  Module.locateFile = function (path) { return /\.wasm$/.test(path) ? build.wasm : path; };
  // The program compiles while it downloads; a program that cannot be had ends in the page's
  // message for it (Module.onAbort, before the runtime is ready).
  Module.instantiateWasm = function (imports, ready) {
    fetch(build.wasm).then(function (r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      var body = counted(r);
      if (WebAssembly.instantiateStreaming && body !== r) {
        var typed = new Response(body.body, { headers: { 'Content-Type': 'application/wasm' } });
        return WebAssembly.instantiateStreaming(typed, imports);
      }
      return body.arrayBuffer().then(function (b) { return WebAssembly.instantiate(b, imports); });
    }).then(function (got) {
      performance.mark('zibb-program');
      ready(got.instance, got.module);
    }).catch(function (e) {
      if (Module.onAbort) Module.onAbort(String(e && e.message || e));
    });
    return {};
  };
  // The index of the data is small and needed by every start: asked for at once.
  var index = fetch(build.index);

  function hex(buffer) {
    return Array.prototype.map.call(new Uint8Array(buffer), function (b) {
      return ('0' + b.toString(16)).slice(-2);
    }).join('');
  }

  function damaged(file, why) {
    return new Error("The game's data file " + file + ' ' + why +
                     '. Reload the page; if this stays, the game on this site is incomplete.');
  }

  // One pack, whole and checked against the index.
  function fetchPack(entry) {
    var file = 'data/' + entry.file;
    return fetch(file).then(function (r) {
      if (!r.ok) throw damaged(file, 'is missing (HTTP ' + r.status + ')');
      return counted(r).arrayBuffer();
    }).then(function (body) {
      if (body.byteLength !== entry.size) {
        throw damaged(file, 'is damaged (' + body.byteLength + ' bytes instead of ' + entry.size + ')');
      }
      // Pages served from elsewhere than this machine may not hash; the size check stands.
      if (!(window.crypto && crypto.subtle)) return body;
      return crypto.subtle.digest('SHA-256', body).then(function (sum) {
        if (hex(sum) !== entry.sha256) throw damaged(file, 'is damaged (its contents do not match)');
        return body;
      });
    });
  }

  function unpack(entry, body, write) {
    entry.files.forEach(function (f) {
      if (f.offset + f.size > body.byteLength) throw damaged('data/' + entry.file, 'is damaged');
      write(f.name, new Uint8Array(body, f.offset, f.size));
    });
  }

  function heads(entry, write) {
    entry.files.forEach(function (f) {
      var head = atob(f.head || '');
      var b = new Uint8Array(head.length);
      for (var i = 0; i < head.length; i++) b[i] = head.charCodeAt(i);
      write(f.name, b);
    });
  }

  var keep = [];  // what the service worker is to keep of this start's downloads
  var groupsUsed = [];
  var allIn = false, drawn = false;
  var showFirst;
  var firstShown = new Promise(function (resolve) { showFirst = resolve; });

  // The data of these groups, written through `write(name, bytes)`. Staged, the promise settles
  // once the first stage is in (and each file of the later one stands in by its head); `later`
  // is told when the rest is in (or with the error that stopped it). Otherwise it settles once
  // everything is in.
  function fetchData(groups, staged, write, later) {
    return index.then(function (r) {
      if (!r.ok) throw damaged('data/index.json', 'is missing (HTTP ' + r.status + ')');
      return r.json().catch(function () { throw damaged('data/index.json', 'is damaged'); });
    }).then(function (idx) {
      var packs = function (stage) {
        return groups.map(function (g) {
          var found = (idx.packs || []).filter(function (p) { return p.group === g && p.stage === stage; });
          if (!found.length) throw damaged('data/index.json', 'does not list the ' + g + ' files');
          return found[0];
        });
      };
      var first = packs('first'), rest = packs('later');
      groupsUsed = groups;
      keep = first.concat(rest).map(function (p) { return 'data/' + p.file; });
      first.concat(rest).forEach(function (p) { bytes.total += p.size; });
      moved(0);
      var firstIn = Promise.all(first.map(fetchPack)).then(function (bodies) {
        bodies.forEach(function (b, i) { unpack(first[i], b, write); });
        performance.mark('zibb-first-stage');
      });
      // The later packs one after another, in the order the player needs them, once the first
      // screen shows (staged), so that nothing competes with it for the network or the processor.
      var restIn = (staged ? Promise.all([firstIn, firstShown]) : firstIn).then(function () {
        return rest.reduce(function (done, p) {
          return done.then(function () { return fetchPack(p).then(function (b) { return { p: p, b: b }; }); })
            .then(function (got) { (staged ? pending : ready).push(got); });
        }, Promise.resolve());
      });
      var pending = [], ready = [];
      if (!staged) {
        return restIn.then(function () {
          ready.forEach(function (got) { unpack(got.p, got.b, write); });
          arrived();
        });
      }
      restIn.then(function () {
        pending.forEach(function (got) { unpack(got.p, got.b, write); });
        arrived();
        if (later) later(null);
      }).catch(function (e) {
        if (later) later(e);
      });
      return firstIn.then(function () { rest.forEach(function (p) { heads(p, write); }); });
    });
  }

  function arrived() {
    allIn = true;
    $('waiting').hidden = true;
    keepForLater();
  }

  // The first frame is on the screen: the loading screen goes.
  function shown() {
    drawn = true;
    showFirst();
    $('loading').hidden = true;
    keepForLater();
  }

  // The game waits for data (true) or goes on (false).
  function holding(on) {
    $('waiting').hidden = !on || allIn;
  }

  // Once this start's downloads are all in and the game shows, the service worker is asked to
  // keep them (from the browser's cache: nothing is downloaded twice).
  function keepForLater() {
    if (!allIn || !drawn || !('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').then(function () {
      return navigator.serviceWorker.ready;
    }).then(function (reg) {
      if (reg.active) reg.active.postMessage({ keep: keep, groups: groupsUsed });
    }).catch(function (e) {
      console.warn('zibb: this page will not start offline (' + e + ')');
    });
  }

  // A newer version of the site that downloaded in the background during an earlier start takes
  // over now, at this start, before anything is played: the page starts again on it.
  var current = Promise.resolve();
  if ('serviceWorker' in navigator && window.isSecureContext) {
    current = navigator.serviceWorker.getRegistration().then(function (reg) {
      if (!reg || !reg.waiting || !navigator.serviceWorker.controller) return;
      return new Promise(function () {
        navigator.serviceWorker.addEventListener('controllerchange', function () { location.reload(); });
        reg.waiting.postMessage({ takeOver: true });
      });
    }).catch(function () {});
  }

  window.zibbLoader = {
    fetchData: function (groups, staged, write, later) {
      return current.then(function () { return fetchData(groups, staged, write, later); });
    },
    shown: shown,
    holding: holding,
    bytes: bytes
  };
})();
