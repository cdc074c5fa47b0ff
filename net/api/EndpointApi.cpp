/*
 * Gives the request wrappers their loading overlay and the signed-in user's number, looking both
 * up anew at each call instead of keeping a pointer.
 */
#include "net/api/EndpointApi.h"

#include <string>

#include "core/ui/ZuUIManager.h"
#include "net/api/NetSessionData.h"
#include "core/app/Roles.h"

namespace dw::endpoint {

void ShowLoading() {
    if (ILoadingOverlay* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>()) loading->Show(true, LoadingCloseTime);
}

void HideLoading() {
    if (ILoadingOverlay* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>()) loading->Show(false, LoadingCloseTime);
}

std::optional<std::int64_t> OwnUserNum(std::string_view caller) {
    const auto* player = RoleOf<NetSessionData>();
    // A missing player record and a player who has not signed in both give nullopt, and so the
    // same log line.
    std::optional<std::int64_t> userNum = player ? player->SignedInUserNum() : std::nullopt;
    if (!userNum) ZuLogger::LogError("[" + std::string(caller) + "] no signed-in user");
    return userNum;
}

} // namespace dw::endpoint
