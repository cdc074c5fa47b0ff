// The expedition service's requests against the development server's
// "/labyrinth/" paths: what each builder sends (method, path as sent, body),
// the replies decoded into their records, the server refusing a path that
// names another user, and the wrappers' overlay, stored run and inventory.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "expedition/session/api/LabyrinthApi.h"
#include "net/api/RequestDelegate.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Json.h"
#include "tests/expedition/ExpeditionTestRows.h"
#include "tests/support/LoadingStandIn.h"
#include "tests/support/DevControl.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Duskwarden::Model::AreaStatus;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::ModelRawRecord;
using RequestPtr = LabyrinthApi::RequestPtr;

using dwtest::Noted;

constexpr std::int32_t NotYourRun = 9801;

using FakeLoading = dwtest::LoadingStandIn;

class LabyrinthApiTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        SignInFreshUser();
        loading = FakeLoading::Install();
    }

    // Runs the request without the retry dialog; what the runner delivered.
    template <class T>
    std::pair<std::optional<RequestDelegateError>, std::optional<T>> Run(RequestPtr req) {
        std::pair<std::optional<RequestDelegateError>, std::optional<T>> out;
        bool done = false;
        RequestDelegate::request<T>(std::move(req), false, [&](std::optional<RequestDelegateError> e, std::optional<T> r) {
            out = {std::move(e), std::move(r)};
            done = true;
        });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return out;
    }
    template <class T>
    T Ok(RequestPtr req) {
        auto [error, result] = Run<T>(std::move(req));
        EXPECT_FALSE(error) << (error ? error->message : "");
        return result.value_or(T{});
    }
    Noted LastNoted() const {
        const auto all = pf::FromJson<std::vector<Noted>>(dwtest::DevControl(*server, "/_dev/labyrinth/requests"));
        EXPECT_FALSE(all.empty());
        return all.empty() ? Noted{} : all.back();
    }
    // Steps until the wrapper's callback ran or the frames ran out.
    void StepFor(const bool& flag) { StepUntil([&] { return flag; }); }

    FakeLoading* loading = nullptr;
};

std::string U(std::int64_t n) { return std::to_string(n); }

