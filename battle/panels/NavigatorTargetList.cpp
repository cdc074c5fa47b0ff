/*
 * Fills and drives the list from which a player picks a crafting target, either from a searchable
 * dictionary of items or from saved presets. The template builder lays out named child objects,
 * and the same names are later looked up as paths, so the two sides must agree on every name. Taps
 * and filter toggles change the selected item type or weapon type; that selection is turned into a
 * list of table rows, cut into pages and drawn into a fixed set of reusable entries. A tap on a
 * usable entry is handed to the tree navigator. Presets come from the player's cached groups or
 * from a network request, and the list falls back to the dictionary when there are none to show.
 */
#include "battle/panels/NavigatorTargetList.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "battle/connection/client/ConnectionTutorial.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/NavigatorMatch.h"
#include "battle/panels/PanelParts.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/app/BackKeyStatus.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ItemTypeExtension.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "net/api/NavPresetApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/lib/TextUtil.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ButtonProperty.h"
#include "ui/base/FadeControl.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/TouchGesture.h"

// The preset list reply as it came: a reply without the groups' key is
// told apart from a player without groups.
struct NavigatorPresetReply {
    std::optional<std::vector<Duskwarden::Model::NavPresetGroup>> navPresetGroups;
};
PF_JSON_FIELDS(NavigatorPresetReply, navPresetGroups);

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::FieldStatus;
using Duskwarden::Model::LoadableType;
using Duskwarden::Model::NavPreset;
using Duskwarden::Model::NavPresetGroup;
using Duskwarden::Model::PlayMode;
using dw::parts::At;
using dw::parts::ObjectAt;

