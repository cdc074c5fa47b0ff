"""WebSocket peers for the client's tests: echo with the handshake headers, scripted frames, faults.

The scripted cases write frames as raw bytes after aiohttp has done the upgrade, so they can
send what aiohttp's own writer never would (fragments, reserved opcodes, absurd lengths).
"""
import asyncio
import json
import struct

from aiohttp import web, WSMsgType

MAX_WAIT_S = 30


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


async def scripted(request):
    case = request.match_info["case"]
    if case == "badstatus":
        return web.Response(status=403, text="no sockets here")
    if case == "keepalive-upgrade":
        return web.Response(status=101, headers={"Upgrade": "websocket", "Connection": "keep-alive, Upgrade"})
    if case == "bigheader":
        return web.Response(status=101, headers={"X-Big": "a" * 9000})
    if case == "silent":
        await asyncio.sleep(MAX_WAIT_S)
        return web.Response(status=500)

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


def setup(app):
    app.router.add_get("/wspeer/echo", echo)
    app.router.add_get("/wspeer/case/{case}", scripted)
