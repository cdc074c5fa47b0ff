#pragma once
// The waiting room as the lobby scene holds it: loaded by the UI manager from
// the template RegisterLobbyWaiting registers, with the battle connection's
// slots filled by that registration, for a signed-in player on the
// development server with its battle peer. The message box and the loading
// overlay are recording stand-ins that live across scene loads (a battle
// scene's load still takes them: a test uses them before it starts a match).
// Frames run on the manual clock; the UI sounds and the log lines are kept.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/client/OvikPingChecker.h"
#include "battle/matching/BattleMatchingStrip.h"
#include "battle/notifications/Ingame_Socket_Notification.h"
#include "core/Hooks.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Character.h"
#include "data/records/PlayModeExtension.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/waiting/ZuUIL_Chat.h"
#include "lobby/waiting/ZuUIL_GameWaiting.h"
#include "lobby/waiting/ZuUIL_GameWaitingPart_Normal.h"
#include "lobby/waiting/ZuUIL_GameWaitingPart_Team.h"
#include "lobby/waiting/ZuUIL_GameWaitingPart_TeamRoom.h"
#include "lobby/waiting/ZuUIL_GameWaiting_Item.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/BattleRoomTest.h"
#include "ui/base/UiSound.h"
#include "ui/base/ZuUIButton_Util.h"
#include "tests/support/CoreRoleDoubles.h"

namespace waitingtest {

using Duskwarden::Model::Character;
using Duskwarden::Model::League;
using Duskwarden::Model::PlayMode;
using State = ZuUIL_GameWaiting::ZuE_STATE;

// The lobby's matching strip as the battle sees it, without the overlay: it
// is there, waits while `waiting` says so, and a found match runs `found`.
class StripDouble final : public dw::BattleMatchingStrip {
public:
    bool Exists() const override { return true; }
    bool Waiting() const override { return waiting && waiting(); }
    void MatchFound() override {
        if (found) found();
    }
    void CancelMatch() override {}

    std::function<bool()> waiting;
    std::function<void()> found;
};

class WaitingRoomFixture : public dwtest::BattleRoomTest {
public:
    void FillSlots() override {
        RegisterLobbyWaiting();
        // The lobby's matching strip is there and idle: a start notice moves the room.
        dw::SetRole<dw::BattleMatchingStrip>(&strip);
        dwtest::LoadTemplateAssetsFromRegistry();
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::Instantiate(source) : nullptr;
        };
        dwtest::CoreRoles().Server().checkRunningBattle = [] {};
    }