namespace {

using ItemType = NavigatorTargetList::ItemType;
using WeaponType = NavigatorTargetList::WeaponType;
using MapType = NavigatorTargetList::MapType;

// Entry numbers in paths start at 1 and are padded to two digits, so 3 gives SearchItem_03.
// BuildEntry makes the names in the same form.
constexpr const char* kDictionaryEntry = "Dictionary/items/list/grid/SearchItem_{0:00}";
constexpr const char* kPresetEntry = "Preset/list/grid/SearchItem_{0:00}";
constexpr const char* kPages = "Dictionary/items/list/pages";
constexpr const char* kCategoryRoot = "Dictionary/items/check_itemSubType/";
// kCategories, kCategoryWords and kFilterNumbers are read with the same index, as is itemTypes, so
// their order must stay the same. Index 2, for example, ties check_food to the word Food and the
// filters 6 and 7, which gives the objects Check_Food_6 and Check_Food_7.
constexpr std::array<const char*, 4> kCategories = {"check_weapon", "check_armor", "check_food", "check_miscellany"};
// ToggleCheckBox compares these words as literals after splitting a filter's name, so a word
// changed here must be changed there too. They must not contain an underscore, which is the
// separator.
constexpr std::array<const char*, 4> kCategoryWords = {"Weapon", "Armor", "Food", "Miscellany"};
// The filters of each category: weapon kinds (12 is the trap item type),
// armour slots, the two foods, material, enhancement and special.
const std::array<std::vector<int>, 4> kFilterNumbers = {std::vector<int>{1, 6, 4, 8, 5, 2, 7, 12},
                                                        std::vector<int>{1, 2, 3, 4, 5}, std::vector<int>{6, 7},
                                                        std::vector<int>{13, 9, 14}};
constexpr const char* kDotOn = "Ingame_Create_Search_Icon_Page_02";
constexpr const char* kDotOff = "Ingame_Create_Search_Box";
constexpr float kMaxSwipeTime = 3.f;
// How long SetItemPage keeps toggle events ignored after it has moved the toggles itself.
constexpr float kToggleBlockSeconds = 0.2f;
constexpr pf::Vector3 kPagesAt{554.f, -270.6f, 0.f};
constexpr int kTeamMap = 2;
// The option text of the preset tab. SetTypeButton compares with it and takes any other text as
// the dictionary.
constexpr const char* kPresetTab = "preset";

// Null while there is no session or the session has no game; callers test for that and pick their
// own default.
const GameContext* Game() {
    const Ingame* session = Ingame::inst();
    return session ? session->game.get() : nullptr;
}

// Does nothing for an empty reference, so parts that a template does not have can be passed
// without a test.
void Show(const pf::Ref<pf::SceneObject>& part, bool on) {
    if (pf::SceneObject* live = part.Get()) live->SetActive(on);
}

// .NET's int.TryParse: the whole text as a decimal number, else 0.
int NumberOrZero(const std::string& text) {
    // The parse must end exactly at the end of the text: "12" gives 12, while "12x", an empty text
    // and a number too large for int all give 0. Without the end test "12x" would pass as 12.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end ? value : 0;
}

// Either sign is enough: a running tutorial, or a game whose play mode is the tutorial one.
// Without a game only the first can apply.
bool IsTutorial() {
    if (dw::TutorialRunning()) return true;
    const GameContext* game = Game();
    return game && game->PlayMode() == static_cast<int>(PlayMode::TUTORIAL);
}

// Looks a preset up by its slot number and not by its position, since slots may have gaps. With
// slots 0 and 2 filled, asking for 1 gives null. The pointer points into the given list and lasts
// only as long as that list is unchanged.
const NavPreset* PresetInSlot(const NavigatorTargetList::Presets& presets, int slot) {
    const auto found = std::find_if(presets.begin(), presets.end(),
                                    [slot](const NavPreset& preset) { return preset.slotNum == slot; });
    return found == presets.end() ? nullptr : &*found;
}

pf::SceneObject* Child(pf::SceneObject& parent, const std::string& name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

// The list opens over the HUD: its controls draw above the HUD's (depth 5)
// and sit clear of the portrait at the bottom left and of the inventory ring
// at the right. Rows of buttons run from `kListLeftX` in steps of their width
// and a gap.
constexpr int kListDepth = 12;
constexpr float kListLeftX = -560.f;
constexpr float kListTabsY = 250.f;
constexpr float kListTypesY = 170.f;
constexpr float kListFiltersY = 90.f;
constexpr float kListGridX = -330.f;
constexpr float kListGridY = -20.f;
constexpr float kListCellWidth = 140.f;
constexpr float kListCellHeight = 120.f;
constexpr int kListCellsPerLine = 4;

// Makes a sprite with a hit area and the two components that BindClicks needs: ZuUIButton for the
// tap and ButtonProperty for the value the handler reads. The property is returned so that the
// caller can set its number or text.
ButtonProperty* Button(pf::SceneObject& parent, const std::string& name, float x, float y, int w, int h) {
    pf::SceneObject* made =
        dw::templates::Hit<pf::ui::Sprite>(parent, name.c_str(), x, y, w, h, kListDepth, pf::TemplateRoot::UI)
            ->gameObject();
    made->AddComponent<ZuUIButton>();
    return made->AddComponent<ButtonProperty>();
}

// The entries fill a grid of kListCellsPerLine a line, its first cell at the grid's place.
void LayOutEntries(pf::SceneObject& grid) {
    // The cell sizes here are the ones BuildEntry uses for its own positions, so a repositioned
    // grid and the built one agree.
    auto* layout = grid.AddComponent<pf::ui::Grid>();
    layout->maxPerLine = kListCellsPerLine;
    layout->cellWidth = kListCellWidth;
    layout->cellHeight = kListCellHeight;
}

void BuildEntry(pf::SceneObject& grid, int index, bool withNotUsedMark) {
    pf::SceneObject* entry = dw::templates::Place(
        grid, pf::Format("SearchItem_{0:00}", index + 1).c_str(), kListCellWidth * static_cast<float>(index % kListCellsPerLine),
        -kListCellHeight * static_cast<float>(index / kListCellsPerLine), pf::TemplateRoot::UI);
    // The hit area is 10 smaller than the cell each way, 130 by 110, so neighbouring entries do
    // not share an edge.
    dw::templates::HitOn<pf::ui::Widget>(*entry, static_cast<int>(kListCellWidth) - 10,
                                         static_cast<int>(kListCellHeight) - 10, kListDepth);
    entry->AddComponent<ZuUIButton>();
    // The number starts at 0 and has two readers: for dictionary entries it is the index into
    // items, for preset entries the slot number of the preset.
    entry->AddComponent<ButtonProperty>()->optionNumber = index;
    Child(*entry, "Tx_Icon")->AddComponent<pf::ui::TextureWidget>();
    for (const char* label : {"Label_Name", "Label_Point"}) Child(*entry, label)->AddComponent<pf::ui::Label>();
    std::vector<const char*> marks = {"selected", "nonMakeable", "randomDrop"};
    if (withNotUsedMark) marks.push_back("unableToUse");
    for (const char* mark : marks) Child(*entry, mark)->AddComponent<pf::ui::Sprite>();
}

} // namespace

// ---- NaviTargetItem ----

NaviTargetItem::NaviTargetItem(pf::Transform* entry) {
    // The entry may be null when the path was not found. The references then stay empty, and the
    // other methods test each one before use.
    Parent = pf::Ref<pf::SceneObject>(entry ? entry->gameObject() : nullptr);
    if (entry) ParentWidget = pf::Ref<pf::ui::Widget>(entry->gameObject()->GetComponent<pf::ui::Widget>());
    Icon = At<pf::ui::TextureWidget>(entry, "Tx_Icon");
    Name = At<pf::ui::Label>(entry, "Label_Name");
    Point = At<pf::ui::Label>(entry, "Label_Point");
    selectedItemIcon = ObjectAt(entry, "selected");
    nonMakeableIcon = ObjectAt(entry, "nonMakeable");
    randomIcon = ObjectAt(entry, "randomDrop");
    // Only preset entries are built with this mark. For dictionary entries the reference is empty,
    // which SetActiveRandomIcon relies on to do nothing.
    unableToUseIcon = ObjectAt(entry, "unableToUse");
    // Wipes whatever the template holds, so that an entry shows nothing until its first SetupInfo.
    if (Name) Name->SetText({});
    if (Point) Point->SetText({});
    if (Icon) Icon->SetMainTexture(nullptr);
    for (const auto* mark : {&selectedItemIcon, &nonMakeableIcon, &randomIcon, &unableToUseIcon}) Show(*mark, false);
}

// Draws one table row into the entry. A null row makes the whole entry transparent and empties it.
// The row is kept as a plain pointer and not owned, so it must outlive its stay in the entry.
void NaviTargetItem::SetupInfo(const ItemData* item, bool isSelected, bool isMakeable, bool isRandom) {
    if (!item) {
        SetWidgetAlpha(0.f);
        ClearItem();
        return;
    }
    SetWidgetAlpha(1.f);
    CompItem = item;
    SetItemIcon(item);
    // The grade colour goes in square brackets before the name, as a colour tag of the label:
    // argument 1 is printed first, then argument 0.
    if (Name) Name->SetText(pf::Format("[{1}]{0}", item->GetItemName(), item->GetGradeColor(false)));
    if (Point) Point->SetText(item->GetCompletePoint());
    Show(selectedItemIcon, isSelected);
    Show(nonMakeableIcon, !isMakeable);
    Show(randomIcon, isRandom);
}

// Empties the entry and drops its row, so that a tap on it finds no item. The alpha and the
// unable-to-use mark are left as they are; UpdateItemList sets both itself for a blank preset
// slot.
void NaviTargetItem::ClearItem() {
    CompItem = nullptr;
    if (Name) Name->SetText({});
    if (Point) Point->SetText({});
    ReleaseIcon();
    Show(selectedItemIcon, false);
    Show(nonMakeableIcon, false);
    Show(randomIcon, false);
}

void NaviTargetItem::SetItemIcon(const ItemData* item) {
    if (!item) {
        ReleaseIcon();
        return;
    }
    if (Icon) Icon->SetMainTexture(item->GetIconTexture());
}

// Takes the texture off both the material and the widget, as either can hold a reference to it
// that would keep the icon loaded.
void NaviTargetItem::ReleaseIcon() {
    pf::ui::TextureWidget* icon = Icon.Get();
    if (!icon) return;
    if (pf::Material* material = icon->GetMaterial()) material->SetMainTexture(nullptr);
    icon->SetMainTexture(nullptr);
}

// Despite its name this switches the unable-to-use mark. Showing it hides the random and
// not-makeable marks, so it must be called after SetupInfo, which sets those two. Hiding it does
// not bring them back.
void NaviTargetItem::SetActiveRandomIcon(bool show) {
    if (!unableToUseIcon) return;
    Show(unableToUseIcon, show);
    if (!show) return;
    Show(randomIcon, false);
    Show(nonMakeableIcon, false);
}

// Alpha hides the entry without deactivating it, so the object stays active in its grid.
void NaviTargetItem::SetWidgetAlpha(float alpha) {
    if (ParentWidget) ParentWidget->SetAlpha(alpha);
}

// The number is not padded here: 3 gives SearchItem_3, which the padded entry paths do not match.
// References already taken by the constructor are not affected by the new name.
void NaviTargetItem::SetupName(int n) {
    if (pf::SceneObject* entry = Parent.Get()) entry->SetName(pf::Format("SearchItem_{0}", n));
}

// ---- the template ----

void NavigatorTargetList::BuildTemplate(pf::SceneObject& list) {
    // Builds the object tree that FindParts and BindClicks later search by path. A renamed or
    // moved child must be changed in those two as well, since a path that finds nothing is skipped
    // without a message.
    list.AddComponent<pf::ui::Widget>();
    float tabX = kListLeftX + 20.f;
    for (const auto& [name, text] : {std::pair{"Tab_Dictionary", "dictionary"}, std::pair{"Tab_Preset", kPresetTab}}) {
        ButtonProperty* tab = Button(list, name, tabX, kListTabsY, 160, 60);
        tabX += 180.f;
        // OnClickTypeButton passes this text on to SetTypeButton, which chooses the page by it.
        tab->optionText = text;
        Child(*tab->gameObject(), "Sprite")->AddComponent<pf::ui::Sprite>();
    }
    Child(list, "UnableToUseDesc")->AddComponent<pf::ui::Label>();

    pf::SceneObject* dictionary = Child(list, "Dictionary");
    pf::SceneObject* items = Child(*dictionary, "items");
    for (int i = 1; i <= 4; ++i)
        Button(*items, pf::Format("BigType_0{0}", i), kListLeftX + 110.f * static_cast<float>(i - 1), kListTypesY, 100,
               70)
            ->optionNumber = i;
    pf::SceneObject* filters = Child(*items, "check_itemSubType");
    for (std::size_t c = 0; c < kCategories.size(); ++c) {
        pf::SceneObject* category = Child(*filters, kCategories[c]);
        // Only the weapons start visible; OnClickItemType and SetItemPage change which category
        // shows.
        category->SetActive(c == 0);
        bool first = true;
        float filterX = kListLeftX;
        for (int number : kFilterNumbers[c]) {
            // The name carries the filter itself: ToggleCheckBox splits Check_Weapon_6 into its
            // word and number to find out what to list.
            pf::SceneObject* filter =
                dw::templates::Place(*category, pf::Format("Check_{0}_{1}", kCategoryWords[c], number).c_str(), filterX,
                                     kListFiltersY, pf::TemplateRoot::UI);
            filterX += 95.f;
            pf::SceneObject* box =
                dw::templates::Hit<pf::ui::Sprite>(*filter, "Collider", 0.f, 0.f, 85, 60, kListDepth, pf::TemplateRoot::UI)
                    ->gameObject();
            auto* toggle = box->AddComponent<pf::ui::Toggle>();
            // Each category has its own toggle group, 300 to 303, so that choosing a filter in one
            // leaves the choice in the others alone.
            toggle->group = 300 + static_cast<int>(c);
            // The first filter of the other categories is on, so that a
            // category opens on a list; the weapons follow the worn weapon.
            toggle->Set(first && c != 0, false);
            first = false;
        }
    }
    pf::SceneObject* grid = dw::templates::Place(*Child(*items, "list"), "grid", kListGridX, kListGridY, pf::TemplateRoot::UI);
    LayOutEntries(*grid);
    for (int i = 0; i < maxItemCountPerPage; ++i) BuildEntry(*grid, i, false);
    pf::SceneObject* listRoot = grid->transform()->parent()->gameObject();
    pf::SceneObject* pages = Child(*listRoot, "pages");
    pages->AddComponent<pf::ui::Grid>();
    for (int i = 1; i <= pageDotCount; ++i)
        Child(*pages, pf::Format("Circle_{0:00}", i))->AddComponent<pf::ui::Sprite>();
    // The page buttons either side of the entries.
    Button(*listRoot, "Btn_Left", kListGridX - 105.f, kListGridY, 60, 60);
    Button(*listRoot, "Btn_Right",
           kListGridX + kListCellWidth * static_cast<float>(kListCellsPerLine - 1) + 105.f, kListGridY, 60, 60);

    pf::SceneObject* preset = Child(list, "Preset");
    pf::SceneObject* presetGrid =
        dw::templates::Place(*Child(*preset, "list"), "grid", kListGridX, kListGridY, pf::TemplateRoot::UI);
    LayOutEntries(*presetGrid);
    for (int i = 0; i < maxItemCountPerPage; ++i) BuildEntry(*presetGrid, i, true);
    pf::SceneObject* tabs = Child(*preset, "tabs");
    for (int i = 0; i < groupTabCount; ++i) {
        ButtonProperty* tab = Button(*tabs, pf::Format("Tab_{0}", i), kListLeftX + 110.f * static_cast<float>(i),
                                     kListTypesY, 100, 70);
        // The tab's position serves as the group number that OnClickGroupTab looks up.
        tab->optionNumber = i;
        Child(*tab->gameObject(), "Label_Name")->AddComponent<pf::ui::Label>();
    }
    Child(*preset, "Label_Empty")->AddComponent<pf::ui::Label>();
}

// ---- creation and showing ----

void NavigatorTargetList::FindParts() {
    pf::Transform* root = transform();
    // Empties the lists before filling them, but the onChange handlers added below are not removed
    // by this. A second run on the same object would make each filter change be handled twice.
    items.clear();
    presetItems.clear();
    for (int i = 1; i <= maxItemCountPerPage; ++i) {
        items.emplace_back(root->Find(pf::Format(kDictionaryEntry, i)));
        presetItems.emplace_back(root->Find(pf::Format(kPresetEntry, i)));
    }
    pageIconParent = ObjectAt(root, kPages);
    for (int i = 0; i < pageDotCount; ++i) {
        const std::string dot = pf::Format("{0}/Circle_{1:00}", kPages, i + 1);
        pageIcon[static_cast<std::size_t>(i)] = ObjectAt(root, dot);
        pageIconSpite[static_cast<std::size_t>(i)] = At<pf::ui::Sprite>(root, dot);
    }
    // Walks the children that each category really has, so a filter added to the template gets its
    // handler without a change here. A child without a Collider toggle is passed over.
    weaponToggles.clear();
    for (std::size_t c = 0; c < kCategories.size(); ++c) {
        itemTypes[c] = ObjectAt(root, std::string(kCategoryRoot) + kCategories[c]);
        pf::SceneObject* category = itemTypes[c].Get();
        if (!category) continue;
        for (int k = 0; k < category->transform()->ChildCount(); ++k) {
            pf::Transform* filter = category->transform()->GetChild(k);
            auto toggle = At<pf::ui::Toggle>(filter, "Collider");
            if (!toggle) continue;
            const std::string name = filter->gameObject()->Name();
            // The name is copied into the handler because it decides the filter. The toggle is
            // held by reference and looked up again when the event comes, in case it is gone by
            // then.
            toggle->onChange.emplace_back([this, toggle, name] {
                if (const pf::ui::Toggle* live = toggle.Get()) OnClickItemSubType(name, live->Value());
            });
        }
    }
    // Keeps the weapon filters by their number so that SetWeaponToggle can switch on the one for
    // the worn weapon.
    if (pf::SceneObject* weapons = itemTypes[0].Get())
        for (int key : kFilterNumbers[0]) {
            auto toggle = At<pf::ui::Toggle>(weapons->transform(), pf::Format("Check_Weapon_{0}/Collider", key));
            if (toggle) weaponToggles.emplace_back(static_cast<WeaponType>(key), toggle);
        }
    dictionaryButton = At<ZuUIButton>(root, "Tab_Dictionary");
    presetButton = At<ZuUIButton>(root, "Tab_Preset");
    dictionarySprite = At<pf::ui::Sprite>(root, "Tab_Dictionary/Sprite");
    presetSprite = At<pf::ui::Sprite>(root, "Tab_Preset/Sprite");
    dictionaryPage = ObjectAt(root, "Dictionary");
    presetPage = ObjectAt(root, "Preset");
    emptyPreset = At<pf::ui::Label>(root, "Preset/Label_Empty");
    unableToUseDesc = ObjectAt(root, "UnableToUseDesc");
    pageLeft = ObjectAt(root, "Dictionary/items/list/Btn_Left");
    pageRight = ObjectAt(root, "Dictionary/items/list/Btn_Right");
    for (int i = 0; i < groupTabCount; ++i) {
        const std::string tab = pf::Format("Preset/tabs/Tab_{0}", i);
        groupTabs[static_cast<std::size_t>(i)] = ObjectAt(root, tab);
        groupNames[static_cast<std::size_t>(i)] = At<pf::ui::Label>(root, tab + "/Label_Name");
    }
}

// Connects the buttons to their handlers. Like FindParts it is meant to run once, from Awake, as
// it only adds handlers.
void NavigatorTargetList::BindClicks() {
    pf::Transform* root = transform();
    // A path is bound only if both the tap component and its property are found. The property is
    // read at the time of the tap, so a number or text changed after binding still counts.
    auto bind = [this, root](const std::string& path, void (NavigatorTargetList::*handler)(const ButtonProperty&)) {
        auto tap = At<ZuUIButton>(root, path);
        auto property = At<ButtonProperty>(root, path);
        if (!tap || !property) return;
        tap->EventClick([this, property, handler] {
            if (const ButtonProperty* live = property.Get()) (this->*handler)(*live);
        });
    };
    bind("Tab_Dictionary", &NavigatorTargetList::OnClickTypeButton);
    bind("Tab_Preset", &NavigatorTargetList::OnClickTypeButton);
    for (int i = 1; i <= 4; ++i)
        bind(pf::Format("Dictionary/items/BigType_0{0}", i), &NavigatorTargetList::OnClickItemType);
    for (int i = 1; i <= maxItemCountPerPage; ++i) {
        bind(pf::Format(kDictionaryEntry, i), &NavigatorTargetList::OnClickSearchItem);
        bind(pf::Format(kPresetEntry, i), &NavigatorTargetList::OnClickPresetItem);
    }
    for (int i = 0; i < groupTabCount; ++i)
        bind(pf::Format("Preset/tabs/Tab_{0}", i), &NavigatorTargetList::OnClickGroupTab);
    for (const auto& [path, handler] :
         {std::pair{"Dictionary/items/list/Btn_Left", &NavigatorTargetList::SearchBeforePage},
          std::pair{"Dictionary/items/list/Btn_Right", &NavigatorTargetList::SearchNextPage}})
        if (auto tap = At<ZuUIButton>(root, path)) tap->EventClick([this, handler = handler] { (this->*handler)(); });
}

// The parts must be found before anything is shown, as the later calls use the references. In a
// tutorial the preset tab is hidden and no presets are requested. Otherwise the preset tab opens
// first, and InitPreset turns to the dictionary if it finds nothing to show.
void NavigatorTargetList::Awake() {
    FindParts();
    BindClicks();
    if (IsTutorial()) {
        ShowDictionaryOnly();
    } else {
        // No groups are loaded yet, so this only switches the tabs and pages; InitPreset fills the
        // entries.
        SetTypeButton(kPresetTab);
        const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        if (player && player->p_presetGroups) {
            presetGroups = *player->p_presetGroups;
            InitPreset();
        } else {
            RequestPresets();
        }
    }
    const GameContext* game = Game();
    Show(unableToUseDesc, game && static_cast<int>(game->GetMapType()) == kTeamMap);
}

void NavigatorTargetList::ShowDictionaryOnly() {
    if (presetButton) presetButton->gameObject()->SetActive(false);
    Show(presetPage, false);
    if (dictionaryButton) {
        dictionaryButton->gameObject()->SetActive(true);
        dictionaryButton->GrayScale(false);
    }
    Show(dictionaryPage, true);
}

// Asks the server for the preset groups. The reply comes later, so the preset page stays without
// content until then. Without a signed-in player there is nothing to ask for, and the preset tab
// is taken away.
void NavigatorTargetList::RequestPresets() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->p_user()) {
        ZuLogger::LogWarning("[NavigatorTargetList] no signed-in player: no presets");
        ShowDictionaryOnly();
        return;
    }
    pf::Ref<NavigatorTargetList> self(this);
    RequestDelegate::request<NavigatorPresetReply>(
        NavPresetApi::list(), false,
        [self](std::optional<RequestDelegateError> error, std::optional<NavigatorPresetReply> result) {
            if (error)
                ZuLogger::LogError(error->message);
            else if (!result || !result->navPresetGroups)
                ZuLogger::LogWarning("[NavigatorTargetList] the preset reply has no groups");
            // The list may have been destroyed while the request was under way, so the callback
            // holds a reference and looks again before touching it.
            NavigatorTargetList* list = self.Get();
            if (!list) return;
            if (!error && result && result->navPresetGroups) list->presetGroups = std::move(*result->navPresetGroups);
            // Runs after a failed request too: the groups are then still empty, and InitPreset
            // opens the dictionary in place of a blank preset page.
            list->InitPreset();
        });
}

