/*
 * Shows three status visuals whose course depends on live battle state: a delayed call on battle
 * ticks, the player's paint stack, and the current area picture. Each works on the template held
 * in effect_, so the base Init has to load it before child widgets can be looked up. Two of them
 * register callbacks that capture the object itself, on the battle progress and on the
 * background's change event. Those registrations are removed when replaced and in the destructor,
 * or a later tick or picture would reach a destroyed object.
 */
#include "battle/presentation/skills/StandaloneStatusEffects.h"

#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/session/IngameProgress.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/ZuGlobalObject.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Wait.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Format.h"
#include "platform/ui/TextureWidget.h"

namespace {

using Sound = ZuE_SKILL_EFFECT_TYPE;
using Duskwarden::Model::Skill;

// Null without a session or a player, so callers test the result before using it.
CharacterSkillContext* PlayerSkill(int skillId) {
    Ingame* session = Ingame::inst();
    return session && session->player ? session->player->FindSkillContext(skillId) : nullptr;
}

void SetShown(pf::ui::TextureWidget* texture, bool shown) {
    if (texture) texture->gameObject()->SetActive(shown);
}

// The overlay hides once its "end" state has played out; each step reads
// the handles again, since the scene may have gone in between.
pf::Routine DrunkenMasterExit(pf::Ref<pf::Animator> animator, pf::Ref<pf::Transform> root) {
    if (pf::Animator* moving = animator.Get()) moving->Play("end");
    // Gives the animator time to enter "end". Without the wait the first test below could still
    // see the previous state, leave the loop and hide the overlay at once.
    co_await pf::WaitForSeconds(0.15f);
    for (;;) {
        pf::Animator* moving = animator.Get();
        if (!moving) break;
        const auto state = moving->GetCurrentAnimatorStateInfo(0);
        // A normalizedTime of 1.0 is one full pass of the state: 0.3 waits another frame, 1.0 ends
        // the loop. Leaving "end" for another state ends it too.
        if (!state.IsName("end") || state.normalizedTime >= 1.0f) break;
        co_await pf::NextFrame{};
    }
    if (pf::Transform* shown = root.Get()) shown->gameObject()->SetActive(false);
}

} // namespace

// A pending delay still holds a callback on this object, so it is taken off the progress, if there
// is one.
BloodTransfusion_StandaloneStatusEffectObject::~BloodTransfusion_StandaloneStatusEffectObject() {
    if (delayObserver_)
        if (IngameProgress* progress = IngameProgress::Current()) progress->RemoveObserver(*delayObserver_);
}

void BloodTransfusion_StandaloneStatusEffectObject::PlaySound() {
    ZuSoundManager::Instance().PlaySkillEffect(Sound::DURATION_EFFECT_START, _bindSkillId, 0);
}

void BloodTransfusion_StandaloneStatusEffectObject::Play() {
    // Show does nothing on an unloaded part, so in that case the sound still plays, without a
    // picture.
    effect_.Show();
    PlaySound();
    if (pf::Animator* moving = animator()) moving->Play("start");
}

void BloodTransfusion_StandaloneStatusEffectObject::Stop() {
    if (pf::Animator* moving = animator()) moving->Play("end");
    StopSound(_bindSkillId);
}

// The argument is ignored; the sound belongs to the bound skill.
void BloodTransfusion_StandaloneStatusEffectObject::StopSound(int /*skillId*/) {
    ZuSoundManager::Instance().PlaySkillEffect(Sound::DURATION_EFFECT_END, _bindSkillId, 0);
}

void BloodTransfusion_StandaloneStatusEffectObject::DelayDurationCall(float delay) {
    IngameProgress* progress = IngameProgress::Instance();
    if (!progress) return;
    // One delay runs at a time: a new call drops the pending one and counts from its own full
    // value.
    if (delayObserver_) progress->RemoveObserver(*delayObserver_);
    delayLeft_ = delay;
    delayObserver_ = progress->AddObserver([this](float tick) { DelayTick(tick); });
}

void BloodTransfusion_StandaloneStatusEffectObject::DelayTick(float tick) {
    // A delay of 1.0 with ticks of 0.4 leaves 0.6, 0.2 and then -0.2, so the third tick makes the
    // call. A delay of 0 still waits for the first tick.
    delayLeft_ -= tick;
    if (delayLeft_ > 0) return;
    // The observer and its token go before the context is asked, so the call is made once even
    // when no context is found.
    if (IngameProgress* progress = IngameProgress::Current()) progress->RemoveObserver(*delayObserver_);
    delayObserver_.reset();
    CharacterSkillContext* context = PlayerSkill(_bindSkillId);
    if (!context) return;
    if (context->TryFinishDurationCall()) {
        const auto skill = static_cast<Skill>(_bindSkillId);
        ZuLogger::Log(PfEnumTable(skill).ToString(skill) + " Skill Finish Duration Call Yet");
    } else {
        ZuLogger::Log(std::to_string(_bindSkillId) + " Skill Finish Duration Call");
    }
}

