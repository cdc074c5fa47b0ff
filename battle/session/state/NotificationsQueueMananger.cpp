/*
 * Decides whether a notification waits or goes out at once, and later empties what waited.
 * EnqueueNoti asks ShouldHold about the scene and the game status, then either appends to notiQue
 * or delivers on the spot; ExecuteNotification starts the routine that works through the queue
 * from the front. Both paths end in DeliverNow, which throws when the target is gone: EnqueueNoti
 * lets that reach its caller, the routine catches it.
 */
#include "battle/session/state/NotificationsQueueMananger.h"

#include <exception>
#include <utility>

#include "battle/notifications/NotificationDelivery.h"
#include "battle/panels/BattleManager.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Finding.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Exceptions.h"

namespace {

void DeliverNow(const HeldNotification& model) {
    pf::SceneObject* target = model.target.Get();
    if (!target) throw pf::Exception("the target of " + model.method + " no longer exists");
    DeliverNotification(*target, model.method, model.param);
}

} // namespace

NotificationsQueueMananger* NotificationsQueueMananger::Live() {
    if (!instance) instance = pf::Ref<NotificationsQueueMananger>(pf::FindObjectOfType<NotificationsQueueMananger>());
    return instance.Get();
}

bool NotificationsQueueMananger::ShouldHold() {
    if (!ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame)) return false;
    Ingame* session = Ingame::inst();
    if (!session || !session->game) return false;
    switch (session->game->gameStatus) {
    case GameContext::IngameStatus::Searching:
        return true;
    case GameContext::IngameStatus::Battle: {
        const BattleManager* fight = BattleManager::Live();
        return fight &&
               (fight->battleMode == BattleMode::SurpriseAttack || fight->currentSequence == BattleSequence::Fighting);
    }
    default:
        return false;
    }
}

void NotificationsQueueMananger::EnqueueNoti(Model model) {
    if (ShouldHold()) {
        notiQue.push_back(std::move(model));
        return;
    }
    DeliverNow(model);
}

void NotificationsQueueMananger::ExecuteNotification() {
    if (drain_.IsRunning()) return;
    drain_ = StartRoutine(DequeueNoti(this), "DequeueNoti");
}

pf::Routine NotificationsQueueMananger::DequeueNoti(NotificationsQueueMananger* self) {
    // The routine ends with its host, so self is alive at every step.
    while (!self->notiQue.empty()) {
        // The model leaves the queue before its delivery, so one that throws is not tried again.
        Model model = std::move(self->notiQue.front());
        self->notiQue.pop_front();
        try {
            DeliverNow(model);
        } catch (const std::exception& error) {
            ZuLogger::LogError(std::string("[Noti_Que] Dequeue.Exception = ") + error.what());
        }
        // The wait follows the last delivery too, so the routine can still run with an empty
        // queue; a model added in that tick is picked up by the next loop test.
        co_await pf::WaitForFixedUpdate{};
    }
}
