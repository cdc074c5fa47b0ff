/*
 * Lends a limited set of texture widgets to scenario images by id. GetTexture finds or makes the
 * id's entry and, when that has no widget, claims one through FindIdleSprite, which tries the free
 * widgets, then a collecting pass, then a new widget. ManagedSprite::SetTexture works both ways:
 * it puts saved state onto a widget, or saves the state and lets the widget go. The object's name
 * is the sole mark of a free or held widget, so renaming a pooled object elsewhere upsets the
 * bookkeeping.
 */
#include "tutorial/scenario/UITexturePool.h"

#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Material.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Tweener.h"

namespace Scenario {

// --- ManagedSprite ---

UITexturePool::ManagedSprite::ManagedSprite(std::string id, pf::ui::TextureWidget* widget)
    : id(std::move(id)), uiTexture(widget) {}

pf::ui::TextureWidget* UITexturePool::ManagedSprite::GetTexture() const { return uiTexture.Get(); }

// Pass a widget only to an entry that holds none: a widget already held would be replaced without
// being saved or marked "free".
void UITexturePool::ManagedSprite::SetTexture(pf::ui::TextureWidget* widget) {
    if (widget) {
        widget->gameObject()->SetName(kOccupied);
        widget->SetMainTexture(texture.Get());
        widget->SetMaterial(material.Get());
        widget->transform()->SetLocalPosition(position);
        widget->SetWidth(width);
        widget->SetHeight(height);
        widget->transform()->SetLocalRotation(rotation);
        widget->SetColor(color);
        widget->gameObject()->SetActive(true);
        uiTexture = pf::Ref<pf::ui::TextureWidget>(widget);
        return;
    }
    // If the held widget is gone there is nothing to read, and the state saved earlier stands.
    if (pf::ui::TextureWidget* held = uiTexture.Get()) {
        texture = pf::Ref<pf::Texture>(held->MainTexture());
        material = pf::Ref<pf::Material>(held->GetMaterial());
        position = held->transform()->LocalPosition();
        width = held->Width();
        height = held->Height();
        rotation = held->transform()->LocalRotation();
        color = held->GetColor();
    }
    uiTexture.Reset();
}

// --- UITexturePool ---

void UITexturePool::Awake() {
    ComponentInstance<UITexturePool>::Awake();
    // Runs before the camera check, so the pool works without a camera too.
    Init();
    pf::Camera* camera = pf::Camera::Main();
    CullingCamera = pf::Ref<pf::Camera>(camera);
    if (!camera) {
        ZuLogger::LogWarning("[UITexturePool] no main camera: no image counts as off the screen");
        return;
    }
    const pf::Transform* eye = camera->transform();
    const pf::Vector3 own = transform()->LocalPosition();
    // Turns a screen point into the camera's local space and then takes off the pool's local
    // position, to compare with the widgets' local positions. With the pool at x 10, an edge at
    // -640 becomes -650. This fits as long as the objects between camera and pool add no offset,
    // turn or scale.
    const auto corner = [&](float x, float y) {
        return eye->InverseTransformPoint(camera->ScreenToWorldPoint({x, y, 0.f})) - own;
    };
    // Screen y grows upwards, so the top is the height and the bottom is 0. The corners are taken
    // once; a later change of screen size is not followed.
    localLeftTop = corner(0.f, static_cast<float>(pf::Screen::Height()));
    localRightBottom = corner(static_cast<float>(pf::Screen::Width()), 0.f);
    hasScreen_ = true;
}

// Saved image states are dropped with their entries. Widgets added by ExtendPool are children too
// and are collected again.
void UITexturePool::Init() {
    managedSpriteList.clear();
    pool.clear();
    for (pf::ui::TextureWidget* widget : gameObject()->GetComponentsInChildren<pf::ui::TextureWidget>(false)) {
        widget->gameObject()->SetName(kFree);
        widget->SetAlpha(0.f);
        pool.emplace_back(widget);
    }
}

// Keep the id rather than the returned pointer: once the widget is transparent or off the screen
// with its tween stopped, a request for another id may take it over.
pf::ui::TextureWidget* UITexturePool::GetTexture(const std::string& id) {
    ManagedSprite* entry = nullptr;
    for (const auto& sprite : managedSpriteList)
        if (sprite->id == id) {
            entry = sprite.get();
            break;
        }
    if (!entry) {
        managedSpriteList.push_back(std::make_unique<ManagedSprite>(id, nullptr));
        entry = managedSpriteList.back().get();
    }
    if (!entry->GetTexture()) entry->SetTexture(FindIdleSprite());
    return entry->GetTexture();
}

// The loop ends because a successful SpriteGC leaves at least one "free" widget for the next pass.
// The widget is not reserved here; it stays "free" until SetTexture renames it.
pf::ui::TextureWidget* UITexturePool::FindIdleSprite() {
    for (;;) {
        for (const pf::Ref<pf::ui::TextureWidget>& widget : pool)
            if (widget && widget->gameObject()->Name() == kFree) return widget.Get();
        if (!SpriteGC()) return ExtendPool();
    }
}

// A running tween protects a widget that is still at alpha 0 at the start of a fade-in. The alpha
// must be exactly 0; a nearly clear widget on the screen is kept.
bool UITexturePool::Collectable(const pf::ui::TextureWidget& widget) const {
    const auto* fade = widget.gameObject()->GetComponent<pf::ui::TweenAlpha>();
    if (!fade || fade->Enabled()) return false;
    return widget.Alpha() == 0.f || IsOutOfCamera(widget);
}

bool UITexturePool::SpriteGC() {
    bool freed = false;
    for (const auto& entry : managedSpriteList) {
        pf::ui::TextureWidget* widget = entry->GetTexture();
        if (!widget || !Collectable(*widget)) continue;
        // Comes before SetTexture(nullptr), so the state is saved from a widget that is already
        // hidden.
        widget->SetAlpha(0.f);
        widget->gameObject()->SetName(kFree);
        entry->SetTexture(nullptr);
        freed = true;
    }
    return freed;
}

// No alpha tween is added, so unless one is put on later the widget stays with its id until
// ReleaseAllTexture.
pf::ui::TextureWidget* UITexturePool::ExtendPool() {
    pf::SceneObject* object = pf::SceneObject::Create(kFree);
    object->SetParentObject(gameObject());
    object->transform()->SetLocalScale(pf::Vector3::one);
    object->transform()->SetLocalPosition(pf::Vector3{});
    auto* widget = object->AddComponent<pf::ui::TextureWidget>();
    pool.emplace_back(widget);
    return widget;
}

bool UITexturePool::IsOutOfCamera(const pf::ui::TextureWidget& widget) const {
    if (!hasScreen_) return false;
    const pf::Vector3 at = widget.transform()->LocalPosition();
    const float halfWidth = static_cast<float>(widget.Width() / 2);
    const float halfHeight = static_cast<float>(widget.Height() / 2);
    // Touching an edge still counts as on the screen. With the left edge at -640, a widget 200
    // wide is out at x -750 (its right side is at -650) but not at -740. Rotation and scale are
    // not considered.
    return at.x + halfWidth < localLeftTop.x || at.x - halfWidth > localRightBottom.x ||
           at.y + halfHeight < localRightBottom.y || at.y - halfHeight > localLeftTop.y;
}

void UITexturePool::ReleaseAllTexture() {
    for (const pf::Ref<pf::ui::TextureWidget>& ref : pool) {
        pf::ui::TextureWidget* widget = ref.Get();
        if (!widget) continue;
        if (auto* tween = widget->gameObject()->GetComponent<pf::ui::Tweener>()) {
            tween->SetEnabled(false);
            pf::tween::Kill(widget->transform(), true);
        }
        // Done after the tweens are finished, since finishing one may apply an end value that
        // shows the picture.
        widget->SetAlpha(0.f);
    }
    Init();
}

} // namespace Scenario
