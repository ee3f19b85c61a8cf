"""The world board's server against one storage, on loopback: posts of real sessions are
verified and deduplicated, the board and the replays read back, hostile input gets a clear
status and leaves the board as it was, an entry is renamed by its own player only and hidden
by the operator only, and no answered post is lost when the server is killed mid-stream (or,
with PostgreSQL, when the database restarts under load)."""

import argparse
import json
import os
import random
import shutil
import socket
import sys
import threading
import time

import boardkit
from boardkit import call, post

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


parser = argparse.ArgumentParser()
parser.add_argument("--backend", choices=["sqlite", "postgresql"], required=True)
parser.add_argument("--board", required=True)
parser.add_argument("--game", required=True)
parser.add_argument("--work", required=True)
parser.add_argument("--server-option", action="append", default=[],
                    help="an option every server started here is given (repeat for more)")
arguments = parser.parse_args()
shutil.rmtree(arguments.work, ignore_errors=True)
os.makedirs(arguments.work)
work = arguments.work

TOKEN = "operator-" + "%032x" % random.getrandbits(128)
ALICE, BOB = "a" * 20 + "%024x" % random.getrandbits(96), "b" * 20 + "%024x" % random.getrandbits(96)

postgres = None
if arguments.backend == "postgresql":
    postgres = boardkit.Postgres(os.path.join(work, "postgres")).start()
    database = postgres.url()
else:
    database = "sqlite:" + os.path.join(work, "board.sqlite")

servers = []


# The first server's folders are given relative to where it starts, as a shell user might.
def server(options=(), folder="server"):
    place = os.path.join(work, folder)
    started = boardkit.BoardServer(arguments.board, arguments.game, database,
                                   os.path.relpath(place) if not servers else place,
                                   ["--posts-per-minute", "100000", "--verifiers", "3"] + arguments.server_option
                                   + list(options),
                                   {"SKETCH_BOARD_OPERATOR_TOKEN": TOKEN})
    servers.append(started)
    return started.start()


def board(port, period="all", limit=100):
    status, body = call(port, "GET", "/api/board?period=%s&limit=%d" % (period, limit))
    check(status == 200, "the board answers: %s %s" % (status, body))
    return body.get("rows", []) if isinstance(body, dict) else []


