#pragma once
// One line of a skill list: an icon ("Sprite_Skill"), a name
// ("Label_SkillName") and a description ("Label_SkillDesc"), as the card
// detail's skill rows and the battle's effect rows show them.
#include <string>

#include "platform/engine/Object.h"

namespace pf {
class SceneObject;
class Transform;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

struct SkillLineParts {
    // The line's three widgets below `root`, for a template.
    static void Build(pf::SceneObject& root);

    void Find(pf::Transform* root);
    bool Found() const { return name.Get() != nullptr; }
    void Show(const std::string& iconName, const std::string& nameText, const std::string& descText);
    void Clear();

    pf::Ref<pf::ui::Sprite> icon;
    pf::Ref<pf::ui::Label> name;
    pf::Ref<pf::ui::Label> desc;
};

} // namespace Duskwarden::PvE
