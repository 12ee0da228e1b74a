// Keeps the game's files for offline play: the first visit stores them, later visits are
// served from that copy (and a new build, with a new version, replaces it).
const CACHE = 'starsums-@VERSION@';
const FILES = ['index.html', 'starsums.js', 'starsums.wasm', 'starsums.deferred.wasm', 'starsums.data',
               'about.html', 'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png',
               'icon-maskable-512.png'];

// The page has just loaded these files itself: they are taken from the browser's own cache
// where it kept them (even without validators from the host), so a first visit downloads
// each file once.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'force-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('starsums-') && n !== CACHE)
                                      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // The address's options (?console) do not make another page, and the folder's own address
  // is its index.html.
  const url = new URL(event.request.url);
  const key = url.pathname.endsWith('/') && url.origin === self.location.origin
    ? new URL('index.html', url).href : event.request;
  // A script face a name fetched is kept too, so the name looks the same offline.
  const face = url.origin === self.location.origin && url.pathname.includes('/fonts/');
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(key, { ignoreSearch: true })
    .then((hit) => hit || fetch(event.request).then((response) => {
      if (face && response.ok) cache.put(event.request, response.clone());
      return response;
    }))));
});
