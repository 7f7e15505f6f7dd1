// Calls from the game into its page (linked with --js-library).
mergeInto(LibraryManager.library, {
  // SDL's audio and timers call these from their inline JavaScript; a dependency keeps them linked.
  parapet_page_first_frame__deps: ["$autoResumeAudioContext", "$dynCall"],
  parapet_page_first_frame: function () {
    if (Module.parapetFirstFrame) Module.parapetFirstFrame();
  },
  // Saves were written to the in-memory folder: copy it to the browser's storage soon.
  engine_files_written: function () {
    if (Module.parapetPersist) Module.parapetPersist();
  },
  // The game copied a text: the page puts it on the system clipboard.
  engine_clipboard_copied: function (text) {
    if (Module.parapetCopy) Module.parapetCopy(UTF8ToString(text));
  },
  // The game quit (the player said yes to quitting): its saves go out now; a page cannot close itself.
  parapet_page_quit: function () {
    if (Module.parapetPersist) Module.parapetPersist(true);
    if (Module.parapetQuit) Module.parapetQuit();
  },
});
