"""WebSocket peers for the client's tests: echo with the handshake headers, scripted frames, faults.

The scripted cases write frames as raw bytes after aiohttp has done the upgrade, so they can
send what aiohttp's own writer never would (fragments, reserved opcodes, absurd lengths).
/wspeer/raw takes those bytes from the test itself. /wspeer/listen starts peers on ports of
their own: plain TCP that records what a client sends first, a raw server whose handshake
reply is wrong, and the echo over TLS with a self-signed certificate. What a peer saw is
read back from /wspeer/seen. A scripted case asked with "hold=KEY" answers only once
/wspeer/release/KEY was asked (or after MAX_WAIT_S), so a test can look at a socket while its
handshake is surely still under way.
"""
import asyncio
import atexit
import base64
import hashlib
import json
import os
import shutil
import ssl
import struct
import subprocess
import tempfile

from aiohttp import web, WSMsgType

MAX_WAIT_S = 30
ACCEPT_GUID = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11"

_seen = {}      # key -> what a peer recorded, for /wspeer/seen/{key}
_servers = []   # listeners started by /wspeer/listen, kept alive for the server's life
_tls = {}       # the TLS echo site, made on first use
_holds = {}     # key -> the event a held scripted reply waits for


def frame(opcode, payload=b"", fin=True, length=None):
    """A server frame (unmasked); `length` overrides the announced payload length."""
    n = len(payload) if length is None else length
    head = bytes([(0x80 if fin else 0) | opcode])
    if n < 126:
        head += bytes([n])
    elif n < 65536:
        head += bytes([126]) + struct.pack(">H", n)
    else:
        head += bytes([127]) + struct.pack(">Q", n)
    return head + payload


async def _upgrade(request, **kwargs):
    ws = web.WebSocketResponse(max_msg_size=16 * 1024 * 1024, **kwargs)
    await ws.prepare(request)
    return ws


async def echo(request):
    # First message: the handshake's headers as they arrived (order and spelling kept); then echo.
    ws = await _upgrade(request, autoping=True)
    headers = [[k.decode("latin-1"), v.decode("latin-1")] for k, v in request.raw_headers]
    await ws.send_str(json.dumps({"path": request.path_qs, "headers": headers}))
    async for msg in ws:
        if msg.type == WSMsgType.TEXT:
            if msg.data == "close-me":
                await ws.close(code=4100, message=b"server bye")
                break
            await ws.send_str(msg.data)
        elif msg.type == WSMsgType.BINARY:
            await ws.send_bytes(msg.data)
        elif msg.type == WSMsgType.ERROR:
            break
    return ws


async def _drain(ws):
    # Reads until the client goes away, answering nothing but the close handshake.
    try:
        async for msg in ws:
            if msg.type == WSMsgType.ERROR:
                break
    except Exception:
        pass


def _hold(key):
    return _holds.setdefault(key, asyncio.Event())


async def _await_release(request):
    key = request.query.get("hold")
    if not key:
        return
    try:
        await asyncio.wait_for(_hold(key).wait(), MAX_WAIT_S)
    except asyncio.TimeoutError:
        pass
    _holds.pop(key, None)


async def release(request):
    # A release that comes before its request lets that request through at once.
    _hold(request.match_info["key"]).set()
    return web.json_response({"released": request.match_info["key"]})