// Runs on each showing: takes the back key, selects the filter of the weapon now worn and redraws.
// Without a player in the session the weapon type chosen before is kept.
void NavigatorTargetList::OnEnable() {
    dw::BackKeyStatusInScence() = BackKeyStatus::CLOSE;
    // The gesture component is found or added on the first showing and kept for later ones, so
    // they do not add a second.
    if (!touch) {
        touch = pf::Ref<TouchGesture>(gameObject()->GetComponent<TouchGesture>());
        if (!touch) touch = pf::Ref<TouchGesture>(gameObject()->AddComponent<TouchGesture>());
    }
    if (const Ingame* session = Ingame::inst(); session && session->player)
        selectedSubItemType = session->player->GetEquipedWeaponCategory();
    SetWeaponToggle(selectedSubItemType);
    // Redraws directly and does not count on the toggle events, since no toggle may match the worn
    // weapon.
    UpdateUI(GetItemList());
    touch->settings.maxSwipeTime = kMaxSwipeTime;
    touch->StartRoutine(touch->CheckHorizontalSwipes([this] { SearchNextPage(); }, [this] { SearchBeforePage(); }));
}

// Stopping the routine means its last line is not reached, so the flag must be cleared by hand.
// Otherwise the filters would go on ignoring taps after the list is opened again.
void NavigatorTargetList::OnDisable() {
    StopRoutine("BlockToggleStartEvent");
    isBlockingToggleEvent = false;
    dw::BackKeyStatusInScence() = BackKeyStatus::NONE;
}

