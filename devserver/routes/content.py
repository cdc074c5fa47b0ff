"""Content files for the download manager under /cdn/: any path answers with a text body naming the
path (so a test sees which root, environment, version and folder were asked for); a last segment
starting with "missing" answers 404; one starting with "flaky" answers 503 the first time that path is
asked for and the body after. /cdn-hits/{path} tells how many times that path under /cdn/ was asked
for."""
from aiohttp import web

_HITS = {}


def body_for(path):
    return f"content {path}\n"


async def content(request):
    path = request.match_info["path"]
    hits = _HITS.get(path, 0) + 1
    _HITS[path] = hits
    last = path.rsplit("/", 1)[-1]
    if last.startswith("missing"):
        raise web.HTTPNotFound(text="no such content file")
    if last.startswith("flaky") and hits == 1:
        raise web.HTTPServiceUnavailable(text="try again")
    return web.Response(body=body_for(path).encode("utf-8"), content_type="application/octet-stream")


async def hits(request):
    return web.Response(text=str(_HITS.get(request.match_info["path"], 0)), content_type="text/plain")


def setup(app):
    app.router.add_get("/cdn-hits/{path:.+}", hits)
    app.router.add_get("/cdn/{path:.+}", content)
