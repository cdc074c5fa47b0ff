/*
 * Shows one area of the dictionary: its name, a day or night picture and the items fixed to that
 * area, sorted into titled groups. _SetData takes an area code and passes it to SetUI, which the
 * arrow buttons also use, and SetUI refreshes the picture and the item list from the current field
 * row. Building the list spreads over two frames: groups and rows are filled first, and the tables
 * are laid out in the next frame. Blocks and rows are pooled, so they are reused from area to area
 * and surplus ones are hidden.
 */
#include "features/codex/dictionary/ZuUIL_Dictionary_AreaDetailPopup.h"

#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/ItemTypeExtension.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "features/codex/dictionary/ZuUIL_Dictionary_ItemDetailPopup.h"
#include "features/codex/dictionary/ZuUIL_Dictionary_ItemInfo.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::ItemType;
using Duskwarden::Model::TopItemType;
using Group = ZuUIL_Dictionary_AreaDetailPopup::ZuE_AREA_ITEM_TYPE;

namespace {

// Null when the template or parent is missing or the copy fails; the pool loops rely on this to
// stop. The templates are kept hidden, so the copy is switched on here.
pf::SceneObject* CloneAreaEntry(pf::SceneObject* source, pf::SceneObject* parent) {
    if (!source || !parent) return nullptr;
    pf::SceneObject* clone = pf::Instantiate(source, parent);
    if (!clone) return nullptr;
    clone->transform()->SetLocalPosition({0, 0, 0});
    clone->SetActive(true);
    return clone;
}

// Both a null root and a missing child are accepted, so a switch without icons still works as a
// button.
void ShowAreaChild(pf::SceneObject* root, const char* name, bool show) {
    if (pf::SceneObject* child = root ? ZuObjectFinder::FindChild(root, name) : nullptr) child->SetActive(show);
}

// A switch button's two icons: "Sprite_OnIcon" while on, "Sprite_OffIcon" while off.
void SetAreaSwitch(pf::SceneObject* button, bool on) {
    ShowAreaChild(button, "Sprite_OnIcon", on);
    ShowAreaChild(button, "Sprite_OffIcon", !on);
}

} // namespace

// The top category decides first, and the item type is consulted only for categories the first
// switch does not name. A weapon is therefore settled at once, while ammunition that falls through
// goes to MISC. Count is the answer for an item that fits neither switch.
Group ZuUIL_Dictionary_AreaDetailPopup::GroupOf(const ItemData& item) {
    switch (item.GetTopCategory()) {
    case TopItemType::WEAPON: return Group::WEAPON;
    case TopItemType::PROTECTOR: return Group::PROTECTOR;
    case TopItemType::HEALTH_FOOD:
    case TopItemType::STAMINA_FOOD: return Group::FOOD;
    case TopItemType::TRAP: return Group::TRAP;
    default: break;
    }
    switch (item.itemType()) {
    case ItemType::AMMO:
    case ItemType::MATERIAL: return Group::MISC;
    case ItemType::ENHANCEMENT:
    case ItemType::SPECIAL: return Group::SPECIAL;
    default: return Group::Count;
    }
}

// --- a row ---

void ZuUIL_Dictionary_AreaDetailPopup_Item::Init() {
    // Runs on each clone, not on the template, so that the labels, icon and click belong to the
    // clone itself.
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Label_Name", _lblName, false);
    ZuObjectFinder::FindComponent(self, "Label_Desc", _lblDesc, false);
    ZuObjectFinder::FindComponent(self, "Texture_Item", _texIcon, false);
    ZuUIButton::EventClick(self, [this] { OnClick_Btn_ItemInfo(); });
}

void ZuUIL_Dictionary_AreaDetailPopup_Item::SetData(const ItemData* item, std::int32_t count) {
    // The item is stored even when null: the row is then hidden, and a click on it finds nothing
    // to open. Showing the row again is the caller's job, because this method only ever hides it.
    _data = item;
    if (!item) {
        gameObject()->SetActive(false);
        return;
    }
    if (_lblName) _lblName->SetText(item->GetItemName());
    if (_texIcon) _texIcon->SetMainTexture(item->GetIconTexture());
    // The count is placed in front of the counter word, so 3 reads "3개".
    if (_lblDesc) _lblDesc->SetText(LocalizationDB::StringFormat("{0}개", count));
}

