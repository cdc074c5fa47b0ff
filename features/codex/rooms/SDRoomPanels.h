#pragma once
// What the avatar room screen asks of the panels around the room. Each panel
// component implements its interface; the screen finds it among its children
// when it is made, and a panel that is not there is skipped. The furniture
// model takes the avatar lab's furniture in and out of the room through
// SDRoomFurniture.
#include <cstdint>
#include <vector>

#include "data/records/OwnedGoods.h"
#include "features/codex/rooms/ZuUIL_ResearchRoomViewerHost.h"

class FurnitureType;

// The lab drop-down: the lab lists, the selected lab and its open list.
class SDRoomDropDown {
public:
    virtual ~SDRoomDropDown() = default;
    virtual void Init() = 0;
    // The lab now shown; the drop-down also commits the furniture of the
    // avatar lab being left.
    virtual void OnSelectLab(const Duskwarden::Model::LabGoods& lab) = 0;
    virtual void CloseList() = 0;
    virtual bool OnBack() = 0;
};

// The lab info panel with the avatar lists.
class SDRoomLabInfoPanel {
public:
    virtual ~SDRoomLabInfoPanel() = default;
    virtual void Init() = 0;
    virtual void Show(Duskwarden::Model::LabType labType) = 0;
    virtual void Hide() = 0;
    virtual bool IsShown() const = 0;
    virtual bool OnBack() = 0;
    virtual void UpdateTable(Duskwarden::Model::LabType labType) = 0;
};

// The production head-up display of a production lab, with its tooltip.
class SDRoomProductionHUD {
public:
    virtual ~SDRoomProductionHUD() = default;
    virtual void Init() = 0;
    virtual void Show(const Duskwarden::Model::LabGoods& lab) = 0;
    // Hides the display and its tooltip.
    virtual void Hide() = 0;
};

// The panel of a collected production's rewards.
class SDRoomProductionReward {
public:
    virtual ~SDRoomProductionReward() = default;
    virtual void Init() = 0;
    virtual void Hide() = 0;
    virtual bool OnBack() = 0;
};

// The furniture item viewer the room shares with the research room.
class SDRoomItemViewer {
public:
    virtual ~SDRoomItemViewer() = default;
    // Prepared without anchors.
    virtual void Init() = 0;
    // The rows are the product table's own, which outlive the list.
    virtual void InitList(const std::vector<const FurnitureType*>& furniture, std::int64_t labNum) = 0;
    virtual void SetData(ZuE_VIEWER_TYPE type, bool forceReposition) = 0;
    // Closing commits the furniture placed through it.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

// The avatar lab's furniture in the room.
class SDRoomFurniture {
public:
    virtual ~SDRoomFurniture() = default;
    virtual void InitAvatarRoomFurniture(std::int64_t labNum) = 0;
    // Takes the avatar lab's furniture out of view.
    virtual void ClearAvatarRoomFurniture() = 0;
    // Writes the lab's placed furniture into its record and saves the lab.
    virtual void Commit(std::int64_t labNum) = 0;
};
