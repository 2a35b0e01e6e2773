// The page around the game (compiled into zibb.js ahead of the program): makes the page's query
// into the command line's options, fetches only the data of the profile the page plays as
// (through web/loader.js, which index.html runs first), keeps
// the save folder in the browser's IndexedDB, starts the sound with the first touch, and says in
// the page what went wrong when the game cannot start or stops on bad data.
(function () {
  'use strict';

  // What the page is doing, for the player's messages and for the browser tests.
  var page = {
    state: 'loading',  // loading, running, ended, failed
    code: null,        // the program's exit code once it has ended
    message: '',
    device: '',
    args: [],
    saveWrites: 0,     // write-backs of the save folder to IndexedDB finished
    saveSyncing: false,
    firstDrawMs: null,
    lastError: ''
  };
  window.zibbPage = page;

  // The query's names are the command line's option names.
  var Valued = ['device', 'seed', 'area', 'props', 'until-level', 'wall-clock', 'frames'];
  var Flags = ['autoplay', 'mute', 'calm', 'headless'];

  function $(id) { return document.getElementById(id); }

  function showMessage(text) {
    var box = $('message');
    box.textContent = text;
    box.hidden = false;
    $('loading').hidden = true;
  }

  function fail(text) {
    page.state = 'failed';
    page.message = text;
    console.error(text);
    showMessage(text);
  }

  function flagValue(name, value) {
    var v = value.toLowerCase();
    if (v === '' || v === '1' || v === 'true' || v === 'yes') return true;
    if (v === '0' || v === 'false' || v === 'no') return false;
    throw new Error("zibb: bad value '" + value + "' for " + name + " (1 or 0)");
  }

  // The options of the query; throws the one-line message of a bad one.
  function readQuery(query) {
    var out = { args: [], device: '', headless: false, dump: false, replay: '' };
    query.forEach(function (value, name) {
      if (Valued.indexOf(name) >= 0) {
        out.args.push('--' + name, value);
        if (name === 'device') out.device = value;
      } else if (Flags.indexOf(name) >= 0) {
        if (flagValue(name, value)) {
          out.args.push('--' + name);
          if (name === 'headless') out.headless = true;
        }
      } else if (name === 'dump') {
        out.dump = flagValue(name, value);
      } else if (name === 'replay') {
        out.replay = value;
      } else {
        throw new Error("zibb: unknown option '--" + name.replace(/[\x00-\x1f\x7f]/g, '?') + "' (try --help)");
      }
    });
    return out;
  }

  // A touch script from the page's own site (another site's could make the page fetch anything).
  function fetchReplay(value) {
    var url;
    try {
      url = new URL(value, location.href);
    } catch (e) {
      return Promise.reject(new Error("zibb: bad replay address '" + value + "'"));
    }
    if (url.origin !== location.origin) {
      return Promise.reject(new Error("zibb: a replay must come from this page's site, not " + url.origin));
    }
    var name = (url.pathname.split('/').pop() || 'replay').replace(/[^A-Za-z0-9._-]/g, '_');
    return fetch(url.href, { cache: 'no-store' }).then(function (r) {
      if (!r.ok) throw new Error('zibb: cannot read touch script ' + value + ' (HTTP ' + r.status + ')');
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

  // The save folder: IndexedDB's copy is read into memory before the game starts, and written back
  // after every save (one write-back at a time; another follows if the game saved meanwhile).
  var syncAgain = false;
  function openSave() {
    FS.mkdirTree('/save');
    FS.mount(IDBFS, {}, '/save');
    return new Promise(function (resolve) {
      FS.syncfs(true, function (err) {
        if (err) console.warn('zibb: the browser keeps no save for this page (' + err + ')');
        resolve();
      });
    });
  }
  Module.zibbSyncSave = function () {
    if (page.saveSyncing) {
      syncAgain = true;
      return;
    }
    page.saveSyncing = true;
    FS.syncfs(false, function (err) {
      if (err) console.warn('zibb: the save could not be written to the browser (' + err + ')');
      else page.saveWrites++;
      page.saveSyncing = false;
      if (syncAgain) {
        syncAgain = false;
        Module.zibbSyncSave();
      }
    });
  };

  // Browsers allow sound only after a touch: the first one starts it (the splash's touch starts
  // the music anyway).
  function startSound() {
    var sdl = Module.SDL2;
    var ctx = sdl && sdl.audioContext;
    if (ctx && ctx.state !== 'running' && ctx.resume) ctx.resume();
  }
  ['pointerdown', 'touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, startSound, true);
  });

  Module.canvas = $('canvas');
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) {
    if (/^zibb: /.test(text)) page.lastError = text;
    console.error(text);
  };
  var runtimeReady = false;
  Module.onAbort = function (what) {
    if (page.state === 'failed') return;  // the first reason is the one to tell
    if (!runtimeReady) {
      fail("The game's program file zibb.wasm could not be loaded (" + what + '). Reload the page; if this ' +
           'stays, the game on this site is incomplete or the browser cannot run it.');
    } else {
      fail('The game stopped: ' + what + '. Reload the page to start again.');
    }
  };
  Module.zibbFirstDraw = function () {
    page.firstDrawMs = performance.now();
    zibbLoader.shown();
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
      page.state = 'ended';
    }
  };

  // The page's size in device pixels picks the profile unless the query names one.
  function pageDevice() {
    var ratio = window.devicePixelRatio || 1;
    return Module.ccall('zibb_page_device', 'string', ['number', 'number'],
                        [Math.round(window.innerWidth * ratio), Math.round(window.innerHeight * ratio)]);
  }

  Module.onRuntimeInitialized = function () {
    runtimeReady = true;
    var query;
    try {
      query = readQuery(new URLSearchParams(location.search));
    } catch (e) {
      fail(e.message);
      return;
    }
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
    var plan = JSON.parse(Module.ccall('zibb_plan', 'string', ['string'], [args.join('\n')]));
    if (plan.error) {
      fail(plan.error);
      return;
    }
    page.dump = query.dump;
    var replay = query.replay ? fetchReplay(query.replay) : Promise.resolve('');
    Promise.all([replay, fetchData(plan), openSave()]).then(function (done) {
      if (done[0]) args.push('--replay', done[0]);
      args.push('--data', '/data', '--save-dir', '/save');
      if (query.dump) args.push('--dump-state', '/dump.json');
      page.args = args;
      page.state = 'running';
      // The program either fails at once with its exit code, or hands over to the page's loop
      // (and gives nothing back): the run's end comes later, through zibbEnded.
      var code = Module.callMain(args);
      if (typeof code === 'number' && code !== 0 && page.state === 'running') {
        page.code = code;
        fail(page.lastError || 'The game could not start (code ' + code + ').');
      }
    }).catch(function (e) {
      fail(e.message || String(e));
    });
  };
})();
