/*
 * Chooses which starting-item rows the player is offered, shows them by kind under two tabs, and
 * marks the item the player wears. Open fills the two row lists through BuildLists if both are
 * empty and then takes the same path as a tap on the weapon tab. Each tab calls SetData(Kind),
 * which binds the rows to the table, selects the worn code and refreshes the veteran label.
 * Binding has to precede selecting, because a cell clears its mark when it is bound.
 */
#include "battle/panels/ZuUIB_StartingSetPanel.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/BattleUITemplates.h"
#include "battle/panels/ZuUIB_StartingSetItems.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/CharacterClassExtension.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ItemTypeExtension.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/PlayModeExtension.h"
#include "data/records/VeteranGrade.h"
#include "data/tables/GameDB.h"
#include "data/tables/StartingSetOrder.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Random.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"
#include "ui/widgets/ZuUITable.h"

using Duskwarden::Model::CharacterClassExtension;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::ItemTypeExtension;
using Duskwarden::Model::PlayModeExtension;
using Duskwarden::Model::WeaponTypeExtension;
using Kind = ZuUIB_StartingSetPanel::Kind;

namespace {

// Init registers the tabs under this group and the tab handlers activate them in it, so both sides
// have to use the same value.
constexpr ZuE_TOOGLE_GROUP kTabGroup = ZuE_TOOGLE_GROUP::B_StartingSetCategory;

// One entry drives both the building of a tab in BuildTemplate and its wiring in Init. The names
// are repeated as literals in OnClickWeaponTab and OnClickArmorTab, so a renamed tab has to change
// there as well.
struct Tab {
    Kind kind;
    const char* name;
    const char* label;
    const char* textKey;
};
constexpr Tab kTabs[] = {
    {Kind::WEAPON, "Tab_Weapon", "Label_Weapon", "DICTIONARY_AREA_ITEM_TYPE_WEAPON"},
    {Kind::ARMOR, "Tab_Armor", "Label_Armor", "DICTIONARY_AREA_ITEM_TYPE_PROTECTOR"},
};

// Null while no session exists. Callers fetch it anew on each use rather than keep it, so the
// panel holds no pointer to a player that may be gone.
PlayerContext* Player() {
    Ingame* session = Ingame::inst();
    return session ? session->player.get() : nullptr;
}

// The code of what the player wears in a slot; 0 for an empty slot.
std::int32_t WornCode(const PlayerContext* player, ItemType slot) {
    // A null player counts as an empty slot, so callers can pass the result of Player() unchecked.
    const auto* worn = player ? player->GetEquipedFieldItem(slot) : nullptr;
    return worn ? worn->item : 0;
}

void SetText(pf::SceneObject* under, const char* name, const std::string& text) {
    if (auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(under, name, false)) label->SetText(text);
}

} // namespace

void ZuUIB_StartingSetPanel::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::battleui;
    // The shade covers the whole screen, so the HUD under the open panel takes no touch.
    dw::templates::Hit<pf::ui::Sprite>(root, "Spr_Shade", 0, 0, 1280, 720, 0, pf::TemplateRoot::UI);
    LabelChild(root, "TitleLabel");
    LabelChild(root, "EmptyLabel");
    LabelChild(root, "Label_Veteran");
    // The list fills the panel below the tabs, its rows from the top left.
    pf::SceneObject* view = dw::templates::Place(root, "ScrollView", -420.f, 120.f, pf::TemplateRoot::UI);
    // The table sits under the scroll view, not the root, and Init searches for it there. One
    // column stacks the rows vertically.
    pf::CreateChild(*view, "Table", pf::TemplateRoot::UI)->AddComponent<ZuUITable>()->columns = 1;
    view->AddComponent<ZuUIScrollView>()->p_findAlreadyItem(false);
    // The tabs in a row over the list's top left corner, the close button in the top right one.
    float tabX = -440.f;
    // The tabs land at x -440 and -250; the step of 190 leaves 20 between tabs 170 wide.
    for (const Tab& tab : kTabs) {
        TabChild(root, tab.name, tab.label, {tabX, 250.f, 170, 64, 20});
        tabX += 190.f;
    }
    ButtonChild(root, "CloseBtn", {570.f, 300.f, 90, 90, 20});
    root.AddComponent<ZuUIB_StartingSetPanel>();
}

