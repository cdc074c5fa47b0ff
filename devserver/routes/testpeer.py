"""Peers for the transport tests: echo, chosen statuses, gzip, stalls, drops, large bodies, and hostile
peers (trickled bodies, gzip bombs, malformed framing headers, endless streams), and a reply held
until the test lets it go ("/test/held": GET "/_dev/test/held" {"waiting"}, POST "/_dev/test/release")."""
import asyncio
import base64
import gzip
import struct
import zlib

from aiohttp import web

# Upper bounds, so that a test's parameter cannot make the server hold huge buffers or sleep for ever.
MAX_BYTES = 64 * 1024 * 1024
MAX_DELAY_MS = 60_000


def _int_arg(request, name, default, upper):
    try:
        value = int(request.query.get(name, default))
    except ValueError:
        raise web.HTTPBadRequest(text=f"{name} must be an integer")
    return max(0, min(value, upper))


def _hit(request):
    # Requests seen under the query's key, so a test can tell whether the client asked again.
    key = request.query.get("key")
    if key is not None:
        hits = request.app.setdefault("hits", {})
        hits[key] = hits.get(key, 0) + 1


def _pattern(offset, count):
    # Byte i of every generated body is i % 251, so a client can check any slice it received.
    return bytes((offset + i) % 251 for i in range(count))


async def echo(request):
    body = await request.read()
    peer = request.transport.get_extra_info("peername") if request.transport else None
    reply = {
        "method": request.method,
        "path": request.path,
        "query": request.query_string,
        "version": f"{request.version.major}.{request.version.minor}",
        # raw_headers keeps the order and the spelling that arrived on the wire.
        "headers": [[k.decode("latin-1"), v.decode("latin-1")] for k, v in request.raw_headers],
        "bodyLength": len(body),
        "bodyBase64": base64.b64encode(body).decode("ascii"),
        "peerPort": peer[1] if peer else 0,
    }
    try:
        reply["body"] = body.decode("utf-8")
    except UnicodeDecodeError:
        reply["body"] = None
    return web.json_response(reply)


async def status(request):
    try:
        code = int(request.match_info["code"])
    except ValueError:
        raise web.HTTPBadRequest(text="status must be an integer")
    if code < 200 or code > 999:
        raise web.HTTPBadRequest(text="status out of range")
    return web.Response(status=code, text=f"status {code}", content_type="text/plain")


async def gzipped(request):
    plain = ("gzip body " * 200).encode("ascii")
    return web.Response(body=gzip.compress(plain), headers={
        "Content-Type": "text/plain",
        "Content-Encoding": "gzip",
        "X-Plain-Length": str(len(plain)),
    })


async def stall(request):
    # Some body bytes, then nothing: the client's no-progress limit must end the exchange.
    count = _int_arg(request, "bytes", 100, MAX_BYTES)
    resp = web.StreamResponse(headers={"Content-Type": "application/octet-stream"})
    resp.content_length = count + 1000
    await resp.prepare(request)
    await resp.write(_pattern(0, count))
    await asyncio.sleep(MAX_DELAY_MS / 1000)
    return resp


async def held(request):
    # No byte of the reply until the test lets it go (POST /_dev/test/release), at most a minute.
    request.app["held_waiting"] += 1
    try:
        await asyncio.wait_for(request.app["held_release"].wait(), MAX_DELAY_MS / 1000)
    except asyncio.TimeoutError:
        pass
    finally:
        request.app["held_waiting"] -= 1
    return web.Response(text="released", content_type="text/plain")


async def held_state(request):
    return web.json_response({"waiting": request.app["held_waiting"]})


async def release(request):
    # Lets every held reply go, and the ones that come later.
    request.app["held_release"].set()
    return web.json_response({"released": True})


async def drop(request):
    # Announce more than is sent, then close the connection in the middle of the body.
    count = _int_arg(request, "bytes", 100, MAX_BYTES)
    resp = web.StreamResponse(headers={"Content-Type": "application/octet-stream"})
    resp.content_length = count + 1000
    await resp.prepare(request)
    await resp.write(_pattern(0, count))
    request.transport.close()
    return resp


async def slow(request):
    delay = _int_arg(request, "ms", 1000, MAX_DELAY_MS)
    await asyncio.sleep(delay / 1000)
    return web.Response(text="slow", content_type="text/plain")


