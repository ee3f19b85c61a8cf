// One tab at a time plays on this browser's progress, as one game at a time plays on a data
// folder on the desktop: two tabs would each save over the other's best score and replays.
// The tab that holds the lock plays. Another one says so and waits: it plays once the first
// is closed or its game has ended and saved, or at once when the player asks to play here,
// which asks the first to end its game, save and let go.
var sketchTabs = (function () {
  'use strict';
  var LOCK = 'sketch-hoops progress';
  var HAND_OVER = 'hand over';
  var channel = typeof BroadcastChannel !== 'undefined' ? new BroadcastChannel('sketch-hoops tabs') : null;
  var letGo = null;
  var handOver = function () {};

  function hold(play) {
    return new Promise(function (resolve) {
      letGo = resolve;
      play();
    });
  }

  // `play()` once this tab holds the progress; `wait()` first while another tab does.
  function take(play, wait) {
    // A page that is not a secure context has no locks (nor a service worker): it plays.
    if (!navigator.locks || !navigator.locks.request) { play(); return; }
    navigator.locks.request(LOCK, { ifAvailable: true }, function (lock) {
      if (lock) return hold(play);
      wait();
      navigator.locks.request(LOCK, function () { return hold(play); });
      return undefined;
    }).catch(function (error) {
      console.warn('sketch-hoops: no tab lock (' + error + '); this tab plays without one');
      play();
    });
  }

  function release() {
    if (letGo) letGo();
    letGo = null;
  }

  if (channel) {
    channel.onmessage = function (event) {
      if (event.data === HAND_OVER && letGo) handOver();
    };
  }

  return {
    take: take,
    release: release,
    holds: function () { return letGo !== null; },
    askToHandOver: function () { if (channel) channel.postMessage(HAND_OVER); },
    onHandOver: function (then) { handOver = then; }
  };
})();
