#!/usr/bin/env python3
"""The browser build in a real headless Chromium: its loading cover names a file that did not
arrive and fetches it again on a tap, it loads without a console error, draws
the start screen, scores from a script with the trace on the console, keeps the best score
across a reload, maps Back and a hidden tab to the game's back key and background, plays a
shot from touch events, reloads offline, replays a scenario as the native runner does, keeps
a game played by touch as a replay that the native runner and the page's share link both
play to the same trace, posts a game to the world board (and, offline, later) and plays an
entry back, and names a damaged share link.

    check_browser.py --site build-web --game build/sketch-hoops [--work DIR] [--shots DIR] [-k NAME]"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

import browser
import phone
from scenario import Node, Result

HERE = os.path.dirname(os.path.abspath(__file__))
SCENARIOS = os.path.join(HERE, "..", "scenarios")
SMALL = (1280, 720)
# A new player on the emulated phone: the page draws its title and progress from these
# bytes alone, well within a second on its link (9 Mbit/s, 60 ms a request).
PAGE_BYTES_BUDGET = 64 * 1024
PHONE = (915, 412)
FIRST_FRAME_BYTES_BUDGET = 1.2e6  # what the logo needs, the code included, as it came over the link


def scene(page, name):
    dumps = page.dumps()
    if name not in dumps:
        raise AssertionError("no dump %s on the console (got %s)" % (name, sorted(dumps)))
    return Node(dumps[name]) if dumps[name] else None


def sounds(trace, name):
    return [line["f"] for line in trace if line["ev"] == "sfx" and line["file"].endswith("/%s.mp3" % name)]


def same_folder(line):
    """The data folder's name is the one difference the two runs are allowed."""
    if line["ev"] == "log" and "User Data path" in line["text"]:
        return dict(line, text=line["text"].split(":")[0])
    return line


def events(trace):
    """What a game did, without the frames it did it at: its store writes and sounds up to
    and with the sigh of its game over."""
    kept = []
    for line in trace:
        if line["ev"] == "store":
            kept.append(("store", line["key"], line["value"]))
        elif line["ev"] == "sfx":
            kept.append(("sfx", line["file"]))
            if "sfx_sigh" in line["file"]:
                break
    return kept


# Stands in for the clipboard and the share sheet, which a headless browser has not.
CLIPBOARD_STUB = """
window.__copied = [];
Object.defineProperty(navigator, 'share', {value: undefined, configurable: true});
Object.defineProperty(navigator, 'clipboard', {configurable: true, value: {
  writeText: (text) => { window.__copied.push(text); return Promise.resolve(); }}});
"""


# Makes the page's IndexedDB refuse to open, as a browser that blocks a site's storage does,
# until the test sets window.__storageBlocked to false.
BLOCKED_STORAGE = """
window.__storageBlocked = true;
window.__realIndexedDB = window.indexedDB;
Object.defineProperty(window, 'indexedDB', {configurable: true, get() {
  if (window.__storageBlocked) throw new DOMException('The user denied permission to access the database.', 'SecurityError');
  return window.__realIndexedDB;
}});
"""

# The store file as the page's IndexedDB holds it ("" when it holds none), blocked or not.
STORED_STORE = """
const done = arguments[arguments.length - 1];
const request = (window.__realIndexedDB || indexedDB).open('/data');
request.onerror = () => done('');
request.onsuccess = () => {
  const db = request.result;
  if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); done(''); return; }
  const get = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').get('/data/store.xml');
  get.onsuccess = () => { db.close(); done(get.result ? new TextDecoder().decode(get.result.contents) : ''); };
  get.onerror = () => { db.close(); done(''); };
};
"""

SAVE_FAILED = "progress could not be saved"


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


