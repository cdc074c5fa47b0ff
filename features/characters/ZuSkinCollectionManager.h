#pragma once
// The player's skin collections that still wait for their reward, made per
// login with the player state (ZuPlayerInfo.p_skinCollectinoManager).
#include <functional>
#include <vector>

#include "data/player/ZuPlayerInfo.h"
#include "data/records/ProductRecords.h"

class ZuSkinCollectionManager : public dw::ISkinCollectionManager {
public:
    using UserCollection = Duskwarden::Model::UserCollection;

    // The manager of the signed-in player; none before the login.
    static ZuSkinCollectionManager* Current();

    // Under the loading overlay, asks for the player's collections. A reply
    // with entries replaces the held ones with those not yet rewarded (a
    // missing or empty list leaves them), then calls back; an error is logged
    // and calls nothing.
    void RequestSkinCollection(std::function<void()> callback);
    // Some collection is complete and waits for its reward.
    bool GetSkinCollectionReward() const;

    const std::vector<UserCollection>& p_userCollectionList() const { return userCollectionList_; }

private:
    std::vector<UserCollection> userCollectionList_;
};
