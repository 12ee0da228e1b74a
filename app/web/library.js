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
  // A request to a class server, answered between frames through _starsums_http_arrived
  // (status 0 when nothing came back: no network, refused, blocked or timed out). The server
  // is another origin: no cookies go with it, only the device's token.
  starsums_http_start: function (request, method, url, bearer, body, timeoutSeconds) {
    var init = { method: UTF8ToString(method), mode: 'cors', credentials: 'omit', cache: 'no-store',
                 redirect: 'error', headers: {} };
    var token = UTF8ToString(bearer);
    if (token) init.headers['Authorization'] = 'Bearer ' + token;
    var text = UTF8ToString(body);
    if (text) {
      init.headers['Content-Type'] = 'application/json';
      init.body = text;
    }
    var stop = typeof AbortController === 'function' ? new AbortController() : null;
    if (stop) init.signal = stop.signal;
    var timer = setTimeout(function () {
      if (stop) stop.abort();
      answer(0, '');
    }, timeoutSeconds * 1000);
    var answered = false;
    function answer(status, reply) {
      if (answered) return;
      answered = true;
      clearTimeout(timer);
      var length = lengthBytesUTF8(reply);
      var at = _malloc(length + 1);
      stringToUTF8(reply, at, length + 1);
      Module._starsums_http_arrived(request, status, at, length);
      _free(at);
    }
    var address = UTF8ToString(url);
    function go() {
      if (answered) return;
      try {
        fetch(address, init)
          .then(function (r) { return r.text().then(function (t) { answer(r.status, t); }); })
          .catch(function () { answer(0, ''); });
      } catch (e) {
        answer(0, '');
      }
    }
    // The answers a batch names must be in the browser's storage before the server has them:
    // a tab closed before the write would take them back, and their numbers would name other
    // answers later. Until then the request waits (at most its time-out, then it failed).
    var store = Module['starsumsStore'];
    (function whenWritten() {
      if (answered) return;
      if (!store || !store.persistent || Module['starsumsSynced']()) return go();
      setTimeout(whenWritten, 20);
    })();
  },
});