void PaintPlay_StandaloneStatusEffectObject::Init(pf::SceneObject& object, int skillId) {
    // The base loads the template first; without a root there are no colours to look up and the
    // slots stay empty.
    StandaloneStatusEffectObject::Init(object, skillId);
    pf::Transform* root = transform();
    if (!root) return;
    const std::pair<int, int> screen = ZuUIManager::Instance().GetTightDimensions();
    const auto take = [&](const char* name, pf::Ref<pf::ui::TextureWidget>& slot) {
        pf::SceneObject* found = ZuObjectFinder::FindChild(root->gameObject(), name);
        pf::ui::TextureWidget* texture = found ? found->GetComponent<pf::ui::TextureWidget>() : nullptr;
        // A colour missing from the template leaves a null slot, which SetShown skips later, so
        // the other two still work.
        slot = pf::Ref<pf::ui::TextureWidget>(texture);
        if (!texture) return;
        // The size is taken once, at Init; Play does not refresh it.
        texture->SetDimensions(screen.first, screen.second);
        texture->gameObject()->SetActive(false);
    };
    take("SubEffect_Yellow", _yellowEffect);
    take("SubEffect_Red", _redEffect);
    take("SubEffect_Blue", _blueEffect);
}

void PaintPlay_StandaloneStatusEffectObject::Clear() {
    SetShown(_yellowEffect.Get(), false);
    SetShown(_redEffect.Get(), false);
    SetShown(_blueEffect.Get(), false);
}

void PaintPlay_StandaloneStatusEffectObject::Play() {
    // The colours are cleared before the context is looked up, so a Play that fails leaves no old
    // colour on, and a successful one never shows two.
    Clear();
    const CharacterSkillContext* context = PlayerSkill(static_cast<int>(Skill::PAINT_PLAY));
    if (!context) {
        ZuLogger::LogError("ctx is Null");
        return;
    }
    effect_.Show();
    switch (context->stack) {
    case 2: SetShown(_yellowEffect.Get(), true); break;
    case 1: SetShown(_redEffect.Get(), true); break;
    case 0: SetShown(_blueEffect.Get(), true); break;
    default: break;
    }
    if (pf::Animator* moving = animator()) {
        moving->Rebind();
        moving->Play("start");
    }
    PlaySound();
}

DrunkenMaster_StandaloneStatusEffectObject::~DrunkenMaster_StandaloneStatusEffectObject() { StopFollowing(); }

void DrunkenMaster_StandaloneStatusEffectObject::Init(pf::SceneObject& object, int skillId) {
    StandaloneStatusEffectObject::Init(object, skillId);
    pf::Transform* root = transform();
    if (!root) return;
    ZuObjectFinder::FindComponent<pf::ui::TextureWidget>(root->gameObject(), "Effect", _texture, false);
    ZuObjectFinder::FindComponent<pf::ui::TextureWidget>(root->gameObject(), "SubEffect", _subTexture, false);
}

void DrunkenMaster_StandaloneStatusEffectObject::Play() {
    // Measured on every Play, so a screen size changed since the last one is picked up.
    const auto [width, height] = ZuUIManager::Instance().GetTightDimensions();
    for (pf::ui::TextureWidget* widget : {_texture.Get(), _subTexture.Get()})
        if (widget) widget->SetDimensions(width, height);
    // Drops an earlier subscription first; the single token could not release two of them after a
    // repeated Play.
    StopFollowing();
    if (BackGroundMapEffect* background = BackGroundMapEffect::Instance()) {
        // The event brings only later changes, so the picture shown now is set by hand.
        ChangeBackground(background->GetBackgroundTexture2D());
        background_ = pf::Ref<BackGroundMapEffect>(background);
        backgroundToken_ =
            background->OnChangeBackground.Add([this](pf::Texture2D* picture) { ChangeBackground(picture); });
    }
    effect_.Show();
    if (pf::Animator* moving = animator()) moving->Play("start");
    PlaySound();
}

void DrunkenMaster_StandaloneStatusEffectObject::ChangeBackground(pf::Texture2D* picture) {
    // A null picture keeps the texture already shown.
    if (picture && _texture) _texture->SetMainTexture(picture);
}

void DrunkenMaster_StandaloneStatusEffectObject::Stop() {
    // Following ends even when no template is loaded; only the exit animation needs one.
    StopFollowing();
    if (!effect_.Loaded()) return;
    // The routine gets the handles and not this object, so it can finish after the object is gone.
    ZuGlobalObject::EnsureHost()->StartRoutine(DrunkenMasterExit(effect_.animator, effect_.root),
                                               "PlayStopAnimation");
}

// The background may have been destroyed with its scene, so it is reached through its handle and
// skipped when null. Token and handle are emptied either way, which lets Stop and the destructor
// both call this.
void DrunkenMaster_StandaloneStatusEffectObject::StopFollowing() {
    if (backgroundToken_)
        if (BackGroundMapEffect* background = background_.Get())
            background->OnChangeBackground.Remove(*backgroundToken_);
    backgroundToken_.reset();
    background_ = {};
}
