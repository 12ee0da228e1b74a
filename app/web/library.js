// Runtime helpers that SDL's web audio calls from its inline JavaScript, which the linker
// cannot see: naming them as dependencies of a function the game calls keeps them in.
mergeInto(LibraryManager.library, {
  starsums_keep_runtime_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  starsums_keep_runtime_helpers: function () {},
  // A script face for a name: fetched once into the page's files, then the game draws again.
  starsums_fetch_font__deps: ['$FS'],
  starsums_fetch_font: function (name) {
    var file = UTF8ToString(name);
    fetch('fonts/' + file)
      .then(function (r) { if (!r.ok) throw new Error(r.status); return r.arrayBuffer(); })
      .then(function (bytes) {
        FS.writeFile('/fonts/' + file, new Uint8Array(bytes));
        Module._starsums_faces_arrived();
      })
      .catch(function (e) { console.log('starsums: no face ' + file + ' (' + e + ')'); });
  },
});