void ZuUIB_StartingSetPanel::Init() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "EmptyLabel", _emptyLabel, false);
    // Hides the label from the start; SetData shows it again if the weapon list turns out empty.
    SetEmpty(false);
    ZuObjectFinder::FindComponent(self, "Label_Veteran", _veteranLabel, false);
    SetText(self, "TitleLabel", LocalizationDB::Dynamic("INGAME_START_ITEM_POPUP_LABEL_01"));
    // The table is looked up inside the scroll view, so without a scroll view _uiTable stays empty
    // and the later table calls are skipped.
    if (ZuObjectFinder::FindComponent(self, "ScrollView", _scrollView, false))
        ZuObjectFinder::FindComponent(_scrollView->gameObject(), "Table", _uiTable, false);
    for (const Tab& tab : kTabs) {
        // A local copy for the handler to capture by value, so that it does not depend on the
        // loop's reference.
        const Kind kind = tab.kind;
        dw::battleui::SetUpTab(kTabGroup, self, tab.name, tab.label, LocalizationDB::Dynamic(tab.textKey),
                               [this, kind] { kind == Kind::WEAPON ? OnClickWeaponTab() : OnClickArmorTab(); });
    }
    ZuUIButton::EventClick(self, "CloseBtn", [this] { Close(); });
    // The shade and the close button call Close directly, not RequestClose, so neither sends a
    // remembered item.
    ZuUIButton::EventClick(self, "Spr_Shade", [this] { Close(); });
}

void ZuUIB_StartingSetPanel::Clear() { _selectItemData = nullptr; }

void ZuUIB_StartingSetPanel::Open() {
    ZuBattleUI::Open();
    // BuildLists appends without clearing, so running it on filled lists would double the rows.
    // One filled list is enough to skip it; if both are still empty, the next open tries again.
    if (_weaponDataList.empty() && _armorDataList.empty()) BuildLists();
    OnClickWeaponTab();
}

void ZuUIB_StartingSetPanel::BuildLists() {
    const PlayerContext* player = Player();
    const ItemDB* items = GameDB::item();
    const ZuPlayerInfo* info = ZuPlayerInfo::Instance();
    if (!player || !items || !info) return;
    ItemDB::StartingItems rows;
    // The early returns leave both lists empty, which is what lets a later open try again. The
    // rows received here are pointers and are copied further down.
    if (!items->TryGetStartingItem(PlayModeExtension::GetMapType(info->p_PlayMode), rows)) return;
    const Duskwarden::Model::FieldCharacter& character = *player->fieldCharacter;

    ItemDB::StartingItems weapons;
    // This check on the character as a whole applies to weapons alone. A character who fails it
    // gets no weapon rows but can still get armour rows, which are tested one by one.
    if (character.IsValidStartingSetCharacter(Kind::WEAPON, true))
        for (const StartingItemData* row : rows)
            if (ItemTypeExtension::IsMatchingStartingSetType(row->itemType, Kind::WEAPON) &&
                character.IsValidStartingSetItemType(*row))
                weapons.push_back(row);
    if (!weapons.empty()) {
        // The grade of the character the player entered with takes precedence; the current
        // character's grade serves if there is no such record.
        const auto grade = info->p_enterCharacter ? info->p_enterCharacter->characterGrade : character.characterGrade;
        dw::startingset::SortWeaponRows(weapons, character.GetCharacterClassType(), grade);
    }
    // Copied only after sorting, so the sort moves pointers and the stored list already has its
    // final order.
    for (const StartingItemData* row : weapons) _weaponDataList.push_back(*row);
    for (const StartingItemData* row : rows)
        if (ItemTypeExtension::IsMatchingStartingSetType(row->itemType, Kind::ARMOR) &&
            character.IsValidStartingSetItemType(*row))
            _armorDataList.push_back(*row);
}

void ZuUIB_StartingSetPanel::OnClickWeaponTab() {
    SetData(Kind::WEAPON);
    ZuUITabButton::ActiveTabButtonUI(kTabGroup, "Tab_Weapon");
}

void ZuUIB_StartingSetPanel::OnClickArmorTab() {
    SetData(Kind::ARMOR);
    ZuUITabButton::ActiveTabButtonUI(kTabGroup, "Tab_Armor");
}

