#pragma once
// The back key (escape on desktop) of the battle scenes: the observer view,
// the match, its end and scripted scenario play. Placed by scene data; the
// lobby and start scenes answer the key in the UI manager instead.
//
// Once a frame, when the key was released in this frame (the key-up edge)
// and no tutorial locks it:
// - ignoreBackKey clear:
//   - observer scene: press the end effect's end button when it is open,
//     else the result panel's leave button when that is open; then always
//     set the status to QUIT and open the quit popup (confirm: leave the
//     observer view; cancel: status NONE).
//   - any other scene, by the game manager's play-mode status: NONE presses
//     the result panel when it is open; PLAYING, PLAYEND and SCENARIO run
//     their handlers; PASSCODE does nothing.
// - ignoreBackKey set: only in a solo match (PLAYING, not a team mode) with
//   the basic panel open: close the popup when one is open, else open the
//   basic panel's give-up popup.
// The handlers and the panel closer are the private steps below; what they
// act on registers itself (RegisterTarget, SetPopup, SetScenarioSkip) and
// the calls into the session, the socket and the tutorial go through their
// roles, the spectator's through its dw::CoreHooks slot (core/Hooks.h).
// Anything not registered, played or filled is skipped, as a missing panel
// would be.
//
// Decided:
// - The registrations outlive this component and scene changes (a panel may
//   wake before the back key does); each reads as none once its owner is
//   destroyed, and all return to empty at the engine's static reset.
// - A press that finds no popup registered still sets the status the popup
//   would have set; the next press moves it back, as after a dismissed one.
#include <string>

#include "core/Hooks.h"
#include "core/app/BackKeyStatus.h"
#include "core/app/ComponentInstance.h"

namespace pf {
class Object;
}

class BackKeyControl : public ComponentInstance<BackKeyControl> {
public:
    // Set by the scenario command that switches the back key.
    bool ignoreBackKey = false;

    void Update() override;
    // The back key was released in this frame.
    bool IsOnClickedBackKey() const;

    // What the back key acts on. A later registration of a kind replaces the
    // earlier one; an owner of none registers nothing.
    static void RegisterTarget(dw::BackKeyTarget kind, pf::Object* owner, dw::IBackKeyTarget* target);
    static void SetPopup(pf::Object* owner, dw::IBattlePopup* popup);
    static void SetScenarioSkip(pf::Object* owner, dw::IScenarioSkip* skip);

    // The live registration, or none.
    static dw::IBackKeyTarget* p_target(dw::BackKeyTarget kind);
    static dw::IBattlePopup* p_popup();
    static dw::IScenarioSkip* p_scenarioSkip();

private:
    void CheckBackKeyEventInObserver();
    void CheckBackKeyEventInIgnore();
    void CheckBackKeyEventInGame();
    void CheckBackKeyEventInPlayEnd();
    void CheckBackKeyEventInScenario();
    bool IsRemainClosePanel();
    static void ExitObserverRoom();

    // The two-button popup with the default title style; none registered:
    // nothing.
    static void OpenTwoButtonPopup(const std::string& title, const std::string& message, Callback confirm,
                                   Callback cancel);
};