class Checks:
    def __init__(self, site, base, game, work, shots):
        self.site, self.base, self.game, self.work, self.shots = site, base, game, work, shots

    def page(self, query="", size=SMALL, touch=False, start=True, before=""):
        return browser.Page(self.base, query, size[0], size[1], touch, start, before)

    def shot(self, page, name):
        return page.screenshot(os.path.join(self.shots, name))

    def script_query(self, name, extra="&lang=en"):
        return "?script=test-scripts/%s%s" % (name, extra)

    def no_errors(self, page):
        page.collect()
        severe = page.severe_log()
        expect(not page.errors and not severe, "console errors: %s %s" % (page.errors, severe))

    # --- the cases ---

    def loads_and_draws_the_start_screen(self):
        page = self.page("?lang=en")
        try:
            page.wait_frame(330)
            picture = self.shot(page, "start_screen.png")
            self.no_errors(page)
            expect(not [line for line in page.lines if line.startswith("trace: ")],
                   "without a script the page prints no trace")
            button = picture.mean(515, 170, 550, 200, step=2)   # the cream start button, left of its word
            paper = picture.mean(100, 300, 200, 400, step=4)
            expect(button[2] < button[0] - 30 and button[0] > 200, "the start button is drawn: %s" % (button,))
            expect(min(paper) > 200, "the paper is drawn: %s" % (paper,))
            title = picture.mean(380, 500, 900, 580, step=2)    # the dark pencil of the title
            expect(min(title) < min(paper) - 20, "the title is drawn: %s against %s" % (title, paper))
        finally:
            page.close()

    def scripted_score_is_traced_and_the_best_survives_a_reload(self):
        page = self.page(self.script_query("start_and_score.script"))
        try:
            page.wait_frame(470)
            before = self.shot(page, "before_score.png")
            page.wait_frame(625)
            after = self.shot(page, "after_score.png")
            trace = page.trace()
            expect({"f": 0, "ev": "app", "op": "launch"} in trace[:3], "the trace starts at launch: %s" % trace[:3])
            hits = sounds(trace, "sfx_net") + sounds(trace, "sfx_backboard")
            expect(hits, "the ball hits the net or the backboard: %s" % [l for l in trace if l["ev"] == "sfx"])
            best = [line for line in trace if line["ev"] == "store" and line["key"] == "bestscore"]
            expect(best and best[-1]["value"] == 1, "the best score 1 is stored: %s" % best)
            expect(any(line["ev"] == "store_flush" for line in trace), "the store is flushed")
            expect(not [line for line in page.lines if SAVE_FAILED in line],
                   "every save reaches IndexedDB: %s" % [line for line in page.lines if SAVE_FAILED in line])
            board = scene(page, "after_score.json").board()
            expect(board == "001/001", "the board reads 001/001: %s" % board)
            area = (40, 667, 200, 700)
            expect(before.mean(*area, step=1) != after.mean(*area, step=1), "the board's picture changes with the score")
            self.no_errors(page)
            # The IndexedDB save follows the flush; a reload then starts from it.
            time.sleep(1.0)
            page.open(self.script_query("start_screen.script"))
            page.wait_frame(335)
            board = scene(page, "start.json").board()
            expect(board == "001/000", "after a reload the board keeps the best score: %s" % board)
            self.no_errors(page)
        finally:
            page.close()

    def back_opens_the_exit_menu(self):
        page = self.page(self.script_query("start_then_wait.script"))
        try:
            page.wait_frame(400)
            length = page.driver.execute_script("return history.length")
            page.driver.back()
            page.wait_frame(485)
            menu = scene(page, "menu.json")
            expect(menu.find(name="LayerExitMenu") is not None, "Back opens the exit menu")
            expect(page.driver.current_url.endswith("start_then_wait.script&lang=en"), "Back stays on the page")
            expect(page.driver.execute_script("return history.length") == length, "and leaves the history as it was")
            self.shot(page, "exit_menu.png")
            self.no_errors(page)
        finally:
            page.close()

    def hidden_tab_or_upright_phone_gives_the_pause_menu(self):
        """Away from the game, then back: a hidden tab, or a phone turned upright under the
        "turn your phone" cover and sideways again."""
        def upright(page, away):
            width, height = (SMALL[1], SMALL[0]) if away else SMALL
            page.cdp("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": 1, "mobile": True,
                "screenOrientation": {"type": "portraitPrimary" if away else "landscapePrimary",
                                      "angle": 0 if away else 90}})
        for name, touch, leave in (("hidden tab", False, lambda page, away: page.set_hidden(away)),
                                   ("upright phone", True, upright)):
            page = self.page(self.script_query("start_then_wait.script"), touch=touch)
            try:
                page.wait_frame(400)
                leave(page, True)
                page.wait_frame(410)
                if touch:
                    self.shot(page, "turn_your_phone.png")
                    expect(page.driver.execute_script(
                        "return getComputedStyle(document.getElementById('turn')).display") == "flex",
                        "the upright phone sees the turn cover")
                leave(page, False)
                page.wait_frame(485)
                menu = scene(page, "menu.json")
                expect(menu.find(name="LayerPauseMenu") is not None, "back from the %s, the pause menu shows" % name)
                self.shot(page, "pause_menu_%s.png" % name.replace(" ", "_"))
                self.no_errors(page)
            finally:
                page.close()

    def touch_plays_a_shot(self):
        page = self.page(self.script_query("hold_the_clock.script"), touch=True)
        try:
            page.wait_frame(320)
            page.touch("touchStart", 640, 187)
            page.touch("touchEnd", 640, 187)
            page.wait_frame(380)
            page.touch("touchStart", 1133, 147)
            held = page.frame()
            page.wait_frame(held + 75)
            page.touch("touchEnd", 1133, 147)
            page.wait(lambda: sounds(page.trace(), "sfx_throw"), "the throw", timeout=60)
            expect(sounds(page.trace(), "sfx_pensketch"), "the start button took the tap")
            self.no_errors(page)
        finally:
            page.close()

    def reloads_offline_after_the_first_visit(self):
        page = self.page("?lang=en")
        try:
            page.wait_frame(30)
            page.driver.set_script_timeout(60)
            page.driver.execute_async_script(
                "const done = arguments[arguments.length - 1];"
                "navigator.serviceWorker.ready.then(() => done(true));")
            page.cdp("Network.enable")
            page.cdp("Network.emulateNetworkConditions",
                     {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
            page.reload()
            page.wait_frame(60)
            expect(page.driver.execute_script("return !!navigator.serviceWorker.controller"),
                   "the page is served by its service worker")
            self.no_errors(page)
        finally:
            page.close()

    def a_file_that_does_not_arrive_is_named_with_a_retry(self):
        """The loading cover names a missing file and then an offline device in plain words,
        and its button fetches what is missing once it can be had."""
        site = os.path.join(self.work, "site-without-data")
        os.makedirs(site)
        for name in os.listdir(self.site):
            if name != "sketch-hoops.wasm":
                os.symlink(os.path.abspath(os.path.join(self.site, name)), os.path.join(site, name))
        server, base = browser.serve_site(site)
        page = browser.Page(base, "?lang=en")
        try:
            def problem():
                page.wait(lambda: page.shown("loading-problem"), "the loading problem", timeout=60)
                return page.driver.execute_script("return document.getElementById('loading-why').textContent")
            why = problem()
            self.shot(page, "loading_missing_file.png")
            expect("sketch-hoops.wasm did not arrive" in why and "404" in why, "the missing file is named: %s" % why)
            page.cdp("Network.enable")
            page.cdp("Network.emulateNetworkConditions",
                     {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
            page.driver.execute_script("document.getElementById('loading-retry').click()")
            page.wait(lambda: "offline" in problem(), "the offline words", timeout=30)
            page.cdp("Network.emulateNetworkConditions",
                     {"offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
            os.symlink(os.path.abspath(os.path.join(self.site, "sketch-hoops.wasm")),
                       os.path.join(site, "sketch-hoops.wasm"))
            page.driver.execute_script("document.getElementById('loading-retry').click()")
            page.wait_frame(30)
            expect(not page.shown("loading"), "the loading cover is gone once the game draws")
            page.collect()
            expect(not [e for e in page.errors if "did not arrive" not in e and "offline" not in e],
                   "no other error: %s" % page.errors)
        finally:
            page.close()
            server.shutdown()

    def first_visit_on_a_phone_link_draws_the_page_at_once(self):
        """The cover is drawn from a few small files while the game's are still on their way,
        and a new player's first frame comes after no more bytes than the logo needs (how
        soon in milliseconds is the browser's and the machine's as much as the page's: it is
        printed, and scripts/bench --web holds it to its target)."""
        visiting = phone.Phone(self.site)
        try:
            visit = visiting.visit(until_playable=False)
            print("       first visit: page drawn %.0f ms from %.1f KB, game's files in at %.0f ms, first frame %.0f ms, "
                  "%.2f MB before it" % (visit.drawn, visit.page_bytes / 1024, visit.game_files_in, visit.first_frame,
                                         visit.bytes_before_first_frame / 1e6))
            expect(visit.page_bytes <= PAGE_BYTES_BUDGET,
                   "the cover's own files are at most %d KB: %.1f KB" % (PAGE_BYTES_BUDGET / 1024, visit.page_bytes / 1024))
            expect(visit.bytes_before_first_frame <= FIRST_FRAME_BYTES_BUDGET,
                   "a new player's first frame needs at most %.1f MB: %.2f MB came before it"
                   % (FIRST_FRAME_BYTES_BUDGET / 1e6, visit.bytes_before_first_frame / 1e6))
            expect(visit.drawn is not None and visit.drawn < visit.game_files_in,
                   "the cover is drawn (%s ms) before the game's files are in (%.0f ms)" % (visit.drawn, visit.game_files_in))
            self.no_errors(visiting.page)
        finally:
            visiting.close()

    def replayed_scenario_agrees_with_the_native_run(self):
        name = "launch_and_score.script"
        native_dir = os.path.join(self.work, "native")
        os.makedirs(os.path.join(native_dir, "data"))
        subprocess.run([self.game, "--headless", "--script", os.path.join(SCENARIOS, name), "--trace", "trace.jsonl",
                        "--data-dir", "data", "--lang", "en", "--skip-drawing"],
                       cwd=native_dir, check=True, capture_output=True, timeout=120)
        native = Result(native_dir, 0, "", "")
        page = self.page(self.script_query(name), size=(1920, 1080))
        try:
            page.wait(lambda: page.driver.execute_script("return !document.getElementById('closing').hidden"),
                      "the quit at the end of the script", timeout=300)
            ours = [same_folder(line) for line in page.trace() if line["f"] <= 600]
            theirs = [same_folder(line) for line in native.trace if line["f"] <= 600]
            differing = [(a, b) for a, b in zip(ours, theirs) if a != b]
            expect(len(ours) == len(theirs) and not differing,
                   "the browser's trace agrees with the native one (%d and %d lines; first differences %s)"
                   % (len(ours), len(theirs), differing[:3]))
            dumps = page.dumps()
            for frame in (245, 360, 530):
                dump = "ring%d.json" % frame if frame == 530 else {245: "start.json", 360: "play.json"}[frame]
                expect(dumps.get(dump) == native.dump(dump).fields, "the scene of %s agrees" % dump)
            self.shot(page, "closing_screen.png")
            self.no_errors(page)
        finally:
            page.close()

    def _play_a_game_by_touch(self, page):
        """The start button, a scored shot held 80 steps, then three misses held 40: a
        game over. Each press waits on the game's steps, as a player waits for the ball;
        a hold is timed closely, since its length is the throw's strength."""
        page.wait_step(300)
        started = page.press(640, 187, 320, 1)
        for after, hold in ((70, 80), (250, 40), (420, 40), (590, 40)):
            page.press(1133, 147, started + after, hold)
        page.wait(lambda: page.shown("share"), "the share button after the game over", timeout=60)
        return page.step()

    def stored_replay(self, page):
        return page.driver.execute_script(
            "const names = FS.readdir('/data/replays').filter((n) => n.endsWith('.replay')).sort();"
            "return [names, names.length ? FS.readFile('/data/replays/' + names[names.length - 1],"
            " {encoding: 'utf8'}) : null]")

    def played_game_is_kept_and_its_link_replays_it_as_the_native_runner(self):
        page = self.page("?trace=1&lang=en&seed=5", touch=True)
        try:
            over = self._play_a_game_by_touch(page)
            self.shot(page, "share_button.png")
            names, replay = self.stored_replay(page)
            expect(names == ["session-000001.replay"], "the session is on the shelf: %s" % names)
            expect(replay.startswith("# sketch-hoops replay 1\n# version ") and "# size 1280x720\n" in replay
                   and "# seed 5\n" in replay, "the replay's header: %r" % replay[:160])
            expect(not page.shown("board-post") and not page.shown("board-open"),
                   "a site with no world board offers none")
            page.driver.execute_script(CLIPBOARD_STUB)
            page.driver.execute_script("document.getElementById('share').click()")
            page.wait(lambda: page.shown("shared"), "the word that the link was copied", timeout=10)
            self.shot(page, "share_copied.png")
            copied = page.driver.execute_script("return window.__copied")
            expect(len(copied) == 1 and copied[0].startswith(self.base + "index.html#replay="),
                   "the share link is on the clipboard: %s" % copied)
            code = copied[0].split("#replay=", 1)[1]
            live = events(page.trace())
            self.no_errors(page)
            # IndexedDB keeps it: the next visit finds it, and without a touch adds none of its own.
            # The game over's save is let finish first: a save cut off by leaving the page is
            # the browser's to keep or drop.
            page.driver.set_script_timeout(30)
            expect(page.driver.execute_async_script(
                "const done = arguments[arguments.length - 1]; sketchStorage.whenSaved(done);"),
                "the game over's save reaches IndexedDB")
            page.open("?lang=en")
            page.wait_frame(320)  # past its first keep
            names, kept = self.stored_replay(page)
            expect(names == ["session-000001.replay"] and kept == replay, "the shelf after a reload: %s" % names)
            # A tap, then the tab hidden: the new session is on the shelf at once.
            page.touch("touchStart", 100, 100)
            page.touch("touchEnd", 100, 100)
            page.wait_frame(page.frame() + 5)
            page.set_hidden(True)
            names, kept = self.stored_replay(page)
            expect(names == ["session-000001.replay", "session-000002.replay"] and kept.endswith(" background\n"),
                   "the hidden tab's session is kept: %s %r" % (names, (kept or "")[-60:]))
            # The share link pasted into this tab as it plays: what was played is kept, and the link plays.
            page.set_hidden(False)
            page.touch("touchStart", 100, 100)
            page.touch("touchEnd", 100, 100)
            page.driver.execute_script("location.hash = arguments[0]", "#replay=" + code)
            page.wait(lambda: page.step() > 30 and page.shown("watching"), "the pasted link's game", timeout=60)
            expect(page.driver.execute_script("return location.hash") == "#replay=" + code, "the tab plays the link")
            # index.html#replay plays the newest kept game back: the one played before the paste.
            page.open("#replay")
            page.wait_step(30)
            expect(page.shown("watching") and not page.shown("unplayable"), "#replay plays the newest game")
        finally:
            page.close()

        end = over + 60
        native_dir = os.path.join(self.work, "recorded")
        os.makedirs(native_dir)
        with open(os.path.join(native_dir, "recorded.replay"), "w") as out:
            out.write(replay + "%d dump end.json\n" % end)
        subprocess.run([self.game, "--headless", "--script", "recorded.replay", "--trace", "trace.jsonl",
                        "--skip-drawing"], cwd=native_dir, check=True, capture_output=True, timeout=120)
        native = Result(native_dir, 0, "", "")
        expect(any(e[0] == "store" and e[1] == "bestscore" and e[2] == 1 for e in live), "the page scored: %s" % live)
        expect(events(native.trace) == live, "the native replay did what the page did: %s against %s"
               % (events(native.trace), live))
        expect(native.dump("end.json").find(name="LayerGameOver") is not None, "the native replay ends on the board")

        # Watched in a window of another size, on the frame it was recorded on.
        watching = self.page("?trace=1#replay=" + code, size=(1600, 900))
        try:
            watching.wait_step(455)
            self.shot(watching, "replay_playing.png")
            expect(watching.shown("watching"), "the page says a shared game is playing")
            watching.wait_step(end)
            watching.wait(lambda: watching.shown("replay-end"), "the way on at the end of the game", timeout=30)
            self.shot(watching, "replay_end.png")
            left, top, right, bottom = watching.driver.execute_script(
                "const r = document.getElementById('replay-end').getBoundingClientRect();"
                "return [r.left, r.top, r.right, r.bottom]")
            expect(left < 1600 * 0.4 and right > 1600 * 0.6 and top < 900 * 0.45 and bottom > 900 * 0.55,
                   "the way on covers the board's Retry: %s" % [left, top, right, bottom])
            expect(not watching.shown("watching"), "and the banner has gone")
            ours = [same_folder(line) for line in watching.trace() if line["f"] < end]
            theirs = [same_folder(line) for line in native.trace if line["f"] < end]
            differing = [(a, b) for a, b in zip(ours, theirs) if a != b]
            expect(len(ours) == len(theirs) and not differing,
                   "the shared link plays the native trace (%d and %d lines; first differences %s)"
                   % (len(ours), len(theirs), differing[:3]))
            untouched = watching.driver.execute_script(
                "return [FS.analyzePath('/data/store.xml').exists, FS.analyzePath('/data/replays').exists]")
            expect(untouched == [False, False], "watching leaves the viewer's progress alone: %s" % untouched)
            expect(not watching.shown("share"), "a watched game offers no share of its own")
            self.no_errors(watching)
            watching.driver.execute_script("document.getElementById('watch-again').click()")
            watching.wait(lambda: 0 <= watching.step() < end and watching.shown("watching"),
                          "the game watched again from its start", timeout=60)
        finally:
            watching.close()

        # On a phone held sideways the banner stays in the sky, clear of the board, its
        # lives and the pause button: the game's frame is 16:9 between paper margins there.
        phone = self.page("#replay=" + code, size=PHONE, touch=True)
        try:
            phone.wait_step(455)
            self.shot(phone, "replay_banner_phone.png")
            banner = phone.driver.execute_script(
                "const r = document.getElementById('watching').getBoundingClientRect(); return [r.left, r.right]")
            frame_width = PHONE[1] * 16 / 9
            frame_left = (PHONE[0] - frame_width) / 2
            lives_end, pause_start = frame_left + 0.31 * frame_width, frame_left + 0.92 * frame_width
            expect(banner[0] >= lives_end and banner[1] <= pause_start,
                   "the banner %s lies between the lives (to %.0f) and the pause button (from %.0f)"
                   % (banner, lives_end, pause_start))
            self.no_errors(phone)
        finally:
            phone.close()

    def _stored_store(self, page):
        page.driver.set_script_timeout(30)
        return page.driver.execute_async_script(STORED_STORE)

    def _note(self, page):
        return page.driver.execute_script(
            "const note = document.getElementById('shared'); return note.hidden ? '' : note.textContent")

    def full_or_blocked_storage_is_said_once_and_saving_resumes(self):
        """A 1-byte quota, then the quota back; IndexedDB refusing to open, then opening. Each
        time the game plays on, the page says once that progress is not kept, keeps trying,
        and says when a save has gone through, which then holds the score."""
        origin = self.base.rstrip("/")
        for name, before, let_go in (
                ("full", "", lambda page: page.cdp("Storage.overrideQuotaForOrigin", {"origin": origin})),
                ("blocked", BLOCKED_STORAGE,
                 lambda page: page.driver.execute_script("window.__storageBlocked = false"))):
            page = self.page(start=False, before=before)
            try:
                if name == "full":
                    page.cdp("Storage.overrideQuotaForOrigin", {"origin": origin, "quotaSize": 1})
                page.open(self.script_query("score_then_wait.script"))
                page.wait(lambda: "can't be saved" in self._note(page), "the word that progress is not kept (%s)" % name,
                          timeout=120)
                self.shot(page, "storage_%s.png" % name)
                page.wait_frame(620)  # past the score and the store's writes
                time.sleep(4)  # a few tries more
                failures = [line for line in page.lines if SAVE_FAILED in line or "no saved progress could be read" in line]
                expect(len(failures) == 1, "the failure is said once (%s): %s" % (name, failures))
                expect(self._stored_store(page) == "", "nothing reached the database (%s)" % name)
                let_go(page)
                page.wait(lambda: "saved again" in self._note(page), "the word that saving works again (%s)" % name,
                          timeout=60)
                stored = self._stored_store(page)
                expect('key="bestscore" type="int" value="1"' in stored, "the score is saved (%s): %r" % (name, stored))
                self.no_errors(page)
            finally:
                page.close()

    def a_second_tab_waits_while_the_first_plays_and_can_take_over(self):
        page = self.page(self.script_query("score_then_wait.script"))
        try:
            page.wait_frame(620)  # the best score 1 is stored
            first = page.open_window(self.script_query("start_screen.script"))
            page.wait(lambda: page.shown("elsewhere"), "the second tab's word that the game is open elsewhere", 60)
            time.sleep(2)
            expect(page.frame() <= 0, "the second tab does not play meanwhile (frame %s)" % page.frame())
            self.shot(page, "second_tab.png")
            page.driver.execute_script("document.getElementById('play-here').click()")
            page.wait_frame(335)
            board = scene(page, "start.json").board()
            expect(board == "001/000", "the second tab plays on from the first one's best: %s" % board)
            self.no_errors(page)
            page.switch_to(first)
            expect(page.shown("moved") and not page.shown("closing"), "the first tab says the game went on elsewhere")
            self.shot(page, "moved_to_another_tab.png")
            self.no_errors(page)
        finally:
            page.close()
    def world_board_takes_a_game_waits_offline_and_plays_an_entry_back(self):
        sys.path.insert(0, os.path.join(HERE, "..", "board"))
        import boardkit
        board = boardkit.BoardServer(os.path.join(os.path.dirname(self.game), "sketch-hoops-board"), self.game,
                                     "sqlite:" + os.path.join(self.work, "board", "board.sqlite"),
                                     os.path.join(self.work, "board"), ["--site", self.site, "--verifiers", "2"])
        board.start()
        page = browser.Page("http://127.0.0.1:%d/" % board.port, "?lang=en&seed=5", touch=True)
        try:
            self._play_a_game_by_touch(page)
            page.wait(lambda: page.shown("board-post") and page.shown("board-open"), "the world board's offer")
            self.shot(page, "board_offer.png")
            page.driver.execute_script("document.getElementById('board-post').click()")
            expect(page.shown("board-name"), "the first post asks the name")
            self.shot(page, "board_name.png")
            # Typed as a player types: the game's keys stay out of the field.
            field = page.driver.find_element("id", "board-name-field")
            field.send_keys(" Jun K. 김")
            typed = page.driver.execute_script("return document.getElementById('board-name-field').value")
            expect(typed == " Jun K. 김", "the name as typed: %r" % typed)
            page.driver.execute_script("document.getElementById('board-name').requestSubmit()")
            note = lambda: page.driver.execute_script("return document.getElementById('board-note').textContent")
            page.wait(lambda: note().startswith("On the world board with "), "the board's answer", timeout=60)
            kept = lambda: page.driver.execute_script(
                "return JSON.parse(FS.readFile('/data/world-board.json', {encoding: 'utf8'}))")
            state = kept()
            expect(state["name"] == "Jun K. 김" and len(state["player"]) == 43 and len(state["own"]) == 1
                   and state["waiting"] == [], "the name, the player's secret and the entry are kept: %s" % state)
            rows = boardkit.call(board.port, "GET", "/api/board")[1]["rows"]
            expect([(r["name"], r["id"]) for r in rows] == [("Jun K. 김", state["own"][0])], "on the board: %s" % rows)

            page.driver.execute_script("document.getElementById('board-open').click()")
            page.wait(lambda: page.shown("board-sheet"), "the world board's sheet")
            self.shot(page, "board_sheet.png")
            shown = page.driver.execute_script(
                "return [...document.querySelectorAll('#board-rows li')].map((li) => [li.className,"
                " li.querySelector('span').textContent, li.querySelector('a').textContent])")
            expect(shown == [["own", "1. Jun K. 김 \u2014 %d" % rows[0]["score"], "watch"]],
                   "the row, marked as this player's, with watch: %s" % shown)
            self.no_errors(page)

            # A name is shown as text even if a board sent markup.
            page.driver.execute_script(
                "const real = window.__fetch = window.fetch;"
                "window.fetch = (url, options) => String(url).startsWith('api/board') ?"
                " Promise.resolve(new Response(JSON.stringify({rows: [{rank: 1, id: 9, score: 3, at: '',"
                " name: '<img src=x onerror=window.__ran=1>'}]}), {headers: {'Content-Type': 'application/json'}}))"
                " : real(url, options);"
                "document.getElementById('board-day').click()")
            page.wait(lambda: page.driver.execute_script(
                "return document.querySelector('#board-rows span').textContent.includes('<img')"), "the markup row")
            expect(page.driver.execute_script("return !document.querySelector('#board-rows img') && !window.__ran"),
                   "the markup is text")
            page.driver.execute_script("window.fetch = window.__fetch; document.getElementById('board-close').click()")

            # Offline the post waits, and says so; back online it goes, and the name is not asked again.
            page.cdp("Network.enable")
            page.cdp("Network.emulateNetworkConditions",
                     {"offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
            page.driver.execute_script("sketchWorldBoard.offer(sketchShare.link().split('#replay=')[1]);"
                                       "document.getElementById('board-post').click()")
            expect(not page.shown("board-name"), "the name is asked once")
            page.wait(lambda: note().startswith("Offline:"), "the word that the post waits")
            expect(len(kept()["waiting"]) == 1, "the post waits in the data folder")
            page.cdp("Network.emulateNetworkConditions",
                     {"offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
            page.driver.execute_script("dispatchEvent(new Event('online'))")
            page.wait(lambda: kept()["waiting"] == [] and note().startswith("On the world board"),
                      "the waiting post sent", timeout=60)
            expect(kept()["own"] == state["own"], "the same game is the same entry: %s" % kept())

            # "watch" plays the entry's game as a shared link does.
            page.driver.execute_script("document.getElementById('board-all').click()")
            page.wait(lambda: page.shown("board-sheet") and page.driver.execute_script(
                "return document.querySelectorAll('#board-rows li.own').length === 1"), "the world board again")
            page.driver.execute_script("document.querySelector('#board-rows a').click()")
            page.wait(lambda: page.shown("watching"), "the entry played back", timeout=60)
            code = boardkit.call(board.port, "GET", "/api/replays/%d" % state["own"][0])[1]
            expect(page.driver.current_url.endswith("#replay=" + code), "watching the entry's own game")
        finally:
            page.close()
            board.stop()

    def damaged_share_link_is_named_on_the_page(self):
        page = self.page("#replay=AAAA")
        try:
            # A code cut short, one of foreign letters, and no game kept yet to play back.
            for fragment, shot in (("#replay=AAAA", "replay_damaged.png"), ("#replay=not*a*code", None),
                                   ("#replay", None)):
                if fragment != "#replay=AAAA":
                    page.errors.clear()
                    page.driver.get(self.base + "index.html" + fragment)
                page.wait(lambda: page.shown("unplayable"), "the message for %s" % fragment, timeout=60)
                page.collect()
                expect(any("cannot be played back" in line for line in page.errors),
                       "the console names it: %s" % page.errors)
                why = page.driver.execute_script("return document.getElementById('unplayable-why').textContent")
                expect(why, "the page says why")
                if shot:
                    self.shot(page, shot)
            expect("no game has been kept" in why, "an empty shelf is named as such: %s" % why)
            expect(not [e for e in page.errors if "cannot be played back" not in e], "no other error: %s" % page.errors)
        finally:
            page.close()

CASES = [name for name in vars(Checks) if not name.startswith("_") and name not in
         ("page", "shot", "script_query", "no_errors", "stored_replay")]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True, help="the browser build's folder (build-web)")
    parser.add_argument("--game", required=True, help="the native sketch-hoops binary")
    parser.add_argument("--work", help="a folder for the native runs (default: a temporary one)")
    parser.add_argument("--shots", help="where the screenshots go (default: WORK/shots)")
    parser.add_argument("-k", dest="only", help="only the cases whose name holds this")
    arguments = parser.parse_args()
    work = arguments.work or tempfile.mkdtemp(prefix="sketch-hoops-browser-")
    shutil.rmtree(work, ignore_errors=True)
    shots = arguments.shots or os.path.join(work, "shots")
    os.makedirs(shots, exist_ok=True)

    scripts = os.path.join(arguments.site, "test-scripts")
    os.makedirs(scripts, exist_ok=True)
    for folder in (HERE, SCENARIOS):
        for entry in os.listdir(folder):
            if entry.endswith(".script"):
                shutil.copy(os.path.join(folder, entry), scripts)
    server, base = browser.serve_site(arguments.site)
    checks = Checks(arguments.site, base, os.path.abspath(arguments.game), work, shots)
    failed = []
    chosen = [name for name in CASES if not arguments.only or arguments.only in name]
    for name in chosen:
        started = time.time()
        try:
            getattr(checks, name)()
            print("ok     %-60s %5.1f s" % (name, time.time() - started), flush=True)
        except Exception as failure:  # each case reports and the next one runs
            failed.append(name)
            print("FAILED %-60s %5.1f s: %s" % (name, time.time() - started, failure), flush=True)
            if not isinstance(failure, AssertionError):
                traceback.print_exc()
    server.shutdown()
    print("%d of %d browser checks failed" % (len(failed), len(chosen)) if failed else "all browser checks passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
