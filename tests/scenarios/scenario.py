"""Shared helpers of the scenario checks: run the game headless on a script, then read
what it left behind (trace, scene dumps, store, screenshots) and report failed checks.

A checker is run by ctest as `python3 check_NAME.py --game BINARY --work FOLDER`."""

import argparse
import json
import os
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# Frames at 60 per second, from the timing of the game.
LOGO_END = 239            # the game scene replaces the logo in this frame's update
START_ENABLED = LOGO_END + 61

_failures = []


def check(condition, message):
    """Records a failed check; the checker goes on and reports all of them at the end."""
    if not condition:
        _failures.append(message)
    return condition


def finish():
    """Ends the checker: exit status 1 and one line per failed check, or 0."""
    for failure in _failures:
        print("FAILED: " + failure)
    if not _failures:
        print("all checks passed")
    sys.exit(1 if _failures else 0)


def store_xml(values):
    """The store file for {key: int or bool}."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<store>"]
    for key, value in values.items():
        kind = "bool" if isinstance(value, bool) else "int"
        text = str(value).lower() if kind == "bool" else str(value)
        lines.append('  <entry key="%s" type="%s" value="%s"/>' % (key, kind, text))
    lines.append("</store>")
    return "\n".join(lines) + "\n"


class Node:
    """One node of a scene dump."""

    def __init__(self, fields):
        self.fields = fields
        self.children = [Node(child) for child in fields.get("children", [])]

    def __getitem__(self, key):
        return self.fields[key]

    def get(self, key, default=None):
        return self.fields.get(key, default)

    def picture(self):
        return self.fields.get("frame") or self.fields.get("file") or ""

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def find_all(self, name=None, picture=None, prefix=None):
        """Nodes below (and including) this one by layer name, exact picture or picture prefix."""
        return [node for node in self.walk()
                if (name is None or node.get("name") == name)
                and (picture is None or node.picture() == picture)
                and (prefix is None or node.picture().startswith(prefix))]

    def find(self, name=None, picture=None, prefix=None):
        found = self.find_all(name, picture, prefix)
        return found[0] if found else None

    def labels(self):
        return [node["text"] for node in self.walk() if node.get("type") == "Label"]

    def board(self):
        """The score board's text, "BEST/CURRENT", or None."""
        court = self.find(name="MainGameScene")
        texts = [node["text"] for node in (court.children if court else []) if node.get("type") == "Label"]
        return texts[0] if len(texts) == 1 else texts or None


