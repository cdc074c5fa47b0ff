#pragma once
// The lobby scene's root. Every load of the lobby scene covers the screen
// with the fade overlay, opens the home screen, then refreshes the signed-in
// player's whole lobby state with fourteen requests sent in one frame as one
// parallel group (OvikAsync). Each reply is written into the manager that
// owns that state; when all fourteen have reported, the completion fills the
// home screen and runs its opening, which uncovers the lobby.
//
// A request that fails does not report, so the lobby stays covered and the
// fade overlay's time-out watch (armed by every task as it sends) shows the
// loading overlay after 3 s and, 7 s later, the "요청 시간 초과" box whose
// answer returns to the start scene. The season-pass progress and the
// tutorial list report even when they fail: the lobby opens with what was
// stored before.
//
// The replies that arrive after the scene was left still write into the
// managers; the completion and the screen calls look the screens up at the
// time they run and skip those that are gone.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/OvikAsync.h"
#include "net/api/LobbyApi.h"
#include "platform/engine/ScriptBehaviour.h"

class ZuLobbySceneObject : public pf::ScriptBehaviour {
public:
    // The log line that heads every task and the completion: "<", sixty-four
    // "=" and "LobbyData Request - " followed by the name.
    static std::string RequestLogLine(const std::string& name);

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

    // The fourteen tasks of the start-up group, in the order they are sent.
    static std::vector<OvikAsync::AsyncTask> StartUpTasks();
    // Step by step from the lobby record (task 1's reply): play flags, the
    // player state, owned goods, quests, screens, music and the client tables.
    static void FillLobbyRecord(const LobbyApi::LobbyInitResult& result);
    // The completion: the home screen's opening and the season-pass return.
    static void OnLobbyDataComplete();

private:
    void LobbyDataRequest();
};
