// The page side of the web front end, bundled into starsums.js: the store's folder kept in the
// browser's IndexedDB, and its copy written back after every frame that committed.

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  // The game starts only once the folder holds what the last visit left (or is known empty).
  addRunDependency('starsums-store');
  var done = false;
  function finish(persistent, why) {
    if (done) return;
    done = true;
    var store = { persistent: persistent, why: why, busy: false, again: false, started: '', synced: '' };
    Module['starsumsStore'] = store;
    if (persistent) store.started = store.synced = storeSignature();
    removeRunDependency('starsums-store');
  }
  try {
    FS.mkdir('/store');
    FS.mount(IDBFS, {}, '/store');
    FS.syncfs(true, function (err) {
      finish(!err, err ? String(err.message || err) : '');
    });
    // Some private modes never answer: after a while the game plays with a store in memory.
    setTimeout(function () { finish(false, 'the browser did not answer'); }, 5000);
  } catch (e) {
    finish(false, String(e.message || e));
  }
});

// Names, sizes and change times of the store's files: a commit changes at least one of them.
function storeSignature() {
  var sig = '';
  FS.readdir('/store').forEach(function (name) {
    if (name === '.' || name === '..') return;
    var st = FS.stat('/store/' + name);
    sig += name + ':' + st.size + ':' + st.mtime.getTime() + ';';
  });
  return sig;
}

// Writes the store's folder to IndexedDB when it changed; one write at a time, and a change
// made while one runs is written right after it.
Module['starsumsSync'] = function () {
  var store = Module['starsumsStore'];
  if (!store || !store.persistent) return;
  var sig;
  try { sig = storeSignature(); } catch (e) { return; }
  if (store.busy) {
    if (sig !== store.started) store.again = true;
    return;
  }
  if (sig === store.started) return;
  // After a failed write the next try waits a second, so a full disk is not hammered.
  if (store.failedAt && Date.now() - store.failedAt < 1000) return;
  store.busy = true;
  store.started = sig;
  FS.syncfs(false, function (err) {
    store.busy = false;
    if (err) {
      console.warn('starsums: the progress could not be written to the browser: ' + (err.message || err));
      store.started = '';
      store.failedAt = Date.now();
    } else {
      store.synced = sig;
      store.failedAt = 0;
    }
    if (store.again) {
      store.again = false;
      Module['starsumsSync']();
    }
  });
};

// The device as the game sees it, one line of numbers and then the platform and the model:
// the viewport in device pixels, dots per inch (a CSS pixel is 1/160 inch on phones and
// tablets, 1/96 on desktops) and the safe area clear of notches, its origin at the lower left.
Module['starsumsDevice'] = function () {
  var ratio = window.devicePixelRatio || 1;
  var w = window.innerWidth, h = window.innerHeight;
  var probe = document.getElementById('safe-area');
  var style = probe ? getComputedStyle(probe) : null;
  function inset(side) { return style ? (parseFloat(style['padding' + side]) || 0) : 0; }
  var top = inset('Top'), right = inset('Right'), bottom = inset('Bottom'), left = inset('Left');
  var ua = navigator.userAgent || '';
  var touches = navigator.maxTouchPoints || 0;
  var platform = 'Web', model = 'Browser';
  // An iPad's browser may call itself a Mac; only the touch screen gives it away.
  if (/iPad/.test(ua) || (/Macintosh/.test(ua) && touches > 1)) {
    platform = 'iOS'; model = 'iPad';
  } else if (/iPhone|iPod/.test(ua)) {
    platform = 'iOS'; model = 'iPhone';
  } else if (/Android/.test(ua)) {
    platform = 'Android';
    var m = /Android[^;)]*;\s*([^;)]+)/.exec(ua);
    model = m ? m[1].replace(/\s*Build\/.*$/, '').trim() : 'Android device';
  } else if (/Windows/.test(ua)) {
    platform = 'Windows';
  } else if (/Mac OS X/.test(ua)) {
    platform = 'Mac OS X';
  } else if (/Linux/.test(ua)) {
    platform = 'Linux';
  }
  var handheld = platform === 'Android' || platform === 'iOS';
  return [Math.round(w * ratio), Math.round(h * ratio), (handheld ? 160 : 96) * ratio,
          left * ratio, bottom * ratio, (w - left - right) * ratio,
          (h - top - bottom) * ratio].join(' ') + '\n' + platform + '\n' + model;
};

// Whether everything the store's folder holds now is in the browser's storage.
Module['starsumsSynced'] = function () {
  var store = Module['starsumsStore'];
  if (!store || !store.persistent) return false;
  return !store.busy && !store.again && storeSignature() === store.synced;
};

// Whether WebGL here is drawn by the processor in software (no graphics card, or one the
// browser distrusts). Then SDL's software renderer, which draws only what changed, is quicker
// than a WebGL canvas that is emulated pixel by pixel and composited again every frame.
Module['starsumsEmulatedGL'] = function () {
  try {
    var gl = document.createElement('canvas').getContext('webgl');
    if (!gl) return true;
    var info = gl.getExtension('WEBGL_debug_renderer_info');
    var name = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
    var lose = gl.getExtension('WEBGL_lose_context');
    if (lose) lose.loseContext();
    return /SwiftShader|llvmpipe|softpipe|Software/i.test(name);
  } catch (e) {
    return true;
  }
};

