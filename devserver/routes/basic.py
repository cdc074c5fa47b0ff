"""Health, static content and a WebSocket echo."""
import os

from aiohttp import web, WSMsgType


async def health(request):
    return web.json_response({"status": "ok", "service": "devserver"})


async def ws_echo(request):
    ws = web.WebSocketResponse(max_msg_size=16 * 1024 * 1024, autoping=True)
    await ws.prepare(request)
    request.app["requests"].append({"path": request.path, "headers": dict(request.headers)})
    async for msg in ws:
        if msg.type == WSMsgType.TEXT:
            await ws.send_str(msg.data)
        elif msg.type == WSMsgType.BINARY:
            await ws.send_bytes(msg.data)
        elif msg.type == WSMsgType.ERROR:
            break
    return ws


async def recorded(request):
    return web.json_response(request.app["requests"])


def setup(app):
    app.router.add_get("/health", health)
    app.router.add_get("/ws/echo", ws_echo)
    app.router.add_get("/_dev/requests", recorded)
    static_dir = os.path.join(app["content_dir"], "static")
    if os.path.isdir(static_dir):
        # aiohttp's static handler refuses paths that leave the folder.
        app.router.add_static("/static/", static_dir, show_index=False, follow_symlinks=False)
