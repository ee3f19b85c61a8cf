// The data folder kept in the browser's IndexedDB. The game writes /data in memory; after
// each change the page copies what differs into the database, in one transaction, one save
// at a time, changes made meanwhile coalesced into the next. A save reads every file it
// sends at the moment it starts, so a file renamed or removed afterwards cannot break it. A
// save that fails (storage full, blocked, the database gone) is tried again until it works,
// and the page hears once that progress is not being kept and once that it is again.
//
// The database has the layout the page has always used ("/data", store "FILE_DATA", keyed
// by path, each entry {timestamp, mode, contents}), so a returning player's progress loads.
var sketchStorage = (function () {
  'use strict';
  var ROOT = '/data';
  var DATABASE = '/data';
  var STORE = 'FILE_DATA';
  var VERSION = 21;
  var RETRY_FIRST_MS = 1000;
  var RETRY_LONGEST_MS = 15000;

  var database = null;
  var known = {};           // path -> entry: what the database holds, as far as this page knows
  var readBack = false;     // the database's files are in /data (or it had none)
  var saving = false;
  var changedMeanwhile = false;
  var timer = 0;
  var retryDelay = RETRY_FIRST_MS;
  var failing = false;
  var afterSaves = [];
  var listener = { failed: function () {}, recovered: function () {} };

  function describe(error) {
    if (!error) return 'unknown error';
    return (error.name ? error.name + ': ' : '') + (error.message || String(error));
  }

  function forgetDatabase() {
    if (database) {
      try { database.close(); } catch (ignored) { /* already closed */ }
    }
    database = null;
  }

  function openDatabase(done) {
    if (database) { done(null, database); return; }
    var request;
    try {
      if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('this browser offers no IndexedDB');
      request = indexedDB.open(DATABASE, VERSION);
    } catch (error) {
      done(error);
      return;
    }
    request.onupgradeneeded = function () {
      var db = request.result;
      var files = db.objectStoreNames.contains(STORE) ? request.transaction.objectStore(STORE)
                                                       : db.createObjectStore(STORE);
      if (!files.indexNames.contains('timestamp')) files.createIndex('timestamp', 'timestamp', { unique: false });
    };
    request.onsuccess = function () {
      database = request.result;
      // Another page upgrading the database, or the browser clearing it, ends this connection.
      database.onversionchange = forgetDatabase;
      database.onclose = function () { database = null; };
      done(null, database);
    };
    request.onerror = function (event) {
      event.preventDefault();
      done(request.error || new Error('IndexedDB refused to open'));
    };
    request.onblocked = function () { done(new Error('IndexedDB is held by an older page of this game')); };
  }

  // Every entry of the database, by path, in one read.
  function readDatabase(done) {
    openDatabase(function (error, db) {
      if (error) { done(error); return; }
      try {
        var transaction = db.transaction([STORE], 'readonly');
        var files = transaction.objectStore(STORE);
        var keys = files.getAllKeys();
        var values = files.getAll();
        transaction.oncomplete = function () {
          var entries = {};
          keys.result.forEach(function (path, i) { entries[path] = values.result[i]; });
          done(null, entries);
        };
        transaction.onabort = function () { done(transaction.error || new Error('the read was cut off')); };
      } catch (failure) {
        forgetDatabase();
        done(failure);
      }
    });
  }

  function isOurs(path) { return typeof path === 'string' && path.indexOf(ROOT + '/') === 0; }

  // The database's files into /data, folders before the files in them.
  function restore(entries) {
    Object.keys(entries).filter(isOurs).sort().forEach(function (path) {
      var entry = entries[path];
      if (!entry || typeof entry.mode !== 'number') return;
      if (FS.isDir(entry.mode)) {
        FS.mkdirTree(path);
      } else if (FS.isFile(entry.mode) && entry.contents) {
        FS.writeFile(path, entry.contents);
      } else {
        return;
      }
      known[path] = entry;
    });
  }

  // What /data holds now: each folder and a copy of each file.
  function localFiles() {
    var found = {};
    var folders = [ROOT];
    while (folders.length) {
      var folder = folders.pop();
      FS.readdir(folder).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = folder + '/' + name;
        var mode = FS.stat(path).mode;
        if (FS.isDir(mode)) {
          folders.push(path);
          found[path] = { mode: mode };
        } else if (FS.isFile(mode)) {
          found[path] = { mode: mode, contents: FS.readFile(path) };
        }
      });
    }
    return found;
  }

  function sameEntry(a, b) {
    if (!a || !b || a.mode !== b.mode) return false;
    if (!a.contents || !b.contents) return !a.contents && !b.contents;
    if (a.contents.length !== b.contents.length) return false;
    for (var i = 0; i < a.contents.length; ++i) {
      if (a.contents[i] !== b.contents[i]) return false;
    }
    return true;
  }

  // The database gets what differs from what it holds; `known` follows once it has it.
  function send(local, done) {
    var puts = Object.keys(local).filter(function (path) { return !sameEntry(local[path], known[path]); });
    var removals = Object.keys(known).filter(function (path) { return !local[path]; });
    if (!puts.length && !removals.length) { done(null); return; }
    openDatabase(function (error, db) {
      if (error) { done(error); return; }
      try {
        var transaction = db.transaction([STORE], 'readwrite');
        var files = transaction.objectStore(STORE);
        var now = new Date();
        puts.forEach(function (path) {
          files.put({ timestamp: now, mode: local[path].mode, contents: local[path].contents }, path);
        });
        removals.forEach(function (path) { files.delete(path); });
        transaction.oncomplete = function () {
          puts.forEach(function (path) { known[path] = local[path]; });
          removals.forEach(function (path) { delete known[path]; });
          done(null);
        };
        transaction.onabort = function () { done(transaction.error || new Error('the save was cut off')); };
      } catch (failure) {
        forgetDatabase();
        done(failure);
      }
    });
  }

  // A page whose first read failed has never seen what the database holds: it may write
  // only into an empty one, never over progress it could not read.
  function ensureReadBack(done) {
    if (readBack) { done(null); return; }
    readDatabase(function (error, entries) {
      if (error) { done(error); return; }
      if (Object.keys(entries).some(isOurs)) {
        done(new Error('the progress stored earlier could not be read at the start; reload the page to play on with it'));
        return;
      }
      readBack = true;
      done(null);
    });
  }

  function finished(error) {
    saving = false;
    var again = false;
    if (error) {
      forgetDatabase();
      if (!failing) {
        failing = true;
        console.warn('sketch-hoops: progress could not be saved to IndexedDB (trying again): ' + describe(error));
        listener.failed(error);
      }
      changedMeanwhile = false;  // the retry sends them too
      schedule(retryDelay);
      retryDelay = Math.min(retryDelay * 2, RETRY_LONGEST_MS);
    } else {
      retryDelay = RETRY_FIRST_MS;
      if (failing) {
        failing = false;
        console.log('sketch-hoops: progress is saved to IndexedDB again');
        listener.recovered();
      }
      again = changedMeanwhile;
      changedMeanwhile = false;
      if (again) schedule(0);
    }
    // Those waiting hear of the attempt that took in every change so far, even a failed one.
    if (!again) afterSaves.splice(0).forEach(function (then) { then(!failing); });
  }

  function save() {
    timer = 0;
    if (saving) { changedMeanwhile = true; return; }
    saving = true;
    var local;
    try {
      local = localFiles();
    } catch (error) {
      finished(error);
      return;
    }
    ensureReadBack(function (error) {
      if (error) { finished(error); return; }
      send(local, finished);
    });
  }

  function schedule(delay) {
    if (saving) { changedMeanwhile = true; return; }
    if (timer && delay > 0) return;
    clearTimeout(timer);
    timer = setTimeout(save, delay);
  }

  // Every change the game makes in /data: a file written and closed, renamed, removed.
  function watchChanges() {
    function wrap(name, touches) {
      var original = FS[name];
      FS[name] = function () {
        var result = original.apply(this, arguments);
        if (touches.apply(null, arguments)) schedule(0);
        return result;
      };
    }
    wrap('close', function (stream) { return stream && isOurs(stream.path) && (stream.flags & 3) !== 0; });
    wrap('rename', function (from, to) { return isOurs(String(from)) || isOurs(String(to)); });
    wrap('unlink', function (path) { return isOurs(String(path)); });
    wrap('rmdir', function (path) { return isOurs(String(path)); });
    wrap('mkdir', function (path) { return isOurs(String(path)); });
  }

  // /data filled from the database, then watched; `done(error)` either way (the game then
  // starts from defaults, and the page has heard why).
  function load(done) {
    FS.mkdir(ROOT);
    readDatabase(function (error, entries) {
      if (error) {
        failing = true;
        console.warn('sketch-hoops: no saved progress could be read from IndexedDB: ' + describe(error));
        listener.failed(error);
      } else {
        try {
          restore(entries);
          readBack = true;
        } catch (failure) {
          error = failure;
          console.warn('sketch-hoops: the saved progress could not be restored: ' + describe(failure));
        }
      }
      watchChanges();
      done(error);
    });
  }

  return {
    load: load,
    // A save begun at once, within this task: the page is being left and may get no other.
    saveNow: function () {
      clearTimeout(timer);
      save();
    },
    // A save of everything so far, then `then(saved)`; `saved` is false while saves fail.
    whenSaved: function (then) {
      afterSaves.push(then);
      if (!saving) schedule(0);
    },
    listen: function (handlers) { listener = handlers; }
  };
})();