class Picture:
    """A decoded 8-bit RGB or RGBA PNG, down to a given row (PNG rows filter on the one above)."""

    def __init__(self, path, rows=None):
        with open(path, "rb") as png:
            data = png.read()
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError("%s is not a PNG file" % path)
        position, compressed = 8, b""
        while position < len(data):
            length, kind = struct.unpack(">I4s", data[position:position + 8])
            body = data[position + 8:position + 8 + length]
            position += 12 + length
            if kind == b"IHDR":
                self.width, self.height, depth, colour = struct.unpack(">IIBB", body[:10])
                if depth != 8 or colour not in (2, 6):
                    raise ValueError("%s: only 8-bit RGB(A) pictures are read" % path)
                self.channels = 4 if colour == 6 else 3
            elif kind == b"IDAT":
                compressed += body
        self.rows = self._unfilter(zlib.decompress(compressed), min(rows or self.height, self.height))

    def _unfilter(self, raw, count):
        stride, bpp = self.width * self.channels, self.channels
        rows, previous = [], bytearray(stride)
        for y in range(count):
            kind = raw[y * (stride + 1)]
            line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
            for x in range(stride):
                left = line[x - bpp] if x >= bpp else 0
                up = previous[x]
                if kind == 1:
                    line[x] = (line[x] + left) & 255
                elif kind == 2:
                    line[x] = (line[x] + up) & 255
                elif kind == 3:
                    line[x] = (line[x] + (left + up) // 2) & 255
                elif kind == 4:
                    corner = previous[x - bpp] if x >= bpp else 0
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
            rows.append(line)
            previous = line
        return rows

    def pixel(self, x, y_from_bottom):
        """(r, g, b) at window pixel (x, y), origin lower left as in scripts."""
        row = self.rows[self.height - 1 - y_from_bottom]
        return tuple(row[x * self.channels:x * self.channels + 3])

    def mean(self, left, bottom, right, top, step=4):
        """Mean (r, g, b) over a window rectangle, sampling every `step` pixels."""
        total, count = [0, 0, 0], 0
        for y in range(bottom, top, step):
            for x in range(left, right, step):
                for i, value in enumerate(self.pixel(x, y)):
                    total[i] += value
                count += 1
        return tuple(value / count for value in total)


class Result:
    """What one run left in its folder."""

    def __init__(self, folder, returncode, stdout, stderr):
        self.folder, self.returncode, self.stdout, self.stderr = folder, returncode, stdout, stderr
        trace_path = os.path.join(folder, "trace.jsonl")
        self.trace = []
        if os.path.exists(trace_path):
            with open(trace_path, encoding="utf-8") as lines:
                self.trace = [json.loads(line) for line in lines if line.strip()]

    def events(self, ev, **fields):
        """Trace lines of one kind whose fields match; a field value ending in '*' matches a prefix."""
        def matches(line):
            for key, wanted in fields.items():
                value = line.get(key)
                if isinstance(wanted, str) and wanted.endswith("*"):
                    if not isinstance(value, str) or not value.startswith(wanted[:-1]):
                        return False
                elif value != wanted:
                    return False
            return True
        return [line for line in self.trace if line["ev"] == ev and matches(line)]

    def frames_of(self, ev, **fields):
        return [line["f"] for line in self.events(ev, **fields)]

    def sounds(self, name):
        return self.frames_of("sfx", file="res/music/sfx/%s.mp3" % name)

    def dump(self, name):
        with open(os.path.join(self.folder, name), encoding="utf-8") as tree:
            return Node(json.load(tree))

    def picture(self, name, rows=None):
        return Picture(os.path.join(self.folder, name), rows)

    def store(self):
        """The stored progress as {key: value}, from the store file; {} when nothing was stored."""
        values, path = {}, os.path.join(self.folder, "data", "store.xml")
        if not os.path.exists(path):
            return values
        for entry in ElementTree.parse(path).getroot():
            text, kind = entry.get("value"), entry.get("type")
            values[entry.get("key")] = (text == "true") if kind == "bool" else int(text)
        return values


class Game:
    """The game binary and this checker's work folder, from the command line."""

    def __init__(self):
        parser = argparse.ArgumentParser()
        parser.add_argument("--game", required=True, help="the sketch-hoops binary")
        parser.add_argument("--work", required=True, help="a folder for the runs (emptied first)")
        arguments = parser.parse_args()
        self.binary, self.work = arguments.game, arguments.work
        shutil.rmtree(self.work, ignore_errors=True)
        os.makedirs(self.work)

    def play(self, script=None, run="run", store=None, options=(), draw=False, keep_data_of=None, status=0,
             timeout=60):
        """Runs the game headless in WORK/run: the script from this folder, a trace, the
        data folder WORK/run/data seeded with `store` (or the data of an earlier run).
        Drawing is done only for shots unless `draw` is set. `status` is the exit status expected."""
        folder = os.path.join(self.work, run)
        os.makedirs(folder)
        data = os.path.join(folder, "data")
        if keep_data_of:
            shutil.copytree(os.path.join(keep_data_of.folder, "data"), data)
        else:
            os.makedirs(data)
        if store is not None:
            with open(os.path.join(data, "store.xml"), "w", encoding="utf-8") as stored:
                stored.write(store_xml(store))
        command = [self.binary, "--headless", "--trace", "trace.jsonl", "--data-dir", "data", "--lang", "en"]
        if script:
            command += ["--script", os.path.join(HERE, script)]
        if not draw:
            command.append("--skip-drawing")
        command += list(options)
        finished = subprocess.run(command, cwd=folder, capture_output=True, text=True, timeout=timeout)
        result = Result(folder, finished.returncode, finished.stdout, finished.stderr)
        check(finished.returncode == status,
              "%s: exit status %d, expected %d: %s" % (run, finished.returncode, status, finished.stderr.strip()[-300:]))
        return result
