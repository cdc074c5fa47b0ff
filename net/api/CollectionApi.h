#pragma once
// The player's skin collections: the list (the collection manager runs it)
// and the claim of a complete collection's reward (the theme tab runs it).
#include <cstdint>
#include <memory>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/ProductRecords.h"
#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}

class CollectionApi {
public:
    CollectionApi() = delete;

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

    struct UserCollectionResult {
        std::vector<Duskwarden::Model::UserCollection> userCollectionList;
    };
    // The claim's reply: the collection rewarded and what it gave.
    struct CollectionReward {
        std::int32_t userCollectionCode = 0;
        Duskwarden::Model::Goods goods;
    };

    // GET "/colletions/list" (the server's spelling): UserCollectionResult.
    static RequestPtr CollectionList();
    // GET "/colletions/reward/{userNum}/{collection code}": CollectionReward.
    static RequestPtr CollectionRewardOf(std::int64_t userNum, std::int32_t collection);
};
PF_JSON_FIELDS(CollectionApi::UserCollectionResult, userCollectionList);
PF_JSON_FIELDS(CollectionApi::CollectionReward, userCollectionCode, goods);
