#pragma once
// The parts code-built templates are laid out from: touchable children on
// one panel, their labels one depth above them.
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"

namespace dw::templates {

inline pf::SceneObject* Place(pf::SceneObject& parent, const char* name, float x, float y,
                              pf::TemplateRoot kind = pf::TemplateRoot::Plain) {
    pf::SceneObject* child = pf::CreateChild(parent, name, kind);
    child->transform()->SetLocalPosition(pf::Vector3(x, y, 0.f));
    return child;
}

// Gives the object a widget of that size and depth with a collider of its
// size, so touches find it: a template's root that is itself the control.
template <class W>
W* HitOn(pf::SceneObject& object, int w, int h, int depth) {
    auto* widget = object.AddComponent<W>();
    widget->SetDimensions(w, h);
    widget->SetDepth(depth);
    object.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(float(w), float(h), 0.f));
    return widget;
}

// A widget of that size and depth with a collider of its size, so touches find it.
template <class W>
W* Hit(pf::SceneObject& parent, const char* name, float x, float y, int w, int h, int depth,
       pf::TemplateRoot kind = pf::TemplateRoot::Plain) {
    return HitOn<W>(*Place(parent, name, x, y, kind), w, h, depth);
}

// A one-column table centred at (x, y), each row centred under the one above:
// a popup's lines stacked down its middle, however many of them show.
inline pf::ui::Table* CentredColumn(pf::SceneObject& parent, const char* name, float x, float y) {
    auto* table = Place(parent, name, x, y, pf::TemplateRoot::UI)->AddComponent<pf::ui::Table>();
    table->columns = 1;
    table->pivot = pf::ui::Pivot::Center;
    table->cellAlignment = pf::ui::Pivot::Top;
    return table;
}

// A button sprite at `depth` (200 x 80 unless given), with a "Label" child above it unless unlabelled.
inline void Button(pf::SceneObject& root, const char* name, float x, float y, int depth, bool labelled = true,
                   int w = 200, int h = 80) {
    auto* sprite = Hit<pf::ui::Sprite>(root, name, x, y, w, h, depth);
    if (labelled) Place(*sprite->gameObject(), "Label", 0, 0)->AddComponent<pf::ui::Label>()->SetDepth(depth + 1);
}

// Switches every surface of the object that takes a touch together: the 2D
// shapes a Physics2D query reads and the boxes the UI camera hits, so a
// control never answers one kind of touch while it refuses the other.
inline void SetTouchable(pf::SceneObject& object, bool on) {
    for (auto* shape : object.GetComponents<pf::Collider2D>()) shape->SetEnabled(on);
    for (auto* box : object.GetComponents<pf::Collider>()) box->SetEnabled(on);
}

inline void Caption(pf::SceneObject& root, const char* name, float x, float y, int depth) {
    Place(root, name, x, y)->AddComponent<pf::ui::Label>()->SetDepth(depth);
}

} // namespace dw::templates
