/*
 * Shows the picture and plays the music that fit the current view, the followed player's area and
 * the time of day. UpdateBackground runs on each model update and compares the model with the
 * remembered area, player and night flag, so that only a difference has an effect. A new picture
 * is set by ChangeBackground, either directly or later, when the fade's clip event calls the
 * shared OnChange handler. Update carries the pictures' alpha over to their materials.
 */
#include "features/spectator/views/Spectator_Background.h"

#include "core/app/ZuObjectFinder.h"
#include "core/sound/ZuSoundManager.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "features/spectator/core/SpectateEventManager.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/views/SpectateCommonUI.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/ui/TextureWidget.h"
#include "features/spectator/views/SpectatorViewResources.h"

namespace {

// A null material or a shader without the property is passed over, so a different shader on a
// picture does no harm here.
void BackgroundSetShaderFloat(pf::Material* material, const char* name, float value) {
    if (material && material->HasProperty(name)) material->SetFloat(name, value);
}

void BackgroundSyncMainColor(pf::Material* material, const pf::ui::TextureWidget* picture) {
    if (!material || !picture || !material->HasProperty("_MainColor")) return;
    const float alpha = picture->GetColor().a;
    // Only the alpha follows the picture; the colour part is written as white. The comparison
    // avoids writing to the material in frames where the alpha has not changed.
    if (material->GetColor("_MainColor").a != alpha) material->SetColor("_MainColor", pf::Color{1.f, 1.f, 1.f, alpha});
}

} // namespace

