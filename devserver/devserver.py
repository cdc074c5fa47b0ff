#!/usr/bin/python3
"""Local development server: the client's stand-in peer for tests and scripts/run.

Binds 127.0.0.1 only. Prints the bound port alone on its first line, then serves
until SIGTERM/SIGINT, or, with --parent-pipe, until its standard input closes
(so a test that dies never leaves a server behind).

Fault variants: a route module may offer faults by name in a module-level
dict FAULTS (name: what it does). --fault NAME (repeatable) turns one on for
the whole run; the handlers read the set app["faults"]. A name no module
offers is refused at start, so a misspelt fault cannot pass as a fault-free
run. --list-faults prints every name with its module and text.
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


def route_modules():
    for info in sorted(pkgutil.iter_modules(routes.__path__), key=lambda m: m.name):
        yield importlib.import_module("routes." + info.name)


def offered_faults():
    """Every fault name the route modules offer: name -> (module, text)."""
    offered = {}
    for module in route_modules():
        for name, text in getattr(module, "FAULTS", {}).items():
            offered[name] = (module.__name__.split(".")[-1], text)
    return offered


def build_app(content_dir, scenario, faults=()):
    unknown = sorted(set(faults) - set(offered_faults()))
    if unknown:
        raise ValueError("no route module offers the fault " + ", ".join(unknown) + " (see --list-faults)")
    app = web.Application(client_max_size=64 * 1024 * 1024)
    app["content_dir"] = content_dir
    app["scenario"] = scenario
    app["faults"] = frozenset(faults)
    app["requests"] = []  # what the server received, for tests to assert on
    for module in route_modules():
        module.setup(app)
    return app


def load_scenario(path):
    if not path:
        return {}
    with open(path, "r", encoding="utf-8") as f:
        return json.load(f)


async def serve(args):
    scenario = load_scenario(args.scenario)
    app = build_app(os.path.abspath(args.content), scenario, args.fault)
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
    parser.add_argument("--fault", action="append", default=[], metavar="NAME",
                        help="turn on a route module's fault variant (repeatable; see --list-faults)")
    parser.add_argument("--list-faults", action="store_true", help="print the fault variants and exit")
    args = parser.parse_args()
    if args.list_faults:
        for name, (module, text) in sorted(offered_faults().items()):
            print(f"{name} ({module}): {text}")
        return
    try:
        asyncio.run(serve(args))
    except ValueError as e:
        print(f"devserver: {e}", file=sys.stderr)
        sys.exit(2)
    except OSError as e:
        print(f"devserver: cannot serve: {e}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
