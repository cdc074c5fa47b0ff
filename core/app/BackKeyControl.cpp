/*
 * Turns the release of the Escape key into an action on whatever the battle screen is showing.
 * Update picks one handler by scene and game mode, and the handler asks the registered targets in
 * a fixed order. Targets, popup and skip control live in one table, filled through the Register
 * and Set methods and read back through live slots, so a destroyed object reads as null. The
 * handlers also share BackKeyStatusInScence, which carries the outcome of one press over to the
 * next.
 */
#include "core/app/BackKeyControl.h"

#include <initializer_list>
#include <map>
#include <utility>

#include "core/app/EngineReset.h"
#include "core/app/LiveSlot.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "core/app/CoreBattleSession.h"
#include "core/app/CoreBattleSockets.h"
#include "core/app/CoreTutorial.h"
#include "core/app/Roles.h"

namespace {

using dw::BackKeyTarget;

// ButtonCountType.TWO and PopupTitleType.DEFAULT, the popup's values.
constexpr int kTwoButtons = 2;
constexpr int kDefaultTitle = 0;
// The DeadReasonResult type of leaving the observer view.
constexpr int kDeadReasonObserver = 99;

// Holds at most one object per kind. An object that answers several kinds is entered once for each
// of them.
struct Registrations {
    std::map<BackKeyTarget, dw::LiveSlot<dw::IBackKeyTarget>> targets;
    dw::LiveSlot<dw::IBattlePopup> popup;
    dw::LiveSlot<dw::IScenarioSkip> skip;
};

Registrations& Registered() { return dw::ResetWithEngineInstance<Registrations>(); }

dw::CoreHooks& Hooks() { return dw::CoreHooks::Get(); }

// The registered target when the back key would act on it now.
dw::IBackKeyTarget* Active(BackKeyTarget kind) {
    // The kind is passed on to the target because one object may be registered under several kinds
    // and has to know which one is meant.
    dw::IBackKeyTarget* target = BackKeyControl::p_target(kind);
    return target && target->IsBackKeyActive(kind) ? target : nullptr;
}

// Presses the target when it is active; tells whether it was.
bool PressActive(BackKeyTarget kind) {
    dw::IBackKeyTarget* target = Active(kind);
    if (!target) return false;
    target->OnBackKey(kind);
    return true;
}

// Presses the target whenever it exists.
void PressExisting(BackKeyTarget kind) {
    if (dw::IBackKeyTarget* target = BackKeyControl::p_target(kind)) target->OnBackKey(kind);
}

// With no popup registered this answers false, so callers may use p_popup() without a null check
// right after a true answer.
bool PopupOpened() {
    dw::IBattlePopup* popup = BackKeyControl::p_popup();
    return popup && popup->isOpened();
}

// Without a battle session the match counts as solo.
bool TeamMode() {
    auto* session = dw::RoleOf<dw::CoreBattleSession>();
    return session && session->IsTeamMode();
}

} // namespace

void BackKeyControl::Update() {
    if (!IsOnClickedBackKey()) return;
    // A tutorial lock swallows the press before any other rule is tried.
    if (auto* tutorial = dw::RoleOf<dw::CoreTutorial>(); tutorial && tutorial->IsOnBackLock()) return;

    // The ignore switch is tested ahead of scene and mode, so it also overrides the observer view.
    if (ignoreBackKey) {
        CheckBackKeyEventInIgnore();
        return;
    }
    ZuGameManager& game = ZuGameManager::Instance();
    if (game.IsLoadedScene(ZuE_GAMESCENE_TYPE::Observer)) {
        CheckBackKeyEventInObserver();
        return;
    }
    switch (game.p_modeStatus()) {
    case ZuE_GAME_MODE::NONE: PressActive(BackKeyTarget::Result); break;
    case ZuE_GAME_MODE::PLAYING: CheckBackKeyEventInGame(); break;
    case ZuE_GAME_MODE::PLAYEND: CheckBackKeyEventInPlayEnd(); break;
    case ZuE_GAME_MODE::SCENARIO: CheckBackKeyEventInScenario(); break;
    case ZuE_GAME_MODE::PASSCODE: break;
    }
}

// Asks for the key's release, not its held state, so holding it down does not repeat the action.
bool BackKeyControl::IsOnClickedBackKey() const { return pf::Input::GetKeyUp(pf::KeyCode::Escape); }

