/*
 * Runs the last two steps of the result screen: the unit and district reports, then the score with
 * its reward and kill breakdowns. BuildLayout creates the objects by name, Create finds them by
 * the same names and leaves the step hidden, and SetData fills and shows it, so Create has to come
 * before SetData and a renamed object has to change in both places. The figures are read from the
 * scene's current run when a page is filled; where there is no run, the score page falls back to
 * zeros. The steps are joined by an event: the report's confirm posts it to the owning screen
 * instead of calling the score step directly.
 */
#include "expedition/screens/result/ZuUIP_ResultUI_Steps.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/app/ZuGameManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/ExpeditionMasteryDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/ResearchLevelDB.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"
#include "expedition/screens/result/ResultLayoutParts.h"
#include "expedition/screens/result/ZuUIP_ResultUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/tables/ExpeditionData.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIComponentManager.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

using StepItemType = Duskwarden::Model::ItemType;

constexpr const char* kStepEquipmentSlotName = "UIP_Result_CharacterReport_EquipmentItem";
constexpr const char* kStepSkinRendererType = "SkinCameraRenderer";
const pf::Color kStepWhite{1.f, 1.f, 1.f, 1.f};

// The report's slots in the order they are shown, with the placeholder of
// an empty one.
struct StepSlotKind {
    StepItemType type;
    const char* placeholder;
};
// The position in this table is the slot number used throughout: row 1, the head protector,
// belongs to the object named with "(1)" and to index 1 of a card's equipment. Moving a row moves
// the gear to another place on the card. The table needs at least as many rows as a card has
// slots, because FillCharacterReport indexes it by slot.
constexpr StepSlotKind kStepSlots[] = {
    {StepItemType::WEAPON, "Ingame_Status_Icon_weapon_02"}, {StepItemType::HEAD_PROTECTOR, "Ingame_Status_Icon_head_02"},
    {StepItemType::ARM_PROTECTOR, "Ingame_Status_Icon_arm_02"}, {StepItemType::CHEST_PROTECTOR, "Ingame_Status_Icon_armor_02"},
    {StepItemType::TRINKET, "Ingame_Status_Icon_deco_02"},    {StepItemType::LEG_PROTECTOR, "Ingame_Status_Icon_leg_02"},
};

// Slot 0 has the bare name and the others a number in brackets, so slot 2 ends in " (2)". The
// layout and the lookup in SetData both build their names here, which keeps them in step.
std::string StepSlotObjectName(int slot) {
    return slot == 0 ? std::string(kStepEquipmentSlotName) : pf::Format("{0} ({1})", kStepEquipmentSlotName, slot);
}
void StepEquipmentSlots(pf::SceneObject& parent) {
    for (int slot = 0; slot < ZuUIP_ResultUI_Step02::EQUIPMENT_SLOT_COUNT; ++slot) {
        pf::SceneObject* object = ResultParts::Sprite(parent, StepSlotObjectName(slot));
        // The worn item's picture hangs under "Item", while "NoneItem" is a sibling of "Item".
        // That lets FillCharacterReport switch the picture and the placeholder in opposite ways.
        ResultParts::Child(*object, "Item")->AddComponent<pf::ui::TextureWidget>();
        pf::Transform* item = object->transform()->Find("Item");
        ResultParts::Child(*item->gameObject(), "Texture_Item")->AddComponent<pf::ui::TextureWidget>();
        ResultParts::Sprite(*object, "NoneItem");
    }
}

// The player's units, living and dead, by unit id.
std::vector<std::shared_ptr<ZuPvECharacter>> StepUnitsById() {
    std::vector<std::shared_ptr<ZuPvECharacter>> units;
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    // No run or no team gives an empty list. Empty entries are dropped here, so the sort below and
    // the callers can use the units without testing them.
    if (run && run->myTeam)
        for (const auto& unit : run->myTeam->GetCharacters())
            if (unit) units.push_back(unit);
    // Sorts a local list of pointers, so the team keeps its own order; units with equal ids stay
    // in team order. Ids 7, 2, 5 come out as 2, 5, 7. The order decides which card a unit gets in
    // the report and which unit PickUnit meets first.
    std::stable_sort(units.begin(), units.end(),
                     [](const auto& a, const auto& b) { return a->p_characterID < b->p_characterID; });
    return units;
}

// A button's click on the child of that name, through a handle to the step.
template <class Step, class Action>
pf::SceneObject* StepBind(pf::SceneObject* under, std::string_view name, Step* step, Action action) {
    // A missing parent gives null, as callers such as Step03::Create rely on when their panel was
    // not found. They set a button's caption only when the result is not null.
    if (!under) return nullptr;
    pf::Ref<Step> self(step);
    return ZuUIButton::EventClick(under, name, [self, action] {
        if (Step* target = self.Get()) (target->*action)();
    });
}

} // namespace

// ---- map report row ----

