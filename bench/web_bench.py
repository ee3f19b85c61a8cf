#!/usr/bin/env python3
"""Figures of the browser build: download sizes (raw and gzipped), a phone's first and second
visit over a mobile link (tests/web/phone.py: when the page, the first frame and the start
button came, bytes before the first frame and in all), time from navigation to the first
drawn frame and to the start button on 127.0.0.1, and the frame cost in headless Chromium
beside the native window's (sketch-bench's GPU figures, same machine, same moment).

    web_bench.py --site build-web [--native-figures FILE] [--runs N]"""

import argparse
import gzip
import os
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))

import browser  # noqa: E402
import phone  # noqa: E402

START_ENABLED = 300  # the frame from which the start button takes a tap
FILES = ("sketch-hoops.wasm", "sketch-hoops.js", "packs/logo.pack", "packs/game.pack", "packs/music.pack")
TARGET_WASM = 2.5e6
TARGET_GZIPPED = 6e6
TARGET_PAGE_DRAWN_MS = 1000
TARGET_LOGO_MS = 2500
TARGET_BYTES_BEFORE_FIRST_FRAME = 1.2e6
TARGET_SECOND_VISIT_AFTER_LOGO_MS = 2000
LOGO_MS = 4000
TARGET_FIRST_FRAME_MS = 2000
TARGET_FRAME_RATIO = 1.5

# Times every frame callback and notes when the game's first frame and its start button came.
TIMING = """
window.__bench = {first: null, start: null, costs: [], intervals: [], last: null};
const request = window.requestAnimationFrame.bind(window);
window.requestAnimationFrame = (callback) => request((time) => {
  const begin = performance.now();
  callback(time);
  const end = performance.now();
  const frame = (typeof Module !== 'undefined' && Module._sketch_frame) ? Module._sketch_frame() : 0;
  const b = window.__bench;
  if (frame >= 1 && b.first === null) b.first = end;
  if (frame >= %d && b.start === null) b.start = end;
  if (frame > 120) {
    b.costs.push(end - begin);
    if (b.last !== null) b.intervals.push(begin - b.last);
  }
  b.last = begin;
});
""" % START_ENABLED


def line(name, value, unit="", note=""):
    print("  %-46s %12s %-4s %s" % (name, value, unit, note))


def verdict(ok, target):
    return "target %s: %s" % (target, "met" if ok else "MISSED")


def sizes(site):
    print("Download, browser build")
    total_raw = total_gzipped = 0
    packs = ["packs/" + name for name in sorted(os.listdir(os.path.join(site, "packs")))]
    for name in sorted(os.listdir(site)) + packs:
        path = os.path.join(site, name)
        if not os.path.isfile(path) or name.endswith((".txt", ".cmake", ".json")) or name == "Makefile":
            continue
        with open(path, "rb") as data:
            raw = data.read()
        gzipped = len(gzip.compress(raw, compresslevel=6))
        total_raw += len(raw)
        total_gzipped += gzipped
        if name in FILES:
            note = verdict(len(raw) <= TARGET_WASM, "<= 2.5 MB") if name.endswith(".wasm") else ""
            line(name + ", raw / gzipped", "%.2f / %.2f" % (len(raw) / 1e6, gzipped / 1e6), "MB", note)
    line("every file, raw / gzipped", "%.2f / %.2f" % (total_raw / 1e6, total_gzipped / 1e6), "MB",
         verdict(total_gzipped <= TARGET_GZIPPED, "<= 6 MB gzipped"))