try:
    codes = boardkit.make_sessions(arguments.game, os.path.join(work, "sessions"), range(1, 61))
    main = server()
    port = main.port

    # A real session: verified at the score the game itself plays it to.
    status, answer = post(port, "Jun", ALICE, codes[0])
    check(status == 201 and answer["status"] == "verified" and answer["score"] > 0 and answer["reason"] is None,
          "a session with a finished game is verified: %s %s" % (status, answer))
    first_id = answer.get("id")
    verified = json.loads(__import__("subprocess").run(
        [arguments.game, "--verify", "/dev/stdin"], input=codes[0], capture_output=True, text=True).stdout)
    check(answer.get("score") == verified["score"], "the board's score is the replay's: %s %s" % (answer, verified))

    # The same game again, by anyone, is the first poster's one entry.
    status, again = post(port, "Someone", BOB, codes[0])
    check(status == 201 and again["id"] == first_id, "the same game posted twice is one entry: %s" % again)
    rows = board(port)
    check([(r["id"], r["name"]) for r in rows] == [(first_id, "Jun")], "one row, the first poster's: %s" % rows)
    check(rows and rows[0]["rank"] == 1 and rows[0]["at"].endswith("Z"), "a row has its rank and time: %s" % rows)
    for period in ("day", "week"):
        check([r["id"] for r in board(port, period)] == [first_id], "the new entry is on the %s's board" % period)
    status, code = call(port, "GET", "/api/replays/%d" % first_id)
    check(status == 200 and code == codes[0], "the entry's replay is its share code")

    # Hostile input: a clear status, and the board as it was.
    before = board(port)
    header = '{"name":"x","player":"%s","replay":"' % ALICE
    cases = [
        ("forged code", {"name": "Eve", "player": ALICE, "replay": "Z" + codes[1][1:]}, 400),
        ("garbage code", {"name": "Eve", "player": ALICE, "replay": "<script>alert(1)</script>"}, 400),
        ("SQL in the code", {"name": "Eve", "player": ALICE, "replay": "'; DROP TABLE entries; --"}, 400),
        ("SQL in the player", {"name": "Eve", "player": "' OR 1=1; DROP TABLE jobs; --" + "x" * 20,
                               "replay": codes[1]}, 400),
        ("control character", {"name": "Eve\u0007", "player": ALICE, "replay": codes[1]}, 400),
        ("markup name", {"name": "<b>Eve</b>", "player": ALICE, "replay": codes[1]}, 400),
        ("invisible character", {"name": "E\u200bve", "player": ALICE, "replay": codes[1]}, 400),
        ("long name", {"name": "E" * 17, "player": ALICE, "replay": codes[1]}, 400),
        ("no name", {"player": ALICE, "replay": codes[1]}, 400),
        ("enormous code", {"name": "Eve", "player": ALICE, "replay": "A" * 70000}, 413),
    ]
    for label, body, expected in cases:
        status, answer = call(port, "POST", "/api/scores", body)
        check(status == expected and isinstance(answer, dict) and answer.get("status") == "rejected" and
              answer.get("reason"), "%s: %d with a reason, got %s %s" % (label, expected, status, answer))
    status, answer = call(port, "POST", "/api/scores", b"{" * 200000)
    check(status == 413, "an enormous body: 413, got %s" % status)
    status, answer = call(port, "POST", "/api/scores", b'{"name": "Eve", "player"')
    check(status == 400, "a half JSON body: 400, got %s %s" % (status, answer))
    for query in ("period=all%27%3BDROP%20TABLE%20entries%3B--", "period=year", "limit=0", "limit=101",
                  "limit=1%3BDELETE"):
        status, _ = call(port, "GET", "/api/board?" + query)
        check(status == 400, "board?%s: 400, got %s" % (query, status))
    for path in ("/api/replays/1%20OR%201=1", "/api/replays/999999999", "/api/replays/-1"):
        check(call(port, "GET", path)[0] == 404, "%s: 404" % path)
    # Cut in half the session holds (at most) the games before the cut; a session with none is refused.
    replay_of_none = codes[2][:12]
    status, answer = post(port, "Eve", ALICE, replay_of_none)
    check(status in (400, 422) and answer["status"] == "rejected", "a session of no finished game: %s" % answer)
    # SQL in a name is a name like any other.
    status, answer = post(port, "x');DROP TABLE e", BOB, codes[1])
    check(status == 201, "a name that reads as SQL is only a name: %s %s" % (status, answer))
    status, answer = post(port, "김민준", BOB, codes[2])
    check(status == 201, "a Hangul name: %s %s" % (status, answer))
    rows = board(port)
    check({r["name"] for r in rows} == {"Jun", "x');DROP TABLE e", "김민준"} and
          all(r in rows for r in before), "only the two good posts joined the board: %s" % rows)
    bob_id = [r["id"] for r in rows if r["name"] == "김민준"][0]

    # Slow and half-sent requests are dropped, and meanwhile others are answered.
    slow = []
    for partial in (b"GET /api/board HTTP/1.1\r\nHost: x\r\n", b"POST /api/scores HTTP/1.1\r\nContent-Length: 5000\r\n"
                                                              b"Content-Type: application/json\r\n\r\n{\"name\":"):
        sock = socket.create_connection(("127.0.0.1", port))
        sock.sendall(partial)
        slow.append(sock)
    started = time.time()
    check(call(port, "GET", "/api/board", timeout=2)[0] == 200, "others are answered while requests hang half-sent")
    for sock in slow:
        sock.settimeout(15)
        try:
            dropped = sock.recv(4096) is not None
        except socket.timeout:
            dropped = False
        check(dropped, "a half-sent request is dropped")
        sock.close()
    check(time.time() - started < 12, "half-sent requests are dropped within the read timeout")

    # Renames by the entry's own player only; hiding by the operator only.
    rename = lambda entry, player, name: call(port, "POST", "/api/entries/%d/name" % entry,
                                              {"player": player, "name": name})
    check(rename(first_id, BOB, "Taken")[0] == 403, "another player cannot rename an entry")
    check(rename(first_id, ALICE, "<i>x</i>")[0] == 400, "a rename is held to the name rules")
    check(rename(first_id, ALICE, "Jun K.")[0] == 200, "the entry's player renames it")
    check([r["name"] for r in board(port) if r["id"] == first_id] == ["Jun K."], "the board shows the new name")
    hide = lambda entry, token: call(port, "POST", "/api/entries/%d/hide" % entry,
                                     headers={"Authorization": "Bearer " + token} if token else {})
    check(hide(bob_id, None)[0] == 403 and hide(bob_id, TOKEN[:-1] + "x")[0] == 403, "no token, no hiding")
    check(hide(bob_id, TOKEN)[0] == 200, "the operator hides an entry")
    check(bob_id not in [r["id"] for r in board(port)] and call(port, "GET", "/api/replays/%d" % bob_id)[0] == 404,
          "a hidden entry is off the board and its replay gone")

    # Too many posts from one address: 429.
    strict = server(["--posts-per-minute", "2"], folder="strict")
    statuses = [post(strict.port, "Eve", "e" * 40, "Z")[0] for _ in range(8)]
    check(statuses[:5] == [400] * 5 and statuses[5:] == [429] * 3, "past the burst, 429: %s" % statuses)
    strict.stop()

    # Killed at random moments during a stream of posts: every post answered 201 is on the board.
    answered, lock = {}, threading.Lock()
    next_code = iter(codes[3:35])
    random.seed(30)

    def poster(target_port, stop):
        while not stop.is_set():
            with lock:
                code = next(next_code, None)
            if code is None:
                return
            try:
                status, answer = post(target_port, "Kill", ALICE, code, timeout=20)
            except (OSError, ValueError):
                continue
            if status == 201:
                with lock:
                    answered[answer["id"]] = code

    main.kill()
    for round_number in range(6):
        target = server(folder="killed")
        stop = threading.Event()
        threads = [threading.Thread(target=poster, args=(target.port, stop)) for _ in range(4)]
        for thread in threads:
            thread.start()
        time.sleep(random.uniform(0.3, 1.0))
        target.kill()
        stop.set()
        for thread in threads:
            thread.join(timeout=30)
    survivor = server(folder="survivor")
    on_board = {r["id"] for r in board(survivor.port, limit=100)}
    lost = [entry for entry in answered if entry not in on_board]
    check(answered and not lost, "every post answered 201 survives the kills (%d answered, lost %s)" % (
        len(answered), lost))
    print("6 kills mid-stream: %d posts answered 201, all on the board" % len(answered))
    check(all(call(survivor.port, "GET", "/api/replays/%d" % entry)[1] == code for entry, code in answered.items()),
          "and its replay is whole")

    if postgres:
        # The database restarts under load: the server reconnects; no answered post is lost.
        answered.clear()
        next_code = iter(codes[35:-1])
        stop = threading.Event()
        threads = [threading.Thread(target=poster, args=(survivor.port, stop)) for _ in range(3)]
        for thread in threads:
            thread.start()
        time.sleep(0.3)
        postgres.restart()
        time.sleep(1.0)
        stop.set()
        for thread in threads:
            thread.join(timeout=60)
        status, answer = post(survivor.port, "After", ALICE, codes[-1])
        check(status == 201, "after the database's restart, posts are verified again: %s %s" % (status, answer))
        on_board = {r["id"] for r in board(survivor.port, limit=100)}
        check(answered and not [entry for entry in answered if entry not in on_board],
              "no post answered 201 across the restart is lost (%d answered)" % len(answered))
        print("database restart under load: %d posts answered 201, all on the board" % len(answered))
finally:
    for running in servers:
        try:
            running.stop()
        except Exception:
            pass
    if postgres:
        postgres.stop()

for failure in failures:
    print("FAILED: " + failure)
print("all checks passed" if not failures else "%d checks failed" % len(failures))
sys.exit(1 if failures else 0)
