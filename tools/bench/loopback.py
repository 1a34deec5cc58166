"""What the server benches share: a quindle-server on a database of its own, HTTP/1.1 exchanges from a chosen loopback
address, with or without keeping the connection, and readings of the server's process.

The whole of 127.0.0.0/8 is loopback, so that a client can speak from an address of its own, as players do.
"""
import asyncio
import json
import os
import resource
import signal
import subprocess
import sys

# Longer than any head of the server's answers.
MOST_HEAD_BYTES = 64 * 1024


# How a sanitizer's report begins.
SANITIZER_ERRORS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "WARNING: ThreadSanitizer", "runtime error:")
SANITIZER_LINES = 12


class Server:
    """A quindle-server on a free loopback port, on the database `folder`/players.db, for the time of a `with`. What it
    says on its standard error is kept in `folder`/server.log."""

    def __init__(self, command, folder):
        self.command = command + ["--port", "0", "--db", f"{folder}/players.db"]
        self.log = f"{folder}/server.log"

    def __enter__(self):
        with open(self.log, "w") as log:
            self.process = subprocess.Popen(self.command, stdout=subprocess.PIPE, stderr=log, text=True)
        line = self.process.stdout.readline()
        if not line:
            self.process.wait(timeout=30)
            with open(self.log, errors="replace") as log:
                said = log.read().strip()
            raise RuntimeError(f"{self.command[0]} did not start: {said[-2000:]}")
        self.port = int(line.rpartition(":")[2])
        self.pid = self.process.pid
        return self

    def __exit__(self, *_):
        self.process.terminate()
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def exit_status(self):
        """None while the server runs; else how it ended, as a signal's name or an exit code."""
        status = self.process.poll()
        if status is None:
            return None
        return signal.Signals(-status).name if status < 0 else f"exit {status}"

    def resident_megabytes(self):
        """0 once the process has ended."""
        try:
            return resident_megabytes(self.pid)
        except (OSError, StopIteration):
            return 0.0

    def sanitizer_report(self):
        """The first lines of what a sanitizer reported, from its first error on; empty when none did."""
        try:
            with open(self.log, errors="replace") as log:
                lines = log.read().splitlines()
        except OSError:
            return []
        first = next((at for at, line in enumerate(lines) if any(error in line for error in SANITIZER_ERRORS)), None)
        return [] if first is None else [line[:240] for line in lines[first:first + SANITIZER_LINES]]

    def descriptors(self):
        try:
            return len(os.listdir(f"/proc/{self.pid}/fd"))
        except OSError:
            return 0


def resident_megabytes(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) / 1024 for line in status if line.startswith("VmRSS:"))


def stop_servers_when_terminated():
    """A `kill` of the bench leaves its `with` blocks as an error would, so that no server it started stays behind."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))


def raise_descriptor_limit():
    """Lets this process hold as many sockets as the machine allows it; returns that number."""
    _, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    return hard


def percentile(times, share):
    return round(times[min(len(times) - 1, int(len(times) * share))], 1) if times else None


def request_bytes(path, body, close=True, method="POST"):
    connection = "Connection: close\r\n" if close else ""
    return (f"{method} {path} HTTP/1.1\r\nHost: localhost\r\n{connection}"
            f"Content-Type: application/json\r\nContent-Length: {len(body)}\r\n\r\n").encode() + body


class Closed(ConnectionError):
    """The server closed the connection before a whole answer."""


async def read_answer(reader):
    """Reads one answer: its status, whether the server keeps the connection, and its body."""
    try:
        head = await reader.readuntil(b"\r\n\r\n")
    except asyncio.IncompleteReadError as cut:
        raise Closed("no whole head") from cut
    except asyncio.LimitOverrunError as long:
        raise Closed("a head too long") from long
    lines = head.decode("latin-1").split("\r\n")
    status = int(lines[0].split(" ", 2)[1])
    fields = {}
    for line in lines[1:]:
        name, _, value = line.partition(":")
        fields[name.strip().lower()] = value.strip().lower()
    keep = lines[0].startswith("HTTP/1.1") and "close" not in fields.get("connection", "")
    try:
        if "chunked" in fields.get("transfer-encoding", ""):
            parts = []
            while size := int((await reader.readuntil(b"\r\n")).split(b";")[0], 16):
                parts.append(await reader.readexactly(size))
                await reader.readexactly(2)
            while await reader.readuntil(b"\r\n") != b"\r\n":
                pass
            body = b"".join(parts)
        elif "content-length" in fields:
            body = await reader.readexactly(int(fields["content-length"]))
        else:
            body, keep = await reader.read(), False
    except asyncio.IncompleteReadError as cut:
        raise Closed("no whole body") from cut
    return status, keep, body


class Connection:
    """An HTTP/1.1 client that speaks from `source` and keeps its connection where the server does, or makes one for
    each request with `keep=False`. `connections` counts the connections that it made."""

    def __init__(self, port, source, keep=True):
        self.port = port
        self.source = source
        self.keep = keep
        self.reader = self.writer = None
        self.connections = 0

    async def exchange(self, path, message, timeout=30):
        """Sends one request and returns the answer's status and JSON, or None for a body that is none."""
        body = message if isinstance(message, bytes) else json.dumps(message).encode()
        for attempt in range(2):
            fresh = self.writer is None
            if fresh:
                self.reader, self.writer = await asyncio.wait_for(asyncio.open_connection(
                    "127.0.0.1", self.port, local_addr=(self.source, 0), limit=MOST_HEAD_BYTES), timeout)
                self.connections += 1
            try:
                self.writer.write(request_bytes(path, body, close=not self.keep))
                status, keep, answer = await asyncio.wait_for(read_answer(self.reader), timeout)
            except (Closed, ConnectionResetError, BrokenPipeError):
                self.close()
                # A kept connection that the server closed while it was idle is made again once.
                if fresh or attempt:
                    raise
                continue
            except BaseException:
                self.close()
                raise
            if not (keep and self.keep):
                self.close()
            return status, json.loads(answer) if answer.strip() else None

    def close(self):
        if self.writer is not None:
            self.writer.close()
            self.reader = self.writer = None


async def post(port, path, message, source, timeout=30):
    """One request on a connection of its own: the answer's status and JSON."""
    connection = Connection(port, source, keep=False)
    try:
        return await connection.exchange(path, message, timeout)
    finally:
        connection.close()
