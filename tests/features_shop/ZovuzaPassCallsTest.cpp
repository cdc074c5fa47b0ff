// The season pass's server calls through the pass manager, against the
// development server's pass state (devserver/routes/zovuza_pass.py) with a
// signed-in player of its own per test: the paths as sent, the statuses the
// manager raises after a purchase, the server's record winning over a
// tampered body, an episode reply without claims, and a spending or granting
// request that goes out once however often it is pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ProductRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ZovuzaPassDB.h"
#include "features/shop/ShopRegistration.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "net/api/ApiConstants.h"
#include "net/api/ZovuzaPassApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/DevControl.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Product;
using Duskwarden::Model::ZovuzaPassProgress;
using Duskwarden::Model::ZovuzaPassReward;
using Status = Duskwarden::Model::ZuE_ZOVUZA_PASS_STATUS;
using Box = dwtest::RecordingMessageBox;

// Both expiries are milliseconds since the Unix epoch. SetPass writes the number to the server as
// it is and turns the same number into a DateTime for the client, so the two sides agree on
// whether the pass has expired.
constexpr std::int64_t FAR_EXPIRY_MS = 1893456000000;  // 2030
constexpr std::int64_t PAST_EXPIRY_MS = 1577836800000; // 2020

// Episode 1 of `steps` steps, 100 points apart from 0, a gold reward on each
// track: only the last step clears it.
std::shared_ptr<ZovuzaPassDB> Table(int steps) {
    // Step n starts at (n - 1) * 100 points, so Table(4) has thresholds 0, 100, 200 and 300, and
    // 300 points clear it, while Table(60) is not cleared before 5900. Each step gets two rows
    // with the same threshold, the free one first.
    ZovuzaPassDB::Model model;
    for (int step = 1; step <= steps; ++step)
        for (bool paid : {false, true})
            model.zovuzaPass.push_back({1, step, (step - 1) * 100, paid, Goods(GoodsType::ASSET, "GOLD", 10), "2026.12"});
    return std::make_shared<ZovuzaPassDB>(std::move(model));
}

// One OnRefreshScene event as the manager raised it. The defaulted comparison lets a test compare
// whole vectors, which checks the number and order of events as well as their values.
struct Refresh {
    std::int32_t episode, status;
    // In these tests the purchases and the claim of all rewards raise lastStep as true and a
    // single claim raises it as false. It is true even at step 6 of 60, so it does not tell that
    // the episode's final step was reached.
    bool force, lastStep;
    bool operator==(const Refresh&) const = default;
};

