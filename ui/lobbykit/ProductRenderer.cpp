/*
 * Shows one picture at a time through two child widgets, a sprite and a texture. The product, skin
 * and profile setters look up the art and end in SetSprite or SetTexture, which switch one child
 * off before filling the other. renderMode records which child was used last, and AutoResize reads
 * it, so call AutoResize after a picture is set. The setters create the children on demand, so
 * they also work before Awake.
 */
#include "ui/lobbykit/ProductRenderer.h"

#include <typeinfo>

#include "core/Hooks.h"
#include "core/app/CoreGameTables.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Tools.h"

namespace {

// The first widget of type T below the renderer, or a new child named
// `name` on the UI layer holding one.
template <class T>
T* FindOrAdd(pf::SceneObject* root, const char* name) {
    // The search includes inactive objects, so a hidden child of the template is reused rather
    // than doubled. A reused child is also renamed, moved to the origin and disabled below, just
    // like a new one.
    T* widget = root->GetComponentInChildren<T>(true);
    if (!widget) {
        pf::SceneObject* child = pf::ui::Tools::AddChild(root, name);
        child->SetLayer(pf::LayerMask::NameToLayer("UI"));
        widget = child->AddComponent<T>();
    }
    widget->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    widget->SetAlpha(1.f);
    // Kept off until a setter has a picture for it.
    widget->SetEnabled(false);
    widget->gameObject()->SetName(name);
    return widget;
}

} // namespace

std::unique_ptr<pf::Component> ProductRenderer::CloneComponent() const {
    // A derived class is copied through the type registry as itself.
    if (typeid(*this) != typeid(ProductRenderer)) return pf::Component::CloneComponent();
    // The copied references still point at the source's children; RemapClonedReferences then turns
    // them to the clone's own.
    return std::make_unique<ProductRenderer>(*this);
}

void ProductRenderer::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ui::Widget::RemapClonedReferences(remap);
    pf::RemapClonedRef(uiSprite, remap);
    pf::RemapClonedRef(uiTexture, remap);
}

void ProductRenderer::Awake() {
    pf::ui::Widget::Awake();
    Init();
}

void ProductRenderer::Init() {
    uiSprite = FindOrAdd<pf::ui::Sprite>(gameObject(), "sprite");
    uiTexture = FindOrAdd<pf::ui::TextureWidget>(gameObject(), "texture");
    SetAlpha(1.f);
}

// Empties both children but leaves renderMode and the sprite's atlas as they are, so a following
// SetSprite from the same atlas needs no load.
void ProductRenderer::Reset() {
    if (!uiSprite || !uiTexture) Init();
    uiSprite->SetSpriteName("");
    uiSprite->SetEnabled(false);
    uiTexture->SetEnabled(false);
    uiTexture->SetMainTexture(nullptr);
}

void ProductRenderer::SetProductImage(int productName) {
    auto* gameTables = dw::RoleOf<dw::CoreGameTables>();
    // Without game tables or without art for the product, the call returns before either child is
    // touched.
    std::optional<dw::GoodsCardArt> art = gameTables ? gameTables->ProductArt(productName) : std::nullopt;
    if (!art) {
        ZuLogger::LogWarning("[ProductRenderer.SetProductImage] no picture for product " + std::to_string(productName));
        return;
    }
    // The resource type picks the path: 1 is a texture, 0 an atlas sprite. Another value changes
    // nothing.
    if (art->artResourceType == 1)
        SetTexture(art->texture);
    else if (art->artResourceType == 0)
        SetSprite(art->atlasName, art->spriteName);
}

void ProductRenderer::SetSprite(const std::string& atlasName, const std::string& spriteName) {
    if (!uiSprite || !uiTexture) Init();
    uiTexture->SetMainTexture(nullptr);
    uiTexture->SetEnabled(false);
    // The atlas already on the sprite is reused when its object's name matches. After SetTexture,
    // which clears the atlas, the next sprite goes through the loader again.
    pf::ui::Atlas* atlas = uiSprite->GetAtlas();
    if (!atlas || atlas->gameObject()->Name() != atlasName) {
        auto* resources = dw::RoleOf<dw::CoreResources>();
        atlas = resources ? resources->LoadAtlas(atlasName) : nullptr;
    }
    ShowSprite(atlas, atlasName, spriteName);
}