// ---- presets ----

const NavPresetGroup* NavigatorTargetList::Group(int groupNum) const {
    // Searches by group number, not by position in the vector. The pointer points into
    // presetGroups, so it must not be kept across a new assignment to that vector.
    const auto found = std::find_if(presetGroups.begin(), presetGroups.end(),
                                    [groupNum](const NavPresetGroup& group) { return group.groupNum == groupNum; });
    return found == presetGroups.end() ? nullptr : &*found;
}

// Starts on group 0. If that group is missing, or is there without presets, the dictionary opens.
// In the second case the entries and tabs are filled first, so that the preset tab shows the empty
// notice when tapped.
void NavigatorTargetList::InitPreset() {
    selectedGroupIndex = 0;
    const NavPresetGroup* first = Group(0);
    if (!first) {
        SetTypeButton("dictionary");
        return;
    }
    UpdateItemList(presetItems, first->presets);
    UpdateGroupList();
    if (first->presets.empty()) SetTypeButton("dictionary");
}

void NavigatorTargetList::OnClickTypeButton(const ButtonProperty& button) { SetTypeButton(button.optionText); }

// Shows one of the two pages, raises the chosen tab's sprite and greys the other tab, which is
// also drawn at 0.9 of its height.
void NavigatorTargetList::SetTypeButton(const std::string& name) {
    const bool preset = name == kPresetTab;
    if (presetSprite) presetSprite->SetDepth(preset ? frontDepth : backDepth);
    if (dictionarySprite) dictionarySprite->SetDepth(preset ? backDepth : frontDepth);
    // Greying resets a button's scale: the scale comes after.
    if (presetButton) {
        presetButton->GrayScale(!preset);
        presetButton->transform()->SetLocalScale(preset ? pf::Vector3{1.f, 1.f, 1.f} : pf::Vector3{1.f, 0.9f, 1.f});
    }
    if (dictionaryButton) {
        dictionaryButton->GrayScale(preset);
        dictionaryButton->transform()->SetLocalScale(preset ? pf::Vector3{1.f, 0.9f, 1.f} : pf::Vector3{1.f, 1.f, 1.f});
    }
    Show(presetPage, preset);
    Show(dictionaryPage, !preset);
    if (presetGroups.empty()) return;
    // Redraws the presets even when the dictionary was chosen, so the selected and makeable marks
    // are worked out anew on each switch.
    if (const NavPresetGroup* group = Group(selectedGroupIndex)) UpdateItemList(presetItems, group->presets);
}

