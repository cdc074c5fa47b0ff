#pragma once
// The dictionary's item grid: category-dependent sub-tabs, eight item cells a
// page, page dots, two page arrows and horizontal swipe paging over the item
// table of the island map. Its owner adds it to its own object at run time
// and supplies the category tabs, the sub-tab template and the cell
// template (dw::IItemCatalogueView tells the calling order). It only reads
// GameDB; it never talks to a server.
//
// - Sub-tabs, cells and dots are made on demand and reused for the grid's
//   lifetime: a category switch rebinds and relabels the sub-tabs and hides
//   the surplus; the list is rebuilt on every sub-tab click.
// - An empty list hides every cell and dot and keeps the page numbers.
// - Paging does not wrap; the arrows stay shown on the first and last page.
// - ExecuteGesture starts the swipe watch, replacing one already running, so
//   a swipe turns one page however often an owner asks.
//
// Decided: a category switch shows its first sub-tab's list even when the
// tab was clicked less than the tab debounce ago (ZuUITabButton drops such
// clicks): otherwise a quick weapon-to-food switch would label the sub-tabs
// "체력"/"스태미너" and keep listing blades.
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/widgets/ItemCatalogueView.h"

class ItemData;
class TouchGesture;
class ZuUIL_Dictionary_ItemView_Item;
class ZuUI_Dot;
namespace pf {
class Template;
}

class ZuUIL_Dictionary_ItemView : public pf::ScriptBehaviour, public dw::IItemCatalogueView {
public:
    static constexpr int SEARCH_MAX_COUNT = 8;
    static constexpr const char* DOT_TEMPLATE = "UI_Dot";
    static constexpr const char* SWIPE_WATCH = "SwipeWatch";

    // The sub-tab kinds; the *Count values end a category's range.
    enum class ZuE_SEARCH_TYPE : int {
        None = 0,
        BLADE, STAB, BLUNT, THROW, GUN, BOW, PUNCH, TRAP, WeaponCount,
        HEAD, CHEST, ARM, LEG, TRINKET, ArmorCount,
        HEALTH, STAMINA, FoodCount,
        ENHANCEMENT, SPECIAL, MATERIAL, MiscellanyCount,
    };
    // What a kind lists: by weapon type or by item type (the other NONE);
    // its label key, none for the range ends and values outside 1..21.
    struct SearchKind {
        const char* labelKey = nullptr;
        Duskwarden::Model::ZuE_WEAPON_TYPE weaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::NONE;
        Duskwarden::Model::ItemType itemType = Duskwarden::Model::ItemType::NONE;
    };
    static SearchKind Kind(ZuE_SEARCH_TYPE type);


    void Init() override;
    void SetTemplate_SubTab(pf::Template* subTab, ZuE_TOOGLE_GROUP group) override;
    void SetTemplate_Item(pf::Template* cell) override;

    void OnClick_Tab_Weapon() override;
    void OnClick_Tab_Armor() override;
    void OnClick_Tab_Food() override;
    void OnClick_Tab_Normal() override;

    // Shows the sub-tabs of the kinds [startType, countType) and the first one's items.
    void SetSubTabUI(ZuE_SEARCH_TYPE startType, ZuE_SEARCH_TYPE countType);
    void OnClick_SubTab(ZuE_SEARCH_TYPE type);
    // Shows the 1-based page; a page outside 1.._maxPage is ignored.
    void SetSearchUI(int page);
    void OnClick_Btn_PageLeft();
    void OnClick_Btn_PageRigth();

    void ExecuteGesture() override;
    void Close() override;

    int p_curPage() const { return _curPage; }
    int p_maxPage() const { return _maxPage; }
    const std::vector<const ItemData*>& p_listSearchData() const { return _listSearchData; }
    const std::vector<pf::Ref<ZuUITabButton>>& p_listSubTab() const { return _listSubTab; }
    const std::vector<pf::Ref<ZuUIL_Dictionary_ItemView_Item>>& p_listSearchItem() const { return _listSearchItem; }
    const std::vector<pf::Ref<ZuUI_Dot>>& p_listDot() const { return _listDot; }

private:
    void MakeCells();
    void ShowDots();

    pf::Ref<pf::Template> _goOrgSubTab;
    ZuE_TOOGLE_GROUP _subTabToggleGroup = ZuE_TOOGLE_GROUP::None;
    std::vector<pf::Ref<ZuUITabButton>> _listSubTab;
    pf::Ref<pf::SceneObject> _gridSubTab;
    pf::Ref<pf::Template> _goOrgSearchItem;
    std::vector<pf::Ref<ZuUIL_Dictionary_ItemView_Item>> _listSearchItem;
    // Rows of the item table the current sub-tab was listed from.
    std::vector<const ItemData*> _listSearchData;
    pf::Ref<pf::SceneObject> _gridSearchItem;
    std::vector<pf::Ref<ZuUI_Dot>> _listDot;
    pf::Ref<pf::SceneObject> _gridDot;
    int _curPage = 1;
    int _maxPage = 0;
    pf::Ref<TouchGesture> _gesture;
};
