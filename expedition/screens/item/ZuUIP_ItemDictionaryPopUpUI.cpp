/*
 * Fills and drives the item dictionary popup and the entries on its pages. A main tab picks a
 * range of search types, SetSubTabUI fits the pooled sub-tabs to that range and presses the first
 * one, and OnClick_SubTab turns that type into a list of item rows. From there the arrows, swipes
 * and dots work on the stored list and page number, and SetSearchUI copies one page of rows into
 * the pooled entries. Initialize has to run before Open, because it finds the grids and templates
 * the pools are made from. A pressed entry acts on the popup kind and list it was last given, so
 * it needs no way back to the popup.
 */
#include "expedition/screens/item/ZuUIP_ItemDictionaryPopUpUI.h"

#include <memory>
#include <string>
#include <utility>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/MapType.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/screens/item/ItemPopupParts.h"
#include "expedition/screens/item/ZuUIP_CraftPopUpUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/TouchGesture.h"
#include "ui/widgets/ZuUITabButton.h"
#include "ui/widgets/ZuUI_Dot.h"

namespace Duskwarden::PvE {

namespace {

using DictionaryKind = ZuUIP_ItemDictionaryPopUpUI::ZuE_SEARCH_TYPE;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

// Main tabs and sub-tabs use separate groups, so SetSubTabUI can clear and rebind the sub-tabs
// without touching the four main tabs.
constexpr ZuE_TOOGLE_GROUP kDictionaryTabs = ZuE_TOOGLE_GROUP::P_Dictionary_Item;
constexpr ZuE_TOOGLE_GROUP kDictionarySubTabs = ZuE_TOOGLE_GROUP::P_Dictionary_ItemSub;

// The four main tabs: child, label key and the sub-tab range they open.
struct DictionaryTab {
    const char* child;
    const char* labelKey;
    void (ZuUIP_ItemDictionaryPopUpUI::*open)();
};
// The weapon tab has to stay at index 0: Open marks that entry as the active tab while it fills
// the sub-tabs with the weapon range.
constexpr DictionaryTab kDictionaryTabList[] = {
    {"Tab_Weapon", "무기", &ZuUIP_ItemDictionaryPopUpUI::OnClick_Tab_Weapon},
    {"Tab_Armor", "방어구", &ZuUIP_ItemDictionaryPopUpUI::OnClick_Tab_Armor},
    {"Tab_Food", "음식", &ZuUIP_ItemDictionaryPopUpUI::OnClick_Tab_Food},
    {"Tab_Nomal", "도감일반", &ZuUIP_ItemDictionaryPopUpUI::OnClick_Tab_Normal},
};

// None without a running game manager or when its controller is of another type; Open and Close
// then leave the input context alone and carry on.
ZuPvECommandController* DictionaryCommandController() {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    return run ? dynamic_cast<ZuPvECommandController*>(run->p_commandController.get()) : nullptr;
}

// A missing template is logged here and returned as none. DictionaryClone passes that none on, and
// the loops that fill the pools stop at it.
pf::Template* DictionaryLoadTemplate(const char* name) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    pf::Template* source = resources ? resources->LoadTemplate(name) : nullptr;
    if (!source) ZuLogger::LogError(std::string("[ZuUIP_ItemDictionaryPopUpUI] template is missing: ") + name);
    return source;
}

// A copy of the template under the grid at its origin, named and shown.
pf::SceneObject* DictionaryClone(pf::Template* source, pf::SceneObject* grid, const std::string& name) {
    if (!source || !grid) return nullptr;
    pf::SceneObject* copy = pf::Instantiate(source, grid);
    if (!copy) return nullptr;
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->SetName(name);
    copy->SetActive(true);
    return copy;
}

// Called after copies have been added or switched on and off, so that the grid lays out its
// children again. A missing grid, or one without the layout component, is skipped.
void DictionaryReposition(pf::SceneObject* grid) {
    if (pf::ui::Grid* layout = grid ? grid->GetComponent<pf::ui::Grid>() : nullptr) layout->Reposition();
}

} // namespace

