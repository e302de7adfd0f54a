// The game's folders on the browser's storage (IndexedDB): read back before
// the game starts, written through shortly after every change and at once when
// the page is hidden or closed.
var BrindletonStorage = {
  root: "/brindleton",
  flushDelayMs: 250,

  mount: function (module) {
    var FS = module.FS;
    FS.mkdir(this.root);
    FS.mount(module.IDBFS, {}, this.root);
    module.addRunDependency("brindleton-storage");
    var storage = this;
    FS.syncfs(true, function (error) {
      if (error) console.warn("brindleton: the stored game could not be read back: " + error);
      ["/data", "/cache"].forEach(function (folder) {
        try { FS.mkdir(storage.root + folder); } catch (exists) {}
      });
      module.removeRunDependency("brindleton-storage");
    });
    this.module = module;
    document.addEventListener("visibilitychange", function () {
      if (document.visibilityState === "hidden") storage.flush();
    });
    window.addEventListener("pagehide", function () { storage.flush(); });
  },

  // Called by the game after it wrote a file.
  changed: function () {
    if (this.timer) return;
    var storage = this;
    this.timer = setTimeout(function () { storage.timer = null; storage.flush(); }, this.flushDelayMs);
  },

  flush: function () {
    if (this.flushing) { this.again = true; return; }
    this.flushing = true;
    var storage = this;
    this.module.FS.syncfs(false, function (error) {
      storage.flushing = false;
      if (error) console.warn("brindleton: the game could not be stored: " + error);
      if (storage.again) { storage.again = false; storage.flush(); }
    });
  },
};
