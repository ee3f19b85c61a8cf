// The page's half of the browser build, run inside the module before the game's main():
// options from the address (a shared game from its fragment), the script fetched into the
// file system, progress kept in IndexedDB by the one tab that plays, and the browser's Back,
// tab visibility, first tap, closing screen and what the page says about a shared game; the
// world board starts once the data folder is read.
var sketchPage = (function () {
  'use strict';
  var query = new URLSearchParams(location.search);
  var replayCode = location.hash.indexOf('#replay=') === 0 ? location.hash.slice('#replay='.length) : null;
  var replayNewest = location.hash === '#replay';  // the newest game kept on this browser
  var watching = replayCode !== null || replayNewest;
  var started = false;    // main() has run
  var ended = false;
  var endedFor = 'exit';  // what the page does once the game has ended: see gameEnded

  var STORAGE_FAILED = {
    QuotaExceededError: "Your progress can't be saved: this browser's storage is full. The game keeps trying.",
    other: "Your progress can't be saved: this browser's storage is not available. The game keeps trying."
  };

  function sayStorage() {
    sketchStorage.listen({
      failed: function (error) {
        var name = error && error.name;
        sketchShare.note(STORAGE_FAILED[name] || STORAGE_FAILED.other, 8000);
      },
      recovered: function () { sketchShare.note('Your progress is saved again', 3000); }
    });
  }

  // The player's progress is read once this tab holds it; a shared game never touches it,
  // and the newest kept game (#replay) is only read.
  function mountStorage() {
    sayStorage();
    if (replayCode !== null) {
      FS.mkdir('/data');
      return;
    }
    addRunDependency('sketch-storage');
    function load() {
      document.getElementById('elsewhere').hidden = true;
      sketchStorage.load(function () { removeRunDependency('sketch-storage'); });
    }
    if (replayNewest) { load(); return; }
    sketchTabs.take(load, function () { document.getElementById('elsewhere').hidden = false; });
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

  // The game has ended (Exit, another tab took over, a shared link opened here) and has
  // written its last; once that is saved the tab lets go of the progress.
  function gameEnded() {
    ended = true;
    sketchShare.withdraw();
    sketchWorldBoard.withdraw();
    if (endedFor !== 'replay') {
      document.getElementById('canvas').style.display = 'none';
      document.getElementById(endedFor === 'elsewhere' ? 'moved' : 'closing').hidden = false;
    }
    sketchStorage.whenSaved(function () {
      sketchTabs.release();
      if (endedFor === 'replay') location.reload();
    });
  }

  // Asked before the game has started, it ends as soon as it has.
  function endGameFor(reason) {
    if (ended) return;
    endedFor = reason;
    if (started) Module._sketch_end();
  }

  function gameStarted() {
    started = true;
    if (endedFor !== 'exit') Module._sketch_end();
  }

  // A shared link pasted into this tab's address only changes the fragment: a watched game
  // gives way to it at once, a game being played first keeps what has been played.
  function followSharedLinks() {
    addEventListener('hashchange', function () {
      if (watching || ended) {
        location.reload();
      } else if (location.hash.indexOf('#replay') === 0) {
        endGameFor('replay');
      }
    });
  }

  // Where the game's frame lies in the window: it has the shape of the window the game
  // started in, held within 5:4 and 16:9, fitted into the window.
  function frameOf(shape) {
    var width = Math.min(innerWidth, innerHeight * shape);
    var height = width / shape;
    return { left: (innerWidth - width) / 2, top: (innerHeight - height) / 2, width: width, height: height };
  }

  function startShape() { return Math.min(16 / 9, Math.max(5 / 4, innerWidth / Math.max(1, innerHeight))); }

  // The banner sits in the sky between the board's lives and the pause button, where none
  // of the play happens, in a size that keeps it on one line there.
  function placeBanner(frame) {
    var banner = document.getElementById('watching');
    banner.style.left = (frame.left + frame.width * 0.615) + 'px';
    banner.style.top = (frame.top + frame.height * 0.025) + 'px';
    banner.style.fontSize = Math.max(11, Math.min(18, frame.height * 0.036)) + 'px';
  }

  // The page's short notes (a link copied, progress not kept) go below the sky's banner
  // row, clear of the board and its lives.
  function placeNote(frame) {
    var note = document.getElementById('shared');
    note.style.left = (frame.left + frame.width * 0.615) + 'px';
    note.style.top = (frame.top + frame.height * 0.14) + 'px';
    note.style.maxWidth = (frame.width * 0.56) + 'px';
  }

  // The way on takes the place of the final board's Retry, at the frame's middle.
  function placeReplayEnd(frame) {
    var end = document.getElementById('replay-end');
    end.style.left = (frame.left + frame.width / 2) + 'px';
    end.style.top = (frame.top + frame.height / 2) + 'px';
    end.style.fontSize = Math.max(13, Math.min(26, frame.height * 0.045)) + 'px';
  }

  function followFrame(place) {
    var shape = startShape();
    place(frameOf(shape));
    addEventListener('resize', function () { place(frameOf(shape)); });
  }

  function showWatching() {
    followFrame(placeBanner);
    document.getElementById('watching').hidden = false;
  }

  // The watched game has played out: the board's own buttons are not the viewer's.
  function showReplayEnd() {
    document.getElementById('watching').hidden = true;
    followFrame(placeReplayEnd);
    document.getElementById('replay-end').hidden = false;
  }

  document.getElementById('watch-again').addEventListener('click', function () { location.reload(); });

  function showReplayProblem(why) {
    console.error('sketch-hoops: this game cannot be played back: ' + why);
    document.getElementById('canvas').style.display = 'none';
    document.getElementById('unplayable-why').textContent = why;
    document.getElementById('unplayable').hidden = false;
  }

  followSharedLinks();
  sketchTabs.onHandOver(function () { endGameFor('elsewhere'); });
  document.getElementById('play-here').addEventListener('click', sketchTabs.askToHandOver);
  document.getElementById('play-here-again').addEventListener('click', function () {
    sketchTabs.askToHandOver();
    location.reload();
  });

  Module.canvas = document.getElementById('canvas');
  Module.arguments = pageArguments();
  Module.preRun = (Module.preRun || []).concat([mountStorage, fetchScript, waitForLandscape]);
  Module.postRun = (Module.postRun || []).concat([gameStarted]);
  Module.print = function (line) { console.log(line); };
  Module.printErr = function (line) { console.warn(line); };
  Module.onRuntimeInitialized = function () {
    followFrame(placeNote);  // the game lays out on this window's shape now
    trapBack();
    followVisibility();
    firstTap();
    sketchWorldBoard.start(watching);
  };
  // What has been played of this session is kept before the page goes.
  addEventListener('pagehide', function () {
    if (runtimeInitialized && !ended) Module._sketch_keep_session();
    sketchStorage.saveNow();
  });

  return { gameEnded: gameEnded,
           offerShare: function (code) { sketchShare.offer(code); sketchWorldBoard.offer(code); },
           withdrawShare: function () { sketchShare.withdraw(); sketchWorldBoard.withdraw(); },
           showWatching: showWatching, showReplayEnd: showReplayEnd, showReplayProblem: showReplayProblem };
})();
