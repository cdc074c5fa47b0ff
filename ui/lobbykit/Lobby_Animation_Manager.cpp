/*
 * Turns UI input on or off at the first camera and, when the lobby animation ends, releases input
 * and runs the shared callbacks.
 */
#include "ui/lobbykit/Lobby_Animation_Manager.h"

#include "platform/engine/Wait.h"
#include "platform/ui/UiCamera.h"

std::vector<pf::ui::EventDelegate>& Lobby_Animation_Manager::onFinish() {
    static std::vector<pf::ui::EventDelegate> list;
    return list;
}

void Lobby_Animation_Manager::EnableInput(bool enable) {
    const auto& cameras = pf::ui::UiCamera::List();
    if (cameras.empty() || !cameras.front()) return;
    cameras.front()->useMouse = enable;
    cameras.front()->useTouch = enable;
}

void Lobby_Animation_Manager::OnFinishLobbyAnimation() {
    EnableInput(true);
    pf::ui::EventDelegate::Execute(onFinish());
    // Set after the callbacks, so during the first finish they still read p_finishCalled() as
    // false.
    finishCalled = true;
}

void Lobby_Animation_Manager::Awake() { StartRoutine("KeyBlockSafety"); }

pf::Routine Lobby_Animation_Manager::KeyBlockSafety() {
    co_await pf::WaitForSeconds(SafetySeconds);
    // If a finish callback turned input off again before the wait ended, this turns it back on.
    if (!pf::ui::UiCamera::List().empty() && finishCalled) EnableInput(true);
}
