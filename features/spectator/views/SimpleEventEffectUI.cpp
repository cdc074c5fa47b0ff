/*
 * Shows brief tags for fight effects, each sliding in, staying a while and sliding out, along with
 * a sound for some effects. Push filters the effect, plays its sound and hands it to the first
 * idle tag, or takes over a busy one in rotation. Each tag runs its own chain of tweens from Show
 * to Disappear, and its isShowing flag tells Push whether it is free.
 */
#include "features/spectator/views/SimpleEventEffectUI.h"

#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

using Duskwarden::Model::FightAddtionalEffect;
using Duskwarden::Model::FightAddtionalEffectExtension;

namespace {
// Changes x alone, so a tag keeps its own height and depth while it is moved sideways.
void SimpleEventTagMoveX(pf::Transform* transform, float x) {
    pf::Vector3 at = transform->LocalPosition();
    at.x = x;
    transform->SetLocalPosition(at);
}
} // namespace

// --- SimpleEventTag ---

void SimpleEventTag::BuildTemplate(pf::SceneObject& root) {
    pf::CreateChild(root, "Sprite", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(root, "Label", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    SimpleEventTagMoveX(root.transform(), HIDDEN_X);
    root.AddComponent<SimpleEventTag>();
}

void SimpleEventTag::FindParts() {
    if (partsFound_) return;
    // Set before the lookups, so a child that is missing is not searched for again; its reference
    // stays empty and Show skips it.
    partsFound_ = true;
    if (pf::Transform* found = transform()->Find("Sprite"))
        sprite = pf::Ref<pf::ui::Sprite>(found->gameObject()->GetComponent<pf::ui::Sprite>());
    if (pf::Transform* found = transform()->Find("Label"))
        label = pf::Ref<pf::ui::Label>(found->gameObject()->GetComponent<pf::ui::Label>());
}

void SimpleEventTag::Show(FightAddtionalEffect effect) {
    FindParts();
    // Stops any slide still running and moves the tag back to HIDDEN_X, so a tag taken over while
    // busy starts afresh. It also lowers isShowing, which is why the flag is raised only
    // afterwards.
    Clear();
    isShowing = true;
    const bool weapon =
        effect == FightAddtionalEffect::HALF_BROKEN || effect == FightAddtionalEffect::COMPLETE_BROKEN;
    if (pf::ui::Sprite* live = sprite.Get()) live->SetSpriteName(weapon ? BLUE_SPRITE : RED_SPRITE);
    if (pf::ui::Label* live = label.Get()) live->SetText(FightAddtionalEffectExtension::SimpleTagText(effect));
    // The callback holds a Ref rather than a bare pointer, and does nothing if the tag can no
    // longer be reached when the slide ends.
    pf::Ref<SimpleEventTag> self(this);
    pf::tween::DOLocalMoveX(transform(), SHOWN_X, SLIDE_SECONDS)->SetEase(pf::tween::Ease::OutSine)->OnComplete([self] {
        if (SimpleEventTag* live = self.Get()) live->Disappear();
    });
}

void SimpleEventTag::Disappear() {
    pf::Ref<SimpleEventTag> self(this);
    // The delay is the time the tag stays readable. isShowing falls only when the slide out is
    // complete, so the tag counts as busy for two slides plus STAY_SECONDS.
    pf::tween::DOLocalMoveX(transform(), GONE_X, SLIDE_SECONDS)->SetDelay(STAY_SECONDS)->OnComplete([self] {
        if (SimpleEventTag* live = self.Get()) live->isShowing = false;
    });
}

void SimpleEventTag::Clear() {
    isShowing = false;
    pf::tween::DOKill(transform());
    SimpleEventTagMoveX(transform(), HIDDEN_X);
}

// --- SimpleEventEffectUI ---

void SimpleEventEffectUI::BuildTemplate(pf::SceneObject& root) {
    for (int i = 0; i < TAG_COUNT; ++i)
        SimpleEventTag::BuildTemplate(*pf::CreateChild(root, pf::Format("Tag_{0}", i), pf::TemplateRoot::UI));
    root.AddComponent<SimpleEventEffectUI>();
}

void SimpleEventEffectUI::Awake() {
    // Tags that are already assigned are kept, and a second call adds no duplicates.
    if (!tags.empty()) return;
    for (SimpleEventTag* tag : gameObject()->GetComponentsInChildren<SimpleEventTag>(true))
        tags.emplace_back(tag);
}

void SimpleEventEffectUI::Clear() {
    // With -1 the rotation in Push starts again at index 0.
    lastShowingIdx = -1;
    for (const pf::Ref<SimpleEventTag>& tag : tags)
        if (SimpleEventTag* live = tag.Get()) live->Clear();
}

void SimpleEventEffectUI::Push(FightAddtionalEffect effect) {
    if (!FightAddtionalEffectExtension::IsViewSimpleTag(effect)) return;
    // Comes before the check for tags, so the sound is heard even when there is no tag to show.
    PlaySound(effect);
    if (tags.empty()) return;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        SimpleEventTag* tag = tags[i].Get();
        if (tag && !tag->IsShowing()) {
            tag->Show(effect);
            lastShowingIdx = static_cast<int>(i);
            return;
        }
    }
    // Reached when no tag is idle. The one after the last used is replaced, wrapping at the end:
    // with three tags filled in order, lastShowingIdx is 2, 2 + 1 reaches the size, and the fourth
    // effect takes tag 0, the fifth tag 1.
    lastShowingIdx = lastShowingIdx + 1 >= static_cast<int>(tags.size()) ? 0 : lastShowingIdx + 1;
    if (SimpleEventTag* tag = tags[static_cast<std::size_t>(lastShowingIdx)].Get()) tag->Show(effect);
}

void SimpleEventEffectUI::PlaySound(FightAddtionalEffect effect) {
    ZuE_SOUND_FX_TYPE sound = ZuE_SOUND_FX_TYPE::NONE;
    switch (effect) {
    case FightAddtionalEffect::HALF_BROKEN: sound = ZuE_SOUND_FX_TYPE::EFFECT_HALFBROKEN; break;
    case FightAddtionalEffect::COMPLETE_BROKEN: sound = ZuE_SOUND_FX_TYPE::EFFECT_BROKEN; break;
    case FightAddtionalEffect::WOUND_HEAD:
    case FightAddtionalEffect::WOUND_ARM:
    case FightAddtionalEffect::WOUND_CHEST:
    case FightAddtionalEffect::WOUND_LEG: sound = ZuE_SOUND_FX_TYPE::EFFECT_WOUNDED; break;
    // Other effects stay silent, though Push still shows their tag.
    default: break;
    }
    if (sound != ZuE_SOUND_FX_TYPE::NONE) ZuSoundManager::Instance().PlayFx(sound);
}