// ---- the sub-tabs' filters ----

ZuUIP_ItemDictionaryPopUpUI::SearchFilter ZuUIP_ItemDictionaryPopUpUI::Filter(ZuE_SEARCH_TYPE type) {
    // Each case sets one of the two types and leaves the other NONE. GUN filters by weapon kind,
    // for example, while TRAP filters by item type although it sits in the weapon tab's range.
    // None and the *Count markers reach the default, whose empty filter makes FindItems return
    // nothing. A new search type needs a case here as well as a place before its range's marker.
    switch (type) {
    case DictionaryKind::BLADE: return {ItemType::NONE, ZuE_WEAPON_TYPE::BLADE, "베기"};
    case DictionaryKind::STAB: return {ItemType::NONE, ZuE_WEAPON_TYPE::STAB, "찌르기"};
    case DictionaryKind::BLUNT: return {ItemType::NONE, ZuE_WEAPON_TYPE::BLUNT, "둔기"};
    case DictionaryKind::THROW: return {ItemType::NONE, ZuE_WEAPON_TYPE::THROW, "던지기"};
    case DictionaryKind::GUN: return {ItemType::NONE, ZuE_WEAPON_TYPE::GUN, "총"};
    case DictionaryKind::BOW: return {ItemType::NONE, ZuE_WEAPON_TYPE::BOW, "활"};
    case DictionaryKind::PUNCH: return {ItemType::NONE, ZuE_WEAPON_TYPE::PUNCH, "권법"};
    case DictionaryKind::TRAP: return {ItemType::TRAP, ZuE_WEAPON_TYPE::NONE, "트랩"};
    case DictionaryKind::HEAD: return {ItemType::HEAD_PROTECTOR, ZuE_WEAPON_TYPE::NONE, "머리"};
    case DictionaryKind::CHEST: return {ItemType::CHEST_PROTECTOR, ZuE_WEAPON_TYPE::NONE, "옷"};
    case DictionaryKind::ARM: return {ItemType::ARM_PROTECTOR, ZuE_WEAPON_TYPE::NONE, "팔"};
    case DictionaryKind::LEG: return {ItemType::LEG_PROTECTOR, ZuE_WEAPON_TYPE::NONE, "다리"};
    case DictionaryKind::TRINKET: return {ItemType::TRINKET, ZuE_WEAPON_TYPE::NONE, "장식"};
    case DictionaryKind::HEALTH: return {ItemType::HEALTH_FOOD, ZuE_WEAPON_TYPE::NONE, "체력"};
    case DictionaryKind::STAMINA: return {ItemType::STAMINA_FOOD, ZuE_WEAPON_TYPE::NONE, "스태미너"};
    case DictionaryKind::ENHANCEMENT: return {ItemType::ENHANCEMENT, ZuE_WEAPON_TYPE::NONE, "강화"};
    case DictionaryKind::SPECIAL: return {ItemType::SPECIAL, ZuE_WEAPON_TYPE::NONE, "특수"};
    case DictionaryKind::MATERIAL: return {ItemType::MATERIAL, ZuE_WEAPON_TYPE::NONE, "재료"};
    default: return {};
    }
}

ZuUIP_ItemDictionaryPopUpUI::Items ZuUIP_ItemDictionaryPopUpUI::FindItems(ZuE_SEARCH_TYPE type) {
    const SearchFilter filter = Filter(type);
    const ItemDB* items = GameDB::item();
    // An empty filter is stopped here, so the table is never asked for items with NONE for both
    // types.
    if (!items || (filter.itemType == ItemType::NONE && filter.weaponType == ZuE_WEAPON_TYPE::NONE)) return {};
    return items->FindItemsByTypes(Duskwarden::Model::MapType::EXPEDITION, filter.itemType, filter.weaponType);
}

