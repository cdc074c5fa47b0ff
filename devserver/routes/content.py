"""Content files under /cdn/.

The game's content: a path whose first segment is "game" and whose last two are "Android/{file}" serves
the files built from content/bundles/ (devserver/bundles.py, built once at start): "Android.txt",
"BundleList.txt" and the bundles by file name. The segments between are free (a test's own root, an
environment folder, the version), except those starting with "fault-", which select fault variants:
    fault-drop-{bundle}-{n}     the first n requests of that bundle are cut off half-way (the connection
                                closes with more announced)
    fault-hash-{bundle}-{n}     the first n requests of that bundle answer another valid bundle, whose
                                content hash is not the manifest's
    fault-notzip-{bundle}-{n}   the first n requests of that bundle answer bytes that are no zip
    fault-size-{bundle}         the manifest lists that bundle one byte larger than it is
    fault-missing-{bundle}      that bundle answers 404
    fault-manifest-truncated    "Android.txt" lacks its last line
    fault-manifest-empty        "Android.txt" lists no bundle and "BundleList.txt" is empty
    fault-list-missing          "BundleList.txt" ends with a record naming a bundle the manifest lacks
    fault-nul-{file}            the bundle holding the file {file} (its name without the extension:
                                "Intro") carries it with a NUL byte in its middle; the manifest lists
                                that bundle's hash and size, so it downloads as sound
{bundle} is the name without the extension; {n} is a count or "always". Requests are counted per path,
so a test that uses a root of its own sees its own counts.

"Promotion/{language}/{name}" serves the promotion pictures of content/promotion/ as
/resource/Promotion/ does (routes/webresource.py): the client's web resource root is this host's /cdn/.

Any other path answers with a text body naming the path (so a test sees which root, environment,
version and folder were asked for); a last segment starting with "missing" answers 404; one starting
with "flaky" answers 503 the first time that path is asked for and the body after; one starting with
"slow" answers after a second (a request that is surely still running a frame after it was sent).

/cdn-hits/{path} tells how many times that path under /cdn/ was asked for."""
import asyncio
import hashlib
import os
import sys

from aiohttp import web

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import bundles  # noqa: E402  (devserver/bundles.py)
from routes import webresource  # noqa: E402

_HITS = {}


def body_for(path):
    return f"content {path}\n"


def _faults(segments):
    """The fault variants named by the path's segments: {kind: {bundle or "": count}}, count None for
    always."""
    faults = {}
    for segment in segments:
        if not segment.startswith("fault-"):
            continue
        parts = segment[len("fault-"):].split("-", 1)
        kind, rest = parts[0], parts[1] if len(parts) > 1 else ""
        if kind in ("drop", "hash", "notzip"):
            name, _, count = rest.rpartition("-")
            faults.setdefault(kind, {})[name] = None if count == "always" else int(count)
        else:
            faults.setdefault(kind, {})[rest] = None
    return faults


def _applies(faults, kind, name, hits):
    counts = faults.get(kind, {})
    if name not in counts:
        return False
    limit = counts[name]
    return limit is None or hits <= limit


