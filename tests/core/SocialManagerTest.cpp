/*
 * Drives the linking of a guest or signed-in player to a provider account, from ConnectSocial
 * through token, account check and log-in to the closing message box. Server calls are not
 * answered when they are made: the fixture stores each callback in checks or logins, and the test
 * calls it when it wants the reply to arrive. Between those steps Frames moves the engine on,
 * since requests go out on a later frame than the call or answer that causes them. The tests then
 * read the recorded boxes, the touch block, the saved user number and the raised update events.
 */
#include "core/app/ZuSocialManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Time.h"
#include "platform/kits/LoginToken.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using BoxType = ZuE_MESSAGE_BOX_TYPE;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;
using AuthProvider = Duskwarden::Model::AuthProvider;
using Kit = pf::kits::AuthProvider;

// The player signed in on the device and the account the faked server knows. They differ so that
// the number in a log-in request shows its meaning: GuestNum links the guest's own account, 0 logs
// in as the account behind the provider.
constexpr std::int64_t GuestNum = 7001;
constexpr std::int64_t OtherNum = 8002;

using Shown = dwtest::RecordingMessageBox::Shown;

// Keeps only the last requested state, so a test can tell whether the loading overlay was left
// open.
class SocialFakeLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    void Show(bool show, float) override { showing = show; }
    bool p_isLoading() const override { return showing; }
    bool showing = false;
};

class FakeMatching : public dw::IMatchingUI {
public:
    bool IsWaiting(bool isShowPopup) override {
        askedWithPopup = isShowPopup;
        return waiting;
    }
    void CancelMatch() override {}
    bool waiting = false;
    // Starts true so that the check for false passes only after IsWaiting(false) has really been
    // called.
    bool askedWithPopup = true;
};

class FakeLobbyGlobal : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILobbyGlobalUI {
public:
    dw::IMatchingUI* p_matchingUI() override { return &matching; }
    FakeMatching matching;
};

// Stands in for the code popup. It keeps the data it is given, callback included, and calling that
// callback plays the part of the player typing a code.
class FakeCodeInput : public pf::ScriptBehaviour, public dw::IUIPopup, public dw::ICodeInputPopup {
public:
    void Initialize() override {}
    bool OnBack() override { return false; }
    void SetData(const dw::ZuCodeInputInfo& info) override { shown.push_back(info); }
    std::vector<dw::ZuCodeInputInfo> shown;
};

// What the server is asked, and the answers the test gives on its own time.
struct CheckCall {
    int provider;
    std::int64_t userNum;
    // The first argument is an error text; nullopt means the check itself worked. An empty
    // identity then means that no game account belongs to the provider account.
    std::function<void(const std::optional<std::string>&, const std::optional<dw::SocialUserIdentity>&)> answer;
};
struct LoginCall {
    int provider;
    std::int64_t userNum;
    // Same order as above: the error first, then the reply, which is filled only on success.
    std::function<void(const std::optional<std::string>&, const std::optional<dw::SocialLoginReply>&)> answer;
};