// ---- the popup ----

void ZuUIP_ItemDictionaryPopUpUI::BuildTemplate(pf::SceneObject& root) {
    // The child names are a contract with Initialize, which looks the same names up; a name
    // changed in one place has to change in the other.
    for (const DictionaryTab& tab : kDictionaryTabList) {
        pf::SceneObject* button = ItemPopupParts::Button(root, tab.child);
        ItemPopupParts::Label(*button, "Label");
        ItemPopupParts::Label(*button, "Label_Selected");
        ItemPopupParts::Child(*button, "Selected");
    }
    for (const char* grid : {"Grid_SubTab", "Grid_SearchItem", "Grid_Dot"})
        ItemPopupParts::Child(root, grid)->AddComponent<pf::ui::Grid>();
    ItemPopupParts::Label(root, "Label_Empty");
    for (const char* button : {"Btn_LeftCursor", "Btn_RightCursor", "Button_Close"})
        ItemPopupParts::Button(root, button);
    ItemPopupParts::Button(root, "Sprite_Black")->AddComponent<pf::ui::Sprite>();
    root.AddComponent<TouchGesture>();
    root.AddComponent<ZuUIP_ItemDictionaryPopUpUI>();
}

void ZuUIP_ItemDictionaryPopUpUI::BuildSubTabTemplate(pf::SceneObject& root) {
    ItemPopupParts::Label(root, "Label");
    ItemPopupParts::Child(root, "Selected");
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(60.0f, 60.0f, 0.0f));
    root.AddComponent<ZuUITabButton>();
}

void ZuUIP_ItemDictionaryPopUpUI::Initialize() {
    if (_initialized) return; // once: the buttons keep their bindings
    _initialized = true;
    template_SubTab = pf::Ref<pf::Template>(DictionaryLoadTemplate(SUB_TAB_TEMPLATE));
    template_Item = pf::Ref<pf::Template>(DictionaryLoadTemplate(ITEM_TEMPLATE));
    uiGridSubTab = ItemPopupParts::Object(gameObject(), "Grid_SubTab");
    uiGridItem = ItemPopupParts::Object(gameObject(), "Grid_SearchItem");
    uiGridDot = ItemPopupParts::Object(gameObject(), "Grid_Dot");
    label_Empty = ItemPopupParts::Part<pf::ui::Label>(gameObject(), "Label_Empty");
    SetLabel(label_Empty.Get(), ItemPopupParts::Text("PVE_DICTIONARY_EMPTY_LABEL_TRAP_01"));
    touchGesture = pf::Ref<TouchGesture>(FindComponent<TouchGesture>(transform(), true));

    // The callbacks hold a Ref and test it before use, so a press that comes when the popup is
    // gone does nothing.
    pf::Ref<ZuUIP_ItemDictionaryPopUpUI> self(this);
    for (const DictionaryTab& tab : kDictionaryTabList) {
        // The handler is copied out of the table row into the callback and called later as a
        // member pointer on the popup.
        pf::SceneObject* button = ZuUITabButton::EventClick(kDictionaryTabs, gameObject(), tab.child,
                                                            [self, open = tab.open] {
                                                                if (self) (self.Get()->*open)();
                                                            });
        if (!button) continue;
        for (const char* label : {"Label", "Label_Selected"})
            ZuUIManager::Instance().SetUILabel(button, label, tab.labelKey, true);
    }
    ZuUIButton::EventClick(gameObject(), "Btn_LeftCursor", [self] {
        if (self) self->OnClick_Btn_PageLeft();
    });
    ZuUIButton::EventClick(gameObject(), "Btn_RightCursor", [self] {
        if (self) self->OnClick_Btn_PageRigth();
    });
    ZuUIButton::EventClick(gameObject(), "Button_Close", [self] {
        if (self) self->OnClick_Btn_Close();
    });
    // Sprite_Black calls Close directly for both popup kinds, while Button_Close chooses its way
    // by kind in OnClick_Btn_Close.
    ZuUIButton::EventClick(gameObject(), "Sprite_Black", [self] {
        if (self) self->Close();
    });
}