// Each test writes a pass with SetPass, calls the manager, steps the engine until the callback has
// run, then compares three views: the reply, the manager's cache and the server's own record. The
// manager, the player info and GameDB are reached through static accessors, so a test that loops
// over cases must reset whatever state the previous case left.
class ZovuzaPassCallsTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        RegisterFeaturesShop();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<Box>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        // The long table is the default, so an ordinary purchase stays far from clearing the
        // episode. Tests that need a clear put Table(4) in its place.
        GameDB::set_zovuzaPass(Table(60));
        ProductDB::Model products;
        // The product table comes from the content file, so the prices of 950 and 2400 expected
        // further down depend on that file and change with it.
        const pf::JsonValue table = pf::JsonValue::Parse(dwtest::ReadContentFile("metaData/product.json"));
        products.products = pf::FromJsonValue<std::vector<Product>>(table.Get("products"));
        GameDB::set_product(std::make_shared<ProductDB>(std::move(products)));
        SignInFreshUser();
        // The listener is added after the sign-in, so refreshes starts with nothing that the
        // sign-in itself might raise.
        ZuZovuzaPassManager::Instance().OnRefreshScene.Add(
            [this](std::int32_t episode, std::int32_t status, bool force, bool lastStep) {
                refreshes.push_back({episode, status, force, lastStep});
            });
    }
    void TearDown() override {
        // This goes out before the base teardown because the call still needs the fixture's
        // server.
        dwtest::DevControl(*server, "/_dev/lobby/fail", R"({"path": ""})");
        GameDB::Clear();
        RestSessionTest::TearDown();
    }

    // The player's pass on the server: episode `episode` at the points, the
    // given tier and expiry, no claims, and the EXPERIMENT_MEMORY balance.
    ZovuzaPassProgress SetPass(int points, bool paid, int memory, std::int64_t expiryMs = FAR_EXPIRY_MS,
                               int episode = 1) {
        // The body is joined by hand, so its brackets and commas must stay balanced across the
        // pieces. It needs the userNum of the signed-in player. The progress list holds exactly
        // one entry, which ServerPoints relies on.
        dwtest::DevControl(*server, "/_dev/zovuza_pass/state",
                           R"({"userNum": )" + std::to_string(userNum) + R"(, "progress": [{"es": )" +
                               std::to_string(episode) + R"(, "pt": )" + std::to_string(points) +
                               R"(, "ss": 1, "pa": )" + (paid ? "true" : "false") + R"(, "ed": )" +
                               std::to_string(expiryMs) + R"(}], "rewards": [], "experimentMemory": )" +
                               std::to_string(memory) + "}");
        // The returned progress is built from the arguments, not read back from the server, and it
        // is not put in the manager's cache. A test that needs it cached calls UpdateProgress
        // itself.
        ZovuzaPassProgress progress;
        progress.userNum = userNum;
        progress.episode = episode;
        progress.point = points;
        progress.status = 1;
        progress.paid = paid;
        progress.expireDtm = pf::DateTime::FromUnixTimeMilliseconds(expiryMs).ToLocalTime();
        return progress;
    }
    // Every call asks the server again, so the counts and balances are those of that moment. Read
    // it after the wait for a reply, not before.
    pf::JsonValue ServerState() {
        return pf::JsonValue::Parse(
            dwtest::DevControl(*server, "/_dev/zovuza_pass/state?userNum=" + std::to_string(userNum)));
    }
    // A path the server has not listed counts as 0, so a test can assert that nothing was sent
    // without reading a missing key.
    std::int64_t Received(const std::string& path) {
        const pf::JsonValue requests = ServerState().Get("requests");
        return requests.Contains(path) ? requests.Get(path).AsInt64() : 0;
    }
    std::int64_t ServerPoints() { return ServerState().Get("progress").At(0).Get("pt").AsInt64(); }
    // Cuts off the base that Url puts in front, including its closing slash, and puts one slash
    // back. If Url("/") is 20 characters long, the cut starts at index 20. The argument must begin
    // with that base.
    static std::string Root(const std::string& full) { return "/" + full.substr(ApiConstants::Url("/").size()); }

    // A bought-points request and its answer.
    struct Answer {
        // Kept apart from progress because a refusal also calls back, with no progress. Waiting on
        // this flag ends for both outcomes.
        bool called = false;
        // A copy, since the callback only receives a pointer and the test reads the value after
        // the callback has returned.
        std::optional<ZovuzaPassProgress> progress;
        bool error = false;
    };
    // The callback holds a reference to the answer, so the answer must outlive the request.
    // Nothing resets the fields between uses: an answer that has been called once would end a
    // second wait at once.
    ZuZovuzaPassManager::OneProgressCallback Into(Answer& answer) {
        return [&answer](const ZovuzaPassProgress* progress, const RequestDelegateError* error) {
            answer.called = true;
            if (progress) answer.progress = *progress;
            answer.error = error != nullptr;
        };
    }

    // The component created in SetUp, kept so that a test can read the last message and answer it.
    // The fixture does not delete it.
    Box* box = nullptr;
    // Events pile up in the order raised. Tests with several cases clear the list before each
    // request so that only that case's event is compared.
    std::vector<Refresh> refreshes;
};