class SocialManagerTest : public ::testing::Test {
protected:
    // The engine member already exists when this runs. Overlays come before any call to the
    // manager, because its flows end in a box or the loading overlay. The hooks read the fixture's
    // members when they are called, so a test may still change script or signedInProvider after
    // this.
    void SetUp() override {
        pf::SetLogEcho(false);
        // The delay before a repeated log-in then passes only with the frames a test steps, with
        // no real waiting.
        pf::Time::UseManualClock();
        MakeOverlays();
        ZuUserConfig::Instance().RemoveEncryptedUserNum(); // the preferences outlive an engine

        ZuNetworkManager::Instance().set_p_mobteckProvider(AuthProvider::STEAM);
        dwtest::CoreRoles().TokenAcquirers().createTokenAcquirer =
            [this](int provider) -> std::shared_ptr<pf::kits::TokenAcquirer> {
            // Counts the requests for a token source. Zero proves that a flow stopped before it,
            // and one per attempt proves that no token source is used twice.
            ++acquirersMade;
            return std::make_shared<pf::kits::ScriptedTokenAcquirer>(static_cast<Kit>(provider), script);
        };
        dwtest::CoreRoles().Player().signedInAuthProvider = [this] { return std::optional<int>(static_cast<int>(signedInProvider)); };
        dwtest::CoreRoles().Player().signedInPlayer = [] { return std::optional<dw::SignedInPlayer>(dw::SignedInPlayer{GuestNum, "guest"}); };
        // Storing the answer instead of calling it lets a test look at the state while the request
        // is still open, such as the touch block and the loading overlay.
        dwtest::CoreRoles().Server().checkServerEmail = [this](int provider, auto token, std::int64_t userNum, auto answer) {
            EXPECT_TRUE(token);
            checks.push_back({provider, userNum, std::move(answer)});
        };
        dwtest::CoreRoles().Server().socialAuthenticate = [this](int provider, auto token, std::int64_t userNum, auto answer) {
            EXPECT_TRUE(token);
            logins.push_back({provider, userNum, std::move(answer)});
        };
        script.token = std::make_shared<pf::kits::SimpleLoginToken>("p1", pf::kits::AttributeMap{});
        // The returned id is what removes this handler again.
        updates = manager().AddOnUpdateSocial([this](AuthProvider provider) { raised.push_back(provider); });
    }
    void TearDown() override {
        // Tests that log in save a user number in the preferences, which would otherwise reach the
        // next test.
        ZuUserConfig::Instance().RemoveEncryptedUserNum();
        LocalizationDB::language = SupportLanguage{};
        pf::Application::Reset();
        pf::SetLogEcho(true);
    }

    // Each overlay is registered in the table of global UIs and also set as the manager's direct
    // reference. box and loading point at the newest pair, so any pointer taken before a second
    // call refers to the old one.
    void MakeOverlays() {
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        loading = pf::SceneObject::Create("UIG_Loading")->AddComponent<SocialFakeLoading>();
        ZuUIManager& ui = ZuUIManager::Instance();
        ui.RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ui.set_p_s_messageBox(box);
        ui.RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        ui.set_p_s_loading(loading);
    }
    // The lobby scene with its overlays and the matchmaking control.
    FakeLobbyGlobal* EnterLobby() {
        pf::SceneManager::ClearBuildList();
        // Two empty scenes are enough: loading index 1 puts the manager in the lobby without any
        // real scene content.
        for (int index : {0, 1})
            pf::SceneManager::RegisterScene(index, "Scene" + std::to_string(index), [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        Frames(1);
        // The overlays are made again after the load, so that the test reads the boxes shown in
        // the lobby.
        MakeOverlays();
        auto* lobby = pf::SceneObject::Create("UIL_LobbyGlobalUI")->AddComponent<FakeLobbyGlobal>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI, lobby);
        return lobby;
    }

    ZuSocialManager& manager() { return ZuSocialManager::Instance(); }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    const Shown& LastBox() { return box->Last(); }
    // The common end of every token failure: a two-line box, with touch unblocked and the loading
    // overlay closed. A failed ASSERT leaves only this helper, not the test that called it.
    void ExpectTokenFailureBox() {
        ASSERT_FALSE(box->shown.empty());
        const Shown& last = box->shown.back();
        EXPECT_EQ(last.form(), "text");
        EXPECT_EQ(last.type, BoxType::ERROR_OK_CANCEL);
        EXPECT_NE(last.message.find('\n'), std::string::npos) << "two texts joined by a line break";
        EXPECT_FALSE(manager().p_isBlockEventState());
        EXPECT_FALSE(loading->showing);
    }
    // An empty status is an ordinary log-in. "BLOCK" also arrives without an error, so the manager
    // has to look at the status before it saves anything.
    void AnswerSuccess(LoginCall& call, std::string status = "") {
        call.answer(std::nullopt, dw::SocialLoginReply{std::move(status), OtherNum, "nick", "ENC-NEW"});
    }

    // Declared first, so it is built before the other members and destroyed after them. box and
    // loading only point at components and own nothing.
    pf::Engine engine;
    dwtest::RecordingMessageBox* box = nullptr;
    SocialFakeLoading* loading = nullptr;
    pf::kits::ScriptedTokenAcquirer::Script script;
    AuthProvider signedInProvider = AuthProvider::GUEST;
    int acquirersMade = 0;
    std::vector<CheckCall> checks;
    std::vector<LoginCall> logins;
    std::vector<AuthProvider> raised;
    int updates = 0;
};

// The plain path for a guest: the check finds no account, so no warning or code is needed and the
// log-in carries the guest's own number. Success saves the encrypted number from the reply and
// marks the session as signed in before the restart box is answered.
TEST_F(SocialManagerTest, AGuestWithANewProviderAccountIsLinkedInPlace) {
    manager().ConnectSocial();
    Frames(1);
    EXPECT_TRUE(manager().p_isBlockEventState());
    EXPECT_TRUE(loading->showing);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].provider, static_cast<int>(AuthProvider::STEAM));
    EXPECT_EQ(checks[0].userNum, GuestNum);

    checks[0].answer(std::nullopt, std::nullopt); // no game account behind it
    Frames(1);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].provider, static_cast<int>(AuthProvider::STEAM));
    EXPECT_EQ(logins[0].userNum, GuestNum) << "linked to the guest's own account";

    AnswerSuccess(logins[0]);
    EXPECT_FALSE(manager().p_isBlockEventState());
    EXPECT_EQ(ZuUserConfig::Instance().GetEncryptedUserNum(), "ENC-NEW");
    EXPECT_TRUE(ZuNetworkManager::Instance().isSigninSession);
    // The doubled backslash puts a backslash and an n into the text, not a line break.
    EXPECT_EQ(LastBox().message, "계정 연동이 성공적으로 완료되었습니다.\\n게임을 재시작 합니다.");
    EXPECT_EQ(LastBox().type, BoxType::ERROR_OK);
    EXPECT_TRUE(LastBox().handler) << "its answer restarts at the start scene";
}

