#pragma once
// The potential choice popup (template "UIL_GameReadySetting_Potential_Popup"):
// the owned potentials that serve the current play mode, by skill id, and the
// description of the selected one. Opened with any data (it is not read);
// each opening rebuilds the list. A pick keeps it open: UpdateData redraws
// the description and every item's tick.
#include <any>
#include <vector>

#include "data/records/ProductTableRecords.h"
#include "data/records/PlayModeExtension.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
}
} // namespace pf
class ZuUIScrollView;

class ZuUIL_GameReadySetting_Potential_Popup : public ZuUIPopup {
public:
    static constexpr const char* ITEM_TEMPLATE = "UIL_GameReadySetting_Potential_Item";

    ZuUIL_GameReadySetting_Potential_Popup() = default;
    // A copy finds its own children.
    ZuUIL_GameReadySetting_Potential_Popup(const ZuUIL_GameReadySetting_Potential_Popup& other) : ZuUIPopup(other) {}

    // Decided: a selected potential the skill table lacks shows an empty
    // description.
    void UpdateData();

    // The potentials of `owned` that serve `mode` (a team potential only a
    // team mode), by skill id ascending.
    static std::vector<Duskwarden::Model::UserPotentialSkill>
    Listed(const std::vector<Duskwarden::Model::UserPotentialSkill>& owned, Duskwarden::Model::PlayMode mode);

    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    bool _OnBack() override { return false; }
    void _SetData(const std::any& data) override;
    void _Close() override {}

private:
    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<ZuUIScrollView> _scrollView;
};
