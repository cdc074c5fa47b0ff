#include "battle/panels/BattleUITemplates.h"

#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"

namespace dw::battleui {

pf::SceneObject* LabelChild(pf::SceneObject& parent, const std::string& name) {
    pf::SceneObject* child = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    child->AddComponent<pf::ui::Label>();
    return child;
}

pf::SceneObject* SpriteChild(pf::SceneObject& parent, const std::string& name) {
    pf::SceneObject* child = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    child->AddComponent<pf::ui::Sprite>();
    return child;
}

pf::SceneObject* TextureChild(pf::SceneObject& parent, const std::string& name) {
    pf::SceneObject* child = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    child->AddComponent<pf::ui::TextureWidget>();
    return child;
}

pf::SceneObject* ButtonChild(pf::SceneObject& parent, const std::string& name) {
    pf::SceneObject* button = SpriteChild(parent, name);
    button->AddComponent<pf::BoxCollider>();
    button->AddComponent<ZuUIButton>();
    LabelChild(*button, "Label");
    return button;
}

namespace {

constexpr const char* kTabStates[] = {"Selected", "UnSelected"};

} // namespace

pf::SceneObject* TabChild(pf::SceneObject& parent, const std::string& name, const std::string& label) {
    pf::SceneObject* tab = SpriteChild(parent, name);
    tab->AddComponent<pf::BoxCollider>();
    for (const char* state : kTabStates) LabelChild(*pf::CreateChild(*tab, state, pf::TemplateRoot::UI), label);
    return tab;
}

pf::SceneObject* SetUpTab(ZuE_TOOGLE_GROUP group, pf::SceneObject* root, const std::string& name,
                          const std::string& label, const std::string& text, Callback onClick) {
    pf::SceneObject* tab = ZuUITabButton::EventClick(group, root, name, std::move(onClick));
    if (!tab) return nullptr;
    for (const char* state : kTabStates)
        if (pf::SceneObject* holder = ZuObjectFinder::FindChild(tab, state))
            if (auto* caption = ZuObjectFinder::FindComponent<pf::ui::Label>(holder, label, false))
                caption->SetText(text);
    return tab;
}

} // namespace dw::battleui
