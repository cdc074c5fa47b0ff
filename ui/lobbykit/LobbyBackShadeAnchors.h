#pragma once
// Stretches a background shade over the whole screen: the target widget's
// four sides are anchored to the UI root (relative 0, 1, 0, 1, absolute 0,
// updated when enabled), applied at once and then made 5 wider and taller
// so no edge shows; its 2D box collider becomes a trigger of the widget's
// size (the screen's without a widget) and takes the touches behind it.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class BoxCollider2D;
}
namespace pf::ui {
class UiRoot;
class Widget;
} // namespace pf::ui

class LobbyBackShadeAnchors : public pf::ScriptBehaviour {
public:
    static constexpr int faddingValue = 5;

    void SetAnchors(pf::ui::Widget* widget);
    void SetBoxCollider(pf::BoxCollider2D* collider, pf::ui::Widget* widget);

    // Without a root set, the UI root above this object.
    void Awake() override;

    pf::Ref<pf::ui::UiRoot> root;
    pf::Ref<pf::ui::Widget> targetWidget;
    pf::Ref<pf::BoxCollider2D> targetCollider;
};
