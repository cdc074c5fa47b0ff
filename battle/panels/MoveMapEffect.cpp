#include "battle/panels/MoveMapEffect.h"

#include <utility>

#include "battle/connection/facade/Ingame_Socket.h"
#include "battle/panels/BattlePanelsHooks.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Wait.h"

namespace {

void SearchArea(bool on) {
    if (const auto& slot = dw::BattlePanelsHooks::Get().hudActiveSearchCollider) slot(on);
}

void MoveButton(bool on) {
    if (const auto& slot = dw::BattlePanelsHooks::Get().hudSetMoveButtonEnabled) slot(on);
}

} // namespace

MoveMapEffect* MoveMapEffect::Live() {
    if (!instance) instance = pf::Ref<MoveMapEffect>(pf::FindObjectOfType<MoveMapEffect>());
    return instance.Get();
}

void MoveMapEffect::OnStartMoveEffect(int fieldType, std::function<void()> onFinished) {
    StopRoutine(play_);
    fieldType_ = fieldType;
    ZuLogger::Log("[MoveMapEffect] move to area " + std::to_string(fieldType));
    SearchArea(false);
    MoveButton(false);
    play_ = StartRoutine(Play(fieldType, std::move(onFinished)), "Play");
}

pf::Routine MoveMapEffect::Play(int fieldType, std::function<void()> onFinished) {
    // Runs on the component: a scene change ends it with the transition.
    co_await pf::WaitForSeconds(kFadeInSeconds + kSettleSeconds);
    if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->SetMovingMap(false);
    MoveButton(true);
    co_await pf::WaitForSeconds(kFadeOutSeconds);
    SearchArea(true);
    ZuLogger::Log("[MoveMapEffect] arrived in area " + std::to_string(fieldType));
    if (onFinished) onFinished();
}
