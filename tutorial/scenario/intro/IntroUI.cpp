/*
 * Plays the intro's title card as a timed sequence: the text appears, the title turns red, blood
 * splashes are activated, and the card then grows and fades out. ShowDirecting_Intro raises
 * isDoingDirection, resets the card and starts the Directing routine, which lowers the flag at the
 * end; IntroControl polls that flag to wait. The door animation runs alongside and carries the
 * text given to SetIntroTitle. Parts are found by path once, and a missing part is skipped where
 * it is used.
 */
#include "tutorial/scenario/intro/IntroUI.h"

#include "battle/presentation/DoorAnimationManager.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Color.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/popup/EffectControl.h"

namespace Scenario {

namespace {

struct Splash {
    float x, y;
    int width, height;
    float alpha;
};
// Entry i belongs to sprIntro_Blood_(i+1); the array in InitDirecting_Intro must keep the same
// order.
constexpr Splash kSplashes[3] = {
    {-164.f, 92.f, 131, 94, 0.6f}, {34.f, 70.f, 132, 90, 0.6f}, {-61.f, -26.f, 147, 64, 0.7f}};
const pf::Color kTitleRed{236.f / 255.f, 65.f / 255.f, 46.f / 255.f, 1.f};

template <class T>
T* PartOf(const pf::Component& owner, std::string_view path) {
    pf::Transform* found = owner.transform()->Find(path);
    return found ? found->gameObject()->template GetComponent<T>() : nullptr;
}

pf::SceneObject* ObjectOf(const pf::Component& owner, std::string_view path) {
    pf::Transform* found = owner.transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

// Both overloads accept null, so the sequence can name a part without checking that it was found.
void Activate(pf::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

void Activate(pf::Component* part, bool active) {
    if (part) part->gameObject()->SetActive(active);
}

} // namespace

void IntroUI::Awake() {
    FindParts();
    SetIntroAlpha(0.f);
}

void IntroUI::FindParts() {
    // The search runs once, whichever entry point comes first, since the card may be shown before
    // Awake. A part not found then stays null.
    if (found_) return;
    found_ = true;
    objIntro = pf::Ref<pf::SceneObject>(gameObject());
    objIntro_Blood = pf::Ref<pf::SceneObject>(ObjectOf(*this, "Obj_Intro_Blood"));
    sprIntro_Blood_1 = pf::Ref<pf::ui::Sprite>(PartOf<pf::ui::Sprite>(*this, "Obj_Intro_Blood/Spr_Intro_Blood_1"));
    sprIntro_Blood_2 = pf::Ref<pf::ui::Sprite>(PartOf<pf::ui::Sprite>(*this, "Obj_Intro_Blood/Spr_Intro_Blood_2"));
    sprIntro_Blood_3 = pf::Ref<pf::ui::Sprite>(PartOf<pf::ui::Sprite>(*this, "Obj_Intro_Blood/Spr_Intro_Blood_3"));
    objIntroText = pf::Ref<pf::SceneObject>(ObjectOf(*this, "Obj_Intro_Text"));
    lbIntro_Title = pf::Ref<pf::ui::Label>(PartOf<pf::ui::Label>(*this, "Obj_Intro_Text/Label_Intro_Title"));
}

pf::ui::Panel* IntroUI::CardPanel() const { return GetComponent<pf::ui::Panel>(); }

// The text goes to the door's label; lbIntro_Title is left as it is.
void IntroUI::SetIntroTitle(const std::string& text) {
    if (DoorAnimationManager* door = DoorAnimationManager::inst())
        door->ChangeLabel(LocalizationDB::Dynamic(text));
    else
        ZuLogger::LogError("[IntroUI] no door shows the title " + text);
}

void IntroUI::ShowDirecting_Intro() {
    FindParts();
    // Raised before the routine starts, so a caller that polls straight after this call sees the
    // card as busy.
    isDoingDirection = true;
    if (DoorAnimationManager* door = DoorAnimationManager::inst()) door->PlayIdle();
    InitDirecting_Intro();
    // A sequence still running from an earlier call would otherwise lower the flag and dismiss the
    // card in the middle of the new one.
    StopAllRoutines();
    StartRoutine(Directing(), "Directing");
}

void IntroUI::InitDirecting_Intro() {
    FindParts();
    if (pf::ui::Label* title = lbIntro_Title.Get()) {
        // A colour tween left enabled could overwrite the white set next.
        if (auto* tween = title->GetComponent<pf::ui::TweenColor>()) tween->SetEnabled(false);
        title->SetColor(pf::Color{1.f, 1.f, 1.f, 1.f});
    }
    pf::ui::Sprite* splashes[3] = {sprIntro_Blood_1.Get(), sprIntro_Blood_2.Get(), sprIntro_Blood_3.Get()};
    for (int i = 0; i < 3; ++i) {
        if (!splashes[i]) continue;
        const Splash& at = kSplashes[i];
        EffectControl::Init_Obj_Before_Play(splashes[i]->gameObject(), at.x, at.y, 1.f, 1.f, at.width, at.height);
    }
    // An earlier DisappearIntro leaves the card at scale 1.2 and alpha 0; its tweens are stopped
    // before both values are put back to 1.
    if (auto* tween = GetComponent<pf::ui::TweenAlpha>()) tween->SetEnabled(false);
    if (auto* tween = GetComponent<pf::ui::TweenScale>()) tween->SetEnabled(false);
    transform()->SetLocalScale({1.f, 1.f, 1.f});
    SetIntroAlpha(1.f);
    for (int i = 0; i < 3; ++i)
        if (splashes[i]) splashes[i]->SetAlpha(kSplashes[i].alpha);
    gameObject()->SetActive(true);
    Activate(objIntroText.Get(), false);
    Activate(objIntro_Blood.Get(), false);
}

// Counted from the start: text at 0 s, red title and splash 2 at 0.5 s, splash 3 at 0.9 s, splash
// 1 at 1.1 s, dismissal at 6.1 s. Refs are read again after each wait, since a part may be gone by
// then.
pf::Routine IntroUI::Directing() {
    Activate(objIntroText.Get(), true);
    co_await pf::WaitForSeconds(0.5f);
    if (pf::ui::Label* title = lbIntro_Title.Get()) EffectControl::Play_Color(title->gameObject(), 1.f, kTitleRed);
    Activate(objIntro_Blood.Get(), true);
    Activate(sprIntro_Blood_2.Get(), true);
    co_await pf::WaitForSeconds(0.4f);
    Activate(sprIntro_Blood_3.Get(), true);
    co_await pf::WaitForSeconds(0.2f);
    Activate(sprIntro_Blood_1.Get(), true);
    co_await pf::WaitForSeconds(5.f);
    // The flag drops before the fade-out begins, so a waiting scenario goes on while the card is
    // still disappearing.
    isDoingDirection = false;
    DisappearIntro();
}

void IntroUI::DisappearIntro() {
    SetIntroAlpha(1.f);
    // Growth and fade share disappearTime, so they finish together.
    EffectControl::Play_Scale(gameObject(), disappearTime, 1.2f, 1.2f);
    EffectControl::Play_Alpha_From_To(gameObject(), disappearTime, 1.f, 0.f);
    isDoingDirection = false;
    if (DoorAnimationManager* door = DoorAnimationManager::inst()) door->PlayEnd();
}

void IntroUI::SetIntroAlpha(float alpha) {
    if (pf::ui::Panel* panel = CardPanel()) panel->SetAlpha(alpha);
}

void IntroUI::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    pf::SceneObject* blood = pf::CreateChild(root, "Obj_Intro_Blood", pf::TemplateRoot::UI);
    // The suffixes 1 to 3 form the names that FindParts looks up; a renamed child would be left
    // out of the sequence.
    for (int i = 1; i <= 3; ++i)
        pf::CreateChild(*blood, "Spr_Intro_Blood_" + std::to_string(i), pf::TemplateRoot::UI)
            ->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* text = pf::CreateChild(root, "Obj_Intro_Text", pf::TemplateRoot::UI);
    pf::CreateChild(*text, "Label_Intro_Title", pf::TemplateRoot::UI)
        ->AddComponent<pf::ui::Label>()
        ->SetDimensions(600, 80);
    // Added last, so the panel and the children already exist whenever its Awake looks for them.
    root.AddComponent<IntroUI>();
}

} // namespace Scenario