void ProductRenderer::SetLobbyProductSprite(pf::ui::Atlas* atlas, const std::string& spriteName) {
    if (!atlas) {
        ZuLogger::LogWarning("[ProductRenderer.SetLobbyProductSprite] no atlas for " + spriteName);
        return;
    }
    // Only the atlas's name is passed on, so SetSprite chooses between the atlas in place and a
    // load by that name.
    SetSprite(atlas->gameObject()->Name(), spriteName);
}

void ProductRenderer::ShowSprite(pf::ui::Atlas* atlas, const std::string& atlasName, const std::string& spriteName) {
    // Set before the checks, so the mode says sprite even when the picture turns out to be
    // missing.
    renderMode = RenderMode::Sprite;
    // Showing nothing is better than a wrong picture: a missing atlas or
    // sprite keeps the sprite hidden.
    if (!atlas || !atlas->HasSprite(spriteName)) {
        ZuLogger::LogWarning("[ProductRenderer.SetSprite] " + (atlas ? "no sprite " + spriteName + " in atlas "
                                                                      : "no atlas for sprite " + spriteName + ": ") +
                             atlasName);
        uiSprite->SetEnabled(false);
        return;
    }
    uiSprite->SetEnabled(true);
    if (uiSprite->GetAtlas() != atlas) uiSprite->SetAtlas(atlas);
    uiSprite->SetSpriteName(spriteName);
    uiSprite->SetAlpha(1.f);
    // One above the renderer's own depth, and at the renderer's current size; AutoResize later
    // replaces that size with the natural one.
    uiSprite->SetDepth(Depth() + 1);
    uiSprite->SetDimensions(Width(), Height());
}

void ProductRenderer::SetTexture(pf::Texture* texture) {
    if (!uiSprite || !uiTexture) Init();
    uiSprite->SetEnabled(false);
    uiSprite->SetAtlas(nullptr);
    uiTexture->SetEnabled(true);
    uiTexture->SetMainTexture(texture);
    uiTexture->SetAlpha(1.f);
    uiTexture->SetDepth(Depth() + 1);
    uiTexture->SetDimensions(Width(), Height());
    renderMode = RenderMode::Texture;
}

void ProductRenderer::SetCharacterSkin(int skinCode) {
    auto* gameTables = dw::RoleOf<dw::CoreGameTables>();
    pf::Texture* texture = gameTables ? gameTables->CharacterSkinTexture(skinCode) : nullptr;
    if (!texture) ZuLogger::LogWarning("[ProductRenderer.SetCharacterSkin] no texture of skin " + std::to_string(skinCode));
    // Called even with a null texture, so a missing skin replaces the previous picture instead of
    // leaving another skin on show. SetCharacterProfile does the same.
    SetTexture(texture);
}

void ProductRenderer::SetCharacterProfile(int characterClass) {
    auto* gameTables = dw::RoleOf<dw::CoreGameTables>();
    pf::Texture* texture = gameTables ? gameTables->CharacterProfileTexture(characterClass) : nullptr;
    if (!texture)
        ZuLogger::LogWarning("[ProductRenderer.SetCharacterProfile] no profile of character " +
                             std::to_string(characterClass));
    SetTexture(texture);
}

void ProductRenderer::AutoResize() {
    if (!uiSprite || !uiTexture) Init();
    pf::ui::Widget* child = renderMode == RenderMode::Sprite ? static_cast<pf::ui::Widget*>(uiSprite.Get())
                                                             : static_cast<pf::ui::Widget*>(uiTexture.Get());
    // The natural size has to be taken first, because the renderer copies it in the next step and
    // the scale is chosen from it.
    child->MakePixelPerfect();
    SetDimensions(child->Width(), child->Height());
    float scale = 1.f;
    // The width limit is tested first, so 300 x 50 gets 0.8 although it is lower than 80. A 100 x
    // 60 picture gets 1.25, and exactly 200 x 80 stays at 1. Only the child is scaled: at 250 x
    // 100 the renderer keeps 250 x 100 while the child is drawn at 200 x 80. The scale is written
    // on each call, so an earlier one doesn't linger.
    if (child->Width() > 200)
        scale = 0.8f;
    else if (child->Width() < 80 || child->Height() < 80)
        scale = 1.25f;
    child->transform()->SetLocalScale({scale, scale, scale});
}