def _with_nul(app, stem):
    """The built content with the file `stem` broken by a NUL byte in its middle (built once a stem)."""
    variants = app.setdefault("nul_content", {})
    if stem not in variants:
        source = os.path.join(app["content_dir"], "bundles")
        broken = dict(app["built_content"].bundles)
        manifest = app["built_content"].manifest.split("\n")
        for name in sorted(os.listdir(source)):
            files = bundles.bundle_files(os.path.join(source, name)) if os.path.isdir(os.path.join(source, name)) else []
            hit = [i for i, (path, _) in enumerate(files) if os.path.splitext(os.path.basename(path))[0] == stem]
            if not hit:
                continue
            path, data = files[hit[0]]
            files[hit[0]] = (path, data[: len(data) // 2] + b"\0" + data[len(data) // 2:])
            data = bundles.zip_bundle(name, files)
            broken[name + bundles.BUNDLE_EXTENSION] = data
            index = manifest.index(name)
            manifest[index + 1] = bundles.content_hash(data)
            manifest[index + 2] = str(len(data))
        variants[stem] = bundles.Content(broken, "\n".join(manifest), app["built_content"].bundle_list)
    return variants[stem]


def _manifest(built, faults):
    if "empty" in faults.get("manifest", {}):
        return "0\n"
    lines = built.manifest.split("\n")[:-1]
    for bundle in faults.get("size", {}):
        index = lines.index(bundle)
        lines[index + 2] = str(int(lines[index + 2]) + 1)
    if "truncated" in faults.get("manifest", {}):
        lines = lines[:-1]
    return "\n".join(lines) + "\n"


def _bundle_list(built, faults):
    if "empty" in faults.get("manifest", {}):
        return ""
    text = built.bundle_list
    if "missing" in faults.get("list", {}):
        text += "\nnot_in_manifest" + bundles.BUNDLE_EXTENSION + "\n1\nAssets/Bundles/not_in_manifest/Ghost.png\n"
    return text


def _noise(size):
    # Bytes deflate cannot shrink, the same on every run.
    out = bytearray()
    block = b"filler"
    while len(out) < size:
        block = hashlib.sha256(block).digest()
        out += block
    return bytes(out[:size])


def _other_bundle(name, real):
    # A bundle that opens like the real one, of the same size (padded with a zip comment, so only the
    # hash tells them apart), but with other bytes. A real bundle larger than a comment can make up
    # for gets a filler file first, to within half a comment's reach.
    stem = name[: -len(bundles.BUNDLE_EXTENSION)]
    picture = ("textures/Other.png", b"\x89PNG\r\n\x1a\nnot the listed bundle")
    other = bundles.zip_bundle(stem, [picture])
    if len(real) - len(other) > 0xFFFF:
        filler = len(real) - len(other) - 0x8000
        other = bundles.zip_bundle(stem, [picture, ("textures/Filler.png", _noise(filler))])
    pad = len(real) - len(other)
    if pad < 0 or pad > 0xFFFF:
        return other
    # The comment's length field sits in the last two bytes of an end record without a comment.
    return other[:-2] + pad.to_bytes(2, "little") + b"#" * pad


async def _drop(request, data):
    resp = web.StreamResponse(headers={"Content-Type": "application/octet-stream"})
    resp.content_length = len(data)
    await resp.prepare(request)
    await resp.write(data[: len(data) // 2])
    request.transport.close()
    return resp


async def game_content(request, path, hits):
    segments = path.split("/")
    built = request.app["built_content"]
    faults = _faults(segments[1:-2])
    for stem in faults.get("nul", {}):
        built = _with_nul(request.app, stem)
    name = segments[-1]
    if name == bundles.MANIFEST_NAME:
        return web.Response(body=_manifest(built, faults).encode("utf-8"), content_type="text/plain")
    if name == bundles.BUNDLE_LIST_NAME:
        return web.Response(body=_bundle_list(built, faults).encode("utf-8"), content_type="text/plain")
    data = built.bundles.get(name)
    bare = name[: -len(bundles.BUNDLE_EXTENSION)] if name.endswith(bundles.BUNDLE_EXTENSION) else name
    if data is None or bare in faults.get("missing", {}):
        raise web.HTTPNotFound(text="no such bundle")
    if _applies(faults, "drop", bare, hits):
        return await _drop(request, data)
    if _applies(faults, "hash", bare, hits):
        data = _other_bundle(name, data)
    elif _applies(faults, "notzip", bare, hits):
        data = b"this is not a zip file " * 8
    return web.Response(body=data, content_type="application/octet-stream")


async def content(request):
    path = request.match_info["path"]
    hits = _HITS.get(path, 0) + 1
    _HITS[path] = hits
    segments = path.split("/")
    if len(segments) >= 3 and segments[0] == "game" and segments[-2] == "Android":
        return await game_content(request, path, hits)
    if len(segments) == 3 and segments[0] == "Promotion":
        return webresource.promotion_image(request, segments[2])
    last = segments[-1]
    if last.startswith("missing"):
        raise web.HTTPNotFound(text="no such content file")
    if last.startswith("flaky") and hits == 1:
        raise web.HTTPServiceUnavailable(text="try again")
    if last.startswith("slow"):
        await asyncio.sleep(1.0)
    return web.Response(body=body_for(path).encode("utf-8"), content_type="application/octet-stream")


async def hits(request):
    return web.Response(text=str(_HITS.get(request.match_info["path"], 0)), content_type="text/plain")


def setup(app):
    app["built_content"] = bundles.build(app["content_dir"])
    app.router.add_get("/cdn-hits/{path:.+}", hits)
    app.router.add_get("/cdn/{path:.+}", content)