def timings(base, runs, native_frame_ms):
    firsts, starts, costs, intervals = [], [], [], []
    for _ in range(runs):
        page = browser.Page(base, "?lang=en", 1920, 1080, start=False)
        page.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": TIMING})
        page.open("?lang=en")
        page.wait_frame(START_ENABLED + 300, timeout=180)
        got = page.driver.execute_script(
            "const t = performance.getEntriesByType('navigation')[0];"
            "const b = window.__bench;"
            "return [b.first - t.startTime, b.start - t.startTime, b.costs, b.intervals];")
        firsts.append(got[0])
        starts.append(got[1])
        costs += got[2]
        intervals += got[3]
        page.close()
    print("Start-up in headless Chromium, served from 127.0.0.1 (median of %d loads)" % runs)
    first = statistics.median(firsts)
    line("navigation to the first drawn frame", "%.0f" % first, "ms", verdict(first <= TARGET_FIRST_FRAME_MS, "<= 2 s"))
    line("navigation to the start button", "%.0f" % statistics.median(starts), "ms", "(the logo shows for 4 s by design)")
    print("Frame cost, 1920x1080, logo and start screen")
    line("browser frame callback (update, draw, WebGL calls), median", "%.2f" % statistics.median(costs), "ms")
    line("browser frame callback, 99th percentile", "%.2f" % sorted(costs)[int(len(costs) * 0.99)], "ms")
    # WebGL draws in Chromium's GPU process after the callback: the time from one frame to
    # the next is what compares with the native window's update + draw + present.
    interval = statistics.median(intervals)
    line("browser frame to frame, median", "%.2f" % interval, "ms", "(60 a second: 16.7)")
    if native_frame_ms:
        line("native window update + draw, median", "%.2f" % native_frame_ms, "ms", "(sketch-bench, GPU renderer)")
        ratio = interval / native_frame_ms
        line("browser frame to frame / native", "%.3f" % ratio, "", verdict(ratio <= TARGET_FRAME_RATIO, "<= 1.5"))


def phone_visits(site, runs):
    firsts, seconds = [], []
    for _ in range(runs):
        visiting = phone.Phone(site)
        try:
            before = visiting.link.sent()
            firsts.append(visiting.visit())
            visiting.wait_for_offline_copy()
            firsts[-1].bytes_in_all = visiting.sent_since(before)
            seconds.append(visiting.visit())
        finally:
            visiting.close()

    def median(visits, field):
        return statistics.median(getattr(visit, field) for visit in visits)

    print("A phone's visit: %dx%d CSS px at %.3g, touch, CPU x%d, %d Mbit/s + %d ms a request (median of %d)"
          % (phone.WIDTH, phone.HEIGHT, phone.SCALE, phone.CPU_SLOWDOWN, phone.LINK_MBIT, phone.LINK_MS, runs))
    drawn = median(firsts, "drawn")
    line("first visit: page drawn (title, progress)", "%.0f" % drawn, "ms",
         verdict(drawn <= TARGET_PAGE_DRAWN_MS, "<= 1 s"))
    first = median(firsts, "first_frame")
    line("first visit: first frame (the logo)", "%.0f" % first, "ms", verdict(first <= TARGET_LOGO_MS, "<= 2.5 s"))
    line("first visit: playable (start button takes a tap)", "%.0f" % median(firsts, "playable"), "ms")
    before = median(firsts, "bytes_before_first_frame")
    line("first visit: bytes before the first frame", "%.2f" % (before / 1e6), "MB",
         verdict(before <= TARGET_BYTES_BEFORE_FIRST_FRAME, "<= 1.2 MB"))
    line("first visit: bytes in all", "%.2f" % (median(firsts, "bytes_in_all") / 1e6), "MB")
    playable = median(seconds, "playable")
    after_logo = playable - median(seconds, "first_frame") - LOGO_MS
    line("second visit (service worker): first frame", "%.0f" % median(seconds, "first_frame"), "ms")
    line("second visit (service worker): playable", "%.0f" % playable, "ms",
         verdict(after_logo <= TARGET_SECOND_VISIT_AFTER_LOGO_MS, "<= 2 s after the logo's end"))
    line("second visit: playable after the logo's end", "%.0f" % after_logo, "ms")
    line("second visit: bytes over the link", "%.2f" % (median(seconds, "bytes_in_all") / 1e6), "MB")


def native_frame(path):
    """update + draw medians of the GPU section of sketch-bench's table."""
    if not path or not os.path.exists(path):
        return None
    update = draw = None
    in_gpu = False
    with open(path, encoding="utf-8") as table:
        for text in table:
            if text.startswith("Frame cost"):
                in_gpu = "GPU" in text
            elif in_gpu and text.strip().startswith("update, median"):
                update = float(text.split()[2])
            elif in_gpu and text.strip().startswith("draw (ours), median"):
                draw = float(text.split()[3])
    return update + draw if update is not None and draw is not None else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--native-figures", help="sketch-bench's table of the same machine")
    parser.add_argument("--runs", type=int, default=3)
    arguments = parser.parse_args()
    sizes(arguments.site)
    phone_visits(arguments.site, arguments.runs)
    server, base = browser.serve_site(arguments.site)
    timings(base, arguments.runs, native_frame(arguments.native_figures))
    server.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