async def large(request):
    _hit(request)
    count = _int_arg(request, "bytes", 1024 * 1024, MAX_BYTES)
    chunked = request.query.get("chunked") == "1"
    resp = web.StreamResponse(headers={"Content-Type": "application/octet-stream"})
    if chunked:
        resp.enable_chunked_encoding()
    else:
        resp.content_length = count
    await resp.prepare(request)
    sent = 0
    try:
        while sent < count:
            n = min(64 * 1024, count - sent)
            await resp.write(_pattern(sent, n))
            sent += n
        await resp.write_eof()
    except ConnectionError:
        pass  # the client stopped reading (a body past its limit)
    return resp


async def headers(request):
    # Repeated names and a chosen order, to check that the client keeps both.
    resp = web.Response(text="headers", content_type="text/plain")
    resp.headers.add("X-Order", "first")
    resp.headers.add("Set-Cookie", "a=1")
    resp.headers.add("X-Order", "second")
    resp.headers.add("Set-Cookie", "b=2")
    resp.headers.add("X-Empty", "")
    return resp


async def gzip_file(request):
    # A whole gzip file (Content-Type application/gzip); cut=N drops the last N bytes to make it truncated,
    # items=N sets the length of the list (large ones arrive in several blocks).
    cut = _int_arg(request, "cut", 0, MAX_BYTES)
    items = _int_arg(request, "items", 3000, 1_000_000)
    plain = ('{"name":"gzip file","items":[' + ",".join(str(i) for i in range(items)) + "]}").encode("ascii")
    packed = gzip.compress(plain)
    if cut:
        packed = packed[: max(0, len(packed) - cut)]
    return web.Response(body=packed, headers={
        "Content-Type": "application/gzip",
        "X-Plain-Length": str(len(plain)),
        "X-Packed-Length": str(len(packed)),
    })


async def flaky(request):
    # The first request under a key drops the connection in the middle of the body; later ones succeed.
    # With "balance" each attempt also reports its number as the player's gold, as the REST replies do.
    key = request.query.get("key", "")
    seen = request.app.setdefault("flaky_seen", {})
    count = seen.get(key, 0) + 1
    seen[key] = count
    headers = {"X-Attempt": str(count)}
    if "balance" in request.query:
        headers["X-Yv-GOLD"] = str(count)
    if count == 1:
        resp = web.StreamResponse(headers={"Content-Type": "application/json", **headers})
        resp.content_length = 5000
        await resp.prepare(request)
        await resp.write(b'{"partial":')
        request.transport.close()
        return resp
    return web.json_response({"attempt": count}, headers=headers)


async def bad_json(request):
    # Announced as JSON, but not a JSON document.
    return web.Response(body=b'{"cod": 200, "msg": ', headers={"Content-Type": "application/json"})

async def hits(request):
    return web.json_response({"hits": request.app.get("hits", {}).get(request.query.get("key", ""), 0)})


async def trickle(request):
    # The announced body one byte at a time, a byte every ms: never idle long enough for a
    # no-progress limit, so only a limit on the whole exchange ends it.
    _hit(request)
    count = _int_arg(request, "bytes", 30, 10_000)
    delay = _int_arg(request, "ms", 1000, MAX_DELAY_MS)
    resp = web.StreamResponse(headers={"Content-Type": "application/octet-stream"})
    resp.content_length = count
    await resp.prepare(request)
    try:
        for i in range(count):
            await resp.write(_pattern(i, 1))
            if i + 1 < count:
                await asyncio.sleep(delay / 1000)
        await resp.write_eof()
    except ConnectionError:
        pass  # the client gave up, as it should
    return resp


_BOMBS = {}


def _gzip_bomb(mib):
    # A gzip file of mib MiB of zeros, about a thousandth of that on the wire: one MiB deflated
    # and fully flushed is a self-contained run of byte-aligned blocks, so it can be repeated.
    if mib not in _BOMBS:
        zeros = bytes(1 << 20)
        segment_maker = zlib.compressobj(9, zlib.DEFLATED, -15)
        segment = segment_maker.compress(zeros) + segment_maker.flush(zlib.Z_FULL_FLUSH)
        crc = 0
        for _ in range(mib):
            crc = zlib.crc32(zeros, crc)
        header = b"\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff"
        last_block = b"\x03\x00"  # an empty final block with fixed codes
        trailer = struct.pack("<II", crc, (mib << 20) & 0xFFFFFFFF)
        _BOMBS[mib] = header + segment * mib + last_block + trailer
    return _BOMBS[mib]


