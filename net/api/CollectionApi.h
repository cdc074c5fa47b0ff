#pragma once
// The player's skin collections (the collection manager runs the request).
#include <memory>
#include <vector>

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

    // GET "/colletions/list" (the server's spelling): UserCollectionResult.
    static RequestPtr CollectionList();
};
PF_JSON_FIELDS(CollectionApi::UserCollectionResult, userCollectionList);
