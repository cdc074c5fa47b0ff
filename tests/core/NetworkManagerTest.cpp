/*
 * Checks the network manager's match, maintenance, mode and socket steps with fakes in place of
 * the server, the overlays and the screens. A test installs callbacks in the core roles, calls the
 * manager and then, where a request is pending, gives the reply by hand, so the state between
 * request and reply can be checked too. Overlay, message box, server check and continuation write
 * into one shared journal, which shows their order across objects. Lines logged as errors are
 * gathered separately through the sink's line view.
 */
#include "core/app/ZuNetworkManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/TemplateBuilder.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using BoxType = ZuE_MESSAGE_BOX_TYPE;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;
using State = dw::IGameWaitingScreen::ZuE_STATE;
using PlayMode = Duskwarden::Model::PlayMode;

using Shown = dwtest::RecordingMessageBox::Shown;

// Notes "box" in the journal as each box is asked for, to order it against
// the loading overlay and the continuations.
class FakeBox : public dwtest::RecordingMessageBox {
public:
    // May stay null, in which case boxes are still recorded but not noted in the journal.
    std::vector<std::string>* journal = nullptr;

protected:
    void OnShown(const Shown&) override {
        if (journal) journal->push_back("box");
    }
};

// Serves as scene component, registered global UI and loading overlay at once, since the fixture
// passes the same pointer for each of these uses.
class FakeLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    void Show(bool show, float closeTime) override {
        showing = show;
        // The journal is used without a null check, so it has to be set before the first Show. The
        // time is cut to whole seconds: Show(true, 10.0f) is noted as "show 10".
        journal->push_back(std::string(show ? "show " : "hide ") + std::to_string(static_cast<int>(closeTime)));
    }
    bool p_isLoading() const override { return showing; }
    bool showing = false;
    std::vector<std::string>* journal = nullptr;
};

// Reports whatever state the test has set, so each waiting room state can be tried without running
// a real screen.
class FakeWaitingRoom : public pf::ScriptBehaviour, public dw::IUIScene, public dw::IGameWaitingScreen {
public:
    void ChangeScene(ZuE_UI_PART, ZuE_UI_PART) override {}
    void CloseScene() override {}
    bool OnBack() override { return false; }
    State p_waitRoomStatus() const override { return state; }
    State state = State::NONE;
};

// Counts the restarts of the start scene's steps. It is not a component, so the test registers it
// together with a separate owner object.
class FakeStartUI : public dw::IStartScreen {
public:
    void GameStart() override { ++starts; }
    int starts = 0;
};

class FakeLinks : public dw::IUrlTable {
public:
    // Knows one name only. Asking for another gives an empty address, which the check of the
    // opened page would catch.
    std::string GetUrl(std::string_view name) const override {
        return name == "cafeDefault" ? "https://cafe.example/" : std::string();
    }
};

// Two socket components as the battle connection makes them.
class FakeMatchingSocket : public pf::ScriptBehaviour {};
class FakeBattleSocket : public pf::ScriptBehaviour {};

class NetworkManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        // The scene object owns the component; the fixture keeps a plain pointer to look into it.
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<FakeBox>();
        box->journal = &journal;
        loading = pf::SceneObject::Create("UIG_Loading")->AddComponent<FakeLoading>();
        loading->journal = &journal;
        // Both kinds: the start scene's own overlays serve while no other scene is loaded.
        ZuUIManager& ui = ZuUIManager::Instance();
        ui.RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ui.set_p_s_messageBox(box);
        ui.RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        ui.set_p_s_loading(loading);
        // Keeps error lines only, so warnings and plain lines cannot upset the exact comparisons
        // of this list.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        // The view writes into this fixture, so it is taken out before the fixture goes away.
        // Language and quit request are global as well and would otherwise carry over into the
        // next test.
        ZuFirebase::SetLineView({});
        LocalizationDB::language = SupportLanguage{};
        pf::Application::Reset();
        pf::SetLogEcho(true);
    }

    ZuNetworkManager& manager() { return ZuNetworkManager::Instance(); }

    // The server check answers when the test says so, as the request would on a later frame.
    using CheckAnswer =
        std::function<void(const std::optional<std::string>&, const std::optional<dw::ServerCheckFlags>&)>;
    // Returns a reference to the slot, not a copy, so a test can take it before the request is
    // sent. The slot is filled when the manager makes the check; calling it earlier would throw or
    // run the previous round's answer.
    CheckAnswer& FakeServerCheck() {
        dwtest::CoreRoles().Server().serverCheck = [this](CheckAnswer answer) {
            journal.push_back("server check sent");
            // Stored rather than called, which leaves the request open until the test answers. An
            // answer does not empty the slot, so it can be given twice.
            pendingCheck = std::move(answer);
        };
        return pendingCheck;
    }
    Callback Continuation() {
        return [this] { journal.push_back("continued"); };
    }

    pf::Engine engine;
    std::vector<std::string> journal;
    std::vector<std::string> errors;
    FakeBox* box = nullptr;
    FakeLoading* loading = nullptr;
    CheckAnswer pendingCheck;
};

