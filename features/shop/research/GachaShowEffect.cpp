/*
 * Plays the reveal of one drawn item as a routine that runs across frames, and lets a skip cut it
 * short. Showing the object starts it: OnEnable resets the textures and calls Play, unless a skip
 * was made beforehand. The routine handle tells whether a reveal is running, and skipFlag carries
 * a skip over to the next time the object is shown. SetProductImage sizes both textures, and
 * MakeBorder has to come after it.
 */
#include "features/shop/research/GachaShowEffect.h"

#include <algorithm>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "features/shop/research/ZuUIL_TechnologyGacha.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"

void GachaShowEffect::RegisterType() {
    pf::TypeRegistry::Register<GachaShowEffect, pf::ScriptBehaviour>("GachaShowEffect")
        .Method("Skip", &GachaShowEffect::Skip);
}

void GachaShowEffect::EnsureParts() {
    if (partsFound) return;
    partsFound = true;
    pf::SceneObject* go = gameObject();
    whiteTex = pf::Ref<pf::ui::TextureWidget>(go->GetComponent<pf::ui::TextureWidget>());
    ZuObjectFinder::FindComponent(go, "Texture_Image", mainTex, false);
    animator = pf::Ref<pf::Animator>(go->GetComponentInParent<pf::Animator>(true));
    // The name label is not searched for below this object but from the screen above it, by a path
    // the screen defines.
    if (auto* screen = go->GetComponentInParent<ZuUIL_TechnologyGacha>(true)) {
        if (pf::Transform* label = screen->transform()->Find(ZuUIL_TechnologyGacha::PRODUCT_NAME_PATH))
            productName = pf::Ref<pf::ui::Label>(label->gameObject()->GetComponent<pf::ui::Label>());
    }
}

pf::ui::TextureWidget* GachaShowEffect::p_whiteTex() {
    EnsureParts();
    return whiteTex.Get();
}

pf::ui::TextureWidget* GachaShowEffect::p_mainTex() {
    EnsureParts();
    return mainTex.Get();
}

pf::ui::Label* GachaShowEffect::p_productName() {
    EnsureParts();
    return productName.Get();
}

void GachaShowEffect::OnEnable() {
    ScriptBehaviour::OnEnable();
    // Skip has already filled both textures, and Reset would blank them again. The flag is used up
    // here, so the next showing plays normally. No onOpenFinished comes from this path.
    if (skipFlag) {
        skipFlag = false;
        return;
    }
    Reset();
    Play();
}

// Does not stop a reveal that is already running or hide the coloured picture; Reset does both and
// comes first in OnEnable.
void GachaShowEffect::Play() {
    EnsureParts();
    if (whiteTex) {
        whiteTex->SetFillAmount(0.0f);
        whiteTex->SetAlpha(1.0f);
    }
    routine = StartRoutine(Reveal());
}

pf::Routine GachaShowEffect::Reveal() {
    while (whiteTex && whiteTex->FillAmount() < 1.0f) {
        co_yield nullptr;
        // The clamp makes the loop end at exactly 1. With frames of 0.02 s the fill takes about 50
        // frames, and the alpha below, growing by 0.06, takes 17.
        whiteTex->SetFillAmount(std::min(1.0f, whiteTex->FillAmount() + pf::Time::DeltaTime() * FILL_SPEED));
    }
    while (mainTex && mainTex->Alpha() < 1.0f) {
        co_yield nullptr;
        mainTex->SetAlpha(std::min(1.0f, mainTex->Alpha() + pf::Time::DeltaTime() * APPEAR_SPEED));
    }
    co_await pf::WaitForSeconds(HOLD_TIME);
    // A stopped routine never gets here.
    routine = {};
    // The handle is cleared before the call, so the callback sees p_isPlaying as false, and a
    // reveal it starts keeps its new handle.
    if (onOpenFinished) onOpenFinished();
}

void GachaShowEffect::Skip() {
    EnsureParts();
    const bool shown = gameObject()->ActiveInHierarchy();
    if (shown && p_isPlaying()) {
        // Stopped before the callback, so the routine cannot reach its own onOpenFinished and
        // report the same item twice.
        StopRoutine(routine);
        routine = {};
        if (whiteTex) whiteTex->SetFillAmount(0.0f);
        if (mainTex) mainTex->SetAlpha(1.0f);
        if (onOpenFinished) onOpenFinished();
        return;
    }
    // A second skip while one is waiting does nothing, so the skip animation is not restarted.
    if (shown || skipFlag) return;
    skipFlag = true;
    if (whiteTex) {
        whiteTex->SetFillAmount(1.0f);
        whiteTex->SetAlpha(1.0f);
    }
    if (mainTex) mainTex->SetAlpha(1.0f);
    if (animator) animator->Play("Gacha_Skip");
}

void GachaShowEffect::Reset() {
    EnsureParts();
    // A skip still waiting for its picture to show belongs to the item
    // this reset replaces: carried over, the next picture would show empty.
    skipFlag = false;
    if (whiteTex) whiteTex->SetAlpha(0.0f);
    if (mainTex) mainTex->SetAlpha(0.0f);
    // Left running, the old routine would fade the blanked picture in again and report the end of
    // an item already replaced.
    if (routine) StopRoutine(routine);
    routine = {};
}

void GachaShowEffect::SetProductName(const std::string& name, pf::Color color) {
    EnsureParts();
    if (!productName) return;
    productName->SetColor(color);
    productName->SetText(name);
}

void GachaShowEffect::SetProductImage(pf::Texture* texture) {
    EnsureParts();
    if (!texture) {
        auto* resources = dw::RoleOf<dw::CoreResources>();
        texture = resources ? resources->LoadTexture(FALLBACK_TEXTURE, false) : nullptr;
    }
    pf::ui::TextureWidget* textures[] = {whiteTex.Get(), mainTex.Get()};
    for (pf::ui::TextureWidget* tex : textures) {
        if (!tex) continue;
        // The ratio lock of the last picture is released first, so that it does not bend the size
        // MakePixelPerfect takes from the new one.
        tex->keepAspectRatio = pf::ui::AspectRatioSource::Free;
        tex->SetMainTexture(texture);
        tex->MakePixelPerfect();
    }
    if (!whiteTex || !texture) return;
    const int width = texture->Width();
    const int height = texture->Height();
    if (width <= 0 || height <= 0) return;
    const bool wide = width > height;
    // The longer side is held between 100 and 460 and the other follows the ratio. A widget of 800
    // by 400 becomes 460 by 230; one of 60 by 90 gets height 100. A square counts as tall.
    const int side = std::clamp(wide ? whiteTex->Width() : whiteTex->Height(), PRODUCT_MIN_SIZE, PRODUCT_MAX_SIZE);
    for (pf::ui::TextureWidget* tex : textures) {
        if (!tex) continue;
        tex->aspectRatio = static_cast<float>(width) / static_cast<float>(height);
        tex->keepAspectRatio = wide ? pf::ui::AspectRatioSource::BasedOnWidth : pf::ui::AspectRatioSource::BasedOnHeight;
        if (wide)
            tex->SetWidth(side);
        else
            tex->SetHeight(side);
    }
}

void GachaShowEffect::MakeBorder() {
    EnsureParts();
    if (!whiteTex || !mainTex) return;
    // Adding 10 to both sides changes the ratio, 460 by 230 becoming 470 by 240, so the lock set
    // by SetProductImage must be off.
    whiteTex->keepAspectRatio = pf::ui::AspectRatioSource::Free;
    whiteTex->SetDimensions(mainTex->Width() + 10, mainTex->Height() + 10);
}