void ZuUIP_ItemDictionaryPopUpUI::Open(ZuE_DICTIONARY_POPUP_TYPE type, Callback closeCb) {
    // Opening again while shown changes nothing: the first caller's kind and close callback stay
    // in place.
    if (activeSelf()) return;
    if (ZuPvECommandController* controller = DictionaryCommandController())
        controller->ChangeState(ZuE_PVE_COMMAND_STATE::Dictionary);
    // The kind has to be stored before SetSubTabUI, which fills the first page at once:
    // SetSearchUI hands _popupType to the entries, and they would otherwise act by the kind of the
    // previous opening.
    _popupType = type;
    _closeCb = std::move(closeCb);
    SetSubTabUI(ZuE_SEARCH_TYPE::BLADE, ZuE_SEARCH_TYPE::WeaponCount);
    SetActive(true);
    ZuUITabButton::ActiveTabButtonUI(kDictionaryTabs, kDictionaryTabList[0].child);
    // Started once the popup is shown; StopAllRoutines in Close ends it, so one opening's watch
    // does not run on into the next.
    ExecuteGesture();
}

void ZuUIP_ItemDictionaryPopUpUI::Close() {
    if (!activeSelf()) return;
    if (ZuPvECommandController* controller = DictionaryCommandController()) controller->ResetState();
    StopAllRoutines();
    SetActive(false);
    // The member is emptied before the callback runs. The popup is already hidden by then, so the
    // callback may open it again with a new callback, and that one is not lost.
    if (Callback run = std::exchange(_closeCb, nullptr)) run();
}

bool ZuUIP_ItemDictionaryPopUpUI::OnBack() {
    // Tests the whole hierarchy, not just the popup's own flag: as a child of the craft popup it
    // can be switched on under a hidden parent. Returning false reports the back key as not
    // handled.
    if (!activeInHierarchy()) return false;
    Close();
    return true;
}

void ZuUIP_ItemDictionaryPopUpUI::OnClick_Btn_Close() {
    // The craft popup's dictionary hides itself; the scene's own is closed through the scene root
    // that opened it.
    if (_popupType == ZuE_DICTIONARY_POPUP_TYPE::CraftDictionary)
        Close();
    else
        ZuUIP_SceneUI::Close_ItemDicUI();
}

void ZuUIP_ItemDictionaryPopUpUI::OnClick_Tab_Weapon() {
    SetSubTabUI(ZuE_SEARCH_TYPE::BLADE, ZuE_SEARCH_TYPE::WeaponCount);
}
void ZuUIP_ItemDictionaryPopUpUI::OnClick_Tab_Armor() {
    SetSubTabUI(ZuE_SEARCH_TYPE::HEAD, ZuE_SEARCH_TYPE::ArmorCount);
}
void ZuUIP_ItemDictionaryPopUpUI::OnClick_Tab_Food() {
    SetSubTabUI(ZuE_SEARCH_TYPE::HEALTH, ZuE_SEARCH_TYPE::FoodCount);
}
void ZuUIP_ItemDictionaryPopUpUI::OnClick_Tab_Normal() {
    SetSubTabUI(ZuE_SEARCH_TYPE::ENHANCEMENT, ZuE_SEARCH_TYPE::MiscellanyCount);
}