TEST_F(ZovuzaPassCallsTest, EveryBuilderWritesItsPathWithDecimalNumbersAndTrueFalse) {
    // The builders are called directly and no request is sent. The flag must be written with a
    // capital letter, and where a path carries both user and episode the user number comes first,
    // as in 77/3.
    const std::vector<std::tuple<std::string, std::string>> cases = {
        {ZovuzaPassApi::ProgressListPath(77), "/zovuza/pass/progress/all/77"},
        {ZovuzaPassApi::ProgressPath(77, 3), "/zovuza/pass/progress/77/3"},
        {ZovuzaPassApi::AddProgressPath(77, 3), "/zovuza/pass/progress/add/77/3"},
        {ZovuzaPassApi::PaidProgressPath(true), "/zovuza/pass/progress/paid/progress/True"},
        {ZovuzaPassApi::PaidProgressPath(false), "/zovuza/pass/progress/paid/progress/False"},
        {ZovuzaPassApi::PaidPointPath(300, false), "/zovuza/pass/progress/paid/300/False"},
        {ZovuzaPassApi::PaidPointPath(1500, true), "/zovuza/pass/progress/paid/1500/True"},
        {ZovuzaPassApi::StatusPath(0), "/zovuza/pass/progress/status/0"},
        {ZovuzaPassApi::AddRewardPath(2, 12, true), "/zovuza/pass/reward/add/2/12/True"},
        {ZovuzaPassApi::AddRewardPath(2, 12, false), "/zovuza/pass/reward/add/2/12/False"},
        {ZovuzaPassApi::AddRewardAvailablePath(4), "/zovuza/pass/reward/add/Available/4"},
    };
    for (const auto& [built, expected] : cases) EXPECT_EQ(Root(built), expected);
}

TEST_F(ZovuzaPassCallsTest, ThreeStepsBoughtAt250PointsRaiseStepUpAndTheServerDebitsOnce) {
    // 250 points lie in step 3, which starts at 200. Adding 300 gives 550, in step 6, which starts
    // at 500. The price is one EXPERIMENT_MEMORY per point, so 1000 falls to 700, and a second
    // debit would show as 400.
    const ZovuzaPassProgress progress = SetPass(250, false, 1000);
    Answer answer;
    ZuZovuzaPassManager::Instance().RequestPaidPoint(progress, 300, false, Into(answer));
    // The reply is handled while frames are stepped. This has to be an ASSERT, as the lines after
    // it read the answer's progress.
    ASSERT_TRUE(StepUntil([&] { return answer.called; }));
    ASSERT_TRUE(answer.progress);
    EXPECT_EQ(answer.progress->point, 550);
    EXPECT_EQ(GameDB::zovuzaPass()->GetStep(1, answer.progress->point), 6) << "from step 3 to step 6";
    EXPECT_EQ(refreshes, (std::vector<Refresh>{{1, 302, true, true}}));
    EXPECT_EQ(ZuZovuzaPassManager::Instance().GetProgress(1)->point, 550);
    EXPECT_EQ(Received("/zovuza/pass/progress/paid/300/False"), 1);
    EXPECT_EQ(ServerState().Get("balance").AsInt64(), 700);
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->experimentMemory, 700) << "the reply's headers carry the balance";
}

TEST_F(ZovuzaPassCallsTest, APointPurchaseRaisesClearWhenTheLastStepIsReachedAndDisabledStepUpWhenExpired) {
    struct Case {
        const char* name;
        int steps, points;
        std::int64_t expiry;
        std::int32_t status;
    };
    // All three purchases go from 100 to 300 points. With 4 steps that is the last threshold, with
    // 60 steps it is only step 4. The third case fixes the precedence: reaching the last step wins
    // over the expiry, so 202 is raised and not 301.
    for (const Case& c : {Case{"clears the episode", 4, 100, FAR_EXPIRY_MS, 202},
                          Case{"expired", 60, 100, PAST_EXPIRY_MS, 301},
                          Case{"cleared while expired", 4, 100, PAST_EXPIRY_MS, 202}}) {
        SCOPED_TRACE(c.name);
        GameDB::set_zovuzaPass(Table(c.steps));
        refreshes.clear();
        const ZovuzaPassProgress progress = SetPass(c.points, false, 1000, c.expiry);
        Answer answer;
        ZuZovuzaPassManager::Instance().RequestPaidPoint(progress, 200, false, Into(answer));
        ASSERT_TRUE(StepUntil([&] { return answer.called; }));
        EXPECT_EQ(refreshes, (std::vector<Refresh>{{1, c.status, true, true}}));
    }
}

