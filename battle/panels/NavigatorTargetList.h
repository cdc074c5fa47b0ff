#pragma once
// The picker in which the player chooses the crafting navigator's target.
// Two tabs: the dictionary, a grid of eight items a page filtered by a
// category and a sub-type toggle, paged by the arrows and by horizontal
// swipes; and the presets, the player's favourite targets kept on the
// server in numbered groups of numbered slots. Each shown item is marked
// selected (the navigator's target), cannot be made now, only from random
// finds, and (presets only) not used on this map. Choosing an entry makes
// its item the navigator's target.
//
// States: created (parts found, the tab chosen: the dictionary alone in a
// tutorial, else the presets, whose groups come from the player's state or
// one GET "/navpreset"); shown (back key CLOSE, swipes watched, the filter
// follows the equipped weapon); hidden (filters and page kept). The preset
// groups are read once per list and only redrawn afterwards.
//
// Decided:
// - A failed preset request (HTTP failure, a body that is no JSON, a reply
//   without groups) is logged with its message and shows no retry dialog:
//   the preset tab stays empty and the list goes on with the dictionary.
//   Without a signed-in player no request is sent.
// - A preset slot whose item is 0 (the server keeps emptied slots so) or has
//   no row is shown empty, like a slot without record; it never keeps the
//   entry of the group shown before.
//
// Parts, under the list's object (BuildTemplate makes them):
//   "Tab_Dictionary", "Tab_Preset" (buttons with option texts "dictionary",
//   "preset"; child "Sprite"), "Dictionary", "Preset" (the pages),
//   "Dictionary/items/BigType_0{1..4}" (the category buttons),
//   "Dictionary/items/check_itemSubType/check_{weapon,armor,food,miscellany}"
//   with children "Check_<Category>_<number>" whose "Collider" is a toggle,
//   "Dictionary/items/list/grid/SearchItem_{01..08}",
//   "Dictionary/items/list/pages/Circle_{01..09}",
//   "Dictionary/items/list/Btn_Left", "Btn_Right",
//   "Preset/list/grid/SearchItem_{01..08}", "Preset/tabs/Tab_{0..4}" (with
//   "Label_Name"), "Preset/Label_Empty", "UnableToUseDesc".
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/model/Inventory.h"
#include "data/records/MapType.h"
#include "data/records/ModelRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

class ButtonProperty;
class ItemData;
class TouchGesture;
class ZuUIButton;
struct NavigatorMaterialData;
namespace pf {
class SceneObject;
class Transform;
} // namespace pf
namespace pf::ui {
class Label;
class Sprite;
class TextureWidget;
class Toggle;
class Widget;
} // namespace pf::ui

// One entry of the picker's grids, built from its object.
class NaviTargetItem {
public:
    NaviTargetItem() = default;
    explicit NaviTargetItem(pf::Transform* entry);

    // With an item: shown at alpha 1 with its icon, name in its grade colour,
    // point text and the three marks; without: alpha 0 and cleared.
    void SetupInfo(const ItemData* item, bool isSelected, bool isMakeable, bool isRandom);
    // No item, empty texts, the icon released, the three marks hidden.
    void ClearItem();
    void SetItemIcon(const ItemData* item);
    // Only entries with the not-used mark: it follows `show`, and a shown
    // one hides the random and non-makeable marks it stands for.
    void SetActiveRandomIcon(bool show);
    void SetWidgetAlpha(float alpha);
    // Names the entry "SearchItem_{n}".
    void SetupName(int n);
    const ItemData* GetItem() const { return CompItem; }

    pf::Ref<pf::SceneObject> Parent;
    pf::Ref<pf::ui::Widget> ParentWidget;
    pf::Ref<pf::ui::TextureWidget> Icon;
    pf::Ref<pf::ui::Label> Name;
    pf::Ref<pf::ui::Label> Point;
    const ItemData* CompItem = nullptr;
    pf::Ref<pf::SceneObject> selectedItemIcon;
    pf::Ref<pf::SceneObject> nonMakeableIcon;
    pf::Ref<pf::SceneObject> randomIcon;
    pf::Ref<pf::SceneObject> unableToUseIcon; // preset entries only

private:
    void ReleaseIcon();
};

class NavigatorTargetList : public pf::ScriptBehaviour {
public:
    using ItemType = Duskwarden::Model::ItemType;
    using WeaponType = Duskwarden::Model::ZuE_WEAPON_TYPE;
    using MapType = Duskwarden::Model::MapType;
    using Items = std::vector<const ItemData*>;
    using Presets = std::vector<Duskwarden::Model::NavPreset>;

