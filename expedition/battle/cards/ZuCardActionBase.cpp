/*
 * Carries the life cycle shared by card animations: Play stores the input and starts the kind's
 * _Play, and either Finish or OnDestroy ends it. Both ends leave finished_ set, and Play does not
 * reset it, so an instance serves for one animation.
 */
#include "expedition/battle/cards/ZuCardActionBase.h"

#include <memory>
#include <utility>

#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/SceneObject.h"

namespace Duskwarden::PvE {

void ZuCardActionBase::Play(const std::vector<pf::SceneObject*>& cards, const pf::Box& param, Callback finish) {
    _finish = std::move(finish);
    _param = param;
    _data.clear();
    for (pf::SceneObject* card : cards) _data.emplace_back(card);
    if (_data.empty()) {
        Finish();
        return;
    }
    _Play();
    // _Play may already have ended the animation (nothing to move).
    if (!finished_) PlayCardActoin(true);
}

void ZuCardActionBase::Finish() {
    if (finished_) return;
    // Set before anything else, so a nested call from the steps below returns at once.
    finished_ = true;
    // Moved into a local so the call at the end no longer depends on this object's members.
    Callback run = std::move(_finish);
    _finish = nullptr;
    _data.clear();
    if (flagRaised_) PlayCardActoin(false);
    if (!IsDestroyed()) pf::Destroy(gameObject());
    if (run) run();
}

std::vector<pf::SceneObject*> ZuCardActionBase::p_data() const {
    std::vector<pf::SceneObject*> alive;
    for (const pf::Ref<pf::SceneObject>& card : _data)
        if (pf::SceneObject* object = card.Get()) alive.push_back(object);
    return alive;
}

void ZuCardActionBase::OnDestroy() {
    // After a normal Finish the flag is already down, so it is not lowered a second time, which
    // could cancel a newer action's flag.
    if (flagRaised_) PlayCardActoin(false);
    _finish = nullptr;
    finished_ = true;
}

void ZuCardActionBase::PlayCardActoin(bool flag) {
    flagRaised_ = flag;
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (!run) return;
    if (const auto battle = std::dynamic_pointer_cast<ZuPvEBattleController>(run->p_battleController))
        battle->SetPlayCardAction(flag);
}

} // namespace Duskwarden::PvE