TEST_F(ZovuzaPassCallsTest, APassPurchaseRaisesItsTierAndTheExpiredTierStatus) {
    struct Case {
        bool premium;
        std::int64_t expiry;
        std::int32_t status;
    };
    // For each tier the expired status is one below the running one: 303 against 304 for the plain
    // pass and 305 against 306 for the premium one.
    for (const Case& c : {Case{false, FAR_EXPIRY_MS, 304}, Case{true, FAR_EXPIRY_MS, 306},
                          Case{false, PAST_EXPIRY_MS, 303}, Case{true, PAST_EXPIRY_MS, 305}}) {
        SCOPED_TRACE(std::to_string(c.status));
        refreshes.clear();
        // Writing the state again sets paid back to false and the balance to 5000, so each case
        // can buy afresh. The balance covers either price and ends at 4050 for the plain pass or
        // 2600 for the premium one.
        const ZovuzaPassProgress progress = SetPass(0, false, 5000, c.expiry, 3);
        Answer answer;
        ZuZovuzaPassManager::Instance().RequestPaidEpisode(progress, c.premium, Into(answer));
        ASSERT_TRUE(StepUntil([&] { return answer.called; }));
        ASSERT_TRUE(answer.progress);
        EXPECT_TRUE(answer.progress->paid);
        EXPECT_EQ(refreshes, (std::vector<Refresh>{{3, c.status, true, true}}));
        EXPECT_EQ(ServerState().Get("balance").AsInt64(), 5000 - (c.premium ? 2400 : 950));
    }
}

// Claiming every reachable reward stores the claims, asks the inventory to
// refresh, and raises the episode's status as its stored progress tells it.
TEST_F(ZovuzaPassCallsTest, AClaimAllStoresTheClaimsAndRaisesTheStatusOfTheStoredProgress) {
    struct Case {
        const char* name;
        int steps, points;
        std::int64_t expiry;
        std::int32_t status;
    };
    // 250 points are step 3 of 60, so the progress's own status 1 is raised. 300 points reach the
    // last of 4 steps and raise 202. An expired pass raises 201 here, where a point purchase
    // raises 301.
    for (const Case& c : {Case{"under way", 60, 250, FAR_EXPIRY_MS, 1}, Case{"cleared", 4, 300, FAR_EXPIRY_MS, 202},
                          Case{"expired", 60, 250, PAST_EXPIRY_MS, 201}}) {
        SCOPED_TRACE(c.name);
        GameDB::set_zovuzaPass(Table(c.steps));
        // The cases share episode 1, so claims and progress cached by the previous case must go
        // before the sizes are compared.
        ZuZovuzaPassManager::Instance().ClearCaching();
        const ZovuzaPassProgress progress = SetPass(c.points, false, 0, c.expiry);
        // SetPass only changes the server. The status raised is taken from the progress the
        // manager has stored, so it is stored here first.
        ZuZovuzaPassManager::Instance().UpdateProgress(progress);
        ZuPlayerInfo& player = ZuPlayerInfo::Get();
        if (!player.p_invenManager) player.p_invenManager = std::make_shared<ZuInvenManager>();
        // Lowered before the request, so that finding it raised afterwards can only come from this
        // case's claim.
        player.p_invenManager->set_p_isInstantForceRefresh(false);
        refreshes.clear();
        std::optional<std::vector<ZovuzaPassReward>> claims;
        ZuZovuzaPassManager::Instance().RequestRewardAvailable(
            1, progress, [&](const std::vector<ZovuzaPassReward>* list, const RequestDelegateError*) {
                // A null list becomes an empty one, so a failed request still ends the wait and is
                // then caught by the check for an empty list.
                claims = list ? *list : std::vector<ZovuzaPassReward>{};
            });
        ASSERT_TRUE(StepUntil([&] { return claims.has_value(); }));
        EXPECT_FALSE(claims->empty());
        EXPECT_EQ(claims->size(), ServerState().Get("rewards").Size()) << "what the server granted";
        ASSERT_NE(ZuZovuzaPassManager::Instance().GetRewardList(1), nullptr);
        EXPECT_EQ(ZuZovuzaPassManager::Instance().GetRewardList(1)->size(), claims->size());
        EXPECT_TRUE(player.p_invenManager->p_isInstantForceRefresh());
        EXPECT_EQ(refreshes, (std::vector<Refresh>{{1, c.status, true, true}}));
    }
}

