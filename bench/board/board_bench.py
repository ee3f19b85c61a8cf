"""The world board's figures on this machine, on loopback, each measured side by side with
its baseline where it has one:

  verification   CPU of one three-minute session's --verify (simulated), beside the same
                 replay run headless with --skip-drawing (the way before the simulation)
  verifiers      verifications a second with 1, 2, ... processes at once, up to the cores
  reads          board reads a second and their latency at 1000 concurrent clients
  posts          posts a second through the server (each verified), and their latency

python3 bench/board/board_bench.py --board build/sketch-hoops-board --game build/sketch-hoops
    --load build/board-load [--work DIR] [--quick] [--clients N]"""

import argparse
import json
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "board"))
import boardkit  # noqa: E402

THREE_MINUTES = 3 * 60 * 60


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def cpu_ms(command, runs, environment=None):
    """Median CPU milliseconds of a command over runs (each alone)."""
    samples = []
    for _ in range(runs):
        before = children_cpu()
        subprocess.run(command, check=False, capture_output=True, timeout=60, env=environment)
        samples.append((children_cpu() - before) * 1000)
    return statistics.median(samples)


def memory_environment():
    """The server verifies in a folder in memory (/dev/shm) where there is one, so that the
    game's saves in its throwaway data folder skip the disk's syncs."""
    return dict(os.environ, TMPDIR="/dev/shm") if os.access("/dev/shm", os.W_OK) else None


def verification(game, work, runs):
    replay = os.path.join(work, "three-minutes.replay")
    subprocess.run([game, "--headless", "--simulate", "--autoplay=0.8", "--seed", "3", "--frames", str(THREE_MINUTES),
                    "--record-input", replay, "--data-dir", os.path.join(work, "record-data"), "--mute"],
                   check=True, capture_output=True)
    code = os.path.join(work, "three-minutes.code")
    with open(code, "w") as out:
        out.write(subprocess.run([game, "--share-code", replay], check=True, capture_output=True,
                                 text=True).stdout)
    in_memory = memory_environment()
    simulated, on_memory, drawn_skipped = [], [], []
    for _ in range(runs):  # interleaved, so that all see the same machine
        simulated.append(cpu_ms([game, "--verify", code, "--mute"], 1))
        on_memory.append(cpu_ms([game, "--verify", code, "--mute"], 1, in_memory))
        drawn_skipped.append(cpu_ms([game, "--headless", "--script", replay, "--skip-drawing", "--mute"], 1))
    sim, memory, old = statistics.median(simulated), statistics.median(on_memory), statistics.median(drawn_skipped)
    print("verification  a three-minute session: %.1f ms CPU (--verify, simulated, data folder in memory as the "
          "server runs it), %.1f ms (on disk) vs %.1f ms (--headless --skip-drawing): %.2fx; target <= 20 ms" % (
              memory, sim, old, old / memory if memory else 0))
    return code


def verifiers(game, code, cores, per_process):
    def one_process(count):
        for _ in range(count):
            subprocess.run([game, "--verify", code, "--mute"], capture_output=True, timeout=60,
                           env=memory_environment())

    rates = []
    processes = 1
    while processes <= cores:
        threads = [threading.Thread(target=one_process, args=(per_process,)) for _ in range(processes)]
        started = time.perf_counter()
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        rate = processes * per_process / (time.perf_counter() - started)
        rates.append((processes, rate))
        processes *= 2
    print("verifiers     verifications a second: " + ", ".join(
        "%d process%s %.0f (%.0f a core)" % (p, "" if p == 1 else "es", r, r / p) for p, r in rates))


def reads(board_binary, game, load, work, codes, seconds, clients, rate):
    server = boardkit.BoardServer(board_binary, game, "sqlite:" + os.path.join(work, "reads.sqlite"),
                                  os.path.join(work, "reads"),
                                  ["--posts-per-minute", "100000", "--workers", str(clients + 64)]).start()
    try:
        for i, code in enumerate(codes):
            boardkit.post(server.port, "Reader %d" % i, "r" * 40, code)
        figures = json.loads(subprocess.run(
            [load, "--port", str(server.port), "--clients", str(clients), "--rate", str(rate), "--seconds",
             str(seconds)], check=True, capture_output=True, text=True, timeout=seconds + 180).stdout)
    finally:
        server.stop()
    print("reads         %d clients asking %d/s: %.0f answered/s, p50 %.2f ms, p99 %.2f ms, max %.1f ms, %d failed; "
          "target >= 5000/s, p99 <= 10 ms" % (clients, rate, figures["answered_per_s"], figures["p50_ms"],
                                            figures["p99_ms"], figures["max_ms"], figures["failures"]))


def posts(board_binary, game, work, codes, posters):
    server = boardkit.BoardServer(board_binary, game, "sqlite:" + os.path.join(work, "posts.sqlite"),
                                  os.path.join(work, "posts"), ["--posts-per-minute", "100000"]).start()
    latencies, lock, pending = [], threading.Lock(), list(codes)

    def poster():
        while True:
            with lock:
                if not pending:
                    return
                code = pending.pop()
            started = time.perf_counter()
            status, _ = boardkit.post(server.port, "Poster", "p" * 40, code)
            with lock:
                latencies.append(((time.perf_counter() - started) * 1000, status))

    try:
        started = time.perf_counter()
        threads = [threading.Thread(target=poster) for _ in range(posters)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        elapsed = time.perf_counter() - started
    finally:
        server.stop()
    times = sorted(ms for ms, _ in latencies)
    verified = sum(1 for _, status in latencies if status == 201)
    print("posts         %d posts by %d posters: %.0f posts/s, p50 %.0f ms, p99 %.0f ms, %d verified" % (
        len(times), posters, len(times) / elapsed, times[len(times) // 2], times[int(len(times) * 0.99)], verified))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--board", required=True)
    parser.add_argument("--game", required=True)
    parser.add_argument("--load", required=True)
    parser.add_argument("--work")
    parser.add_argument("--quick", action="store_true")
    parser.add_argument("--clients", type=int, default=1000, help="concurrent readers")
    arguments = parser.parse_args()
    work = arguments.work or tempfile.mkdtemp(prefix="board-bench-")
    os.makedirs(work, exist_ok=True)
    cores = len(os.sched_getaffinity(0))
    quick = arguments.quick
    try:
        code = verification(arguments.game, work, 3 if quick else 15)
        verifiers(arguments.game, code, cores, 3 if quick else 12)
        codes = boardkit.make_sessions(arguments.game, os.path.join(work, "sessions"), range(1, 21 if quick else 81))
        reads(arguments.board, arguments.game, arguments.load, work, codes[:20], 2 if quick else 5, arguments.clients,
              6000)
        posts(arguments.board, arguments.game, work, codes, 2 * cores)
    finally:
        if not arguments.work:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
