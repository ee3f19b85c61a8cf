"""What the board's checks and its benchmark share: sessions made by the game's scripted
player, a board server started and stopped on loopback, a PostgreSQL 15 of its own in a
temporary folder, and plain HTTP calls. Everything listens on 127.0.0.1 only."""

import http.client
import json
import os
import pwd
import shutil
import signal
import socket
import subprocess
import time

PG_BIN = "/usr/lib/postgresql/15/bin"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def make_sessions(game, folder, seeds, frames=1800, accuracy="0.3"):
    """Share codes of the scripted player's sessions, one for each seed."""
    os.makedirs(folder, exist_ok=True)
    codes = []
    for seed in seeds:
        replay = os.path.join(folder, "session-%d.replay" % seed)
        subprocess.run([game, "--headless", "--simulate", "--autoplay=" + accuracy, "--seed", str(seed), "--frames",
                        str(frames), "--record-input", replay, "--data-dir", os.path.join(folder, "data-%d" % seed),
                        "--mute"], check=True, capture_output=True, timeout=60)
        codes.append(subprocess.run([game, "--share-code", replay], check=True, capture_output=True, text=True,
                                    timeout=30).stdout.strip())
    return codes


def call(port, method, path, body=None, headers=None, timeout=30):
    """(status, parsed JSON or text) of one request."""
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=timeout)
    try:
        data = body if isinstance(body, (bytes, type(None))) else json.dumps(body).encode()
        connection.request(method, path, body=data, headers=dict(headers or {}, **(
            {"Content-Type": "application/json"} if data is not None else {})))
        response = connection.getresponse()
        text = response.read().decode("utf-8", "replace")
    finally:
        connection.close()
    if response.getheader("Content-Type", "").startswith("application/json"):
        return response.status, json.loads(text)
    return response.status, text


def post(port, name, player, code, **options):
    return call(port, "POST", "/api/scores", {"name": name, "player": player, "replay": code}, **options)


class BoardServer:
    """sketch-hoops-board on a loopback port of its own, until stop() or kill()."""

    def __init__(self, binary, game, database, folder, options=(), environment=None):
        self.binary, self.game, self.database, self.folder = binary, game, database, folder
        self.options, self.environment = list(options), environment or {}
        self.port = free_port()
        self.process = None
        os.makedirs(folder, exist_ok=True)

    def start(self, wait=10):
        self.log = open(os.path.join(self.folder, "server.log"), "ab")
        temporary = os.path.join(self.folder, "tmp")
        os.makedirs(temporary, exist_ok=True)
        self.process = subprocess.Popen(
            [self.binary, "--listen", "127.0.0.1:%d" % self.port, "--db", self.database, "--game", self.game,
             "--temp", temporary] + self.options,
            stdout=self.log, stderr=self.log, env=dict(os.environ, **self.environment))
        deadline = time.time() + wait
        while time.time() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError("the board server exited with %d" % self.process.returncode)
            try:
                if call(self.port, "GET", "/api/health", timeout=1)[0] == 200:
                    return self
            except OSError:
                time.sleep(0.02)
        raise RuntimeError("the board server did not answer in %d s" % wait)

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait(timeout=10)
        self.log.close()

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            self.log.close()
        return self.process.returncode if self.process else None


class Postgres:
    """A PostgreSQL 15 cluster in a temporary folder, run by an unprivileged user (the
    "postgres" user when run as root), on a loopback port, trusted for loopback only."""

    def __init__(self, folder):
        self.folder = os.path.abspath(folder)
        self.data = os.path.join(self.folder, "pgdata")
        self.port = free_port()
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(self.folder)
        self.user = None
        if os.geteuid() == 0:
            self.user = pwd.getpwnam("postgres" if _has_user("postgres") else "nobody")
            os.chown(self.folder, self.user.pw_uid, self.user.pw_gid)
        self._run(["initdb", "-D", self.data, "-A", "trust", "-U", "board", "--no-sync", "-E", "UTF8"])

    def _run(self, arguments, check=True):
        command = [os.path.join(PG_BIN, arguments[0])] + arguments[1:]
        if self.user:
            command = ["setpriv", "--reuid", str(self.user.pw_uid), "--regid", str(self.user.pw_gid),
                       "--clear-groups"] + command
        return subprocess.run(command, check=check, capture_output=True, text=True, timeout=120, cwd=self.folder)

    def _options(self):
        return ["-o", "-p %d -c listen_addresses=127.0.0.1 -k %s" % (self.port, self.folder), "-l",
                os.path.join(self.folder, "pg.log"), "-w", "-t", "60"]

    def start(self):
        self._run(["pg_ctl", "-D", self.data] + self._options() + ["start"])
        return self

    def stop(self, mode="fast"):
        self._run(["pg_ctl", "-D", self.data, "-m", mode, "-w", "stop"], check=False)

    def restart(self):
        """Stops the server, with every connection, and starts it again on the same port."""
        self._run(["pg_ctl", "-D", self.data, "-m", "fast"] + self._options() + ["restart"])

    def url(self):
        return "postgresql://board@127.0.0.1:%d/postgres" % self.port


def _has_user(name):
    try:
        pwd.getpwnam(name)
        return True
    except KeyError:
        return False