TEST_F(ZovuzaPassCallsTest, ATamperedBodyChangesNothingTheServerKeeps) {
    ZovuzaPassProgress tampered = SetPass(100, false, 300);
    // 5900 is where step 60 starts. Had the body been believed, the purchase would end at 6100
    // points; from the server's own 100 it ends at 300.
    tampered.point = 5900;
    tampered.paid = true;
    Answer answer;
    ZuZovuzaPassManager::Instance().RequestPaidPoint(tampered, 200, false, Into(answer));
    ASSERT_TRUE(StepUntil([&] { return answer.called; }));
    ASSERT_TRUE(answer.progress);
    EXPECT_EQ(answer.progress->point, 300) << "the server adds to its own points";
    EXPECT_FALSE(answer.progress->paid);
    EXPECT_EQ(ZuZovuzaPassManager::Instance().GetProgress(1)->point, 300) << "the reply is stored, not the body";

    // Claiming with a body that claims the pass: only the free rewards come.
    std::optional<std::vector<ZovuzaPassReward>> claims;
    ZuZovuzaPassManager::Instance().RequestRewardAvailable(
        1, tampered, [&](const std::vector<ZovuzaPassReward>* list, const RequestDelegateError*) {
            claims = list ? *list : std::vector<ZovuzaPassReward>{};
        });
    ASSERT_TRUE(StepUntil([&] { return claims.has_value(); }));
    for (const ZovuzaPassReward& claim : *claims) EXPECT_FALSE(claim.paid) << "step " << claim.step;
    // The loop above passes on an empty list, so this check is what shows that free rewards were
    // in fact granted.
    EXPECT_FALSE(claims->empty());
}

TEST_F(ZovuzaPassCallsTest, AnEpisodeReplyWithoutClaimsIsNoClaimsAndAClaimIsStoredOnce) {
    // The return value is not needed, because the episode request takes only a number and fetches
    // the progress itself.
    SetPass(100, false, 0);
    bool called = false;
    std::optional<std::size_t> count;
    ZuZovuzaPassManager::Instance().RequestZovuzaPassEpisode(
        1,
        [&](const ZovuzaPassProgress* progress, const std::vector<ZovuzaPassReward>* claims,
            const RequestDelegateError* error) {
            // Set before the checks: a failing ASSERT leaves only this lambda, and the outer wait
            // must still end.
            called = true;
            EXPECT_EQ(error, nullptr);
            ASSERT_NE(progress, nullptr);
            EXPECT_EQ(progress->point, 100);
            // The optional tells two replies apart: it stays empty if the list pointer is null and
            // holds 0 if the list is there without entries.
            if (claims) count = claims->size();
        },
        true);
    ASSERT_TRUE(StepUntil([&] { return called; }));
    EXPECT_EQ(count, std::optional<std::size_t>(0)) << "an absent list is an empty one";

    std::optional<ZovuzaPassReward> claim;
    // Step 2 starts at exactly 100 points, the player's total, so this also shows that a threshold
    // counts as reached when it is met exactly.
    ZuZovuzaPassManager::Instance().RequestReward(1, 2, false, [&](const ZovuzaPassReward* r, const RequestDelegateError*) {
        if (r) claim = *r;
    });
    ASSERT_TRUE(StepUntil([&] { return claim.has_value(); }));
    EXPECT_EQ(refreshes, (std::vector<Refresh>{{1, 1, true, false}}));
    // The request has already stored this claim. Handing the same one in again must replace or
    // ignore it, so the list stays at 1 entry.
    ZuZovuzaPassManager::Instance().UpdateReward(*claim);
    ASSERT_NE(ZuZovuzaPassManager::Instance().GetRewardList(1), nullptr);
    EXPECT_EQ(ZuZovuzaPassManager::Instance().GetRewardList(1)->size(), 1u) << "one claim per step and track";
}