void ZuUIP_ResultUI_MapReportViewItem::BuildTemplate(pf::SceneObject& root) {
    // The name has a space after the underscore. Initialize looks for the same spelling, so the
    // two must change together.
    ResultParts::Sprite(root, "Sprite_ Dimmed");
    ResultParts::Sprite(root, "Sprite_Clear");
    ResultParts::Sprite(root, "Sprite_Map");
    ResultParts::Label(root, "Label_Location");
    pf::SceneObject* gauge = ResultParts::Child(root, "Slider_Gauge");
    gauge->AddComponent<pf::ui::Slider>();
    ResultParts::Label(*gauge, "Label_Progress");
    root.AddComponent<ZuUIP_ResultUI_MapReportViewItem>();
}

void ZuUIP_ResultUI_MapReportViewItem::Initialize() {
    _dimmedObj = ResultParts::Object(transform(), "Sprite_ Dimmed");
    _clearObj = ResultParts::Object(transform(), "Sprite_Clear");
    _mapIconSprite = ResultParts::Find<pf::ui::Sprite>(transform(), "Sprite_Map");
    _mapNameLabel = ResultParts::Find<pf::ui::Label>(transform(), "Label_Location");
    _progressSlider = ResultParts::Find<pf::ui::Slider>(transform(), "Slider_Gauge");
    // This label sits below "Slider_Gauge" in the template but is looked up from the row's root,
    // so the lookup has to reach deeper than direct children.
    _progressLabel = ResultParts::Find<pf::ui::Label>(transform(), "Label_Progress");
}

// Needs Initialize first, since that finds the widgets written here. An unknown field type leaves
// the row's widgets as they were. A known field without run data gets its icon and name but keeps
// the progress, dimmed and clear state it had, and a warning is logged.
void ZuUIP_ResultUI_MapReportViewItem::SetData(std::int32_t fieldType) {
    _fieldType = fieldType;
    const FieldTypeDB* fields = GameDB::fieldType();
    const FieldTypeData* field = fields ? fields->Find(fieldType) : nullptr;
    if (!field) return;
    SetSprite(_mapIconSprite.Get(), "MapOpen_" + field->MapCode(), false);
    SetLabel(_mapNameLabel.Get(), field->Name());
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    const ExpeditionData* district = run ? run->GetField(fieldType) : nullptr;
    if (!district) {
        ZuLogger::LogWarning(pf::Format("ExpeditionData is null. FieldType[{0}]", fieldType));
        return;
    }
    // The label shows the raw counts, so 3 explorations out of 5 read "3/5"; the slider takes the
    // district's own rate instead.
    SetLabel(_progressLabel.Get(),
             pf::Format("{0}/{1}", district->p_ExpeditionCount, district->p_MaxExpeditionCount));
    SetValue(_progressSlider.Get(), district->p_ExpeditionRate());
    SetActive(_dimmedObj.Get(), !district->p_IsOpen);
    SetActive(_clearObj.Get(), district->p_ExpeditionComplete());
}

// ---- step 2 ----

void ZuUIP_ResultUI_Step02::BuildLayout(pf::SceneObject& root) {
    ResultParts::Label(root, "Label_ReportTitle");
    pf::SceneObject* main = ResultParts::Child(root, "Main");
    ResultParts::Button(*main, "CharacterReport", "Label_CharacterReport", -300.f);
    ResultParts::Button(*main, "MapReport", "Label_MapReport");
    ResultParts::Button(*main, "Button_Confirm", "Label_Confirm", 300.f);
    pf::SceneObject* map = ResultParts::Child(*main, "Map");
    // The order of creation matters: Create collects these objects by child position, and
    // FillMapReport pairs position 0 with the first field, position 1 with the next and so on.
    // Another child under "Map" would shift the pairs after it.
    for (std::int32_t field = ZuPvEGameManager::kFirstExpeditionField; field <= ZuPvEGameManager::kLastExpeditionField;
         ++field) {
        const std::string name = pf::Format("Map_{0}", field);
        ResultParts::Sprite(*ResultParts::Sprite(*map, name), "Sprite_Clear");
    }

    pf::SceneObject* characters = ResultParts::Child(root, "CharacterReportView");
    ResultParts::Label(*characters, "Label_Title");
    ResultParts::Sprite(*characters, "Button_Close");
    // Cards are numbered from 1 with two digits, so the first is "CharacterReport_Item_01".
    // SetData builds the same names when it looks them up.
    for (int i = 1; i <= REPORT_ITEM_COUNT; ++i) {
        pf::SceneObject* item = ResultParts::Child(*characters, pf::Format("CharacterReport_Item_{0:00}", i));
        pf::SceneObject* full = ResultParts::Child(*item, "Full");
        ResultParts::Child(*full, "Texture_CharProfile")->AddComponent<pf::ui::TextureWidget>();
        for (const char* label : {"Label_Level", "Label_Name", "Label_ATK", "Label_DEF"}) ResultParts::Label(*full, label);
        ResultParts::Sprite(*full, "Sprite_Mastery");
        ResultParts::Sprite(*full, "Sprite_MasteryRank");
        StepEquipmentSlots(*full);
        // The empty card has slots with the same names as the full one. SetData searches below
        // "Full", so these stay as plain decoration and get neither item nor click.
        StepEquipmentSlots(*ResultParts::Child(*item, "Empty"));
    }

    pf::SceneObject* maps = ResultParts::Child(root, "MapReportView");
    ResultParts::Label(*maps, "Label_Title");
    ResultParts::Sprite(*maps, "Button_Close");
    // Starts without rows; FillMapReport attaches them each time the step is shown.
    ResultParts::Child(*maps, "ScrollView");
    root.AddComponent<ZuUIP_ResultUI_Step02>();
}

