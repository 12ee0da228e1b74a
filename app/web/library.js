// Runtime helpers that SDL's web audio calls from its inline JavaScript, which the linker
// cannot see: naming them as dependencies of a function the game calls keeps them in.
mergeInto(LibraryManager.library, {
  starsums_keep_runtime_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  starsums_keep_runtime_helpers: function () {},
});