TEST_F(ZovuzaPassCallsTest, ASecondPressWhileARequestIsInFlightSendsNothing) {
    // The pass is already paid so that the reward on the paid track can be claimed too, and the
    // balance is far above what the point purchases cost.
    const ZovuzaPassProgress progress = SetPass(100, true, 5000, FAR_EXPIRY_MS, 3);
    ZuZovuzaPassManager& pass = ZuZovuzaPassManager::Instance();
    int points = 0, passes = 0, rewards = 0;
    // The counters go up on any answer, with a result or with an error, so they count callbacks
    // and not successes.
    const auto point = [&](const ZovuzaPassProgress*, const RequestDelegateError*) { ++points; };
    pass.RequestPaidPoint(progress, 100, false, point);
    pass.RequestPaidPoint(progress, 100, false, point);
    // Another count for the same episode waits for the first as well.
    pass.RequestPaidPoint(progress, 1500, true, point);
    const auto reward = [&](const ZovuzaPassReward*, const RequestDelegateError*) { ++rewards; };
    pass.RequestReward(3, 1, false, reward);
    pass.RequestReward(3, 1, false, reward);
    // The other track's reward of the step is a claim of its own.
    pass.RequestReward(3, 1, true, reward);
    // Three point presses give one callback and three reward presses give two: a press that is
    // held back is dropped without calling back, and is not queued for later.
    ASSERT_TRUE(StepUntil([&] { return points == 1 && rewards == 2; }));
    EXPECT_EQ(Received("/zovuza/pass/progress/paid/100/False"), 1);
    EXPECT_EQ(Received("/zovuza/pass/progress/paid/1500/True"), 0);
    EXPECT_EQ(Received("/zovuza/pass/reward/add/3/1/False"), 1);
    EXPECT_EQ(Received("/zovuza/pass/reward/add/3/1/True"), 1);
    // Only the first purchase counted: 100 + 100. The dropped 1500 would have shown here as well.
    EXPECT_EQ(ServerPoints(), 200);

    // Once the reply is in, the next press goes out again.
    pass.RequestPaidEpisode(progress, false, [&](const ZovuzaPassProgress*, const RequestDelegateError*) { ++passes; });
    pass.RequestPaidEpisode(progress, false, [&](const ZovuzaPassProgress*, const RequestDelegateError*) { ++passes; });
    // No frame runs between this and the pass purchase above, yet both are answered. A pass
    // purchase under way therefore does not hold back a point purchase for the same episode.
    pass.RequestPaidPoint(progress, 100, false, point);
    ASSERT_TRUE(StepUntil([&] { return points == 2 && passes == 1; }));
    EXPECT_EQ(Received("/zovuza/pass/progress/paid/progress/False"), 1);
    EXPECT_EQ(Received("/zovuza/pass/progress/paid/100/False"), 2);
}

TEST_F(ZovuzaPassCallsTest, OpeningMakesTheEpisodeActiveAndPausingClearsIt) {
    ZuZovuzaPassManager& pass = ZuZovuzaPassManager::Instance();
    Answer opened;
    pass.RequestOpenEpisode(1, Into(opened));
    ASSERT_TRUE(StepUntil([&] { return opened.called; }));
    ASSERT_TRUE(opened.progress);
    EXPECT_EQ(opened.progress->episode, 1);
    ASSERT_TRUE(pass.p_activeZovuzaPass);
    EXPECT_EQ(pass.p_activeZovuzaPass->episode, 1);
    EXPECT_TRUE(pass.IsActiveZovuzaPass(1));

    Answer paused;
    // The server's own reply is handed back with the new status as a separate argument; 0 is what
    // pauses the episode.
    pass.RequestUpdateEpisodeStatus(*opened.progress, 0, Into(paused));
    ASSERT_TRUE(StepUntil([&] { return paused.called; }));
    ASSERT_TRUE(paused.progress);
    EXPECT_EQ(paused.progress->status, 0);
    // Pausing drops the active pass but not the cached progress, which stays available with its
    // new status.
    EXPECT_FALSE(pass.p_activeZovuzaPass);
    EXPECT_EQ(pass.GetProgress(1)->status, 0);
    EXPECT_EQ(Received("/zovuza/pass/progress/status/0"), 1);

    // A fresh Answer is needed, because a used one already has called set and the wait would
    // return before the refusal came.
    Answer refused;
    pass.RequestOpenEpisode(2, Into(refused)); // the server's table has no episode 2
    ASSERT_TRUE(StepUntil([&] { return refused.called; }));
    EXPECT_TRUE(refused.error);
    EXPECT_FALSE(pass.p_activeZovuzaPass);
}

