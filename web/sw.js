// The game's service worker. It keeps this build's page, loader, module, manifest and icons in a
// cache named after the build, answers from that cache first so the game plays without a
// network, and drops the caches of older builds once it takes over. The build
// (cmake/WebOffline.cmake) puts its version and its files in place of the markers below, so every
// new build is a new worker and a new cache.
const CACHE = "fogstep-@FOGSTEP_BUILD_VERSION@";
// The page, loader, module, manifest and icons, listed by the build.
const FILES = [/* @FOGSTEP_CACHED_FILES@ */];

self.addEventListener("install", (event) => {
  // Past the browser's own HTTP cache, so the files are this build's.
  const requests = FILES.map((file) => new Request(file, { cache: "reload" }));
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(requests))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  const older = (name) => name.startsWith("fogstep-") && name !== CACHE;
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter(older).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  // The page's query string only carries the game's options: every address of it is one page.
  const options = { ignoreSearch: request.mode === "navigate" };
  event.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(request, options))
      .then((cached) => cached || fetch(request)),
  );
});