// A number without a group is ignored and the present choice stays. The group list is redrawn last
// because its greying depends on selectedGroupIndex.
void NavigatorTargetList::OnClickGroupTab(const ButtonProperty& button) {
    const NavPresetGroup* group = Group(button.optionNumber);
    if (!group) return;
    selectedGroupIndex = group->groupNum;
    UpdateItemList(presetItems, group->presets);
    UpdateGroupList();
}

// Draws a group's presets by slot: entry i shows the preset with slot number i, whatever the order
// of the list. If there are no presets at all, every entry is hidden and the empty notice is
// shown.
void NavigatorTargetList::UpdateItemList(std::vector<NaviTargetItem>& entries, const Presets& presets) {
    if (emptyPreset) emptyPreset->gameObject()->SetActive(presets.empty());
    for (NaviTargetItem& entry : entries) Show(entry.Parent, !presets.empty());
    const MapType map = navigator::CurrentMapType();
    // Read once for the whole redraw, so that all entries are judged against the same held items.
    const std::vector<FieldItem> held = GetHaveItems();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        NaviTargetItem& entry = entries[i];
        const NavPreset* preset = PresetInSlot(presets, static_cast<int>(i));
        const ItemData* row = preset ? navigator::ItemRow(preset->item) : nullptr;
        if (!row) {
            // A free slot, or a preset whose item has no table row, is blanked but kept at full
            // alpha. SetupInfo with a null row would make the entry transparent instead.
            entry.ClearItem();
            entry.SetActiveRandomIcon(false);
            entry.SetWidgetAlpha(1.f);
            continue;
        }
        const std::vector<NavigatorMaterialData> tree = row->GetTotalMaterials(0, map);
        entry.SetupInfo(row, row->code == selectedItemCode, IsMakeable(*row, tree, held), IsRandomDrop(tree));
        // Must follow SetupInfo: for an item that cannot be used on this map it hides the random
        // and not-makeable marks just set.
        entry.SetActiveRandomIcon(!CheckUsableItem(map, row->code));
    }
}

