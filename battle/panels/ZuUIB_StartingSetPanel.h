#pragma once
// The starting-set panel: while the player waits in the camp before the
// match starts, it offers the replacements for the starting weapon and
// armour that the starting-item table gives the match's map, under a weapon
// and an armour tab, one row per item kind. A tapped replacement is sent to
// the server (ZuUIB_StartingSetItem); the facade sends it only in the camp.
//
// Template "UIB_StartItemPanel" (centred; opened before it is handed data,
// closed with the match): "TitleLabel", "EmptyLabel", "Label_Veteran", the
// "ScrollView" with its "Table", the tabs "Tab_Weapon" and "Tab_Armor" (each
// with "Selected" and "UnSelected" holding "Label_Weapon" / "Label_Armor"),
// "CloseBtn" and the shade "Spr_Shade".
//
// Each open shows the weapon tab. The rows offered are chosen on the first
// open that finds any and kept for the match: the character the player
// entered with decides them, and a later change of the character record
// must not reshuffle what is on offer.
//
// Weapon rows follow the class's weapon familiarity at the grade the player
// entered with (a weapon type without familiarity first); without a stat
// block at that grade the fixed starting-set weapon order; without a class
// row the table's order.
#include <optional>
#include <vector>

#include "battle/panels/ZuBattleUI.h"
#include "core/config/ModelEnums.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/Object.h"

class ZuUIB_StartingSetItem;
class ZuUIScrollView;
class ZuUITable;
namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
}

class ZuUIB_StartingSetPanel : public ZuBattleUI {
public:
    using Kind = ZuE_StartingSetType;
    using WeaponType = Duskwarden::Model::ZuE_WEAPON_TYPE;

    static constexpr const char* TemplateName = "UIB_StartItemPanel";
    static constexpr const char* ChangedToastKey = "YV_RENEWAL_START_CHANGE_TM_01";

    ZuUIB_StartingSetPanel() = default;
    // A copy finds its own parts in Init.
    ZuUIB_StartingSetPanel(const ZuUIB_StartingSetPanel& other) : ZuBattleUI(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    void Init() override;
    // Forgets the remembered choice; the rows stay for the match.
    void Clear() override;
    // The panel takes no data.
    void SetData(const pf::Box&) override {}
    void Open() override;

    void OnClickWeaponTab();
    void OnClickArmorTab();
    // Binds the rows of a kind and marks what the player holds of it.
    void SetData(Kind kind);
    // Shows or hides the class's explanation of why it has no choice.
    void SetEmpty(bool isEmpty);
    // "<weapon type> <the player's grade in it>".
    void SetVeteranData(WeaponType weaponType);
    // Marks the cells of the item's code and unmarks every other.
    void SelectItem(const ItemData* item);
    // The same, remembering the item for RequestClose.
    void SelectItem(ZuUIB_StartingSetItem* cell, const ItemData* item);
    // Sends the remembered item (no callback), then closes.
    void RequestClose();

    const std::vector<StartingItemData>& p_weaponDataList() const { return _weaponDataList; }
    const std::vector<StartingItemData>& p_armorDataList() const { return _armorDataList; }
    const ItemData* p_selectItemData() const { return _selectItemData; }
    Kind p_shownKind() const { return _shownKind; }
    ZuUITable* p_uiTable() const { return _uiTable.Get(); }
    pf::ui::Label* p_emptyLabel() const { return _emptyLabel.Get(); }
    pf::ui::Label* p_veteranLabel() const { return _veteranLabel.Get(); }

private:
    void BuildLists();
    // The weapon type the veteran label names: the most familiar, the held
    // weapon's type on a tie that includes it; none without familiarities.
    std::optional<WeaponType> VeteranWeaponType() const;

    pf::Ref<pf::ui::Label> _emptyLabel;
    pf::Ref<pf::ui::Label> _veteranLabel;
    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<ZuUITable> _uiTable;
    const ItemData* _selectItemData = nullptr;
    // Copies: the rows outlive any reload of the item table during the match.
    std::vector<StartingItemData> _weaponDataList;
    std::vector<StartingItemData> _armorDataList;
    Kind _shownKind = Kind::NONE;
};
