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
makes the session user's next list reply leave "navPresetGroups" out;
"POST /_dev/navpreset/failNext" ({"as": "status" | "badJson" |
"withoutGroups"}) makes it fail that way (an HTTP 500, a body that is no
JSON, no groups); "POST /_dev/navpreset/navigatorSample" gives the session
user the battle navigator's sample groups (content/navigator/presets.json).
Every request is noted (POSTs with their body)."""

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
    failed = _failed_list_reply(request)
    if failed is not None:
        return failed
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


# --- the battle navigator's target list ---
NAVIGATOR_SAMPLE = os.path.join("navigator", "presets.json")
LIST_FAILURES = ("status", "badJson", "withoutGroups")


def _failed_list_reply(request):
    """The reply that POST /_dev/navpreset/failNext asked for the session user's
    next list, once: "status" an HTTP 500, "badJson" a JSON-typed body that is
    no JSON, "withoutGroups" an envelope without "navPresetGroups"; None when
    nothing was asked."""
    failures = request.app.setdefault("nav_preset_list_failures", {})
    kind = failures.pop(_user(request), None)
    if kind == "status":
        return web.Response(status=500, text="navpreset list failed")
    if kind == "badJson":
        return web.Response(status=200, text='{"cod": 200, "rst": ', content_type="application/json")
    if kind == "withoutGroups":
        return _reply({})
    return None


async def fail_next_list(request):
    body = await noted_json_body(request)
    kind = body.get("as") if isinstance(body, dict) else None
    if kind not in LIST_FAILURES:
        return web.json_response({"error": "as: one of " + ", ".join(LIST_FAILURES)}, status=400)
    request.app.setdefault("nav_preset_list_failures", {})[_user(request)] = kind
    return _reply({})


async def navigator_sample(request):
    """Replaces the session user's groups with the battle navigator's sample
    (content/navigator/presets.json), numbered in file order."""
    _note(request)
    user = _user(request)
    groups_of(request.app, user).clear()
    for group in content_json(request.app, NAVIGATOR_SAMPLE)["groups"]:
        _add_group(request.app, user, group.get("gnm", ""), copy.deepcopy(group.get("ps", [])))
    return _reply({"navPresetGroups": groups_of(request.app, user)})


def setup(app):
    signed_in = needs_session(True)
    app.router.add_get("/navpreset", signed_in(list_groups))
    app.router.add_post("/navpreset/preset", signed_in(change_preset))
    app.router.add_get("/navpreset/group/add/{name}", signed_in(add_group))
    app.router.add_get("/navpreset/group/reset/{groupId}", signed_in(reset_group))
    app.router.add_post("/navpreset/group", signed_in(rename_group))
    app.router.add_post("/_dev/navpreset/withoutGroups", signed_in(without_groups))
    app.router.add_post("/_dev/navpreset/failNext", signed_in(fail_next_list))
    app.router.add_post("/_dev/navpreset/navigatorSample", signed_in(navigator_sample))
