/*
 * Signs a player in, loads the game-ready screen and gives tests the means to fill its room and
 * read it back. Members reach the room by two routes: ShowRoom writes them straight into
 * ZuNetworkManager and refreshes the part, while after OpenSocket a Waiting notice pushed by the
 * peer travels through the socket. What the client sent is read from the peer's request log, and
 * what it shows from labels, sprites and recorded message boxes. The log grows through a test, so
 * counts are totals since its start.
 */
#pragma once
// The game-ready screen as the lobby's UI manager loads it, for a player
// signed in on the development server with its matchmaking peer: the team
// prepare room part, its slots and the friend invitation popup. The message
// box is a recording stand-in; frames step in real time for the sockets.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/matching/MatchingSocket.h"
#include "core/Hooks.h"
#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/MatchingUser.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_TeamRoom.h"
#include "lobby/gameready/ZuUIL_GameReady_TeamRoom_Player_Item.h"
#include "lobby/registration/LobbyRegistrationParts.h"
#include "net/NetRegistration.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"
#include "ui/base/ZuUIButton.h"

namespace teamprepare {

using Box = dwtest::RecordingMessageBox;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;
using Duskwarden::Model::PlayMode;

// The log lines while it lives, with their levels.
class LogLines {
public:
    // The view captures this, so the destructor has to clear it before the vectors go, and a copy
    // would clear it under the original. Clearing installs an empty view and does not bring back
    // an earlier one, so two of these must not overlap.
    LogLines() {
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            (level == dw::LogLevel::Error ? errors : texts).emplace_back(text);
        });
    }
    ~LogLines() { ZuFirebase::SetLineView({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    bool Has(const std::string& part) const {
        for (const auto* lines : {&texts, &errors})
            for (const std::string& line : *lines)
                if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> texts;
    std::vector<std::string> errors;
};

// The loading overlay the requests show and hide.
class LoadingStandIn : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    void Show(bool show, float) override { shown = show; }
    bool p_isLoading() const override { return shown; }
    bool shown = false;
};

class TeamPrepareFixture : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        dwtest::RestSessionTest::SetUp();
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.016f);
        LocalizationDB::localData.clear();
        // Two format strings map to themselves, so a test can expect the filled-in text, such as
        // "방 코드 : room-p1" for the key room-p1. The other captions get no entry and are expected
        // as bare keys, such as SB_FM_031.
        for (const char* key : {"방 코드 : {0}", "{0}(을)를 강퇴하시겠습니까?"}) LocalizationDB::localData[key] = key;
        RegisterUi();
        RegisterNet();
        RegisterBattleConnection();
        RegisterLobbyGameReady();
        RegisterLobbyWaiting();
        RegisterLobbyTeamPrepare();
        RegisterLobbyMatchingScreens();
        dwtest::LoadTemplateAssetsFromRegistry();
        // Turns a template name into a scene object, or null when no template has that name. It
        // finds the templates in the assets loaded just above, so that load has to come before the
        // first screen is made.
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::BuildTemplate(source) : nullptr;
        };
        matchPeer.Load(nlohmann::json::object());

        // Signing in comes first because the next line writes through p_user(). The name Wren has
        // to stay the same in Me and OpenSocket.
        SignInFreshUser();
        ZuPlayerInfo::Get().p_user()->nickname = "Wren";
        ZuPlayerInfo::Get().p_PlayMode = PlayMode::TEAM;

        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<Box>();
        ZuUIManager& ui = ZuUIManager::Instance();
        ui.RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ui.RegisterGlobalUI(ZuE_UI_SCENE::G_Loading,
                            pf::SceneObject::Create("UIG_Loading")->AddComponent<LoadingStandIn>());
        ui.RegisterSceneUI(ZuE_UI_SCENE::L_GameReady, ui.LoadUI(ZuE_UI_SCENE::L_GameReady));
        // A fatal failure in SetUp keeps the test body from running, so Slot can use Room()
        // unchecked. The two checks tell a missing screen from a screen without its room part.
        ASSERT_NE(Screen(), nullptr);
        ASSERT_NE(Room(), nullptr);
    }
    void TearDown() override {
        LocalizationDB::localData.clear();
        pf::Time::Reset();
        dwtest::RestSessionTest::TearDown();
    }

    static ZuUIL_GameReady* Screen() { return ZuUIManager::Instance().p_gameReadyUI(); }
    static ZuUIL_GameReadyPart_TeamRoom* Room() { return Screen() ? Screen()->p_partTeamRoom() : nullptr; }
    static ZuUIL_GameReady_TeamRoom_Player_Item* Slot(int i) { return Room()->Slot(i); }

    bool StepUntil(const std::function<bool()>& done, double capSeconds = 5) {
        return dwtest::StepUntilReal(engine, done, capSeconds);
    }
    // The condition is never true, so StepUntil runs to its cap; its false result is expected and
    // dropped.
    void StepFor(double seconds) { StepUntil([] { return false; }, seconds); }

    // Each call makes a new record, so two members with equal values still differ as pointers.
    // Tests use that to tell a given record from a later one of the same name.
    static std::shared_ptr<MatchingUser> Member(std::int64_t num, std::string nick, bool host = false,
                                                std::int32_t rankPoint = 1000, bool batchEnd = false) {
        auto user = std::make_shared<MatchingUser>();
        user->userNum = num;
        user->nickname = std::move(nick);
        user->isHost = host;
        user->rankPoint = rankPoint;
        user->batchEnd = batchEnd;
        return user;
    }
    std::shared_ptr<MatchingUser> Me(bool host) const { return Member(userNum, "Wren", host); }
    // The room as a "MatchingWaiting" leaves it, without a socket.
    void ShowRoom(std::vector<std::shared_ptr<MatchingUser>> members, const std::string& key = "room-1") {
        // The key and the list go in before the scene change and the refresh, so that both find
        // the new room and not the previous one.
        ZuNetworkManager::Instance().secretRoomKey = key;
        ZuNetworkManager::Instance().set_p_teamRoomUserList(std::move(members));
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameReady, ZuE_UI_PART::L_GameReady_TeamRoom);
        Room()->UpdateData();
    }
    // A "MatchingWaiting" of the members as JSON, for the peer to push.
    static nlohmann::json Waiting(const std::string& key, const std::vector<std::shared_ptr<MatchingUser>>& members) {
        // Each member is read through its pointer, so the list must not hold a null here, though
        // ShowRoom is given one in a test.
        nlohmann::json list = nlohmann::json::array();
        for (const auto& m : members)
            list.push_back({{"nickname", m->nickname}, {"userNum", m->userNum}, {"rankPoint", m->rankPoint},
                            {"teamNumber", 1}, {"batchEnd", m->batchEnd}, {"isHost", m->isHost}});
        return {{"mtd", "MatchingWaiting"}, {"prm", {{"roomKey", key}, {"matchingUserList", list}}}};
    }
    // A prepare room made through the screen's request, as its host or as
    // an invited member, the socket open.
    void OpenSocket(bool host) {
        MatchingSocket* socket = ZuNetworkManager::Instance().CreateMatchingSocket();
        ASSERT_NE(socket, nullptr);
        const auto option = ZuNetworkManager::Instance().GetBattleOption();
        ASSERT_NE(option, nullptr);
        if (host) socket->CreateTeamMatchingPrepareRoom(userNum, "Wren", 1000, *option, 5);
        else socket->JoinTeamMatchingPrepareRoom(userNum, "Wren", 1000, *option, 5, "room-9");
        // The total is compared with exactly 1, so this works once per test: a second request
        // would make it 2 and the wait would run out. A failed assertion leaves this helper but
        // not the calling test.
        ASSERT_TRUE(StepUntil([&] { return Sent("PrepareMatching") == 1; }));
    }
    int Sent(const std::string& method) const {
        int n = 0;
        for (const nlohmann::json& r : matchPeer.Requests()) n += r.value("mtd", "") == method;
        return n;
    }
    // Gives the latest request of that method, or a null json when none was sent. Indexing that
    // result yields null again, so a comparison fails without an exception.
    nlohmann::json LastSent(const std::string& method) const {
        nlohmann::json last;
        for (const nlohmann::json& r : matchPeer.Requests())
            if (r.value("mtd", "") == method) last = r;
        return last;
    }

    static std::string LabelOf(pf::SceneObject* root, const char* name) {
        auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(root, name, false);
        return label ? label->Text() : "<none>";
    }
    static bool Active(pf::SceneObject* root, const char* name) {
        pf::SceneObject* child = ZuObjectFinder::FindChild(root, name);
        return child && child->ActiveInHierarchy();
    }
    static std::string SpriteOf(pf::SceneObject* root, const char* name) {
        auto* sprite = ZuObjectFinder::FindComponent<pf::ui::Sprite>(root, name, false);
        return sprite ? sprite->SpriteName() : "<none>";
    }
    // A tap past the buttons' debounce.
    void Tap(pf::SceneObject* object) {
        auto* button = object ? object->GetComponent<ZuUIButton>() : nullptr;
        ASSERT_NE(button, nullptr);
        // The wait comes before the click, so taps in a row are at least 0.6 seconds apart.
        // OnClick is called directly, so a tap here says nothing about whether a finger could
        // reach the button.
        StepFor(0.6);
        button->OnClick();
    }
    bool Shown(const std::string& message) const {
        for (const Box::Shown& b : box->shown)
            if (b.message == message) return true;
        return false;
    }

    dwtest::BattlePeer matchPeer{*server, "matching"};
    Box* box = nullptr;
};

} // namespace teamprepare
