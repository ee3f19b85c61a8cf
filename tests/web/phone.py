"""A player's visit on a mid-range phone over a mobile link, timed: the emulated phone
(915x412 CSS pixels at device pixel ratio 2.625, touch, its CPU slowed four times through
the DevTools protocol) opens the page from a server on 127.0.0.1 that holds every response
to 9 Mbit/s with 60 ms a request. A first visit starts in a new browser profile; the second
is the same browser's next load, served by its service worker."""

import time

import browser
import serve

WIDTH, HEIGHT, SCALE = 915, 412, 2.625
CPU_SLOWDOWN = 4
LINK_MBIT, LINK_MS = 9, 60
START_ENABLED = 300  # the game step from which the start button takes a tap

# Notes, in the page's own clock, when the game drew its first frame and when its start
# button came; the cover's first paint is the browser's own entry.
TIMING = """
window.__visit = {first: null, start: null};
const request = window.requestAnimationFrame.bind(window);
window.requestAnimationFrame = (callback) => request((time) => {
  callback(time);
  const running = typeof Module !== 'undefined' && Module._sketch_frame && typeof runtimeInitialized !== 'undefined'
                  && runtimeInitialized;
  const v = window.__visit;
  if (running && Module._sketch_frame() >= 1 && v.first === null) v.first = performance.now();
  // The game runs on the real clock: a slow phone's frame may hold several of its steps.
  if (running && Module._sketch_step() >= %d && v.start === null) v.start = performance.now();
});
""" % START_ENABLED


# What the page draws its cover from, before any of the game's own files; what the game's
# first frame (the logo) needs, the other packs streaming after it.
PAGE_FILES = ("index.html", "loader.js", "page-font.woff2")
GAME_FILES = ("sketch-hoops.js", "sketch-hoops.wasm", "logo.pack")

MEASURES = """
const paint = performance.getEntriesByName('first-contentful-paint')[0];
const entries = [performance.getEntriesByType('navigation')[0]].concat(performance.getEntriesByType('resource'));
const named = (names) => entries.filter((e) => names.includes(new URL(e.name).pathname.split('/').pop() || 'index.html'));
return [performance.timeOrigin, paint ? paint.startTime : null, __visit.first, __visit.start,
        named(arguments[0]).reduce((sum, e) => sum + e.encodedBodySize, 0),
        Math.max(...named(arguments[1]).map((e) => e.responseEnd))];
"""


class Visit:
    """What one load measured, in milliseconds from navigation and bytes over the link."""

    def __init__(self, drawn, first_frame, playable, bytes_before_first_frame, bytes_in_all, page_bytes,
                 game_files_in):
        self.drawn, self.first_frame, self.playable = drawn, first_frame, playable
        self.bytes_before_first_frame, self.bytes_in_all = bytes_before_first_frame, bytes_in_all
        self.page_bytes = page_bytes        # the cover's own files, as they came over the link
        self.game_files_in = game_files_in  # when the last of the first frame's files had arrived


class Phone:
    """A phone browser and the link-holding server of one site; close() ends both."""

    def __init__(self, site, query="?lang=en"):
        self.link = serve.Link(LINK_MBIT, LINK_MS)
        self.server = serve.start(site, 0, self.link)
        self.query = query
        base = "http://127.0.0.1:%d/" % self.server.server_port
        self.page = browser.Page(base, "", WIDTH, HEIGHT, touch=True, start=False, scale=SCALE)
        self.page.cdp("Emulation.setCPUThrottlingRate", {"rate": CPU_SLOWDOWN})
        self.page.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": TIMING})

    def visit(self, until_playable=True, timeout=240):
        """One load, timed up to the start button (or only to the first frame)."""
        before = self.link.sent()
        self.page.open(self.query)
        page = self.page
        awaited = "start" if until_playable else "first"
        page.wait(lambda: page.driver.execute_script("return window.__visit && window.__visit[arguments[0]] !== null",
                                                     awaited), "the %s frame" % awaited, timeout)
        origin, paint, first, start, page_bytes, game_files_in = page.driver.execute_script(
            MEASURES, list(PAGE_FILES), list(GAME_FILES))
        first_frame_at = (origin + first) / 1000.0
        return Visit(paint, first, start, self.link.sent(first_frame_at) - before, self.link.sent() - before,
                     page_bytes, game_files_in)

    def sent_since(self, before):
        """Bytes over the link since `before` (a count of sent())."""
        return self.link.sent() - before

    def wait_for_offline_copy(self, timeout=120):
        """Until the service worker holds every file (its install is done: the page registers
        it once every pack has streamed in)."""
        self.page.driver.set_script_timeout(timeout)
        self.page.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.serviceWorker.ready.then(() => done(true));")
        time.sleep(0.5)

    def close(self):
        self.page.close()
        self.server.shutdown()