void ZuUIP_ResultUI_Step02::Create(std::int32_t ownerId) {
    // Kept for the confirm button, which uses it both as sender and as receiver of the event that
    // opens step 3.
    _ownerId = ownerId;
    SetLabel(transform(), "Label_ReportTitle", LocalizationDB::LoadText("PVE_RESULT_REPORT_TITLE_LABEL_01"));
    _mainObj = ResultParts::Object(transform(), "Main");
    pf::Transform* main = ResultParts::TransformOf(_mainObj);
    if (StepBind(_mainObj.Get(), "CharacterReport", this, &ZuUIP_ResultUI_Step02::OpenCharacterReport))
        SetLabel(main, "Label_CharacterReport", LocalizationDB::LoadText("PVE_RESULT_REPORT_CHARACTER_LABEL_01"));
    if (StepBind(_mainObj.Get(), "MapReport", this, &ZuUIP_ResultUI_Step02::OpenMapReport))
        SetLabel(main, "Label_MapReport", LocalizationDB::LoadText("PVE_RESULT_REPORT_AREA_LABEL_01"));
    if (pf::SceneObject* confirm =
            StepBind(_mainObj.Get(), "Button_Confirm", this, &ZuUIP_ResultUI_Step02::OnClick_Btn_Confirm))
        SetLabel(confirm->transform(), "Label_Confirm", LocalizationDB::LoadText("확인"));
    // Emptied first so that a second Create does not append the same map objects again and break
    // the pairing by position.
    _mapItems.clear();
    if (pf::Transform* map = ResultParts::TransformOf(ResultParts::Object(main, "Map")))
        for (int i = 0; i < map->ChildCount(); ++i) {
            pf::Transform* child = map->GetChild(i);
            MapItem item;
            // The sprite is on the child itself, so the child's own name is the name to look for.
            item._sprite = ResultParts::Find<pf::ui::Sprite>(child, child->gameObject()->Name());
            item._clearObj = ResultParts::Object(child, "Sprite_Clear");
            _mapItems.push_back(std::move(item));
        }
    _characterReportViewObj = ResultParts::Object(transform(), "CharacterReportView");
    _mapReportViewObj = ResultParts::Object(transform(), "MapReportView");
    _mapReportViewScrollView = ResultParts::Object(ResultParts::TransformOf(_mapReportViewObj), "ScrollView");
    SetActive(false);
}

void ZuUIP_ResultUI_Step02::SetData(bool isWin) {
    _isWin = isWin;
    SetActive(true);

    pf::Transform* characters = ResultParts::TransformOf(_characterReportViewObj);
    SetLabel(characters, "Label_Title", LocalizationDB::LoadText("PVE_RESULT_REPORT_CHARACTER_LABEL_01"));
    StepBind(_characterReportViewObj.Get(), "Button_Close", this, &ZuUIP_ResultUI_Step02::ShowMain);
    // The cards are looked up again at each show. Without the clear, a second show would add
    // another set of entries for the same objects, and units would be dealt out past the real
    // number of cards.
    _charactertItems.clear();
    for (int i = 1; i <= REPORT_ITEM_COUNT; ++i) {
        CharacterReportItem item;
        item._root = ResultParts::Object(characters, pf::Format("CharacterReport_Item_{0:00}", i));
        pf::Transform* root = ResultParts::TransformOf(item._root);
        item._fullObj = ResultParts::Object(root, "Full");
        item._emptyObj = ResultParts::Object(root, "Empty");
        pf::Transform* full = ResultParts::TransformOf(item._fullObj);
        item._characterProfileTexture = ResultParts::Find<pf::ui::TextureWidget>(full, "Texture_CharProfile");
        item._levelLabel = ResultParts::Find<pf::ui::Label>(full, "Label_Level");
        item._nameLabel = ResultParts::Find<pf::ui::Label>(full, "Label_Name");
        item._masterySprite = ResultParts::Find<pf::ui::Sprite>(full, "Sprite_Mastery");
        item._masteryRankSprite = ResultParts::Find<pf::ui::Sprite>(full, "Sprite_MasteryRank");
        item._atkLabel = ResultParts::Find<pf::ui::Label>(full, "Label_ATK");
        item._defLabel = ResultParts::Find<pf::ui::Label>(full, "Label_DEF");
        for (int slot = 0; slot < EQUIPMENT_SLOT_COUNT; ++slot) {
            pf::Transform* object = ResultParts::TransformOf(ResultParts::Object(full, StepSlotObjectName(slot)));
            EquipmentItem& equipment = item._equipmentItems[static_cast<std::size_t>(slot)];
            // A slot object that was not found leaves this handle empty, and FillCharacterReport
            // tests it before it binds a click.
            equipment._buttonObj = pf::Ref<pf::SceneObject>(object ? object->gameObject() : nullptr);
            equipment._itemObj = ResultParts::Object(object, "Item");
            equipment._itemTexture = ResultParts::Find<pf::ui::TextureWidget>(object, "Texture_Item");
            equipment._noneitemObj = ResultParts::Find<pf::ui::Sprite>(object, "NoneItem");
        }
        _charactertItems.push_back(std::move(item));
    }

    pf::Transform* maps = ResultParts::TransformOf(_mapReportViewObj);
    SetLabel(maps, "Label_Title", LocalizationDB::LoadText("PVE_RESULT_REPORT_AREA_LABEL_01"));
    StepBind(_mapReportViewObj.Get(), "Button_Close", this, &ZuUIP_ResultUI_Step02::ShowMain);

    // The main page comes up first, and both reports are filled while their views are hidden.
    // Opening a report afterwards only switches visibility, so it shows the figures as they were
    // when SetData ran.
    ShowMain();
    FillCharacterReport();
    FillMapReport();
}

