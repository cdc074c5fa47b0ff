/*
 * Starts the requests for owned goods and labs, and in the Request forms also applies the reply.
 * Those forms write to the shared player records, and the loading ones to the tournament too,
 * before the caller's callback runs. The lab builders have no such form here, so their callers run
 * the request and handle the reply themselves.
 */
#include "net/api/InvenApi.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "net/api/NetPlayerRecords.h"
#include "net/api/NetTournament.h"
#include "core/app/Roles.h"
#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"

using Tolvane::Http::HttpRequestFactory;

namespace {

// Shared by loading and saving: the reply's list is handed over as it is, even when empty. Without
// a NetPlayerRecords nothing is kept, but the callback still runs.
void ReplaceOwnedGoods(const InvenApi::InvenResult& result) {
    if (auto* records = dw::RoleOf<dw::NetPlayerRecords>()) records->ReplaceInvenGoods(result.invenGoodsList);
}

} // namespace

InvenApi::RequestPtr InvenApi::Inven() { return HttpRequestFactory::Get(ApiConstants::Url("/inven")); }

InvenApi::RequestPtr InvenApi::Inven(Duskwarden::Model::GoodsType goodsType) {
    return HttpRequestFactory::Get(ApiConstants::Url("/inven/{0}", goodsType));
}

InvenApi::RequestPtr InvenApi::SaveInven(const std::vector<InvenGoods>& invenGoodsList) {
    std::vector<InvenGoods> numbered;
    // Entries numbered 0 are left out of the body: of 7, 0 and 9 the server gets 7 and 9. If none
    // remain, the POST still goes out with an empty list.
    std::copy_if(invenGoodsList.begin(), invenGoodsList.end(), std::back_inserter(numbered),
                 [](const InvenGoods& entry) { return entry.num != 0; });
    return HttpRequestFactory::Post(ApiConstants::Url("/inven/updateActive"), dw::endpoint::Body(numbered));
}

InvenApi::RequestPtr InvenApi::UseInven(const InvenGoods& invengoods) {
    // The goods are named by type and subtype, not by their num. The subtype is escaped so that it
    // stays one segment.
    return HttpRequestFactory::Get(ApiConstants::Url("/inven/use/{0}/{1}", invengoods.goodsType(),
                                                     ApiConstants::PathSegment(invengoods.subType())));
}

InvenApi::RequestPtr InvenApi::SellInven(const InvenGoods& invengoods) {
    return HttpRequestFactory::Get(ApiConstants::Url("/inven/sell/{0}/{1}", invengoods.goodsType(),
                                                     ApiConstants::PathSegment(invengoods.subType())));
}

InvenApi::RequestPtr InvenApi::LoadLabAll(std::int64_t userNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/lab/all/{0}", userNum));
}

InvenApi::RequestPtr InvenApi::SaveLab(const LabGoods& lab) {
    // The number in the path is read from the record itself, so a caller cannot pass one that
    // belongs to another lab.
    return HttpRequestFactory::Post(ApiConstants::Url("/lab/set/{0}", lab.labNum), dw::endpoint::Body(lab));
}

InvenApi::RequestPtr InvenApi::SetMainLab(std::int64_t labNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/lab/main/{0}", labNum));
}

InvenApi::RequestPtr InvenApi::AddLab(std::int64_t userNum, Duskwarden::Model::LabType labType) {
    // The type travels as its number: user 42 and a type of value 2 give /lab/new/42/2.
    return HttpRequestFactory::Get(
        ApiConstants::Url("/lab/new/{0}/{1}", userNum, static_cast<std::int32_t>(labType)));
}

InvenApi::RequestPtr InvenApi::GetLab(std::int64_t labNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/lab/get/{0}", labNum));
}

InvenApi::RequestPtr InvenApi::ProductionStart(std::int64_t labNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/lab/production/start/{0}", labNum));
}

InvenApi::RequestPtr InvenApi::ProductionAcquire(std::int64_t labNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/lab/production/acquire/{0}", labNum));
}

// After a failure this form only logs, so a caller that must react to one needs the overload with
// onError.
void InvenApi::RequestInven(Callback<InvenResult> callback) {
    dw::endpoint::Request<InvenResult>(Inven(), std::move(callback), [](const InvenResult& result) {
        ReplaceOwnedGoods(result);
        if (auto* tournament = dw::RoleOf<dw::NetTournament>()) tournament->SetStartDtm(result.tournamentStartDtm);
    });
}

// Written out because dw::endpoint::Request has no way to report a failure to the caller. A retry
// can run the handler again, so one call may reach onError first and callback later; onError must
// not assume that the request is finished.
void InvenApi::RequestInven(Callback<InvenResult> callback, std::function<void()> onError) {
    dw::endpoint::ShowLoading();
    RequestDelegate::request<InvenResult>(
        Inven(), true,
        [callback = std::move(callback), onError = std::move(onError)](std::optional<RequestDelegateError> error,
                                                                        std::optional<InvenResult> result) {
            dw::endpoint::HideLoading();
            // A reply with neither error nor result also counts as a failure: onError is called,
            // but nothing is logged.
            if (error || !result) {
                if (error) ZuLogger::LogError(error->message);
                if (onError) onError();
                return;
            }
            ReplaceOwnedGoods(*result);
            if (auto* tournament = dw::RoleOf<dw::NetTournament>()) tournament->SetStartDtm(result->tournamentStartDtm);
            if (callback) callback(*result);
        });
}

void InvenApi::RequestSaveInven(const std::vector<InvenGoods>& invenGoodsList, Callback<InvenResult> callback) {
    // The list is filtered and copied before this returns, so the caller may change it afterwards.
    // The reply updates the goods but, unlike RequestInven, not the tournament's start time.
    dw::endpoint::Request<InvenResult>(SaveInven(invenGoodsList), std::move(callback), ReplaceOwnedGoods);
}
