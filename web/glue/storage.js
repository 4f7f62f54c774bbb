// The game starts once the page's store (web/page/store.js) holds the game for this tab and has
// read every setting: page.js starts that at once, so it overlaps the download, and hands the
// promise over as Module.vtStoreReady. Included with --pre-js, so it sees the run dependencies.
Module['preRun'] = [].concat(Module['preRun'] || [], [function () {
  var ready = Module['vtStoreReady'];
  if (!ready) return;
  addRunDependency('vt-store');
  ready.then(function () { removeRunDependency('vt-store'); });
}]);
