/*
 * Decides what happens when the time of the special status effects runs out, and what their start
 * and end do besides the plain steps. The kinds that ask the server call CountDown on each frame
 * and, on the frame a run ends, send a finish request whose reply comes back to OnProgress; that
 * either ends the effect or starts the next run through Renew. Since Deactivate may lead to the
 * context being destroyed, the overrides do their own work before it or keep what they need in
 * locals.
 */
#include "battle/session/skills/StatusEffectContext_Special.h"

#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "data/model/FieldCharacter.h"
#include "data/tables/SkillDB.h"

using Duskwarden::Model::SkillStatus;
using Duskwarden::Model::StatusEffect;
using Duskwarden::Model::Skill;

// ---- asking the server ----

void StatusEffectContext_RequestData::Progress(float tick) {
    // The reply's content is dropped, so a failed request ends the effect just as a good one does.
    if (CountDown(tick)) SendFinish([this](const SkillStatus*) { OnProgress(); });
}

void StatusEffectContext_RequestData::OnProgress() {
    const int rowId = data ? data->id : skillId;
    // The stack is read when the reply arrives, so an update received meanwhile counts.
    if (rowId == static_cast<int>(Skill::BLOOD_DROP_E) && stackCount >= 1) return;
    Deactivate();
}

// ---- transformation ----

void StatusEffectContext_Transform::Activate(const StatusEffect& effect) {
    StatusEffectContext_RequestData::Activate(effect);
    ZuLogger::Log("[StatusEffectContext_Transform.Activate]StatusEffectContext_Transform Activate");
}

void StatusEffectContext_Transform::OnActivated() {
    eventManager_.StatusEffectTransform(*this);
    isActivating = true;
}

void StatusEffectContext_Transform::ReActivate() {
    // Once on, a renewal does not raise the transform event again.
    if (isActivating) return;
    OnActivated();
    ZuLogger::Log("[StatusEffectContext_Transform.ReActivate]StatusEffectContext_Transform ReActivate");
}

void StatusEffectContext_Transform::Deactivate() {
    StatusEffectContext_RequestData::Deactivate();
    ZuLogger::Log("[StatusEffectContext_Transform.Deactivate]StatusEffectContext_Transform DeActivate");
}

void StatusEffectContext_Transform::Progress(float tick) {
    if (!CountDown(tick)) return;
    // Copied because OnProgress may destroy this context; the static SendFinish then needs no
    // member.
    const int id = skillId;
    OnProgress();
    SendFinish(id);
}

// ---- stacks run out one by one ----

void StatusEffectContext_AutoDecreaseStack::Progress(float tick) {
    if (CountDown(tick)) SendFinish([this](const SkillStatus* status) { OnProgress(status); });
}

void StatusEffectContext_AutoDecreaseStack::OnProgress(const SkillStatus* status) {
    if (!status) {
        ZuLogger::LogError("skillStatus is Null");
        return;
    }
    // A reply with 2 stacks renews the run, one with 0 ends the effect.
    if (status->stackCount < 1) {
        Deactivate();
        return;
    }
    Renew(*status);
}

void StatusEffectContext_AutoDecreaseStack::Renew(const SkillStatus& status) {
    UpdateStatus(status);
    eventManager_.StatusEffectUpdated(*this);
}

void StatusEffectContext_AutoIncreaseStack::OnProgress(const SkillStatus* status) {
    if (!status) {
        ZuLogger::LogError("skillStatus is Null");
        return;
    }
    // Even a reply with 0 stacks renews here.
    Renew(*status);
}

// ---- sounds ----

void StatusEffectContext_PlaySound::Activate(const StatusEffect& effect) {
    StatusEffectContext::Activate(effect);
    ZuSoundManager::Instance().PlaySkillEffect(ZuE_SKILL_EFFECT_TYPE::STATUS_EFFECT, skillId, 0);
}

void StatusEffectContext_PlaySound_Loop::Deactivate() {
    ZuSoundManager::Instance().StopSkillEffect(ZuE_SKILL_EFFECT_TYPE::STATUS_EFFECT, true);
    StatusEffectContext_PlaySound::Deactivate();
}

// ---- icons ----

void StatusEffectContext_PlusMinusStatusIcon::OnActivated() {
    if (stackCount < 1) Deactivate();
}

// ---- skills ----

void StatusEffectContext_UpdateSkill::Activate(const StatusEffect& effect) {
    StatusEffectContext::Activate(effect);
    if (owner_) owner_->UpdateSkill();
}

void StatusEffectContext_UpdateSkill::Deactivate() {
    // The skills are re-read after the end, when this context may be gone, hence the local copy.
    PlayerContext* owner = owner_;
    StatusEffectContext::Deactivate();
    if (owner) owner->UpdateSkill();
}
