#pragma once
// The shop's reply records that the endpoints of these classes use: the
// purchase of a tournament shop product (TournamentApi::purchase). The shop's
// requests come with the shop; the record is passed on unread, kept whole.
#include "data/records/ModelRecords.h"

class ProductApi {
public:
    ProductApi() = delete;
    struct TournamentPurchaseResult : Duskwarden::Model::ModelRawRecord {};
    // --- expedition shop ---
    // The reply of a purchase in the expedition shop, passed on unread.
    struct PurchaseResult : Duskwarden::Model::ModelRawRecord {};
    // ---
};
