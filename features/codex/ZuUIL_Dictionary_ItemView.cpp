/*
 * Lists one kind of item at a time, split into pages. A category call reaches SetSubTabUI, which
 * rebinds the sub-tabs and clicks the first; that click runs OnClick_SubTab, which refills
 * _listSearchData and sets _maxPage, and SetSearchUI then maps one page of rows onto the cells.
 * Arrows and swipes enter at SetSearchUI and reuse the stored list. Init and both template setters
 * have to run before the first category call, because sub-tabs and cells are cloned from those
 * templates into the grids Init finds.
 */
#include "features/codex/ZuUIL_Dictionary_ItemView.h"

#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "features/codex/ZuUIL_Dictionary_ItemView_Item.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/TouchGesture.h"
#include "ui/widgets/ZuUI_Dot.h"

using Duskwarden::Model::ItemType;
using Duskwarden::Model::MapType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using Kind = ZuUIL_Dictionary_ItemView::ZuE_SEARCH_TYPE;

namespace {

void Reposition(const pf::Ref<pf::SceneObject>& grid) {
    if (auto* layout = grid ? grid->GetComponent<pf::ui::Grid>() : nullptr) layout->Reposition();
}

template <class T>
void Hide(const pf::Ref<T>& component) {
    if (component) component->gameObject()->SetActive(false);
}

// A copy of the template under the grid, at its origin, shown.
pf::SceneObject* Clone(const pf::Ref<pf::Template>& source, const pf::Ref<pf::SceneObject>& grid,
                       const std::string& name) {
    // Null covers an unset template, an unset grid and a failed instantiation alike, so callers
    // need one check to stop growing their pool.
    if (!source || !grid) return nullptr;
    pf::SceneObject* clone = pf::Instantiate(source.Get(), grid.Get());
    if (!clone) return nullptr;
    clone->transform()->SetLocalPosition({0, 0, 0});
    clone->SetName(name);
    clone->SetActive(true);
    return clone;
}

template <class T>
T* FindOrAdd(pf::SceneObject& object) {
    // A component the clone already carries wins, which keeps whatever the template set up on it
    // and avoids a second one of the same type.
    T* found = object.GetComponent<T>();
    return found ? found : object.AddComponent<T>();
}

} // namespace

// Inside members, "Kind::" names the enum alias while "Kind(...)" calls this function, because C++
// ignores functions when it looks up a name before "::".
ZuUIL_Dictionary_ItemView::SearchKind ZuUIL_Dictionary_ItemView::Kind(ZuE_SEARCH_TYPE type) {
    switch (type) {
    case Kind::BLADE: return {"베기", ZuE_WEAPON_TYPE::BLADE};
    case Kind::STAB: return {"찌르기", ZuE_WEAPON_TYPE::STAB};
    case Kind::BLUNT: return {"둔기", ZuE_WEAPON_TYPE::BLUNT};
    case Kind::THROW: return {"던지기", ZuE_WEAPON_TYPE::THROW};
    case Kind::GUN: return {"총", ZuE_WEAPON_TYPE::GUN};
    case Kind::BOW: return {"활", ZuE_WEAPON_TYPE::BOW};
    case Kind::PUNCH: return {"권법", ZuE_WEAPON_TYPE::PUNCH};
    // A trap sits in the weapon category's range but is selected by item type, so its weapon type
    // stays NONE like the armour and food kinds below.
    case Kind::TRAP: return {"트랩", ZuE_WEAPON_TYPE::NONE, ItemType::TRAP};
    case Kind::HEAD: return {"머리", ZuE_WEAPON_TYPE::NONE, ItemType::HEAD_PROTECTOR};
    case Kind::CHEST: return {"옷", ZuE_WEAPON_TYPE::NONE, ItemType::CHEST_PROTECTOR};
    case Kind::ARM: return {"팔", ZuE_WEAPON_TYPE::NONE, ItemType::ARM_PROTECTOR};
    case Kind::LEG: return {"다리", ZuE_WEAPON_TYPE::NONE, ItemType::LEG_PROTECTOR};
    case Kind::TRINKET: return {"장식", ZuE_WEAPON_TYPE::NONE, ItemType::TRINKET};
    case Kind::HEALTH: return {"체력", ZuE_WEAPON_TYPE::NONE, ItemType::HEALTH_FOOD};
    case Kind::STAMINA: return {"스태미너", ZuE_WEAPON_TYPE::NONE, ItemType::STAMINA_FOOD};
    case Kind::ENHANCEMENT: return {"강화", ZuE_WEAPON_TYPE::NONE, ItemType::ENHANCEMENT};
    case Kind::SPECIAL: return {"특수", ZuE_WEAPON_TYPE::NONE, ItemType::SPECIAL};
    case Kind::MATERIAL: return {"재료", ZuE_WEAPON_TYPE::NONE, ItemType::MATERIAL};
    default: return {};
    }
}

