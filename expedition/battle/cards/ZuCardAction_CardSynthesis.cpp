/*
 * Animates a merge by sliding the cards onto one target card, then showing a burst chosen by the
 * new level. _Play picks the target, Update moves the cards each frame, and once all have arrived
 * the PlayLevelEffect routine plays sound and burst, waits and calls Finish. If they do not all
 * arrive in time, Update calls Finish itself and the burst is skipped.
 */
#include "expedition/battle/cards/ZuCardAction_CardSynthesis.h"

#include <cstdint>
#include <limits>
#include <memory>

#include "core/sound/ZuSoundManager.h"
#include "expedition/explore/scene/ZuPvEEffectManager.h"
#include "expedition/explore/scene/ZuUIP_EffectRecycle.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_CardUI_Item.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Panel.h"

namespace Duskwarden::PvE {

namespace {

// ZuE_EFFECT_TYPE of the burst by the levelled card's level: CardSynthesis_2
// (5), CardSynthesis_3 (6), else None (0).
std::int32_t CardActionBurstType(const pf::Box& param) {
    // A parameter that holds no card counts as level 0 and gives type 0.
    const auto card = param.TryObject<ZuPvESimpleCardInfo>();
    const std::int32_t level = card ? card->p_level() : 0;
    if (level == 2) return 5;
    if (level == 3) return 6;
    return 0;
}

} // namespace

void ZuCardAction_CardSynthesis::_Play() {
    // With three or more cards they gather on the first; with exactly two, the first slides onto
    // the second.
    if (_data.size() > 2) {
        if (pf::SceneObject* first = _data[0].Get()) _targetTran = first->transform();
    } else if (_data.size() == 2) {
        pf::SceneObject* first = _data[0].Get();
        pf::SceneObject* second = _data[1].Get();
        if (second) _targetTran = second->transform();
        pf::ui::Panel* firstPanel = first ? first->GetComponent<pf::ui::Panel>() : nullptr;
        pf::ui::Panel* secondPanel = second ? second->GetComponent<pf::ui::Panel>() : nullptr;
        if (firstPanel && secondPanel) {
            auto* firstCard = first->GetComponent<ZuUIP_BattleUI_CardUI_Item>();
            auto* secondCard = second->GetComponent<ZuUIP_BattleUI_CardUI_Item>();
            if (firstCard) {
                // Lifts the moving card above the one it lands on. Both also stop taking touches
                // while they merge.
                firstCard->ChangeDepth(secondPanel->Depth() + DEPTH_ABOVE);
                firstCard->SetUntouchable(true);
            }
            if (secondCard) secondCard->SetUntouchable(true);
        }
    }
    _saveTime = pf::Time::RealtimeSinceStartupAsDouble();
    _isPlaying = true;
}

void ZuCardAction_CardSynthesis::Update() {
    if (!_isPlaying || _isComplete || p_isFinished()) return;
    pf::Transform* target = _targetTran.Get();
    const float frame = pf::Time::DeltaTime();
    std::size_t arrived = 0;
    for (const pf::Ref<pf::SceneObject>& ref : _data) {
        pf::SceneObject* card = ref.Get();
        // A removed card or a lost target is not counted as arrived. If one of two cards
        // disappears, the count stays at 1 of 2 and the time limit below ends the animation.
        if (!card || !target) continue;
        pf::Transform* at = card->transform();
        const pf::Vector3 to = target->Position();
        if (pf::Vector3::Distance(at->Position(), to) > ARRIVED_DISTANCE)
            at->SetPosition(pf::Vector3::SmoothDamp(at->Position(), to, _vel, frame,
                                                    std::numeric_limits<float>::infinity(), frame));
        // Measured again after the step, so a card that gets there in this frame counts at once.
        // The target card is at distance 0 from itself and counts from the start.
        if (pf::Vector3::Distance(at->Position(), to) <= ARRIVED_DISTANCE) ++arrived;
    }
    if (arrived < _data.size()) {
        if (pf::Time::RealtimeSinceStartupAsDouble() - _saveTime > PLAYING_TIME) {
            _isComplete = true;
            Finish();
        }
        return;
    }
    // Set before the routine starts, so the next Update does not start a second one while it
    // waits.
    _isComplete = true;
    StartRoutine(PlayLevelEffect(), "PlayLevelEffect");
}

pf::Routine ZuCardAction_CardSynthesis::PlayLevelEffect() {
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::PVE_CARD_COMBINE);
    pf::Transform* target = _targetTran.Get();
    ZuPvEEffectManager* pool = ZuPvEEffectManager::Instance();
    if (target && pool) {
        if (auto* particle = pool->GetEffect<ZuUIP_EffectRecycle_Particle>(
                static_cast<ZuE_EFFECT_TYPE>(CardActionBurstType(_param)), target)) {
            // Kept as a weak reference, since the burst may be gone by the time the wait ends.
            _cardSynthesisEffectParticle = particle->gameObject();
            particle->gameObject()->SetActive(true);
            particle->Play(true);
        }
    }
    co_await pf::WaitForSeconds(EFFECT_TIME);
    // Given back only while it is still ours: a burst whose particles died
    // first went back by itself and may be another caller's by now.
    pf::SceneObject* effect = _cardSynthesisEffectParticle.Get();
    // Read again after the wait, because the target card may have been destroyed meanwhile and the
    // earlier pointer would dangle.
    pf::Transform* still = _targetTran.Get();
    if (effect && still && effect->ActiveSelf() && effect->transform()->parent() == still)
        if (auto* recycle = effect->GetComponent<ZuUIP_EffectRecycle>()) recycle->Return();
    _cardSynthesisEffectParticle.Reset();
    // Reached whether or not a burst was shown, so the merge's finish does not depend on the
    // effect pool.
    Finish();
}

} // namespace Duskwarden::PvE