void ZuUIL_Dictionary_AreaDetailPopup_Item::OnClick_Btn_ItemInfo() {
    if (!_data) return;
    // Opened from here, the popup gets only the single item: no list to page through and an empty
    // callback.
    if (auto* popup = ZuUIPopupManager::Instance().p_itemDetail())
        popup->SetData(std::any(ZuDictionaryItemInfo(nullptr, _data, {})));
}

// --- a group ---

void ZuUIL_Dictionary_AreaDetailPopup::CategoryItem::Init() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Label_CategoryItemTitle", _lblTitle, false);
    ZuObjectFinder::FindComponent(self, "Table_Category", _tb, false);
    _goOrgItem = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Item"));
    if (_goOrgItem) {
        // The row component goes onto the template before any cloning, because SetUI looks for it
        // on each copy and stops if it is absent.
        if (!_goOrgItem->GetComponent<ZuUIL_Dictionary_AreaDetailPopup_Item>())
            _goOrgItem->AddComponent<ZuUIL_Dictionary_AreaDetailPopup_Item>();
        _goOrgItem->SetActive(false);
    }
}

void ZuUIL_Dictionary_AreaDetailPopup::CategoryItem::SetData(ZuE_AREA_ITEM_TYPE type, const std::vector<Entry>& list) {
    _type = type;
    // The key ends in the group's enum name, for example DICTIONARY_AREA_ITEM_TYPE_WEAPON.
    if (_lblTitle) _lblTitle->SetText(LocalizationDB::Dynamic("DICTIONARY_AREA_ITEM_TYPE_" + PfEnumTable(type).ToString(type)));
    StartRoutine(SetUI(list));
}

// The list is taken by value on purpose: the routine outlives the call that started it, and a
// reference to the caller's list could dangle after the wait.
pf::Routine ZuUIL_Dictionary_AreaDetailPopup::CategoryItem::SetUI(std::vector<Entry> list) {
    // The pool only grows. If 5 rows exist and the new list has 3, nothing is cloned, rows 0 to 2
    // are filled and rows 3 and 4 are hidden below.
    while (_listItems.size() < list.size()) {
        pf::SceneObject* row = CloneAreaEntry(_goOrgItem.Get(), _tb ? _tb->gameObject() : nullptr);
        auto* item = row ? row->GetComponent<ZuUIL_Dictionary_AreaDetailPopup_Item>() : nullptr;
        if (!item) break;
        item->Init();
        _listItems.emplace_back(item);
    }
    for (std::size_t k = 0; k < _listItems.size(); ++k) {
        ZuUIL_Dictionary_AreaDetailPopup_Item* row = _listItems[k].Get();
        if (!row) continue;
        if (k < list.size()) {
            // A row hidden by an earlier, shorter list is switched back on before it is filled;
            // SetData may hide it again if its item is null.
            row->gameObject()->SetActive(true);
            row->SetData(list[k].first, list[k].second);
        } else {
            row->gameObject()->SetActive(false);
        }
    }
    // The layout waits one frame, so it runs after the row changes above have been made.
    co_await pf::NextFrame{};
    if (_tb) _tb->Reposition();
}

// --- the popup ---