void ZuUIP_ItemDictionaryPopUpUI::SetSubTabUI(ZuE_SEARCH_TYPE startType, ZuE_SEARCH_TYPE countType) {
    const int start = static_cast<int>(startType);
    // The end marker is not counted: HEAD (10) to ArmorCount (15) gives 5 sub-tabs for the types
    // 10 to 14. This relies on the values of a range having no gaps.
    const int count = static_cast<int>(countType) - start;
    // The pool grows and never shrinks. The weapon tab makes 8 sub-tabs; the food tab then needs
    // 18 - 16 = 2, reuses the first two and hides the other six below.
    while (static_cast<int>(lstSubTab.size()) < count) {
        pf::SceneObject* copy = DictionaryClone(template_SubTab.Get(), uiGridSubTab.Get(),
                                                "SubTab_" + std::to_string(lstSubTab.size()));
        // A failed copy leaves the pool's size unchanged, so without this break the loop would
        // never end.
        if (!copy) break;
        ZuUITabButton* tab = copy->GetComponent<ZuUITabButton>();
        lstSubTab.emplace_back(tab ? tab : copy->AddComponent<ZuUITabButton>());
    }
    // The pooled tabs are bound again for every category, so the group is emptied first and takes
    // in just the tabs bound below.
    ZuUITabButton::ClearTab(kDictionarySubTabs);
    pf::Ref<ZuUIP_ItemDictionaryPopUpUI> self(this);
    for (int i = 0; i < static_cast<int>(lstSubTab.size()); ++i) {
        ZuUITabButton* tab = lstSubTab[static_cast<std::size_t>(i)].Get();
        if (!tab) continue;
        if (i >= count) {
            tab->gameObject()->SetActive(false);
            continue;
        }
        // The tab's position gives its type: in the armour range the third tab (i = 2) is 10 + 2 =
        // 12, ARM. The callback keeps this value by copy, because the same tab stands for another
        // type after the next category switch.
        const auto type = static_cast<ZuE_SEARCH_TYPE>(start + i);
        tab->EventClick(kDictionarySubTabs, [self, type] {
            if (self) self->OnClick_SubTab(type);
        });
        tab->gameObject()->SetActive(true);
        if (const char* key = Filter(type).labelKey)
            ZuUIManager::Instance().SetUILabel(tab->gameObject(), "Label", key, true);
    }
    // The group is program-wide and matches by name: the press goes to this
    // popup's own first sub-tab, whichever tab of that name the group found.
    ZuUITabButton* first = lstSubTab.empty() ? nullptr : lstSubTab.front().Get();
    // The press below is what loads the items. If the group does not find the tab, the list and
    // page of the previous category stay.
    if (first && ZuUITabButton::ActiveTabButtonUI(kDictionarySubTabs, first->gameObject()->Name())) {
        first->_time = pf::DateTime::MinValue; // a category switch is never a repeated press
        first->OnClick();
    }
    DictionaryReposition(uiGridSubTab.Get());
}

void ZuUIP_ItemDictionaryPopUpUI::OnClick_SubTab(ZuE_SEARCH_TYPE type) {
    lstItemDatas = FindItems(type);
    // The empty message is shown for the trap sub-tab alone, whose text Initialize put on the
    // label; another empty sub-tab shows a blank page.
    SetActive(label_Empty.Get(), Filter(type).itemType == Duskwarden::Model::ItemType::TRAP && lstItemDatas.empty());
    // Returns before the page numbers are touched. An arrow pressed now may still move _curPage,
    // but no entry appears, because SetSearchUI checks every index against the empty list.
    if (lstItemDatas.empty()) {
        for (const auto& item : lstItems) SetActive(item.Get(), false);
        for (const auto& dot : lstDot)
            if (dot) dot->SetActive(false);
        return;
    }
    if (lstItems.empty()) MakeItems();
    // Rounds up to whole pages of 8: 16 items give 23 / 8 = 2 pages, 17 give 24 / 8 = 3.
    _maxPage = (static_cast<int>(lstItemDatas.size()) + SEARCH_MAX_COUNT - 1) / SEARCH_MAX_COUNT;
    // Has to follow the new _maxPage and come before SetSearchUI, which marks the current page on
    // active dots and passes over hidden ones.
    ShowDots();
    SetSearchUI(1);
}

