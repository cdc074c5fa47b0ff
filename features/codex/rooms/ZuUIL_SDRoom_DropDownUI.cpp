/*
 * Builds and runs the lab drop-down: two row lists inside one clipped panel, filled from the
 * player's inventory. Opening the list and selecting a lab both go through UpdateItems, which
 * rewrites the existing rows in place and clears their current marks, so each of the two marks the
 * selected row again afterwards. The selected row itself is the only record of which lab is shown;
 * its number and type are read from it on demand. Initialize has to run before anything else,
 * because it finds the widgets and attaches the lists, and later steps skip whatever it did not
 * find.
 */
#include "features/codex/rooms/ZuUIL_SDRoom_DropDownUI.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Table.h"
#include "platform/ui/Tools.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponentManager.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::LabGoods;
using Duskwarden::Model::LabType;

namespace {

// Null while there is no player; callers then leave the lists as they are.
ZuInvenManager* DropDownInven() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? player->p_invenManager.get() : nullptr;
}

// The cast gives null when the player's furniture manager is absent or of another type, and the
// save on leaving a lab is then skipped.
SDRoomFurniture* DropDownFurniture() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? dynamic_cast<SDRoomFurniture*>(player->p_furnitureManager.get()) : nullptr;
}

// Takes the list by value, so sorting works on its own copy. The sort is stable: labs with equal
// numbers keep the order they came in.
std::vector<LabGoods> ByLabNum(std::vector<LabGoods> labs) {
    std::stable_sort(labs.begin(), labs.end(),
                     [](const LabGoods& a, const LabGoods& b) { return a.labNum < b.labNum; });
    return labs;
}

