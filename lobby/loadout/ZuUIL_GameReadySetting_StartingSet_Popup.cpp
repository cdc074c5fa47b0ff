/*
 * Lets the player choose a starting item of one kind and preview the final items it leads to.
 * _SetData stores the kind and the callback, the one-argument SetData builds the filtered rows,
 * and a pick runs through Select to SetDotList, which looks up the final items and shows the
 * first. The cursors then move through that list by way of SetUltimateItemInfo. The picked item
 * and the previewed final item are separate state: only the picked one is saved by the select
 * button. Rows have to be filled before anything is selected, since filling a cell clears its
 * tick.
 */
#include "lobby/loadout/ZuUIL_GameReadySetting_StartingSet_Popup.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/ItemTypeExtension.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/StartingSetOrder.h"
#include "lobby/loadout/ZuStartingSetPopupInfo.h"
#include "lobby/loadout/ZuUIL_GameReadySetting_StartingSet_Items.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Ascii.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITable.h"
#include "ui/widgets/ZuUI_Dot.h"

namespace {

using Duskwarden::Model::Character;
using Duskwarden::Model::ItemTypeExtension;
using Duskwarden::Model::PlayModeExtension;
using Duskwarden::Model::ZuE_CharacterClass;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using dw::templates::Caption;
using dw::templates::Hit;
using dw::templates::Place;
using Rows = std::vector<const StartingItemData*>;
using Row = ZuUIL_GameReadySetting_StartingSetTableItem;

constexpr const char* kRandomDropTooltip = "YV_RENEWAL_START_ITEM_RANDOM_ITEM_TOOLTIP_01";
constexpr const char* kSelectCaption = "YV_RENEWAL_START_ITEM_SELECT_BTN_01";
constexpr int kGameReadySettingStartingSetPopupDepth = 5;

// Read afresh at each call, so the rows and the random-material icon follow the play mode that is
// current at that moment.
Duskwarden::Model::MapType CurrentMap() { return PlayModeExtension::GetMapType(ZuPlayerInfo::Get().p_PlayMode); }

// Null without player info or without an entering character. The pointer leads into the optional
// held by ZuPlayerInfo, so it is good only until that character is replaced or reset; fetch it
// where it is used and do not store it.
const Character* EnteringCharacter() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->p_enterCharacter ? &*player->p_enterCharacter : nullptr;
}

// Switches the widget's whole object, children included, and skips a widget that was not found.
template <class T>
void Show(const pf::Ref<T>& widget, bool show) {
    if (widget) widget->gameObject()->SetActive(show);
}

void SetText(const pf::Ref<pf::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

} // namespace

// The enum name is put in capitals because the text keys are. For the weapon kind, the prefix
// "YV_RENEWAL_START_ITEM_" and the suffix "_TITLE" give "YV_RENEWAL_START_ITEM_WEAPON_TITLE".
std::string ZuUIL_GameReadySetting_StartingSet_Popup::KindKey(std::string_view prefix, ZuE_StartingSetType type,
                                                             std::string_view suffix) {
    std::string name = PfEnumTable(type).ToString(type);
    for (char& c : name) c = pf::ascii::ToUpper(c);
    return std::string(prefix) + name + std::string(suffix);
}

