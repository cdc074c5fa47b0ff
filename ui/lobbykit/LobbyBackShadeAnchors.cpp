/*
 * Fits a shade widget to the UI root and sizes a trigger collider to match. Awake sets the anchors
 * first because the collider copies the widget's resulting size.
 */
#include "ui/lobbykit/LobbyBackShadeAnchors.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"

void LobbyBackShadeAnchors::Awake() {
    if (!root) root = pf::Ref<pf::ui::UiRoot>(GetComponentInParent<pf::ui::UiRoot>(true));
    if (targetWidget) SetAnchors(targetWidget.Get());
    // Runs even when the widget or root is missing; SetBoxCollider copes with a null collider or
    // widget.
    SetBoxCollider(targetCollider.Get(), targetWidget.Get());
}

void LobbyBackShadeAnchors::SetAnchors(pf::ui::Widget* widget) {
    if (!widget) return;
    if (!root) {
        ZuLogger::LogError("[LobbyBackShadeAnchors.SetAnchors] no UI root above " + gameObject()->Name());
        return;
    }
    widget->SetAnchor(root->transform(), 0.0f, 0, 0.0f, 0, 1.0f, 0, 1.0f, 0);
    widget->updateAnchors = pf::ui::UpdateAnchorsMode::OnEnable;
    widget->UpdateAnchors();
    // Added after UpdateAnchors, which works the size out from the anchors: a 1280 by 720 result
    // is asked to become 1285 by 725. Another call starts from the anchors again.
    widget->SetDimensions(widget->Width() + faddingValue, widget->Height() + faddingValue);
}

void LobbyBackShadeAnchors::SetBoxCollider(pf::BoxCollider2D* collider, pf::ui::Widget* widget) {
    if (!collider) return;
    collider->SetIsTrigger(true);
    collider->SetSize(widget ? widget->LocalSize()
                             : pf::Vector2(static_cast<float>(pf::Screen::Width()),
                                           static_cast<float>(pf::Screen::Height())));
}