// A box and a true result come only from a registered room in the WAIT state. No room at all, or a
// room in NONE, COUNT_DOWN or START, gives false and shows nothing.
TEST_F(NetworkManagerTest, CheckMatchingAsksOnlyAWaitingRoomThatWaits) {
    EXPECT_FALSE(manager().CheckMatching()) << "no waiting room";
    EXPECT_TRUE(box->shown.empty());

    auto* room = pf::SceneObject::Create("UIL_GameWaiting")->AddComponent<FakeWaitingRoom>();
    ZuUIManager::Instance().RegisterSceneUI(ZuE_UI_SCENE::L_GameWaiting, room);
    for (State state : {State::NONE, State::COUNT_DOWN, State::START}) {
        room->state = state;
        EXPECT_FALSE(manager().CheckMatching());
    }
    EXPECT_TRUE(box->shown.empty());

    room->state = State::WAIT;
    EXPECT_TRUE(manager().CheckMatching());
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].form(), "key");
    EXPECT_EQ(box->shown[0].message, "이미 매칭이 진행중입니다.");
    EXPECT_EQ(box->shown[0].title, "알림");
    EXPECT_EQ(box->shown[0].type, BoxType::ERROR_OK);
    // No handler is passed, so nothing is called back when this box is answered.
    EXPECT_FALSE(box->shown[0].handler);
}

TEST_F(NetworkManagerTest, OnlyATeamPotentialRefusesTheMatch) {
    std::optional<int> battleMode;
    // Reads the variable by reference, so changing battleMode in the loop changes the answer
    // without installing the callback again.
    dwtest::CoreRoles().Player().selectedPotentialBattleMode = [&] { return battleMode; };

    // Only 40 is refused. Its neighbour 41 passes, so the test is for equality and not for a
    // range, and no selected potential passes as well.
    const struct {
        std::optional<int> mode;
        bool refused;
    } cases[] = {{std::nullopt, false}, {30, false}, {41, false}, {40, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode.value_or(-1));
        // The fake keeps every box shown, so it is emptied for the count to belong to this case.
        box->shown.clear();
        battleMode = c.mode;
        EXPECT_EQ(manager().IsActivatedTeamPotential(), c.refused);
        ASSERT_EQ(box->shown.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(box->shown[0].message, "팀전 잠재력으로 참가할 수 없습니다.");
            EXPECT_EQ(box->shown[0].title, "알림");
            EXPECT_EQ(box->shown[0].type, BoxType::ERROR_OK);
        }
    }

    // A missing callback counts as no potential: the result is false and nothing is thrown.
    dwtest::CoreRoles().Player().selectedPotentialBattleMode = nullptr;
    EXPECT_FALSE(manager().IsActivatedTeamPotential()) << "without the data model";
}