void ZuUIL_Dictionary_AreaDetailPopup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    // The object names used in this template are the ones that _OnCreate and the two Init methods
    // search for, so renaming one here means renaming it there.
    root.AddComponent<pf::ui::Panel>();
    Hit<pf::ui::Sprite>(root, "Sprite_Black", 0, 0, 1280, 720, 0);
    dw::templates::Button(root, "Button_Close", 560, 320, 12, false);
    Caption(root, "Label_Title", 0, 320, 12);
    Place(root, "Texture_Background", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(5);
    // The character at index 7, right after "Button_", tells the two apart: 'S' puts the search
    // switch at x 400, and 'D' puts the day switch at 480. Their icons sit at depth 13, just above
    // the button's 12.
    for (const char* name : {"Button_Search", "Button_Day"}) {
        pf::SceneObject* button = Hit<pf::ui::Sprite>(root, name, name[7] == 'S' ? 400 : 480, 250, 70, 70, 12)->gameObject();
        Place(*button, "Sprite_OnIcon", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(13);
        Place(*button, "Sprite_OffIcon", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(13);
    }
    dw::templates::Button(root, "Button_Left", -600, 0, 12, false);
    dw::templates::Button(root, "Button_Right", 600, 0, 12, false);
    pf::SceneObject* itemView = Place(root, "ItemView", 300, 0);
    pf::SceneObject* view = Place(*itemView, "ScrollView", 0, 0);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    // The visible window is 400 by 560, so it reaches 280 above its centre. The table at 260
    // starts 20 below that edge, and the 380-wide rows fit inside the width.
    clip->SetBaseClipRegion({0.f, 0.f, 400.f, 560.f});
    view->AddComponent<pf::ui::ScrollView>();
    Place(*view, "Table", 0, 260)->AddComponent<pf::ui::Table>();
    pf::SceneObject* group = Place(*itemView, "CategoryItem", 0, 0);
    Caption(*group, "Label_CategoryItemTitle", 0, 0, 21);
    Place(*group, "Table_Category", 0, -40)->AddComponent<pf::ui::Table>();
    pf::SceneObject* row = Hit<pf::ui::Sprite>(*group, "Item", 0, 0, 380, 70, 20)->gameObject();
    Place(*row, "Texture_Item", -150, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(21);
    Caption(*row, "Label_Name", 0, 12, 21);
    Caption(*row, "Label_Desc", 0, -12, 21);
    root.AddComponent<ZuUIL_Dictionary_AreaDetailPopup>();
}

// Lookups and bindings happen here, before _SetData fills anything; the group template also gets
// its component here, so that every block cloned from it carries one.
void ZuUIL_Dictionary_AreaDetailPopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Label_Title", _lblTitle, false);
    ZuObjectFinder::FindComponent(self, "Texture_Background", _texBG, false);
    ZuObjectFinder::FindComponent(self, "ScrollView", _scr, false);
    ZuObjectFinder::FindComponent(self, "Table", _tb, false);
    _goBtnSearch = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(self, "Button_Search", [this] { OnClick_Btn_Search(); }));
    _goBtnDay = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(self, "Button_Day", [this] { OnClick_Btn_Day(); }));
    ZuUIButton::EventClick(self, "Button_Left", [this] { OnClick_Btn_Left(); });
    ZuUIButton::EventClick(self, "Button_Right", [this] { OnClick_Btn_Rigth(); });
    _goItemView = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "ItemView"));
    _goOrgCategoryItem = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "CategoryItem"));
    if (_goOrgCategoryItem) {
        if (!_goOrgCategoryItem->GetComponent<CategoryItem>()) _goOrgCategoryItem->AddComponent<CategoryItem>();
        _goOrgCategoryItem->SetActive(false);
    }
}

void ZuUIL_Dictionary_AreaDetailPopup::_SetData(const std::any& data) {
    const auto* code = std::any_cast<int>(&data);
    // Anything other than a plain int is ignored, and so is 0, the value _Close uses for no area.
    if (!code || *code == 0) return;
    // Each opening starts by day with the item list on. The flags must be set before SetUI, which
    // draws from them.
    _isNigth = false;
    _isItemSearch = true;
    SetUI(*code);
}

void ZuUIL_Dictionary_AreaDetailPopup::SetUI(std::int32_t index) {
    const FieldTypeDB* fields = GameDB::fieldType();
    const FieldTypeData* row = fields ? fields->Find(index) : nullptr;
    // An unknown code or a row that answers IsRizErad leaves the page as it was. This also bounds
    // the arrows: stepping past the last area finds no row, so the index does not move.
    if (!row || row->IsRizErad()) return;
    _index = index;
    // The row must be stored before the two calls below, since the picture and the item list are
    // both read from it.
    _fieldTypeData = row;
    if (_lblTitle) _lblTitle->SetText(row->Name());
    // The current flags are passed back in, so stepping with the arrows keeps the night picture
    // and the list switch as the user left them.
    SetBGTextureUI(_isNigth);
    SetItemUI(_isItemSearch);
    // The day switch is offered only for codes below CITY_CODES_FROM.
    if (_goBtnDay) _goBtnDay->SetActive(index < CITY_CODES_FROM);
}