// The common way back: both close buttons lead here, and SetData calls it so that a new show does
// not start in a report left open before.
void ZuUIP_ResultUI_Step02::ShowMain() {
    SetActive(_mainObj.Get(), true);
    SetActive(_characterReportViewObj.Get(), false);
    SetActive(_mapReportViewObj.Get(), false);
}

// Does not touch the map report. The buttons that open the reports are children of "Main", which
// is hidden while a report is open, so a report is opened from the main page with the other one
// already off.
void ZuUIP_ResultUI_Step02::OpenCharacterReport() {
    SetActive(_mainObj.Get(), false);
    SetActive(_characterReportViewObj.Get(), true);
}

void ZuUIP_ResultUI_Step02::OpenMapReport() {
    SetActive(_mainObj.Get(), false);
    SetActive(_mapReportViewObj.Get(), true);
}

void ZuUIP_ResultUI_Step02::FillCharacterReport() {
    const std::vector<std::shared_ptr<ZuPvECharacter>> units = StepUnitsById();
    for (std::size_t i = 0; i < _charactertItems.size(); ++i) {
        CharacterReportItem& item = _charactertItems[i];
        // Cards are dealt out by position. With two units the first two cards show "Full" and the
        // later ones "Empty"; units beyond the last card are left out. The card keeps the shared
        // pointer, so the unit stays alive as long as the card refers to it.
        item.character = i < units.size() ? units[i] : nullptr;
        SetActive(item._fullObj.Get(), item.character != nullptr);
        SetActive(item._emptyObj.Get(), item.character == nullptr);
        if (!item.character) continue;
        ZuPvECharacter& unit = *item.character;
        SetTexture(item._characterProfileTexture.Get(), CharacterDB::GetProfileSprite(unit.p_SkinCode), false);
        SetLabel(item._levelLabel.Get(), pf::Format("Lv.{0}", unit.p_Level));
        SetLabel(item._nameLabel.Get(), unit.p_className());
        // The current mastery supplies the icon directly, but the rank is kept per weapon type, so
        // the kind is first turned into its weapon type before the rank is asked for.
        const ZuE_MASTERY_TYPE kind = unit.GetCurMasteryType();
        SetSprite(item._masterySprite.Get(), ZuPvE_MasteryTypeExtension::GetIconName(kind), false);
        SetSprite(item._masteryRankSprite.Get(),
                  Zu_MasteryRankTypeExtention::GetMainRankSprName(
                      unit.GetMasteryRank(ZuPvE_MasteryTypeExtension::GetWeaponType(kind))),
                  false);
        // The decimals are cut off, not rounded: an attack of 123.9 is shown as "123". Defence
        // below is treated the same way.
        SetLabel(item._atkLabel.Get(), std::to_string(static_cast<std::int64_t>(std::trunc(unit.GetFinalOffence(false)))));
        SetLabel(item._defLabel.Get(), std::to_string(static_cast<std::int64_t>(std::trunc(unit.GetFinalDefence(false)))));
        for (std::size_t slot = 0; slot < item._equipmentItems.size(); ++slot) {
            EquipmentItem& equipment = item._equipmentItems[slot];
            const Duskwarden::Model::FieldItem* worn = unit.GetEquipItem(kStepSlots[slot].type);
            // Three cases count as an empty slot: nothing worn, an item code of 0, and an item
            // without a row in the item table. All three show the slot's placeholder and a button
            // that does nothing.
            const ::ItemData* row = worn && worn->item != 0 ? worn->GetItemData() : nullptr;
            SetActive(equipment._itemObj.Get(), row != nullptr);
            SetActive(equipment._noneitemObj.Get(), row == nullptr);
            if (!row) {
                SetSprite(equipment._noneitemObj.Get(), kStepSlots[slot].placeholder, false);
                if (equipment._buttonObj) ZuUIButton::EventClick(equipment._buttonObj.Get(), [] {});
                continue;
            }
            SetTexture(equipment._itemTexture.Get(), row->GetIconTexture(), false);
            // The click stores a copy of the item and not the unit's pointer, so the popup shows
            // what was worn when the report was filled, even if the unit's equipment changes or
            // goes away later.
            if (equipment._buttonObj)
                ZuUIButton::EventClick(equipment._buttonObj.Get(),
                                       [shown = *worn] { ZuUIP_SceneUI::OpenTeamUIItemDetailPopup(shown); });
        }
    }
}

