/*
 * Paints one animal from two rows of the monster table: the island row, which gives picture, name
 * and description on both tabs, and the row of the map being shown, which gives areas and drops
 * and may be missing. Opening the popup and the arrows go through ChangeData, which fetches the
 * island row and then calls SetUI; the tabs call SetUI alone and reuse the island row already
 * held. SetUI repaints everything, and the class and map it stores are where the next arrow or tab
 * starts from. The area sprites are gathered once at creation, keyed by the number in their
 * object's name, and are only recoloured afterwards.
 */
#include "features/codex/dictionary/ZuUIL_Dictionary_WildAnimalsPopup.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/MonsterDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"

using Duskwarden::Model::MapType;
using Duskwarden::Model::SupplyBoxType;

namespace {

// Registering the two tabs and lighting one of them must use the same group, so all three calls
// share this constant.
constexpr ZuE_TOOGLE_GROUP kMobAreaTabs = ZuE_TOOGLE_GROUP::L_Dictionary_MobArea;

// Asked for again at each use rather than kept; callers treat null as a table without rows.
const MonsterDB* MonsterTable() { return GameDB::monster(); }

} // namespace

// --- a drop cell ---

void ZuUIL_Dictionary_WildAnimalsPopup_Item::_Init() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Texture_Icon", _texIcon, false);
    ZuObjectFinder::FindComponent(self, "Spr_RandomIcon", _sprIcon, false);
    ZuObjectFinder::FindComponent(self, "Label_Figure", _lblName, false);
    ZuUIButton::EventClick(self, [this] { OnClick_Btn_Info(); });
    // Both captions are fetched once here, and SetData picks one of them for each entry it is
    // given.
    _textSelect = LocalizationDB::Dynamic("DICTIONARY_WILDMONSTER_INFO_01");
    _textRandom = LocalizationDB::Dynamic("DICTIONARY_WILDMONSTER_INFO_02");
}

void ZuUIL_Dictionary_WildAnimalsPopup_Item::SetData(const std::any& data) {
    const auto* entry = std::any_cast<InfoItemData>(&data);
    // With data of another type the cell keeps its old look, but the cleared flag makes
    // OnClick_Btn_Info ignore touches.
    _hasData = entry != nullptr;
    if (!entry) return;
    if (const ItemData* item = entry->p_itemData()) {
        // Each branch switches one icon on and the other off, because the same cell may have shown
        // the other kind of entry before.
        if (_texIcon) {
            _texIcon->gameObject()->SetActive(true);
            _texIcon->SetMainTexture(item->GetIconTexture());
        }
        if (_sprIcon) _sprIcon->gameObject()->SetActive(false);
        if (_lblName) _lblName->SetText(_textSelect);
        // The caption only tells what kind of drop this is; the item's name, or the box names in
        // the other branch, is kept for the tooltip.
        _contents = item->GetItemName();
    } else {
        if (_sprIcon) _sprIcon->gameObject()->SetActive(true);
        if (_texIcon) {
            _texIcon->SetMainTexture(nullptr);
            _texIcon->gameObject()->SetActive(false);
        }
        if (_lblName) _lblName->SetText(_textRandom);
        _contents = entry->p_typeContents();
    }
}

void ZuUIL_Dictionary_WildAnimalsPopup_Item::OnClick_Btn_Info() {
    if (!_hasData) return;
    if (auto* box = ZuUIManager::Instance().p_tooltipBox())
        box->ShowMessage(std::string(), _contents, gameObject(), E_DIRECTION::Top, 0.f, 0.f);
}

// --- the popup ---

