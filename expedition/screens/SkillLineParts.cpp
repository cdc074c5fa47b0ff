/*
 * Creates, looks up and fills the three widgets of one skill line. Build makes the named children
 * when a template is built; Find locates them by the same names under a live root and stores the
 * references that Show and Clear write through, so Find comes first. The names in Build and Find
 * have to match.
 */
#include "expedition/screens/SkillLineParts.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

void SkillLineParts::Build(pf::SceneObject& root) {
    pf::CreateChild(root, "Sprite_Skill", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(root, "Label_SkillName", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Label_SkillDesc", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
}

void SkillLineParts::Find(pf::Transform* root) {
    icon = pf::Ref<pf::ui::Sprite>(ZuUIComponent::FindComponent<pf::ui::Sprite>(root, "Sprite_Skill", true));
    // Found() tests this reference alone, so a line without its name label counts as not found.
    name = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(root, "Label_SkillName", true));
    desc = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(root, "Label_SkillDesc", true));
}

void SkillLineParts::Show(const std::string& iconName, const std::string& nameText, const std::string& descText) {
    ZuUIComponent::SetSprite(icon.Get(), iconName, false);
    ZuUIComponent::SetLabel(name.Get(), nameText);
    ZuUIComponent::SetLabel(desc.Get(), descText);
}

void SkillLineParts::Clear() { Show("", "", ""); }

} // namespace Duskwarden::PvE
