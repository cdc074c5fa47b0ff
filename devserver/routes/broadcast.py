"""A streamer's room registration: POST "/broadcast/addRoomInfo/{u}" with the
room as the body. Only the session's own number may register; the body is
recorded (GET "/_dev/requests") and the player's room is listed from then on
by "/broadcast/getAllRoom" (the directory of lobby_init.py)."""

from aiohttp import web

from .api import envelope, needs_session
from .users import note

NOT_OWN_ROOM = 9000  # the path names another user than the session's


async def add_room(request):
    await note(request)
    if int(request.match_info["userNum"]) != request["session"]["snm"]:
        return web.json_response(envelope(NOT_OWN_ROOM, "not your room", 0, None))
    directory = request.app["lobby_broadcast"]
    listed = directory.setdefault("roomsOf", [])
    if "own" not in listed:
        listed.append("own")
    return web.json_response(envelope(results={}))


def setup(app):
    app.router.add_post("/broadcast/addRoomInfo/{userNum:\\d+}", needs_session(True)(add_room))