void ZuUIL_Dictionary_ItemView::Init() {
    pf::SceneObject* root = gameObject();
    _gridSubTab = ZuObjectFinder::FindChild(root, "Grid_SubTab");
    _gridSearchItem = ZuObjectFinder::FindChild(root, "Grid_SearchItem");
    _gridDot = ZuObjectFinder::FindChild(root, "Grid_Dot");
    // The gesture component is optional: without it ExecuteGesture returns early and paging is
    // left to the arrows.
    _gesture = pf::Ref<TouchGesture>(root->GetComponent<TouchGesture>());
    ZuUIButton::EventClick(root, "Btn_LeftCursor", [this] { OnClick_Btn_PageLeft(); });
    ZuUIButton::EventClick(root, "Btn_RightCursor", [this] { OnClick_Btn_PageRigth(); });
}

void ZuUIL_Dictionary_ItemView::SetTemplate_SubTab(pf::Template* subTab, ZuE_TOOGLE_GROUP group) {
    _goOrgSubTab = pf::Ref<pf::Template>(subTab);
    _subTabToggleGroup = group;
}

void ZuUIL_Dictionary_ItemView::SetTemplate_Item(pf::Template* cell) { _goOrgSearchItem = pf::Ref<pf::Template>(cell); }

void ZuUIL_Dictionary_ItemView::OnClick_Tab_Weapon() { SetSubTabUI(Kind::BLADE, Kind::WeaponCount); }
void ZuUIL_Dictionary_ItemView::OnClick_Tab_Armor() { SetSubTabUI(Kind::HEAD, Kind::ArmorCount); }
void ZuUIL_Dictionary_ItemView::OnClick_Tab_Food() { SetSubTabUI(Kind::HEALTH, Kind::FoodCount); }
void ZuUIL_Dictionary_ItemView::OnClick_Tab_Normal() { SetSubTabUI(Kind::ENHANCEMENT, Kind::MiscellanyCount); }

void ZuUIL_Dictionary_ItemView::SetSubTabUI(ZuE_SEARCH_TYPE startType, ZuE_SEARCH_TYPE countType) {
    const int start = static_cast<int>(startType);
    // The end marker is exclusive, so the difference is the number of tabs. Weapons give 9 - 1 =
    // 8, food gives 18 - 16 = 2. Adding a kind between a category's first value and its end marker
    // widens that category here, but it also needs a case in Kind.
    const int count = static_cast<int>(countType) - start;
    while (static_cast<int>(_listSubTab.size()) < count) {
        // The number in the name is the tab's index in the pool. The lookup of "SubTab_0" further
        // down depends on it.
        pf::SceneObject* tab = Clone(_goOrgSubTab, _gridSubTab, "SubTab_" + std::to_string(_listSubTab.size()));
        if (!tab) {
            ZuLogger::LogError("[ZuUIL_Dictionary_ItemView.SetSubTabUI] no sub-tab template or grid");
            // Leaves the loop only: tabs made earlier are still bound and shown.
            break;
        }
        _listSubTab.emplace_back(FindOrAdd<ZuUITabButton>(*tab));
    }
    // Has to come before the loop, which registers the tabs in this same group again.
    ZuUITabButton::ClearTab(_subTabToggleGroup);
    for (int i = 0; i < count && i < static_cast<int>(_listSubTab.size()); ++i) {
        ZuUITabButton* tab = _listSubTab[i].Get();
        if (!tab) continue;
        // Declared inside the loop and captured by value, so each tab keeps its own kind. For
        // food, i = 1 gives 16 + 1 = 17, STAMINA.
        const auto kind = static_cast<ZuE_SEARCH_TYPE>(start + i);
        tab->EventClick(_subTabToggleGroup, [this, kind] { OnClick_SubTab(kind); });
        tab->gameObject()->SetActive(true);
        if (const char* key = Kind(kind).labelKey) ZuUIManager::Instance().SetUILabel(tab->gameObject(), "Label", key, true);
    }
    // After weapons (8 tabs) a switch to food uses tabs 0 and 1 and hides 2 to 7.
    for (int i = count; i < static_cast<int>(_listSubTab.size()); ++i) Hide(_listSubTab[i]);
    if (ZuUITabButton* first = ZuUITabButton::ActiveTabButtonUI(_subTabToggleGroup, "SubTab_0")) {
        first->_time = pf::DateTime::MinValue; // a category switch is never a repeated click
        // Runs the handler bound above, which is how the new category's items get listed. If no
        // first tab is found, the previous list stays.
        first->OnClick();
    }
    Reposition(_gridSubTab);
}

void ZuUIL_Dictionary_ItemView::OnClick_SubTab(ZuE_SEARCH_TYPE type) {
    const SearchKind kind = Kind(type);
    // Cleared before the table is asked for, so a missing ItemDB ends in the empty branch instead
    // of showing the previous sub-tab's rows.
    _listSearchData.clear();
    if (const ItemDB* items = GameDB::item())
        _listSearchData = items->FindItemsByTypes(MapType::TARSEL, kind.itemType, kind.weaponType);
    if (_listSearchData.empty()) {
        for (const auto& cell : _listSearchItem) Hide(cell);
        for (const auto& dot : _listDot) Hide(dot);
        return;
    }
    // Tests the size rather than a "made" flag, so cells that could not be cloned earlier are
    // tried again on the next click.
    if (static_cast<int>(_listSearchItem.size()) < SEARCH_MAX_COUNT) MakeCells();
    // Division rounded up: 16 rows give 23 / 8 = 2 pages, 17 rows give 24 / 8 = 3. ShowDots and
    // SetSearchUI both read _maxPage, so it is set before either runs.
    _maxPage = (static_cast<int>(_listSearchData.size()) + SEARCH_MAX_COUNT - 1) / SEARCH_MAX_COUNT;
    ShowDots();
    // Follows ShowDots because it selects among active dots only.
    SetSearchUI(1);
}

