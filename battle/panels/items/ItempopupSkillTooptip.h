#pragma once
// The tooltip that explains an item's skill: its name and condition on top,
// then the description and the affecting description, each only when it has
// text. The background is anchored to the last text shown, so it grows with
// what is shown.
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class Sprite;
class Widget;
} // namespace pf::ui

class ItempopupSkillTooptip : public pf::ScriptBehaviour {
public:
    // The tree under `root`: "Background", "Dummy", "Area_12" with "Name"
    // and "Condition", "Desc", "Desc_Affecting"; then the tooltip itself.
    static ItempopupSkillTooptip& Build(pf::SceneObject& root);

    // Finds the widgets by path; the owner calls it at its creation.
    void Init();
    void UpdateLabel(const std::string& name, const std::string& condition, const std::string& desc,
                     const std::string& descAffect);

    pf::Ref<pf::ui::Sprite> background;
    pf::Ref<pf::ui::Sprite> dummy;
    pf::Ref<pf::ui::Widget> area;
    pf::Ref<pf::ui::Label> labelName;
    pf::Ref<pf::ui::Label> labelCondition;
    pf::Ref<pf::ui::Label> labelDesc;
    pf::Ref<pf::ui::Label> labelDescAffect;
};
