"""Files for the file downloader: /download/{name} serves a text body for any name, or for a name
ending in ".zip" an archive chosen by name (pack.zip: files in folders, stored and deflated, a folder
entry; traversal.zip: an entry whose last segment is ".."; bzip2.zip: an unsupported method);
/download/chunked/{name} sends the text body without a Content-Length; /download/status/{code}/{name}
answers with that status."""
import io
import struct
import zipfile
import zlib

from aiohttp import web


def _text(name):
    return (f"file body for {name}\n" * 50).encode("utf-8")


def _zip(entries):
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w") as z:
        for name, data, method in entries:
            info = zipfile.ZipInfo(name)
            info.compress_type = method
            z.writestr(info, data)
    return buf.getvalue()


def _unsupported():
    # One local entry with method 12 (bzip2), written by hand so no bzip2 codec is needed.
    data = b"BZh9 not really"
    name = b"packed.txt"
    header = struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, 12, 0, 0, zlib.crc32(data), len(data), len(data),
                         len(name), 0)
    return header + name + data


ARCHIVES = {
    "pack.zip": lambda: _zip([
        ("docs/", b"", zipfile.ZIP_STORED),
        ("docs/readme.txt", b"read me\n" * 100, zipfile.ZIP_DEFLATED),
        ("deep/er/data.bin", bytes(range(256)) * 8, zipfile.ZIP_STORED),
        ("top.txt", b"top level", zipfile.ZIP_DEFLATED),
    ]),
    "traversal.zip": lambda: _zip([
        ("first.txt", b"stored before the bad entry", zipfile.ZIP_STORED),
        ("dir/..", b"refused", zipfile.ZIP_STORED),
    ]),
    "bzip2.zip": _unsupported,
}


def _body(name):
    if name.endswith(".zip"):
        make = ARCHIVES.get(name)
        if make is None:
            raise web.HTTPNotFound(text="no such archive")
        return make(), "application/zip"
    return _text(name), "application/octet-stream"


async def download(request):
    body, kind = _body(request.match_info["name"])
    return web.Response(body=body, content_type=kind)


async def chunked(request):
    body, kind = _body(request.match_info["name"])
    resp = web.StreamResponse(headers={"Content-Type": kind})
    resp.enable_chunked_encoding()
    await resp.prepare(request)
    for i in range(0, len(body), 100):
        await resp.write(body[i:i + 100])
    await resp.write_eof()
    return resp


async def status(request):
    code = int(request.match_info["code"])
    if code < 200 or code > 599:
        raise web.HTTPBadRequest(text="status out of range")
    return web.Response(status=code, text=f"status {code}", content_type="text/plain")


def setup(app):
    app.router.add_get("/download/chunked/{name}", chunked)
    app.router.add_get("/download/status/{code:\\d+}/{name}", status)
    app.router.add_get("/download/{name}", download)
