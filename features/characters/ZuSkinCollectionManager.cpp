#include "features/characters/ZuSkinCollectionManager.h"

#include <algorithm>
#include <utility>

#include "net/api/CollectionApi.h"
#include "net/api/EndpointApi.h"

ZuSkinCollectionManager* ZuSkinCollectionManager::Current() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? dynamic_cast<ZuSkinCollectionManager*>(player->p_skinCollectinoManager.get()) : nullptr;
}

void ZuSkinCollectionManager::RequestSkinCollection(std::function<void()> callback) {
    // The reply may come after a new login replaced this manager: it writes
    // into the manager of its own login only while that one is still held.
    std::weak_ptr<dw::ISkinCollectionManager> self;
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) {
        if (player->p_skinCollectinoManager.get() == this) self = player->p_skinCollectinoManager;
    }
    dw::endpoint::Request<CollectionApi::UserCollectionResult>(
        CollectionApi::CollectionList(), [callback = std::move(callback)](const auto&) {
            if (callback) callback();
        },
        [self, raw = this](const CollectionApi::UserCollectionResult& result) {
            const auto held = self.lock();
            if (!held || held.get() != raw) return;
            if (result.userCollectionList.empty()) return;
            raw->userCollectionList_.clear();
            for (const UserCollection& entry : result.userCollectionList)
                if (!entry.rewarded) raw->userCollectionList_.push_back(entry);
        });
}

bool ZuSkinCollectionManager::GetSkinCollectionReward() const {
    return std::any_of(userCollectionList_.begin(), userCollectionList_.end(),
                       [](const UserCollection& entry) { return entry.IsAnyReward(); });
}
