"""The web resource server: promotion and notice images under /resource/Promotion/{language}/{name},
served from content/promotion/, with fault variants (a chosen status, a body cut off by a dropped
connection) and a count of the requests each image received."""
import os

from aiohttp import web


def _image(request, name=None):
    name = request.match_info["name"] if name is None else name
    # One file name of the folder, nothing else.
    if name != os.path.basename(name) or name.startswith(".") or "\\" in name:
        raise web.HTTPNotFound(text="no such image")
    path = os.path.join(request.app["content_dir"], "promotion", name)
    if not os.path.isfile(path):
        raise web.HTTPNotFound(text="no such image")
    hits = request.app.setdefault("resource_hits", {})
    hits[request.path] = hits.get(request.path, 0) + 1
    with open(path, "rb") as f:
        return f.read()


async def image(request):
    return web.Response(body=_image(request), content_type="image/png")


def promotion_image(request, name):
    """The picture `name` as the content host serves it (the client's web
    resource root is the content host's /cdn/)."""
    return web.Response(body=_image(request, name), content_type="image/png")


async def image_status(request):
    _image(request)
    code = int(request.match_info["code"])
    if code < 200 or code > 599:
        raise web.HTTPBadRequest(text="status out of range")
    return web.Response(status=code, text=f"status {code}", content_type="text/plain")


async def image_drop(request):
    # Half of the image, then the connection closes with more announced.
    body = _image(request)
    resp = web.StreamResponse(headers={"Content-Type": "image/png"})
    resp.content_length = len(body) + 1000
    await resp.prepare(request)
    await resp.write(body[: len(body) // 2])
    request.transport.close()
    return resp


async def hits(request):
    return web.json_response({"hits": request.app.get("resource_hits", {}).get(request.query.get("path", ""), 0)})


def setup(app):
    app.router.add_get("/resource/Promotion/{language}/{name}", image)
    app.router.add_get("/resource/status/{code:\\d+}/Promotion/{language}/{name}", image_status)
    app.router.add_get("/resource/drop/Promotion/{language}/{name}", image_drop)
    app.router.add_get("/_dev/resource/hits", hits)