TEST_F(LabyrinthApiTest, EveryBuilderSendsItsMethodPathAndBody) {
    LabyrinthResultParam param;
    param.isWin = true;
    param.difficulty = 2;
    struct Case {
        std::function<RequestPtr()> build;
        std::string method;
        std::string path;
        std::optional<std::string> body;
    };
    const std::int64_t u = userNum;
    const std::vector<Case> cases = {
        {[&] { return LabyrinthApi::InfoLabyrinth(u); }, "GET", "/labyrinth/info/" + U(u), std::nullopt},
        {[&] { return LabyrinthApi::AutoStartLabyrinth(u, 2, 3); }, "GET", "/labyrinth/autoStart/" + U(u) + "/2/3",
         std::nullopt},
        {[&] { return LabyrinthApi::AllAreaOpen(u, 1); }, "GET", "/labyrinth/openAllArea/" + U(u) + "/1",
         std::nullopt},
        {[&] { return LabyrinthApi::OpenTargetArea(u, 201, 202); }, "GET",
         "/labyrinth/openArea/" + U(u) + "/201/202", std::nullopt},
        {[&] { return LabyrinthApi::SelectLabyrinthAreaDistrict(u, 202, 1); }, "GET",
         "/labyrinth/selectArea/" + U(u) + "/202/1", std::nullopt},
        {[&] { return LabyrinthApi::ClearLabyrinthAreaDistrict(u, 202, 2); }, "GET",
         "/labyrinth/clearArea/" + U(u) + "/202/2", std::nullopt},
        {[&] { return LabyrinthApi::UpdateLabyrinth(u, R"({"df":2})"); }, "POST", "/labyrinth/update/" + U(u),
         R"("{\"df\":2}")"},
        {[&] { return LabyrinthApi::GetReward(u, param); }, "POST", "/labyrinth/reward/" + U(u),
         R"({"wn":true,"df":2,"dy":0,"tkc":0,"tac":0,"lci":null,"ltd":0,"gp":0,"lc":0,"stm":0.0,"cc":0,"bst":false})"},
        {[&] { return LabyrinthApi::Refresh(u); }, "GET", "/labyrinth/refresh/" + U(u), std::nullopt},
        {[&] { return LabyrinthApi::PurchasePvETicket(u); }, "GET", "/labyrinth/purchase/" + U(u), std::nullopt},
        {[&] { return LabyrinthApi::UsePvETicket(u); }, "GET", "/labyrinth/useTicket/" + U(u), std::nullopt},
        {[&] { return LabyrinthApi::DeleteLabyrinth(u); }, "GET", "/labyrinth/deletePlayData/" + U(u),
         std::nullopt},
        {[&] { return LabyrinthApi::GetShopData(); }, "GET", "/labyrinth/shop", std::nullopt},
        {[&] { return LabyrinthApi::PurchasePvEShop(u, "pve-supply-1"); }, "GET",
         "/labyrinth/shop/purchase/pve-supply-1", std::nullopt},
        {[] { return LabyrinthApi::GetTotalRanking(); }, "GET", "/labyrinth/totalRanking", std::nullopt},
        {[] { return LabyrinthApi::GetTotalRanking(LabyrinthRankDetailParam{"dev", 0}); }, "POST",
         "/labyrinth/totalRankDetail", R"({"nn":"dev","dif":0})"},
        {[] { return LabyrinthApi::GetRanking(2); }, "GET", "/labyrinth/ranking/2", std::nullopt},
        {[] { return LabyrinthApi::GetRanking(LabyrinthRankDetailParam{"dev", 3}); }, "POST", "/labyrinth/rankDetail",
         R"({"nn":"dev","dif":3})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto [error, result] = Run<ModelRawRecord>(c.build());
        EXPECT_FALSE(error) << (error ? error->message : "");
        const Noted noted = LastNoted();
        EXPECT_EQ(noted.method, c.method);
        EXPECT_EQ(noted.path, c.path);
        EXPECT_EQ(noted.body, c.body);
    }
}

// The ranking builders' method and full address under the REST root, and
// the details body's short keys.
// A GET that starts, deletes or buys is sent once: a timed-out attempt may
// have been carried out, and the HTTP layer's retry would repeat it. Reads
// keep the layer's retry.
TEST_F(LabyrinthApiTest, StateChangingGetsAreNeverRetriedReadsAre) {
    const std::int64_t u = userNum;
    const struct {
        std::function<LabyrinthApi::RequestPtr()> build;
        const char* name;
        int maxRetry;
    } cases[] = {
        {[&] { return LabyrinthApi::AutoStartLabyrinth(u, 1, 1); }, "autoStart", 0},
        {[&] { return LabyrinthApi::DeleteLabyrinth(u); }, "deletePlayData", 0},
        {[&] { return LabyrinthApi::PurchasePvETicket(u); }, "purchase", 0},
        {[&] { return LabyrinthApi::UsePvETicket(u); }, "useTicket", 0},
        {[&] { return LabyrinthApi::PurchasePvEShop(u, "pve-supply-1"); }, "shop/purchase", 0},
        {[&] { return LabyrinthApi::InfoLabyrinth(u); }, "info", Tolvane::Http::HttpRequestFactory::MaxRetry},
        {[&] { return LabyrinthApi::Refresh(u); }, "refresh", Tolvane::Http::HttpRequestFactory::MaxRetry},
        {[] { return LabyrinthApi::GetShopData(); }, "shop", Tolvane::Http::HttpRequestFactory::MaxRetry},
    };
    ASSERT_GT(Tolvane::Http::HttpRequestFactory::MaxRetry, 0);
    for (const auto& c : cases) {
        const auto request = c.build();
        EXPECT_EQ(request->MaxRetry(), c.maxRetry) << c.name;
        Run<ModelRawRecord>(request);
    }
}

TEST_F(LabyrinthApiTest, RankingBuildersFormTheirRequests) {
    const LabyrinthRankDetailParam param{"닉 네임", 2};
    EXPECT_EQ(pf::ToJson(param), R"({"nn":"닉 네임","dif":2})");
    struct Case {
        RequestPtr req;
        std::string method;
        std::string path;
    };
    const std::vector<Case> cases = {
        {LabyrinthApi::GetTotalRanking(), "GET", "/labyrinth/totalRanking"},
        {LabyrinthApi::GetTotalRanking(param), "POST", "/labyrinth/totalRankDetail"},
        {LabyrinthApi::GetRanking(3), "GET", "/labyrinth/ranking/3"},
        {LabyrinthApi::GetRanking(param), "POST", "/labyrinth/rankDetail"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.req->Method(), c.method);
        EXPECT_EQ(c.req->Url(), server->url(c.path));
        Run<ModelRawRecord>(c.req); // let it end before the engine goes
    }
}

TEST_F(LabyrinthApiTest, ProductIdTravelsAsOneEncodedSegment) {
    // The sample shop's second product holds "/" and "%".
    auto [error, result] = Run<ProductApi::PurchaseResult>(LabyrinthApi::PurchasePvEShop(userNum, "pve-supply/2%"));
    EXPECT_FALSE(error) << (error ? error->message : "");
    Noted noted = LastNoted();
    EXPECT_EQ(noted.path, "/labyrinth/shop/purchase/pve-supply%2F2%25");
    EXPECT_EQ(noted.segments.back(), "pve-supply/2%");
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->provideResult) << "a product without goods grants nothing";

    // An id that tries to climb out of the path or start a query stays one segment.
    Run<ProductApi::PurchaseResult>(LabyrinthApi::PurchasePvEShop(userNum, "../x?y"));
    noted = LastNoted();
    EXPECT_EQ(noted.path, "/labyrinth/shop/purchase/..%2Fx%3Fy");
    EXPECT_EQ(noted.segments.back(), "../x?y");
}

TEST_F(LabyrinthApiTest, UploadedRecordComesBackAsTheSameText) {
    const std::string record = R"({"df":3,"nm":"a \"quoted\" \\ name"})";
    Ok<LabyrinthResult>(LabyrinthApi::AutoStartLabyrinth(userNum, LabyrinthApi::StartNew, 3));
    const auto stored = Ok<LabyrinthResult>(LabyrinthApi::UpdateLabyrinth(userNum, record));
    ASSERT_TRUE(stored.data);
    EXPECT_EQ(stored.data->data, record);
    EXPECT_EQ(pf::FromJson<std::string>(*LastNoted().body), record);

    const auto info = Ok<LabyrinthResult>(LabyrinthApi::InfoLabyrinth(userNum));
    ASSERT_TRUE(info.data);
    EXPECT_EQ(info.data->data, record);
    EXPECT_EQ(info.data->UserNum, userNum);
    EXPECT_EQ(info.data->roomKey, info.roomKey);
    EXPECT_TRUE(info.data->updateDtm);
    EXPECT_TRUE(info.data->expiredDtm);
    EXPECT_GT(*info.data->expiredDtm, *info.data->updateDtm);
}

