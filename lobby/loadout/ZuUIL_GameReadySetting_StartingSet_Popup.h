#pragma once
// The starting-set choice popup (template "UIL_GameReadySetting_StartingSet_Popup",
// ZuUIPopupManager.p_gameReadySettingStarting). Opened with a
// ZuStartingSetPopupInfo: it lists the starting-item rows of the play mode's
// map that fit the set kind and the entering character, one row per weapon
// type or armour kind with its cells; a tapped cell becomes the pick and the
// epic and legend items craftable from it are previewed, one at a time behind
// the page dots and the two cursors. "Select" stores the pick for the
// entering character's class (ZuUserConfig), runs the opener's callback and
// closes.
//
// Weapon rows come in the order of the character's weapon familiarity at its
// grade, rows of a weapon type it has no familiarity for first; without a
// stat block at that grade in the fixed starting-set weapon order; without a
// class row, and always for armour, in the table's order.
//
// Decided: an opening clears the whole preview, the final items of the
// previous opening and their dots included, so the cursors never bring back
// what an earlier pick led to. An opening whose map has no starting rows
// closes the popup and goes no further.
#include <any>
#include <string>
#include <string_view>
#include <functional>
#include <utility>
#include <vector>

#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

class ItemData;
struct StartingItemData;
class ZuUIButton;
class ZuUIScrollView;
class ZuUITable;
class ZuUI_Dot;
class ZuUIL_GameReadySetting_StartingItem;
namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class Table;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_GameReadySetting_StartingSet_Popup : public ZuUIPopup {
public:
    static constexpr int PROPERTY_COUNT = 3;
    // The dots the template lays out under "UltimateInfoView".
    static constexpr int DOT_COUNT = 5;

    ZuUIL_GameReadySetting_StartingSet_Popup() = default;
    // A copy finds its own children.
    ZuUIL_GameReadySetting_StartingSet_Popup(const ZuUIL_GameReadySetting_StartingSet_Popup& other)
        : ZuUIPopup(other) {}

    using ZuUIPopup::SetData;
    // Lists the rows of the kind; false (the popup closing) when the map has none.
    bool SetData(ZuE_StartingSetType type);

    // A tapped cell: ticks every cell of the item's code, in every row.
    void Select(ZuUIL_GameReadySetting_StartingItem* item, const ItemData* itemData);
    // The pick without touching the ticks.
    void Select(const ItemData* itemData);
    void SetDotList(const ItemData* itemData);
    void SetUltimateItemInfo(const ItemData* itemData);
    void SetUltimateItemInfo(int index);

    void OnClickRightCursor();
    void OnClickLeftCursor();
    void OnClickRandomDrop();
    void OnClickSkill();
    void OnClickSelectButton();

    ZuE_StartingSetType p_bindSetType() const { return _bindSetType; }
    const ItemData* p_selectItemData() const { return _selectItemData; }
    const ItemData* p_selectUltimateItemData() const { return _selectUltimateItemData; }
    const std::vector<const StartingItemData*>& p_bindStartingItemDataList() const {
        return _bindStartingItemDataList;
    }
    const std::vector<const ItemData*>& p_bindUltimateItemList() const { return _bindUltimateItemList; }
    ZuUITable* p_uiTable() const { return _uiTable.Get(); }
    const std::vector<pf::Ref<ZuUI_Dot>>& p_dotList() const { return _dotList; }

    // The text key of a kind: prefix, the kind's name in capitals, suffix
    // ("YV_RENEWAL_START_ITEM_" WEAPON "_TITLE").
    static std::string KindKey(std::string_view prefix, ZuE_StartingSetType type, std::string_view suffix);

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override { _selectItemData = nullptr; }

private:
    using LabelPair = std::pair<pf::Ref<pf::ui::Label>, pf::Ref<pf::ui::Label>>;

    void ClearPreview();
    void ShowProperty(int index, const std::string& name, const std::string& value);
    void SelectDot(int index);
    int PreviewedIndex() const;

    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<ZuUITable> _uiTable;
    std::vector<const StartingItemData*> _bindStartingItemDataList;
    pf::Ref<pf::ui::Label> _ultimateLabel;
    pf::Ref<pf::ui::TextureWidget> _equipmentTexture;
    pf::Ref<pf::ui::Label> _equipmentNameLabel;
    pf::Ref<pf::SceneObject> _randomDropMakeIconObject;
    pf::Ref<pf::ui::Sprite> _skillIcon;
    std::vector<LabelPair> _propertyList;
    pf::Ref<pf::ui::Table> _dotTable;
    std::vector<pf::Ref<ZuUI_Dot>> _dotList;
    std::vector<const ItemData*> _bindUltimateItemList;
    pf::Ref<ZuUIButton> _selectButton;
    const ItemData* _selectItemData = nullptr;
    const ItemData* _selectUltimateItemData = nullptr;
    ZuE_StartingSetType _bindSetType = ZuE_StartingSetType::NONE;
    std::function<void()> _callback;
};
