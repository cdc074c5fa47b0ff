/*
 * Resolves the perk ids of a preset to table rows, builds the perk requests, and writes their
 * replies into the player's records. The Request wrappers first ask for the signed-in user's
 * number and send nothing without it. Tables, records and tournament are looked up through
 * dw::RoleOf at the time of use, and the code here copes with a lookup that gives null. The whole
 * preset list and the selected preset are stored by separate setters, depending on the reply.
 */
#include "net/api/PerkApi.h"

#include "core/text/LocalizationDB.h"
#include "net/api/NetGameTables.h"
#include "net/api/NetPlayerRecords.h"
#include "net/api/NetTournament.h"
#include "core/app/Roles.h"
#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/lib/Exceptions.h"

namespace {

// Gives null both when no tables are registered and when the table has no such row, so callers
// can't tell the two apart.
const PerkData* FindPerk(std::int32_t id) {
    const auto* tables = dw::RoleOf<dw::NetGameTables>();
    return tables ? tables->FindPerk(id) : nullptr;
}

} // namespace

// The parameters shadow the members: in the initialiser list name(std::move(name)) moves the
// parameter into the member. The activated flag isn't a parameter and stays false.
PerkApi::PerkPreset::PerkPreset(std::int64_t num, std::int64_t userNum, std::string name, std::int32_t category,
                                std::int32_t baseFirst, std::int32_t baseSecond)
    : num(num), userNum(userNum), name(std::move(name)), category(category), baseFirst(baseFirst),
      baseSecond(baseSecond) {}

std::string PerkApi::PerkPreset::GetName() const {
    return name == "DEFAULT" ? LocalizationDB::Dynamic("SB_PERK_22") : name;
}

const PerkData* PerkApi::PerkPreset::GetPerkData() const { return FindPerk(category); }
const PerkData* PerkApi::PerkPreset::GetPerkData_NormalFirst() const { return FindPerk(baseFirst); }
const PerkData* PerkApi::PerkPreset::GetPerkData_NormalSecond() const { return FindPerk(baseSecond); }

// Looks up the row of an id and then asks the table for that row's id, so the list holds only ids
// the table knows. The order is category, baseFirst, baseSecond. With 11, 12 and 13 and no row for
// 12, the second pass throws and the 11 already collected is dropped; a caller gets three ids or
// an exception, never a shorter list.
std::vector<std::int32_t> PerkApi::PerkPreset::GetPerkIdList() const {
    const auto* tables = dw::RoleOf<dw::NetGameTables>();
    std::vector<std::int32_t> ids;
    for (std::int32_t id : {category, baseFirst, baseSecond}) {
        const PerkData* row = FindPerk(id);
        // Missing tables end here too, since FindPerk then gives null for the first id.
        if (!row || !tables)
            throw pf::InvalidOperationException("[PerkApi.PerkPreset.GetPerkIdList] no perk row for id " +
                                                std::to_string(id));
        ids.push_back(tables->PerkId(*row));
    }
    return ids;
}

using Tolvane::Http::HttpRequestFactory;
using RequestPtr = PerkApi::RequestPtr;

RequestPtr PerkApi::GetAllList(std::int64_t userNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/perk/all/{0}", userNum));
}

RequestPtr PerkApi::Update(std::int64_t userNum, const PerkPreset& perk) {
    return HttpRequestFactory::Post(ApiConstants::Url("/perk/set/{0}", userNum), dw::endpoint::Body(perk));
}

RequestPtr PerkApi::AddNew(std::int64_t userNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/perk/new/{0}", userNum));
}

RequestPtr PerkApi::ChangePerk(std::int64_t userNum, const PerkList& perkList) {
    return HttpRequestFactory::Post(ApiConstants::Url("/users/{0}/changePerk/", userNum), dw::endpoint::Body(perkList));
}

namespace {

// Replaces the stored preset list with the one in the reply, or does nothing when no records are
// registered. It is shared by the three requests that answer with a PerkResult.
void SetPresetList(const PerkApi::PerkResult& result) {
    if (auto* records = dw::RoleOf<dw::NetPlayerRecords>()) records->SetPerkPresetList(result.perkList);
}

} // namespace

void PerkApi::RequestAddNewPerk(ResultCallback<PerkResult> resCallback) {
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("PerkApi.RequestAddNewPerk");
    // Without a user number the call ends here: nothing is sent and resCallback doesn't run.
    if (!own) return;
    dw::endpoint::Request<PerkResult>(AddNew(*own), std::move(resCallback), SetPresetList);
}

void PerkApi::RequestGetPerkAllList(ResultCallback<PerkResult> resCallback) {
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("PerkApi.RequestGetPerkAllList");
    if (!own) return;
    dw::endpoint::ShowLoading();
    // Runs the delegate directly instead of dw::endpoint::Request, because this call turns the
    // error dialog off and handles the error itself. It therefore has to show and hide the overlay
    // on its own.
    RequestDelegate::request<PerkResult>(
        GetAllList(*own), false,
        [resCallback = std::move(resCallback)](std::optional<RequestDelegateError> error,
                                               std::optional<PerkResult> result) {
            dw::endpoint::HideLoading();
            if (error) {
                ZuLogger::Log("[ReconnectInternal] Error: {0}", error->message);
                return;
            }
            if (!result) return;
            // The records and the tournament start are updated before resCallback runs, so a
            // callback that reads them finds the new values.
            SetPresetList(*result);
            if (auto* tournament = dw::RoleOf<dw::NetTournament>()) tournament->SetStartDtm(result->tournamentStartDtm);
            if (resCallback) resCallback(*result);
        });
}

void PerkApi::RequestPerkUpdate(const PerkPreset& perk, ResultCallback<PerkResult> resCallback) {
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("PerkApi.RequestPerkUpdate");
    if (!own) return;
    dw::endpoint::Request<PerkResult>(Update(*own, perk), std::move(resCallback), SetPresetList);
}

void PerkApi::RequestChangePerk(const PerkList& perk, ResultCallback<PerkPresetResult> resCallback) {
    const std::optional<std::int64_t> own = dw::endpoint::OwnUserNum("PerkApi.RequestChangePerk");
    if (!own) return;
    dw::endpoint::Request<PerkPresetResult>(ChangePerk(*own, perk), std::move(resCallback),
                                            [](const PerkPresetResult& result) {
                                                // The reply's perkList is a single preset here, so
                                                // it goes to the selection and leaves the stored
                                                // preset list untouched.
                                                if (auto* records = dw::RoleOf<dw::NetPlayerRecords>())
                                                    records->SetSelectPerkPreset(result.perkList);
                                            });
}