TEST_F(LabyrinthApiTest, StoredRunDistrictsAndRewardDecode) {
    const auto info = Ok<LabyrinthResult>(LabyrinthApi::InfoLabyrinth(userNum));
    ASSERT_TRUE(info.data);
    EXPECT_EQ(info.roomKey, "ROOM-SAMPLE-0001");
    EXPECT_FALSE(info.data->data.empty());

    const auto all = Ok<LabyrinthOpenAllAreaResult>(LabyrinthApi::AllAreaOpen(userNum, 2));
    ASSERT_TRUE(all.areaList);
    EXPECT_EQ(all.areaList->size(), 22u * 3u + 1u);
    EXPECT_EQ(all.areaList->front().area, 201);
    EXPECT_EQ(all.areaList->front().status, AreaStatus::CLEARED);
    EXPECT_EQ(all.areaList->back().special, 1);

    const auto opened = Ok<LabyrinthOpenAreaResult>(LabyrinthApi::OpenTargetArea(userNum, 201, 203));
    EXPECT_EQ(opened.selectedFieldType, 203);
    ASSERT_TRUE(opened.areaData);
    for (const auto& d : *opened.areaData) EXPECT_EQ(d.status, AreaStatus::OPEN);

    const auto selected = Ok<LabyrinthSelectResult>(LabyrinthApi::SelectLabyrinthAreaDistrict(userNum, 203, 2));
    ASSERT_TRUE(selected.areaData);
    EXPECT_EQ(selected.areaData->at(1).status, AreaStatus::SELECT);
    Ok<ModelRawRecord>(LabyrinthApi::ClearLabyrinthAreaDistrict(userNum, 203, 2));
    const auto after = Ok<LabyrinthOpenAllAreaResult>(LabyrinthApi::AllAreaOpen(userNum, 2));
    EXPECT_EQ(after.areaList->at(2 * 3 + 1).status, AreaStatus::CLEARED);

    LabyrinthResultParam param;
    param.isWin = true;
    param.totalKillCount = 999999; // the client's word; the server gives its own score
    const auto reward = Ok<LabyrinthRewardResult>(LabyrinthApi::GetReward(userNum, param));
    EXPECT_EQ(reward.score, 4200);
    ASSERT_TRUE(reward.goods);
    EXPECT_EQ(reward.goods->amount, 150);
    ASSERT_TRUE(reward.user);
    EXPECT_EQ(reward.user->userNum, userNum);
    // Once per run.
    auto [again, none] = Run<LabyrinthRewardResult>(LabyrinthApi::GetReward(userNum, param));
    EXPECT_TRUE(again);
    const auto gone = Ok<LabyrinthResult>(LabyrinthApi::InfoLabyrinth(userNum));
    EXPECT_FALSE(gone.data);
}

