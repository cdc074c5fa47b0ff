#pragma once
// What a room screen that carries the item viewer is to the viewer and its
// items: the research room (L_ResearchRoom) and the avatar room (L_SDRoom).
// The viewer finds the one it serves from the UI manager's current screen,
// so a room screen that shows the viewer plays this role.
#include <cstdint>

#include "data/records/OwnedGoods.h"
#include "platform/lib/EnumTable.h"

// The kinds of list the item viewer shows.
PF_ENUM(ZuE_VIEWER_TYPE, std::int32_t, (NONE, 0), (BACKGROUND, 1), (FURNITURE, 2));

class ZuUIL_ResearchRoomViewerHost {
public:
    virtual ~ZuUIL_ResearchRoomViewerHost() = default;
    // Shows or hides the room's own button bar.
    virtual void SetActiveNavi(bool active) = 0;
    // Rebuilds the room's lists and shows the list of that kind again.
    virtual void RefreshViewer(ZuE_VIEWER_TYPE type) = 0;
    // The lab whose furniture a viewer item places: the theme lab in the
    // research room, the lab shown in the avatar room; none without one.
    virtual const Duskwarden::Model::LabGoods* GetViewerLab() const = 0;
    // The lab type that lab is placed as (NORMAL, AVATAR).
    virtual Duskwarden::Model::LabType ViewerLabType() const = 0;
};

// The host of the current screen; none on any other screen.
ZuUIL_ResearchRoomViewerHost* CurrentViewerHost();