void ZuUIP_ResultUI_Step02::FillMapReport() {
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    std::size_t index = 0;
    // The field and the index advance together in the loop header, so a district without data,
    // which is skipped with its colour and clear mark unchanged, does not shift the ones after it.
    // The loop ends at the last field or the last map object, whichever comes first.
    for (std::int32_t field = ZuPvEGameManager::kFirstExpeditionField;
         field <= ZuPvEGameManager::kLastExpeditionField && index < _mapItems.size(); ++field, ++index) {
        const MapItem& item = _mapItems[index];
        const ExpeditionData* district = run ? run->GetField(field) : nullptr;
        if (!district) continue;
        const bool complete = district->p_IsOpen && district->p_ExpeditionComplete();
        // Closed is tested first, so a district that is not open gets the restricted colour
        // whatever its progress; then complete, then plain white for one still being explored.
        SetColor(item._sprite.Get(), !district->p_IsOpen ? COLOR_RESTRICT : complete ? COLOR_COMPLETE : kStepWhite);
        SetActive(item._clearObj.Get(), complete);
    }

    // The rows of an earlier show go first, or the list would hold each district twice.
    ClearMapRows();
    pf::SceneObject* list = _mapReportViewScrollView.Get();
    if (!list) return;
    for (std::int32_t field = ZuPvEGameManager::kFirstExpeditionField; field <= ZuPvEGameManager::kLastExpeditionField;
         ++field) {
        auto* row = ZuUIComponentManager::AttatchUI<ZuUIP_ResultUI_MapReportViewItem>(list, ZuUIP_ResultUI_MapReportViewItem::TEMPLATE_NAME,
                                                                 true);
        // Ends the whole list, not just this row: the remaining rows would be attached from the
        // same template.
        if (!row) return;
        // Called by hand before SetData, which writes to the widgets that Initialize finds.
        row->Initialize();
        row->SetData(field);
    }
}

std::vector<ZuUIP_ResultUI_MapReportViewItem*> ZuUIP_ResultUI_Step02::p_mapRows() const {
    std::vector<ZuUIP_ResultUI_MapReportViewItem*> rows;
    // Reads the rows from the list's children instead of keeping a second list. A destroyed row
    // can remain a child for a while, so the dying ones are passed over; otherwise rows cleared by
    // FillMapReport could be counted next to the new ones.
    if (pf::SceneObject* list = _mapReportViewScrollView.Get())
        for (int i = 0; i < list->transform()->ChildCount(); ++i)
            if (pf::SceneObject* child = list->transform()->GetChild(i)->gameObject(); child && !child->IsDying())
                if (auto* row = child->GetComponent<ZuUIP_ResultUI_MapReportViewItem>()) rows.push_back(row);
    return rows;
}

void ZuUIP_ResultUI_Step02::ClearMapRows() {
    // Walks the separate list that p_mapRows returns, so destroying a row cannot disturb a loop
    // over the children.
    for (ZuUIP_ResultUI_MapReportViewItem* row : p_mapRows()) pf::Destroy(row->gameObject());
}

void ZuUIP_ResultUI_Step02::OnClick_Btn_Confirm() {
    // Lets go of the profile pictures and the map rows before the step is hidden. The page is
    // therefore not ready to be shown again by SetActive alone; SetData has to refill it.
    for (const CharacterReportItem& item : _charactertItems) SetTexture(item._characterProfileTexture.Get(), nullptr, false);
    ClearMapRows();
    SetActive(false);
    ZuPvEScene::RegistEvent(static_cast<std::int32_t>(ZuE_EVENT_MESSAGE_ID::SHOW_GAME_RESULT_UI_STEP03), _ownerId,
                            _ownerId);
}

// ---- step 3 ----

void ZuUIP_ResultUI_Step03::ZuUIP_ResultUI_Label::Find(pf::Transform* under, const char* name) {
    _tr = ResultParts::Object(under, name);
    // Title and count are searched below the row found above, not below the panel, because the
    // rows use the same two child names and a wider search could return another row's label.
    _titleLabel = ResultParts::Find<pf::ui::Label>(ResultParts::TransformOf(_tr), "Label_Title");
    _countLabel = ResultParts::Find<pf::ui::Label>(ResultParts::TransformOf(_tr), "Label_Count");
}

void ZuUIP_ResultUI_Step03::ZuUIP_ResultUI_Label::SetData(const std::string& title, const std::string& count) const {
    // A row that was not found is left alone. Otherwise the row is switched on again, which
    // matters for penalty and booster: Hide may have turned them off at an earlier opening.
    if (!_tr) return;
    ZuUIComponent::SetActive(_tr.Get(), true);
    ZuUIComponent::SetLabel(_titleLabel.Get(), title);
    ZuUIComponent::SetLabel(_countLabel.Get(), count);
}

void ZuUIP_ResultUI_Step03::ZuUIP_ResultUI_Label::Hide() const { ZuUIComponent::SetActive(_tr.Get(), false); }