// An account counts as another one only if its number isn't 0 and its provider isn't GUEST. Only
// then is the guest warned; in the other rows the log-in goes out at once.
TEST_F(SocialManagerTest, AGuestIdentityCountsAsNoOtherAccount) {
    // Each row: the identity the check answers, and whether the guest must give up the progress.
    const struct {
        std::optional<dw::SocialUserIdentity> identity;
        bool otherAccount;
    } cases[] = {
        {std::nullopt, false},
        {dw::SocialUserIdentity{0, static_cast<int>(AuthProvider::STEAM)}, false},
        {dw::SocialUserIdentity{OtherNum, static_cast<int>(AuthProvider::GUEST)}, false},
        {dw::SocialUserIdentity{OtherNum, static_cast<int>(AuthProvider::STEAM)}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.otherAccount);
        checks.clear();
        logins.clear();
        box->shown.clear();
        // Rows that link never get an answer to their log-in, so the touch block could carry over.
        // Each row starts from an unblocked manager.
        manager().BlockingTouch(false);
        // Enters the flow behind ConnectSocial with an acquirer of its own, so only the check's
        // answer decides the outcome.
        manager().StartAssignSocialAccount(std::make_shared<pf::kits::ScriptedTokenAcquirer>(Kit::STEAM, script));
        Frames(1);
        ASSERT_EQ(checks.size(), 1u);
        checks[0].answer(std::nullopt, c.identity);
        Frames(1);
        EXPECT_EQ(logins.size(), c.otherAccount ? 0u : 1u);
        ASSERT_EQ(box->shown.size(), c.otherAccount ? 1u : 0u);
        if (c.otherAccount) {
            EXPECT_EQ(box->shown[0].title, "경고");
            EXPECT_EQ(box->shown[0].type, BoxType::ERROR_YES_NO);
            EXPECT_FALSE(manager().p_isBlockEventState()) << "unblocked before the warning";
        }
    }
}