void ZuUIP_ItemDictionaryPopUpUI::MakeItems() {
    // Makes a full page of entries whatever the list's length, since later sub-tabs reuse them;
    // SetSearchUI hides those without an item.
    for (int i = 0; i < SEARCH_MAX_COUNT; ++i) {
        pf::SceneObject* copy = DictionaryClone(template_Item.Get(), uiGridItem.Get(), "Item_" + std::to_string(i));
        if (!copy) break;
        ZuUIP_DictionaryPopup_ItemUI* item = copy->GetComponent<ZuUIP_DictionaryPopup_ItemUI>();
        if (!item) item = copy->AddComponent<ZuUIP_DictionaryPopup_ItemUI>();
        // Called directly so that the labels and icon are found before SetSearchUI writes to them
        // in the same press.
        item->Initialize();
        lstItems.emplace_back(item);
    }
    DictionaryReposition(uiGridItem.Get());
}

void ZuUIP_ItemDictionaryPopUpUI::ShowDots() {
    // Dots are added up to the largest page count seen so far. With three dots from an earlier
    // sub-tab and _maxPage now 1, nothing is made and the loop below hides the second and third.
    while (static_cast<int>(lstDot.size()) < _maxPage && uiGridDot) {
        ZuUI_Dot* dot = ZuUIManager::Instance().CreateUI<ZuUI_Dot>(uiGridDot.Get(), DOT_TEMPLATE, true);
        if (!dot) break;
        // Named from 1, like the pages: the size is read before the dot joins the list.
        dot->gameObject()->SetName(std::to_string(lstDot.size() + 1));
        lstDot.emplace_back(dot);
    }
    for (std::size_t i = 0; i < lstDot.size(); ++i)
        if (ZuUI_Dot* dot = lstDot[i].Get()) dot->SetActive(static_cast<int>(i) < _maxPage);
    DictionaryReposition(uiGridDot.Get());
}

void ZuUIP_ItemDictionaryPopUpUI::SetSearchUI(int page) {
    if (page < 1 || page > _maxPage) return;
    _curPage = page;
    // Pages count from 1, list indexes from 0. Page 3 starts at index 16; with 19 items the first
    // three entries show 16 to 18 and the other five are hidden.
    const std::size_t first = static_cast<std::size_t>(page - 1) * SEARCH_MAX_COUNT;
    for (std::size_t j = 0; j < lstItems.size(); ++j) {
        ZuUIP_DictionaryPopup_ItemUI* item = lstItems[j].Get();
        if (!item) continue;
        const std::size_t index = first + j;
        const bool shown = index < lstItemDatas.size();
        // The entry gets the whole sub-tab list, not just this page, so that the detail popup can
        // go on past the page's edge.
        if (shown) item->SetData(_popupType, lstItemDatas, lstItemDatas[index]);
        item->SetActive(shown);
    }
    for (std::size_t i = 0; i < lstDot.size(); ++i) {
        ZuUI_Dot* dot = lstDot[i].Get();
        if (dot && dot->gameObject()->ActiveSelf()) dot->Select(static_cast<int>(i) + 1 == page);
    }
}

// The arrows do not wrap round: on page 1 this asks for page 0, which SetSearchUI refuses, and the
// right arrow is stopped in the same way after _maxPage.
void ZuUIP_ItemDictionaryPopUpUI::OnClick_Btn_PageLeft() { SetSearchUI(_curPage - 1); }
void ZuUIP_ItemDictionaryPopUpUI::OnClick_Btn_PageRigth() { SetSearchUI(_curPage + 1); }

void ZuUIP_ItemDictionaryPopUpUI::ExecuteGesture() {
    TouchGesture* gesture = touchGesture.Get();
    if (!gesture) return;
    pf::Ref<ZuUIP_ItemDictionaryPopUpUI> self(this);
    // Swipes go through the arrow handlers and so stop at the first and last page too. The first
    // callback turns forward, the second back.
    StartRoutine(gesture->CheckHorizontalSwipes(
        [self] {
            if (self) self->OnClick_Btn_PageRigth();
        },
        [self] {
            if (self) self->OnClick_Btn_PageLeft();
        }));
}