void ZuUIL_GameReadySetting_StartingSet_Popup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent<pf::ui::Label>(self, "TitleLabel", _titleLabel, false);
    // Searched below the scroll view and not from the root, because the table of dots in the
    // preview is named "Table" too.
    if (ZuObjectFinder::FindComponent<ZuUIScrollView>(self, "ScrollView", _scrollView, false))
        ZuObjectFinder::FindComponent<ZuUITable>(_scrollView->gameObject(), "Table", _uiTable, false);

    // The preview's parts are searched below their own view: names such as "Label", "NameLabel"
    // and "Table" occur again in the rows, the cells or the select button.
    if (pf::SceneObject* view = ZuObjectFinder::FindChild(self, "UltimateInfoView")) {
        ZuObjectFinder::FindComponent<pf::ui::Label>(view, "Label", _ultimateLabel, false);
        ZuObjectFinder::FindComponent<pf::ui::TextureWidget>(view, "EquipmentTexture", _equipmentTexture, false);
        ZuObjectFinder::FindComponent<pf::ui::Label>(view, "NameLabel", _equipmentNameLabel, false);
        _randomDropMakeIconObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(view, "RandomDropMake"));
        ZuObjectFinder::FindComponent<pf::ui::Sprite>(view, "Skill", _skillIcon, false);
        if (pf::SceneObject* properties = ZuObjectFinder::FindChild(view, "Properties")) {
            // The object names count from 1 and the list from 0: "Label_Property_1" becomes
            // _propertyList[0].
            for (int i = 1; i <= PROPERTY_COUNT; ++i) {
                LabelPair pair;
                pf::SceneObject* name = ZuObjectFinder::FindChild(properties, "Label_Property_" + std::to_string(i));
                if (name) {
                    ZuObjectFinder::FindComponent<pf::ui::Label>(name, pair.first, false);
                    ZuObjectFinder::FindComponent<pf::ui::Label>(name, "Label_value", pair.second, false);
                }
                // Added even when its labels were not found, so that a missing line does not shift
                // the index of the lines after it.
                _propertyList.push_back(std::move(pair));
            }
        }
        if (ZuObjectFinder::FindComponent<pf::ui::Table>(view, "Table", _dotTable, false)) {
            std::vector<ZuUI_Dot*> dots;
            ZuObjectFinder::FindComponentsInchild(_dotTable->gameObject(), dots);
            // The order found here is the order of the dots: SetDotList and SelectDot address a
            // dot by its place in this list.
            for (ZuUI_Dot* dot : dots) _dotList.emplace_back(dot);
        }
    }
    for (const pf::Ref<ZuUI_Dot>& dot : _dotList)
        if (dot) dot->Select(false);

    ZuUIButton::EventClick(self, "RightCursor", [this] { OnClickRightCursor(); });
    ZuUIButton::EventClick(self, "LeftCursor", [this] { OnClickLeftCursor(); });
    if (_randomDropMakeIconObject)
        ZuUIButton::EventClick(_randomDropMakeIconObject.Get(), [this] { OnClickRandomDrop(); });
    if (_skillIcon) ZuUIButton::EventClick(_skillIcon->gameObject(), [this] { OnClickSkill(); });
    // The button object comes back from the wiring, so the caption is looked up below it and not
    // among the other children named "Label".
    if (pf::SceneObject* select = ZuUIButton::EventClick(self, "SelectButton", [this] { OnClickSelectButton(); })) {
        _selectButton = pf::Ref<ZuUIButton>(select->GetComponent<ZuUIButton>());
        if (auto* caption = ZuObjectFinder::FindComponent<pf::ui::Label>(select, "Label", false))
            caption->SetText(LocalizationDB::Dynamic(kSelectCaption));
    }
}

void ZuUIL_GameReadySetting_StartingSet_Popup::_SetData(const std::any& data) {
    const auto* info = std::any_cast<ZuStartingSetPopupInfo>(&data);
    // Data of another type, or a kind of NONE, leaves the popup with the kind, callback and rows
    // it had.
    if (!info || info->setType == ZuE_StartingSetType::NONE) return;
    // Kept beyond the filling, as the select button saves the pick under this kind.
    _bindSetType = info->setType;
    _callback = info->callback;
    SetText(_titleLabel, LocalizationDB::Dynamic(KindKey("YV_RENEWAL_START_ITEM_", _bindSetType, "_TITLE")));
    SetText(_ultimateLabel, LocalizationDB::Dynamic(KindKey("YV_RENEWAL_START_ITEM_FINAL_", _bindSetType, "_TITLE")));
    // On failure the popup has already been closed, so there is nothing left to preselect.
    if (!SetData(_bindSetType)) return;
    // The item in use so far is ticked and previewed at once. This has to follow SetData, which
    // fills the cells without a tick and empties the preview.
    if (const ItemData* shown = info->itemData) {
        if (_uiTable) _uiTable->SelectInfo(shown->code);
        Select(shown);
    }
}

// Rebuilds the rows for one kind. The result is false only when the current map gives no starting
// items; an error is then logged and the popup closed before the return.
bool ZuUIL_GameReadySetting_StartingSet_Popup::SetData(ZuE_StartingSetType type) {
    const ItemDB* items = GameDB::item();
    Rows rows;
    if (!items || !items->TryGetStartingItem(CurrentMap(), rows)) {
        ZuLogger::LogError("dataList is Null or Empty");
        Close();
        return false;
    }
    // Comes before any new selection, because it also empties the list of final items that Select
    // fills.
    ClearPreview();
    const Character* character = EnteringCharacter();
    _bindStartingItemDataList.clear();
    // A row stays when its item type belongs to the kind and the entering character may use it.
    // Without an entering character the second test is dropped and every row of the kind is
    // listed.
    for (const StartingItemData* row : rows)
        if (ItemTypeExtension::IsMatchingStartingSetType(row->itemType, type) &&
            (!character || character->IsValidStartingSetItemType(*row)))
            _bindStartingItemDataList.push_back(row);
    // The weapon order depends on the character's class and grade, so it needs a character. The
    // other kinds keep the order in which the item table gave them.
    if (type == ZuE_StartingSetType::WEAPON && character)
        dw::startingset::SortWeaponRows(_bindStartingItemDataList, character->GetCharacterClassType(),
                                        character->characterGrade);
    // The rows receive pointers to item table records, in the order of the bound list. SetDotList
    // later reads the weapon types from that same list.
    if (_uiTable) _uiTable->SetData<Row>(_bindStartingItemDataList);
    if (_scrollView) _scrollView->RePosition(true);
    return true;
}