TEST_F(ZovuzaPassCallsTest, TheQuestScreensListCallLogsAFailureOnceAndDoesNotCallBack) {
    std::vector<std::string> errors;
    // The view writes into a local vector, so it has to be taken off again before that vector goes
    // out of scope.
    ZuFirebase::SetLineView([&errors](std::string_view text, dw::LogLevel level) {
        if (level == dw::LogLevel::Error) errors.emplace_back(text);
    });
    bool called = false;
    ZovuzaPassApi::RequestGetProgressList([&](const ZovuzaPassApi::ProgressListResult& r) {
        called = true;
        // No SetPass was made here: the freshly signed-in player already has one progress on the
        // server.
        EXPECT_EQ(r.progressList.size(), 1u);
    });
    ASSERT_TRUE(StepUntil([&] { return called; }));
    EXPECT_EQ(ZuZovuzaPassManager::Instance().GetProgress(3), nullptr) << "the manager's cache is not touched";

    // The path carries this player's number, so the failure is set for exactly the list request
    // made below.
    dwtest::DevControl(*server, "/_dev/lobby/fail",
                       R"({"path": "/zovuza/pass/progress/all/)" + std::to_string(userNum) + R"("})");
    called = false;
    // Cleared so that the final count covers the failing request alone.
    errors.clear();
    ZovuzaPassApi::RequestGetProgressList([&](const ZovuzaPassApi::ProgressListResult&) { called = true; });
    // The wait is on the log line, since a failed list request gives no callback to wait for.
    ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
    // The extra frames give a late callback or a second log line time to appear. Without them the
    // two checks below could pass too early.
    for (int frame = 0; frame < 5; ++frame) engine.Step(0.02f);
    ZuFirebase::SetLineView({});
    EXPECT_FALSE(called);
    EXPECT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors.front());
}

TEST_F(ZovuzaPassCallsTest, ThePassPurchaseAsksAndBuysOnlyWithEnoughExperimentMemory) {
    const ZovuzaPassProgress progress = SetPass(0, false, 0, FAR_EXPIRY_MS, 3);
    // One short of the price of 950. The manager checks this client-side balance before sending,
    // so the shortage is found without a request.
    ZuPlayerInfo::Get().p_user()->experimentMemory = 949;
    int ended = 0;
    ZuZovuzaPassManager& pass = ZuZovuzaPassManager::Instance();
    pass.PurchaseYvPass(progress, false, "ZOVUZAPASS_SP_06_1_DESC", [&] { ++ended; });
    EXPECT_EQ(box->Last().message, "ZOVUZAPASS_SP_06_1_DESC");
    EXPECT_EQ(box->Last().title, "ZOVUZAPASS_SP_06_TITLE");
    // The shortage is not reported up front: the question comes first, and only the OK leads to
    // the balance check and its message.
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    EXPECT_EQ(box->Last().message, "SB_IP_21") << "950 is the plain ticket's price";
    for (int frame = 0; frame < 5; ++frame) engine.Step(0.02f);
    EXPECT_EQ(Received("/zovuza/pass/progress/paid/progress/False"), 0);
    // The end callback runs after a completed purchase, not after one stopped by the balance.
    EXPECT_EQ(ended, 0);

    // Both sides need the 950: the client's copy to pass the check before sending, the server's
    // record to pay for the purchase itself.
    ZuPlayerInfo::Get().p_user()->experimentMemory = 950;
    dwtest::DevControl(*server, "/_dev/zovuza_pass/state",
                       R"({"userNum": )" + std::to_string(userNum) + R"(, "experimentMemory": 950})");
    pass.PurchaseYvPass(progress, false, "ZOVUZAPASS_SP_06_1_DESC", [&] { ++ended; });
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ASSERT_TRUE(StepUntil([&] { return ended == 1; }));
    EXPECT_EQ(Received("/zovuza/pass/progress/paid/progress/False"), 1);
    EXPECT_TRUE(pass.GetProgress(3)->paid);
    EXPECT_EQ(pass.GetEpisodePassPrice(3, false), 950);
    EXPECT_EQ(pass.GetEpisodePassPrice(3, true), 2400);
    EXPECT_EQ(pass.GetEpisodePassPrice(9, true), 1470) << "no ticket: the standard price";
    EXPECT_EQ(pass.GetEpisodePassPrice(9, false), 450);
}

