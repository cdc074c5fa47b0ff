// The crafting panel's search view: every item of one type on this map,
// twelve a page, paged by swipes or the page buttons; a cell opens its item
// in the make view.
#include <algorithm>
#include <array>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "battle/panels/Ingame_MakeItem.h"
#include "battle/panels/PanelParts.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/log/ZuLogger.h"
#include "core/text/StringUtil.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/lib/TextUtil.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Toggle.h"
#include "ui/TemplateParts.h"
#include "ui/base/ButtonProperty.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/TouchGesture.h"

using Duskwarden::Model::ItemType;
using Duskwarden::Model::MapType;
using WeaponType = Duskwarden::Model::ZuE_WEAPON_TYPE;

namespace {

constexpr const char* kPageDotOn = "Ingame_Create_Search_Icon_Page_02";
constexpr const char* kPageDotOff = "Ingame_Create_Search_Icon_Page_01";
constexpr float kSearchListMaxSwipeTime = 3.f;
// The position in this array is the category index used everywhere in the view: BigType_0n shows
// group n - 1, ItemTypes and searchParent_Btns use the same index, and TypeToggle::group refers to
// it. Reordering one without the others pairs a button with the wrong toggles.
constexpr std::array<const char*, 4> kGroups = {"Check_Weapon", "Check_Armor", "Check_Food", "Check_Miscellany"};

// The template's type toggles of each big category: "<Toggle>_<category>_<number>".
struct TypeToggle {
    int group;
    // ToggleCheckBox reads this back from the holder's name and casts it to an enum: to WeaponType
    // in group 0, except for the value of ItemType::TRAP, and to ItemType in the other groups.
    int number;
};
// Row order within a group is also the order on screen, since BuildSearchView steps x by 100 for
// each row that belongs to the group.
constexpr TypeToggle kToggles[] = {
    {0, 1}, {0, 6}, {0, 3}, {0, 4}, {0, 2}, {0, 5}, {0, 8}, {0, 12}, // blade, stab, both, blunt, bow, gun, thrown, trap
    {1, 3}, {1, 2}, {1, 1}, {1, 4}, {1, 5},                           // head, chest, arm, leg, trinket
    {2, 6}, {2, 7},                                                   // health and stamina food
    {3, 13}, {3, 9}, {3, 14},                                         // material (with ammunition), enhancement, special
};
// These words become the middle part of the holder names and are compared literally in
// ToggleCheckBox. They must hold no underscore, because the name is split at underscores and the
// number is expected in the third part.
constexpr std::array<const char*, 4> kCategoryNames = {"Weapon", "Armor", "Food", "Miscellany"};

// Gives MapType::NONE while there is no session or no game context, so the searches below can run
// without checking for either.
MapType MakeItemSearchCurrentMap() {
    const Ingame* session = Ingame::inst();
    return session && session->game ? session->game->GetMapType() : MapType::NONE;
}

using dw::parts::At;

} // namespace

// --- SearchItemInfo ---

void SearchItemInfo::Find(pf::SceneObject* root) {
    pf::Transform* at = root ? root->transform() : nullptr;
    Parent = pf::Ref<pf::SceneObject>(root);
    Icon = At<pf::ui::TextureWidget>(at, "Tx_Icon");
    Name = At<pf::ui::Label>(at, "Label_Name");
    Point = At<pf::ui::Label>(at, "Label_Point");
}

// A null item is the normal way to empty a cell: the last page passes null for the places past the
// end of the list. The cell is then hidden and its item forgotten, so a stale item can't be opened
// from it.
void SearchItemInfo::SetupInfo(const ItemData* item) {
    if (!item) {
        if (pf::SceneObject* cell = Parent.Get()) cell->SetActive(false);
        ClearItem();
        return;
    }
    if (pf::SceneObject* cell = Parent.Get()) cell->SetActive(true);
    currentItem = item;
    SetItemIcon(item);
    // The arguments are swapped in the pattern: the grade colour, {1}, goes first in brackets as a
    // label colour tag, and the name, {0}, follows it.
    if (pf::ui::Label* name = Name.Get())
        name->SetText(pf::Format("[{1}]{0}", StringUtil::GetAddedFirstNewLine(item->GetItemName(), 14),
                                 item->GetGradeColor(false)));
    if (pf::ui::Label* point = Point.Get()) point->SetText(item->GetCompletePoint());
}

// Clears the stored item as well as the widgets, because OnClickSearchItem takes a null item as an
// empty cell.
void SearchItemInfo::ClearItem() {
    currentItem = nullptr;
    if (pf::ui::Label* name = Name.Get()) name->SetText({});
    if (pf::ui::Label* point = Point.Get()) point->SetText({});
    SetItemIcon(nullptr);
}