void NavigatorTargetList::UpdateGroupList() {
    const int count = static_cast<int>(presetGroups.size());
    for (int i = 0; i < groupTabCount; ++i) {
        pf::SceneObject* tab = groupTabs[static_cast<std::size_t>(i)].Get();
        if (!tab) continue;
        // The first tabs, as many as there are groups, are shown, while the name comes from the
        // group numbered i. Groups are thus expected to be numbered from 0 without gaps; a tab
        // whose number is missing keeps its old text.
        tab->SetActive(i < count);
        if (auto* button = tab->GetComponent<ZuUIButton>()) button->GrayScale(i != selectedGroupIndex);
        const NavPresetGroup* group = Group(i);
        pf::ui::Label* name = groupNames[static_cast<std::size_t>(i)].Get();
        if (group && name)
            name->SetText(group->groupName.empty() ? LocalizationDB::Dynamic("즐겨찾기") : group->groupName);
    }
}

// Chooses a preset as the target. Free slots and items not usable on the present map are ignored.
// The code is stored before the redraw at the end, which moves the selected mark to the new entry.
void NavigatorTargetList::OnClickPresetItem(const ButtonProperty& button) {
    const NavPresetGroup* group = Group(selectedGroupIndex);
    Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::inst();
    if (!group || group->presets.empty() || !navigator) return;
    const NavPreset* preset = PresetInSlot(group->presets, button.optionNumber);
    if (!preset || !CheckUsableItem(navigator::CurrentMapType(), preset->item)) return;
    selectedItemCode = preset->item;
    navigator->OnClickTarget(preset->item);
    UpdateItemList(presetItems, group->presets);
}

// ---- dictionary ----

NavigatorTargetList::Items NavigatorTargetList::GetItemList() const {
    // Gathers the rows for the selected types. For guns the bullets come first and for bows the
    // arrows, ahead of the weapons themselves, so a player finds the ammunition on the first page.
    const ItemDB* table = GameDB::item();
    if (!table) return {};
    Items list;
    if (selectedSubItemType == WeaponType::GUN)
        list = table->FindLoadableItem(LoadableType::BULLET);
    else if (selectedSubItemType == WeaponType::BOW)
        list = table->FindLoadableItem(LoadableType::ARROW);
    const Items typed = table->FindItemsByTypes(navigator::CurrentMapType(), selectedItemType, selectedSubItemType);
    list.insert(list.end(), typed.begin(), typed.end());
    return list;
}

// Takes a new list and redraws from currentPage, which is not reset here; ToggleCheckBox sets it
// to 0 when the filter changes.
void NavigatorTargetList::UpdateUI(Items list) {
    targetItemList = std::move(list);
    if (targetItemList.empty()) {
        UpdateSearchListPage(currentPage, maxPage);
        return;
    }
    const int count = static_cast<int>(targetItemList.size());
    // Rounds up, so a part-filled page counts as one. If a page held 8, then 16 items would give 2
    // pages and 17 would give (17 + 7) / 8 = 3.
    maxPage = (count + maxItemCountPerPage - 1) / maxItemCountPerPage;
    for (int i = 0; i < pageDotCount; ++i) Show(pageIcon[static_cast<std::size_t>(i)], i < maxPage);
    UpdateSearchListPage(currentPage, maxPage);
    if (pf::SceneObject* dots = pageIconParent.Get()) {
        // The dots are laid out after the unused ones have been hidden, and the row is then put
        // back at its fixed place.
        if (auto* grid = dots->GetComponent<pf::ui::Grid>()) grid->Reposition();
        dots->transform()->SetLocalPosition(kPagesAt);
    }
}

// Builds the list again and redraws it on the same page, so the marks follow changes in held items
// or areas.
void NavigatorTargetList::UpdateIconState() { UpdateUI(GetItemList()); }

