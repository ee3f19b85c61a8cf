// The page's half of the browser build, run inside the module before the game's main():
// options from the address (a shared game from its fragment), the script fetched into the
// file system, progress kept in IndexedDB, and the browser's Back, tab visibility, first
// tap, closing screen and what the page says about a shared game.
var sketchPage = (function () {
  'use strict';
  var query = new URLSearchParams(location.search);
  var replayCode = location.hash.indexOf('#replay=') === 0 ? location.hash.slice('#replay='.length) : null;
  var replayNewest = location.hash === '#replay';  // the newest game kept on this browser
  var watching = replayCode !== null || replayNewest;
  var saving = false;
  var saveAgain = false;
  var ended = false;

  // IndexedDB gets the data folder's files after each change, one save at a time.
  function saveStorage() {
    if (saving) { saveAgain = true; return; }
    saving = true;
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) console.warn('sketch-hoops: progress could not be saved to IndexedDB: ' + error);
      if (saveAgain) { saveAgain = false; saveStorage(); }
    });
  }

  // Every file the game writes into /data closes or is renamed into place: either saves.
  function saveAfterWrites() {
    var close = FS.close;
    FS.close = function (stream) {
      var written = stream && stream.path && stream.path.indexOf('/data/') === 0 && (stream.flags & 3);
      var result = close.apply(this, arguments);
      if (written) saveStorage();
      return result;
    };
    var rename = FS.rename;
    FS.rename = function (from, to) {
      var result = rename.apply(this, arguments);
      if (String(to).indexOf('/data/') === 0) saveStorage();
      return result;
    };
  }

  function mountStorage() {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('sketch-storage');
    FS.syncfs(true, function (error) {
      if (error) console.warn('sketch-hoops: no saved progress could be read from IndexedDB: ' + error);
      saveAfterWrites();
      removeRunDependency('sketch-storage');
    });
  }

  // ?script=URL (relative to the page) is fetched before the game starts.
  function fetchScript() {
    var url = query.get('script');
    if (!url || watching) return;
    addRunDependency('sketch-script');
    fetch(new URL(url, location.href)).then(function (response) {
      if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
      return response.text();
    }).then(function (text) {
      FS.mkdir('/run');
      FS.writeFile('/run/script.txt', text);
      Module.arguments.push('script', '/run/script.txt');
    }).catch(function (error) {
      console.error('sketch-hoops: cannot fetch the script ' + url + ': ' + error.message);
    }).finally(function () {
      removeRunDependency('sketch-script');
    });
  }

  function windowSize() { return Math.max(1, innerWidth) + 'x' + Math.max(1, innerHeight); }

  // The game lays itself out once, on the window it starts in: a phone held upright
  // (which sees the "turn your phone" picture) starts the game once it is turned.
  function waitForLandscape() {
    var upright = matchMedia('(orientation: portrait) and (pointer: coarse)');
    if (!upright.matches) return;
    addRunDependency('sketch-landscape');
    function turned() {
      if (upright.matches) return;
      removeEventListener('resize', turned);
      Module.arguments[Module.arguments.indexOf('size') + 1] = windowSize();
      removeRunDependency('sketch-landscape');
    }
    addEventListener('resize', turned);
  }

  function pageArguments() {
    var words = ['size', windowSize()];
    if (query.get('trace') === '1') words.push('trace');
    if (query.get('seed')) words.push('seed', query.get('seed'));
    var lang = query.get('lang') || (navigator.language || 'en').slice(0, 2).toLowerCase();
    words.push('lang', lang);
    if (replayCode !== null) words.push('replay', replayCode);
    if (replayNewest) words.push('replay-newest');
    return words;
  }

  // Back stays on the page: each press is taken back and given to the game.
  function trapBack() {
    history.pushState({ sketch: true }, '');
    addEventListener('popstate', function () {
      if (ended) return;
      history.pushState({ sketch: true }, '');
      Module._sketch_back();
    });
  }

  // A phone turned upright shows the "turn your phone" cover over the game: the game is
  // then away as in a hidden tab, and pauses.
  function followVisibility() {
    var upright = matchMedia('(orientation: portrait) and (pointer: coarse)');
    var away = false;
    function follow() {
      var now = document.hidden || upright.matches;
      if (ended || now === away) return;
      away = now;
      Module._sketch_visibility(away ? 1 : 0);
      // A hidden tab gets no frames: the game hears of it now, and saves.
      if (away) {
        Module._sketch_pump();
        Module._sketch_keep_session();
      }
    }
    document.addEventListener('visibilitychange', follow);
    upright.addEventListener('change', follow);
  }

  // Browsers start sound only from a gesture; phones also go full screen, sideways.
  function firstTap() {
    function unlock() {
      removeEventListener('pointerup', unlock, true);
      var ctx = typeof SDL2 !== 'undefined' && SDL2.audioContext;
      if (ctx && ctx.state === 'suspended') ctx.resume();
      if (matchMedia('(pointer: coarse)').matches && document.documentElement.requestFullscreen) {
        document.documentElement.requestFullscreen().then(function () {
          if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
        }).catch(function () {});
      }
    }
    addEventListener('pointerup', unlock, true);
  }

  function showClosingScreen() {
    ended = true;
    sketchShare.withdraw();
    document.getElementById('canvas').style.display = 'none';
    document.getElementById('closing').hidden = false;
  }

  function showWatching() { document.getElementById('watching').hidden = false; }

  function showReplayProblem(why) {
    console.error('sketch-hoops: this game cannot be played back: ' + why);
    document.getElementById('canvas').style.display = 'none';
    document.getElementById('unplayable-why').textContent = why;
    document.getElementById('unplayable').hidden = false;
  }

  // Another shared link pasted into this tab's address only changes the fragment.
  if (watching) addEventListener('hashchange', function () { location.reload(); });

  Module.canvas = document.getElementById('canvas');
  Module.arguments = pageArguments();
  Module.preRun = (Module.preRun || []).concat([mountStorage, fetchScript, waitForLandscape]);
  Module.print = function (line) { console.log(line); };
  Module.printErr = function (line) { console.warn(line); };
  Module.onRuntimeInitialized = function () {
    trapBack();
    followVisibility();
    firstTap();
  };
  // What has been played of this session is kept before the page goes.
  addEventListener('pagehide', function () {
    if (runtimeInitialized && !ended) Module._sketch_keep_session();
    if (typeof FS !== 'undefined') saveStorage();
  });

  return { saveStorage: saveStorage, showClosingScreen: showClosingScreen,
           offerShare: sketchShare.offer, withdrawShare: sketchShare.withdraw,
           showWatching: showWatching, showReplayProblem: showReplayProblem };
})();
