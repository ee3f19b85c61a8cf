// The world board, when the page is served by the board's server (sketch-hoops-board
// --site): at game over "post to the world board" beside "share this game" sends the
// session's share code with the player's name (asked once, kept) and the player's secret
// (made once on this device); the server plays the game back and answers with the score it
// reached. What the board needs to remember lives in the data folder, which IndexedDB keeps.
// Offline, a post waits there and goes when the board can be reached again, and the page
// says so. "world board" shows the best games of all time and of the day, this player's own
// marked, each with "watch", which plays it as a shared link does. Names are text, never
// markup.
var sketchWorldBoard = (function () {
  'use strict';
  var FILE = '/data/world-board.json';
  var RETRY_MS = 30000;
  var code = '';
  var reachable = false;
  var sending = false;
  var retryTimer = 0;

  function element(id) { return document.getElementById(id); }

  // { name, player, own: [entry ids], waiting: [posts] }; a damaged file starts afresh.
  function kept() {
    var state = {};
    try {
      if (FS.analyzePath(FILE).exists) state = JSON.parse(FS.readFile(FILE, { encoding: 'utf8' }));
    } catch (error) {
      console.warn('sketch-hoops: ' + FILE + ' could not be read, the world board starts afresh: ' + error);
    }
    if (typeof state !== 'object' || state === null) state = {};
    return { name: typeof state.name === 'string' ? state.name : '',
             player: typeof state.player === 'string' ? state.player : '',
             own: Array.isArray(state.own) ? state.own : [],
             waiting: Array.isArray(state.waiting) ? state.waiting : [] };
  }

  // Written beside and renamed into place, so a closed tab leaves the old file or the new.
  function keep(state) {
    try {
      FS.writeFile(FILE + '.new', JSON.stringify(state));
      FS.rename(FILE + '.new', FILE);
    } catch (error) {
      console.warn('sketch-hoops: ' + FILE + ' could not be written: ' + error);
    }
  }

  function change(edit) {
    var state = kept();
    edit(state);
    keep(state);
    return state;
  }

  // 32 random bytes, URL-safe base64: the server keeps only its hash.
  function playerSecret() {
    var state = kept();
    if (state.player) return state.player;
    var bytes = new Uint8Array(32);
    crypto.getRandomValues(bytes);
    var secret = btoa(String.fromCharCode.apply(null, bytes)).replace(/\+/g, '-').replace(/\//g, '_')
      .replace(/=+$/, '');
    change(function (s) { s.player = secret; });
    return secret;
  }

  function note(text) { sketchShare.showNote('board-note', text, 5000); }

  function send(post) {
    return fetch('api/scores', { method: 'POST', headers: { 'Content-Type': 'application/json' },
                                 body: JSON.stringify(post) })
      .then(function (response) {
        return response.json().then(function (body) { return { status: response.status, body: body }; },
                                     function () { return { status: response.status, body: {} }; });
      });
  }

  // True when the post is done with (taken or refused for good); false to try it again later.
  function settle(answer) {
    if (answer.status === 201) {
      change(function (s) { if (s.own.indexOf(answer.body.id) < 0) s.own.push(answer.body.id); });
      note('On the world board with ' + answer.body.score);
      return true;
    }
    if (answer.status === 429 || answer.status >= 500) return false;
    var reason = String(answer.body.reason || answer.status);
    if (answer.status === 400 && reason.indexOf('the name') === 0) {
      // The name is asked again, with what was wrong with it.
      change(function (s) { s.name = ''; });
      note('The world board did not take this name: ' + reason);
      if (code) askName();
      return true;
    }
    note('The world board did not take this game: ' + reason);
    return true;
  }

  function retryLater() {
    clearTimeout(retryTimer);
    retryTimer = setTimeout(sendWaiting, RETRY_MS);
  }

  // Waiting posts go one at a time, oldest first; the first that cannot go keeps its place.
  function sendWaiting() {
    var waiting = kept().waiting;
    if (sending || !waiting.length) return;
    sending = true;
    send(waiting[0]).then(function (answer) {
      sending = false;
      if (!settle(answer)) { retryLater(); return; }
      change(function (s) { s.waiting = s.waiting.slice(1); });
      sendWaiting();
    }, function () {
      sending = false;
      retryLater();
    });
  }

  function wait(post) {
    change(function (s) { s.waiting.push(post); });
    note('Offline: this game waits on this device and goes to the world board when it can be reached');
    retryLater();
  }

  function postAs(name) {
    change(function (s) { s.name = name; });
    element('board-name').hidden = true;
    element('board-post').hidden = true;
    var post = { name: name, player: playerSecret(), replay: code };
    send(post).then(function (answer) { if (!settle(answer)) wait(post); }, function () { wait(post); });
  }

  function askName() {
    var name = kept().name;
    if (name) { postAs(name); return; }
    element('board-name').hidden = false;
    element('board-name-field').focus();
  }

  function watch(id) {
    fetch('api/replays/' + encodeURIComponent(id))
      .then(function (response) { return response.ok ? response.text() : Promise.reject(response.status); })
      .then(function (shared) { location.hash = 'replay=' + shared.trim(); },  // the page plays a new link
            function () { note('That game cannot be fetched now'); });
  }

  // Every part of a row is text: a name is never read as markup.
  function row(entry, own) {
    var line = document.createElement('li');
    if (own.indexOf(entry.id) >= 0) line.className = 'own';
    var text = document.createElement('span');
    text.textContent = entry.rank + '. ' + entry.name + ' \u2014 ' + entry.score;
    line.appendChild(text);
    var link = document.createElement('a');
    link.textContent = 'watch';
    link.href = '#';
    link.addEventListener('click', function (event) { event.preventDefault(); watch(entry.id); });
    line.appendChild(link);
    return line;
  }

  function showBoard(period) {
    element('board-all').classList.toggle('chosen', period === 'all');
    element('board-day').classList.toggle('chosen', period === 'day');
    fetch('api/board?period=' + period + '&limit=10')
      .then(function (response) { return response.ok ? response.json() : Promise.reject(response.status); })
      .then(function (body) {
        var own = kept().own;
        var list = element('board-rows');
        list.textContent = '';
        body.rows.forEach(function (entry) { list.appendChild(row(entry, own)); });
        if (!body.rows.length) list.textContent = 'No game on this board yet';
        element('board-sheet').hidden = false;
      }, function () { note('The world board cannot be reached now'); });
  }

  function offer(shareCode) {
    code = shareCode;
    if (!reachable) return;
    element('board-post').hidden = false;
    element('board-open').hidden = false;
  }

  function withdraw() {
    code = '';
    ['board-post', 'board-name', 'board-open', 'board-sheet'].forEach(function (id) { element(id).hidden = true; });
  }

  // Once the data folder is read: a board that answers, or one used here before (the page
  // may be offline now), is offered; posts left waiting go.
  function start(watching) {
    var state = kept();
    var usedBefore = state.own.length > 0 || state.waiting.length > 0;
    fetch('api/health').then(function (response) { return response.ok ? response.json() : {}; }).then(function (body) {
      var here = body.ok === true;  // a plain file server has no board, and may say so
      reachable = here || usedBefore;
      if (here && !watching) sendWaiting();
    }, function () {
      reachable = usedBefore;
      if (!watching && state.waiting.length) retryLater();
    });
    if (!watching) addEventListener('online', sendWaiting);
  }

  // Keys typed into the name are the field's: the game, listening on the window, hears none.
  ['keydown', 'keyup', 'keypress'].forEach(function (kind) {
    element('board-name').addEventListener(kind, function (event) { event.stopPropagation(); });
  });
  element('board-post').addEventListener('click', askName);
  element('board-name').addEventListener('submit', function (event) {
    event.preventDefault();
    var name = element('board-name-field').value.trim();
    if (name) postAs(name);
  });
  element('board-open').addEventListener('click', function () { showBoard('all'); });
  element('board-all').addEventListener('click', function () { showBoard('all'); });
  element('board-day').addEventListener('click', function () { showBoard('day'); });
  element('board-close').addEventListener('click', function () { element('board-sheet').hidden = true; });

  return { offer: offer, withdraw: withdraw, start: start };
})();