// Draws one page of the list. The page is clamped, so the callers may ask for one too few or one
// too many: with 3 pages, asking for 3 stays on 2, and asking for -1 stays on 0. There is no
// wrapping round.
void NavigatorTargetList::UpdateSearchListPage(int page, int pageCount) {
    page = std::max(page, 0);
    // With a page count of 0 this gives -1. The page test in the loop below then blanks the
    // entries before a negative index can be used.
    if (page >= pageCount) page = pageCount - 1;
    SetActiveArrow(page, pageCount);
    // Stores the clamped page, so repeated swipes at the end do not count up and have to be
    // undone.
    currentPage = page;
    for (int i = 0; i < pageDotCount; ++i) {
        pf::ui::Sprite* dot = pageIconSpite[static_cast<std::size_t>(i)].Get();
        if (!dot) continue;
        dot->SetSpriteName(i == page ? kDotOn : kDotOff);
        dot->SetDimensions(i == page ? 18 : 16, i == page ? 18 : 16);
    }
    const std::vector<FieldItem> held = GetHaveItems();
    const MapType map = navigator::CurrentMapType();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        NaviTargetItem& entry = items[static_cast<std::size_t>(i)];
        // Position in the whole list: if a page held 8, entry 3 of page 2 would be item 19.
        // Entries past the end of the last page are blanked.
        const int index = page * maxItemCountPerPage + i;
        if (page < 0 || index >= static_cast<int>(targetItemList.size())) {
            entry.ClearItem();
            continue;
        }
        const ItemData* item = targetItemList[static_cast<std::size_t>(index)];
        const std::vector<NavigatorMaterialData> tree = item->GetTotalMaterials(0, map);
        entry.SetupInfo(item, item->code == selectedItemCode, IsMakeable(*item, tree, held), IsRandomDrop(tree));
    }
}

void NavigatorTargetList::SearchNextPage() { UpdateSearchListPage(currentPage + 1, maxPage); }

void NavigatorTargetList::SearchBeforePage() { UpdateSearchListPage(currentPage - 1, maxPage); }

void NavigatorTargetList::SetActiveArrow(int page, int pageCount) {
    Show(pageLeft, page != 0);
    Show(pageRight, page + 1 != pageCount);
}

// Turns a filter's object name into a selection and redraws from the first page. Check_Weapon_6
// selects weapon type 6 and no item type, Check_Food_7 selects item type 7 and no weapon type.
// Both are first set to NONE, so that nothing of the previous filter remains.
void NavigatorTargetList::ToggleCheckBox(const std::string& name) {
    const std::vector<std::string> parts = pf::Split(name, '_');
    const std::string word = parts.size() > 1 ? parts[1] : std::string();
    const int number = parts.size() > 2 ? NumberOrZero(parts[2]) : 0;
    selectedItemType = ItemType::NONE;
    selectedSubItemType = WeaponType::NONE;
    currentPage = 0;
    if (word == "Weapon") {
        // The trap filter stands among the weapons but is an item type: Check_Weapon_12 must set
        // the item type and leave the weapon type at NONE.
        if (number == static_cast<int>(ItemType::TRAP))
            selectedItemType = ItemType::TRAP;
        else
            selectedSubItemType = static_cast<WeaponType>(number);
    } else if (word == "Armor" || word == "Food" || word == "Miscellany") {
        selectedItemType = static_cast<ItemType>(number);
    }
    UpdateUI(GetItemList());
}

// Shows one category and hides the others. Button numbers start at 1 and the array at 0, so button
// 2 shows index 1.
void NavigatorTargetList::OnClickItemType(const ButtonProperty& button) {
    const int index = button.optionNumber - 1;
    if (index < 0 || index >= static_cast<int>(itemTypes.size())) return;
    for (std::size_t c = 0; c < itemTypes.size(); ++c) Show(itemTypes[c], static_cast<int>(c) == index);
    pf::SceneObject* category = itemTypes[static_cast<std::size_t>(index)].Get();
    if (!category) return;
    // Showing a category does not change its toggles, so no change event can be counted on. The
    // filter already switched on is looked up and applied here; if none is on, the list stays as
    // it was.
    for (int k = 0; k < category->transform()->ChildCount(); ++k) {
        pf::Transform* filter = category->transform()->GetChild(k);
        if (auto toggle = At<pf::ui::Toggle>(filter, "Collider"); toggle && toggle->Value())
            ToggleCheckBox(filter->gameObject()->Name());
    }
}

// Choosing a filter also switches another one off, and that event must not start a search. Events
// are ignored as well while SetItemPage is moving the toggles.
void NavigatorTargetList::OnClickItemSubType(const std::string& objectName, bool on) {
    if (isBlockingToggleEvent || !on) return;
    ToggleCheckBox(objectName);
}

void NavigatorTargetList::SetWeaponToggle(WeaponType type) {
    for (auto& [key, toggle] : weaponToggles)
        if (pf::ui::Toggle* live = toggle.Get()) live->Set(key == type, true);
}

// Opens the filter and page on which an item stands and returns its entry number on that page, or
// -1 if it has no row or is not in the filtered list. If a page held 8, position 17 would open
// page 2 and return 1.
int NavigatorTargetList::SetItemPage(std::int32_t itemCode) {
    const ItemData* item = navigator::ItemRow(itemCode);
    if (!item) return -1;
    const std::string filterName = Duskwarden::Model::ItemTypeExtension::GetNavigatorObejctName(item->itemType(),
                                                                                                item->weaponType);
    ToggleCheckBox(filterName);
    const int category = Duskwarden::Model::ItemTypeExtension::GetNavigatorCategoryIndex(item->itemType());
    for (std::size_t c = 0; c < itemTypes.size(); ++c) Show(itemTypes[c], static_cast<int>(c) == category);
    // The routine is started only while the object is active in the scene. It raises the flag that
    // keeps the toggle changes below from being taken for taps.
    if (gameObject()->ActiveInHierarchy()) StartRoutine(BlockToggleStartEvent(), "BlockToggleStartEvent");
    if (category >= 0 && category < static_cast<int>(itemTypes.size()))
        if (pf::SceneObject* holder = itemTypes[static_cast<std::size_t>(category)].Get())
            for (int k = 0; k < holder->transform()->ChildCount(); ++k) {
                pf::Transform* filter = holder->transform()->GetChild(k);
                const bool match = filter->gameObject()->Name() == filterName;
                if (auto toggle = At<pf::ui::Toggle>(filter, "Collider")) toggle->Set(match, true);
                // Applied again once the matching toggle is on, so the list and page follow this
                // filter. The toggles after it are only switched off, and an off event is ignored,
                // so the list still holds when it is searched below.
                if (match) ToggleCheckBox(filterName);
            }
    // Compares row pointers, not codes, so the lookup and the list must both give rows of the same
    // item table.
    const auto found = std::find(targetItemList.begin(), targetItemList.end(), item);
    if (found == targetItemList.end()) return -1;
    const int index = static_cast<int>(found - targetItemList.begin());
    UpdateSearchListPage(index / maxItemCountPerPage, maxPage);
    return index % maxItemCountPerPage;
}

