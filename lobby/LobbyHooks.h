#pragma once
// What the lobby reaches in the modules above it or beside it that it does
// not link (the season pass, quests, collections, broadcasts, votes and the
// tournament, the codex, the expedition tables, the story mode, the
// platform bridges). Each module fills its slots in its registration
// function; an empty slot is a part that is not there: its step is skipped, a
// question answers "no", 0 or none. The slots return to empty at every engine
// static reset.
//
// Name each slot after its target, lowerCamel "<class><Method>", with a
// comment naming the real operation.
#include <cstdint>
#include <functional>
#include <string>

namespace dw {

struct LobbyHooks {
    // --- Start-up: the neighbours' managers ---

    // --- The home screen, the character and the background ---

    // --- The overlay, the navigation bar and the matching overlay ---

    // --- The game-ready screen ---
    // ZuBroadcastManager.IsReadyRoomProgress: a broadcast ready room is being
    // created or entered (features_spectator).
    std::function<bool()> zuBroadcastManagerIsReadyRoomProgress;
    // ZuBroadcastManager.p_createReadyRoom and p_enterReadyRoom: which of the
    // two is under way.
    std::function<bool()> zuBroadcastManagerCreateReadyRoom;
    std::function<bool()> zuBroadcastManagerEnterReadyRoom;
    // ZuBroadcastManager.p_joinRoomPass: the pass of the ready room joined.
    std::function<std::string()> zuBroadcastManagerJoinRoomPass;
    // ZuBroadcastManager.RequestCreateReadyRoom: creates the ready room the
    // broadcast screen describes, as host.
    std::function<void()> zuBroadcastManagerRequestCreateReadyRoom;
    // ZuBroadcastManager.RequestJoinReadyRoom(PlayMode, room key, pass).
    std::function<void(int playMode, const std::string& roomKey, const std::string& pass)>
        zuBroadcastManagerRequestJoinReadyRoom;
    // ZuTutorialManager.isTutorial = the value: cleared by every match or
    // room start, set by the basic tutorial's start (tutorial).
    std::function<void(bool isTutorial)> zuTutorialManagerSetIsTutorial;
    // ZuTutorialStoryManager.StartStory(ZdTutorialStoryInfo(scriptName),
    // onEnd, destroy at end, no variables): a tutorial story ("Expert_1"),
    // then onEnd (story mode).
    std::function<void(const std::string& scriptName, std::function<void()> onEnd)>
        zuTutorialStoryManagerStartStory;
    // ZuUIL_GameWaiting.p_isInvited = true before an invited player joins a
    // room (the waiting room).
    std::function<void(bool isInvited)> zuUIL_GameWaitingSetIsInvited;

    // --- The waiting room and its cards ---
    // (ZuBroadcastManager.IsReadyRoomProgress is the game-ready screen's slot.)
    // ZuBroadcastManager.IsBindRoomPrize: the bound broadcast room carries
    // prizes; p_bindJoinReadyRoom.title, the title of the ready room being
    // created or entered; and the room's clear of both
    // (p_bindJoinReadyRoom = none, IsReadyRoomProgress = false)
    // (features_spectator).
    std::function<bool()> zuBroadcastManagerIsBindRoomPrize;
    std::function<std::string()> zuBroadcastManagerBindJoinReadyRoomTitle;
    std::function<void()> zuBroadcastManagerClearBindJoinReadyRoom;

    static LobbyHooks& Get();
};

} // namespace dw