void ZuUIL_Dictionary_ItemView::MakeCells() {
    for (int i = static_cast<int>(_listSearchItem.size()); i < SEARCH_MAX_COUNT; ++i) {
        pf::SceneObject* object = Clone(_goOrgSearchItem, _gridSearchItem, "SearchItem_" + std::to_string(i));
        if (!object) {
            ZuLogger::LogError("[ZuUIL_Dictionary_ItemView.MakeCells] no cell template or grid");
            break;
        }
        // A borrowing screen's template carries its own cell action, not this class.
        ZuUIL_Dictionary_ItemView_Item* cell = FindOrAdd<ZuUIL_Dictionary_ItemView_Item>(*object);
        // Finds the widgets and binds the click. SetData skips widgets that are not set, so it
        // must not come first.
        cell->Init();
        _listSearchItem.emplace_back(cell);
    }
    Reposition(_gridSearchItem);
}

void ZuUIL_Dictionary_ItemView::ShowDots() {
    // Grows the pool to the largest page count seen so far. Without a dot grid no dots are made
    // and paging works without them.
    while (static_cast<int>(_listDot.size()) < _maxPage && _gridDot) {
        ZuUI_Dot* dot = ZuUIManager::Instance().CreateUI<ZuUI_Dot>(_gridDot.Get(), DOT_TEMPLATE, true);
        if (!dot) {
            ZuLogger::LogError(std::string("[ZuUIL_Dictionary_ItemView.ShowDots] no dot from ") + DOT_TEMPLATE);
            break;
        }
        dot->gameObject()->SetName(std::to_string(_listDot.size() + 1));
        _listDot.emplace_back(dot);
    }
    // Going from 5 pages to 3 leaves dots 0 to 2 active and turns 3 and 4 off.
    for (int i = 0; i < static_cast<int>(_listDot.size()); ++i)
        if (ZuUI_Dot* dot = _listDot[i].Get()) dot->SetActive(i < _maxPage);
    Reposition(_gridDot);
}

void ZuUIL_Dictionary_ItemView::SetSearchUI(int page) {
    // Both arrows rely on this check: they pass 0 from the first page and _maxPage + 1 from the
    // last. Before any list is shown _maxPage is 0, so every page is refused.
    if (page < 1 || page > _maxPage) return;
    _curPage = page;
    // With 17 rows, page 3 starts at row 16: cell 0 shows that row and cells 1 to 7 are hidden.
    const std::size_t first = static_cast<std::size_t>(page - 1) * SEARCH_MAX_COUNT;
    for (std::size_t j = 0; j < _listSearchItem.size(); ++j) {
        ZuUIL_Dictionary_ItemView_Item* cell = _listSearchItem[j].Get();
        if (!cell) continue;
        const std::size_t index = first + j;
        const bool shown = j < static_cast<std::size_t>(SEARCH_MAX_COUNT) && index < _listSearchData.size();
        cell->gameObject()->SetActive(shown);
        // Hidden cells are not updated and keep their earlier item until a page fills them again.
        if (shown) cell->SetData(_listSearchData, _listSearchData[index]);
    }
    for (int i = 0; i < static_cast<int>(_listDot.size()); ++i) {
        ZuUI_Dot* dot = _listDot[i].Get();
        // Dots beyond the page count are inactive and skipped. The dot at index 0 stands for page
        // 1, hence i + 1.
        if (dot && dot->gameObject()->ActiveSelf()) dot->Select(i + 1 == page);
    }
}

void ZuUIL_Dictionary_ItemView::OnClick_Btn_PageLeft() { SetSearchUI(_curPage - 1); }
void ZuUIL_Dictionary_ItemView::OnClick_Btn_PageRigth() { SetSearchUI(_curPage + 1); }

// Swipes call the arrow handlers and so share their range check. The SWIPE_WATCH key ties the
// start to the stop, so both must use the same one.
void ZuUIL_Dictionary_ItemView::ExecuteGesture() {
    if (!_gesture) return;
    // One watch at a time: a second one would turn two pages a swipe.
    StopRoutine(SWIPE_WATCH);
    // A finger moving left brings the next page.
    StartRoutine(_gesture->CheckHorizontalSwipes([this] { OnClick_Btn_PageRigth(); },
                                                 [this] { OnClick_Btn_PageLeft(); }),
                 SWIPE_WATCH);
}

// Ends the swipe watch with any other routine of this object. Sub-tabs, cells and list remain, but
// swiping needs ExecuteGesture again.
void ZuUIL_Dictionary_ItemView::Close() { StopAllRoutines(); }