    void SetUp() override {
        BattleRoomTest::SetUp();
        dw::SetUiSoundPlayerForTests([this](ZuE_SOUND_FX_TYPE s) { sounds.push_back(s); });
        // The texts the room formats, as the text table holds them.
        for (const char* key : {"게임이 시작됩니다... {0}", "{0}을 찾고 있습니다.", "{0}을 찾고 있습니다.\\n{1}",
                                "방 코드 : {0}", "{0}(을)를 강퇴하시겠습니까?", "{0} 대기열에서\\n나갈까요?",
                                "{0}분동안 게임 시작조건을 만족하지 못해\\n로비로 돌아왔습니다."})
            LocalizationDB::localData[key] = key;
        MakeRoom();
    }
    // The screen as the lobby scene's UI makes it.
    void MakeRoom() {
        ZuUIManager& ui = ZuUIManager::Instance();
        ui.RegisterSceneUI(ZuE_UI_SCENE::L_GameWaiting, ui.LoadUI(ZuE_UI_SCENE::L_GameWaiting));
        ASSERT_NE(Room(), nullptr);
    }
    // A fresh lobby scene and its waiting room.
    void ReloadLobby() {
        LoadScene(ZuE_GAMESCENE_TYPE::LobbyScene);
        for (int i = 0; i < 3; ++i) engine.Step(0.016f);
        ASSERT_TRUE(ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene));
        MakeRoom();
    }
    void TearDown() override {
        dw::SetUiSoundPlayerForTests({});
        LocalizationDB::localData.clear();
        BattleRoomTest::TearDown();
    }

    static ZuUIL_GameWaiting* Room() { return ZuUIManager::Instance().p_gameWaitingUI<ZuUIL_GameWaiting>(); }
    std::int64_t Me() const { return ZuPlayerInfo::Instance()->p_user()->userNum; }
    std::string MyNick() const { return ZuPlayerInfo::Instance()->p_user()->nickname; }

    // The screen shown on its part, in that mode.
    void Open(PlayMode mode, ZuE_UI_PART part = ZuE_UI_PART::L_GameWaiting_Normal) {
        ZuPlayerInfo::Instance()->p_PlayMode = mode;
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameWaiting, part);
        engine.Step(0.016f);
    }
    static Character Player(std::int64_t num, std::string nick, bool host = false, League league = League::NONE) {
        Character c;
        c.userNum = num;
        c.userNickname = std::move(nick);
        c.host = host;
        c.league = league;
        return c;
    }
    // The local player (hosting) and n - 1 others, as the room's list.
    ZuUIL_GameWaiting::UserList Players(int n, bool meHosting = true) const {
        ZuUIL_GameWaiting::UserList list;
        list.push_back(std::make_shared<Character>(Player(Me(), MyNick(), meHosting)));
        for (int i = 1; i < n; ++i)
            list.push_back(std::make_shared<Character>(Player(900 + i, "P" + std::to_string(i), !meHosting && i == 1)));
        return list;
    }
    // A room of that mode entered as the battle connection enters one.
    void EnterRoom(PlayMode mode, int players, bool meHosting = true) {
        Open(mode);
        ZuNetworkManager::Instance().secretRoomKey = "ROOM-1";
        Room()->SetData_UserList(Players(players, meHosting), 0, {}, {}, {});
        Room()->set_p_waitRoomStatus(State::WAIT);
    }

    std::vector<ZuUIL_GameWaiting_Item*> Cards() const { return Room()->p_partNormal()->p_joinedUserItems(); }
    std::vector<bool> CardsShown() const {
        std::vector<bool> shown;
        for (ZuUIL_GameWaiting_Item* card : Cards()) shown.push_back(card->gameObject()->ActiveSelf());
        return shown;
    }
    int ShownCards() const {
        int n = 0;
        for (bool s : CardsShown()) n += s;
        return n;
    }
    pf::SceneObject* Child(std::string_view name) const { return ZuObjectFinder::FindChild(Room()->gameObject(), name); }
    bool Shown(std::string_view name) const {
        pf::SceneObject* child = Child(name);
        return child && child->ActiveInHierarchy();
    }
    std::string LabelText(std::string_view name) const {
        pf::SceneObject* child = Child(name);
        auto* label = child ? child->GetComponent<pf::ui::Label>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    std::string StateText() const { return LabelText("Label_WaitRoomState"); }
    // Enabled as the button kit shows it (a disabled button is grey).
    bool ButtonEnabled(std::string_view name) const {
        pf::SceneObject* child = Child(name);
        auto* util = child ? child->GetComponent<ZuUIButton_Util>() : nullptr;
        return util && !util->IsGrayScale();
    }
    // Frames of 1/100 s until that much game time passed.
    void Seconds(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 100.f + 0.5f); i < n; ++i) engine.Step(0.01f);
    }
    bool InScene(ZuE_GAMESCENE_TYPE scene) {
        for (int i = 0; i < 5 && !ZuGameManager::Instance().IsLoadedScene(scene); ++i) engine.Step(0.01f);
        return ZuGameManager::Instance().IsLoadedScene(scene);
    }
    // The peer's replies to requests of that method, in order.
    std::vector<json> Replies(const std::string& method) {
        std::vector<json> replies;
        const json log = peer.Log();
        std::map<std::int64_t, std::string> methods;
        for (const json& r : log["received"])
            if (r["message"].is_object()) methods[r["message"].value("rid", -1)] = r["message"].value("mtd", "");
        for (const json& s : log["sent"]) {
            if (s.value("kind", "") != "reply") continue;
            const json reply = json::parse(s["text"].get<std::string>());
            if (methods[reply.value("rid", -2)] == method) replies.push_back(reply);
        }
        return replies;
    }
    int CountOf(ZuE_SOUND_FX_TYPE s) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), s)); }

    std::vector<ZuE_SOUND_FX_TYPE> sounds;

    StripDouble strip;
};

} // namespace waitingtest