void SearchItemInfo::SetItemIcon(const ItemData* item) {
    if (pf::ui::TextureWidget* icon = Icon.Get()) icon->SetMainTexture(item ? item->GetIconTexture() : nullptr);
}

// --- the template ---

void Ingame_MakeItem::BuildSearchView(pf::SceneObject& search) {
    using pf::TemplateRoot;
    // The four kinds in a row along the top, the page's cells in two rows
    // below them, the paging buttons at the bottom corners, back at the top right.
    auto button = [](pf::SceneObject& parent, const std::string& name, float x, float y) {
        // Hit returns the sprite, so its object is fetched to carry the click component and the
        // property. The property is handed back for the caller to number; Back, Next and Before
        // leave it as it is because they are told apart by path.
        pf::SceneObject* made =
            dw::templates::Hit<pf::ui::Sprite>(parent, name.c_str(), x, y, 150, 70, 10, TemplateRoot::UI)->gameObject();
        made->AddComponent<ZuUIButton>();
        return made->AddComponent<ButtonProperty>();
    };
    // The number is 1-based to match the object name. The four buttons land at x = -450, -280,
    // -110 and 60.
    for (int i = 1; i <= 4; ++i)
        button(search, pf::Format("BigType_0{0}", i), -450.f + 170.f * static_cast<float>(i - 1), 290.f)->optionNumber =
            i;
    button(search, "Btn_Back", 555.f, 290.f);
    button(search, "Btn_Next", 555.f, -290.f);
    button(search, "Btn_Before", -555.f, -290.f);
    pf::SceneObject* list = dw::templates::Place(search, "SearchList", -475.f, 160.f, TemplateRoot::UI);
    pf::SceneObject* grid = pf::CreateChild(*list, "Grid", TemplateRoot::UI);
    auto* cells = grid->AddComponent<pf::ui::Grid>();
    cells->maxPerLine = SEARCH_PAGE_SIZE / 2;
    cells->cellWidth = 190.f;
    cells->cellHeight = 190.f;
    for (int i = 1; i <= SEARCH_PAGE_SIZE; ++i) {
        // Places the cells as the Grid's own settings do, half a page to a line. With twelve
        // cells, i = 8 gives column 1 and row 1, so x = 190 and y = -190.
        const int column = (i - 1) % (SEARCH_PAGE_SIZE / 2);
        const int row = (i - 1) / (SEARCH_PAGE_SIZE / 2);
        pf::SceneObject* cell = dw::templates::Hit<pf::ui::Sprite>(*grid, pf::Format("SearchItem_{0:00}", i).c_str(),
                                                                   190.f * static_cast<float>(column),
                                                                   -190.f * static_cast<float>(row), 170, 170, 10,
                                                                   TemplateRoot::UI)
                                    ->gameObject();
        cell->AddComponent<ZuUIButton>();
        // 1-based like the cell's name; OnClickSearchItem subtracts 1 to get the index into
        // SearchObjects.
        cell->AddComponent<ButtonProperty>()->optionNumber = i;
        pf::CreateChild(*cell, "Tx_Icon", TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
        pf::CreateChild(*cell, "Label_Name", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
        pf::CreateChild(*cell, "Label_Point", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    }
    pf::SceneObject* pages = pf::CreateChild(*list, "Pages", TemplateRoot::UI);
    for (int i = 1; i <= SEARCH_PAGE_DOTS; ++i)
        pf::CreateChild(*pages, pf::Format("Circle_{0:00}", i), TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    // A kind's type toggles in one row between the cells and the paging buttons.
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        pf::SceneObject* group = pf::CreateChild(search, kGroups[g], TemplateRoot::UI);
        // The toggle groups start hidden because they share the same strip of the screen.
        // SetupItemDetailType shows the chosen one, and SetSelectedCategory shows the weapons when
        // nothing has been chosen yet.
        group->SetActive(false);
        float x = -450.f;
        for (const TypeToggle& toggle : kToggles) {
            if (toggle.group != static_cast<int>(g)) continue;
            // The holder carries the category and number in its name, for example Type_Food_6,
            // while its child is plainly called Toggle. FindSearchParts therefore passes on the
            // holder's name and not the toggle's.
            pf::SceneObject* holder = dw::templates::Place(
                *group, pf::Format("Type_{0}_{1}", kCategoryNames[g], toggle.number).c_str(), x, -200.f, TemplateRoot::UI);
            x += 100.f;
            pf::SceneObject* box =
                dw::templates::Hit<pf::ui::Sprite>(*holder, "Toggle", 0.f, 0.f, 85, 60, 10, TemplateRoot::UI)->gameObject();
            auto* made = box->AddComponent<pf::ui::Toggle>();
            // Groups 100 to 103, one for each category, keep a choice among the weapons apart from
            // a choice among the armor.
            made->group = 100 + static_cast<int>(g);
        }
    }
}

// Looks up by path what BuildSearchView made and connects the handlers, so the names in the two
// methods must stay the same. The toggle handlers are appended to onChange: running this twice
// over the same toggles would search twice for one change.
void Ingame_MakeItem::FindSearchParts() {
    pf::Transform* root = transform();
    for (int i = 0; i < 4; ++i)
        searchParent_Btns[static_cast<std::size_t>(i)] = At<pf::ui::Sprite>(root, pf::Format("SearchParent/BigType_0{0}", i + 1));
    for (int i = 0; i < SEARCH_PAGE_SIZE; ++i) {
        pf::Transform* cell = root->Find(pf::Format("SearchParent/SearchList/Grid/SearchItem_{0:00}", i + 1));
        SearchItemInfo& info = SearchObjects[static_cast<std::size_t>(i)];
        // A missing cell still gets its record, with an empty Parent, so SearchObjects can be
        // indexed over a full page without gaps.
        info.Find(cell ? cell->gameObject() : nullptr);
        info.ClearItem();
    }
    for (int i = 0; i < SEARCH_PAGE_DOTS; ++i)
        CircleObject[static_cast<std::size_t>(i)] =
            At<pf::ui::Sprite>(root, pf::Format("SearchParent/SearchList/Pages/Circle_{0:00}", i + 1));
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        pf::Transform* group = root->Find(std::string("SearchParent/") + kGroups[g]);
        ItemTypes[g] = pf::Ref<pf::SceneObject>(group ? group->gameObject() : nullptr);
        if (!group) continue;
        for (int c = 0; c < group->ChildCount(); ++c) {
            pf::Transform* holder = group->GetChild(c);
            for (int t = 0; t < holder->ChildCount(); ++t) {
                auto* toggle = holder->GetChild(t)->gameObject()->GetComponent<pf::ui::Toggle>();
                if (!toggle) continue;
                pf::Ref<pf::ui::Toggle> live(toggle);
                const std::string name = holder->gameObject()->Name();
                // The name is copied and the toggle held through a Ref, since both locals are gone
                // by the time the handler runs. The Ref is tested at the call in case the toggle
                // has been destroyed.
                toggle->onChange.emplace_back([this, live, name] {
                    if (const pf::ui::Toggle* on = live.Get()) SetCheckBox(name, on->Value());
                });
            }
        }
    }
    // Connects a button to a member function that takes its ButtonProperty. A missing object or
    // click component leaves the button unconnected without a message, and a click does nothing
    // once the property is gone.
    auto bind = [this, root](const std::string& path, auto handler) {
        pf::Transform* at = root->Find(path);
        ZuUIButton* tap = at ? at->gameObject()->GetComponent<ZuUIButton>() : nullptr;
        if (!tap) return;
        pf::Ref<ButtonProperty> property(at->gameObject()->GetComponent<ButtonProperty>());
        tap->EventClick([this, property, handler] {
            if (const ButtonProperty* live = property.Get()) (this->*handler)(*live);
        });
    };
    for (int i = 1; i <= 4; ++i) bind(pf::Format("SearchParent/BigType_0{0}", i), &Ingame_MakeItem::SetupItemDetailType);
    for (int i = 1; i <= SEARCH_PAGE_SIZE; ++i)
        bind(pf::Format("SearchParent/SearchList/Grid/SearchItem_{0:00}", i), &Ingame_MakeItem::OnClickSearchItem);
    // The page buttons need no number, so they are connected apart from bind, to handlers without
    // a parameter.
    for (const auto& [path, handler] : {std::pair{"SearchParent/Btn_Next", &Ingame_MakeItem::SearchNextPage},
                                        std::pair{"SearchParent/Btn_Before", &Ingame_MakeItem::SearchBeforePage}}) {
        pf::Transform* at = root->Find(path);
        if (ZuUIButton* tap = at ? at->gameObject()->GetComponent<ZuUIButton>() : nullptr)
            tap->EventClick([this, handler = handler] { (this->*handler)(); });
    }
    // A starting state for the time before the first search; UpdateUI replaces both page values.
    // The weapons button is the lit one, matching the default that SetSelectedCategory picks.
    SearchMaxPage = 1;
    SearchCurPage = 0;
    SetButtonGray(0);
}

// May be called repeatedly: the detector and its watch are made on the first call, and later calls
// only set the swipe time again. Both swipe callbacks go through the page methods, which ignore
// swipes while the view isn't fully shown.
void Ingame_MakeItem::StartSwipePaging() {
    if (!touch) {
        pf::SceneObject* holder = pf::CreateChild(*gameObject(), "TouchGesture", pf::TemplateRoot::UI);
        touch = pf::Ref<TouchGesture>(holder->AddComponent<TouchGesture>());
        // The watch runs on the detector as long as it lives: started once.
        touch->settings.maxSwipeTime = kSearchListMaxSwipeTime;
        touch->StartRoutine(touch->CheckHorizontalSwipes([this] { SearchNextPage(); }, [this] { SearchBeforePage(); }));
    }
    touch->settings.maxSwipeTime = kSearchListMaxSwipeTime;
}

// --- choosing ---

void Ingame_MakeItem::SetSelectedCategory() {
    // Nothing chosen yet means both selections are NONE, and blades are then the default. An
    // earlier choice is kept, so the search is simply run again for it on the current map.
    if (SelectType == ItemType::NONE && SelectWpType == WeaponType::NONE) {
        SelectWpType = WeaponType::BLADE;
        if (pf::SceneObject* weapons = ItemTypes[0].Get()) weapons->SetActive(true);
    }
    const ItemDB* items = GameDB::item();
    SearchResult = items ? items->FindItemsByTypes(MakeItemSearchCurrentMap(), SelectType, SelectWpType) : std::vector<const ItemData*>{};
    UpdateUI(SearchResult);
}

// Shows one category's toggles and repeats the choice that is already on there. ToggleCheckBox
// ignores the toggles that are off, so the search runs for the one that is on; if none is on, the
// list keeps its previous result.
void Ingame_MakeItem::SetupItemDetailType(const ButtonProperty& property) {
    const int n = property.optionNumber;
    ZuLogger::Log(pf::Format("[SetupItemDetailType] {0}", n));
    if (n < 1 || n > 4) return;
    for (int g = 0; g < 4; ++g)
        if (pf::SceneObject* group = ItemTypes[static_cast<std::size_t>(g)].Get()) group->SetActive(g == n - 1);
    if (pf::SceneObject* group = ItemTypes[static_cast<std::size_t>(n - 1)].Get()) {
        pf::Transform* at = group->transform();
        for (int c = 0; c < at->ChildCount(); ++c) {
            pf::Transform* holder = at->GetChild(c);
            for (int t = 0; t < holder->ChildCount(); ++t)
                if (const auto* toggle = holder->GetChild(t)->gameObject()->GetComponent<pf::ui::Toggle>())
                    ToggleCheckBox(holder->gameObject()->Name(), toggle->Value());
        }
    }
    SetButtonGray(n - 1);
}

void Ingame_MakeItem::SetCheckBox(const std::string& objectName, bool value) { ToggleCheckBox(objectName, value); }

void Ingame_MakeItem::ToggleCheckBox(const std::string& name, bool value) {
    // Changing the choice can report one toggle going off and another going on. Acting on the
    // first would search for the type just left, so only the switch to on counts.
    if (!value) return;
    // Type_Weapon_3 splits into Type, Weapon and 3 and selects weapon type 3; Type_Food_6 selects
    // item type 6. The checks on the parts come before the selection is touched, so a bad name
    // leaves the current selection and list in place.
    const std::vector<std::string> parts = pf::Split(name, '_');
    if (parts.size() < 3) {
        ZuLogger::LogError(pf::Format("[Ingame_MakeItem.ToggleCheckBox] not a type toggle: {0}", name));
        return;
    }
    int number = 0;
    // std::stoi throws when the text has no leading number or the number doesn't fit an int; both
    // exceptions derive from std::exception.
    try {
        number = std::stoi(parts[2]);
    } catch (const std::exception&) {
        ZuLogger::LogError(pf::Format("[Ingame_MakeItem.ToggleCheckBox] not a type number: {0}", name));
        return;
    }
    // Both are reset first so that at most one of them is set for the search. Otherwise a weapon
    // type chosen earlier would still narrow a search for armor or food.
    SelectType = ItemType::NONE;
    SelectWpType = WeaponType::NONE;
    if (parts[1] == "Weapon") {
        // Traps sit among the weapon toggles but are an item type of their own, so this one number
        // goes to SelectType instead of SelectWpType.
        if (number == static_cast<int>(ItemType::TRAP))
            SelectType = ItemType::TRAP;
        else
            SelectWpType = static_cast<WeaponType>(number);
    } else if (parts[1] == "Armor" || parts[1] == "Food" || parts[1] == "Miscellany") {
        SelectType = static_cast<ItemType>(number);
    }
    const ItemDB* items = GameDB::item();
    SearchResult = items ? items->FindItemsByTypes(MakeItemSearchCurrentMap(), SelectType, SelectWpType) : std::vector<const ItemData*>{};
    UpdateUI(SearchResult);
}

void Ingame_MakeItem::SetButtonGray(int index) {
    for (int i = 0; i < 4; ++i)
        if (pf::ui::Sprite* button = searchParent_Btns[static_cast<std::size_t>(i)].Get()) button->SetGray(i != index);
}

// --- pages ---

void Ingame_MakeItem::UpdateUI(const std::vector<const ItemData*>& list) {
    // Rounds up: with twelve a page, 12 items give 23 / 12 = 1 page, 13 give 24 / 12 = 2, and an
    // empty list gives 11 / 12 = 0.
    SearchMaxPage = (static_cast<int>(list.size()) + SEARCH_PAGE_SIZE - 1) / SEARCH_PAGE_SIZE;
    for (int i = 0; i < SEARCH_PAGE_DOTS; ++i)
        if (pf::ui::Sprite* dot = CircleObject[static_cast<std::size_t>(i)].Get())
            dot->gameObject()->SetActive(i < SearchMaxPage);
    if (pf::Transform* grid = transform()->Find("SearchParent/SearchList/Grid"))
        if (auto* layout = grid->gameObject()->GetComponent<pf::ui::Grid>()) layout->Reposition();
    SearchCurPage = 0;
    UpdateSearchListPage(SearchCurPage);
}

void Ingame_MakeItem::UpdateSearchListPage(int page) {
    // The lower bound has to be applied first. The other way round, an empty list would end at
    // page 0 instead of -1. Asking for a page past either end stays on the end page, so paging
    // doesn't wrap.
    page = std::max(page, 0);
    page = std::min(page, SearchMaxPage - 1); // -1 with an empty list: no cell, no current dot
    SearchCurPage = page;
    for (int i = 0; i < SEARCH_PAGE_DOTS; ++i)
        if (pf::ui::Sprite* dot = CircleObject[static_cast<std::size_t>(i)].Get())
            dot->SetSpriteName(i == page ? kPageDotOn : kPageDotOff);
    for (int i = 0; i < SEARCH_PAGE_SIZE; ++i) {
        // On page 2 the fourth cell, i = 3, shows item 2 * 12 + 3 = 27. For page -1 the index is
        // negative, which is why inside tests the page before the list is read.
        const int index = page * SEARCH_PAGE_SIZE + i;
        const bool inside = page >= 0 && index < static_cast<int>(SearchResult.size());
        SearchObjects[static_cast<std::size_t>(i)].SetupInfo(inside ? SearchResult[static_cast<std::size_t>(index)]
                                                                    : nullptr);
    }
}

bool Ingame_MakeItem::SearchViewShown() const {
    const pf::SceneObject* search = SearchParent.Get();
    const auto* panel = search ? search->GetComponent<pf::ui::Panel>() : nullptr;
    // The alpha must be exactly 1, so swipes and page buttons are ignored while the panel is
    // partly faded as well as when it is inactive.
    return panel && search->ActiveSelf() && panel->Alpha() == 1.f;
}

void Ingame_MakeItem::SearchNextPage() {
    if (SearchViewShown()) UpdateSearchListPage(SearchCurPage + 1);
}

void Ingame_MakeItem::SearchBeforePage() {
    if (SearchViewShown()) UpdateSearchListPage(SearchCurPage - 1);
}

// --- opening an item ---

void Ingame_MakeItem::OnClickSearchItem(const ButtonProperty& property) {
    const int index = property.optionNumber - 1;
    if (index < 0 || index >= SEARCH_PAGE_SIZE) return;
    // Reads the item stored by the last SetupInfo, so the click opens what the cell shows now,
    // whichever page that is.
    const ItemData* item = SearchObjects[static_cast<std::size_t>(index)].GetItemData();
    if (!item) {
        ZuLogger::LogError(pf::Format("[Ingame_MakeItem.OnClickSearchItem] ItemData is null / index = {0}", index));
        return;
    }
    EnqueueItem();
    OnOpenItemTree(item);
}

// EnqueueItem must come before SetupAllMakeInfo, as it concerns the item shown until now. Passing
// false at the end leaves the search view for the make view.
void Ingame_MakeItem::OnOpenItemTree(const ItemData* item) {
    // The second push of the item shown before is dropped (EnqueueItem).
    EnqueueItem();
    SetupAllMakeInfo(item);
    SetActiveMakeOrSearch(false);
}
