/*
 * Picks one of four commands from the direction in which the pointer lies from the panel. While
 * the panel is open, Update refreshes the focus every frame through UpdateMouse and ProcessFocus,
 * and SetFocus stores it and lights the matching sprite. Execute then runs the HUD action for the
 * stored focus and closes the panel.
 */
#include "battle/session/panels/Ingame_SmartCommand.h"

#include "battle/session/hud/Ingame_Basic.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace {

// The selections' objects, in the order of the direction constants.
constexpr const char* kSelectionPaths[] = {"Select_Up", "Select_Down", "Select_Right", "Select_Left"};

} // namespace

void Ingame_SmartCommand::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    for (const char* path : kSelectionPaths)
        pf::CreateChild(root, path, pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>()->SetSpriteName(kIdleSprite);
    root.AddComponent<Ingame_SmartCommand>();
    root.SetActive(false);
}

void Ingame_SmartCommand::_OnCreate() {
    SetOption(Options::None);
    pf::Transform& root = *gameObject()->transform();
    for (std::size_t i = 0; i < selections.size(); ++i) {
        // A selection that is not found becomes a null reference, which SetFocus skips; the others
        // keep their indexes.
        pf::Transform* at = root.Find(kSelectionPaths[i]);
        selections[i] = pf::Ref<pf::ui::Sprite>(at ? at->gameObject()->GetComponent<pf::ui::Sprite>() : nullptr);
    }
}

void Ingame_SmartCommand::Update() {
    if (IsOpened()) UpdateMouse();
}

// Uses two spaces on purpose. The dead zone is measured in viewport units, so it scales with the
// resolution, but the direction comes from pixels, because viewport axes are stretched: on a 1600
// by 900 screen, 0.1 is 160 pixels across and 90 up. Without a main camera the focus stays as it
// was.
void Ingame_SmartCommand::UpdateMouse() {
    const pf::Camera* camera = pf::Camera::Main();
    if (!camera) return;
    const pf::Vector3 here = transform()->Position();
    const pf::Vector3 pointer = pf::Input::MousePosition();
    const pf::Vector3 hereInView = camera->WorldToViewportPoint(here);
    const pf::Vector3 pointerInView = camera->ScreenToViewportPoint(pointer);
    const pf::Vector2 apart{pointerInView.x - hereInView.x, pointerInView.y - hereInView.y};
    if (apart.SqrMagnitude() < kDeadZoneSqr) {
        SetFocus(NONE);
        return;
    }
    const pf::Vector3 hereOnScreen = camera->WorldToScreenPoint(here);
    ProcessFocus(pointer.x - hereOnScreen.x, pointer.y - hereOnScreen.y);
}

// Up and down are tested first and win within 60 degrees of the vertical, which leaves left and
// right 60 degrees each. An offset of (30, 20) has an up part of about 0.55 and selects UP,
// although it lies further right than up; (40, 20) has about 0.45 and selects RIGHT.
void Ingame_SmartCommand::ProcessFocus(float x, float y) {
    const pf::Vector2 direction = pf::Vector2{x, y}.Normalized();
    const float up = pf::Vector2::Dot(direction, {0.f, 1.f});
    if (up > 0.5f) {
        SetFocus(UP);
        return;
    }
    if (up < -0.5f) {
        SetFocus(DOWN);
        return;
    }
    const float right = pf::Vector2::Dot(direction, {1.f, 0.f});
    if (right > 0.5f)
        SetFocus(RIGHT);
    else if (right < -0.5f)
        SetFocus(LEFT);
}

void Ingame_SmartCommand::SetFocus(int value) {
    focus = value;
    // Rewrites every sprite, so the one lit before goes back to idle without being remembered.
    for (std::size_t i = 0; i < selections.size(); ++i)
        if (pf::ui::Sprite* sprite = selections[i].Get())
            sprite->SetSpriteName(static_cast<int>(i) == focus ? kFocusSprite : kIdleSprite);
}

// Acts on the focus from the last update and does not read the pointer again. The panel closes
// even if no direction is chosen or there is no HUD.
void Ingame_SmartCommand::Execute() {
    if (Ingame_Basic* hud = Ingame_Panel<Ingame_Basic>::inst()) {
        switch (focus) {
        case UP: hud->OnClickMoveBtn(); break;
        case DOWN: hud->OnClickChangeStanceBtn(); break;
        case RIGHT: hud->OnClickMyInfo(); break;
        case LEFT: hud->OnClickRestBtn(); break;
        default: break;
        }
    }
    close();
}