async def scripted(request):
    case = request.match_info["case"]
    await _await_release(request)
    if case == "badstatus":
        return web.Response(status=403, text="no sockets here")
    if case == "keepalive-upgrade":
        return web.Response(status=101, headers={"Upgrade": "websocket", "Connection": "keep-alive, Upgrade"})
    if case == "bigheader":
        return web.Response(status=101, headers={"X-Big": "a" * 9000})
    if case == "silent":
        await asyncio.sleep(MAX_WAIT_S)
        return web.Response(status=500)
    if case == "slowupgrade":
        # A loaded peer: the upgrade answers after "ms" milliseconds, then echoes.
        await asyncio.sleep(int(request.query.get("ms", "300")) / 1000)
        return await echo(request)

    ws = await _upgrade(request, autoping=False, autoclose=case != "noclose")
    t = request.transport
    if case == "fragmented":
        # "héllo wörld" in three fragments, the "é" split between the first two, and a ping
        # between fragments that must be answered without disturbing the message.
        text = "héllo wörld".encode("utf-8")
        t.write(frame(0x1, text[:2], fin=False))
        t.write(frame(0x9, b"mid"))
        t.write(frame(0x0, text[2:6], fin=False))
        t.write(frame(0x0, text[6:], fin=True))
        t.write(frame(0x2, b"\x00\x01\x02", fin=False) + frame(0x0, b"\x03", fin=True))
        msg = await ws.receive(timeout=MAX_WAIT_S)
        await ws.send_str("pong:" + (msg.data.decode("utf-8") if msg.type == WSMsgType.PONG else str(msg.type)))
        await _drain(ws)
    elif case == "ping":
        await ws.ping(b"are you there")
        msg = await ws.receive(timeout=MAX_WAIT_S)
        await ws.send_str("pong:" + (msg.data.decode("utf-8") if msg.type == WSMsgType.PONG else str(msg.type)))
        await _drain(ws)
    elif case == "burst":
        # Three frames in one write, then one frame whose header is split across two writes.
        t.write(frame(0x1, b"one") + frame(0x1, b"two") + frame(0x1, b"three"))
        await asyncio.sleep(0.05)
        last = frame(0x2, bytes(range(200)))
        t.write(last[:3])
        await asyncio.sleep(0.05)
        t.write(last[3:])
        await _drain(ws)
    elif case == "flood":
        # n frames in one write: texts "0".."n-1", or with "size" binaries of that many bytes
        # whose first four carry the index.
        n = int(request.query.get("n", "1000"))
        size = int(request.query.get("size", "0"))
        if size:
            t.write(b"".join(frame(0x2, struct.pack(">I", i) + b"x" * (size - 4)) for i in range(n)))
        else:
            t.write(b"".join(frame(0x1, str(i).encode("ascii")) for i in range(n)))
        await _drain(ws)
    elif case == "drop":
        t.write(frame(0x2, b"x" * 10, length=100))
        await asyncio.sleep(0.05)
        t.close()
    elif case == "huge64":
        t.write(bytes([0x82, 127]) + struct.pack(">Q", 1 << 63 | 5) + b"hello")
        await _drain(ws)
    elif case == "toolarge":
        t.write(bytes([0x82, 127]) + struct.pack(">Q", 1 << 31))
        await _drain(ws)
    elif case == "garbage":
        t.write(frame(0x3, b"reserved opcode"))
        await _drain(ws)
    elif case == "orphan":
        t.write(frame(0x0, b"no message started"))
        await _drain(ws)
    elif case == "noclose":
        # Never reads, so pings go unanswered and a close frame gets no reply.
        await asyncio.sleep(MAX_WAIT_S)
    else:
        raise web.HTTPNotFound(text="unknown case")
    return ws


def _script(text):
    """The writes of a "send" parameter: writes are separated by "-", each a "."-joined run
    of items, an item being hex bytes or "x" and a count (that many bytes of "x")."""
    writes = []
    for w in text.split("-") if text else []:
        data = b""
        for item in w.split("."):
            data += b"x" * int(item[1:]) if item.startswith("x") else bytes.fromhex(item)
        writes.append(data)
    return writes


async def raw(request):
    # Writes the test's bytes after the upgrade (50 ms between writes), then, by "after":
    #   drain  (default) reads until the client goes, answering only the close handshake;
    #   hold   keeps the connection open and reads nothing;
    #   end    ends the connection at once, mid-frame or not;
    #   answer waits for the client's close frame, answers it with 1000 "bye", records the
    #          client's close code under "key", and keeps the connection open.
    writes = _script(request.query.get("send", ""))
    after = request.query.get("after", "drain")
    ws = await _upgrade(request, autoping=False, autoclose=after == "drain")
    t = request.transport
    for i, data in enumerate(writes):
        if i:
            await asyncio.sleep(0.05)
        t.write(data)
    if after == "drain":
        await _drain(ws)
    elif after == "hold":
        await asyncio.sleep(MAX_WAIT_S)
    elif after == "end":
        t.close()
    elif after == "answer":
        msg = await ws.receive(timeout=MAX_WAIT_S)
        if msg.type == WSMsgType.CLOSE:
            t.write(frame(0x8, struct.pack(">H", 1000) + b"bye"))
            _seen[request.query.get("key", "")] = {"clientClose": msg.data}
        await asyncio.sleep(MAX_WAIT_S)
    else:
        raise web.HTTPBadRequest(text="unknown after")
    return ws