// Starts each test at the warning: the guest's check has answered with another Steam account, and
// the last box waits for yes or no.
class SocialCodeTest : public SocialManagerTest {
protected:
    void SetUp() override {
        SocialManagerTest::SetUp();
        dwtest::CoreRoles().Resources().loadInstantiate = [this](const std::string& name) -> pf::SceneObject* {
            // Only the code popup is supplied; any other resource name gets null.
            if (name != "UIL_CodeInputPopup") return nullptr;
            pf::SceneObject* object = pf::SceneObject::Create(name);
            popup = object->AddComponent<FakeCodeInput>();
            return object;
        };
        manager().ConnectSocial();
        Frames(1);
        // at() throws if no check was sent, so the setup fails there instead of reading past the
        // end.
        checks.at(0).answer(std::nullopt, dw::SocialUserIdentity{OtherNum, static_cast<int>(AuthProvider::STEAM)});
        Frames(1);
    }
    // Stays null until the warning is accepted and the manager loads the popup.
    FakeCodeInput* popup = nullptr;
};

TEST_F(SocialCodeTest, TheShownCodeTypedBackLogsInAsTheOtherAccount) {
    LastBox().handler(Confirm::ERROR_OK);
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->shown.size(), 1u);
    const dw::ZuCodeInputInfo& info = popup->shown[0];
    // The code to repeat is carried in the title, as digits only, and lies between 1001 and 9998.
    // It differs from run to run, so the test reads it instead of expecting a value.
    const int code = std::stoi(info.title);
    EXPECT_GE(code, 1001);
    EXPECT_LE(code, 9998);
    EXPECT_EQ(info.code, "") << "typed, not preset";
    EXPECT_EQ(info.time, 0.0f);
    EXPECT_TRUE(info.contents.empty());

    // Typing the shown code gives up the guest progress. Touch is blocked at once, the request
    // follows a frame later, and its number is 0 because nothing is linked to the guest.
    info.callback(info.title);
    EXPECT_TRUE(manager().p_isBlockEventState());
    Frames(1);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].userNum, 0) << "a log-in as the linked account";
}

TEST_F(SocialCodeTest, AWrongCodeOrANoEndsWithoutALogIn) {
    LastBox().handler(Confirm::ERROR_OK);
    ASSERT_TRUE(popup && popup->shown.size() == 1u);
    // Picks a valid-looking code that can't match: 1001, or 1002 if 1001 happens to be the one
    // shown.
    const std::string wrong = popup->shown[0].title == "1001" ? "1002" : "1001";
    popup->shown[0].callback(wrong);
    EXPECT_EQ(LastBox().message, "코드 번호가 일치하지 않습니다.");
    EXPECT_EQ(LastBox().title, "실패");
    // Drops the earlier events, so the single GUEST event below comes from closing the failure
    // box.
    raised.clear();
    LastBox().handler(Confirm::OK);
    Frames(2);
    EXPECT_TRUE(logins.empty());
    EXPECT_FALSE(manager().p_isBlockEventState());
    EXPECT_EQ(raised, std::vector<AuthProvider>{AuthProvider::GUEST}) << "the account buttons refresh";

    // Declining the warning: no code at all.
    box->shown.clear();
    // Opens the warning directly, without another token or check. The popup count stays at the 1
    // left from the first half, which shows that no new code was asked for.
    manager().RemoveGuestData(AuthProvider::STEAM);
    LastBox().handler(Confirm::CANCEL);
    EXPECT_EQ(popup->shown.size(), 1u);
    EXPECT_TRUE(logins.empty());
}

