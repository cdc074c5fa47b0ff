#pragma once
// The pieces the code-built templates of the live broadcast screen, its
// popup and the older setting views are laid out from: touchable children on
// one panel, labels one depth above.
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/studio/OvikComboBox.h"

namespace yvlive_templates {

inline pf::SceneObject* Place(pf::SceneObject& parent, const char* name, float x, float y) {
    pf::SceneObject* child = pf::CreateChild(parent, name);
    child->transform()->SetLocalPosition(pf::Vector3(x, y, 0.f));
    return child;
}

// A widget of that size and depth with a collider of its size, so touches find it.
template <class W>
W* Hit(pf::SceneObject& parent, const char* name, float x, float y, int w, int h, int depth) {
    pf::SceneObject* child = Place(parent, name, x, y);
    auto* widget = child->AddComponent<W>();
    widget->SetDimensions(w, h);
    widget->SetDepth(depth);
    child->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(float(w), float(h), 0.f));
    return widget;
}

// A 200 x 80 button at `depth`, with a "Label" child above it unless unlabelled.
inline void Button(pf::SceneObject& root, const char* name, float x, float y, int depth, bool labelled = true) {
    auto* sprite = Hit<pf::ui::Sprite>(root, name, x, y, 200, 80, depth);
    if (labelled) Place(*sprite->gameObject(), "Label", 0, 0)->AddComponent<pf::ui::Label>()->SetDepth(depth + 1);
}

inline void Caption(pf::SceneObject& root, const char* name, float x, float y, int depth) {
    Place(root, name, x, y)->AddComponent<pf::ui::Label>()->SetDepth(depth);
}

// An input field showing its value on a label of its own object.
inline pf::ui::InputField* Input(pf::SceneObject& parent, const char* name, float x, float y) {
    pf::SceneObject* field = Place(parent, name, x, y);
    auto* label = field->AddComponent<pf::ui::Label>();
    label->SetDepth(11);
    auto* input = field->AddComponent<pf::ui::InputField>();
    input->label = pf::Ref<pf::ui::Label>(label);
    return input;
}

// A studio combo box of rows `w` x `h`: the chosen row's box with its label,
// and the closed row container with its scroll bar.
inline OvikComboBox* Combo(pf::SceneObject& parent, const char* name, float x, float y, int w, int h) {
    pf::SceneObject* go = Place(parent, name, x, y);
    go->AddComponent<pf::ui::Panel>();
    pf::SceneObject* chosen = Hit<pf::ui::Sprite>(*go, "SeletedBox", 0, 0, w, h, 12)->gameObject();
    chosen->AddComponent<pf::ui::Button>();
    Place(*chosen, "Label", 0, 0)->AddComponent<pf::ui::Label>()->SetDepth(13);
    pf::SceneObject* container = Place(*go, "Container", 0, -float(h));
    container->AddComponent<pf::ui::Sprite>()->SetDepth(14);
    Place(*container, "Scrollbar", float(w) / 2 + 10, 0)->AddComponent<pf::ui::Sprite>();
    container->SetActive(false);
    return go->AddComponent<OvikComboBox>();
}

} // namespace yvlive_templates
