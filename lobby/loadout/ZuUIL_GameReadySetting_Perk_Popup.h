#pragma once
// The perk choice popup (template "UIL_GameReadySetting_Perk_Popup"): one item
// per perk preset, in the order given. Opened with the list of presets
// (a std::vector<PerkApi::PerkPreset>); any other data leaves the list as it
// was. Its items keep the list's naming, "UIL_GameReadySetting_Perk_Item(Clone)"
// and the item's index, which the research tutorial points at.
#include <any>

#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
}
class ZuUIScrollView;

class ZuUIL_GameReadySetting_Perk_Popup : public ZuUIPopup {
public:
    static constexpr const char* ITEM_TEMPLATE = "UIL_GameReadySetting_Perk_Item";

    ZuUIL_GameReadySetting_Perk_Popup() = default;
    // A copy finds its own children.
    ZuUIL_GameReadySetting_Perk_Popup(const ZuUIL_GameReadySetting_Perk_Popup& other) : ZuUIPopup(other) {}

    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    bool _OnBack() override { return false; }
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    pf::Ref<ZuUIScrollView> _scrollView;
};