async def gzip_bomb(request):
    # A small application/gzip body that inflates to mib MiB.
    _hit(request)
    mib = _int_arg(request, "mib", 1024, 4096)
    packed = _gzip_bomb(mib)
    return web.Response(body=packed, headers={
        "Content-Type": "application/gzip",
        "X-Plain-Length": str(mib << 20),
        "X-Packed-Length": str(len(packed)),
    })


# Replies aiohttp itself would not send, written to the socket as they are; the connection is
# closed after each, so no reply is taken for the next one.
_RAW = {
    "cl-repeated-same": (["Content-Length: 5", "Content-Length: 5"], b"hello"),
    "cl-list-same": (["Content-Length: 5, 5"], b"hello"),
    "cl-repeated-differ": (["Content-Length: 5", "Content-Length: 6"], b"hello!"),
    "cl-repeated-differ-reversed": (["Content-Length: 6", "Content-Length: 5"], b"hello!"),
    "cl-list-differ": (["Content-Length: 5, 6"], b"hello!"),
    "cl-empty-in-list": (["Content-Length: 5,"], b"hello"),
    "cl-plus": (["Content-Length: +5"], b"hello"),
    "cl-negative": (["Content-Length: -1"], b"hello"),
    "cl-not-a-number": (["Content-Length: five"], b"hello"),
    "cl-blank": (["Content-Length: "], b"hello"),
    "cl-spaced": (["Content-Length:   5  "], b"hello"),
    "cl-one": (["Content-Length: 5"], b"hello"),
}


async def raw(request):
    _hit(request)
    case = _RAW.get(request.match_info["case"])
    if case is None:
        raise web.HTTPNotFound(text="no such raw case")
    lines, body = case
    head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n"
    head += "".join(line + "\r\n" for line in lines) + "\r\n"
    request.transport.write(head.encode("latin-1") + body)
    request.transport.close()
    # Nothing more goes out: aiohttp sees a closed transport and drops what the handler returns.
    return web.Response()


async def stream(request):
    # A chunked body of bytes (the pattern), chunk bytes every ms, or until the client goes away.
    _hit(request)
    count = _int_arg(request, "bytes", MAX_BYTES, MAX_BYTES)
    chunk = max(1, _int_arg(request, "chunk", 1024, 1 << 20))
    delay = _int_arg(request, "ms", 1, MAX_DELAY_MS)
    resp = web.StreamResponse(headers={"Content-Type": "application/octet-stream"})
    resp.enable_chunked_encoding()
    await resp.prepare(request)
    sent = 0
    try:
        while sent < count:
            n = min(chunk, count - sent)
            await resp.write(_pattern(sent, n))
            sent += n
            await asyncio.sleep(delay / 1000)
        await resp.write_eof()
    except ConnectionError:
        pass  # the client went away
    return resp


def setup(app):
    app["held_release"] = asyncio.Event()
    app["held_waiting"] = 0
    app.router.add_get("/test/held", held)
    app.router.add_get("/_dev/test/held", held_state)
    app.router.add_post("/_dev/test/release", release)
    app.router.add_route("*", "/test/echo", echo)
    app.router.add_route("*", "/test/status/{code}", status)
    app.router.add_get("/test/gzip", gzipped)
    app.router.add_route("*", "/test/stall", stall)
    app.router.add_get("/test/drop", drop)
    app.router.add_get("/test/slow", slow)
    app.router.add_get("/test/large", large)
    app.router.add_get("/test/headers", headers)
    app.router.add_get("/test/gzipfile", gzip_file)
    app.router.add_route("*", "/test/flaky", flaky)
    app.router.add_get("/test/badjson", bad_json)
    app.router.add_get("/test/hits", hits)
    app.router.add_get("/test/trickle", trickle)
    app.router.add_get("/test/gzipbomb", gzip_bomb)
    app.router.add_get("/test/raw/{case}", raw)
    app.router.add_get("/test/stream", stream)
