"""The crafting navigator's favourites: every user's groups of eight target
items. GET "/navpreset" answers "navPresetGroups" (all the user's groups in
purchase order); POST "/navpreset/preset" (body: one slot record) writes the
slot and answers the list; GET "/navpreset/group/add/{name}" buys one more
group under that name (one path segment, percent-decoded) and answers it as
"navPresetGroup"; GET "/navpreset/group/reset/{groupId}" empties a group and
POST "/navpreset/group" (body: a group record) renames one, both answering
the group as "navPresetGroup".

The records use their short keys: a group {"gid", "un", "gn", "gnm", "ps"},
a slot {"pid", "gid", "sn", "itm"}. Every user starts with the groups of
content/navpreset/navpreset.json and owns "maxGroups" (five) at most: a
purchase beyond that answers MAX_PRESET_GROUPS. A slot is named by its group
and slot number: the write replaces the slot's record whatever its "pid"
(a new record gets a new id), and a record whose item is 0 is kept, as the
client sends an emptied slot. A group of another user answers
UNKNOWN_PRESET_GROUP; a body that is no record, a slot number outside the
group or an empty name answers BAD_PRESET. "POST /_dev/navpreset/withoutGroups"
makes the session user's next list reply leave "navPresetGroups" out. Every
request is noted (POSTs with their body)."""

import copy
import itertools
import os

from aiohttp import web

from .api import content_json, envelope, needs_session, noted_json_body, path_number

RECORDS = os.path.join("navpreset", "navpreset.json")
MAX_PRESET_GROUPS = 9401
UNKNOWN_PRESET_GROUP = 9402
BAD_PRESET = 9403

_ids = itertools.count(1)


def _settings(app):
    return content_json(app, RECORDS)


def _user(request):
    return request["session"]["snm"]


def groups_of(app, user_num):
    """The user's groups, made from the starting groups on first use."""
    books = app.setdefault("nav_presets", {})
    if user_num not in books:
        books[user_num] = []
        for start in _settings(app)["startingGroups"]:
            _add_group(app, user_num, start.get("gnm", ""), copy.deepcopy(start.get("ps", [])))
    return books[user_num]


def _add_group(app, user_num, name, presets=None):
    groups = app["nav_presets"][user_num]
    group_id = next(_ids)
    group = {"gid": group_id, "un": user_num, "gn": len(groups), "gnm": name, "ps": []}
    for preset in presets or []:
        group["ps"].append({"pid": next(_ids), "gid": group_id, "sn": preset["sn"], "itm": preset["itm"]})
    groups.append(group)
    return group


def _reply(results=None, code=200, msg=""):
    return web.json_response(envelope(code=code, msg=msg, results=results if code == 200 else None))


def _refusal(code, msg):
    return _reply(code=code, msg=msg)


def _note(request):
    request.app["requests"].append({"path": request.path, "method": request.method})


def _own_group(request, group_id):
    return next((g for g in groups_of(request.app, _user(request)) if g["gid"] == group_id), None)


def _int(body, key):
    value = body.get(key) if isinstance(body, dict) else None
    if not isinstance(value, int) or isinstance(value, bool):
        raise ValueError(key)
    return value


async def list_groups(request):
    _note(request)
    user = _user(request)
    groups = groups_of(request.app, user)
    if user in request.app.setdefault("nav_presets_without_groups", set()):
        request.app["nav_presets_without_groups"].discard(user)
        return _reply({})
    return _reply({"navPresetGroups": groups})


async def change_preset(request):
    body = await noted_json_body(request)
    try:
        group_id, slot, item = _int(body, "gid"), _int(body, "sn"), _int(body, "itm")
    except ValueError:
        return _refusal(BAD_PRESET, "not a preset record")
    group = _own_group(request, group_id)
    if group is None:
        return _refusal(UNKNOWN_PRESET_GROUP, "no such preset group")
    if not 0 <= slot < _settings(request.app)["slotCount"]:
        return _refusal(BAD_PRESET, "no such slot")
    record = next((p for p in group["ps"] if p["sn"] == slot), None)
    if record is None:
        group["ps"].append({"pid": next(_ids), "gid": group_id, "sn": slot, "itm": item})
    else:
        record["itm"] = item
    return _reply({"navPresetGroups": groups_of(request.app, _user(request))})


async def add_group(request):
    _note(request)
    name = request.match_info["name"]
    user = _user(request)
    groups = groups_of(request.app, user)
    if not name:
        return _refusal(BAD_PRESET, "a group needs a name")
    if len(groups) >= _settings(request.app)["maxGroups"]:
        return _refusal(MAX_PRESET_GROUPS, "no more preset groups")
    return _reply({"navPresetGroup": _add_group(request.app, user, name)})


async def reset_group(request):
    _note(request)
    group = _own_group(request, path_number(request, "groupId"))
    if group is None:
        return _refusal(UNKNOWN_PRESET_GROUP, "no such preset group")
    group["ps"] = []
    return _reply({"navPresetGroup": group})


async def rename_group(request):
    body = await noted_json_body(request)
    try:
        group_id = _int(body, "gid")
        name = body.get("gnm")
        if not isinstance(name, str) or not name:
            raise ValueError("gnm")
    except ValueError:
        return _refusal(BAD_PRESET, "not a preset group record")
    group = _own_group(request, group_id)
    if group is None:
        return _refusal(UNKNOWN_PRESET_GROUP, "no such preset group")
    group["gnm"] = name
    return _reply({"navPresetGroup": group})


async def without_groups(request):
    request.app.setdefault("nav_presets_without_groups", set()).add(_user(request))
    return _reply({})


def setup(app):
    signed_in = needs_session(True)
    app.router.add_get("/navpreset", signed_in(list_groups))
    app.router.add_post("/navpreset/preset", signed_in(change_preset))
    app.router.add_get("/navpreset/group/add/{name}", signed_in(add_group))
    app.router.add_get("/navpreset/group/reset/{groupId}", signed_in(reset_group))
    app.router.add_post("/navpreset/group", signed_in(rename_group))
    app.router.add_post("/_dev/navpreset/withoutGroups", signed_in(without_groups))
