#include "battle/panels/BattleUITemplates.h"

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

} // namespace dw::battleui
