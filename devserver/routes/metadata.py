"""The game-data service: the version of every table (/metaData/hash/) and
each table (/metaData/{key}/) inside the REST envelope, from the sample tables
in content/metaData/<key>.json. A table's version is the CRC-32 of its file.

The same service also answers under /meta/{variant}/ for the loader's tests,
the variant a comma-separated list of:
  bump.<key>     the list gives that table a changed version
  drop.<key>     the list lacks that table
  extra.<key>    the list also names a table the client does not know
  broken.<key>   the table's reply is cut short (malformed JSON)
  norow.<key>    the table's first row of its first list lacks its key
  nocod.<key>    the table's envelope has no code
  empty.<key>    the table's envelope has no results
  norows.<key>   the table's results are the empty object
  big.<key>      the table's first list repeated, its rows numbered afresh in
                 their key, until the results pass 24 MiB
  rows<N>.<key>  the same, to N rows (rows200000.expTable)
  mib<N>.<key>   the same, until the results pass N MiB
  bom.<key>      the table's reply starts with a byte-order mark and is
                 indented, its results between the envelope's other members
  fail.<key>     the table's request fails with HTTP 500
  server.<key>   the table's envelope carries server code 500 with the action SERVER_ERROR (4)
  slow           every table reply waits 0.2 s (so that requests overlap)
  hashfail       the version request fails with HTTP 500
  hashserver     the version list's envelope carries server code 500 with
                 the action SERVER_ERROR (4)
Every request is noted in the received requests."""
import asyncio
import json
import os
import zlib

from aiohttp import web


def envelope(results=None, code=200, with_results=True, with_code=True, action=0):
    body = {}
    if with_code:
        body["cod"] = code
    body["msg"] = ""
    body["eac"] = action
    if with_results:
        body["rst"] = results
    return body


def tables_dir(request):
    return os.path.join(request.app["content_dir"], "metaData")


def table_text(request, key):
    # Only the names of the sample files; a key never names a path.
    names = {name[:-5] for name in os.listdir(tables_dir(request)) if name.endswith(".json")}
    if key not in names:
        return None
    with open(os.path.join(tables_dir(request), key + ".json"), "rb") as f:
        return f.read()


def versions(request):
    result = {}
    folder = tables_dir(request)
    for name in sorted(os.listdir(folder)):
        if name.endswith(".json"):
            with open(os.path.join(folder, name), "rb") as f:
                result[name[:-5]] = zlib.crc32(f.read()) & 0xFFFFFFFF
    return result


ROW_KEYS = ("cod", "rid", "pid", "qid", "eid", "uc", "c", "l", "ep")


def grow_first_list(model, size=None, rows=None):
    # Copies of the first list's rows, each with a key of its own, so that the
    # grown table is one the client would build: to `rows` rows, or until
    # the list passes `size` bytes.
    for value in model.values():
        if isinstance(value, list) and value and isinstance(value[0], dict):
            template = value
            row_size = max(1, len(json.dumps(template, separators=(",", ":"))) // len(template))
            grown = []
            for number in range(rows if rows is not None else size // row_size + 1):
                row = dict(template[number % len(template)])
                for name in ROW_KEYS:
                    if name in row:
                        row[name] = number + 1
                grown.append(row)
            value[:] = grown
            return


def parse_variant(text):
    flags = {}
    for token in (text or "").split(","):
        if not token:
            continue
        kind, _, key = token.partition(".")
        flags.setdefault(kind, set()).add(key)
    return flags


def note(request):
    request.app["requests"].append({"path": request.path})


async def hash_list(request):
    note(request)
    flags = parse_variant(request.match_info.get("variant"))
    if "hashfail" in flags:
        return web.json_response(envelope(None, 500), status=500)
    if "hashserver" in flags:
        return web.json_response(envelope(None, 500, action=4))
    result = versions(request)
    for key in flags.get("bump", ()):
        if key in result:
            result[key] = (result[key] + 1) & 0xFFFFFFFF
    for key in flags.get("drop", ()):
        result.pop(key, None)
    for key in flags.get("extra", ()):
        result[key] = 1
    return web.json_response(envelope(result))


async def table(request):
    note(request)
    flags = parse_variant(request.match_info.get("variant"))
    key = request.match_info["key"]
    text = table_text(request, key)
    if text is None:
        return web.json_response(envelope(None, 404), status=404)
    if "slow" in flags:
        await asyncio.sleep(0.2)
    if key in flags.get("fail", ()):
        return web.json_response(envelope(None, 500), status=500)
    if key in flags.get("server", ()):
        return web.json_response(envelope(None, 500, action=4))
    if key in flags.get("empty", ()):
        return web.json_response(envelope(with_results=False))
    if key in flags.get("norows", ()):
        return web.json_response(envelope({}))
    model = json.loads(text)
    if key == "product":
        # The draw schedules a test opened through the research draws' switch.
        from .roulette import open_schedules
        open_schedules(request.app, model)
    if key in flags.get("big", ()):
        grow_first_list(model, 24 << 20)
    for kind, keys in flags.items():
        if key in keys and kind[:4] == "rows" and kind[4:].isdigit():
            grow_first_list(model, rows=int(kind[4:]))
        elif key in keys and kind[:3] == "mib" and kind[3:].isdigit():
            grow_first_list(model, int(kind[3:]) << 20)
    if key in flags.get("norow", ()):
        for value in model.values():
            rows = value if isinstance(value, list) else None
            if rows and isinstance(rows[0], dict):
                rows[0] = {k: v for k, v in rows[0].items() if k not in ROW_KEYS}
                break
    body = json.dumps(envelope(model, with_code=key not in flags.get("nocod", ())), ensure_ascii=False)
    if key in flags.get("bom", ()):
        inner = envelope(model)
        body = "\ufeff" + json.dumps({"cod": inner["cod"], "rst": inner["rst"], "msg": inner["msg"],
                                       "eac": inner["eac"]}, ensure_ascii=False, indent=1)
    if key in flags.get("broken", ()):
        body = body[: len(body) // 2]
    return web.Response(text=body, content_type="application/json")


def setup(app):
    app.router.add_get("/metaData/hash/", hash_list)
    app.router.add_get("/metaData/{key}/", table)
    app.router.add_get("/meta/{variant}/metaData/hash/", hash_list)
    app.router.add_get("/meta/{variant}/metaData/{key}/", table)
