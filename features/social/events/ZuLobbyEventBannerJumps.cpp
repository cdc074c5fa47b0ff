/*
 * Opens the event popup at a given page by wrapping the id in a PopupInfo, the type ShowChosenPage
 * unpacks; a bare EventID would leave the first tab chosen.
 */
#include "features/social/events/ZuLobbyEventBannerJumps.h"

#include <any>

#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIPopupManager.h"
#include "features/social/events/ZuUIL_EventPopup.h"
#include "ui/ZuUIPopup.h"

void OpenEventPopupPage(Duskwarden::Model::AttendanceEventRecord::EventID eventId) {
    auto* popup = ZuUIPopupManager::Instance().p_event<ZuUIPopup>();
    if (!popup) {
        ZuLogger::LogError("[OpenEventPopupPage] no event popup for page " + PfEnumTable(eventId).ToString(eventId));
        return;
    }
    popup->SetData(std::any(ZuUIL_EventPopup::PopupInfo{eventId}));
}
