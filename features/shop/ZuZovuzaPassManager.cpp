#include "features/shop/ZuZovuzaPassManager.h"

#include <optional>
#include <utility>

#include "core/log/ZuLogger.h"
#include "net/api/EndpointApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/ZovuzaPassApi.h"

void ZuZovuzaPassManager::RequestZovuzaPassProgress(ProgressCallback callback, bool force) {
    if (!force && !progressByEpisode_.empty()) {
        const std::vector<ZovuzaPassProgress> all = GetAllProgress();
        if (callback) callback(&all, nullptr);
        return;
    }
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("ZuZovuzaPassManager.RequestZovuzaPassProgress");
    if (!own) {
        if (callback) callback(nullptr, nullptr);
        return;
    }
    dw::endpoint::ShowLoading();
    RequestDelegate::request<ZovuzaPassApi::ProgressListResult>(
        ZovuzaPassApi::ProgressAll(*own),
        [callback = std::move(callback)](std::optional<RequestDelegateError> error,
                                         std::optional<ZovuzaPassApi::ProgressListResult> result) {
            dw::endpoint::HideLoading();
            if (error || !result) {
                const RequestDelegateError failed = error.value_or(
                    RequestDelegateError(RequestDelegateError::Type::exception, "no progress in the reply"));
                ZuLogger::LogError("[ZuZovuzaPassManager.RequestZovuzaPassProgress] " + failed.message);
                if (callback) callback(nullptr, &failed);
                return;
            }
            ZuZovuzaPassManager& self = Instance();
            for (const ZovuzaPassProgress& progress : result->progressList)
                self.progressByEpisode_[progress.episode] = progress;
            const std::vector<ZovuzaPassProgress> all = self.GetAllProgress();
            if (callback) callback(&all, nullptr);
        });
}

const Duskwarden::Model::ZovuzaPassProgress* ZuZovuzaPassManager::GetProgress(std::int32_t episode) const {
    const auto found = progressByEpisode_.find(episode);
    return found == progressByEpisode_.end() ? nullptr : &found->second;
}

std::vector<Duskwarden::Model::ZovuzaPassProgress> ZuZovuzaPassManager::GetAllProgress() const {
    std::vector<ZovuzaPassProgress> all;
    all.reserve(progressByEpisode_.size());
    for (const auto& [episode, progress] : progressByEpisode_) all.push_back(progress);
    return all;
}
