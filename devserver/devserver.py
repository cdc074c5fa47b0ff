#!/usr/bin/python3
"""Local development server: the client's stand-in peer for tests and scripts/run.

Binds 127.0.0.1 only. Prints the bound port alone on its first line, then serves
until SIGTERM/SIGINT, or, with --parent-pipe, until its standard input closes
(so a test that dies never leaves a server behind).
"""
import argparse
import asyncio
import importlib
import json
import os
import pkgutil
import signal
import sys

from aiohttp import web

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)

import routes  # noqa: E402  (the route modules live beside this file)


def build_app(content_dir, scenario):
    app = web.Application(client_max_size=64 * 1024 * 1024)
    app["content_dir"] = content_dir
    app["scenario"] = scenario
    app["requests"] = []  # what the server received, for tests to assert on
    for info in sorted(pkgutil.iter_modules(routes.__path__), key=lambda m: m.name):
        module = importlib.import_module("routes." + info.name)
        module.setup(app)
    return app


def load_scenario(path):
    if not path:
        return {}
    with open(path, "r", encoding="utf-8") as f:
        return json.load(f)


async def serve(args):
    scenario = load_scenario(args.scenario)
    app = build_app(os.path.abspath(args.content), scenario)
    runner = web.AppRunner(app, access_log=None)
    await runner.setup()
    site = web.TCPSite(runner, "127.0.0.1", args.port)
    await site.start()
    port = site._server.sockets[0].getsockname()[1]
    print(port, flush=True)
    if args.verbose:
        print(f"devserver: http://127.0.0.1:{port}/ content={args.content}", file=sys.stderr, flush=True)

    loop = asyncio.get_running_loop()
    stop = asyncio.Event()
    for sig in (signal.SIGTERM, signal.SIGINT):
        loop.add_signal_handler(sig, stop.set)
    if args.parent_pipe:
        def on_stdin():
            if not sys.stdin.buffer.read1(4096):
                loop.remove_reader(sys.stdin.fileno())
                stop.set()
        loop.add_reader(sys.stdin.fileno(), on_stdin)
    await stop.wait()
    await runner.cleanup()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=0, help="port to bind on 127.0.0.1 (0: a free one)")
    parser.add_argument("--content", default=os.path.join(ROOT, "content"), help="content folder")
    parser.add_argument("--scenario", default=None, help="scenario file (JSON)")
    parser.add_argument("--parent-pipe", action="store_true", help="stop when standard input closes")
    parser.add_argument("--verbose", action="store_true", help="log to stderr")
    args = parser.parse_args()
    try:
        asyncio.run(serve(args))
    except OSError as e:
        print(f"devserver: cannot serve: {e}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