// The way in for a tapped cell. The cell itself is only checked for null: the tick is set by item
// code through the table, which reaches every cell showing that item.
void ZuUIL_GameReadySetting_StartingSet_Popup::Select(ZuUIL_GameReadySetting_StartingItem* item,
                                                      const ItemData* itemData) {
    if (!item || !itemData) {
        ZuLogger::LogError("item or itemData is Null");
        return;
    }
    if (_uiTable) _uiTable->SelectInfo(itemData->code);
    Select(itemData);
}

// Stores the pick and renews the preview but sets no tick, so a caller has to run SelectInfo on
// the table as well.
void ZuUIL_GameReadySetting_StartingSet_Popup::Select(const ItemData* itemData) {
    _selectItemData = itemData;
    SetDotList(itemData);
}

// Looks up the final items reachable from the picked one. The weapon types of the listed rows go
// into the lookup, so the result depends on the rows shown as well as on the item;
// _bindStartingItemDataList must be filled first.
void ZuUIL_GameReadySetting_StartingSet_Popup::SetDotList(const ItemData* itemData) {
    _bindUltimateItemList.clear();
    std::vector<ZuE_WEAPON_TYPE> weaponTypes;
    for (const StartingItemData* row : _bindStartingItemDataList) weaponTypes.push_back(row->weaponType);
    const ItemDB* items = GameDB::item();
    ItemDB::Items finals;
    if (itemData && items && items->TryGetUltimateItemList(itemData->code, weaponTypes, finals)) {
        // One dot for each final item: with 3 items the dots 0, 1 and 2 are active and the rest
        // are off. With more items than dots, all dots are on.
        for (std::size_t i = 0; i < _dotList.size(); ++i)
            if (_dotList[i]) _dotList[i]->SetActive(i < finals.size());
        _bindUltimateItemList = finals;
        // front() needs at least one element, so the lookup may report success only with a list
        // that is not empty.
        SetUltimateItemInfo(finals.front());
        SelectDot(0);
    } else {
        for (const pf::Ref<ZuUI_Dot>& dot : _dotList)
            if (dot) dot->SetActive(false);
    }
    // The number of active dots may have changed, so the table has to lay them out again.
    if (_dotTable) _dotTable->SetRepositionNow(true);
}

// Draws one final item and records it as the previewed one. The cursors take their position, and
// the skill tooltip its text, from that record. A null item changes nothing.
void ZuUIL_GameReadySetting_StartingSet_Popup::SetUltimateItemInfo(const ItemData* itemData) {
    if (!itemData) return;
    if (_equipmentTexture) _equipmentTexture->SetMainTexture(itemData->GetIconTexture());
    SetText(_equipmentNameLabel, itemData->GetItemName());
    for (int i = 0; i < PROPERTY_COUNT; ++i) {
        const auto line = static_cast<std::size_t>(i) < itemData->properties.size()
                              ? itemData->properties[static_cast<std::size_t>(i)].GetItemOptionLable()
                              : std::nullopt;
        ShowProperty(i, line ? line->first : std::string(), line ? line->second : std::string());
    }
    if (_randomDropMakeIconObject) _randomDropMakeIconObject->SetActive(itemData->IsRandomMaterialMakeItem(CurrentMap()));
    const bool hasSkill = itemData->GetUseableSkill(false);
    // The sprite name is set only for an item with a skill; otherwise the icon is hidden below, so
    // its old sprite is not seen.
    if (_skillIcon && hasSkill) _skillIcon->SetSpriteName(itemData->GetItemSkillIcon(false));
    Show(_skillIcon, hasSkill);
    _selectUltimateItemData = itemData;
}

