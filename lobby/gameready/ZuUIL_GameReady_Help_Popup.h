#pragma once
// The help popup of the loadout's booster and supply-box lists (template
// "UIL_GameReady_Help"): one row per booster and per supply box with its name
// and description. A supply box's "Button_Info" opens the tip popup with the
// names of the items that box can hold. Opened with any data, which it
// ignores; the back key closes it.
#include <any>
#include <string>
#include <vector>

#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
}

class ZuUIL_GameReady_Help_Popup : public ZuUIPopup {
public:
    ZuUIL_GameReady_Help_Popup() = default;
    // A copy finds its own children.
    ZuUIL_GameReady_Help_Popup(const ZuUIL_GameReady_Help_Popup& other) : ZuUIPopup(other) {}

    // The text keys of the items a supply box can hold ("Item/Name/" and the
    // five-digit item code), in the order the tip shows them. The lists are
    // the client's own; the item tables are not asked.
    static std::vector<std::string> OffensiveBoxItemKeys();
    static std::vector<std::string> DefensiveBoxItemKeys();
    static std::vector<std::string> IceBoxItemKeys();

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    bool _OnBack() override { return false; }
    void _SetData(const std::any&) override {}
    void _Close() override {}
};
