#include "net/api/EndpointApi.h"

#include <string>

#include "core/ui/ZuUIManager.h"
#include "net/Hooks.h"

namespace dw::endpoint {

void ShowLoading() {
    if (ILoadingOverlay* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>()) loading->Show(true, LoadingCloseTime);
}

void HideLoading() {
    if (ILoadingOverlay* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>()) loading->Show(false, LoadingCloseTime);
}

std::optional<std::int64_t> OwnUserNum(std::string_view caller) {
    const auto& own = NetHooks::Get().signedInUserNum;
    std::optional<std::int64_t> userNum = own ? own() : std::nullopt;
    if (!userNum) ZuLogger::LogError("[" + std::string(caller) + "] no signed-in user");
    return userNum;
}

} // namespace dw::endpoint