void ZuUIL_GameReadySetting_StartingSet_Popup::SetUltimateItemInfo(int index) {
    if (_bindUltimateItemList.empty()) return;
    const int last = static_cast<int>(_bindUltimateItemList.size()) - 1;
    // The preview stops at both ends and does not wrap. With 3 items the last index is 2, so a
    // step right from 2 asks for 3 and stays at 2, and a step left from 0 asks for -1 and stays at
    // 0.
    index = std::clamp(index, 0, last);
    SetUltimateItemInfo(_bindUltimateItemList[static_cast<std::size_t>(index)]);
    // The marker moves only when each final item has a dot of its own.
    if (_dotList.size() >= _bindUltimateItemList.size()) SelectDot(index);
}

// With a previewed item outside the list PreviewedIndex gives -1, so a step right asks for 0 and
// lands on the first item.
void ZuUIL_GameReadySetting_StartingSet_Popup::OnClickRightCursor() { SetUltimateItemInfo(PreviewedIndex() + 1); }

// From -1 a step left asks for -2, which the clamp also turns into the first item.
void ZuUIL_GameReadySetting_StartingSet_Popup::OnClickLeftCursor() { SetUltimateItemInfo(PreviewedIndex() - 1); }

void ZuUIL_GameReadySetting_StartingSet_Popup::OnClickRandomDrop() {
    // The icon answers only while it is shown, that is, for an item that counts as made from
    // random material on the current map.
    if (!_randomDropMakeIconObject || !_randomDropMakeIconObject->ActiveSelf()) return;
    if (auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>())
        tooltip->ShowMessageFromGameText(kRandomDropTooltip, _randomDropMakeIconObject.Get(), E_DIRECTION::BottomLeft, 0,
                                         0);
}

void ZuUIL_GameReadySetting_StartingSet_Popup::OnClickSkill() {
    if (!_selectUltimateItemData || !_skillIcon) return;
    if (auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>())
        tooltip->ShowMessage(_selectUltimateItemData->GetItemSkillDescAdd(false), _skillIcon->gameObject(),
                             E_DIRECTION::BottomLeft, 0, 0);
}

// Confirms the pick: saves it, tells the opener and closes. Without a pick it logs an error and
// the popup stays open.
void ZuUIL_GameReadySetting_StartingSet_Popup::OnClickSelectButton() {
    if (!_selectItemData) {
        ZuLogger::LogError("_selectItemData is Null");
        return;
    }
    const Character* character = EnteringCharacter();
    ZuE_CharacterClass characterClass = ZuE_CharacterClass::None;
    // Saved by kind and class, so each class keeps its own choice. It comes before the callback,
    // which can then already read the new choice. Without a character or a class nothing is saved,
    // yet the callback and the closing still follow.
    if (character && character->TryGetCharacterClassType(characterClass))
        ZuUserConfig::Instance().SetStartingSet(_bindSetType, characterClass, _selectItemData->code);
    // A copy: the callback may open this popup again and replace it.
    if (const std::function<void()> callback = _callback) callback();
    Close();
}

// Empties the preview and its state. With no final items the cursors do nothing, and with no
// previewed item a tap on the skill icon does nothing, until a pick fills them again.
void ZuUIL_GameReadySetting_StartingSet_Popup::ClearPreview() {
    if (_equipmentTexture) _equipmentTexture->SetMainTexture(nullptr);
    SetText(_equipmentNameLabel, std::string());
    if (_randomDropMakeIconObject) _randomDropMakeIconObject->SetActive(false);
    Show(_skillIcon, false);
    for (int i = 0; i < PROPERTY_COUNT; ++i) ShowProperty(i, std::string(), std::string());
    _bindUltimateItemList.clear();
    _selectUltimateItemData = nullptr;
    for (const pf::Ref<ZuUI_Dot>& dot : _dotList)
        if (dot) dot->SetActive(false);
}

void ZuUIL_GameReadySetting_StartingSet_Popup::ShowProperty(int index, const std::string& name,
                                                            const std::string& value) {
    // The list is empty when the template has no "Properties" child, so each index is checked
    // before use.
    if (index < 0 || static_cast<std::size_t>(index) >= _propertyList.size()) return;
    const LabelPair& pair = _propertyList[static_cast<std::size_t>(index)];
    SetText(pair.first, name);
    SetText(pair.second, value);
}

// Marks the dot at the index and unmarks all the others; an index without a dot leaves none
// marked.
void ZuUIL_GameReadySetting_StartingSet_Popup::SelectDot(int index) {
    for (std::size_t i = 0; i < _dotList.size(); ++i)
        if (_dotList[i]) _dotList[i]->Select(static_cast<int>(i) == index);
}