TEST_F(ZovuzaPassCallsTest, ACachedEpisodeIsAnsweredAtOnceWithoutAskingTheServer) {
    SetPass(100, false, 0);
    ZuZovuzaPassManager& pass = ZuZovuzaPassManager::Instance();
    int answers = 0;
    const auto count = [&](const ZovuzaPassProgress* p, const std::vector<ZovuzaPassReward>*, const RequestDelegateError*) {
        if (p) ++answers;
    };
    // Not forced, but nothing is cached yet, so this first call does reach the server and fills
    // the cache.
    pass.RequestZovuzaPassEpisode(1, count, false);
    ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
    pass.RequestZovuzaPassEpisode(1, count, false);
    // Checked without stepping a frame, so the callback must have run inside the call. Callers
    // must be ready for that and set up their state before asking.
    EXPECT_EQ(answers, 2) << "from the cache, before any frame";
    const std::string episodePath = "/zovuza/pass/progress/" + std::to_string(userNum) + "/1";
    EXPECT_EQ(Received(episodePath), 1);
    pass.RequestZovuzaPassEpisode(1, count, true);
    ASSERT_TRUE(StepUntil([&] { return answers == 3; }));
    EXPECT_EQ(Received(episodePath), 2) << "force asks again";
}

// A shortage the request runner answers with its own box never calls back;
// the purchase can still be tried again. A refusal that reaches the manager
// is logged under the request's own name and changes nothing.
TEST_F(ZovuzaPassCallsTest, ARefusedPassPurchaseCanBeTriedAgainAndLogsItsOwnRequest) {
    const ZovuzaPassProgress progress = SetPass(100, false, 0);
    ZuZovuzaPassManager& pass = ZuZovuzaPassManager::Instance();
    const std::string path = "/zovuza/pass/progress/paid/progress/False";
    // Shared by both presses, as neither is expected to call back. That is why the waits below
    // look at the server's count and the in-flight mark and not at this answer.
    Answer shortage;
    pass.RequestPaidEpisode(progress, false, Into(shortage));
    // Both conditions are needed. The server counts the request before the client has handled the
    // reply, and a press in between would still find the mark "paid/1" set and be dropped. The
    // number in the mark is the episode.
    ASSERT_TRUE(StepUntil([&] { return Received(path) == 1 && !pass.IsInFlight("paid/1"); }));
    pass.RequestPaidEpisode(progress, false, Into(shortage));
    ASSERT_TRUE(StepUntil([&] { return Received(path) == 2; })) << "the second press is sent";
    // The purchase further down is for the same episode, so it would be dropped too if this one
    // were still in flight.
    ASSERT_TRUE(StepUntil([&] { return !pass.IsInFlight("paid/1"); }));

    // With 5000 in the balance the refusal cannot come from a shortage. It comes from the pass
    // being owned, and that kind does reach the callback.
    const ZovuzaPassProgress paid = SetPass(100, true, 5000);
    refreshes.clear();
    std::vector<std::string> errors;
    ZuFirebase::SetLineView([&errors](std::string_view text, dw::LogLevel level) {
        if (level == dw::LogLevel::Error) errors.emplace_back(text);
    });
    Answer twice;
    pass.RequestPaidEpisode(paid, false, Into(twice)); // the pass is already bought
    ASSERT_TRUE(StepUntil([&] { return twice.called; }));
    ZuFirebase::SetLineView({});
    EXPECT_TRUE(twice.error);
    EXPECT_FALSE(twice.progress);
    EXPECT_TRUE(refreshes.empty());
    EXPECT_NE(std::find_if(errors.begin(), errors.end(),
                           [](const std::string& line) {
                               // Searching backwards from position 0 matches only at the start of
                               // the line, so this is a test for the prefix. Other error lines may
                               // be logged beside it.
                               return line.rfind("[ZuZovuzaPassManager.RequestPaidEpisode] ", 0) == 0;
                           }),
              errors.end());
}

} // namespace