// The browser's speech synthesis, for questions read aloud: a voice whose language starts
// with the game's two-letter code, and whether the sentence asked for last is still heard.
(function () {
  var voices = [];
  var speech = { speaking: false, utterance: null };
  function synth() { return typeof window !== 'undefined' ? window.speechSynthesis : null; }
  function load() {
    var s = synth();
    try { voices = s ? s.getVoices() : []; } catch (e) { voices = []; }
  }
  if (synth()) {
    load();
    // Many browsers list their voices only a moment after the page loads.
    synth().addEventListener && synth().addEventListener('voiceschanged', load);
  }
  function voiceFor(language) {
    var best = null;
    for (var i = 0; i < voices.length; i++) {
      var lang = String(voices[i].lang || '').toLowerCase().replace('_', '-');
      if (lang === language || lang.indexOf(language + '-') === 0) {
        // A voice on the device works offline, so it is preferred.
        if (!best || (voices[i].localService && !best.localService)) best = voices[i];
      }
    }
    return best;
  }
  Module['starsumsHasVoice'] = function (language) {
    if (!synth()) return false;
    if (!voices.length) load();
    return voiceFor(language) !== null;
  };
  Module['starsumsSpeak'] = function (language, text, volume) {
    var s = synth();
    if (!s || typeof SpeechSynthesisUtterance === 'undefined') return;
    s.cancel();
    var u = new SpeechSynthesisUtterance(text);
    var voice = voiceFor(language);
    if (voice) { u.voice = voice; u.lang = voice.lang; } else { u.lang = language; }
    u.volume = Math.max(0, Math.min(1, volume));
    u.rate = 0.9;
    function over() { if (speech.utterance === u) { speech.speaking = false; speech.utterance = null; } }
    u.onend = over;
    u.onerror = over;
    speech.utterance = u;
    speech.speaking = true;
    // A browser that never tells the end of a sentence must not hold the game's clock: a
    // sentence is over at the latest after far longer than any question takes to say.
    speech.deadline = Date.now() + 5000 + 150 * text.length;
    s.speak(u);
  };
  Module['starsumsStopSpeaking'] = function () {
    speech.speaking = false;
    speech.utterance = null;
    var s = synth();
    if (s) s.cancel();
  };
  Module['starsumsSpeaking'] = function () {
    if (speech.speaking && Date.now() > speech.deadline) speech.speaking = false;
    return speech.speaking;
  };
})();

// The code the first screens do not run comes in a second module, starsums.deferred.wasm,
// which the page fetches after its first frame (starsumsLoadLater). Until it is in, each of
// its functions is a stand-in that asks for it: then it is fetched and compiled on the spot (a
// synchronous request), so a tap that comes before it still works, only later. A page served
// from the offline copy compiles it from there before the game starts, as the synchronous
// request would go to the network.
(function () {
  var later = { module: null, instance: null, compiling: null };
  function compile() {
    if (!later.compiling) {
      later.compiling = fetch(locateFile('starsums.deferred.wasm'), { credentials: 'same-origin' })
        .then(function (response) {
          if (!response.ok) throw new Error('status ' + response.status);
          return response.arrayBuffer();
        })
        .then(function (buffer) { return WebAssembly.compile(buffer); })
        .then(function (module) { later.module = module; })
        .catch(function (e) {
          later.compiling = null;
          console.log('starsums: the rest of the game is fetched when it is needed (' + (e.message || e) + ')');
        });
    }
    return later.compiling;
  }
  // Its table entries replace the stand-ins as it is instantiated.
  function place() {
    if (!later.instance && later.module) {
      later.instance = new WebAssembly.Instance(later.module, { 'primary': Module['asm'] });
    }
  }
  function fetchNow(file) {
    var xhr = new XMLHttpRequest();
    xhr.open('GET', file, false);
    // A synchronous request gives no binary body: each byte comes as one character.
    xhr.overrideMimeType('text/plain; charset=x-user-defined');
    xhr.send(null);
    if (xhr.status !== 200) throw new Error('the rest of the game could not be loaded (' + xhr.status + ')');
    var text = xhr.responseText, bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 0xff;
    return bytes;
  }
  Module['loadSplitModule'] = function (file) {
    if (!later.module) later.module = new WebAssembly.Module(fetchNow(file));
    place();
  };
  Module['starsumsLoadLater'] = function () { return compile().then(place); };
  Module['starsumsLaterIn'] = function () { return !!later.instance; };
  Module['preRun'].push(function () {
    if (typeof navigator === 'undefined' || !navigator.serviceWorker || !navigator.serviceWorker.controller) return;
    addRunDependency('starsums-later');
    compile().then(function () { removeRunDependency('starsums-later'); });
  });
})();