// A guest would be linked when the check finds nothing, but a player already signed in through a
// provider is not. Number 0 means no account here, so the flow ends with a message, sends no
// log-in and leaves the saved number empty.
TEST_F(SocialManagerTest, ANonGuestWithoutALinkedAccountStaysAsBefore) {
    signedInProvider = AuthProvider::STEAM;
    script.authenticated = false; // goes straight to the token, no question
    manager().ConnectSocial();
    Frames(1);
    ASSERT_EQ(checks.size(), 1u);
    checks[0].answer(std::nullopt, dw::SocialUserIdentity{0, 0});
    EXPECT_TRUE(logins.empty());
    EXPECT_FALSE(manager().p_isBlockEventState());
    EXPECT_EQ(LastBox().message, "계정과 연동된 사용자 정보가 존재하지 않습니다.");
    EXPECT_EQ(ZuUserConfig::Instance().GetEncryptedUserNum(), "");
}

TEST_F(SocialManagerTest, ASignedInNonGuestIsAskedFirstAndCancelDoesNothing) {
    signedInProvider = AuthProvider::STEAM;
    manager().ConnectSocial();
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].message, "새로운 계정으로 로그인하시겠습니까?");
    EXPECT_EQ(box->shown[0].type, BoxType::OK_CANCEL);
    // The recorded handler can be called again, so one box serves both answers: first cancel,
    // which sends nothing, then OK, which starts the check.
    box->shown[0].handler(Confirm::CANCEL);
    Frames(1);
    EXPECT_TRUE(checks.empty());

    box->shown[0].handler(Confirm::OK);
    Frames(1);
    ASSERT_EQ(checks.size(), 1u);
    checks[0].answer(std::nullopt, dw::SocialUserIdentity{OtherNum, static_cast<int>(AuthProvider::STEAM)});
    Frames(1);
    ASSERT_EQ(logins.size(), 1u);
    // With another account found, a signed-in player goes straight to the log-in as that account.
    // The warning and the code are for guests, who would lose their progress.
    EXPECT_EQ(logins[0].userNum, 0);
}

// Both refusals come before a token source is made, so acquirersMade stays 0. Waiting for a match
// is explained in a box. A touch block, the sign of a link in progress, ends the call silently, so
// the box count stays at 1.
TEST_F(SocialManagerTest, MatchmakingOrALinkInProgressRefusesTheLink) {
    FakeLobbyGlobal* lobby = EnterLobby();
    ASSERT_EQ(ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>(), lobby);
    lobby->matching.waiting = true;
    manager().ConnectSocial();
    // The matching control is asked not to show its own popup; the one box seen is the manager's.
    EXPECT_FALSE(lobby->matching.askedWithPopup);
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].message, "랭킹 대전을 찾는 중엔\\n이용할 수 없습니다.");
    EXPECT_EQ(acquirersMade, 0);
    EXPECT_FALSE(manager().p_isBlockEventState());

    lobby->matching.waiting = false;
    manager().BlockingTouch(true);
    manager().ConnectSocial();
    EXPECT_EQ(box->shown.size(), 1u) << "nothing visible";
    EXPECT_EQ(acquirersMade, 0);
}

// The reply has no error and carries a full account, yet status "BLOCK" must keep the number
// unsaved and the session unsigned. RequestLogin is called directly, since the check plays no part
// here.
TEST_F(SocialManagerTest, ABlockedAccountSavesNothingAndDoesNotRestart) {
    manager().RequestLogin(AuthProvider::STEAM, 0);
    Frames(1);
    ASSERT_EQ(logins.size(), 1u);
    AnswerSuccess(logins[0], "BLOCK");
    EXPECT_EQ(ZuUserConfig::Instance().GetEncryptedUserNum(), "");
    EXPECT_FALSE(ZuNetworkManager::Instance().isSigninSession);
    EXPECT_EQ(LastBox().form(), "custom");
    EXPECT_EQ(LastBox().type, BoxType::ERROR_OK_CANCEL);
    EXPECT_FALSE(manager().p_isBlockEventState());
}

TEST_F(SocialManagerTest, ATokenFailureEndsInTheTokenFailureBox) {
    script.error = "cancelled";
    manager().ConnectSocial();
    Frames(1);
    EXPECT_TRUE(checks.empty());
    ExpectTokenFailureBox();
    // The update event is raised on failure too, with the provider still signed in, and only once.
    EXPECT_EQ(raised, std::vector<AuthProvider>{AuthProvider::GUEST});

    // No acquirer for the provider ends the same way.
    box->shown.clear();
    dwtest::CoreRoles().TokenAcquirers().createTokenAcquirer = [](int) {
        return std::shared_ptr<pf::kits::TokenAcquirer>();
    };
    // No frame is needed this time: without an acquirer the flow ends inside the call.
    manager().ConnectSocial();
    ExpectTokenFailureBox();
}