// The walk starts at the object's own transform, so root counts as being under itself. A null on
// either side gives false.
bool IsUnder(const pf::SceneObject* object, const pf::SceneObject* root) {
    if (!object || !root) return false;
    for (const pf::Transform* t = object->transform(); t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------- a lab list

void ZuUIL_SDRoom_Room_TableUI::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    // The child names here are the ones Initialize looks up, so a rename has to be made in both
    // places.
    Caption(root, "Label_Name", 0, 30, 3);
    Hit<pf::ui::Sprite>(root, "Tooltip", 160, 30, 40, 40, 3);
    Caption(root, "Label_Tooltip", 0, 60, 6);
    Place(root, "Table", 0, 0)->AddComponent<pf::ui::Table>()->columns = 1;
    root.AddComponent<ZuUIL_SDRoom_Room_TableUI>();
}

void ZuUIL_SDRoom_Room_TableUI::Initialize() {
    ZuUIL_SDRoom_TableUI::Initialize();
    label_Tooltip = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Tooltip", true));
    SetActive(label_Tooltip.Get(), false);
    // The click handler holds a reference instead of a bare this and tests it first, since the
    // click can arrive after the list is gone.
    pf::Ref<ZuUIL_SDRoom_Room_TableUI> self(this);
    ZuUIButton::EventClick(gameObject(), "Tooltip", [self] {
        if (!self) return;
        if (pf::ui::Label* tip = self->label_Tooltip.Get()) SetActive(tip, !tip->gameObject()->ActiveSelf());
    });
}

bool ZuUIL_SDRoom_Room_TableUI::IsTooltipShown() const {
    const pf::ui::Label* tip = label_Tooltip.Get();
    return tip && tip->gameObject()->ActiveSelf();
}

// Returns true only when an open tooltip was closed, which tells the caller that this back step is
// used up.
bool ZuUIL_SDRoom_Room_TableUI::OnBack() {
    if (!IsTooltipShown()) return false;
    SetActive(label_Tooltip.Get(), false);
    return true;
}

void ZuUIL_SDRoom_Room_TableUI::SetTooltip(const std::string& text) { SetLabel(label_Tooltip.Get(), text); }

ZuUIL_SDRoomTableItemUI* ZuUIL_SDRoom_Room_TableUI::FindItem(std::int64_t labNum) const {
    return FindItem([labNum](const ZuUIL_SDRoomTableItemUI& row) { return row.p_LabNum() == labNum; });
}

void ZuUIL_SDRoom_Room_TableUI::UpdateItems(const std::vector<LabGoods>& labs) {
    const int labCount = static_cast<int>(labs.size());
    // Rows are only ever added here, never removed. A failed AddItem ends the loop instead of
    // retrying forever; the labs left without a row are logged one by one below.
    while (ChildCount() < labCount)
        if (!AddItem()) break;
    for (int i = 0; i < labCount; ++i) {
        const LabGoods& lab = labs[static_cast<std::size_t>(i)];
        if (i >= ItemsCount()) {
            ZuLogger::LogException(pf::IndexOutOfRangeException(pf::Format("Count[{0}] / Index[{1}]", ItemsCount(), i)));
            continue;
        }
        ZuUIL_SDRoomTableItemUI* row = GetItem(i);
        if (!row) {
            ZuLogger::LogError("TableItem is null.");
            continue;
        }
        // The number in the name is the position in the sorted list, not the lab number:
        // production labs numbered 3 and 8 are shown as 1 and 2.
        std::string name;
        if (lab.labType == LabType::PRODUCT)
            name = pf::Format("{0} {1}", LocalizationDB::Dynamic("AVATAR_ROOM_PANEL_TITLE_01"), i + 1);
        else if (lab.labType == LabType::AVATAR)
            name = pf::Format("{0} {1}", LocalizationDB::Dynamic("AVATAR_ROOM_PANEL_TITLE_02"), i + 1);
        else {
            // A lab of another type is logged and its row keeps its former content; the labs after
            // it are still filled, and their numbering still counts this one.
            ZuLogger::LogError(pf::Format("Invalid LabType[{0}]", lab.labType));
            continue;
        }
        row->Set(ZuUIL_SDRoomTableItemUI::LabParameter(lab, name));
        // Every filled row loses its mark here, so whoever calls this has to mark the selected row
        // again.
        row->SetCurrent(false);
    }
    // Below the limit the list ends in one purchase slot. With 3 labs and a limit of 10 there are
    // 4 rows, the last being the slot. When a fourth lab arrives, the loop above fills that row
    // with it, the counts are equal at 4, and a new slot is added. With 3 labs and 4 rows nothing
    // is added, so repeated updates do not pile up slots.
    if (labCount < maxSlotCount && labCount == ChildCount()) {
        if (ZuUIL_SDRoomTableItemUI* slot = AddItem()) slot->SetPurchaseSlot();
    } else if (labCount >= maxSlotCount && labCount < ChildCount()) {
        if (ZuUIL_SDRoomTableItemUI* last = GetItem(ItemsCount() - 1)) SetActive(last->gameObject(), false);
    }
    Reposition();
}

// ---------------------------------------------------------------- the drop-down

void ZuUIL_SDRoomDropDownUI::BuildInto(pf::SceneObject& room) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    // Panel_RoomTable sits under ActiveGroup, so switching the group on or off also changes what
    // p_IsActiveDropDown reports.
    pf::SceneObject* root = Place(room, "SDRoomDropDown", -420, 300);
    Caption(*root, "Label_SelectedRoom", 0, 0, 10);
    Caption(*root, "Label_AvatarCount", 120, 0, 10);
    Button(*root, "Button_ShowRoomTable", 0, 0, 9, false);
    pf::SceneObject* group = Place(*root, "ActiveGroup", 0, -40);
    Place(*group, "DragScrollView", 0, 0)->AddComponent<pf::ui::Widget>()->SetDimensions(300, 500);
    pf::SceneObject* clip = Place(*group, "Panel_RoomTable", 0, 0);
    clip->AddComponent<pf::ui::Panel>();
    Place(*clip, "Table_Rooms", 0, 0)->AddComponent<pf::ui::Table>()->columns = 1;
    root->AddComponent<ZuUIL_SDRoomDropDownUI>();
}