TEST_F(LabyrinthApiTest, PathNamingAnotherUserIsRefused) {
    const std::int64_t other = userNum + 100000;
    const std::vector<std::function<RequestPtr()>> builders = {
        [&] { return LabyrinthApi::InfoLabyrinth(other); },
        [&] { return LabyrinthApi::DeleteLabyrinth(other); },
        [&] { return LabyrinthApi::UpdateLabyrinth(other, "{}"); },
        [&] { return LabyrinthApi::GetReward(other, LabyrinthResultParam{}); },
        [&] { return LabyrinthApi::UsePvETicket(other); },
    };
    for (const auto& build : builders) {
        auto [error, result] = Run<ModelRawRecord>(build());
        ASSERT_TRUE(error);
        EXPECT_EQ(static_cast<std::int32_t>(error->errorType), NotYourRun);
    }
    // Nothing of the user's own run changed: the delete above was refused.
    const auto own = Ok<LabyrinthResult>(LabyrinthApi::InfoLabyrinth(userNum));
    EXPECT_TRUE(own.data);
}

TEST(LabyrinthRecords, ShortKeysAndTheCacheStayOffTheWire) {
    LabyrinthCharInfo unit;
    unit.unitClass = 5;
    unit.level = 7;
    unit.equipItems.Set(ItemType::WEAPON, 1101);
    unit.equipItems.Set(ItemType::ARM_PROTECTOR, 2201);
    EXPECT_EQ(pf::ToJson(unit), R"({"uc":5,"lvl":7,"mg":0,"mt":0,"eqi":{"WEAPON":1101,"ARM_PROTECTOR":2201}})");

    // An unknown key, and the cache's name, are not read into the record.
    const auto data = pf::FromJson<Duskwarden::Model::LabyrinthData>(
        R"({"unm":9,"rky":"k","dat":"{}","cdtm":null,"edtm":0,"pveGameData":{"df":1},"xyz":1})");
    EXPECT_EQ(data.UserNum, 9);
    EXPECT_EQ(data.data, "{}");
    EXPECT_FALSE(data.updateDtm);
    EXPECT_TRUE(data.expiredDtm);
    EXPECT_FALSE(data.pveGameData);
    EXPECT_EQ(pf::ToJson(data).find("pveGameData"), std::string::npos);
}

TEST_F(LabyrinthApiTest, InfoWrapperStoresTheRun) {
    ZuPlayerInfo::Get().p_labyrinthData.reset();
    std::optional<LabyrinthResult> got;
    LabyrinthApi::RequestInfoLabyrinth([&](const LabyrinthResult& r) { got = r; });
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    ASSERT_TRUE(ZuPlayerInfo::Get().p_labyrinthData);
    EXPECT_EQ(ZuPlayerInfo::Get().p_labyrinthData->roomKey, "ROOM-SAMPLE-0001");
    EXPECT_FALSE(loading->showing);
}

