// Runs before the game starts: the save folder lives in the browser's IndexedDB, loaded before
// main opens it and written back when the game stores something and when the page goes away.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var dir = '/home/web_user/.local/share';
  FS.mkdirTree(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency('save');
  FS.syncfs(true, function (err) {
    if (err) console.warn('save not loaded: ' + err);
    removeRunDependency('save');
  });
  // One sync at a time; a request during one runs once it ends, so the last write always lands.
  var syncing = false, again = false;
  Module.syncSave = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('save not written: ' + err);
      if (Module.onSaved) Module.onSaved(err);
      if (again) { again = false; Module.syncSave(); }
    });
  };
  // A phone may end a page in the background without a pagehide: going hidden syncs too.
  window.addEventListener('pagehide', function () { Module.syncSave(); });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.syncSave();
  });
});
