/*
 * Runs the visual and sound of a skill effect for a number of seconds. StatusEffectObjectFactory
 * picks a class, Init binds the skill and loads the effect, and StartDuration stores the time and
 * registers Update on IngameProgress. Update then counts duration_ down and ends the effect
 * through the virtual Stop and StopSound, so the standalone classes share the timer and replace
 * only what is shown and heard. isduration_ marks a running timer, and observer_ holds the
 * registration to be removed.
 */
#include "battle/presentation/skills/StatusEffectObject.h"

#include "battle/presentation/skills/StandaloneStatusEffects.h"
#include "battle/session/IngameProgress.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"

namespace {

using Sound = ZuE_SKILL_EFFECT_TYPE;
using Duskwarden::Model::Skill;
using Duskwarden::Model::SkillLogNotiType;

} // namespace

// The ticker's callback holds a bare this, so it has to be removed before the object goes.
StatusEffectObject::~StatusEffectObject() { StopTimer(); }

void StatusEffectObject::Init(pf::SceneObject& object, int skillId) {
    _bindSkillId = skillId;
    SkillEffectObject::Init(object, skillId);
}

void StatusEffectObject::StartDuration(float seconds, int skillId, SkillLogNotiType kind) {
    if (duration_ <= 0) {
        if (kind == SkillLogNotiType::Standalone_Effect) {
            Play();
            return;
        }
        // When idle this sounds even for zero seconds, so a skill without a duration is heard but
        // not shown. A renewal with time left skips it.
        ZuSoundManager::Instance().PlaySkillEffect(Sound::SELF_EFFECT, skillId, 0);
    }
    // With 2 seconds left, a renewal of 5 sets 5, not 7. A zero while the timer runs lets the next
    // Update end the effect.
    duration_ = seconds;
    if (duration_ > 0 && !isduration_) StartTimer();
}

void StatusEffectObject::StopSound(int /*skillId*/) {
    ZuSoundManager::Instance().StopSkillEffect(Sound::SELF_EFFECT, true);
}

void StatusEffectObject::StartTimer() {
    if (IngameProgress* progress = IngameProgress::Instance())
        observer_ = progress->AddObserver([this](float tick) { Update(tick); });
    isduration_ = true;
    Play();
}

void StatusEffectObject::StopTimer() {
    if (!observer_) return;
    if (IngameProgress* progress = IngameProgress::Current()) progress->RemoveObserver(*observer_);
    observer_.reset();
}

// The stop comes on the first frame that finds the time used up, one frame
// after the last second was counted off.
void StatusEffectObject::Update(float tick) {
    if (!isduration_) return;
    if (duration_ > 0) {
        duration_ -= tick;
        return;
    }
    // The last tick can overshoot: 0.25 left minus 0.5 gives -0.25, which duration() would
    // otherwise go on reporting.
    duration_ = 0;
    isduration_ = false;
    StopSound(_bindSkillId);
    Stop();
    StopTimer();
}

// Loads the effect itself instead of calling the base Init, so _bindSkillId has to be set here
// too; PlaySound reads it.
void StandaloneStatusEffectObject::Init(pf::SceneObject& object, int skillId) {
    _bindSkillId = skillId;
    soundFXType = ZuE_SOUND_FX_TYPE::NONE;
    LoadEffect(object, pf::FormatOrRaw(path(), skillId), SkillEffectPart::From::Root);
}

void StandaloneStatusEffectObject::PlaySound() {
    ZuSoundManager::Instance().PlaySkillEffect(Sound::STANDALONE_EFFECT, _bindSkillId, 0);
}

void StandaloneStatusEffectObject::Play() {
    if (!effect_.Loaded()) {
        ZuLogger::LogError("[StandaloneStatusEffectObject.Play] Effect Object is Null");
        return;
    }
    if (effect_.Shown()) effect_.ForceHide();
    PlaySound();
    effect_.Show();
}

void StandaloneStatusEffectObject::Stop() {
    if (effect_.Loaded()) effect_.ForceHide();
    StopSound(_bindSkillId);
}

void StandaloneStatusEffectObject::StopSound(int /*skillId*/) {
    ZuSoundManager::Instance().StopSkillEffect(Sound::STANDALONE_EFFECT, false);
}

void DurationEffect_StandaloneStatusEffectObject::StartDuration(float seconds, int /*skillId*/,
                                                                SkillLogNotiType /*kind*/) {
    duration_ = seconds;
    if (duration_ > 0 && !isduration_) StartTimer();
}

std::unique_ptr<StatusEffectObject> StatusEffectObjectFactory::Create(pf::SceneObject& object, int skillId) {
    switch (static_cast<Skill>(skillId)) {
    case Skill::DRUNKEN_MASTER:
        return SkillEffectObject::Make<DrunkenMaster_StandaloneStatusEffectObject>(object, skillId);
    case Skill::BLOOD_TRANSFUSION:
        return SkillEffectObject::Make<BloodTransfusion_StandaloneStatusEffectObject>(object, skillId);
    case Skill::PAINT_PLAY:
        return SkillEffectObject::Make<PaintPlay_StandaloneStatusEffectObject>(object, skillId);
    case Skill::ATTACK_ORDER_E:
    case Skill::STICKY_BOMB_E:
    case Skill::OVERLOAD_E:
        return SkillEffectObject::Make<StandaloneStatusEffectObject>(object, skillId);
    // Ids without a case of their own get the plain timed effect.
    default:
        return SkillEffectObject::Make<StatusEffectObject>(object, skillId);
    }
}
