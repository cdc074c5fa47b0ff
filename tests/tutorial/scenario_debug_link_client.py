#!/usr/bin/env python3
"""A scenario author's desktop tool, as the scenario debug link's tests drive it.

usage: scenario_debug_link_client.py PORT OUTFILE ACTION...

Connects to 127.0.0.1:PORT, prints its own port as its first line (the test
peer protocol) and runs the actions in order:
  send:FILE     sends the bytes of FILE in one write
  chunks:N:FILE sends the bytes of FILE N bytes at a time, each write flushed
                on its own (the link must join them)
  wait:FILE     waits until FILE exists (the test's go-ahead)
  recv:COUNT    reads until COUNT touch messages ("x,y") arrived and appends
                them, one a line, to OUTFILE
  close         closes the connection
It stops when its standard input closes, as every test peer does."""
import os
import re
import socket
import sys
import threading
import time

TOUCH = re.compile(rb"-?\d+(\.\d+)?(E[-+]?\d+)?,-?\d+(\.\d+)?(E[-+]?\d+)?")


def watch_stdin():
    sys.stdin.read()
    os._exit(0)


def main():
    port, outfile, actions = int(sys.argv[1]), sys.argv[2], sys.argv[3:]
    conn = socket.create_connection(("127.0.0.1", port), timeout=20)
    conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    print(conn.getsockname()[1], flush=True)
    threading.Thread(target=watch_stdin, daemon=True).start()
    received = b""
    for action in actions:
        kind, _, arg = action.partition(":")
        if kind == "send":
            with open(arg, "rb") as f:
                conn.sendall(f.read())
        elif kind == "chunks":
            size, _, path = arg.partition(":")
            with open(path, "rb") as f:
                data = f.read()
            for at in range(0, len(data), int(size)):
                conn.sendall(data[at:at + int(size)])
                # Separate reads on the other side, not one joined by the kernel.
                time.sleep(0.05)
        elif kind == "wait":
            while not os.path.exists(arg):
                time.sleep(0.01)
        elif kind == "recv":
            # Messages have no framing: a read may hold several or part of one.
            while len(TOUCH.findall(received)) < int(arg):
                data = conn.recv(8192)
                if not data:
                    break
                received += data
            with open(outfile, "ab") as f:
                for match in re.finditer(TOUCH, received):
                    f.write(match.group(0) + b"\n")
            received = b""
        elif kind == "close":
            conn.close()
    time.sleep(30)


if __name__ == "__main__":
    main()
