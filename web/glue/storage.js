// The game's persistent folder in the browser: /persist, a file system kept in IndexedDB (IDBFS).
// Before main runs it is filled from IndexedDB; afterwards every change to a file under it is
// noted, and flush() (after each frame, when the page is hidden) writes the changed files back in
// one IndexedDB transaction. Where IndexedDB is missing or refuses (some private modes), the
// folder is not used and the game keeps its settings in memory. Included with --pre-js, so it
// sees the runtime's FS and IDBFS.
Module['vtStorage'] = (function () {
  var folder = '/persist';
  var persistent = false;
  var dirty = {};
  var anyDirty = false;
  var syncing = false;
  var failed = false;
  // The modification time each file had when it last reached IndexedDB.
  var stored = {};

  function inFolder(path) {
    return typeof path === 'string' && (path === folder || path.indexOf(folder + '/') === 0);
  }

  function note(path) {
    if (persistent && inFolder(path)) {
      dirty[path] = true;
      anyDirty = true;
    }
  }

  // Every way the game's files change goes through one of these.
  function watchWrites() {
    var write = FS.write;
    FS.write = function (stream) {
      note(stream.path);
      return write.apply(this, arguments);
    };
    var truncate = FS.truncate;
    FS.truncate = function (path) {
      note(typeof path === 'string' ? path : path.path);
      return truncate.apply(this, arguments);
    };
    var ftruncate = FS.ftruncate;
    FS.ftruncate = function (fd) {
      var stream = FS.getStream(fd);
      note(stream && stream.path);
      return ftruncate.apply(this, arguments);
    };
    var unlink = FS.unlink;
    FS.unlink = function (path) {
      note(path);
      return unlink.apply(this, arguments);
    };
    var rename = FS.rename;
    FS.rename = function (from, to) {
      note(from);
      note(to);
      return rename.apply(this, arguments);
    };
  }

  function eachFile(visit) {
    (function walk(dir) {
      FS.readdir(dir).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = dir + '/' + name;
        var stat = FS.stat(path);
        if (FS.isDir(stat.mode)) {
          walk(path);
        } else {
          visit(path, stat);
        }
      });
    })(folder);
  }

  function rememberStored() {
    stored = {};
    eachFile(function (path, stat) {
      stored[path] = stat.mtime.getTime();
    });
  }

  // IDBFS writes a file only when its time differs from the stored one: a second write within
  // the same millisecond would be skipped, so such a file's time is moved on by one.
  function markChanged() {
    Object.keys(dirty).forEach(function (path) {
      var stat;
      try {
        stat = FS.stat(path);
      } catch (e) {
        return;
      }
      var time = stat.mtime.getTime();
      if (stored[path] !== undefined && time <= stored[path]) {
        FS.utime(path, stored[path] + 1, stored[path] + 1);
      }
    });
    dirty = {};
    anyDirty = false;
  }

  function flush() {
    if (!persistent || !anyDirty || syncing) {
      return;
    }
    markChanged();
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) {
        if (!failed) {
          failed = true;
          err('STORAGE: cannot write to IndexedDB: ' + error);
        }
      } else {
        rememberStored();
      }
      // Changes made while this write was under way go in the next one.
      flush();
    });
  }

  function mount() {
    FS.mkdir(folder);
    if (typeof indexedDB === 'undefined') {
      return;
    }
    try {
      FS.mount(IDBFS, {}, folder);
    } catch (e) {
      return;
    }
    addRunDependency('vt-storage');
    FS.syncfs(true, function (error) {
      if (error) {
        // The folder stays, in memory: nothing the game writes is kept.
        FS.unmount(folder);
      } else {
        persistent = true;
        rememberStored();
        watchWrites();
      }
      removeRunDependency('vt-storage');
    });
  }

  Module['preRun'] = [].concat(Module['preRun'] || [], [mount]);

  return {
    folder: folder,
    isPersistent: function () {
      return persistent;
    },
    flush: flush,
    // Whether a change has not reached IndexedDB yet (tests wait for this before a reload).
    isBusy: function () {
      return syncing || anyDirty;
    },
  };
})();