void ZuUIL_SDRoomDropDownUI::Initialize() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Label_SelectedRoom", label_RoomName, false);
    ZuObjectFinder::FindComponent(go, "Label_AvatarCount", label_AvatarCount, false);
    ZuObjectFinder::FindComponent(go, "Panel_RoomTable", panel_RoomTable, false);
    // Has to be found before the lists are attached, because AttachList puts them under this table
    // and returns null without it.
    ZuObjectFinder::FindComponent(go, "Table_Rooms", table_Rooms, false);
    uiSignatureRoomTable = pf::Ref<ZuUIL_SDRoom_Room_TableUI>(
        AttachList("ProductionLabTableUI", ZuUIL_SignatureRoom_TableItemUI::TEMPLATE_NAME, "AVATAR_ROOM_PANEL_TOOLTIP_01",
                   PRODUCTION_LAB_SLOTS, "AVATAR_ROOM_PANEL_TITLE_01"));
    uiAvatarRoomTable = pf::Ref<ZuUIL_SDRoom_Room_TableUI>(
        AttachList("AvatarLabTableUI", ZuUIL_AvatarRoom_TableItemUI::TEMPLATE_NAME, "AVATAR_ROOM_PANEL_TOOLTIP_02",
                   AVATAR_LAB_SLOTS, "AVATAR_ROOM_PANEL_TITLE_02"));
    pf::Ref<ZuUIL_SDRoomDropDownUI> self(this);
    goBtnShowRoomTable = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Button_ShowRoomTable", [self] {
        if (self) self->OnClick_ShowRooms();
    }));
    goActiveGroup = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "ActiveGroup"));
    if (pf::SceneObject* group = goActiveGroup.Get()) ZuObjectFinder::FindComponent(group, "DragScrollView", wdDragScrollView, false);
}

ZuUIL_SDRoom_Room_TableUI* ZuUIL_SDRoomDropDownUI::AttachList(const char* name, const char* rowTemplate,
                                                                const char* tooltipKey, int limit,
                                                                const char* titleKey) {
    pf::ui::Table* rooms = table_Rooms.Get();
    auto* list = rooms ? ZuUIComponentManager::AttatchUI<ZuUIL_SDRoom_Room_TableUI>(
                             rooms->gameObject(), ZuUIL_SDRoom_Room_TableUI::TEMPLATE_NAME, true)
                       : nullptr;
    if (!list) return nullptr;
    // Both lists come from the same template, so each gets its own object name.
    list->gameObject()->SetName(name);
    // Initialize comes before SetTooltip because it finds the label that the text is written to.
    // The row template and the slot limit are set before the first UpdateItems, which adds rows
    // and compares against the limit.
    list->Initialize();
    list->SetItemTemplate(rowTemplate);
    list->SetTooltip(LocalizationDB::Dynamic(tooltipKey));
    list->SetMaxSlotCount(limit);
    list->SetTableName(LocalizationDB::Dynamic(titleKey));
    return list;
}

// 0 stands for no selection; OnSelectLab relies on this when it tests for a number above 0.
std::int64_t ZuUIL_SDRoomDropDownUI::p_SelectedLabNum() const {
    const ZuUIL_SDRoomTableItemUI* row = _selectedItem.Get();
    return row ? row->p_LabNum() : 0;
}

LabType ZuUIL_SDRoomDropDownUI::p_SelectedLabType() const {
    const ZuUIL_SDRoomTableItemUI* row = _selectedItem.Get();
    return row ? row->p_LabType() : LabType::NONE;
}

bool ZuUIL_SDRoomDropDownUI::p_IsActiveDropDown() const {
    const pf::ui::Panel* panel = panel_RoomTable.Get();
    return panel && panel->gameObject()->ActiveInHierarchy();
}

void ZuUIL_SDRoomDropDownUI::UpdateItems() {
    ZuInvenManager* inven = DropDownInven();
    if (!inven) return;
    if (ZuUIL_SDRoom_Room_TableUI* list = uiSignatureRoomTable.Get()) list->UpdateItems(ByLabNum(inven->GetProductionLabs()));
    if (ZuUIL_SDRoom_Room_TableUI* list = uiAvatarRoomTable.Get()) list->UpdateItems(ByLabNum(inven->GetAvatarLabs()));
}

