/*
 * Rewrites the anchor offsets of a panel or widget while keeping what it is anchored to. Both
 * SetAnchor overloads find the rect, replace its sides and then apply them in one update.
 */
#include "ui/lobbykit/LobbyCustomAnchor.h"

#include "platform/ui/Panel.h"
#include "platform/ui/RectBase.h"
#include "platform/ui/Widget.h"

namespace {

pf::ui::RectBase* RectOf(const pf::Component& self) {
    // The panel takes precedence when the object carries both.
    if (auto* panel = self.GetComponent<pf::ui::Panel>()) return panel;
    return self.GetComponent<pf::ui::Widget>();
}

void Replace(pf::ui::AnchorPoint& side, float relative, int absolute) {
    // A new anchor point on the old target: the target stays, the values change.
    pf::ui::AnchorPoint next;
    // The target is read from the old point before the assignment below overwrites it.
    next.Set(side.target.Get(), relative, absolute);
    side = next;
}

} // namespace

void LobbyCustomAnchor::SetAnchor(float leftRelative, float rightRelative, int leftAbsolute, int rightAbsolute) {
    pf::ui::RectBase* rect = RectOf(*this);
    if (!rect) return;
    // This overload leaves the top and bottom anchors as they are.
    Replace(rect->leftAnchor, leftRelative, leftAbsolute);
    Replace(rect->rightAnchor, rightRelative, rightAbsolute);
    rect->UpdateAnchors();
}

void LobbyCustomAnchor::SetAnchor(float leftRelative, float rightRelative, float bottomRelative, float topRelative,
                                  int leftAbs, int rightAbs, int bottomAbs, int topAbs) {
    pf::ui::RectBase* rect = RectOf(*this);
    if (!rect) return;
    Replace(rect->leftAnchor, leftRelative, leftAbs);
    Replace(rect->rightAnchor, rightRelative, rightAbs);
    Replace(rect->bottomAnchor, bottomRelative, bottomAbs);
    Replace(rect->topAnchor, topRelative, topAbs);
    // Called once after the four sides are set, so the rect is not laid out from a mix of old and
    // new values. Callers pass both groups of values in the order left, right, bottom, top.
    rect->UpdateAnchors();
}