// The child names are the ones _OnCreate searches for, so both places must change together. The
// night picture is made after the day picture because it has to lie over it.
void Spectator_Background::BuildTemplate(pf::SceneObject& root) {
    using pf::TemplateRoot;
    pf::CreateChild(root, "BackgroundImage", TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    pf::CreateChild(root, "BackgroundNightImage", TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    pf::SceneObject* fadeObject = pf::CreateChild(root, "Fade", TemplateRoot::UI);
    fadeObject->AddComponent<pf::Animator>();
    fadeObject->AddComponent<SpectatorBackgroundAnimation>();
    pf::CreateChild(root, "Time", TemplateRoot::UI)->AddComponent<pf::Animator>();
    root.AddComponent<Spectator_Background>();
}

void Spectator_Background::_OnCreate() {
    ZuObjectFinder::FindComponent(gameObject(), "BackgroundImage", backgroundImage, false);
    ZuObjectFinder::FindComponent(gameObject(), "BackgroundNightImage", backgroundNightImage, false);
    ZuObjectFinder::FindComponent(gameObject(), "Fade", fade, false);
    ZuObjectFinder::FindComponent(gameObject(), "Time", timeAnimator, false);
    if (Spectator* spectator = Spectator::inst()) {
        spectator->eventManager().OnUpdate.Add(this, &Spectator_Background::UpdateBackground);
        subscribed_ = true;
        // OnChange is static and can outlive this component, so the handler holds a reference that
        // it checks at each call, not a bare this.
        pf::Ref<Spectator_Background> self(this);
        SpectatorBackgroundAnimation::OnChange = [self] {
            if (Spectator_Background* background = self.Get()) background->ChangeBackground();
        };
        // Taking the present time of day as the starting value keeps the first update from playing
        // a day or night change that did not happen.
        IsNight = spectator->context().MapInformation().Night();
    }
    default_bg = spectator_views::LoadTexture2D("S1", true);
    material.noon = pf::Ref<pf::Material>(backgroundImage ? backgroundImage->GetMaterial() : nullptr);
    material.night = pf::Ref<pf::Material>(backgroundNightImage ? backgroundNightImage->GetMaterial() : nullptr);
    for (pf::Material* m : {material.noon.Get(), material.night.Get()}) {
        BackgroundSetShaderFloat(m, "_Duration1", 0.3f);
        BackgroundSetShaderFloat(m, "_BlendTime", 0.f);
        BackgroundSetShaderFloat(m, "_Duration2", 0.f);
        BackgroundSetShaderFloat(m, "_MovingTime", 0.f);
        BackgroundSetShaderFloat(m, "_UVCorrection", 0.2f);
    }
}

void Spectator_Background::_OnRemove() {
    if (subscribed_)
        if (Spectator* spectator = Spectator::inst())
            spectator->eventManager().OnUpdate.Remove(this, &Spectator_Background::UpdateBackground);
    SpectatorBackgroundAnimation::OnChange = nullptr;
}

void Spectator_Background::Update() {
    BackgroundSyncMainColor(material.noon.Get(), backgroundImage.Get());
    BackgroundSyncMainColor(material.night.Get(), backgroundNightImage.Get());
}

// Both layers get the same picture, so the night layer's alpha makes no difference to which
// picture is seen.
void Spectator_Background::ShowDefaultPicture(bool withMusic) {
    if (backgroundImage) backgroundImage->SetMainTexture(default_bg);
    if (backgroundNightImage) backgroundNightImage->SetMainTexture(default_bg);
    if (withMusic) ZuSoundManager::Instance().PlayBgm(static_cast<int>(DefaultFieldType));
}

void Spectator_Background::UpdateBackground() {
    // A missing bar counts as the default view, just like a bar in any state other than DETAIL.
    const SpectateCommonUI* bar = SpectateCommonUI::inst();
    if (!bar || bar->State() != SpectateCommonUI::CurrentPanelState::DETAIL) {
        // Playing the music restarts it: the default view's every model
        // update would start the camp's music over. It starts when the fixed
        // picture comes, and runs on.
        const bool entering = currentFieldType != 0 || targetUserNum != 0 || !defaultShown_;
        // Zero in both stands for the default view. The next default update finds 0, 0 and
        // defaultShown_ set, so it leaves the music alone; the first detail update finds another
        // area and another player, so its picture comes without a fade.
        currentFieldType = 0;
        targetUserNum = 0;
        ShowDefaultPicture(entering);
        defaultShown_ = true;
        return;
    }
    Spectator* spectator = Spectator::inst();
    if (!spectator) return;
    const auto* player = spectator->context().current();
    if (player && player->currentFieldType != currentFieldType) {
        // Leaves any fade state still running; only a move of the same player goes on to "FadeIO"
        // below.
        if (fade) fade->Play("Wait");
        // Must be stored before ChangeBackground runs, here or from the clip event, because that
        // method reads the area from this field.
        currentFieldType = player->currentFieldType;
        if (player->userNum != targetUserNum) {
            targetUserNum = player->userNum;
            ChangeBackground();
            // The day and night check can be skipped, since ChangeBackground has just read the
            // night flag itself.
            return;
        }
        if (fade) fade->Play("FadeIO");
    }
    const bool night = spectator->context().MapInformation().Night();
    // Storing the flag makes the animation play once per change: when night falls, IsNight goes
    // from false to true and "Change_Night" starts, and the next update finds them equal.
    if (night != IsNight) {
        IsNight = night;
        if (timeAnimator) timeAnimator->Play(night ? "Change_Night" : "Change_Day");
    }
}

void Spectator_Background::ChangeBackground() {
    const FieldTypeDB* fields = GameDB::fieldType();
    const FieldTypeData* area = fields ? fields->Find(currentFieldType) : nullptr;
    // An area without a table row, or a table that is not loaded, falls back to the fixed picture
    // and the camp's music.
    if (!area) {
        ShowDefaultPicture(true);
        return;
    }
    if (Spectator* spectator = Spectator::inst()) IsNight = spectator->context().MapInformation().Night();
    if (backgroundImage) backgroundImage->SetMainTexture(area->Background());
    if (pf::ui::TextureWidget* night = backgroundNightImage.Get()) {
        night->SetMainTexture(area->NightBackground());
        // The night picture covers the day picture at alpha 1 and lets it through at 0; the next
        // Update passes this alpha to the material.
        night->SetColor(pf::Color{1.f, 1.f, 1.f, IsNight ? 1.f : 0.f});
    }
    ZuSoundManager::Instance().PlayBgm(static_cast<int>(currentFieldType));
}

void Spectator_Background::SetColorDark() {
    const pf::Color grey{0.5f, 0.5f, 0.5f, 1.f};
    if (backgroundImage) backgroundImage->SetColor(grey);
    if (backgroundNightImage) backgroundNightImage->SetColor(grey);
}