// ---- an entry ----

void ZuUIP_DictionaryPopup_ItemUI::BuildTemplate(pf::SceneObject& root) {
    ItemPopupParts::Child(root, "Texture_Item")->AddComponent<pf::ui::TextureWidget>();
    ItemPopupParts::Label(root, "Label_Name");
    ItemPopupParts::Label(root, "Label_Desc");
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(60.0f, 60.0f, 0.0f));
    root.AddComponent<ZuUIP_DictionaryPopup_ItemUI>();
}

void ZuUIP_DictionaryPopup_ItemUI::Initialize() {
    // MakeItems calls this itself, so a further call has to do nothing; otherwise the press would
    // be bound again.
    if (_initialized) return;
    _initialized = true;
    texture_Icon = ItemPopupParts::Part<pf::ui::TextureWidget>(gameObject(), "Texture_Item");
    label_Name = ItemPopupParts::Part<pf::ui::Label>(gameObject(), "Label_Name");
    label_Desc = ItemPopupParts::Part<pf::ui::Label>(gameObject(), "Label_Desc");
    pf::Ref<ZuUIP_DictionaryPopup_ItemUI> self(this);
    ZuUIButton::EventClick(gameObject(), [self] {
        if (self) self->OnItemInfo();
    });
}

void ZuUIP_DictionaryPopup_ItemUI::SetData(Kind type, const std::vector<const ItemData*>& list,
                                           const ItemData* itemData) {
    _popupType = type;
    // A copy of the list, not a reference: the popup replaces its own list on the next sub-tab
    // press. The rows themselves are shared pointers into the item table's data, not copies.
    itemDatas = list;
    data = itemData;
    if (!itemData) return;
    // The arguments are swapped in the output: the grade colour comes first, in brackets as a
    // colour tag, then the name. A colour of FF0000 and a name of Axe would give "[FF0000]Axe".
    SetLabel(label_Name.Get(), pf::Format("[{1}]{0}", itemData->GetDicItemName(), itemData->GetGradeColor(false)));
    SetLabel(label_Desc.Get(), itemData->GetCompletePoint());
    SetTexture(texture_Icon.Get(), itemData->GetIconTexture(), false);
}

void ZuUIP_DictionaryPopup_ItemUI::OnItemInfo() {
    if (_popupType == Kind::Dictionary) {
        ZuUIP_SceneUI::Open_ItemDetailUI(itemDatas, data);
        return;
    }
    using CraftKind = ZuUIP_CraftPopUpUI::ZuE_POPUP_TYPE;
    // The craft popup is asked for in search form while the search screen is active, otherwise in
    // battle preparation form.
    const CraftKind kind = ZuUIP_SceneUI::IsActiveSearch() ? CraftKind::Search : CraftKind::BattlePreparation;
    auto* craft = dynamic_cast<ZuUIP_CraftPopUpUI*>(ZuUIP_SceneUI::p_craftPopup());
    // Stays empty when there is no craft popup, and the event is then sent with an empty unit. The
    // shared pointer keeps the unit alive for as long as the boxed event holds it.
    std::shared_ptr<ZuPvECharacter> target = craft ? craft->p_TargetCharacter() : nullptr;
    // The row is the table's own: the box refers to it without owning it.
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::PREPARATION_OPEN_CRAFT, ZuE_OBJECT_ID::PREPARATION_UI,
                            ZuE_OBJECT_ID::PREPARATION_UI,
                            {pf::Box(kind), pf::Box(std::shared_ptr<const ::ItemData>(std::shared_ptr<void>(), data)),
                             pf::Box(std::move(target))});
    ZuUIP_SceneUI::Close_ItemDicUI();
}

} // namespace Duskwarden::PvE