void ZuUIP_ResultUI_Step03::BuildLayout(pf::SceneObject& root) {
    pf::SceneObject* info = ResultParts::Child(root, "Panel_Info");
    for (const char* label : {"Label_Title", "Label_Score", "Label_Level", "Label_NicName", "Label_Point",
                              "Label_KillCount", "Label_SurvivalDay", "Label_SurvivalDayCount"})
        ResultParts::Label(*info, label);
    // Added by its type name, on an object with the name that ZuUIP_ResultUI_SkinSlot searches
    // for. SetData draws the unit through it when the animated portraits are off.
    ResultParts::Child(*info, "UIL_SkinRenderer")->AddComponent(kStepSkinRendererType);
    ResultParts::Child(*info, "SkinTexture")->AddComponent<pf::ui::TextureWidget>();
    ResultParts::Sprite(*info, "Sprite_Point");
    ResultParts::Button(*info, "Award", "Label_Award", -300.f);
    ResultParts::Button(*info, "Kill", "Label_Kill");
    ResultParts::Button(*info, "Button_Confirm", "Label", 300.f);
    auto row = [](pf::SceneObject& parent, const char* name) {
        pf::SceneObject* object = ResultParts::Child(parent, name);
        ResultParts::Label(*object, "Label_Title");
        ResultParts::Label(*object, "Label_Count");
        return object;
    };
    pf::SceneObject* award = ResultParts::Child(root, "Award_Detail");
    ResultParts::Label(*award, "Label_Title");
    ResultParts::Sprite(*award, "Button_Close");
    pf::SceneObject* grid = ResultParts::Child(*award, "Grid");
    grid->AddComponent<pf::ui::Grid>();
    // Total is the one row with an icon of its own, which OpenAwardDetail sets to match the
    // booster state.
    ResultParts::Sprite(*row(*grid, "Total"), "Sprite_Point");
    for (const char* name : {"Basic", "Difficulty", "Clear", "Penalty", "Booster"}) row(*grid, name);
    pf::SceneObject* kill = ResultParts::Child(root, "Kill_Detail");
    ResultParts::Label(*kill, "Label_Title");
    ResultParts::Sprite(*kill, "Button_Close");
    for (const char* name : {"Test", "DummyTest", "Animal", "Researcher", "Boss"}) row(*kill, name);
    root.AddComponent<ZuUIP_ResultUI_Step03>();
}

void ZuUIP_ResultUI_Step03::Create() {
    pf::Transform* info = ResultParts::TransformOf(ResultParts::Object(transform(), "Panel_Info"));
    _titleLabel = ResultParts::Find<pf::ui::Label>(info, "Label_Title");
    _scoreLabel = ResultParts::Find<pf::ui::Label>(info, "Label_Score");
    _skinObj = ResultParts::Object(info, "UIL_SkinRenderer");
    _levelLabel = ResultParts::Find<pf::ui::Label>(info, "Label_Level");
    _nameLabel = ResultParts::Find<pf::ui::Label>(info, "Label_NicName");
    _awardPointSprite = ResultParts::Find<pf::ui::Sprite>(info, "Sprite_Point");
    _awardPointLabel = ResultParts::Find<pf::ui::Label>(info, "Label_Point");
    _killCountLabel = ResultParts::Find<pf::ui::Label>(info, "Label_KillCount");
    _survivalDayCountLabel = ResultParts::Find<pf::ui::Label>(info, "Label_SurvivalDayCount");
    _texSkin = ResultParts::Find<pf::ui::TextureWidget>(info, "SkinTexture");
    // With the animated portraits off, the texture widget is emptied and its handle dropped, so no
    // old picture stays on it; SetData then draws through the skin renderer.
    if (!ZuUserConfig::Instance().p_isPVELive2D()) {
        SetTexture(_texSkin.Get(), nullptr, false);
        _texSkin = {};
    }
    pf::SceneObject* infoObj = info ? info->gameObject() : nullptr;
    if (StepBind(infoObj, "Award", this, &ZuUIP_ResultUI_Step03::OpenAwardDetail))
        SetLabel(info, "Label_Award", LocalizationDB::LoadText("보상"));
    if (StepBind(infoObj, "Kill", this, &ZuUIP_ResultUI_Step03::OpenKillDetail))
        SetLabel(info, "Label_Kill", LocalizationDB::LoadText("PVE_REWARD_KILL_LABEL_01"));
    SetLabel(info, "Label_SurvivalDay", LocalizationDB::LoadText("PVE_REWARD_SURVIVE_LABEL_01"));
    // The caption is just called "Label", so it is looked up from the button itself. The captions
    // of the other two buttons have names of their own and are found from the panel.
    if (pf::SceneObject* confirm = StepBind(infoObj, "Button_Confirm", this, &ZuUIP_ResultUI_Step03::OnClick_Btn_Confirm))
        SetLabel(confirm->transform(), "Label", LocalizationDB::LoadText("확인"));

    _awardDetail._tr = ResultParts::Object(transform(), "Award_Detail");
    pf::Transform* award = ResultParts::TransformOf(_awardDetail._tr);
    _awardDetail._grid = ResultParts::Find<pf::ui::Grid>(award, "Grid");
    _awardDetail._total.Find(award, "Total");
    // Has to follow the lookup of the total row, since it searches below it. "Panel_Info" also has
    // a "Sprite_Point", so a search from the step's root could find the wrong one.
    _awardDetail._totalSprite = ResultParts::Find<pf::ui::Sprite>(ResultParts::TransformOf(_awardDetail._total._tr), "Sprite_Point");
    _awardDetail._basic.Find(award, "Basic");
    _awardDetail._difficulty.Find(award, "Difficulty");
    _awardDetail._clear.Find(award, "Clear");
    _awardDetail._penalty.Find(award, "Penalty");
    _awardDetail._booster.Find(award, "Booster");
    _killDetail._tr = ResultParts::Object(transform(), "Kill_Detail");
    pf::Transform* kill = ResultParts::TransformOf(_killDetail._tr);
    // The object names do not tell what is counted: OpenKillDetail puts the CHARACTER_TYPE kills
    // into "Test", DUMMY_TYPE into "DummyTest" and NAMED_TYPE into "Researcher".
    _killDetail._enemy.Find(kill, "Test");
    _killDetail._dummyEnemy.Find(kill, "DummyTest");
    _killDetail._wildAnimal.Find(kill, "Animal");
    _killDetail._researcher.Find(kill, "Researcher");
    _killDetail._boss.Find(kill, "Boss");
    // Each breakdown's own title and close button: searched from its panel,
    // so the rows' titles below are not taken for it.
    const auto closeOf = [](const pf::Ref<pf::SceneObject>& panel, const char* title) {
        if (!panel) return;
        if (pf::Transform* close = panel->transform()->Find("Button_Close")) {
            // The click keeps its own copy of the handle, so it does not depend on this step's
            // members when it is pressed.
            pf::Ref<pf::SceneObject> shown = panel;
            ZuUIButton::EventClick(close->gameObject(), [shown] { ZuUIComponent::SetActive(shown.Get(), false); });
        }
        if (pf::Transform* label = panel->transform()->Find("Label_Title"))
            SetLabel(label->gameObject()->GetComponent<pf::ui::Label>(), LocalizationDB::LoadText(title));
    };
    // Both panels must have been looked up by now, because closeOf skips an empty handle without a
    // message.
    closeOf(_awardDetail._tr, "PVE_REWARD_DETAIL_LABEL_01");
    closeOf(_killDetail._tr, "PVE_REWARD_KILL_DETAIL_LABEL_01");
    SetActive(false);
}