// Started under its own name so that OnDisable can stop it part way.
pf::Routine NavigatorTargetList::BlockToggleStartEvent() {
    isBlockingToggleEvent = true;
    co_await pf::WaitForSeconds(kToggleBlockSeconds);
    isBlockingToggleEvent = false;
}

void NavigatorTargetList::OnClickSearchItem(const ButtonProperty& button) {
    const int slot = button.optionNumber;
    if (slot < 0 || slot >= static_cast<int>(items.size())) {
        ZuLogger::LogError(pf::Format("[NavigatorTargetList] over index  = {0}", slot));
        return;
    }
    // The entry itself holds the row drawn in it, so the page need not be reckoned in. A blank
    // entry has none and ends in the warning.
    const ItemData* item = items[static_cast<std::size_t>(slot)].GetItem();
    Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::inst();
    if (!item || !navigator) {
        ZuLogger::LogWarning("[NavigatorTargetList] GetItem() is null");
        return;
    }
    // An item that cannot be used on this map is shown in the list, but a tap on it does nothing.
    if (CheckUsableItem(navigator::CurrentMapType(), item->code)) navigator->OnClickTarget(item->code);
}

// Closes with a fade if the object has one; a further tap during the fade is ignored so that it
// does not start again. Without a fade the object is switched off at once.
void NavigatorTargetList::OnClckClose() {
    if (auto* fade = gameObject()->GetComponent<FadeControl>()) {
        if (!fade->IsFading()) fade->FadeOut();
        return;
    }
    gameObject()->SetActive(false);
}

void NavigatorTargetList::OnClearTextureRf() {
    // This drops the rows along with the textures, so the dictionary entries stay blank and do not
    // answer taps until a page is drawn again.
    for (NaviTargetItem& entry : items) entry.ClearItem();
}

// ---- the marks ----

bool NavigatorTargetList::CheckUsableItem(MapType mapType, std::int32_t code) {
    // A code without a table row counts as not usable, so callers need not test for the row first.
    const ItemData* row = navigator::ItemRow(code);
    return row && std::find(row->mapTypeList.begin(), row->mapTypeList.end(), mapType) != row->mapTypeList.end();
}

std::vector<FieldItem> NavigatorTargetList::GetHaveItems() { return navigator::HeldItems(); }

bool NavigatorTargetList::IsMakeable(const ItemData& item, const std::vector<NavigatorMaterialData>& tree,
                                     const std::vector<FieldItem>& held) {
    // Decides whether the target can still be obtained on this map. An item without materials must
    // itself be obtainable; one with materials needs its basic ones, those not made from anything
    // else. If the tree lists B, C and D, and only B has materials, then C and D are checked.
    const MapType map = navigator::CurrentMapType();
    if (!CheckUsableItem(map, item.code)) return false;
    Items missing;
    if (item.IsExsitMaterial(map)) {
        // If the target is already held, nothing is missing: the empty list passes IsDropable and
        // the item counts as makeable. Held items matter here for the target only, not for its
        // materials.
        const bool holdsTarget = std::any_of(held.begin(), held.end(),
                                             [&item](const FieldItem& have) { return have.item == item.code; });
        if (!holdsTarget)
            for (const NavigatorMaterialData& entry : tree)
                if (entry.item && !entry.item->IsExsitMaterial(map)) missing.push_back(entry.item);
    } else {
        missing.push_back(&item);
    }
    return IsDropable(missing);
}

bool NavigatorTargetList::IsDropable(const Items& list) {
    // True unless some item on the list has lost all its areas; an empty list is true. Without a
    // game there are no restrictions to look at, so the answer is true as well.
    const GameContext* game = Game();
    if (!game) return true;
    const MapType map = navigator::CurrentMapType();
    for (const ItemData* item : list) {
        const auto placed = game->GetPlacedFields(map, *item);
        // An item not placed in any area passes here; IsRandomDrop marks those. The test is also
        // needed because all_of is true for an empty range and would report such an item as
        // closed.
        if (!placed || placed->empty()) continue;
        // One open area is enough. Of two areas, one banned for good and one banned but not for
        // good, the second still keeps the item obtainable.
        const bool closedForGood = std::all_of(placed->begin(), placed->end(), [game](const auto& area) {
            return area.second == FieldStatus::Ban && game->IsForeverRestriction(area.first);
        });
        if (closedForGood) return false;
    }
    return true;
}

bool NavigatorTargetList::IsRandomDrop(const std::vector<NavigatorMaterialData>& tree) {
    // True if at least one basic material of the tree has no listed area on this map, so that no
    // place can be named for it. Materials that are themselves crafted are skipped, and an empty
    // tree gives false.
    const FieldTypeDB* fields = GameDB::fieldType();
    if (!fields) return false;
    const MapType map = navigator::CurrentMapType();
    return std::any_of(tree.begin(), tree.end(), [fields, map](const NavigatorMaterialData& entry) {
        if (!entry.item || entry.item->IsExsitMaterial(map)) return false;
        const auto placed = fields->FindPlacedItemData(map, entry.item->code);
        return !placed || placed->entries.empty();
    });
}
