#pragma once
// The theme tab of the skin collection screen: every themed collection of the
// player as a row of its skins (ZuUIL_SkinCollection_ThemeItem), filtered by
// ALL, Progress or Complete, the share of complete collections, the reward
// claim and the collection story.
//
// - Data is asked for on the first show after the screen opened (the loading
//   overlay covers the screen until the reply) and kept while the player
//   switches tabs; coming back resets the filter to ALL.
// - Complete lists the collections whose reward waits as well as claimed
//   ones; the all list and the complete list sort reward waiting first, then
//   in progress, then claimed, ties by collection code; the progress list keeps
//   the reply's order.
// - Decided: the share of complete collections is 0 % for an empty list, never
//   "NaN%".
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/ProductRecords.h"
#include "platform/engine/Object.h"
#include "platform/lib/EnumTable.h"
#include "ui/ZuUIPart.h"
#include "ui/widgets/ZuEnumObject.h"
#include "ui/widgets/ZuUIL_DropDown_Panel.h"

namespace pf {
class SceneObject;
namespace ui {
class Slider;
}
} // namespace pf
class ZuUIScrollView;
class ZuUIL_SimpleComboBox;

class ZuUIL_SkinCollectionPart_ThemeCollection : public ZuUIPart {
public:
    using UserCollection = Duskwarden::Model::UserCollection;
    PF_ENUM_IN_CLASS(ZuE_SkinFilteringType, std::int32_t, (ALL, 0), (Progress, 1), (Complete, 2));

    static constexpr const char* ROW_TEMPLATE = "UIL_SkinCollection_ThemeItem";
    static constexpr const char* TIP_KEY = "COLLECTION_LEFT_TITLE_TOOLTIP_01";

    // The part's children under root ("Part_ThemeCollection").
    static void BuildTemplate(pf::SceneObject& root);

    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

    // Asks the server for the collections (under the loading overlay).
    void RequestUserCollection();
    // The reply's records into the four lists, then the labels, sort, progress,
    // the ALL filter and the tab's red dot.
    void OnUserCollection(const std::vector<UserCollection>& records);
    // A filter choice; a value of another type is logged and ignored.
    void SelectComboBoxItem(const dw::EnumRef& type);
    void ChangeType(ZuE_SkinFilteringType type);
    // After a successful claim of that collection: it moves to the claimed
    // group, the red dots follow and the progress drops the collection.
    void CompleteCollectionSkin(std::int32_t code);
    void SortSkinList();
    void SetProgressUI();
    void SetRedDotUI();
    // Empties the lists and the list view (the screen closes).
    void Clear();

    // Reward waiting (1) before in progress (2) before claimed (3), then by code.
    static bool Compare(const UserCollection& x, const UserCollection& y);

    const std::vector<UserCollection>& p_listAllCollection() const { return _listAllCollection; }
    const std::vector<UserCollection>& p_listCompleteCollection() const { return _listCompleteCollection; }
    const std::vector<UserCollection>& p_listProgressCollection() const { return _listProgressCollection; }
    const std::vector<std::int32_t>& p_listReward() const { return _listReward; }
    ZuE_SkinFilteringType p_selectTab() const { return _selectTab; }
    // The list the view shows now.
    const std::vector<UserCollection>& p_shownList() const;
    ZuUIScrollView* p_scrollView() const { return _scr.Get(); }
    pf::ui::Slider* p_slider() const { return _pro.Get(); }
    ZuUIL_SimpleComboBox* p_comboBox() const { return _comboBox.Get(); }

    // Finds the children, hooks the tip and wallpaper buttons and fills the
    // combo box's entries; the screen calls it at its creation, and any use
    // before runs it first. A second call does nothing.
    void Init();

private:
    void SetLabel(const char* child, const std::string& key);
    void SetComboBoxAll();

    std::vector<UserCollection> _listAllCollection;
    std::vector<UserCollection> _listCompleteCollection;
    std::vector<UserCollection> _listProgressCollection;
    std::vector<std::int32_t> _listReward;
    std::vector<ZuUIL_DropDown_Panel::DropDownData> _listFilterData;
    ZuE_SkinFilteringType _selectTab = ZuE_SkinFilteringType::ALL;

    pf::Ref<pf::ui::Slider> _pro;
    pf::Ref<ZuUIScrollView> _scr;
    pf::Ref<pf::SceneObject> _goTip;
    pf::Ref<ZuUIL_SimpleComboBox> _comboBox;
    bool _isInit = false;
    // Each request takes a new number: only the reply of the last one fills
    // the lists (a screen closed and opened again meanwhile asked anew).
    std::uint64_t _requestSerial = 0;
};
