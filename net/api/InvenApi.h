#pragma once
// The owned goods (skins in use, backgrounds, music, tickets and other
// collectables) and the avatar room's labs with their productions.
//
// Builders form the path, start the request and return it; the collection
// screens, the avatar room and the lobby background hand it to
// RequestDelegate with the reply record named beside the builder. Two
// wrappers load and save the owned goods and keep the player's owned-goods
// manager in step with the reply (its role, played by the data model).
//
// A sub type is server text: it goes into the path as one escaped segment
// (ApiConstants::PathSegment).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/records/CharacterResults.h"
#include "data/records/Goods.h"
#include "data/records/OwnedGoods.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}

class InvenApi {
public:
    InvenApi() = delete;

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    using InvenGoods = Duskwarden::Model::InvenGoods;
    using LabGoods = Duskwarden::Model::LabGoods;
    using LabProduction = Duskwarden::Model::LabProduction;
    template <class T>
    using Callback = std::function<void(const T&)>;

    // --- reply records: every field travels under its own name ---
    struct InvenResult : CommunityRequsetResult {
        // None when the reply has no list (the owned goods then stay).
        std::optional<std::vector<InvenGoods>> invenGoodsList;
        pf::DateTime tournamentStartDtm;
    };
    struct LabResult {
        std::vector<LabGoods> labList;
        std::vector<LabProduction> labProductList;
    };
    struct LabInfo {
        LabGoods labInfo;
        LabProduction labProductionInfo;
    };
    struct ProductionResult {
        std::vector<Duskwarden::Model::Goods> goodsList;
    };

    // --- builders ---
    // GET "/inven": InvenResult.
    static RequestPtr Inven();
    // GET "/inven/{goods type name}": nothing decoded.
    static RequestPtr Inven(Duskwarden::Model::GoodsType goodsType);
    // POST "/inven/updateActive" with the entries the server has numbered
    // (num other than 0) as a JSON array: InvenResult.
    //
    // Decided: the entries without a number are left out of the body, not
    // taken out of the caller's list; the caller's list stays as it was,
    // since the defaults the owned-goods manager adds are still owned.
    static RequestPtr SaveInven(const std::vector<InvenGoods>& invenGoodsList);
    // GET "/inven/{use|sell}/{goods type name}/{sub type}": InvenResult.
    static RequestPtr UseInven(const InvenGoods& invengoods);
    static RequestPtr SellInven(const InvenGoods& invengoods);
    // GET "/lab/all/{user}": LabResult.
    static RequestPtr LoadLabAll(std::int64_t userNum);
    // POST "/lab/set/{labNum}" with the lab under its short keys: InvenResult
    // (one caller does not read it).
    static RequestPtr SaveLab(const LabGoods& lab);
    // GET "/lab/main/{labNum}": nothing decoded.
    static RequestPtr SetMainLab(std::int64_t labNum);
    // GET "/lab/new/{user}/{lab type number}": LabInfo.
    static RequestPtr AddLab(std::int64_t userNum, Duskwarden::Model::LabType labType);
    // GET "/lab/get/{labNum}": LabInfo.
    static RequestPtr GetLab(std::int64_t labNum);
    // GET "/lab/production/start/{labNum}": not read.
    static RequestPtr ProductionStart(std::int64_t labNum);
    // GET "/lab/production/acquire/{labNum}": ProductionResult.
    static RequestPtr ProductionAcquire(std::int64_t labNum);

    // --- wrappers ---
    // Loads the owned goods: they replace the manager's (with the defaults
    // every player owns), the tournament's start time becomes the reply's,
    // then the callback.
    static void RequestInven(Callback<InvenResult> callback);
    // The same; a failed request (logged) calls onError instead, for callers
    // that must go on either way.
    static void RequestInven(Callback<InvenResult> callback, std::function<void()> onError);
    // Saves which owned goods are in use: the reply's goods replace the
    // manager's, then the callback. The tournament's start time stays.
    static void RequestSaveInven(const std::vector<InvenGoods>& invenGoodsList, Callback<InvenResult> callback);
};
PF_JSON_FIELDS(InvenApi::InvenResult, PF_JSON_BASE(CommunityRequsetResult), invenGoodsList, tournamentStartDtm);
PF_JSON_FIELDS(InvenApi::LabResult, labList, labProductList);
PF_JSON_FIELDS(InvenApi::LabInfo, labInfo, labProductionInfo);
PF_JSON_FIELDS(InvenApi::ProductionResult, goodsList);
