// The page around the game: it checks the browser can run it, keeps one copy of the game per
// browser (the store is shared by every tab), picks the picture folder for the screen, starts the
// program, and turns the page's life (hidden, left, the back gesture) into the game's.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const message = document.getElementById('message');

  function say(text) {
    message.textContent = text;
    message.hidden = false;
    canvas.hidden = true;
  }

  function missingFeature() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      return 'This browser cannot run Pindo maths: it has no WebAssembly. ' +
        'Please open the game in an up-to-date browser.';
    }
    const probe = document.createElement('canvas');
    if (!probe.getContext('webgl') && !probe.getContext('experimental-webgl')) {
      return 'This browser cannot run Pindo maths: it cannot draw with WebGL (it may be ' +
        'turned off in its settings). Please turn it on or open the game in another browser.';
    }
    return null;
  }

  // The game's own rule (MathsApp): 350 dots per inch and up take the 2x pictures; browsers
  // count 160 dots per inch per CSS pixel.
  function density() {
    return (window.devicePixelRatio || 1) * 160 >= 350 ? '2x' : '1x';
  }

  function keepOffline(urls) {
    if (!navigator.serviceWorker) return;
    navigator.serviceWorker.ready.then(function (registration) {
      if (registration.active) registration.active.postMessage({keep: urls});
    });
  }

  let running = false;

  function call(name, value) {
    if (running && window.Module && Module['_' + name]) Module['_' + name](value);
  }

  function persist() {
    if (window.Module && Module.persistStore) Module.persistStore();
  }

  // Browsers start sound only from a touch or a key: the sound the game asked for before then
  // waits in the paused sound contexts (SDL's for the cues, the music player's) and starts with
  // them.
  function unlockSound() {
    if (!window.Module) return;
    [Module.SDL2 && Module.SDL2.audioContext, Module.pindoMusic && Module.pindoMusic.context()]
        .forEach(function (context) {
          if (context && context.state === 'suspended') context.resume();
        });
  }

  function followPageLife() {
    ['touchend', 'pointerup', 'keydown'].forEach(function (type) {
      window.addEventListener(type, unlockSound, true);
    });
    document.addEventListener('visibilitychange', function () {
      call('pindo_focus', document.hidden ? 0 : 1);
      if (document.hidden) persist();
    });
    window.addEventListener('pagehide', function () {
      call('pindo_focus', 0);
      persist();
    });
    window.addEventListener('pageshow', function (event) {
      if (event.persisted && !document.hidden) call('pindo_focus', 1);
    });
    // An installed app's back gesture steps back in the history: the page keeps one step
    // ahead, so the gesture stays in the game and reaches it as the back key.
    history.replaceState({pindo: 'base'}, '');
    history.pushState({pindo: 'game'}, '');
    window.addEventListener('popstate', function () {
      history.pushState({pindo: 'game'}, '');
      call('pindo_back');
    });
    canvas.addEventListener('contextmenu', function (event) {
      event.preventDefault();
    });
  }

  function start() {
    window.Module = {
      canvas: canvas,
      pindoDensity: density(),
      preRun: [],
      print: function (text) {
        console.log(text);
      },
      printErr: function (text) {
        console.error(text);
      },
      onAssetsFetched: keepOffline,
      onAssetsFailed: function (error) {
        console.error(error);
        say('Pindo maths could not load its pictures and sounds. Please check the connection ' +
          'and reload the page.');
      },
      onRuntimeInitialized: function () {
        running = true;
        Module.pindoReady = true;
        canvas.focus();
      },
      onLeave: function () {
        persist();
        running = false;
        window.close();
        say('Pindo maths has ended. Reload the page to play again.');
      },
      onAbort: function () {
        say('Pindo maths stopped unexpectedly. Please reload the page.');
      },
    };
    followPageLife();
    const program = document.createElement('script');
    program.src = 'pindo-maths.js';
    document.body.appendChild(program);
  }

  // Two tabs on one store would undo each other's progress, as two copies of the desktop game
  // would: the second one is refused while the first is open. A page just closed or reloaded
  // may hold the lock a moment longer, so a taken lock is asked for again a few times first.
  function whenStoreFree(then, triesLeft = 4) {
    if (!navigator.locks) {
      then();
      return;
    }
    navigator.locks.request('pindo-maths-store', {ifAvailable: true}, function (lock) {
      if (!lock && triesLeft > 1) {
        setTimeout(function () {
          whenStoreFree(then, triesLeft - 1);
        }, 500);
        return undefined;
      }
      if (!lock) {
        say('Pindo maths is already open in another tab or window of this browser. ' +
          'Close it there, then reload this page.');
        return undefined;
      }
      then();
      // Held for as long as this page lives.
      return new Promise(function () {});
    });
  }

  const missing = missingFeature();
  if (missing) {
    say(missing);
    return;
  }
  if (navigator.serviceWorker) {
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('the game will not work offline: ' + error);
    });
  }
  whenStoreFree(start);
})();