bool ZuUIP_ResultUI_Step03::BoosterActive() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // A missing player or inventory counts as no booster, so the plain icon is used and the
    // booster row stays hidden.
    return player && player->p_invenManager && player->p_invenManager->isActivePvEBooster();
}

std::string ZuUIP_ResultUI_Step03::PointSpriteName() const {
    // Both the info panel and the total row take their icon from here, so they show the same one
    // for the same booster state.
    return BoosterActive() ? "PvE_BoosterIcon_01" : "Common_Icon_PvE_Point";
}

std::shared_ptr<ZuPvECharacter> ZuUIP_ResultUI_Step03::PickUnit(bool isWin) {
    // A won run shows the living unit with the lowest id, a lost run the lowest id alone, because
    // there may be no survivor. With unit 2 dead and unit 5 alive, a win picks 5 and a loss picks
    // 2. Null when no unit fits, and SetData then leaves the portrait as it is.
    for (const auto& unit : StepUnitsById())
        if (!isWin || unit->p_isAlive()) return unit;
    return nullptr;
}

void ZuUIP_ResultUI_Step03::SetData(bool isWin) {
    // Kept for OpenAwardDetail, which works out the rewards later, when its button is pressed, and
    // needs the same outcome as the total shown here.
    _isWin = isWin;
    SetActive(true);
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    SetLabel(_titleLabel.Get(),
             LocalizationDB::LoadText(isWin ? "PVE_REWARD_RESULT_LABEL_01" : "PVE_REWARD_RESULT_LABEL_02"));
    // Without a reward result the score is "0". N0 groups the digits and drops decimals, so 12345
    // is shown in the form "12,345".
    SetLabel(_scoreLabel.Get(), run && run->p_gameRewardResult ? pf::Format("{0:N0}", run->p_gameRewardResult->score)
                                                               : std::string("0"));

    if (const std::shared_ptr<ZuPvECharacter> unit = PickUnit(isWin)) {
        if (ZuUserConfig::Instance().p_isPVELive2D()) {
            // The skin is requested before the motion, so that the motion applies to the unit just
            // chosen. The parameters carry no names and are told apart by position: class, skin
            // code, monster, boss.
            ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SKIN_CAMERA_UI_SET_DEFAULT_SKIN,
                                    ZuE_OBJECT_ID::BATTLE_RESULT_UI, ZuE_OBJECT_ID::SKIN_CAMERA_UI,
                                    {pf::Box(static_cast<std::int32_t>(unit->p_Class)), pf::Box(unit->p_SkinCode),
                                     pf::Box(unit->p_IsMonster()), pf::Box(unit->IsBoss())});
            ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SKIN_CAMERA_UI_MOTION_DEFAULT_SKIN,
                                    ZuE_OBJECT_ID::BATTLE_RESULT_UI, ZuE_OBJECT_ID::SKIN_CAMERA_UI,
                                    {pf::Box(std::string(isWin ? "victory" : "E_failed"))});
        } else {
            ZuUIP_ResultUI_SkinSlot picture;
            picture.Find(transform());
            picture.Draw(*unit);
        }
    }

    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const auto& user = player ? player->p_user() : nullptr;
    const ResearchLevelDB* levels = GameDB::researcherLevel();
    // The level is not stored with the user but looked up from the research experience; without a
    // user or the level table "0" is shown.
    SetLabel(_levelLabel.Get(), user && levels ? std::to_string(levels->GetLevel(user->researcherExp)) : "0");
    SetLabel(_nameLabel.Get(), user ? user->nickname : std::string());
    SetSprite(_awardPointSprite.Get(), PointSpriteName(), false);
    SetLabel(_awardPointLabel.Get(), std::to_string(run ? run->GetTotalReward(isWin) : 0));
    SetLabel(_killCountLabel.Get(), pf::Format("{0:N0}", run ? run->p_totalKillCount() : 0));
    SetLabel(_survivalDayCountLabel.Get(), pf::Format("{0:N0}", run ? run->p_SurvivalDay : 0));
    // Both breakdowns start closed, also when one was left open at an earlier show.
    SetActive(_awardDetail._tr.Get(), false);
    SetActive(_killDetail._tr.Get(), false);
}

