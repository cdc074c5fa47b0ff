/*
 * Keeps one kit widget on the object in step with the kind of picture it is handed. SetResource
 * works out the kind, removes the editor's widget, then lets SetRenderMode put the matching widget
 * in place before filling it. resource and widget read back through _renderMode, so the mode and
 * the two widget references have to change together.
 */
#include "ui/studio/OvikImageRenderer.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/studio/OvikSprite.h"

void OvikImageRenderer::Awake() {
    if (!tcomp) tcomp = pf::Ref<pf::ui::Widget>(gameObject()->GetComponent<pf::ui::Widget>());
}

// Safe to repeat for the same mode: a widget still referenced is reused, and one is added only
// when its reference is empty. The other kind's reference is cleared along with its widget.
void OvikImageRenderer::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    if (mode == RenderMode::Sprite) {
        if (pf::ui::TextureWidget* tex = uiTexture.Get()) pf::Destroy(tex);
        uiTexture = {};
        if (!uiSprite) uiSprite = pf::Ref<pf::ui::Sprite>(gameObject()->AddComponent<pf::ui::Sprite>());
    } else {
        if (pf::ui::Sprite* sprite = uiSprite.Get()) pf::Destroy(sprite);
        uiSprite = {};
        if (!uiTexture) uiTexture = pf::Ref<pf::ui::TextureWidget>(gameObject()->AddComponent<pf::ui::TextureWidget>());
    }
}

std::any OvikImageRenderer::resource() const {
    if (_renderMode == RenderMode::Texture) {
        const pf::ui::TextureWidget* tex = uiTexture.Get();
        // The any holds a typed pf::Texture* even when null, so SetResource accepts it back.
        return tex ? tex->MainTexture() : static_cast<pf::Texture*>(nullptr);
    }
    const pf::ui::Sprite* sprite = uiSprite.Get();
    return sprite ? OvikSprite(sprite->GetAtlas(), sprite->SpriteName()) : OvikSprite();
}

void OvikImageRenderer::SetResource(const std::any& value) {
    const OvikSprite* sprite = std::any_cast<OvikSprite>(&value);
    pf::Texture* const* texture = std::any_cast<pf::Texture*>(&value);
    // A texture kept by a handle is one whose holder outlives scenes (a log
    // replayed later): the handle keeps it loaded, and reads none once gone.
    pf::Texture* held = nullptr;
    if (const auto* handle = std::any_cast<pf::Ref<pf::Texture>>(&value)) {
        held = handle->Get();
        // Points at the local, so a handle whose texture is gone still counts as a texture: the
        // check below passes and a null texture is set, with no error.
        texture = &held;
    }
    if (!sprite && !texture) {
        ZuLogger::LogError("[OvikImageRenderer.resource] " + gameObject()->Name() +
                           ": only a sprite reference (OvikSprite) or a texture is accepted");
        return;
    }
    // The widget placed in the editor gives way to the one this slot keeps.
    if (pf::ui::Widget* placed = tcomp.Get()) {
        // The slot may already hold the placed widget. Dropping that reference makes SetRenderMode
        // add a new widget instead of reusing the one being destroyed.
        if (placed == uiSprite.Get()) uiSprite = {};
        if (placed == uiTexture.Get()) uiTexture = {};
        pf::Destroy(placed);
    }
    tcomp = {};
    if (sprite) {
        SetRenderMode(RenderMode::Sprite);
        uiSprite->SetAtlas(sprite->atlas.Get());
        uiSprite->SetSpriteName(sprite->spriteName);
        // The atlas logs a missing name with both names; say whose slot it is.
        if (pf::ui::Atlas* atlas = sprite->atlas.Get(); atlas && !atlas->HasSprite(sprite->spriteName))
            ZuLogger::LogError("[OvikImageRenderer.resource] " + gameObject()->Name() + ": atlas " + atlas->Name() +
                               " has no sprite " + sprite->spriteName);
    } else {
        SetRenderMode(RenderMode::Texture);
        uiTexture->SetMainTexture(*texture);
    }
}

pf::ui::Widget* OvikImageRenderer::widget() const {
    if (_renderMode == RenderMode::Texture) return uiTexture.Get();
    return uiSprite.Get();
}

// Points a clone's references at its own widgets; otherwise SetRenderMode on the copy could
// destroy the source's widget.
void OvikImageRenderer::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(tcomp, remap);
    pf::RemapClonedRef(uiSprite, remap);
    pf::RemapClonedRef(uiTexture, remap);
}