    static constexpr int maxPageCount = 8;
    static constexpr int maxItemCountPerPage = 8;
    static constexpr int pageDotCount = 9;
    static constexpr int groupTabCount = 5;
    static constexpr int frontDepth = 502;
    static constexpr int backDepth = 501;

    // The parts above under `list`.
    static void BuildTemplate(pf::SceneObject& list);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // ---- presets ----
    void InitPreset();
    void OnClickTypeButton(const ButtonProperty& button);
    // "preset" brings the preset tab forward; any other name the dictionary.
    void SetTypeButton(const std::string& name);
    void OnClickGroupTab(const ButtonProperty& button);
    void UpdateItemList(std::vector<NaviTargetItem>& entries, const Presets& presets);
    void UpdateGroupList();
    void OnClickPresetItem(const ButtonProperty& button);

    // ---- dictionary ----
    // The bullets (gun) or arrows (bow) first, then the items of this map
    // with the selected type and sub-type.
    Items GetItemList() const;
    void UpdateUI(Items items);
    // Redraws the marks of the shown page (the navigator calls it while the
    // list is shown).
    void UpdateIconState();
    void UpdateSearchListPage(int page, int pageCount);
    void SearchNextPage();
    void SearchBeforePage();
    void SetActiveArrow(int page, int pageCount);
    // A filter name "Check_<Category>_<number>" (a non-number counts as 0).
    void ToggleCheckBox(const std::string& name);
    void OnClickItemType(const ButtonProperty& button);
    void OnClickItemSubType(const std::string& objectName, bool on);
    void SetWeaponToggle(WeaponType type);
    // Shows the item's filter and page (for tutorial scripts); gives the
    // item's slot on that page, or -1 when the filter does not list it.
    int SetItemPage(std::int32_t itemCode);
    void OnClickSearchItem(const ButtonProperty& button);

    void OnClckClose();
    void SetSelectedItem(std::int32_t code) { selectedItemCode = code; }
    void OnClearTextureRf();

    // ---- the marks ----
    static bool CheckUsableItem(MapType mapType, std::int32_t code);
    // What the player holds (only asked whether it holds an item).
    static std::vector<Duskwarden::Model::FieldItem> GetHaveItems();
    static bool IsMakeable(const ItemData& item, const std::vector<NavigatorMaterialData>& tree,
                           const std::vector<Duskwarden::Model::FieldItem>& held);
    // False when some item lies only in areas closed for good; an item lying
    // nowhere is passed over.
    static bool IsDropable(const Items& list);
    // Some leaf of the tree lies in no area of this map.
    static bool IsRandomDrop(const std::vector<NavigatorMaterialData>& tree);

    // The navigator's current target (0: none), written by the panel.
    std::int32_t selectedItemCode = 0;

    std::vector<NaviTargetItem> items;
    std::vector<NaviTargetItem> presetItems;
    pf::Ref<pf::SceneObject> pageIconParent;
    std::array<pf::Ref<pf::SceneObject>, pageDotCount> pageIcon;
    std::array<pf::Ref<pf::ui::Sprite>, pageDotCount> pageIconSpite;
    std::array<pf::Ref<pf::SceneObject>, 4> itemTypes;
    std::vector<std::pair<WeaponType, pf::Ref<pf::ui::Toggle>>> weaponToggles; // in key order 1, 6, 4, 8, 5, 2, 7, 12
    Items targetItemList;
    int maxPage = 1;
    int currentPage = 0;
    ItemType selectedItemType = ItemType::NONE;
    WeaponType selectedSubItemType = WeaponType::NONE;

    std::vector<Duskwarden::Model::NavPresetGroup> presetGroups;
    int selectedGroupIndex = 0;
    std::array<pf::Ref<pf::SceneObject>, groupTabCount> groupTabs;
    std::array<pf::Ref<pf::ui::Label>, groupTabCount> groupNames;

    pf::Ref<ZuUIButton> dictionaryButton;
    pf::Ref<ZuUIButton> presetButton;
    pf::Ref<pf::ui::Sprite> dictionarySprite;
    pf::Ref<pf::ui::Sprite> presetSprite;
    pf::Ref<pf::SceneObject> dictionaryPage;
    pf::Ref<pf::SceneObject> presetPage;
    pf::Ref<pf::ui::Label> emptyPreset;
    pf::Ref<pf::SceneObject> unableToUseDesc;
    pf::Ref<pf::SceneObject> pageLeft;
    pf::Ref<pf::SceneObject> pageRight;

    pf::Ref<TouchGesture> touch;
    bool isBlockingToggleEvent = false;

private:
    void FindParts();
    void BindClicks();
    void RequestPresets();
    void ShowDictionaryOnly();
    const Duskwarden::Model::NavPresetGroup* Group(int groupNum) const;
    pf::Routine BlockToggleStartEvent();
};
