/*
 * Shows a skill cut-in: a character picture and a skill name, moved by one animation clip. InitOn
 * makes the child objects and the component if needed, and Init looks the parts up by path. Play
 * then fills in the content before it starts the clip. The parts are held as references that may
 * be null, and a step whose part is missing is skipped.
 */
#include "battle/presentation/skills/SkillEffectManager.h"

#include "core/app/ZuObjectFinder.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/GameDB.h"
#include "platform/engine/Animation.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"

void SkillEffectManager::InitOn(pf::SceneObject& at) {
    SkillEffectManager* cutIn = at.GetComponent<SkillEffectManager>();
    // The component marks an object as built, so a second InitOn adds no duplicate children and
    // only looks the parts up again.
    if (!cutIn) {
        BuildContent(at);
        cutIn = at.AddComponent<SkillEffectManager>();
    }
    cutIn->Init();
}

void SkillEffectManager::BuildContent(pf::SceneObject& at) {
    auto* clip = at.AddComponent<pf::Animation>();
    clip->SetClip(pf::AnimationClip::Create("SkillEffect", kClipSeconds));
    // Activating the object must not start the clip by itself; PlayAnimation does that.
    clip->SetPlayAutomatically(false);
    pf::CreateChild(*pf::CreateChild(at, "border", pf::TemplateRoot::UI), "Label", pf::TemplateRoot::UI)
        ->AddComponent<pf::ui::Label>();
    pf::CreateChild(*pf::CreateChild(at, "cutscene", pf::TemplateRoot::UI), "render", pf::TemplateRoot::UI)
        ->AddComponent<pf::ui::TextureWidget>();
    // The cut-in stays hidden until PlayAnimation activates it.
    at.SetActive(false);
}

void SkillEffectManager::Init() {
    // The paths below must match the child names given in BuildContent.
    effect_ = pf::Ref<pf::Animation>(gameObject()->GetComponent<pf::Animation>());
    pf::SceneObject* label = ZuObjectFinder::FindChild(transform(), "border/Label");
    skillLabel_ = pf::Ref<pf::ui::Label>(label ? label->GetComponent<pf::ui::Label>() : nullptr);
    pf::SceneObject* render = ZuObjectFinder::FindChild(transform(), "cutscene/render");
    charRenderer_ = pf::Ref<pf::ui::TextureWidget>(render ? render->GetComponent<pf::ui::TextureWidget>() : nullptr);
}

void SkillEffectManager::SetCharacter(int skinType) {
    const CharacterDB* characters = GameDB::character();
    const CharacterSkinData* row = characters ? characters->FindSkinData(skinType) : nullptr;
    pf::ui::TextureWidget* picture = charRenderer_.Get();
    // For an unknown skin the picture is left untouched, so the previous character stays on it.
    if (!row || !picture) return;
    picture->SetMainTexture(CharacterDB::GetSkinTexture(skinType, false));
    picture->SetUvRect(CharacterDB::GetSkillEffectPosition(skinType));
    // A skin drawn facing the other way is turned, not flipped, so its
    // widget keeps a positive size.
    picture->transform()->SetLocalEulerAngles({0.f, row->p_ingameScaleX() < 0 ? 180.f : 0.f, 0.f});
}

void SkillEffectManager::Play(const std::string& skillName) {
    // The name is wrapped in bold markup: "Arson" becomes "[b]Arson[/b]". The picture is not
    // touched, so this overload keeps the last character set.
    if (pf::ui::Label* label = skillLabel_.Get()) label->SetText(pf::FormatOrRaw("[b]{0}[/b]", skillName));
    PlayAnimation();
}

void SkillEffectManager::Play(int skinType, const std::string& skillName) {
    SetCharacter(skinType);
    Play(skillName);
}

void SkillEffectManager::PlayAnimation() {
    pf::Animation* clip = effect_.Get();
    if (!clip) return;
    // Activation comes before Play, because the object starts out inactive and an animation does
    // not run on an inactive object.
    if (!clip->gameObject()->ActiveSelf()) clip->gameObject()->SetActive(true);
    // A cut-in that arrives while another is running restarts the clip instead of joining it
    // midway.
    if (clip->IsPlaying()) clip->Stop();
    clip->Play();
}

void SkillEffectManager::OnDestroy() {
    // Releases the widget's hold on the skin texture when the component goes.
    if (pf::ui::TextureWidget* picture = charRenderer_.Get()) picture->SetMainTexture(nullptr);
}
