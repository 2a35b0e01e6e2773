// The page around the game (compiled into zibb.js ahead of the program): makes the page's query
// into the command line's options, fetches only the data of the profile the page plays as
// (through web/loader.js, which index.html runs first), keeps
// the save folder in the browser's IndexedDB, starts the sound with the first touch, and says in
// the page what went wrong when the game cannot start or stops on bad data. Around the play: the
// game holds still while the page is hidden or out of focus, while a phone is held upright, and
// while another tab of the site plays (one tab at a time holds the game, through the Web Locks
// API); the first touch asks for full screen.
(function () {
  'use strict';

  // What the page is doing, for the player's messages and for the browser tests.
  var page = {
    // loading, running, paused (hidden or out of focus, or back and not touched yet), turn (a
    // phone held upright), elsewhere (another tab plays), ended, failed
    state: 'loading',
    code: null,        // the program's exit code once it has ended
    message: '',
    device: '',
    args: [],
    ignored: [],       // query names the game does not know, left alone
    saveWrites: 0,     // write-backs of the save folder to IndexedDB finished
    saveFailures: 0,   // write-backs that failed or did not finish in time
    saveSyncing: false,
    fullScreen: '',    // what became of the first touch's request: asked, on, refused, installed
    firstDrawMs: null,
    lastError: ''
  };
  window.zibbPage = page;

  // The query's names are the command line's option names.
  var Valued = ['device', 'seed', 'area', 'props', 'until-level', 'wall-clock', 'frames'];
  var Flags = ['autoplay', 'mute', 'calm', 'headless'];
  // What each name takes, for a player who followed a link with a value the game cannot use.
  var Takes = {
    device: 'one of phone, iphone4, iphone5, ipad, ipad-retina, kindle-fire, galaxy-tab and nook-color',
    seed: 'a whole number', area: 'an area from 1 to 5', frames: 'a whole number of frames',
    props: 'up to five objects, by name or number from 1 to 18, separated by commas',
    'until-level': 'a level from 1 to 20, and only together with autoplay=1',
    'wall-clock': 'a time in seconds since 1970, before the year 3000',
    replay: 'the address of a touch script on this site', dump: '1 or 0'
  };
  Flags.forEach(function (f) { Takes[f] = '1 or 0'; });

  function $(id) { return document.getElementById(id); }

  // What the page shows over the game besides its messages, in the game's own look: the hint to
  // turn the phone, the notice that another tab plays, and the line about a save kept aside.
  (function addOverlays() {
    var style = document.createElement('style');
    style.textContent =
      '.zibb-over { position: fixed; inset: 0; display: flex; flex-direction: column; align-items: center;' +
      ' justify-content: center; gap: 1.2em; background: rgba(0, 0, 0, 0.78); z-index: 3; text-align: center;' +
      ' font: bold 22px/1.3 Tahoma, Verdana, sans-serif; color: #ffd84a; padding: 1em;' +
      ' text-shadow: 2px 2px 0 #5a3000, -1px -1px 0 #5a3000, 1px -1px 0 #5a3000, -1px 1px 0 #5a3000; }' +
      '.zibb-over[hidden], #aside[hidden] { display: none; }' +
      '.zibb-over button, #message button { font: bold 20px Tahoma, Verdana, sans-serif; color: #3a2a00;' +
      ' background: #ffd84a; border: 3px solid #c99a2e; border-radius: 10px; min-width: 44px; min-height: 44px;' +
      ' padding: 0.4em 1.4em; margin-top: 0.6em; }' +
      '#turn .phone { width: 46px; height: 80px; border: 5px solid #ffd84a; border-radius: 9px;' +
      ' animation: zibb-turn 2s ease-in-out infinite; }' +
      '@keyframes zibb-turn { 0%, 25% { transform: rotate(0deg); } 60%, 100% { transform: rotate(-90deg); } }' +
      '#aside { position: fixed; left: 0; right: 0; top: 13%; z-index: 2; text-align: center; pointer-events: none;' +
      ' font: bold 13px/1.2 Tahoma, Verdana, sans-serif; letter-spacing: 0.06em; color: #fff;' +
      ' text-shadow: 1px 1px 0 #000, -1px -1px 0 #000, 1px -1px 0 #000, -1px 1px 0 #000, 0 2px 1px #000; }';
    document.head.appendChild(style);
    var add = function (id, html, cls) {
      var d = document.createElement('div');
      d.id = id;
      if (cls) d.className = cls;
      d.hidden = true;
      d.innerHTML = html;
      document.body.appendChild(d);
    };
    add('turn', '<div class="phone"></div><div>Turn your phone sideways to play</div>', 'zibb-over');
    add('elsewhere', '<div>The game is open in another tab</div><button type="button">Play here</button>', 'zibb-over');
    add('aside', '');
  })();

  var phase = 'loading';   // loading, running, ended, failed: the run itself
  var away = false;        // hidden or out of focus
  var upright = false;     // a touch screen taller than wide
  var elsewhere = false;   // another tab holds the game
  var gamePaused = false;  // the game shows its PAUSED notice
  var headless = false;    // frames back to back without drawing: nothing on show to hold

  // The state the tests read, and the game's holds, from what the page knows.
  function refresh() {
    if (phase === 'ended' || phase === 'failed') {
      page.state = phase;
    } else if (elsewhere) {
      page.state = 'elsewhere';
    } else if (upright && !headless) {
      page.state = 'turn';
    } else if (phase === 'loading') {
      page.state = 'loading';
    } else {
      page.state = (away && !headless) || gamePaused ? 'paused' : 'running';
    }
    $('turn').hidden = !upright || headless || elsewhere || phase === 'failed';
    if (phase === 'running' && Module._zibb_page_holds) {
      Module._zibb_page_holds((away ? 1 : 0) | (upright ? 2 : 0) | (elsewhere ? 4 : 0));
    }
  }

  // A message over the page; `action` adds a button: { label, run }.
  function showMessage(text, action) {
    var box = $('message');
    box.textContent = text;
    if (action) {
      var b = document.createElement('button');
      b.type = 'button';
      b.textContent = action.label;
      b.addEventListener('click', action.run);
      box.appendChild(document.createElement('br'));
      box.appendChild(b);
    }
    box.hidden = false;
    $('loading').hidden = true;
  }

  // `line` is the command line's own wording, for the console; `text` what the player reads.
  function fail(text, action, line) {
    phase = 'failed';
    page.message = text;
    console.error(line || text);
    showMessage(text, action);
    refresh();
  }

  function flagValue(name, value) {
    var v = value.toLowerCase();
    if (v === '' || v === '1' || v === 'true' || v === 'yes') return true;
    if (v === '0' || v === 'false' || v === 'no') return false;
    var e = new Error("zibb: bad value '" + value + "' for " + name + ' (1 or 0)');
    e.option = name;
    throw e;
  }

  var Plain = /[\x00-\x1f\x7f]/g;

  // The options of the query; throws the one-line message of a bad one (with the name in
  // `option`). Names the game does not know (a link sharer's or an advert's) are left alone.
  function readQuery(query) {
    var out = { args: [], names: [], device: '', headless: false, dump: false, replay: '' };
    query.forEach(function (value, name) {
      if (Valued.indexOf(name) >= 0) {
        out.args.push('--' + name, value);
        out.names.push(name, name);
        if (name === 'device') out.device = value;
      } else if (Flags.indexOf(name) >= 0) {
        if (flagValue(name, value)) {
          out.args.push('--' + name);
          out.names.push(name);
          if (name === 'headless') out.headless = true;
        }
      } else if (name === 'dump') {
        out.dump = flagValue(name, value);
      } else if (name === 'replay') {
        out.replay = value;
      } else if (page.ignored.indexOf(name) < 0) {
        page.ignored.push(name.replace(Plain, '?'));
      }
    });
    return out;
  }

  // The same page without one name of its query.
  function without(name) {
    var q = new URLSearchParams(location.search);
    q.delete(name);
    var s = q.toString();
    return location.pathname + (s ? '?' + s : '') + location.hash;
  }

  // A known name with a value the game cannot use: what it takes, and a way to start without it.
  function refuse(name, line) {
    var value = new URLSearchParams(location.search).get(name) || '';
    if (value.length > 40) value = value.slice(0, 40) + '…';
    fail('The link sets ' + name + ' to “' + value.replace(Plain, '?') + '”, which the game cannot use (it takes ' +
         (Takes[name] || 'another value') + ').', {
      label: 'Start without it',
      run: function () { location.replace(without(name)); }
    }, line);
  }

  // A touch script from the page's own site (another site's could make the page fetch anything).
  function fetchReplay(value) {
    var url;
    var bad = function (line) {
      var e = new Error(line);
      e.option = 'replay';
      return Promise.reject(e);
    };
    try {
      url = new URL(value, location.href);
    } catch (e) {
      return bad("zibb: bad replay address '" + value + "'");
    }
    if (url.origin !== location.origin) return bad("zibb: a replay must come from this page's site, not " + url.origin);
    var name = (url.pathname.split('/').pop() || 'replay').replace(/[^A-Za-z0-9._-]/g, '_');
    return fetch(url.href, { cache: 'no-store' }).then(function (r) {
      if (!r.ok) return bad('zibb: cannot read touch script ' + value + ' (HTTP ' + r.status + ')');
      return r.arrayBuffer();
    }).then(function (body) {
      FS.mkdirTree('/replay');
      var path = '/replay/' + name;
      FS.writeFile(path, new Uint8Array(body));
      return path;
    });
  }

  // The data groups the profile draws with, put under /data as they arrive (web/loader.js).
  function fetchData(plan) {
    FS.mkdirTree('/data');
    var write = function (name, bytes) { FS.writeFile('/data/' + name, bytes); };
    if (plan.staged) Module._zibb_data_pending(1);
    return zibbLoader.fetchData(plan.groups, plan.staged, write, function (error) {
      if (error) fail(error.message || String(error));
      else Module._zibb_data_pending(0);
    });
  }

  // ---- The save folder -------------------------------------------------------------------------
  // IndexedDB's copy is read into memory before the game starts and written back after every save.
  // A write-back that fails, or has not finished within WriteBackMs, counts as a failed save: the
  // game shows its notice, and the next save (or a retry a little later) writes the folder as it
  // then stands. Nothing waits on an earlier write-back's answer, so one the browser never answers
  // (its storage cleared under it) blocks nothing. Every write-back opens the database anew: a
  // connection the browser has closed is never used again, and a database that is gone is made
  // again and given the record.
  var WriteBackMs = 4000;
  var RetryMs = 3000;
  var saveMount = null;
  var saveReadFailed = false;  // the stored record could not be read: never written over
  var dirty = false;           // the folder changed since the last write-back began
  var retryTimer = null;
  var handedOver = false;      // another tab plays: this one writes nothing more

  function reason(err) {
    if (!err) return 'unknown error';
    return String(err.message || err.name || err).replace(Plain, ' ');
  }

  function dropConnection() {
    if (!saveMount) return;
    var db = IDBFS.dbs[saveMount.mountpoint];
    delete IDBFS.dbs[saveMount.mountpoint];
    if (db) {
      try { db.close(); } catch (e) { /* already closed by the browser */ }
    }
  }

  // One pass of IDBFS over the folder (populate: read the stored copy into memory), answered once:
  // with an error, with a timeout, or with success, whichever comes first.
  function syncOnce(populate, done) {
    var answered = false;
    var answer = function (err) {
      if (answered) return;
      answered = true;
      clearTimeout(timer);
      if (err) dropConnection();
      done(err);
    };
    var timer = setTimeout(function () {
      answer(new Error('the browser did not finish within ' + WriteBackMs / 1000 + ' s'));
    }, WriteBackMs);
    dropConnection();
    // IDBFS's own pass, with its gaps closed: a failing transaction of the browser's may report
    // no error at all (nothing to compare with then), and a closing connection throws.
    var fault = function (e) { answer(e || new Error("the browser's storage failed")); };
    try {
      IDBFS.getLocalSet(saveMount, function (err, local) {
        if (err || !local) return fault(err);
        IDBFS.getRemoteSet(saveMount, function (err2, remote) {
          if (err2 || !remote || answered) return fault(err2);
          try {
            IDBFS.reconcile(populate ? remote : local, populate ? local : remote, answer);
          } catch (e) {
            fault(e);
          }
        });
      });
    } catch (e) {
      fault(e);
    }
  }

  function stored(ok, why) {
    if (Module._zibb_save_stored) Module.ccall('zibb_save_stored', null, ['number', 'string'], [ok ? 1 : 0, why || '']);
  }

  function writeBack() {
    if (!saveMount || handedOver || page.saveSyncing) return;
    if (saveReadFailed) {
      stored(false, 'the record kept in the browser could not be read, and is not written over');
      return;
    }
    clearTimeout(retryTimer);
    retryTimer = null;
    page.saveSyncing = true;
    dirty = false;
    syncOnce(false, function (err) {
      page.saveSyncing = false;
      if (err) {
        page.saveFailures++;
        stored(false, reason(err));
        if (!handedOver) {
          retryTimer = setTimeout(function () {
            retryTimer = null;
            writeBack();
          }, RetryMs);
        }
        return;
      }
      page.saveWrites++;
      stored(true);
      if (dirty) writeBack();
    });
  }

  function openSave() {
    FS.mkdirTree('/save');
    saveMount = FS.mount(IDBFS, {}, '/save').mount;
    return new Promise(function (resolve) {
      syncOnce(true, function (err) {
        if (err) {
          saveReadFailed = true;
          console.warn('zibb: the save kept in the browser could not be read (' + reason(err) + ')');
        }
        resolve();
      });
    });
  }

  Module.zibbSyncSave = function () {
    dirty = true;
    writeBack();
  };

  // A saved record the game could not use and kept aside is told on the page too.
  var asideTimer = null;
  function toldAside(text) {
    var m = /kept as (\S+)$/.exec(text);
    if (!m) return;
    var line = $('aside');
    line.textContent = 'An old save could not be used: it is kept as ' + m[1];
    line.hidden = false;
    clearTimeout(asideTimer);
    asideTimer = setTimeout(function () { line.hidden = true; }, 12000);
  }

  // ---- One tab at a time -----------------------------------------------------------------------
  // The tab that plays holds the lock. Another tab of the site says so and offers to play there:
  // asked, the tab that plays stops, lets its last write-back finish and lets go of the lock, and
  // the asking tab then reads the record as it was left. A tab that does not answer in HandOverMs
  // has the lock taken from it.
  var LockName = 'zibb-on-the-bridge';
  var HandOverMs = 5000;
  var FirstTryMs = 1500;   // a reload's old page may still hold the lock a moment
  var letGo = null;        // lets go of the held lock
  var channel = window.BroadcastChannel ? new BroadcastChannel('zibb-on-the-bridge') : null;

  function hold(options) {
    return new Promise(function (resolve, reject) {
      navigator.locks.request(LockName, options, function (lock) {
        if (!lock) return reject(new Error('busy'));
        resolve();
        return new Promise(function (release) { letGo = release; });
      }).catch(function (e) {
        // Taken from this tab (or never given): the other tab plays.
        if (letGo) lost();
        reject(e);
      });
    });
  }

  function takeOver() {
    $('elsewhere').hidden = true;
    if (channel) channel.postMessage('take');
    var give = new AbortController();
    var timer = setTimeout(function () { give.abort(); }, HandOverMs);
    return hold({ signal: give.signal }).then(function () {
      clearTimeout(timer);
    }, function () {
      return hold({ steal: true });
    });
  }

  function offerHere(afterLoss) {
    elsewhere = true;
    refresh();
    var box = $('elsewhere');
    box.hidden = false;
    var button = box.querySelector('button');
    return new Promise(function (resolve) {
      button.onclick = function () {
        button.onclick = null;
        if (afterLoss) {
          // The record may have moved on in the other tab: start again from it.
          sessionStorage.setItem('zibb-take', '1');
          location.reload();
          return;
        }
        takeOver().then(function () {
          elsewhere = false;
          refresh();
          resolve();
        });
      };
    });
  }

  // This tab's turn to play, before it reads the save.
  function takeTurn() {
    if (!(navigator.locks && navigator.locks.request)) return Promise.resolve();  // a page without a secure origin
    if (sessionStorage.getItem('zibb-take')) {
      sessionStorage.removeItem('zibb-take');
      return takeOver();
    }
    var give = new AbortController();
    var timer = setTimeout(function () { give.abort(); }, FirstTryMs);
    return hold({ signal: give.signal }).then(function () {
      clearTimeout(timer);
    }, function () {
      return offerHere(false);
    });
  }

  // Another tab plays now: this one stops and says so.
  function lost() {
    if (handedOver) return;
    handedOver = true;
    clearTimeout(retryTimer);
    letGo = null;
    offerHere(true);
  }

  if (channel) {
    channel.onmessage = function (e) {
      if (e.data !== 'take' || !letGo || handedOver) return;
      var release = letGo;
      // Stop first, so that nothing is saved after the last write-back.
      elsewhere = true;
      refresh();
      var finish = function () {
        lost();
        release();
      };
      var wait = function (tries) {
        if (!page.saveSyncing || tries <= 0) {
          if (dirty && saveMount && !saveReadFailed) {
            syncOnce(false, finish);
          } else {
            finish();
          }
          return;
        }
        setTimeout(function () { wait(tries - 1); }, 50);
      };
      clearTimeout(retryTimer);
      wait(WriteBackMs / 50);
    };
  }

  // ---- Away, upright, full screen --------------------------------------------------------------
  function suspendSound() {
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'running' && ctx.suspend) ctx.suspend();
  }

  // Browsers allow sound only after a touch: the first one starts it (the splash's touch starts
  // the music anyway); the touch that ends a pause starts it again.
  function startSound() {
    if (away || upright || elsewhere) return;
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state !== 'running' && ctx.resume) ctx.resume();
  }
  ['pointerdown', 'touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, startSound, true);
  });

  var hidden = document.visibilityState === 'hidden';
  var unfocused = false;
  function lookAway() {
    var gone = hidden || unfocused;
    if (gone === away) return;
    away = gone;
    if (away) suspendSound();
    refresh();
  }
  document.addEventListener('visibilitychange', function () {
    hidden = document.visibilityState === 'hidden';
    lookAway();
  });
  window.addEventListener('pagehide', function () {
    hidden = true;
    lookAway();
  });
  window.addEventListener('pageshow', function (e) {
    // Back from the browser's page cache: another tab may have played meanwhile.
    if (e.persisted) location.reload();
  });
  window.addEventListener('blur', function (e) {
    if (e.target !== window) return;  // an element of the page, not the page
    unfocused = true;
    lookAway();
  });
  window.addEventListener('focus', function (e) {
    if (e.target !== window) return;
    unfocused = false;
    lookAway();
  });

  var touchScreen = (window.matchMedia && matchMedia('(pointer: coarse)').matches) || navigator.maxTouchPoints > 0;
  function lookUpright() {
    var now = touchScreen && window.innerHeight > window.innerWidth;
    if (now === upright) return;
    upright = now;
    if (upright) suspendSound();
    refresh();
  }
  window.addEventListener('resize', lookUpright);
  window.addEventListener('orientationchange', lookUpright);

  function installed() {
    return !!(window.matchMedia && (matchMedia('(display-mode: fullscreen)').matches ||
                                    matchMedia('(display-mode: standalone)').matches)) || navigator.standalone === true;
  }
  // The first touch asks for full screen and a sideways lock, where the browser allows them. An
  // installed app has both already; a player who leaves full screen is not asked again.
  function askFullScreen() {
    window.removeEventListener('touchend', askFullScreen, true);
    if (installed()) {
      page.fullScreen = 'installed';
      return;
    }
    var root = document.documentElement;
    if (document.fullscreenElement || !document.fullscreenEnabled || !root.requestFullscreen) {
      page.fullScreen = 'refused';
      return;
    }
    page.fullScreen = 'asked';
    root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      page.fullScreen = 'on';
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape').catch(function () {});
    }, function () {
      page.fullScreen = 'refused';
    });
  }
  window.addEventListener('touchend', askFullScreen, true);

  // A cancelled touch cannot have its default prevented, and the browser says so on the console
  // whenever a handler tries: the game hears it as a cancel that can be.
  window.addEventListener('touchcancel', function (e) {
    if (e.cancelable || !e.target || !e.target.dispatchEvent) return;
    e.stopImmediatePropagation();
    var list = function (l) { return Array.prototype.slice.call(l || []); };
    try {
      e.target.dispatchEvent(new TouchEvent('touchcancel', {
        bubbles: true, cancelable: true, touches: list(e.touches), targetTouches: list(e.targetTouches),
        changedTouches: list(e.changedTouches)
      }));
    } catch (err) { /* a browser without TouchEvent's constructor has no such complaint either */ }
  }, true);

  // ---- The program -----------------------------------------------------------------------------
  Module.canvas = $('canvas');
  Module.print = function (text) {
    toldAside(text);
    console.log(text);
  };
  Module.printErr = function (text) {
    if (/^zibb: /.test(text)) page.lastError = text;
    console.error(text);
  };
  var runtimeReady = false;
  Module.onAbort = function (what) {
    if (phase === 'failed') return;  // the first reason is the one to tell
    if (!runtimeReady) {
      fail("The game's program file zibb.wasm could not be loaded (" + what + '). Reload the page; if this ' +
           'stays, the game on this site is incomplete or the browser cannot run it.');
    } else {
      fail('The game stopped: ' + what + '. Reload the page to start again.');
    }
  };
  // The program that could not load has said so in the page; the browser's own report of the
  // same abort would only repeat it on the console.
  window.addEventListener('unhandledrejection', function (e) {
    if (phase === 'failed' && e.reason && /RuntimeError|abort/.test(String(e.reason.name || e.reason))) e.preventDefault();
  });
  Module.zibbFirstDraw = function () {
    page.firstDrawMs = performance.now();
    zibbLoader.shown();
  };
  Module.zibbPaused = function (paused) {
    gamePaused = !!paused;
    if (!gamePaused) startSound();
    refresh();
  };
  Module.zibbHolding = function (on) { zibbLoader.holding(!!on); };
  Module.zibbEnded = function (code) {
    page.code = code;
    if (page.dump) {
      var text = '';
      try {
        text = FS.readFile('/dump.json', { encoding: 'utf8' });
      } catch (e) {
        text = '';
      }
      var dump = $('dump');
      dump.textContent = text;
      console.log(text);
    }
    if (code !== 0) {
      fail(page.lastError || 'The game ended with code ' + code + '.');
    } else {
      phase = 'ended';
      refresh();
    }
  };

  // The page's size in device pixels picks the profile unless the query names one.
  function pageDevice() {
    var ratio = window.devicePixelRatio || 1;
    return Module.ccall('zibb_page_device', 'string', ['number', 'number'],
                        [Math.round(window.innerWidth * ratio), Math.round(window.innerHeight * ratio)]);
  }

  function plan(args) {
    return JSON.parse(Module.ccall('zibb_plan', 'string', ['string'], [args.join('\n')]));
  }

  // The name of the query whose value the command line refused: the one without which it passes.
  function culprit(query, args) {
    var names = query.names;
    var tried = {};
    for (var i = 0; i < names.length; i++) {
      if (tried[names[i]]) continue;
      tried[names[i]] = true;
      var rest = args.filter(function (a, j) { return j >= names.length || names[j] !== names[i]; });
      if (!plan(rest).error) return names[i];
    }
    return '';
  }

  Module.onRuntimeInitialized = function () {
    runtimeReady = true;
    var query;
    try {
      query = readQuery(new URLSearchParams(location.search));
    } catch (e) {
      refuse(e.option, e.message);
      return;
    }
    if (page.ignored.length) console.log('zibb: the link also says ' + page.ignored.join(', ') + ', which the game leaves alone');
    var args = query.args.slice();
    if (!query.device) {
      page.device = pageDevice();
      args.push('--device', page.device);
    } else {
      page.device = query.device;
    }
    if (!query.headless) {
      var w = Math.max(64, Math.min(16384, Math.round(window.innerWidth)));
      var h = Math.max(64, Math.min(16384, Math.round(window.innerHeight)));
      args.push('--window', w + 'x' + h);
    }
    var planned = plan(args);
    if (planned.error) {
      var name = culprit(query, args);
      if (name) refuse(name, planned.error);
      else fail(planned.error);
      return;
    }
    page.device = planned.device || page.device;
    page.dump = query.dump;
    headless = query.headless;
    lookUpright();
    lookAway();
    var replay = query.replay ? fetchReplay(query.replay) : Promise.resolve('');
    Promise.all([replay, fetchData(planned), takeTurn().then(openSave)]).then(function (done) {
      if (done[0]) args.push('--replay', done[0]);
      args.push('--data', '/data', '--save-dir', '/save');
      if (query.dump) args.push('--dump-state', '/dump.json');
      page.args = args;
      phase = 'running';
      // The program either fails at once with its exit code, or hands over to the page's loop
      // (and gives nothing back): the run's end comes later, through zibbEnded.
      var code = Module.callMain(args);
      if (typeof code === 'number' && code !== 0 && phase === 'running') {
        page.code = code;
        fail(page.lastError || 'The game could not start (code ' + code + ').');
        return;
      }
      refresh();
    }).catch(function (e) {
      if (e && e.option) refuse(e.option, e.message);
      else fail((e && e.message) || String(e));
    });
  };
})();