// The continuation runs in both cases, but at different times: at once when there is no skill row,
// and only after the reply when a request was sent.
TEST_F(NetworkManagerTest, AnUnknownPotentialSkillCallsBackAtOnceAndSendsNothing) {
    std::optional<int> row;
    std::vector<int> sent;
    Callback replied;
    dwtest::CoreRoles().Player().selectedPotentialSkill = [&] { return row; };
    dwtest::CoreRoles().Player().requestChangePotentialSkill = [&](int skillId, Callback onChanged) {
        sent.push_back(skillId);
        // Holds the reply back, so the test can see that the caller is not told before it arrives.
        replied = std::move(onChanged);
    };
    int called = 0;

    manager().ChangeActivatedPotentialSkill([&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(sent.empty());

    row = 6001;
    manager().ChangeActivatedPotentialSkill([&] { ++called; });
    EXPECT_EQ(sent, std::vector<int>{6001});
    EXPECT_EQ(called, 1) << "not before the reply";
    replied();
    EXPECT_EQ(called, 2);
}

TEST_F(NetworkManagerTest, BothFlagsClearContinueOnceAfterTheLoadingScreenHides) {
    CheckAnswer& answer = FakeServerCheck();
    manager().CheckServerEnable(Continuation());
    // The overlay goes up before the request leaves, so the wait is covered from its start.
    EXPECT_EQ(journal, (std::vector<std::string>{"show 10", "server check sent"}));

    answer(std::nullopt, dw::ServerCheckFlags{false, false});
    // The overlay hides before the continuation runs; a continuation that shows it again would
    // otherwise have it taken away.
    EXPECT_EQ(journal, (std::vector<std::string>{"show 10", "server check sent", "hide 10", "continued"}));
    EXPECT_TRUE(box->shown.empty());
}

TEST_F(NetworkManagerTest, AFailedServerCheckIsLoggedAndStops) {
    CheckAnswer& answer = FakeServerCheck();
    manager().CheckServerEnable(Continuation());
    // Both failures go through the same stored answer. The first carries an error text, which is
    // logged; the second has neither error nor flags, so it hides the overlay and adds no log
    // line.
    answer(std::string("HTTP TimedOut"), std::nullopt);
    answer(std::nullopt, std::nullopt); // a reply without a result

    EXPECT_EQ(journal, (std::vector<std::string>{"show 10", "server check sent", "hide 10", "hide 10"}));
    EXPECT_EQ(errors, std::vector<std::string>{"HTTP TimedOut"});
    EXPECT_TRUE(box->shown.empty());
}

TEST_F(NetworkManagerTest, MaintenanceInKoreanShowsThePlainBoxWhoseButtonQuits) {
    LocalizationDB::language = SupportLanguage::Korean;
    // The second flag outranks the first: {true, true} gives the same message as {false, true},
    // and the notice of coming maintenance appears only for {true, false}.
    const struct {
        dw::ServerCheckFlags flags;
        const char* message;
    } cases[] = {{{false, true}, "서버 점검이 진행중입니다."},
                 {{true, false}, "점검이 곧 시작됩니다"},
                 {{true, true}, "서버 점검이 진행중입니다."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        journal.clear();
        box->shown.clear();
        // The previous case ended with a quit request. Left standing, it would fail the check
        // below that showing the box alone does not quit.
        pf::Application::Reset();
        CheckAnswer& answer = FakeServerCheck();
        manager().CheckServerEnable(Continuation());
        answer(std::nullopt, c.flags);

        // The overlay hides before the box appears, and "continued" is missing: maintenance ends
        // the flow here.
        EXPECT_EQ(journal, (std::vector<std::string>{"show 10", "server check sent", "hide 10", "box"}));
        ASSERT_EQ(box->shown.size(), 1u);
        const Shown& shown = box->shown[0];
        EXPECT_EQ(shown.form(), "key");
        EXPECT_EQ(shown.message, c.message);
        EXPECT_EQ(shown.title, "점검안내");
        EXPECT_EQ(shown.type, BoxType::ERROR_OK);
        ASSERT_TRUE(shown.handler);
        EXPECT_FALSE(pf::Application::IsQuitRequested());
        // Runs the box's handler as a press of its button would.
        shown.handler(Confirm::OK);
        EXPECT_TRUE(pf::Application::IsQuitRequested());
    }
}

TEST_F(NetworkManagerTest, MaintenanceInEnglishOffersTheCommunityPageAndTheStartScene) {
    LocalizationDB::language = SupportLanguage::English;
    // Installed before SetURLData, so that the game manager's link table is the fake one.
    dwtest::CoreRoles().Player().makeUrlTable = [](const std::map<std::string, std::string>&) { return std::make_shared<FakeLinks>(); };
    ZuGameManager::Instance().SetURLData({});
    // A local object registered by pointer, so it has to live until the handler calls at the end
    // of the test.
    FakeStartUI startUI;
    ZuUIManager::Instance().SetStartSceneUI(pf::SceneObject::Create("StartUIOwner"), &startUI);
    // The start screen brings overlays of its own; this one has none, so the fakes stay.
    ZuUIManager::Instance().set_p_s_messageBox(box);
    ZuUIManager::Instance().set_p_s_loading(loading);

    for (dw::ServerCheckFlags flags : {dw::ServerCheckFlags{false, true}, dw::ServerCheckFlags{true, false}}) {
        box->shown.clear();
        CheckAnswer& answer = FakeServerCheck();
        manager().CheckServerEnable(Continuation());
        answer(std::nullopt, flags);
        ASSERT_EQ(box->shown.size(), 1u);
        const Shown& shown = box->shown[0];
        // Texts, looked up: without a text table each lookup gives its key.
        EXPECT_EQ(shown.form(), "custom");
        EXPECT_EQ(shown.message, "자세한 내용은 네이버 공식카페를 참고해주세요.");
        EXPECT_EQ(shown.title, flags.serverCheck ? "서버 점검이 진행중입니다." : "점검이 곧 시작됩니다");
        EXPECT_EQ(shown.ok, "네이버카페");
        EXPECT_EQ(shown.cancel, "확인");
        EXPECT_EQ(shown.type, BoxType::ERROR_OK_CANCEL);
    }
    // The journal is not cleared between the two rounds, so this covers both: neither flag lets
    // the continuation run.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "continued"), 0);

    // Its OK answers ERROR_OK: the community page, then the start scene's steps again.
    box->shown[0].handler(Confirm::ERROR_OK);
    // The box still held is from the second round, {true, false}, as the list is cleared at the
    // start of each one.
    EXPECT_EQ(pf::Application::LastOpenedUrl(), "https://cafe.example/");
    EXPECT_EQ(startUI.starts, 1);
    EXPECT_FALSE(pf::Application::IsQuitRequested());

    // Any other answer quits.
    box->shown[0].handler(Confirm::CANCEL);
    EXPECT_TRUE(pf::Application::IsQuitRequested());
    // Still one, so the quitting answer does not run the start steps again.
    EXPECT_EQ(startUI.starts, 1);
}

TEST_F(NetworkManagerTest, AModeCheckReportsTheServersAnswer) {
    std::vector<int> asked;
    // The reply has three outcomes: true for open, false for closed and empty for a failed
    // request.
    std::function<void(std::optional<bool>)> reply;
    dwtest::CoreRoles().Player().checkModeEnterable = [&](int playMode, std::function<void(std::optional<bool>)> answer) {
        asked.push_back(playMode);
        reply = std::move(answer);
    };
    std::vector<bool> results;
    // Appends each result, so the growing list also shows that every check reports exactly once.
    const auto keep = [&](bool possible) { results.push_back(possible); };

    manager().CheckModeEnable(PlayMode::RANK, keep);
    // The mode crosses the role as a plain number, and RANK arrives as 30.
    EXPECT_EQ(asked, std::vector<int>{30});
    EXPECT_TRUE(loading->showing);
    reply(true);
    // The overlay stays up until the reply and is down once the reply call returns.
    EXPECT_FALSE(loading->showing);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(box->shown.empty());

    // Closed: the maintenance text in a plain OK box, then false.
    manager().CheckModeEnable(PlayMode::TEAM, keep);
    reply(false);
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].form(), "text");
    EXPECT_EQ(box->shown[0].message, "[점검 중입니다.]");
    EXPECT_EQ(box->shown[0].type, BoxType::OK);
    EXPECT_FALSE(box->shown[0].handler);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));

    // Failed: false without a box.
    manager().CheckModeEnable(PlayMode::NORMAL, keep);
    reply(std::nullopt);
    // The one box is still that of the TEAM check, so the failed request added none.
    EXPECT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(results, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(loading->showing);

    // Without the data model the check fails the same way.
    dwtest::CoreRoles().Player().checkModeEnterable = nullptr;
    manager().CheckModeEnable(PlayMode::NORMAL, keep);
    // With no callback to send through, the result comes within the call itself and the overlay is
    // not left showing.
    EXPECT_EQ(results, (std::vector<bool>{true, false, false, false}));
    EXPECT_FALSE(loading->showing);
}

