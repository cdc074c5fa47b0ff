#pragma once
// The avatar room's lab drop-down: the shown lab's name and avatar count,
// and, opened, the production-lab list (up to 4 labs) and the avatar-lab
// list (up to 10), each in lab-number order and ending in a purchase slot
// while it is below its limit. A tap on a lab row shows that lab; a tap
// outside the open list closes it.
//
// - ZuUIL_SDRoom_Room_TableUI: one lab list ("UIL_SDRoom_Lab_TableUI"),
//   rows named by position ("<title> <n>"), with its tooltip.
// - ZuUIL_SDRoomDropDownUI: the two lists under "Table_Rooms"; selecting a
//   lab (OnSelectLab, told by the room for every lab it shows) rebuilds
//   them and, when the lab shown before was an avatar lab, saves that lab's
//   furniture through the furniture model (SDRoomFurniture::Commit).
//
// Decided: the lab left is remembered before the lists are rebuilt, so its
// furniture is the one saved even when the rebuilt rows moved.
#include <cstdint>
#include <vector>

#include "data/records/OwnedGoods.h"
#include "features/codex/rooms/SDRoomPanels.h"
#include "features/codex/rooms/ZuUIL_SDRoom_LabItemUI.h"
#include "features/codex/rooms/ZuUIL_SDRoom_TableUI.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIComponent.h"

namespace pf::ui {
class Label;
class Panel;
class Table;
class Widget;
} // namespace pf::ui

class ZuUIL_SDRoom_Room_TableUI : public ZuUIL_SDRoom_TableUI<ZuUIL_SDRoomTableItemUI> {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_SDRoom_Lab_TableUI";

    ZuUIL_SDRoom_Room_TableUI() = default;
    ZuUIL_SDRoom_Room_TableUI(const ZuUIL_SDRoom_Room_TableUI& other) : ZuUIL_SDRoom_TableUI(other) {}

    void Initialize() override;
    bool OnBack() override;
    void SetTooltip(const std::string& text);
    void SetMaxSlotCount(int count) { maxSlotCount = count; }
    int p_maxSlotCount() const { return maxSlotCount; }
    bool IsTooltipShown() const;
    using ZuUIL_SDRoom_TableUI::FindItem;
    ZuUIL_SDRoomTableItemUI* FindItem(std::int64_t labNum) const;
    void UpdateItems(const std::vector<Duskwarden::Model::LabGoods>& labs);

    static void BuildTemplate(pf::SceneObject& root);

private:
    pf::Ref<pf::ui::Label> label_Tooltip;
    int maxSlotCount = 0;
};

class ZuUIL_SDRoomDropDownUI : public ZuUIComponent, public SDRoomDropDown {
public:
    static constexpr int PRODUCTION_LAB_SLOTS = 4;
    static constexpr int AVATAR_LAB_SLOTS = 10;
    static constexpr float MAX_LIST_HEIGHT = 500.f;

    ZuUIL_SDRoomDropDownUI() = default;
    ZuUIL_SDRoomDropDownUI(const ZuUIL_SDRoomDropDownUI& other) : ZuUIComponent(other) {}

    // --- SDRoomDropDown ---
    void Init() override { Initialize(); }
    void OnSelectLab(const Duskwarden::Model::LabGoods& lab) override;
    void CloseList() override { Hide(); }
    bool OnBack() override;

    void Initialize() override;
    void UpdateItems();
    void OnClick_ShowRooms();
    void Hide();
    void Update() override;

    std::int64_t p_SelectedLabNum() const;
    Duskwarden::Model::LabType p_SelectedLabType() const;
    bool p_IsActiveDropDown() const;
    ZuUIL_SDRoomTableItemUI* p_selectedItem() const { return _selectedItem.Get(); }
    ZuUIL_SDRoom_Room_TableUI* p_productionList() const { return uiSignatureRoomTable.Get(); }
    ZuUIL_SDRoom_Room_TableUI* p_avatarList() const { return uiAvatarRoomTable.Get(); }
    pf::ui::Label* p_labelRoomName() const { return label_RoomName.Get(); }
    pf::ui::Label* p_labelAvatarCount() const { return label_AvatarCount.Get(); }
    pf::ui::Panel* p_panelRoomTable() const { return panel_RoomTable.Get(); }

    // The drop-down's objects, under the room screen's root.
    static void BuildInto(pf::SceneObject& room);

private:
    ZuUIL_SDRoom_Room_TableUI* AttachList(const char* name, const char* rowTemplate, const char* tooltipKey,
                                          int limit, const char* titleKey);
    pf::Routine CoOpenList();

    pf::Ref<ZuUIL_SDRoomTableItemUI> _selectedItem;
    pf::Ref<pf::ui::Label> label_RoomName, label_AvatarCount;
    pf::Ref<pf::ui::Panel> panel_RoomTable;
    pf::Ref<pf::ui::Table> table_Rooms;
    pf::Ref<ZuUIL_SDRoom_Room_TableUI> uiSignatureRoomTable, uiAvatarRoomTable;
    pf::Ref<pf::SceneObject> goBtnShowRoomTable, goActiveGroup;
    pf::Ref<pf::ui::Widget> wdDragScrollView;
};