TEST_F(LabyrinthApiTest, UseTicketKeepsOverlayOnSuccessAndHidesItOnError) {
    // The sample user starts with three tickets.
    for (int i = 0; i < 3; ++i) {
        bool done = false;
        LabyrinthApi::RequestUsePvETicket(userNum, [&] { done = true; });
        EXPECT_TRUE(loading->showing);
        ASSERT_TRUE(StepUntil([&] { return done; }));
        EXPECT_TRUE(loading->showing) << "success keeps the overlay for the run's start";
    }
    bool called = false;
    LabyrinthApi::RequestUsePvETicket(userNum, [&] { called = true; });
    ASSERT_TRUE(StepUntil([&] { return !loading->showing; }));
    EXPECT_FALSE(called);

    // The refresh hides the overlay on its reply.
    bool refreshed = false;
    LabyrinthApi::RequestRefresh(userNum, [&] { refreshed = true; });
    EXPECT_TRUE(loading->showing);
    ASSERT_TRUE(StepUntil([&] { return refreshed; }));
    EXPECT_FALSE(loading->showing);
}

TEST_F(LabyrinthApiTest, ShopPurchaseMarksInventoryForRefreshEvenOnFailure) {
    auto& inven = ZuPlayerInfo::Get().p_invenManager;
    ASSERT_TRUE(inven);
    struct Case {
        std::string productId;
        bool failed;
    };
    for (const Case& c : {Case{"pve-supply-1", false}, Case{"no-such-product", true}}) {
        SCOPED_TRACE(c.productId);
        inven->set_p_isInstantForceRefresh(false);
        bool called = false;
        std::optional<RequestDelegateError> error;
        LabyrinthApi::RequestPurchasePvEShop(
            userNum, c.productId,
            [&](const std::optional<RequestDelegateError>& e, const std::optional<ProductApi::PurchaseResult>&) {
                error = e;
                called = true;
            });
        ASSERT_TRUE(StepUntil([&] { return called; }));
        EXPECT_EQ(error.has_value(), c.failed);
        EXPECT_TRUE(inven->p_isInstantForceRefresh());
    }
}

TEST_F(LabyrinthApiTest, AutoStartKeepsOverlayForTheSceneChangeAndStoresTheNewRun) {
    std::optional<LabyrinthAutoStartResult> started;
    LabyrinthApi::RequestAutoStartLabyrinth(LabyrinthApi::StartNew, 2,
                                            [&](const LabyrinthAutoStartResult& r) { started = r; });
    ASSERT_TRUE(StepUntil([&] { return started.has_value(); }));
    EXPECT_TRUE(loading->showing);
    ASSERT_TRUE(ZuPlayerInfo::Get().p_labyrinthData);
    EXPECT_EQ(ZuPlayerInfo::Get().p_labyrinthData->roomKey, started->roomKey);
    EXPECT_NE(started->roomKey, "ROOM-SAMPLE-0001");
    EXPECT_TRUE(ZuPlayerInfo::Get().p_labyrinthData->data.empty());

    // The wrapper's upload replaces the stored run with the server's answer.
    bool uploaded = false;
    LabyrinthApi::UpdateLabyrinth(R"({"df":2})", [&] { uploaded = true; });
    ASSERT_TRUE(StepUntil([&] { return uploaded; }));
    EXPECT_EQ(ZuPlayerInfo::Get().p_labyrinthData->data, R"({"df":2})");

    // A refused start hides the overlay and does not call back.
    loading->Show(false, 0);
    bool called = false;
    LabyrinthApi::RequestAutoStartLabyrinth(LabyrinthApi::StartNew, 9, [&](const LabyrinthAutoStartResult&) {
        called = true;
    });
    EXPECT_TRUE(loading->showing);
    ASSERT_TRUE(StepUntil([&] { return !loading->showing; }));
    EXPECT_FALSE(called);
}

TEST_F(LabyrinthApiTest, TicketPurchaseAndDeleteUpdateTheUserRecord) {
    bool bought = false;
    LabyrinthApi::RequestPurchaseTicket(userNum, [&] { bought = true; });
    ASSERT_TRUE(StepUntil([&] { return bought; }));
    EXPECT_FALSE(loading->showing);
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->gem, 40); // the sample's price of 10 from 50

    bool deleted = false;
    LabyrinthApi::RequestDeleteLabyrinth([&] { deleted = true; });
    ASSERT_TRUE(StepUntil([&] { return deleted; }));
    const auto info = Ok<LabyrinthResult>(LabyrinthApi::InfoLabyrinth(userNum));
    EXPECT_FALSE(info.data);
}

} // namespace