void ZuUIL_Dictionary_AreaDetailPopup::SetBGTextureUI(bool isNight) {
    _isNigth = isNight;
    // The switch shows its on icon by day, so the night flag is inverted here.
    SetAreaSwitch(_goBtnDay.Get(), !isNight);
    if (_texBG && _fieldTypeData)
        _texBG->SetMainTexture(isNight ? _fieldTypeData->NightBackground() : _fieldTypeData->Background());
}

void ZuUIL_Dictionary_AreaDetailPopup::SetItemUI(bool isItemSearch) {
    _isItemSearch = isItemSearch;
    SetAreaSwitch(_goBtnSearch.Get(), isItemSearch);
    if (_goItemView) _goItemView->SetActive(isItemSearch);
    // The list is built only while it is visible and only for an area it does not hold yet. With
    // the list off, stepping from area 3 to 4 builds nothing; switching it on then builds area 4,
    // and toggling it again reuses that result.
    if (isItemSearch && _index != _searchIndex) StartRoutine(BuildList());
}

pf::Routine ZuUIL_Dictionary_AreaDetailPopup::BuildList() {
    // Recorded before the wait, so another toggle during the same build does not start a second
    // one for this area.
    _searchIndex = _index;
    ++_buildCount;
    std::vector<std::vector<Entry>> groups(GROUP_COUNT);
    const ItemDB* items = GameDB::item();
    if (_fieldTypeData && items)
        for (const auto& [code, count] : _fieldTypeData->fixedItems) {
            const ItemData* item = nullptr;
            // Codes that the item table does not know are dropped and do not affect the other
            // items.
            if (!items->TryFind(code, item) || !item) continue;
            groups[static_cast<int>(GroupOf(*item))].emplace_back(item, count);
        }
    // The pool is filled up to one block per group on the first build, and later builds find it
    // complete.
    while (_listCategoryItems.size() < static_cast<std::size_t>(GROUP_COUNT)) {
        pf::SceneObject* block = CloneAreaEntry(_goOrgCategoryItem.Get(), _tb ? _tb->gameObject() : nullptr);
        auto* category = block ? block->GetComponent<CategoryItem>() : nullptr;
        if (!category) break;
        category->Init();
        _listCategoryItems.emplace_back(category);
    }
    // Filled blocks are packed to the front while g keeps the group order. If only groups 0 and 3
    // have items, they take blocks 0 and 1, and every block from 2 on is hidden below.
    std::size_t next = 0;
    for (int g = 0; g < GROUP_COUNT; ++g) {
        if (groups[g].empty() || next >= _listCategoryItems.size()) continue;
        CategoryItem* block = _listCategoryItems[next++].Get();
        if (!block) continue;
        block->gameObject()->SetActive(true);
        block->SetData(static_cast<Group>(g), groups[g]);
    }
    for (; next < _listCategoryItems.size(); ++next)
        if (_listCategoryItems[next]) _listCategoryItems[next]->gameObject()->SetActive(false);
    // Each block also lays out its own rows one frame later, so the outer table waits as well
    // before it places the blocks.
    co_await pf::NextFrame{};
    if (_scr) _scr->ResetPosition();
    if (_tb) _tb->Reposition();
}

void ZuUIL_Dictionary_AreaDetailPopup::OnClick_Btn_Search() { SetItemUI(!_isItemSearch); }
void ZuUIL_Dictionary_AreaDetailPopup::OnClick_Btn_Day() { SetBGTextureUI(!_isNigth); }
// No range check is needed here, because SetUI ignores a code without a usable row.
void ZuUIL_Dictionary_AreaDetailPopup::OnClick_Btn_Left() { SetUI(_index - 1); }
void ZuUIL_Dictionary_AreaDetailPopup::OnClick_Btn_Rigth() { SetUI(_index + 1); }

// _searchIndex and the pooled blocks are left alone, so opening the same area again shows the list
// already built.
void ZuUIL_Dictionary_AreaDetailPopup::_Close() {
    _index = 0;
    _fieldTypeData = nullptr;
}