TEST_F(NetworkManagerTest, AMatchingSocketIsMadeOnceAndReused) {
    // Both role callbacks share this pointer: the add callback sets it and the live callback
    // returns it, so the second creation finds the socket made by the first.
    pf::Component* live = nullptr;
    dwtest::CoreRoles().Sockets().liveMatchingSocket = [&] { return live; };
    dwtest::CoreRoles().Sockets().addMatchingSocket = [&](pf::SceneObject& object) -> pf::Component* {
        live = object.AddComponent<FakeMatchingSocket>();
        return live;
    };
    FakeMatchingSocket* first = manager().CreateMatchingSocket<FakeMatchingSocket>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->Name(), "MatchingSocket");
    EXPECT_TRUE(errors.empty());

    EXPECT_EQ(manager().CreateMatchingSocket<FakeMatchingSocket>(), first);
    // Asking again is logged as an error but still returns the existing socket, so callers get a
    // usable pointer either way.
    EXPECT_EQ(errors, std::vector<std::string>{"MatchingSocket is exist"});

    // With the whole role removed the result is null, although the socket made earlier still
    // exists.
    dw::SetRole<dw::CoreBattleSockets>(static_cast<dw::CoreBattleSockets*>(nullptr));
    EXPECT_EQ(manager().CreateMatchingSocket<FakeMatchingSocket>(), nullptr) << "no battle connection";
}