void ZuUIB_StartingSetPanel::SetData(Kind kind) {
    // Returns before _shownKind changes, so the list and the kind on record stay as they were.
    if (kind == Kind::NONE) return;
    SetEmpty(false);
    _shownKind = kind;
    const PlayerContext* player = Player();
    const std::vector<StartingItemData>& rows = kind == Kind::WEAPON ? _weaponDataList : _armorDataList;
    if (_uiTable) _uiTable->SetData<ZuUIB_StartingSetTableItem>(rows);
    // The explanation is for weapons only; an empty armour list shows just an empty table.
    if (kind == Kind::WEAPON && rows.empty()) SetEmpty(true);
    // The mark shows what the player holds of this kind now.
    const std::int32_t worn = WornCode(player, kind == Kind::WEAPON ? ItemType::WEAPON : ItemType::CHEST_PROTECTOR);
    // With worn code 501, some row has to contain 501 before anything is selected. If none does,
    // or the slot is empty (0), the freshly bound cells stay unmarked.
    const bool offered = worn != 0 && std::any_of(rows.begin(), rows.end(),
                                                  [worn](const auto& row) { return row.IsExistsItem(worn); });
    if (offered && _uiTable) _uiTable->SelectInfo(worn);
    if (_scrollView) _scrollView->RePosition(true);

    // Worked out again on every tab change, and independent of the tab: the armour tab also names
    // a weapon type.
    if (const auto veteran = VeteranWeaponType())
        SetVeteranData(*veteran);
    else if (_veteranLabel)
        _veteranLabel->SetText("");
}

std::optional<ZuUIB_StartingSetPanel::WeaponType> ZuUIB_StartingSetPanel::VeteranWeaponType() const {
    const PlayerContext* player = Player();
    if (!player || !player->fieldCharacter->weaponVeteranGrades) return std::nullopt;
    const auto& familiarities = *player->fieldCharacter->weaponVeteranGrades;
    if (familiarities.empty()) return std::nullopt;
    float best = familiarities.front().totalFamiliarity();
    for (const auto& entry : familiarities) best = std::max(best, entry.totalFamiliarity());
    std::vector<WeaponType> top;
    // Comparing floats for equality works here because best is itself one of these totals. Totals
    // of 40, 75 and 75 leave two types in top: the held type wins if it is one of them, otherwise
    // one of the two is drawn at random.
    for (const auto& entry : familiarities)
        if (entry.totalFamiliarity() == best) top.push_back(entry.weaponType);
    if (top.size() == 1) return top.front();
    const WeaponType held = player->GetEquipedWeaponType();
    if (std::find(top.begin(), top.end(), held) != top.end()) return held;
    return top[static_cast<std::size_t>(pf::EngineRandom::Range(0, static_cast<int>(top.size())))];
}

void ZuUIB_StartingSetPanel::SetEmpty(bool isEmpty) {
    if (!_emptyLabel) return;
    const PlayerContext* player = Player();
    // The text is set even when the label is being hidden, and it follows the player's current
    // class. Without a player it is empty.
    _emptyLabel->SetText(
        player ? CharacterClassExtension::GetInvalidStartSetAlert(player->fieldCharacter->GetCharacterClassType())
               : std::string());
    _emptyLabel->gameObject()->SetActive(isEmpty);
}

void ZuUIB_StartingSetPanel::SetVeteranData(WeaponType weaponType) {
    if (!_veteranLabel) return;
    const PlayerContext* player = Player();
    // Without a player the label still names the weapon type, paired with the name of grade NONE.
    const VeteranGrade grade = player ? player->fieldCharacter->GetVeteranGradeByWeaponType(weaponType)
                                      : VeteranGrade::NONE;
    _veteranLabel->SetText(WeaponTypeExtension::GetName(weaponType) + " " + VeteranGradeExtension::GetName(grade));
}

void ZuUIB_StartingSetPanel::SelectItem(const ItemData* item) {
    if (!item) {
        ZuLogger::LogError("selectItemData is Null");
        return;
    }
    // The rows expose their grids through TryGetRecursiveUI, and each cell compares this code with
    // its own in IsMatchingInfo. Selection thus goes by code, not by position.
    if (_uiTable) _uiTable->SelectInfo(item->code);
}

void ZuUIB_StartingSetPanel::SelectItem(ZuUIB_StartingSetItem* cell, const ItemData* item) {
    // The cell is only tested for null; the marking goes by the item's code. A failed test also
    // leaves an earlier remembered item in place.
    if (!cell || !item) {
        ZuLogger::LogError("item or selectItemData is Null");
        return;
    }
    if (_uiTable) _uiTable->SelectInfo(item->code);
    _selectItemData = item;
}

void ZuUIB_StartingSetPanel::RequestClose() {
    // With nothing remembered this is a plain close. The empty callback means an acceptance of
    // this request brings no sound, mark or toast from here.
    if (_selectItemData)
        if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->ChangeStartItem(_selectItemData->code, {});
    Close();
}
