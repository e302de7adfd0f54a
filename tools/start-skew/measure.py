#!/usr/bin/env python3
"""How far apart two paired players' races start, in real windows.

Starts a private mosquitto and an X server of its own, then, PAIRINGS times,
two game programs at once, each with its own data folder and the broker in its
native.json, both straight into versus. A race starts for a player when its
countdown ends (the log line "the race starts", stamped as it reaches this
script). Prints each pairing's skew, then the median and the worst.
With STALL, the second program is stopped for STALL seconds as soon as it is
paired, as a busy or slow machine would hold it.

usage: measure.py PROGRAM [PAIRINGS [STALL]]
"""

import json
import os
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

RACE_STARTS = "the race starts"
PAIRED = "matched with"
TIMEOUT_SECONDS = 60.0


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def start_broker(folder):
    port = free_port()
    config = os.path.join(folder, "mosquitto.conf")
    with open(config, "w", encoding="utf-8") as out:
        out.write(f"listener {port} 127.0.0.1\nallow_anonymous true\npersistence false\n")
    broker = subprocess.Popen(["mosquitto", "-c", config], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        try:
            socket.create_connection(("127.0.0.1", port), timeout=0.1).close()
            return broker, port
        except OSError:
            time.sleep(0.05)
    broker.terminate()
    sys.exit("measure.py: the broker did not start")


def start_display():
    for number in range(90, 120):
        if not os.path.exists(f"/tmp/.X{number}-lock"):
            server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1.0)
            return server, f":{number}"
    sys.exit("measure.py: no free X display")


class Player:
    def __init__(self, program, folder, name, port, display, stall=0.0):
        os.makedirs(folder)
        with open(os.path.join(folder, "native.json"), "w", encoding="utf-8") as out:
            json.dump({"broker.host": "127.0.0.1", "broker.port": port, "playerName": name}, out)
        env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", BRINDLETON_WINDOW="540x960")
        self.started = None
        self.stall = stall
        self.process = subprocess.Popen([program, "--data-dir", folder, "--play", "versus"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, bufsize=1)
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for line in self.process.stderr:
            if PAIRED in line and self.stall > 0.0:
                self.process.send_signal(signal.SIGSTOP)
                time.sleep(self.stall)
                self.process.send_signal(signal.SIGCONT)
            if RACE_STARTS in line and self.started is None:
                self.started = time.monotonic()

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def pairing(program, folder, port, display, index, stall):
    one = Player(program, os.path.join(folder, f"{index}a"), "One", port, display)
    two = Player(program, os.path.join(folder, f"{index}b"), "Two", port, display, stall)
    until = time.monotonic() + TIMEOUT_SECONDS
    while time.monotonic() < until and (one.started is None or two.started is None):
        time.sleep(0.01)
    one.stop()
    two.stop()
    if one.started is None or two.started is None:
        return None
    return abs(one.started - two.started) * 1000.0


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    pairings = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    stall = float(sys.argv[3]) if len(sys.argv) > 3 else 0.0
    folder = tempfile.mkdtemp(prefix="brindleton-start-skew-")
    broker, port = start_broker(folder)
    server, display = start_display()
    skews = []
    try:
        for index in range(pairings):
            skew = pairing(program, folder, port, display, index, stall)
            print(f"pairing {index + 1}: " + ("no race started" if skew is None else f"{skew:.1f} ms"), flush=True)
            if skew is not None:
                skews.append(skew)
    finally:
        server.terminate()
        broker.terminate()
        server.wait()
        broker.wait()
        shutil.rmtree(folder, ignore_errors=True)
    if skews:
        print(f"{len(skews)} races: median {statistics.median(skews):.1f} ms, worst {max(skews):.1f} ms")


if __name__ == "__main__":
    main()