void ZuUIL_Dictionary_WildAnimalsPopup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    Hit<pf::ui::Sprite>(root, "Sprite_Black", 0, 0, 1280, 720, 0);
    dw::templates::Button(root, "Button_Close", 560, 320, 12, false);
    dw::templates::Button(root, "Button_Left", -600, 0, 12, false);
    dw::templates::Button(root, "Button_Right", 600, 0, 12, false);
    for (const char* tab : {"Tab_Classic", "Tab_Team"}) {
        // The fifth character tells the tabs apart: 'C' in Tab_Classic puts it at x 100, 'T' in
        // Tab_Team at x 300.
        pf::SceneObject* object = Hit<pf::ui::Sprite>(root, tab, tab[4] == 'C' ? 100 : 300, 300, 180, 60, 12)->gameObject();
        Place(*object, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(13);
        Caption(*object, "Label", 0, 0, 14);
    }
    Place(root, "Texture_Mob", -350, 60)->AddComponent<pf::ui::TextureWidget>()->SetDepth(11);
    for (const char* label : {"Label_Name", "Label_Health", "Label_Offence", "Label_Defence", "Label_MobContents",
                              "Label_AreaDesc", "Label_Area", "Label_Item"})
        Caption(root, label, 0, 0, 12);
    for (const char* map : {"Tarsel", "Seoul"}) {
        pf::SceneObject* group = Place(root, map, 250, 80);
        // Tarsel gets areas 1 to 22 and Seoul 101 to 112. The number becomes the object's name,
        // which FillAreas reads back as the area code, so these names must stay plain numbers.
        const int first = map[0] == 'T' ? 1 : 101;
        const int last = map[0] == 'T' ? 22 : 112;
        // Six areas to a row, 60 apart. Code 8 of Tarsel is 7 steps from the first: 7 % 6 = 1
        // gives x 60, 7 / 6 = 1 gives y -60, so it is the second sprite of the second row.
        for (int code = first; code <= last; ++code)
            Place(*group, std::to_string(code).c_str(), float((code - first) % 6) * 60.f, float((code - first) / 6) * -60.f)
                ->AddComponent<pf::ui::Sprite>()
                ->SetDepth(12);
    }
    pf::SceneObject* drops = Place(root, "ScrollView_Item", 250, -220);
    drops->AddComponent<pf::ui::Panel>()->SetClipping(pf::ui::Clipping::SoftClip);
    Place(*drops, "Grid", 0, 0)->AddComponent<pf::ui::Grid>();
    drops->AddComponent<ZuUIScrollView>()->p_findAlreadyItem(false);
    // The cell is built beside the scroll view, not inside its grid; _OnCreate finds it by this
    // name and hands it over as the template.
    pf::SceneObject* cell = Hit<pf::ui::Sprite>(root, "WildAnimalsItem", 0, 0, 90, 90, 13)->gameObject();
    Place(*cell, "Texture_Icon", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(14);
    Place(*cell, "Spr_RandomIcon", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(14);
    Caption(*cell, "Label_Figure", 0, -40, 15);
    root.AddComponent<ZuUIL_Dictionary_WildAnimalsPopup>();
}

// Collects the sprites whose object name is an area code. Sprites with other names are passed
// over, so a map may hold decoration as well; a missing root leaves the dictionary empty and later
// colouring has nothing to do.
void ZuUIL_Dictionary_WildAnimalsPopup::FillAreas(pf::SceneObject* root, std::map<int, pf::Ref<pf::ui::Sprite>>& dic) {
    if (!root) return;
    for (pf::ui::Sprite* sprite : root->GetComponentsInChildren<pf::ui::Sprite>(true)) {
        const std::string& name = sprite->gameObject()->Name();
        int code = 0;
        const char* end = name.data() + name.size();
        auto [ptr, ec] = std::from_chars(name.data(), end, code);
        // The whole name has to be a positive number: "12" is taken, while "12a" stops before the
        // end, "0" and "-3" are not positive, and a number too large for an int sets the error
        // code.
        if (name.empty() || ec != std::errc() || ptr != end || code <= 0) continue;
        dic.emplace(code, pf::Ref<pf::ui::Sprite>(sprite)); // the first found wins
    }
}

void ZuUIL_Dictionary_WildAnimalsPopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Label_Name", _lblName, false);
    ZuObjectFinder::FindComponent(self, "Label_Health", _lblHealth, false);
    ZuObjectFinder::FindComponent(self, "Label_Offence", _lblOffence, false);
    ZuObjectFinder::FindComponent(self, "Label_Defence", _lblDefence, false);
    ZuObjectFinder::FindComponent(self, "Label_MobContents", _lblDesc, false);
    ZuObjectFinder::FindComponent(self, "Label_AreaDesc", _lblAreaDesc, false);
    ZuObjectFinder::FindComponent(self, "Texture_Mob", _texMob, false);
    ZuObjectFinder::FindComponent(self, "ScrollView_Item", _scr, false);
    _goTarsel = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Tarsel"));
    _goSeoul = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Seoul"));
    if (pf::SceneObject* cell = ZuObjectFinder::FindChild(self, "WildAnimalsItem")) {
        // Added only when the template does not carry it already, so a cell never gets two of
        // them.
        if (!cell->GetComponent<ZuUIL_Dictionary_WildAnimalsPopup_Item>())
            cell->AddComponent<ZuUIL_Dictionary_WildAnimalsPopup_Item>();
        if (_scr) _scr->SetTemplate(cell);
        // The cell serves only as a pattern, so it is hidden itself.
        cell->SetActive(false);
    }
    ZuUIButton::EventClick(self, "Button_Left", [this] { OnClick_Btn_Left(); });
    ZuUIButton::EventClick(self, "Button_Right", [this] { OnClick_Btn_Rigth(); });
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.SetUILabel(ZuUITabButton::EventClick(kMobAreaTabs, self, "Tab_Classic", [this] { OnClick_Tab_Classic(); }),
                  "Label", "LOBBY_START_MULTI_NAME_01", true);
    ui.SetUILabel(ZuUITabButton::EventClick(kMobAreaTabs, self, "Tab_Team", [this] { OnClick_Tab_Tab_Team(); }),
                  "Label", "LOBBY_START_MULTI_NAME_02", true);
    ui.SetUILabel(self, "Label_Area", "출몰지역", true);
    ui.SetUILabel(self, "Label_Item", "DICTIONARY_WILDMONSTER_INFO_TITLE_01", true);
    // Has to follow the lookup of the two map roots above, since their children are what is
    // searched.
    FillAreas(_goTarsel.Get(), _dicMapTarsel);
    FillAreas(_goSeoul.Get(), _dicMapSeoul);
}

void ZuUIL_Dictionary_WildAnimalsPopup::_SetData(const std::any& data) {
    const auto* mobClass = std::any_cast<int>(&data);
    // The cast matches only an int; any other type, like class 0, leaves the popup as it was.
    if (!mobClass || *mobClass == 0) return;
    ChangeData(*mobClass, MapType::TARSEL);
    // Comes after ChangeData: once the type is the island, OnClick_Tab_Classic finds nothing to
    // change, so lighting the tab cannot cause a second repaint.
    ZuUITabButton::ActiveTabButtonUI(kMobAreaTabs, "Tab_Classic");
}

// Moves to another animal. The island row is looked up whatever map is asked for, as it supplies
// the picture and texts; without one nothing is repainted and no voice is played.
void ZuUIL_Dictionary_WildAnimalsPopup::ChangeData(int mobClass, MapType type) {
    const MonsterDB* table = MonsterTable();
    _orgData = table ? table->Find(mobClass, MapType::TARSEL) : nullptr;
    if (!_orgData) return;
    SetUI(_orgData->monsterClass, type);
    // SetUI has just set _data for the requested map, so this test must come after it. An animal
    // that does not appear on that map is still painted from its island row, but silently.
    if (_data) ZuSoundManager::Instance().PlayMonsterSound(_data->monsterClass, ZuE_CHARACTER_SITUATION::MEET, false);
}

// Repaints the popup for a class on one map. It relies on _orgData belonging to the same class,
// which ChangeData sees to; the tabs keep to this by passing the stored _index.
void ZuUIL_Dictionary_WildAnimalsPopup::SetUI(int mobClass, MapType type) {
    const MonsterDB* table = MonsterTable();
    _data = table ? table->Find(mobClass, type) : nullptr;
    _type = type;
    _index = mobClass;
    if (_orgData) {
        if (_texMob) _texMob->SetMainTexture(_orgData->GetFullTexture());
        if (_lblName) _lblName->SetText(_orgData->GetName());
        if (_lblDesc) _lblDesc->SetText(_orgData->GetDesc());
    }
    // The map's own numbers come first; the island's stand in when the animal has no row on this
    // map.
    const MonsterData* stats = _data ? _data : _orgData;
    if (stats) {
        if (_lblOffence) _lblOffence->SetText(std::to_string(stats->attack));
        if (_lblDefence) _lblDefence->SetText(std::to_string(stats->defence));
        if (_lblHealth) _lblHealth->SetText(std::to_string(stats->health));
    }
    const auto& dic = type == MapType::TARSEL ? _dicMapTarsel : _dicMapSeoul;
    // Every area is lit first, which is also the final state for a row that names no area, since
    // SetMapUI is then not called.
    AllSelectMap(dic);
    // Reads _data, so it must run after the lookup above and before the early return below, or the
    // previous animal's drops would stay in the list.
    SetItemUI();
    if (_goTarsel) _goTarsel->SetActive(type == MapType::TARSEL);
    if (_goSeoul) _goSeoul->SetActive(type == MapType::SEOUL);
    if (!_data) {
        // An empty list of places matches no code, so every area turns grey.
        SetMapUI({}, dic);
        if (_lblAreaDesc) _lblAreaDesc->SetText(LocalizationDB::Dynamic("출현하지 않음"));
        return;
    }
    const std::string places = _data->monsterPlaceDesc();
    const std::size_t count = _data->appearFieldTypes.size();
    // The bare place text stays only when the row lists no area. Two codes, say 3 and 7, take the
    // first format and light both sprites; a single code takes the second.
    std::string text = places;
    if (count > 1)
        text = LocalizationDB::StringFormat("중에 한 곳에서 출현", places);
    else if (count == 1)
        text = LocalizationDB::StringFormat("에 출현", places);
    if (_lblAreaDesc) _lblAreaDesc->SetText(text);
    if (count > 0) SetMapUI(_data->appearFieldTypes, dic);
}

void ZuUIL_Dictionary_WildAnimalsPopup::AllSelectMap(const std::map<int, pf::Ref<pf::ui::Sprite>>& dic) {
    for (const auto& [code, sprite] : dic) {
        if (!sprite) continue;
        sprite->SetColor(pf::Color{1.f, 1.f, 1.f, 1.f});
        sprite->SetGray(false);
    }
}

void ZuUIL_Dictionary_WildAnimalsPopup::SetMapUI(const std::vector<std::int32_t>& places,
                                                 const std::map<int, pf::Ref<pf::ui::Sprite>>& dic) {
    // Walks the sprites rather than the places, so a place without a sprite on this map is simply
    // ignored.
    for (const auto& [code, sprite] : dic) {
        if (!sprite) continue;
        const bool lit = std::find(places.begin(), places.end(), code) != places.end();
        sprite->SetColor(lit ? pf::Color{1.f, 1.f, 1.f, 1.f} : pf::Color{0.5f, 0.5f, 0.5f, 1.f});
        sprite->SetGray(!lit);
    }
}

void ZuUIL_Dictionary_WildAnimalsPopup::SetItemUI() {
    std::vector<InfoItemData> entries;
    if (_data) {
        const ItemDB* items = GameDB::item();
        for (std::int32_t code : _data->fixedDropItem) {
            const ItemData* item = nullptr;
            // A code the item table does not know is left out rather than shown as an empty cell.
            if (items && items->TryFind(code, item) && item) entries.emplace_back(item);
        }
        if (!_data->supplyBoxTypes.empty()) {
            std::string boxes;
            for (SupplyBoxType box : _data->supplyBoxTypes) {
                // NONE is skipped before the line break is added, so it leaves no blank line:
                // NONE, A, B gives A and B on two lines.
                if (box == SupplyBoxType::NONE) continue;
                if (!boxes.empty()) boxes += "\n";
                boxes += LocalizationDB::Dynamic("MonsterView/Item/" + PfEnumTable(box).ToString(box));
            }
            entries.emplace_back(boxes);
        }
    }
    if (ZuUIScrollView* list = _scr.Get()) {
        // Handed over even when empty, which is what clears the list for an animal without drops.
        list->SetData(entries);
        list->RePosition(false);
    }
}

int ZuUIL_Dictionary_WildAnimalsPopup::NextShownClass(int from, int step) const {
    const MonsterDB* table = MonsterTable();
    int next = from;
    // Nine tries make one full circle that ends on the starting class itself, so a lone animal is
    // found again instead of giving 0. From 9 a step forward gives 10, which wraps to 1; from 1 a
    // step back gives 0, which wraps to 9.
    for (int tries = 0; tries < LAST_CLASS; ++tries) {
        next += step;
        if (step < 0 && next < FIRST_CLASS) next = LAST_CLASS;
        if (step > 0 && next > LAST_CLASS) next = FIRST_CLASS;
        // Tests the island row even on the city tab, because ChangeData cannot show a class
        // without one.
        if (table && table->Find(next, MapType::TARSEL)) return next;
    }
    return 0;
}

void ZuUIL_Dictionary_WildAnimalsPopup::OnClick_Btn_Left() {
    // Passing the stored type keeps the current tab while paging; 0 means there is nowhere to go.
    if (int next = NextShownClass(_index, -1)) ChangeData(next, _type);
}

void ZuUIL_Dictionary_WildAnimalsPopup::OnClick_Btn_Rigth() {
    if (int next = NextShownClass(_index, +1)) ChangeData(next, _type);
}

void ZuUIL_Dictionary_WildAnimalsPopup::OnClick_Tab_Classic() {
    // Touching the tab already shown does nothing. Going to SetUI rather than ChangeData switches
    // the map without playing the voice again.
    if (_type != MapType::TARSEL) SetUI(_index, MapType::TARSEL);
}

void ZuUIL_Dictionary_WildAnimalsPopup::OnClick_Tab_Tab_Team() {
    if (_type != MapType::SEOUL) SetUI(_index, MapType::SEOUL);
}
