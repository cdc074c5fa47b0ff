#pragma once
// The player's choices for the next match, posted as the JSON body of the
// matching and room requests, and the tournament entry that carries them.
// The lists stay none until set and then travel as JSON null, which the
// server tells apart from an empty list.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/ModelRecords.h"

namespace Duskwarden::Model {

struct BattleOptionParam {
    std::optional<std::vector<Product>> products;               // products to buy: no goods held
    std::optional<std::vector<Goods>> goodsList;                // goods the player holds
    std::optional<std::vector<std::string>> targetLocationList; // server locations for the match
    bool useObserver = false;                                   // the custom room admits observers
    bool host = false;                                          // the sender creates and hosts the room
    std::optional<std::vector<std::int32_t>> perkIds;
    std::optional<std::vector<std::int32_t>> startIds; // item codes of the starting items

    // A new record with the goods, products and perk ids given (a perk list
    // of none becomes an empty list); the start ids only when a list is given,
    // else they stay none.
    static std::shared_ptr<BattleOptionParam> createFromProductIds(
        std::optional<std::vector<Product>> productList, std::optional<std::vector<Goods>> goodsList,
        std::optional<std::vector<std::int32_t>> perkList,
        std::optional<std::vector<std::int32_t>> startList = std::nullopt) {
        auto param = std::make_shared<BattleOptionParam>();
        param->goodsList = std::move(goodsList);
        param->products = std::move(productList);
        param->perkIds = perkList ? std::move(*perkList) : std::vector<std::int32_t>{};
        if (startList) param->startIds = std::move(*startList);
        return param;
    }
    // The goods and product lists are stored as given, none included.
    void SetGoodsList(std::optional<std::vector<Goods>> list) { goodsList = std::move(list); }
    void SetProductList(std::optional<std::vector<Product>> list) { products = std::move(list); }
    const std::optional<std::vector<Goods>>& GetGoodsList() const { return goodsList; }
    const std::optional<std::vector<Product>>& GetProducts() const { return products; }
    // A list of none is stored as an empty list.
    void SetPerkIds(std::optional<std::vector<std::int32_t>> list) {
        perkIds = list ? std::move(*list) : std::vector<std::int32_t>{};
    }
    void SetStartIds(std::optional<std::vector<std::int32_t>> list) {
        startIds = list ? std::move(*list) : std::vector<std::int32_t>{};
    }
    void SetUseObserver(bool flag) { useObserver = flag; }
    bool IsUseObserver() const { return useObserver; }
    // Sets the host flag; returns the record.
    BattleOptionParam& SetHost(bool flag) {
        host = flag;
        return *this;
    }
    // Stores the list given; returns the record.
    BattleOptionParam& SetLocationList(std::optional<std::vector<std::string>> list) {
        targetLocationList = std::move(list);
        return *this;
    }
    // Makes the candidate locations this one location alone; returns the record.
    BattleOptionParam& SetLocation(std::string location) {
        targetLocationList = std::vector<std::string>{std::move(location)};
        return *this;
    }
    // The location at `index`; the empty string, after an error line, when
    // there is no list or the index is outside it.
    std::string GetLocationByIndex(int index) const;
};
PF_JSON_FIELDS(BattleOptionParam, PF_JSON_KEY(products, "pds"), PF_JSON_KEY(goodsList, "gsl"),
               PF_JSON_KEY(targetLocationList, "tll"), PF_JSON_KEY(useObserver, "uob"), PF_JSON_KEY(host, "ht"),
               PF_JSON_KEY(perkIds, "pl"), PF_JSON_KEY(startIds, "sid"));

// The entry to a tournament match; the battle options may be absent.
struct TournamentEnter {
    std::int32_t tournamentType = 0;
    LeagueBorder leagueBorder = LeagueBorder::NONE;
    std::int32_t stage = 0;
    // Named after its type, as the server's record names it.
    std::optional<::Duskwarden::Model::BattleOptionParam> BattleOptionParam;
};
PF_JSON_FIELDS(TournamentEnter, PF_JSON_KEY(tournamentType, "t"), PF_JSON_KEY(leagueBorder, "lb"),
               PF_JSON_KEY(stage, "s"), PF_JSON_KEY(BattleOptionParam, "bp"));

} // namespace Duskwarden::Model
