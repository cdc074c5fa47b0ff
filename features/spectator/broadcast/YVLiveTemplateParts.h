#pragma once
// What the code-built templates of the live broadcast screen, its popup and
// the older setting views add to the shared layout parts (ui/TemplateParts.h):
// inputs and studio combo boxes.
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/studio/OvikComboBox.h"

namespace yvlive_templates {

using dw::templates::Button;
using dw::templates::Caption;
using dw::templates::Hit;
using dw::templates::Place;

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