// An error from the check is shown with its own text and isn't retried; only the log-in has a
// retry.
TEST_F(SocialManagerTest, AFailedAccountCheckShowsTheConnectionBox) {
    manager().ConnectSocial();
    Frames(1);
    ASSERT_EQ(checks.size(), 1u);
    checks[0].answer(std::string("timed out"), std::nullopt);
    EXPECT_EQ(LastBox().message, "timed out");
    EXPECT_EQ(LastBox().type, BoxType::ERROR_OK);
    EXPECT_FALSE(manager().p_isBlockEventState());
    EXPECT_TRUE(logins.empty());
}

// A failed log-in is sent again after 1 s with a fresh token, up to the cap;
// the failure at the cap ends in the token failure box.
TEST_F(SocialManagerTest, LogInRetriesStopAtTheCap) {
    manager().RequestLogin(AuthProvider::STEAM, GuestNum);
    Frames(1);
    // Each round fails one attempt, then steps 5 and 7 frames of 0.1 s. At 0.5 s nothing may have
    // been sent; by 1.2 s the 1 s delay is over and there is time for the new token. The last
    // round steps no frames, because the failure at the cap has to show its box at once.
    for (int attempt = 1; attempt <= ZuSocialManager::kMaxLoginAttempts; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_EQ(logins.size(), static_cast<std::size_t>(attempt));
        EXPECT_EQ(logins.back().userNum, GuestNum);
        logins.back().answer(std::string("503"), std::nullopt);
        if (attempt < ZuSocialManager::kMaxLoginAttempts) {
            EXPECT_TRUE(manager().p_isBlockEventState()) << "blocked while it waits";
            Frames(5, 0.1f); // half the delay: not yet
            EXPECT_EQ(logins.size(), static_cast<std::size_t>(attempt));
            Frames(7, 0.1f);
        }
    }
    EXPECT_EQ(acquirersMade, ZuSocialManager::kMaxLoginAttempts) << "a fresh token each time";
    ExpectTokenFailureBox();
    // 3 s, three times the delay, would be enough for a late attempt to show up.
    Frames(30);
    EXPECT_EQ(logins.size(), static_cast<std::size_t>(ZuSocialManager::kMaxLoginAttempts)) << "no further attempt";

    // A success on the last allowed attempt still links.
    logins.clear();
    box->shown.clear();
    // A new request counts its attempts from the start, although the one before used them all.
    manager().RequestLogin(AuthProvider::STEAM, GuestNum);
    Frames(1);
    // Fails one attempt fewer than the cap, which leaves exactly the last one open for the success
    // below.
    for (int attempt = 1; attempt < ZuSocialManager::kMaxLoginAttempts; ++attempt) {
        logins.back().answer(std::string("503"), std::nullopt);
        Frames(12);
    }
    ASSERT_EQ(logins.size(), static_cast<std::size_t>(ZuSocialManager::kMaxLoginAttempts));
    AnswerSuccess(logins.back());
    EXPECT_EQ(ZuUserConfig::Instance().GetEncryptedUserNum(), "ENC-NEW");
}

// UpdateUI raises the event with the provider signed in now, APPLE. After the removal the LINE
// event no longer reaches the handler, so only the first is recorded.
TEST_F(SocialManagerTest, UpdateHandlersCanBeRemoved) {
    signedInProvider = AuthProvider::APPLE;
    manager().UpdateUI();
    manager().RemoveOnUpdateSocial(updates);
    manager().UpdateSocial(AuthProvider::LINE);
    EXPECT_EQ(raised, std::vector<AuthProvider>{AuthProvider::APPLE});
}

} // namespace
