/*
 * Stores the reported unread count in the player info before asking the lobby's dots to refresh,
 * so the refresh finds the new number.
 */
#include "settings/HelpShiftObject.h"

#include <string>

#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "data/player/ZuPlayerInfo.h"
#include "settings/SettingsLobbyDots.h"

void HelpShiftObject::didReceiveUnreadMessagesCount(int count) {
    ZuLogger::DebugHighlight("[Lobby_Initializer.didReceiveUnreadMessagesCount] count = " + std::to_string(count));
    ZuPlayerInfo::Get().p_HelpshiftNotiCount = count;
    if (auto* dots = dw::RoleOf<dw::SettingsLobbyDots>()) dots->RefreshNaviBarRedDots();
}
