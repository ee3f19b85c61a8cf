"""Drives the browser build in Debian's Chromium (headless, SwiftShader WebGL) through
Selenium and chromedriver: console lines, page errors, frames, screenshots, touch."""

import base64
import json
import os
import sys
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "platform", "web"))
sys.path.insert(0, os.path.join(HERE, "..", "scenarios"))

import serve  # noqa: E402
from scenario import Picture  # noqa: E402

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

# Installed before any script of the page: keeps every console line and every page error.
COLLECTOR = """
window.__sketch = {lines: [], errors: []};
for (const level of ['log', 'info', 'warn', 'error']) {
  const original = console[level].bind(console);
  console[level] = (...args) => {
    const text = args.map(String).join(' ');
    window.__sketch.lines.push(text);
    if (level === 'error') window.__sketch.errors.push(text);
    original(...args);
  };
}
addEventListener('error', (event) => window.__sketch.errors.push('page error: ' + event.message));
addEventListener('unhandledrejection', (event) => window.__sketch.errors.push('unhandled: ' + event.reason));
"""


class Page:
    """One browser with the page open at a size in CSS pixels (device pixel ratio `scale`)."""

    def __init__(self, base_url, query="", width=1280, height=720, touch=False, start=True, before="", scale=1):
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--use-angle=swiftshader",
                         "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required",
                         "--window-size=%d,%d" % (width, height), "--disable-background-timer-throttling",
                         "--disable-renderer-backgrounding", "--disable-backgrounding-occluded-windows"):
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.width, self.height = width, height
        self.base_url = base_url
        self.lines = []
        self.errors = []
        self.touch_screen = touch
        self.before = before
        self.scale = scale
        self._prepare_window()
        if start:
            self.open(query)

    def _prepare_window(self):
        """The size, the touch screen and the collector, in the window the calls here drive."""
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": self.width, "height": self.height, "deviceScaleFactor": self.scale, "mobile": self.touch_screen})
        if self.touch_screen:
            self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": COLLECTOR + self.before})

    def cdp(self, command, parameters=None):
        return self.driver.execute_cdp_cmd(command, parameters or {})

    def open(self, query=""):
        self.collect()
        self.driver.get(self.base_url + "index.html" + query)

    def reload(self):
        self.collect()
        self.driver.refresh()

    def close(self):
        self.driver.quit()

    def open_window(self, query=""):
        """The page in a second window of the same browser (its storage and locks shared),
        which becomes the one the calls here drive; returns the first window's handle."""
        first = self.driver.current_window_handle
        self.collect()
        self.driver.switch_to.new_window("window")
        self._prepare_window()
        self.driver.get(self.base_url + "index.html" + query)
        return first

    def switch_to(self, handle):
        self.collect()
        self.driver.switch_to.window(handle)

    def collect(self):
        """Moves the page's new console lines and errors here."""
        try:
            got = self.driver.execute_script(
                "const s = window.__sketch; if (!s) return [[], []];"
                "return [s.lines.splice(0), s.errors.splice(0)];")
        except Exception:  # the page is between two documents
            return
        self.lines += got[0]
        self.errors += got[1]

    def severe_log(self):
        """The browser's own error lines (failed loads and the like)."""
        return [entry["message"] for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]

    def frame(self):
        return self.driver.execute_script(
            "return (typeof Module !== 'undefined' && Module._sketch_frame && runtimeInitialized) ?"
            " Module._sketch_frame() : -1")

    def step(self):
        """Game steps run: on the real clock a frame may hold none or several."""
        return self.driver.execute_script(
            "return (typeof Module !== 'undefined' && Module._sketch_step && runtimeInitialized) ?"
            " Module._sketch_step() : -1")

    def wait_step(self, number, timeout=180):
        self.wait(lambda: self.step() >= number, "step %d" % number, timeout)
        return self.step()

    def shown(self, element_id):
        return self.driver.execute_script(
            "const e = document.getElementById(arguments[0]); return !!e && !e.hidden", element_id)

    def wait(self, condition, what, timeout=180):
        deadline = time.time() + timeout
        while time.time() < deadline:
            self.collect()
            if condition():
                return
            time.sleep(0.2)
        raise AssertionError("timed out waiting for %s (frame %s)" % (what, self.frame()))

    def wait_frame(self, number, timeout=180):
        self.wait(lambda: self.frame() >= number, "frame %d" % number, timeout)

    def trace(self):
        self.collect()
        return [json.loads(line[len("trace: "):]) for line in self.lines if line.startswith("trace: ")]

    def dumps(self):
        self.collect()
        found = {}
        for line in self.lines:
            if line.startswith("dump: "):
                entry = json.loads(line[len("dump: "):])
                found[entry["file"]] = entry["scene"]
        return found

    def screenshot(self, path):
        shot = self.cdp("Page.captureScreenshot", {"format": "png"})
        with open(path, "wb") as out:
            out.write(base64.b64decode(shot["data"]))
        return Picture(path)

    def touch(self, kind, x, y_from_bottom):
        """A finger on the canvas at a window pixel, origin lower left as in scripts: a DOM
        touch event, cancelable as a phone's own are (a synthetic CDP touch is not, and the
        page's preventDefault would then be reported as an error)."""
        self.driver.execute_script("""
            const [kind, x, y] = arguments;
            const canvas = document.getElementById('canvas');
            const finger = new Touch({identifier: 1, target: canvas, clientX: x, clientY: y, pageX: x, pageY: y});
            const down = kind !== 'touchend';
            canvas.dispatchEvent(new TouchEvent(kind, {cancelable: true, bubbles: true, composed: true,
                touches: down ? [finger] : [], targetTouches: down ? [finger] : [], changedTouches: [finger]}));
        """, kind.lower(), x, self.height - y_from_bottom)

    def press(self, x, y_from_bottom, at_step, steps):
        """A finger down on the canvas once the game has run `at_step` steps and up again
        `steps` steps later, both timed in the page's own frame callbacks (a round trip
        from here takes longer than a step). Returns the step of the press."""
        self.driver.set_script_timeout(120)
        return self.driver.execute_async_script("""
            const [x, y, atStep, steps, done] = arguments;
            const canvas = document.getElementById('canvas');
            function send(kind) {
              const finger = new Touch({identifier: 1, target: canvas, clientX: x, clientY: y, pageX: x, pageY: y});
              const down = kind !== 'touchend';
              canvas.dispatchEvent(new TouchEvent(kind, {cancelable: true, bubbles: true, composed: true,
                  touches: down ? [finger] : [], targetTouches: down ? [finger] : [], changedTouches: [finger]}));
            }
            let pressed = -1;
            function frame() {
              const step = runtimeInitialized ? Module._sketch_step() : -1;  // the game may still be loading
              if (pressed < 0 && step >= atStep) { pressed = step; send('touchstart'); }
              else if (pressed >= 0 && step >= pressed + steps) { send('touchend'); done(pressed); return; }
              requestAnimationFrame(frame);
            }
            requestAnimationFrame(frame);
        """, x, self.height - y_from_bottom, at_step, steps)

    def mouse(self, kind, x, y_from_bottom):
        self.cdp("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": self.height - y_from_bottom,
                                              "button": "left", "clickCount": 1})

    def set_hidden(self, hidden):
        """The tab as the user leaves it and comes back."""
        self.cdp("Emulation.setFocusEmulationEnabled", {"enabled": not hidden})
        self.driver.execute_script(
            "Object.defineProperty(document, 'hidden', {value: %s, configurable: true});"
            "Object.defineProperty(document, 'visibilityState', {value: '%s', configurable: true});"
            "document.dispatchEvent(new Event('visibilitychange'));"
            % ("true" if hidden else "false", "hidden" if hidden else "visible"))


def serve_site(site):
    server = serve.start(site)
    return server, "http://127.0.0.1:%d/" % server.server_port