// A second registration for the same kind replaces the first. The owner is what the slot watches
// to learn that the target is gone.
void BackKeyControl::RegisterTarget(BackKeyTarget kind, pf::Object* owner, dw::IBackKeyTarget* target) {
    Registered().targets[kind] = dw::LiveSlot<dw::IBackKeyTarget>(owner, target);
}

void BackKeyControl::SetPopup(pf::Object* owner, dw::IBattlePopup* popup) { Registered().popup = {owner, popup}; }

void BackKeyControl::SetScenarioSkip(pf::Object* owner, dw::IScenarioSkip* skip) { Registered().skip = {owner, skip}; }

// Looks up with find, not operator[], so asking for an unregistered kind adds no empty entry.
dw::IBackKeyTarget* BackKeyControl::p_target(BackKeyTarget kind) {
    const auto& targets = Registered().targets;
    auto it = targets.find(kind);
    return it == targets.end() ? nullptr : it->second.Get();
}

dw::IBattlePopup* BackKeyControl::p_popup() { return Registered().popup.Get(); }

dw::IScenarioSkip* BackKeyControl::p_scenarioSkip() { return Registered().skip.Get(); }

void BackKeyControl::CheckBackKeyEventInObserver() {
    // The result view is pressed only when the end effect was not active. The quit question below
    // opens in either case.
    if (!PressActive(BackKeyTarget::ObserverEndEffect)) PressActive(BackKeyTarget::ObserverResult);
    dw::BackKeyStatusInScence() = BackKeyStatus::QUIT;
    OpenTwoButtonPopup(
        LocalizationDB::Dynamic("이 실험은 실패야..."), LocalizationDB::Dynamic("게임을 종료하시겠습니까?"),
        [] {
            if (auto* sockets = dw::RoleOf<dw::CoreBattleSockets>())
                sockets->ExitObserver(kDeadReasonObserver, &BackKeyControl::ExitObserverRoom);
        },
        [] { dw::BackKeyStatusInScence() = BackKeyStatus::NONE; });
}

// Runs as the callback handed to ExitObserver. The spectator is destroyed before the room is left,
// and an empty hook skips that step.
void BackKeyControl::ExitObserverRoom() {
    if (const auto& destroySpectator = Hooks().destroySpectator) destroySpectator();
    if (auto* sockets = dw::RoleOf<dw::CoreBattleSockets>()) sockets->LeftRoom(false);
}

void BackKeyControl::CheckBackKeyEventInIgnore() {
    // Only the give-up of a solo match survives the scenario's switch.
    if (ZuGameManager::Instance().p_modeStatus() != ZuE_GAME_MODE::PLAYING || TeamMode()) return;
    // Requires the HUD to be active, unlike CheckBackKeyEventInGame, which presses it whenever it
    // exists. An open popup is closed instead, and the shared status is not touched on this path.
    dw::IBackKeyTarget* basic = Active(BackKeyTarget::Basic);
    if (!basic) return;
    if (PopupOpened())
        p_popup()->ClosePopUp();
    else
        basic->OnBackKey(BackKeyTarget::Basic);
}

void BackKeyControl::CheckBackKeyEventInGame() {
    if (Active(BackKeyTarget::IntroEffect) || Active(BackKeyTarget::SearchSequence)) return;
    if (auto* sockets = dw::RoleOf<dw::CoreBattleSockets>(); sockets && sockets->BattleSocketReconnecting()) return;

    // A reference, so the assignments below change the status every handler sees.
    BackKeyStatus& status = dw::BackKeyStatusInScence();
    ZuLogger::Log("[CheckBackKeyEventInGame]" + PfEnumTable(status).ToString(status));
    switch (status) {
    case BackKeyStatus::NONE:
        // The order matters: in a team match the test stops before IsRemainClosePanel, so under
        // NONE no panel is closed.
        if (TeamMode() || IsRemainClosePanel()) return;
        PressExisting(BackKeyTarget::Basic);
        // Written after the press, so QUIT replaces any status the press itself set. The next
        // press then only returns it to NONE, and the one after that can reach the HUD again.
        status = BackKeyStatus::QUIT;
        break;
    case BackKeyStatus::CLOSE:
        if (!IsRemainClosePanel()) PressExisting(BackKeyTarget::MainCollider);
        break;
    case BackKeyStatus::QUIT:
        // The popup that set it has gone.
        status = BackKeyStatus::NONE;
        break;
    case BackKeyStatus::CANCEL:
    case BackKeyStatus::CONFIRM:
    case BackKeyStatus::SUICIDE: break;
    }
}