TEST_F(NetworkManagerTest, ABattleSocketReplacesTheOldOneUnderItsNewName) {
    pf::RegisterTemplate("Ingame_Socket", [](pf::SceneObject& root) { root.AddComponent<FakeBattleSocket>(); });
    pf::Template* socketTemplate = nullptr;
    // Gives null until the test sets socketTemplate, so one callback serves both the missing and
    // the present template. Each load is noted to order it against the destroy.
    dwtest::CoreRoles().Resources().loadTemplateAsset = [&](const std::string& name) -> pf::Template* {
        journal.push_back("load " + name);
        return socketTemplate;
    };
    // Only notes the call and destroys nothing. The delay is written by std::to_string, so 0 reads
    // "0.000000".
    dwtest::CoreRoles().Sockets().destroyBattleSocket = [&](float delay) { journal.push_back("destroy after " + std::to_string(delay)); };
    dwtest::CoreRoles().Sockets().battleSocketOf = [](pf::SceneObject& object) -> pf::Component* {
        return object.GetComponent<FakeBattleSocket>();
    };

    EXPECT_EQ(manager().CreateSocket<FakeBattleSocket>("Room"), nullptr) << "no template";
    // The old socket is dropped before the template is loaded, so it is asked to go even when no
    // new one can be made.
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy after 0.000000", "load Ingame_Socket"}));

    socketTemplate = pf::Resources::Load<pf::Template>("Ingame_Socket");
    ASSERT_NE(socketTemplate, nullptr);
    FakeBattleSocket* socket = manager().CreateSocket<FakeBattleSocket>("Room");
    ASSERT_NE(socket, nullptr);
    // The object takes the name passed in, not that of its template, which is what makes the
    // lookups by name below work.
    EXPECT_EQ(socket->gameObject()->Name(), "Room");

    // An instance without the socket component is not left behind.
    dwtest::CoreRoles().Sockets().battleSocketOf = [](pf::SceneObject&) -> pf::Component* { return nullptr; };
    EXPECT_EQ(manager().CreateSocket<FakeBattleSocket>("Broken"), nullptr);
    // One frame is run before the lookup, so that a destroy put off to the frame has taken effect.
    engine.Step(0.016f);
    EXPECT_EQ(pf::SceneObject::Find("Broken"), nullptr);
    // Room is still there because the fake destroy removes nothing, so only the failed instance
    // was cleaned up.
    EXPECT_NE(pf::SceneObject::Find("Room"), nullptr);
}

TEST_F(NetworkManagerTest, TheSessionStartsEmpty) {
    EXPECT_EQ(manager().previousPlayMode, PlayMode::NONE);
    // NONE is 9999 and not zero, so a zero-filled play mode would not count as none.
    EXPECT_EQ(static_cast<int>(manager().previousPlayMode), 9999);
    EXPECT_TRUE(manager().secretRoomKey.empty());
    EXPECT_EQ(manager().GetAuthProvider(), Duskwarden::Model::AuthProvider::NONE);
    manager().set_p_mobteckProvider(Duskwarden::Model::AuthProvider::MOBTECH_SMS);
    EXPECT_EQ(manager().GetAuthProvider(), Duskwarden::Model::AuthProvider::MOBTECH_SMS);

    // With no battle connection there are no options to give, so callers have to be ready for
    // null.
    EXPECT_EQ(manager().GetBattleOption(), nullptr) << "without the battle connection";
}

} // namespace
