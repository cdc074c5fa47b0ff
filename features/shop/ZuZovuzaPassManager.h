#pragma once
// The season pass's client state: the player's progress in every episode,
// kept by episode from the last reply, and the pass that runs now (from the
// lobby record).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "data/records/ZovuzaPassRecords.h"
#include "net/api/RequestDelegateError.h"

class ZuZovuzaPassManager : public ZuSingleton<ZuZovuzaPassManager> {
public:
    using ZovuzaPassProgress = Duskwarden::Model::ZovuzaPassProgress;
    // The progress of every episode, or none with the error of a failed request.
    using ProgressCallback =
        std::function<void(const std::vector<ZovuzaPassProgress>* list, const RequestDelegateError* error)>;

    // With force or an empty cache: under the loading overlay, asks the
    // server for the signed-in player's progress, stores each record by
    // episode (the later of two records of one episode stands) and calls back
    // with all of them; a failed request is logged and calls back with the
    // error. Otherwise calls back at once with the cached progress. Before
    // sign-in nothing is sent and the callback gets neither.
    void RequestZovuzaPassProgress(ProgressCallback callback, bool force);
    // Forgets the cached progress.
    void ClearCaching() { progressByEpisode_.clear(); }
    // The cached progress of an episode; none when not cached.
    const ZovuzaPassProgress* GetProgress(std::int32_t episode) const;
    // The cached progress, by ascending episode.
    std::vector<ZovuzaPassProgress> GetAllProgress() const;

    // The pass the player runs now; none without one.
    std::optional<ZovuzaPassProgress> p_activeZovuzaPass;

private:
    friend class ZuSingleton<ZuZovuzaPassManager>;
    ZuZovuzaPassManager() = default;

    std::map<std::int32_t, ZovuzaPassProgress> progressByEpisode_;
};
