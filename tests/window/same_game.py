#!/usr/bin/env python3
"""Whether a replay's trace played the game of a window session: the same throws (the gauge
level of each, as the game logs it) and, for every stored key the replay wrote, the value the
session left in its store.xml (a session whose every throw missed wrote none, and its replay
must write nothing either).

usage: same_game.py WINDOW_LOG TRACE STORE_XML THROWS LABEL
Exits 1, saying what differs, when the two differ or the session made not THROWS throws."""
import json
import re
import sys
import xml.etree.ElementTree as ET

window_log, trace_path, store_path, throws, label = sys.argv[1:]
pattern = re.compile(r"Gauge Scale value = [0-9.]+")
played = pattern.findall(open(window_log).read())
trace = [json.loads(line) for line in open(trace_path)]
replayed = [m for e in trace if e["ev"] == "log" for m in pattern.findall(e["text"])]
if len(played) != int(throws) or played != replayed:
    sys.exit(f"throws in the session {played}, in the replay {replayed}")
last = {e["key"]: str(e["value"]).lower() for e in trace if e["ev"] == "store"}
try:
    stored = {e.get("key"): e.get("value") for e in ET.parse(store_path).getroot()}
except FileNotFoundError:
    # Every throw missed (a hand held a few milliseconds off the scoring band, as on a loaded
    # machine): the session never wrote its store, and the replay must not have either.
    if last:
        sys.exit(f"the session stored nothing, the replay wrote {last}")
    print(f"{label}: replayed throws", replayed, "and, as in the session, stored nothing")
    sys.exit(0)
if any(last.get(key) != value for key, value in stored.items() if key in last) or "bestscore" not in last:
    sys.exit(f"stored in the session {stored}, written in the replay {last}")
print(f"{label}: replayed throws", replayed, "stored", {k: last[k] for k in sorted(last)})
