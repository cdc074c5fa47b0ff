/*
 * Draws the battle cursor as one sprite and turns a click on it into a simulated tap. Visibility
 * is only the sprite's alpha, so no separate flag can disagree with it. _OnCreate finds the sprite
 * by the name BuildTemplate gave it, and without it the show, hide, move and click calls do
 * nothing.
 */
#include "settings/input/Ingame_Cursor.h"

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"

void Ingame_Cursor::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* sprite = pf::CreateChild(root, kSpriteName, pf::TemplateRoot::UI);
    sprite->AddComponent<pf::ui::Sprite>()->SetAlpha(0.0f);
    root.AddComponent<Ingame_Cursor>();
}

void Ingame_Cursor::_OnCreate() {
    ZuObjectFinder::FindComponent<pf::ui::Sprite>(gameObject(), kSpriteName, cursor, false);
    InputCamera();
}

// Looks again on each call until a camera is found, so one missing at creation can still be picked
// up by a later click.
pf::ui::UiCamera* Ingame_Cursor::InputCamera() {
    if (!uiCamera)
        if (pf::Camera* main = pf::Camera::Main())
            uiCamera = pf::Ref<pf::ui::UiCamera>(main->gameObject()->GetComponent<pf::ui::UiCamera>());
    return uiCamera.Get();
}

void Ingame_Cursor::Show() {
    if (cursor) cursor->SetAlpha(1.0f);
}

void Ingame_Cursor::Hide() {
    if (cursor) cursor->SetAlpha(0.0f);
}

bool Ingame_Cursor::isVisible() const { return cursor && cursor->Alpha() != 0.0f; }

// Moving also shows a hidden cursor.
void Ingame_Cursor::Move(pf::Vector2 pos) {
    if (!cursor) return;
    cursor->SetAlpha(1.0f);
    cursor->transform()->SetPosition({pos.x, pos.y, 0.0f});
}

void Ingame_Cursor::Click() {
    pf::Camera* camera = pf::Camera::Main();
    if (!cursor || !camera) return;
    const pf::Vector3 screen = camera->WorldToScreenPoint(cursor->transform()->Position());
    const pf::Vector2 point{screen.x, screen.y};
    ZuLogger::Debug(pf::Format("[CursorUI]FakeInput : ({0:F1}, {1:F1})", point.x, point.y));
    if (!InputCamera()) {
        ZuLogger::LogError("[Ingame_Cursor] no UI camera: the tap is not passed on");
        return;
    }
    // Press and release share one point, so they make a tap and not a drag.
    pf::ui::UiCamera::SimulatePress(point);
    pf::ui::UiCamera::SimulateRelease(point);
}