// Finds the place by comparing pointers, which works because the previewed item is taken from this
// same list. The result is -1 when nothing is previewed or the item is not in it.
int ZuUIL_GameReadySetting_StartingSet_Popup::PreviewedIndex() const {
    const auto found = std::find(_bindUltimateItemList.begin(), _bindUltimateItemList.end(), _selectUltimateItemData);
    return found == _bindUltimateItemList.end() ? -1 : static_cast<int>(found - _bindUltimateItemList.begin());
}

// Builds the object tree whose child names _OnCreate searches for. A name changed here has to
// change there too, or the part is not found and its feature stays silent.
void ZuUIL_GameReadySetting_StartingSet_Popup::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    Hit<pf::ui::Sprite>(root, "Sprite_Black", 0, 0, 1280, 720, 0);
    pf::SceneObject* frame = Place(root, "Frame", 0, 0);
    frame->AddComponent<pf::ui::Sprite>()->SetDimensions(1100, 600);
    Caption(*frame, "TitleLabel", 0, 270, kGameReadySettingStartingSetPopupDepth);

    // The rows, one under the other, on the left.
    pf::SceneObject* view = Place(*frame, "ScrollView", -220, -10);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, 620.f, 480.f});
    auto* rows = Place(*view, "Table", -300, 230)->AddComponent<ZuUITable>();
    // A single column puts the rows one below the other.
    rows->columns = 1;
    rows->padding = {0.f, 10.f};
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);

    // The final-item preview on the right.
    pf::SceneObject* info = Place(*frame, "UltimateInfoView", 330, 20);
    Caption(*info, "Label", 0, 220, kGameReadySettingStartingSetPopupDepth);
    Place(*info, "EquipmentTexture", 0, 120)->AddComponent<pf::ui::TextureWidget>()->SetDepth(kGameReadySettingStartingSetPopupDepth);
    Caption(*info, "NameLabel", 0, 50, kGameReadySettingStartingSetPopupDepth);
    // Both icons start hidden; SetUltimateItemInfo shows them for the items that need them.
    Hit<pf::ui::Sprite>(*info, "RandomDropMake", -110, 150, 40, 40, kGameReadySettingStartingSetPopupDepth + 1)->gameObject()->SetActive(false);
    Hit<pf::ui::Sprite>(*info, "Skill", 110, 150, 50, 50, kGameReadySettingStartingSetPopupDepth + 1)->gameObject()->SetActive(false);
    pf::SceneObject* properties = Place(*info, "Properties", 0, -20);
    for (int i = 1; i <= PROPERTY_COUNT; ++i) {
        pf::SceneObject* name = Place(*properties, ("Label_Property_" + std::to_string(i)).c_str(), -80,
                                      -40.f * static_cast<float>(i - 1));
        name->AddComponent<pf::ui::Label>()->SetDepth(kGameReadySettingStartingSetPopupDepth);
        // The value is a child of its name label, which is where _OnCreate looks for
        // "Label_value".
        Caption(*name, "Label_value", 160, 0, kGameReadySettingStartingSetPopupDepth);
    }
    auto* dots = Place(*info, "Table", 0, -160)->AddComponent<pf::ui::Table>();
    // As many columns as dots, so all the dots stay in one line.
    dots->columns = DOT_COUNT;
    dots->padding = {6.f, 0.f};
    for (int i = 0; i < DOT_COUNT; ++i) {
        pf::SceneObject* dot = Place(*dots->gameObject(), ("Dot_" + std::to_string(i)).c_str(), 0, 0);
        dot->AddComponent<pf::ui::Sprite>()->SetDimensions(16, 16);
        pf::SceneObject* marker = Place(*dot, "Sprite_Selected", 0, 0);
        marker->AddComponent<pf::ui::Sprite>()->SetDepth(kGameReadySettingStartingSetPopupDepth + 1);
        marker->SetActive(false);
        // After its marker: the dot looks for it when it wakes.
        dot->AddComponent<ZuUI_Dot>();
    }
    Hit<pf::ui::Sprite>(*info, "LeftCursor", -150, 120, 50, 80, kGameReadySettingStartingSetPopupDepth + 1);
    Hit<pf::ui::Sprite>(*info, "RightCursor", 150, 120, 50, 80, kGameReadySettingStartingSetPopupDepth + 1);

    dw::templates::Button(*frame, "SelectButton", 330, -250, kGameReadySettingStartingSetPopupDepth);
    root.AddComponent<ZuUIL_GameReadySetting_StartingSet_Popup>();
    root.SetActive(false);
}