def _accept(key):
    return base64.b64encode(hashlib.sha1((key + ACCEPT_GUID).encode("ascii")).digest()).decode("ascii")


def _request_key(head):
    for line in head.decode("latin-1").split("\r\n")[1:]:
        name, _, value = line.partition(":")
        if name.strip().lower() == "sec-websocket-key":
            return value.strip()
    return ""


async def _record(port, reader, writer):
    # Plain TCP: keeps the first bytes a client sends, then answers as a plain-text server
    # would (a client that sent a TLS hello must not take this for a handshake).
    try:
        first = await asyncio.wait_for(reader.read(4096), MAX_WAIT_S)
        _seen[str(port)] = {"first": first.hex()}
        writer.write(b"HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n")
        await writer.drain()
    except Exception:
        pass
    writer.close()


async def _http10(port, reader, writer):
    # A handshake reply that is right in every field but its version, then a text frame.
    try:
        head = await asyncio.wait_for(reader.readuntil(b"\r\n\r\n"), MAX_WAIT_S)
        writer.write(("HTTP/1.0 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Accept: " + _accept(_request_key(head)) + "\r\n\r\n").encode("ascii"))
        writer.write(frame(0x1, b"hello"))
        await writer.drain()
        await asyncio.wait_for(reader.read(), MAX_WAIT_S)
    except Exception:
        pass
    writer.close()


async def _tls_site():
    # The echo route over TLS with a fresh self-signed certificate for 127.0.0.1 and
    # localhost; the client trusts it only when told to (its CA file).
    if not _tls:
        folder = tempfile.mkdtemp(prefix="wspeer-tls-")
        atexit.register(shutil.rmtree, folder, True)
        cert, key = os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem")
        subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                        "-nodes", "-days", "1", "-subj", "/CN=localhost",
                        "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1", "-keyout", key, "-out", cert],
                       check=True, capture_output=True, timeout=MAX_WAIT_S)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(cert, key)
        app = web.Application()
        app.router.add_get("/wspeer/echo", echo)
        runner = web.AppRunner(app, access_log=None)
        await runner.setup()
        site = web.TCPSite(runner, "127.0.0.1", 0, ssl_context=context)
        await site.start()
        _tls.update(runner=runner, port=site._server.sockets[0].getsockname()[1], cert=cert)
    return {"port": _tls["port"], "cert": _tls["cert"]}


async def listen(request):
    kind = request.match_info["kind"]
    if kind == "tls":
        if not shutil.which("openssl"):
            return web.json_response({"missing": "openssl"})
        return web.json_response(await _tls_site())
    handlers = {"record": _record, "http10": _http10}
    if kind not in handlers:
        raise web.HTTPNotFound(text="unknown listener")
    port_box = []
    server = await asyncio.start_server(lambda r, w: handlers[kind](port_box[0], r, w), "127.0.0.1", 0)
    port_box.append(server.sockets[0].getsockname()[1])
    _servers.append(server)
    asyncio.get_running_loop().call_later(MAX_WAIT_S, server.close)
    return web.json_response({"port": port_box[0]})


async def seen(request):
    # An empty object while nothing is recorded, so a test can poll without error replies.
    return web.json_response(_seen.get(request.match_info["key"], {}))


def setup(app):
    app.router.add_get("/wspeer/echo", echo)
    app.router.add_get("/wspeer/case/{case}", scripted)
    app.router.add_get("/wspeer/raw", raw)
    app.router.add_get("/wspeer/listen/{kind}", listen)
    app.router.add_get("/wspeer/seen/{key}", seen)
    app.router.add_get("/wspeer/release/{key}", release)