// Not a pure query: it closes the first active panel in the list and answers true, so one press
// closes one panel. With MiniMap and ItemPopup both open, the first press closes the map, the
// second the item popup, and a third gets false and goes on to the caller's next step.
bool BackKeyControl::IsRemainClosePanel() {
    // An open popup counts as open and stays: it answers its own buttons.
    if (PopupOpened()) return true;
    for (BackKeyTarget kind :
         {BackKeyTarget::TreeNavigatorTargetSelect, BackKeyTarget::MiniMap, BackKeyTarget::CastingView,
          BackKeyTarget::EmojiSelect, BackKeyTarget::MakeItemItemDesc, BackKeyTarget::MakeItemAbilityDesc,
          BackKeyTarget::ItemPopup, BackKeyTarget::CharInfo, BackKeyTarget::SupplyPanel,
          BackKeyTarget::StartingSetPanel, BackKeyTarget::CastingPanel})
        if (PressActive(kind)) return true;
    return false;
}

void BackKeyControl::CheckBackKeyEventInPlayEnd() {
    switch (dw::BackKeyStatusInScence()) {
    case BackKeyStatus::NONE:
    case BackKeyStatus::QUIT:
        // An open share view takes the press alone, leaving the effects and the result beneath it
        // untouched.
        if (PressActive(BackKeyTarget::ResultShare)) return;
        if (!PressActive(BackKeyTarget::GameOverEffect)) PressActive(BackKeyTarget::GameWinEffect);
        // Asked after the effect's press, which may have opened it.
        PressActive(BackKeyTarget::Result);
        break;
    case BackKeyStatus::CLOSE: PressExisting(BackKeyTarget::MainCollider); break;
    case BackKeyStatus::CANCEL:
    case BackKeyStatus::CONFIRM:
    case BackKeyStatus::SUICIDE: break;
    }
}

void BackKeyControl::CheckBackKeyEventInScenario() {
    BackKeyStatus& status = dw::BackKeyStatusInScence();
    switch (status) {
    case BackKeyStatus::QUIT: status = BackKeyStatus::NONE; break;
    case BackKeyStatus::CLOSE: PressExisting(BackKeyTarget::MainCollider); break;
    case BackKeyStatus::NONE: {
        const std::string title = LocalizationDB::Dynamic("알림");
        std::string message = LocalizationDB::Dynamic("스토리 감상을 중단하시겠습니까?");
        Callback confirm = [] { ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene); };
        // Copies the slot, not the pointer, so the confirm callback can look the control up again
        // when it runs.
        const dw::LiveSlot<dw::IScenarioSkip> skipSlot = Registered().skip;
        // Without a visible skip control the popup keeps the default question, and confirming it
        // goes to the lobby.
        if (dw::IScenarioSkip* skip = skipSlot.Get(); skip && skip->IsSkipable()) {
            message = skip->desc();
            // The control may be gone by the time the player confirms.
            confirm = [skipSlot] {
                if (dw::IScenarioSkip* live = skipSlot.Get()) live->DoSkip();
            };
        }
        OpenTwoButtonPopup(title, message, std::move(confirm), {});
        // Set even when no popup is registered. As the cancel callback is empty, the next press is
        // what brings the status back to NONE.
        status = BackKeyStatus::QUIT;
        break;
    }
    case BackKeyStatus::CANCEL:
    case BackKeyStatus::CONFIRM:
    case BackKeyStatus::SUICIDE: break;
    }
}

void BackKeyControl::OpenTwoButtonPopup(const std::string& title, const std::string& message, Callback confirm,
                                        Callback cancel) {
    // With no popup registered nothing is shown and neither callback runs.
    if (dw::IBattlePopup* popup = p_popup())
        popup->CustomSimplePopup(kTwoButtons, kDefaultTitle, title, message, "예", "아니오", std::move(confirm),
                                 std::move(cancel));
}
