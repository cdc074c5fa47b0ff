#pragma once
// One material line of the crafting navigator's detail box: the material's
// name with a held mark, or, for a material not held, its name and where it
// is found. Its references come from its template.
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

class NavigatorMaterialDesc : public pf::ScriptBehaviour {
public:
    pf::Ref<pf::ui::Label> desc;
    pf::Ref<pf::ui::Sprite> icon;
    pf::Ref<pf::SceneObject> bgIcon;

    void Clear();
    // The name alone; the target's name is not shown.
    void SetHave(const std::string& itemName, const std::string& targetItemName);
    void SetNoneHave(const std::string& itemName, const std::string& fields);
    int GetLabelWidth() const;

    static void BuildTemplate(pf::SceneObject& root);
};