void ZuUIP_ResultUI_Step03::OpenAwardDetail() {
    // The two breakdowns exclude each other: opening one closes the other, here and in
    // OpenKillDetail.
    SetActive(_killDetail._tr.Get(), false);
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    const std::int32_t total = run ? run->GetTotalReward(_isWin) : 0;
    SetSprite(_awardDetail._totalSprite.Get(), PointSpriteName(), false);
    _awardDetail._total.SetData(LocalizationDB::LoadText("PVE_GOODS_REWARD_TOKKEN_NAME"), std::to_string(total));
    _awardDetail._basic.SetData(LocalizationDB::LoadText("PVE_REWARD_DETAIL_BASIC_LABEL_01"),
                                std::to_string(ZuPvEGameManager::p_basicReward));
    _awardDetail._difficulty.SetData(LocalizationDB::LoadText("PVE_REWARD_DETAIL_DIFFICULT_LABEL"),
                                     pf::Format("{0:N0}", run ? run->GetDifficultyReward(_isWin) : 0.f));
    _awardDetail._clear.SetData(LocalizationDB::LoadText("PVE_REWARD_DETAIL_CLEAR_LABEL"),
                                std::to_string(ZuPvEGameManager::p_winReward));
    const float penalty = run ? run->GetPenaltyReward(_isWin) : 0.f;
    // Exactly zero means no penalty row; any other value brings the row back through SetData.
    if (penalty == 0.f) _awardDetail._penalty.Hide();
    else _awardDetail._penalty.SetData(LocalizationDB::LoadText("PVE_REWARD_DETAIL_PENALTY_LABEL"),
                                       pf::Format("{0:N0}", penalty));
    // The booster's share is half of the total shown above, by integer division: a total of 300
    // gives 150, and 301 gives 150 as well.
    if (BoosterActive())
        _awardDetail._booster.SetData(LocalizationDB::LoadText("GAME_REWARD_PVE_BOOSTER_DESC_01"),
                                      std::to_string(total / 2));
    else _awardDetail._booster.Hide();
    SetActive(_awardDetail._tr.Get(), true);
    // Comes last, when it is settled whether the penalty and booster rows are shown and the panel
    // is on, so the grid is arranged for the final set of rows.
    if (pf::ui::Grid* grid = _awardDetail._grid.Get()) grid->Reposition();
}

void ZuUIP_ResultUI_Step03::OpenKillDetail() {
    SetActive(_awardDetail._tr.Get(), false);
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    // Counts are read at each opening, with "0" when there is no run. Unlike the award rows, these
    // rows stay visible at zero.
    const auto kills = [run](ZuE_UNIT_TYPE type) {
        return std::to_string(run ? run->GetKillCount(type, ZuE_UNIT_GRADE::NONE) : 0);
    };
    _killDetail._enemy.SetData(LocalizationDB::LoadText("PVE_REWARD_KILL_DETAIL_OBJECT_01"),
                               kills(ZuE_UNIT_TYPE::CHARACTER_TYPE));
    _killDetail._dummyEnemy.SetData(LocalizationDB::LoadText("PVE_REWARD_KILL_DETAIL_OBJECT_02"),
                                    kills(ZuE_UNIT_TYPE::DUMMY_TYPE));
    _killDetail._wildAnimal.SetData(LocalizationDB::LoadText("PVE_REWARD_KILL_DETAIL_OBJECT_03"),
                                    kills(ZuE_UNIT_TYPE::WILD_ANIMAL_TYPE));
    _killDetail._researcher.SetData(LocalizationDB::LoadText("PVE_REWARD_KILL_DETAIL_OBJECT_04"),
                                    kills(ZuE_UNIT_TYPE::NAMED_TYPE));
    _killDetail._boss.SetData(LocalizationDB::LoadText("PVE_REWARD_KILL_DETAIL_OBJECT_05"),
                              kills(ZuE_UNIT_TYPE::BOSS_TYPE));
    SetActive(_killDetail._tr.Get(), true);
}

// Hides nothing and posts no event, unlike the confirm of step 2; the scene change alone ends the
// result screen.
void ZuUIP_ResultUI_Step03::OnClick_Btn_Confirm() { ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::LobbyScene); }

} // namespace Duskwarden::PvE