void ZuUIL_SDRoomDropDownUI::OnSelectLab(const LabGoods& lab) {
    // Read before UpdateItems because the rows are reused: if a lab with a lower number is added,
    // the row that held lab 7 may hold another lab afterwards.
    const std::int64_t leftNum = p_SelectedLabNum();
    const LabType leftType = p_SelectedLabType();
    UpdateItems();
    ZuUIL_SDRoom_Room_TableUI* list = nullptr;
    if (lab.labType == LabType::PRODUCT)
        list = uiSignatureRoomTable.Get();
    else if (lab.labType == LabType::AVATAR)
        list = uiAvatarRoomTable.Get();
    else
        ZuLogger::LogError(pf::Format("Invalid LabType[{0}]", lab.labType));
    ZuUIL_SDRoomTableItemUI* row = list ? list->FindItem(lab.labNum) : nullptr;
    if (!row) {
        // Leaving here keeps the former selection and both labels, and no furniture is saved. An
        // invalid lab type also ends here, with its own error logged first.
        ZuLogger::LogException(std::runtime_error(pf::Format("Failed to find Lab[{0} / {1}].", lab.labNum, lab.labType)));
        return;
    }
    // Only avatar labs are saved on leaving. There is no comparison with the new lab, so selecting
    // the same avatar lab again commits it too.
    if (leftNum > 0 && leftType == LabType::AVATAR)
        if (SDRoomFurniture* furniture = DropDownFurniture()) furniture->Commit(leftNum);
    _selectedItem = pf::Ref<ZuUIL_SDRoomTableItemUI>(row);
    row->SetCurrent(true);
    SetLabel(label_RoomName.Get(), row->p_RoomName());
    SetLabel(label_AvatarCount.Get(), row->p_AvatarCount());
}

void ZuUIL_SDRoomDropDownUI::OnClick_ShowRooms() {
    // A click while the list is open does nothing, so a second routine is not started over the
    // open list.
    if (p_IsActiveDropDown()) return;
    StartRoutine(CoOpenList());
}

pf::Routine ZuUIL_SDRoomDropDownUI::CoOpenList() {
    // The group is switched on first so that the rows are filled and laid out while active. The
    // waits give the widgets a frame to settle before the table is arranged, and another before it
    // is measured.
    SetActive(goActiveGroup.Get(), true);
    UpdateItems();
    co_await pf::WaitForEndOfFrame();
    if (pf::ui::Table* rooms = table_Rooms.Get()) rooms->Reposition();
    co_await pf::WaitForEndOfFrame();
    // Fetched again after the wait, as the objects may have gone in the meantime.
    pf::ui::Table* rooms = table_Rooms.Get();
    pf::ui::Panel* panel = panel_RoomTable.Get();
    if (rooms && panel) {
        const pf::Bounds bounds = pf::ui::Tools::CalculateRelativeWidgetBounds(panel->transform(), rooms->transform(), false);
        const float width = bounds.Size().x + 20.f;
        // Content 300 high gives a clip height of 340; content 480 high would give 520 and is held
        // at 500, the rest being reached by scrolling.
        const float height = std::min(bounds.Size().y + 40.f, MAX_LIST_HEIGHT);
        // The region is given by its centre, so the centre moves down by half the height. That
        // keeps the top edge at -2 * padding.y however long the list is: with no padding and a
        // height of 340 the centre is at -170 and the top at 0.
        panel->SetBaseClipRegion(pf::Vector4(0.f, -2.f * rooms->padding.y - height * 0.5f, width, height));
    }
    // The drag area is refreshed after the clip region has its new size.
    if (pf::ui::Widget* drag = wdDragScrollView.Get()) drag->UpdateAnchors();
    if (ZuUIL_SDRoomTableItemUI* selected = _selectedItem.Get()) selected->SetCurrent(true);
}

void ZuUIL_SDRoomDropDownUI::Hide() { SetActive(goActiveGroup.Get(), false); }

bool ZuUIL_SDRoomDropDownUI::OnBack() {
    // One layer is closed per call: an open tooltip goes first, the production list's before the
    // avatar list's, and the drop-down itself only when neither has one open.
    for (ZuUIL_SDRoom_Room_TableUI* list : {uiSignatureRoomTable.Get(), uiAvatarRoomTable.Get()})
        if (list && list->OnBack()) return true;
    if (!p_IsActiveDropDown()) return false;
    Hide();
    return true;
}

void ZuUIL_SDRoomDropDownUI::Update() {
    if (!p_IsActiveDropDown() || !pf::Input::GetMouseButtonDown(0)) return;
    const pf::SceneObject* selected = pf::ui::UiCamera::SelectedObject();
    // The open button is left out because closing on the press would let the click that follows
    // open the list again. Presses inside the group belong to the rows and the scroll area; a
    // press on nothing counts as outside.
    if (selected && (selected == goBtnShowRoomTable.Get() || IsUnder(selected, goActiveGroup.Get()))) return;
    // Goes through OnBack, so with a tooltip open the first outside press closes the tooltip and
    // the list stays until the next one.
    OnBack();
}
