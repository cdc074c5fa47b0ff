/*
 * Drives the back key through a stepped engine and checks, for each game mode, which target
 * receives the press, which popup opens and how the shared back key state moves. One fake
 * behaviour stands for all the target kinds and writes each press into the fixture's list, while
 * the popup and skip fakes keep their calls and the socket hooks append to a list of notes. A test
 * sets the mode, the state and the open targets, taps Escape over two frames and then compares
 * those records. The mode and the state are reached through global accessors, so the order of
 * presses within a test matters: each starts from the state the last one left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/app/BackKeyControl.h"
#include "core/app/BackKeyStatus.h"
#include "core/app/ZuGameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/CoreRoleDoubles.h"

using Kind = dw::BackKeyTarget;
using Mode = ZuE_GAME_MODE;

namespace {

// A panel, effect or view of the battle screen: active per kind as the test
// sets it; a press is recorded and, unless told otherwise, closes it.
class FakeTarget : public pf::ScriptBehaviour, public dw::IBackKeyTarget {
public:
    // The object is handed over twice, as the behaviour whose life is followed and as the
    // interface to call. Serving a kind again overwrites its flag, which is how a test reopens a
    // panel that a press has closed. The list is only pointed to, so it must outlive the presses.
    void Serve(Kind kind, bool active, std::vector<Kind>* pressed) {
        active_[kind] = active;
        pressed_ = pressed;
        BackKeyControl::RegisterTarget(kind, this, this);
    }
    void SetActive(Kind kind, bool active) { active_[kind] = active; }
    // A kind that was never served reads as closed. The lookup uses find because operator[] would
    // insert an entry and cannot be used in a const method.
    bool IsBackKeyActive(Kind kind) const override {
        auto it = active_.find(kind);
        return it != active_.end() && it->second;
    }
    // The press is recorded first, then the kind closes, then onBack runs, so a test's callback
    // sees the closed state and may open this or another kind again. A press needs an earlier
    // Serve, since the list pointer is null until then.
    void OnBackKey(Kind kind) override {
        pressed_->push_back(kind);
        if (closesOnBack) active_[kind] = false;
        if (onBack) onBack(kind);
    }
    // One switch for all kinds this object serves; when false, a pressed kind stays open and can
    // be pressed again.
    bool closesOnBack = true;
    std::function<void(Kind)> onBack;

private:
    std::map<Kind, bool> active_;
    std::vector<Kind>* pressed_ = nullptr;
};

// Keeps the two callbacks along with the texts, so a test can answer the popup later by running
// confirm or cancel itself. The field order must match the braced list in CustomSimplePopup.
struct PopupCall {
    int buttonCount;
    int titleType;
    std::string title, message, confirmText, cancelText;
    Callback confirm, cancel;
};

class FakePopup : public dw::IBattlePopup {
public:
    bool isOpened() const override { return opened; }
    // Counts every call, even on a popup that is already closed, so the tests can tell "closed by
    // the key" from "was not open".
    void ClosePopUp() override {
        ++closes;
        opened = false;
    }
    // Opening only records the call and raises the flag; no callback runs here. Running a stored
    // callback does not lower the flag either, so the popup counts as open until ClosePopUp or the
    // test itself changes it.
    void CustomSimplePopup(int buttonCount, int titleType, const std::string& title, const std::string& message,
                           const std::string& confirmText, const std::string& cancelText, Callback confirm,
                           Callback cancel) override {
        calls.push_back(
            {buttonCount, titleType, title, message, confirmText, cancelText, std::move(confirm), std::move(cancel)});
        opened = true;
    }
    bool opened = false;
    int closes = 0;
    std::vector<PopupCall> calls;
};

// The flag can be changed between presses, so one object covers both the skippable and the
// unskippable case.
class FakeSkip : public dw::IScenarioSkip {
public:
    bool IsSkipable() const override { return skipable; }
    std::string desc() const override { return "Skip the opening?"; }
    void DoSkip() override { ++skips; }
    bool skipable = true;
    int skips = 0;
};

// The engine is the first member, so it is built before the other members and destroyed after
// them. The component and object pointers do not own anything: they point at things living in the
// scene and go stale when those are destroyed.
class BackKeyControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        // Each index gets an empty builder, so a loaded scene holds just what the test creates. An
        // index has to be registered before LoadScene can be asked for it.
        for (int index : {0, 1, 2, 3, 4, 5, 6, 8})
            pf::SceneManager::RegisterScene(index, "Scene" + std::to_string(index), [](pf::Scene&) {});
        // The load comes before the objects are created so that they belong to the battle scene. A
        // test that loads another scene has to create and register them again.
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));

        backKey = pf::SceneObject::Create("BackKeyControl")->AddComponent<BackKeyControl>();
        panels = pf::SceneObject::Create("Panels")->AddComponent<FakeTarget>();
        popupOwner = pf::SceneObject::Create("PopUp");
        BackKeyControl::SetPopup(popupOwner, &popup);

        dw::CoreHooks& hooks = dw::CoreHooks::Get();
        // The hooks read the fixture's flags at call time through this, so a test can flip a flag
        // between two presses without installing the hook again.
        dwtest::CoreRoles().Tutorial().tutorialIsOnBackLock = [this] { return tutorialLock; };
        dwtest::CoreRoles().Session().battleTeamMode = [this] { return teamMode; };
        dwtest::CoreRoles().Sockets().battleSocketReconnecting = [this] { return reconnecting; };
        // Runs the callback at once, inside the call. Whatever the control does after leaving is
        // therefore noted behind the exitObserver entry, and the order of the notes can be
        // compared.
        dwtest::CoreRoles().Sockets().exitObserver = [this](int deadReasonType, Callback onExited) {
            notes.push_back("exitObserver " + std::to_string(deadReasonType));
            onExited();
        };
        hooks.destroySpectator = [this] { notes.push_back("destroySpectator"); };
        dwtest::CoreRoles().Sockets().leftRoom = [this](bool isWaitRoom) {
            notes.push_back(std::string("leftRoom ") + (isWaitRoom ? "1" : "0"));
        };

        game().set_p_modeStatus(Mode::PLAYING);
    }
    // The scene list and the clock are static and would otherwise carry over into the next test.
    void TearDown() override {
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }

    ZuGameManager& game() { return ZuGameManager::Instance(); }
    // Returns a reference to the shared state, so the tests use it both to read and to assign.
    BackKeyStatus& status() { return dw::BackKeyStatusInScence(); }
    void Frame() { engine.Step(0.1f); }
    // Down in one frame, up in the next: the handler acts in the second.
    void Press() {
        // A single frame would only show the key going down, which does nothing, so every
        // simulated press has to take two steps.
        pf::Input::Driver().TapKey(pf::KeyCode::Escape);
        Frame();
        Frame();
    }
    // Goes through the current panels pointer, so after a scene change that pointer must be
    // replaced before anything is served.
    void Serve(Kind kind, bool active = true) { panels->Serve(kind, active, &pressed); }

    pf::Engine engine;
    BackKeyControl* backKey = nullptr;
    FakeTarget* panels = nullptr;
    pf::SceneObject* popupOwner = nullptr;
    FakePopup popup;
    std::vector<Kind> pressed;
    std::vector<std::string> notes;
    bool tutorialLock = false;
    bool teamMode = false;
    bool reconnecting = false;
};

} // namespace

TEST_F(BackKeyControlTest, ActsOnTheReleaseEdgeOnlyAndNotUnderTheTutorialLock) {
    Serve(Kind::Basic);

    // PressKey keeps the key down until ReleaseKey, unlike the tap in Press, so the two edges can
    // be placed in chosen frames.
    pf::Input::Driver().PressKey(pf::KeyCode::Escape);
    Frame();
    Frame(); // held: no edge
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(status(), BackKeyStatus::NONE);

    // The lock is raised before the release, so the edge falls into a locked frame. It is dropped,
    // not stored: lifting the lock afterwards brings no late press.
    tutorialLock = true;
    pf::Input::Driver().ReleaseKey(pf::KeyCode::Escape);
    Frame(); // released under the lock
    EXPECT_TRUE(pressed.empty());
    tutorialLock = false;
    Frame(); // the edge has passed
    EXPECT_TRUE(pressed.empty());

    pf::Input::Driver().PressKey(pf::KeyCode::Escape);
    Frame();
    EXPECT_TRUE(pressed.empty()) << "the key going down does nothing";
    pf::Input::Driver().ReleaseKey(pf::KeyCode::Escape);
    Frame();
    EXPECT_EQ(pressed, (std::vector<Kind>{Kind::Basic}));
    EXPECT_EQ(status(), BackKeyStatus::QUIT);
    EXPECT_TRUE(BackKeyControl::Instance() == backKey);
}

TEST_F(BackKeyControlTest, ObserverPressesTheOpenEndScreenAndAlwaysAsksToQuit) {
    pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Observer));
    backKey = pf::SceneObject::Create("BackKeyControl")->AddComponent<BackKeyControl>();
    panels = pf::SceneObject::Create("Panels")->AddComponent<FakeTarget>();
    popupOwner = pf::SceneObject::Create("PopUp");
    BackKeyControl::SetPopup(popupOwner, &popup);
    game().set_p_modeStatus(Mode::PLAYEND); // the observer branch reads no status
    // The result is open and the end effect is served but closed, so the first press has to pass
    // over the effect and reach the result.
    Serve(Kind::ObserverResult);
    Serve(Kind::ObserverEndEffect, false);

    Press();
    EXPECT_EQ(pressed, (std::vector<Kind>{Kind::ObserverResult}));
    EXPECT_EQ(status(), BackKeyStatus::QUIT);
    // The popup comes with the same press that went to the end screen. In a solo match, by
    // contrast, a panel uses up the whole press.
    ASSERT_EQ(popup.calls.size(), 1u);
    // This reference points into the vector and is valid only until the next popup is recorded, so
    // it is used up before the next Press.
    const PopupCall& quit = popup.calls[0];
    EXPECT_EQ(quit.buttonCount, 2);
    EXPECT_EQ(quit.titleType, 0);
    EXPECT_EQ(quit.title, "이 실험은 실패야...");
    EXPECT_EQ(quit.message, "게임을 종료하시겠습니까?");
    EXPECT_EQ(quit.confirmText, "예");
    EXPECT_EQ(quit.cancelText, "아니오");
    // The observer popup must bring a cancel callback, because that callback is what returns the
    // state from QUIT to NONE.
    ASSERT_TRUE(quit.cancel);
    quit.cancel();
    EXPECT_EQ(status(), BackKeyStatus::NONE);

    // Both end screens open: only the end effect is pressed; with none open
    // the popup still comes.
    Serve(Kind::ObserverEndEffect);
    // The first press closed the result, so it is opened again here to have both end screens up.
    Serve(Kind::ObserverResult);
    // The first of these presses takes the effect and closes it, the second then finds the result.
    // Together with the press on no screen below, that makes 1 + 3 = 4 popups, although the state
    // was not reset in between.
    Press();
    Press();
    EXPECT_EQ(pressed, (std::vector<Kind>{Kind::ObserverResult, Kind::ObserverEndEffect, Kind::ObserverResult}));
    Press();
    EXPECT_EQ(popup.calls.size(), 4u);

    // Confirm leaves through the socket, then removes the spectator and leaves the room.
    ASSERT_TRUE(popup.calls.back().confirm);
    popup.calls.back().confirm();
    // The two later notes come from the callback given to exitObserver, so they appear only if
    // that hook runs it.
    EXPECT_EQ(notes, (std::vector<std::string>{"exitObserver 99", "destroySpectator", "leftRoom 0"}));
}

// With a popup open in a solo match the key does nothing at all: no panel closes, the popup stays
// and the state does not move. With ignoreBackKey set, the same press closes the popup instead.
TEST_F(BackKeyControlTest, OpenPopupHoldsTheSoloMatchPress) {
    Serve(Kind::MiniMap);
    Serve(Kind::Basic);
    popup.opened = true;

    Press();
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(popup.closes, 0);
    EXPECT_TRUE(popup.opened);
    EXPECT_EQ(status(), BackKeyStatus::NONE);
}

TEST_F(BackKeyControlTest, EachPressClosesTheFirstOpenPanelInOrderThenOffersTheGiveUp) {
    // The expected priority, highest first. A new panel kind needs its place in this list as well
    // as in the control.
    const std::vector<Kind> order = {Kind::TreeNavigatorTargetSelect,
                                     Kind::MiniMap,
                                     Kind::CastingView,
                                     Kind::EmojiSelect,
                                     Kind::MakeItemItemDesc,
                                     Kind::MakeItemAbilityDesc,
                                     Kind::ItemPopup,
                                     Kind::CharInfo,
                                     Kind::SupplyPanel,
                                     Kind::StartingSetPanel,
                                     Kind::CastingPanel};
    // Registered in reverse, so the order is the back key's, not the table's.
    for (auto it = order.rbegin(); it != order.rend(); ++it) Serve(*it);
    Serve(Kind::Basic);

    // Each fake closes when pressed, so press n finds the first n - 1 kinds shut and must reach
    // order[n - 1]. Press 2, for example, finds the target select closed and goes to the mini map.
    // The size check proves that one press never closes two panels.
    for (std::size_t n = 1; n <= order.size(); ++n) {
        Press();
        ASSERT_EQ(pressed.size(), n);
        EXPECT_EQ(pressed.back(), order[n - 1]);
        EXPECT_EQ(status(), BackKeyStatus::NONE);
    }
    Press(); // nothing left open
    EXPECT_EQ(pressed.back(), Kind::Basic);
    // Only the basic panel, reached when no listed panel is open, moves the state to QUIT; closing
    // a panel leaves it at NONE.
    EXPECT_EQ(status(), BackKeyStatus::QUIT);
    Press(); // the give-up popup has gone: only the state returns
    // 11 panels and one basic press make 12 records, and this last press adds none: from QUIT with
    // no popup open it only goes back to NONE.
    EXPECT_EQ(pressed.size(), order.size() + 1);
    EXPECT_EQ(status(), BackKeyStatus::NONE);
}

// The item popup is served first but pressed second, so registration order has no say. The open
// basic panel stays untouched while either of the two is open.
TEST_F(BackKeyControlTest, MiniMapThenItemPopupTakeOnePressEach) {
    Serve(Kind::ItemPopup);
    Serve(Kind::MiniMap);
    Serve(Kind::Basic);
    Press();
    EXPECT_EQ(pressed, (std::vector<Kind>{Kind::MiniMap}));
    Press();
    EXPECT_EQ(pressed, (std::vector<Kind>{Kind::MiniMap, Kind::ItemPopup}));
}

TEST_F(BackKeyControlTest, TeamMatchIgnoresThePressUnlessTheOverlayIsOpen) {
    teamMode = true;
    Serve(Kind::MiniMap);
    Serve(Kind::Basic);
    Serve(Kind::MainCollider);
    // Three targets are open, so an empty list shows that the team mode itself stops the press and
    // not a lack of targets.
    Press();
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(status(), BackKeyStatus::NONE);

    // With the input overlay open the panels close in a team match too.
    status() = BackKeyStatus::CLOSE;
    // The first press takes the mini map. The second finds no such panel left and falls through to
    // the overlay, while the basic panel, still open, is passed over.
    Press();
    Press();
    EXPECT_EQ(pressed, (std::vector<Kind>{Kind::MiniMap, Kind::MainCollider}));
    EXPECT_EQ(status(), BackKeyStatus::CLOSE) << "the overlay itself moves the state";
}

TEST_F(BackKeyControlTest, IntroSearchAndReconnectHoldTheMatchPress) {
    Serve(Kind::Basic);
    // The blocker is served only when reconnect is false, so the mini map in the last row is just
    // a filler and is never opened.
    struct Case {
        const char* what;
        Kind blocker;
        bool reconnect;
    };
    for (const Case& c : {Case{"intro", Kind::IntroEffect, false}, Case{"search", Kind::SearchSequence, false},
                          Case{"reconnect", Kind::MiniMap, true}}) {
        SCOPED_TRACE(c.what);
        if (!c.reconnect) Serve(c.blocker);
        reconnecting = c.reconnect;
        Press();
        // The basic panel is open in every case and would take the press, so an empty list means
        // the blocker held it.
        EXPECT_TRUE(pressed.empty());
        EXPECT_EQ(status(), BackKeyStatus::NONE);
        // Each blocker is switched off again so that the next case is held by its own blocker
        // alone.
        if (!c.reconnect) panels->SetActive(c.blocker, false);
        reconnecting = false;
    }
    Press(); // an ended intro and a finished search hold nothing
    EXPECT_EQ(pressed, (std::vector<Kind>{Kind::Basic}));
}

TEST_F(BackKeyControlTest, OtherMatchStatesDoNothingAndCloseFallsBackToTheOverlay) {
    Serve(Kind::Basic);
    Serve(Kind::MainCollider);
    // In these three states a press neither reaches an open target nor changes the state.
    for (BackKeyStatus other : {BackKeyStatus::CANCEL, BackKeyStatus::CONFIRM, BackKeyStatus::SUICIDE}) {
        status() = other;
        Press();
        EXPECT_EQ(status(), other);
    }
    EXPECT_TRUE(pressed.empty());

    status() = BackKeyStatus::CLOSE;
    Press(); // nothing open: the overlay closes
    // The basic panel is open as well, but in the CLOSE state the fallback is the overlay, not the
    // give-up.
    EXPECT_EQ(pressed, (std::vector<Kind>{Kind::MainCollider}));
}

TEST_F(BackKeyControlTest, ScenarioPopupOpensOnceAndTheSecondPressOnlyResetsTheState) {
    game().set_p_modeStatus(Mode::SCENARIO);
    Press();
    ASSERT_EQ(popup.calls.size(), 1u);
    EXPECT_EQ(popup.calls[0].title, "알림");
    EXPECT_EQ(popup.calls[0].message, "스토리 감상을 중단하시겠습니까?");
    EXPECT_EQ(popup.calls[0].confirmText, "예");
    EXPECT_EQ(popup.calls[0].cancelText, "아니오");
    // No cancel callback is passed here, unlike in the observer popup, so cancelling moves no
    // state through this call.
    EXPECT_FALSE(popup.calls[0].cancel);
    EXPECT_EQ(status(), BackKeyStatus::QUIT);

    Press(); // the popup is still shown
    // The second press comes in the QUIT state: it opens nothing and just sets NONE, which lets a
    // later press ask again.
    EXPECT_EQ(popup.calls.size(), 1u);
    EXPECT_EQ(status(), BackKeyStatus::NONE);

    // Confirm leaves the story for the lobby.
    popup.calls[0].confirm();
    Frame();
    EXPECT_EQ(pf::SceneManager::GetActiveScene()->BuildIndex(), static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene));
}

TEST_F(BackKeyControlTest, ScenarioSkipControlTakesOverTheMessageAndTheConfirm) {
    game().set_p_modeStatus(Mode::SCENARIO);
    FakeSkip skip;
    pf::SceneObject* skipOwner = pf::SceneObject::Create("SkipUI");
    // The skip object lives on the test's stack, but its registration is tied to the scene object
    // given as owner. Destroying that owner is what ends the registration.
    BackKeyControl::SetScenarioSkip(skipOwner, &skip);

    // A control that cannot be skipped right now counts as none, so the usual story message is
    // shown.
    skip.skipable = false;
    Press();
    EXPECT_EQ(popup.calls.back().message, "스토리 감상을 중단하시겠습니까?");
    // Brings the state back from QUIT to NONE without a popup; otherwise the next press would be
    // the one that only resets. The fake popup is still flagged open, so it is the state that
    // decides whether the question is asked again.
    Press();

    skip.skipable = true;
    Press();
    ASSERT_EQ(popup.calls.size(), 2u);
    EXPECT_EQ(popup.calls[1].title, "알림");
    EXPECT_EQ(popup.calls[1].message, "Skip the opening?");
    popup.calls[1].confirm();
    EXPECT_EQ(skip.skips, 1);
    // With a skip control the confirm calls DoSkip and the scene stays, where the plain confirm
    // leaves for the lobby.
    EXPECT_EQ(pf::SceneManager::GetActiveScene()->BuildIndex(), static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame));

    // A control destroyed before the confirm is not reached.
    pf::DestroyImmediate(skipOwner);
    // Runs the same stored callback a second time. It must find out at that moment whether the
    // owner still lives, so the count stays at 1.
    popup.calls[1].confirm();
    EXPECT_EQ(skip.skips, 1);
    EXPECT_EQ(BackKeyControl::p_scenarioSkip(), nullptr);
}

TEST_F(BackKeyControlTest, ScenarioOverlayClosesWithoutMovingTheState) {
    game().set_p_modeStatus(Mode::SCENARIO);
    Serve(Kind::MainCollider);
    // With the overlay open the press goes to it, and the question about leaving the story is not
    // asked.
    status() = BackKeyStatus::CLOSE;
    Press();
    EXPECT_EQ(pressed, (std::vector<Kind>{Kind::MainCollider}));
    EXPECT_EQ(status(), BackKeyStatus::CLOSE);
    EXPECT_TRUE(popup.calls.empty());
}

TEST_F(BackKeyControlTest, IgnoreBackKeyLeavesOnlyTheSoloGiveUp) {
    backKey->ignoreBackKey = true;
    // Keeps the basic panel open after its press, so the cases below depend on their own settings
    // and not on a panel closed earlier.
    panels->closesOnBack = false;
    Serve(Kind::Basic);
    Serve(Kind::MiniMap);

    Press(); // solo match, basic panel open, no popup
    // The mini map is open too and would come first in a normal match; with the flag set it is
    // skipped.
    EXPECT_EQ(pressed, (std::vector<Kind>{Kind::Basic}));
    EXPECT_EQ(status(), BackKeyStatus::NONE) << "this path sets no state";

    popup.opened = true;
    Press(); // an open popup closes instead
    // The popup takes this press, so the basic panel is not pressed a second time.
    EXPECT_EQ(popup.closes, 1);
    EXPECT_EQ(pressed.size(), 1u);

    struct Case {
        const char* what;
        Mode mode;
        bool team;
        bool basicOpen;
    };
    // Each row breaks one condition of the solo give-up: no team, mode PLAYING, basic panel open.
    // The popup is open in each, so a path taken by mistake would raise closes from 1 to 2.
    for (const Case& c : {Case{"team", Mode::PLAYING, true, true}, Case{"ended", Mode::PLAYEND, false, true},
                          Case{"scenario", Mode::SCENARIO, false, true}, Case{"none", Mode::NONE, false, true},
                          Case{"basic closed", Mode::PLAYING, false, false}}) {
        SCOPED_TRACE(c.what);
        game().set_p_modeStatus(c.mode);
        teamMode = c.team;
        panels->SetActive(Kind::Basic, c.basicOpen);
        popup.opened = true;
        Press();
        EXPECT_EQ(pressed.size(), 1u);
        EXPECT_EQ(popup.closes, 1);
        EXPECT_EQ(popup.calls.size(), 0u);
    }
}

TEST_F(BackKeyControlTest, MatchEndPressesTheShareViewFirstThenTheEffectAndTheResult) {
    game().set_p_modeStatus(Mode::PLAYEND);
    Serve(Kind::ResultShare);
    Serve(Kind::GameOverEffect);
    Serve(Kind::GameWinEffect);
    Serve(Kind::Result);
    Serve(Kind::MainCollider);

    Press();
    // The share view takes the press alone; the effect and the result behind it stay open for the
    // next one.
    EXPECT_EQ(pressed, (std::vector<Kind>{Kind::ResultShare}));
    pressed.clear();
    status() = BackKeyStatus::QUIT; // answers as NONE does
    Press();
    // At the match end one press can reach two targets: an end effect and then the result. The
    // defeat effect goes first and the victory effect waits, though both are open.
    EXPECT_EQ(pressed, (std::vector<Kind>{Kind::GameOverEffect, Kind::Result}));
    pressed.clear();
    Press(); // the defeat effect's button is gone: the victory effect's turn
    EXPECT_EQ(pressed, (std::vector<Kind>{Kind::GameWinEffect}));
    pressed.clear();

    // The result is asked after the effect, whose press may open it.
    panels->SetActive(Kind::GameOverEffect, true);
    // The fake closes the effect before this callback runs, and the callback then opens the
    // result. If the control looked at the result before pressing the effect, the list would hold
    // only the effect.
    panels->onBack = [this](Kind kind) {
        if (kind == Kind::GameOverEffect) panels->SetActive(Kind::Result, true);
    };
    Press();
    EXPECT_EQ(pressed, (std::vector<Kind>{Kind::GameOverEffect, Kind::Result}));

    pressed.clear();
    status() = BackKeyStatus::CLOSE;
    Press();
    EXPECT_EQ(pressed, (std::vector<Kind>{Kind::MainCollider}));
}

TEST_F(BackKeyControlTest, NoStatusPressesAnOpenResultPanelAndPasscodeNothing) {
    Serve(Kind::Result);
    Serve(Kind::Basic);
    // Both targets are open, so the empty list shows that this mode ignores the key.
    game().set_p_modeStatus(Mode::PASSCODE);
    Press();
    EXPECT_TRUE(pressed.empty());
    game().set_p_modeStatus(Mode::NONE);
    Press();
    // Without a game mode only the result is served; the open basic panel is left alone.
    EXPECT_EQ(pressed, (std::vector<Kind>{Kind::Result}));
    Press(); // closed now
    EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(BackKeyControlTest, MissingTargetsPopupAndModulesAreSkipped) {
    // Takes away the hooks, the roles and the popup that SetUp installed, so the control has to
    // cope with nobody answering.
    dw::CoreHooks::Get() = {};
    dwtest::CoreRoles().Reset();
    BackKeyControl::SetPopup(nullptr, nullptr);

    Press(); // no panels, no basic panel, no team answer
    // Without a team answer the match counts as solo, and the state moves to QUIT even though
    // there is no basic panel to press.
    EXPECT_EQ(status(), BackKeyStatus::QUIT);

    Serve(Kind::MiniMap);
    // The registration follows the behaviour, so destroying its object empties the target as well.
    // The panels pointer is stale from here on and must not be used again.
    pf::DestroyImmediate(panels->gameObject());
    status() = BackKeyStatus::NONE;
    Press(); // the destroyed panel reads as none
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(BackKeyControl::p_target(Kind::MiniMap), nullptr);

    game().set_p_modeStatus(Mode::SCENARIO);
    status() = BackKeyStatus::NONE;
    Press(); // no popup to open; the state still moves
    EXPECT_EQ(status(), BackKeyStatus::QUIT);
}
