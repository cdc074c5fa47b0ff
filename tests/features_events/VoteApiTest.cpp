// The vote's server paths through the game's request runner against the
// development server: the paths and bodies the server receives, the replies
// decoded, a failure calling nothing (or the phase result's error
// callback), and a shop purchase whose reply is lost sent only once.
#include "net/api/VoteApi.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "net/api/ApiErrorHandler.h"
#include "platform/lib/Json.h"
#include "tests/support/DevControl.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Duskwarden::Model::ZuE_VOTE_PHASE_TYPE;
using Duskwarden::Model::ZuE_VOTE_SCHEDULE_TYPE;

// Every test follows one pattern: start a request, step the engine until a callback fills an
// optional or a counter moves, then check both the reply and what the server logged. The callbacks
// capture the test's locals by reference, so a test has to wait for its replies before it returns.
class VoteApiTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        SignInFreshUser();
        // Comes after the sign-in so that the sign-in's own requests do not count as the test's.
        MarkRequests();
    }
    void TearDown() override {
        // The failure rule is held by the server, so it is reset here to keep one test's failure
        // out of the next. The call needs the server, hence its place before the base teardown.
        dwtest::DevControl(*server, "/_dev/vote/fail", R"({"path": ""})");
        RestSessionTest::TearDown();
    }
    // The last request the server recorded for the path.
    pf::JsonValue LastRecorded(const std::string& path) const {
        const pf::JsonValue all = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/requests"));
        // The test compares before it decrements, so the unsigned index never reads out of range.
        // With 5 entries and firstRequest 3 it visits 4, then 3; with no new entries the body
        // never runs.
        for (std::size_t i = all.Size(); i-- > firstRequest;)
            if (all.At(i).Get("path").IsString() && all.At(i).Get("path").AsString() == path) return all.At(i);
        // No match gives a default value, so callers check that a field has the expected type
        // before they use it.
        return {};
    }
    std::string User() const { return std::to_string(userNum); }
};

TEST_F(VoteApiTest, TheRankingNamesThePhaseTheCharacterAndTheSignedInUser) {
    std::optional<VoteApi::ZuVoteRankResult> got;
    // The reply is copied out, because the reference is only known to be good during the callback.
    VoteApi::RequestVoteUserRankList(ZuE_VOTE_PHASE_TYPE::PHASE_1, 0, [&](const auto& r) { got = r; });
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    // The phase travels as its number and the character as given: for user 7 the path would be
    // /vote/rank/101/0/7.
    EXPECT_EQ(Received("/vote/rank/101/0/" + User()), 1);
    // A fatal check, since the lines below index into the list.
    ASSERT_EQ(got->voteAllRank.size(), 3u);
    EXPECT_EQ(got->voteAllRank[0].nickname, "Ashen");
    EXPECT_EQ(got->voteAllRank[0].rank, 1);
    EXPECT_EQ(got->voteAllRank[0].GetPhaseType(), ZuE_VOTE_PHASE_TYPE::PHASE_1);
    EXPECT_TRUE(got->voteMyRank.empty()) << "no vote yet: the list is absent";
}

// The steps build on each other: the vote must be counted before the board and the user's own
// ranking can show it. The user is fresh, so this vote is the only one in that ranking.
TEST_F(VoteApiTest, AVotePostsItsCountAndCharactersAndReachesTheBoard) {
    Duskwarden::Model::ZuVoteOptionParam option;
    option.voteCount = 3;
    option.characterClassList = {3};
    std::optional<VoteApi::ZuVoteCountResult> counted;
    VoteApi::RequestVoteCharacters(ZuE_VOTE_PHASE_TYPE::PHASE_3, option, [&](const auto& r) { counted = r; });
    ASSERT_TRUE(StepUntil([&] { return counted.has_value(); }));
    EXPECT_EQ(counted->voteCount, 3);
    const pf::JsonValue sent = LastRecorded("/vote/selectCharacter/103/" + User());
    // The log keeps the body as text inside its own JSON, so it is parsed a second time to reach
    // the fields.
    ASSERT_TRUE(sent.Get("body").IsString());
    const pf::JsonValue body = pf::JsonValue::Parse(sent.Get("body").AsString());
    EXPECT_EQ(body.Get("voteCount").AsInt64(), 3);
    ASSERT_EQ(body.Get("characterClassList").Size(), 1u);
    EXPECT_EQ(body.Get("characterClassList").At(0).AsInt64(), 3);
    EXPECT_EQ(sent.Get("method").AsString(), "POST");

    std::optional<VoteApi::ZuVotePhaseCastResult> board;
    VoteApi::RequestPhaseSchedule(ZuE_VOTE_PHASE_TYPE::PHASE_3, ZuE_VOTE_SCHEDULE_TYPE::OPEN_LIVE_CUMULATIVE_VOTE,
                                  [&](const auto& r) { board = r; });
    ASSERT_TRUE(StepUntil([&] { return board.has_value(); }));
    // 103 is the phase and 12 the schedule type, which the decoded row repeats below.
    EXPECT_EQ(Received("/vote/broadCast/103/12"), 1);
    ASSERT_FALSE(board->votePhaseCast.empty());
    EXPECT_EQ(board->votePhaseCast[0].characterClass, 3);
    EXPECT_EQ(board->votePhaseCast[0].scheduleType, 12);

    std::optional<VoteApi::ZuVoteMyRankResult> mine;
    VoteApi::RequestVoteMyRankList([&](const auto& r) { mine = r; });
    ASSERT_TRUE(StepUntil([&] { return mine.has_value(); }));
    ASSERT_EQ(mine->voteMyRank.size(), 1u);
    EXPECT_EQ(mine->voteMyRank[0].voteCount, 3);
}

TEST_F(VoteApiTest, TheReadOnlyPathsDecodeTheirRecords) {
    std::optional<VoteApi::ZuVotePhaseInfoResult> phases;
    std::optional<VoteApi::ZuVotableCharacterListResult> allowed;
    std::optional<VoteApi::ZuVotePhaseResult> result;
    std::optional<VoteApi::ZuVoteShopListResult> shop;
    std::optional<VoteApi::VoteResultEffectList> final;
    // Starts true so that the check below passes only if the callback really ran and found no
    // error.
    bool finalHadError = true;
    VoteApi::RequestPhaseList([&](const auto& r) { phases = r; });
    VoteApi::RequestVotableCharactersList(ZuE_VOTE_PHASE_TYPE::PHASE_2, [&](const auto& r) { allowed = r; });
    VoteApi::RequestPhaseResult(ZuE_VOTE_PHASE_TYPE::PHASE_1, [&](const auto& r) { result = r; });
    VoteApi::RequestVoteShopList([&](const auto& r) { shop = r; });
    VoteApi::RequestFinalResult([&](const auto& error, const auto& r) {
        finalHadError = error.has_value();
        final = r;
    });
    // The five requests are started without waiting in between, so this accepts their replies in
    // any order.
    ASSERT_TRUE(StepUntil([&] { return phases && allowed && result && shop && final; }));
    ASSERT_EQ(phases->votePhaseInfo.size(), 1u);
    EXPECT_EQ(phases->votePhaseInfo[0].voteScheduleType, 1);
    // Compares the whole list, so a change of order fails as well as a missing character.
    EXPECT_EQ(allowed->characterList, (std::vector<std::int32_t>{1, 2, 5}));
    EXPECT_EQ(Received("/vote/allowedCharacter/102"), 1);
    ASSERT_EQ(result->votePhaseResult.size(), 3u);
    EXPECT_EQ(result->votePhaseResult[2].voteCount, 450);
    ASSERT_EQ(shop->productList.size(), 1u);
    EXPECT_EQ(shop->productList[0].productId, "vote_item");
    EXPECT_FALSE(finalHadError);
    ASSERT_EQ(final->voteResultEffectList.size(), 3u);
    EXPECT_EQ(final->voteResultEffectList[0].voteResultType, VoteResultEffect::VoteResultType::VOTE_END);
    EXPECT_EQ(final->voteResultEffectList[1].characterClass, 3);
}

TEST_F(VoteApiTest, AFailedPhaseResultCallsItsErrorCallbackOnceAndOthersNothing) {
    dwtest::DevControl(*server, "/_dev/vote/fail", R"({"path": "/vote/phaseResult/101", "code": 9012})");
    int errors = 0;
    bool called = false;
    VoteApi::RequestPhaseResult(
        ZuE_VOTE_PHASE_TYPE::PHASE_1, [&](const auto&) { called = true; },
        [&](const RequestDelegateError& error) {
            ++errors;
            // The server's numeric code comes through unchanged as the error type.
            EXPECT_EQ(static_cast<int>(error.errorType), 9012);
        });
    ASSERT_TRUE(StepUntil([&] { return errors > 0; }));
    // Without an error callback this failure leaves no local trace, so the wait below watches the
    // server's count instead: one from the first call, two with this one.
    VoteApi::RequestPhaseResult(ZuE_VOTE_PHASE_TYPE::PHASE_1, [&](const auto&) { called = true; });
    ASSERT_TRUE(StepUntil([&] { return Received("/vote/phaseResult/101") == 2; }));
    // The predicate is never true, so this runs for the full time. The count rises when the
    // request arrives, and its reply may still be on the way; a late callback would show up here.
    dwtest::StepUntilReal(engine, [] { return false; }, 0.3);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(called);
}

TEST_F(VoteApiTest, APurchaseWhoseReplyIsLostIsSentOnceAndOffersNoResend) {
    dwtest::DevControl(*server, "/_dev/store/scenario",
                       R"({"userNum": )" + User() + R"(, "roster": "lobby", "dropPurchaseReply": true})");
    bool called = false;
    VoteApi::RequestVoteShopPurchase("vote_item", [&](const auto&, const auto&) { called = true; });
    // A lost reply runs no callback, so the error box is the only sign that the client has given
    // up waiting.
    ASSERT_TRUE(StepUntil([] { return ApiErrorHandler::LastBox().has_value(); }));
    // Keeps the engine running after the box appears, to give an automatic resend time to reach
    // the server.
    dwtest::StepUntilReal(engine, [] { return false; }, 0.5);
    EXPECT_EQ(Received("/vote/shop/purchase/vote_item"), 1) << "never sent twice";
    // The request did arrive, so the purchase may have been made; a retry could buy the item
    // twice.
    EXPECT_FALSE(ApiErrorHandler::LastBox()->offersRetry);
    EXPECT_FALSE(called);

    // Replies must flow again before the next purchases, or hadError would never be set.
    dwtest::DevControl(*server, "/_dev/store/scenario",
                       R"({"userNum": )" + User() + R"(, "roster": "lobby", "dropPurchaseReply": false})");
    // The odd id's reply is an error, which calls nothing; the two may reach
    // the server in either order.
    std::optional<bool> hadError;
    // Sent unescaped, the slashes would split the id, the dots could fold the path and the
    // question mark would begin a query. The log matches the full id only if it was escaped on the
    // way.
    VoteApi::RequestVoteShopPurchase("a/../b?c", [&](const auto&, const auto&) { ADD_FAILURE() << "no such product"; });
    VoteApi::RequestVoteShopPurchase("vote_item", [&](const auto& error, const auto&) { hadError = error.has_value(); });
    ASSERT_TRUE(StepUntil([&] { return hadError.has_value() && Received("/vote/shop/purchase/a/../b?c") > 0; }))
        << "the id arrives as one segment";
    EXPECT_FALSE(*hadError);
    EXPECT_EQ(Received("/vote/shop/purchase/a/../b?c"), 1) << "the id arrives as one segment";
}

TEST_F(VoteApiTest, BeforeSignInThePathsNamingTheUserSendNothing) {
    // Undoes the fixture's sign-in, so the calls below have no user number to put in their paths.
    ZuPlayerInfo::Clear();
    bool called = false;
    VoteApi::RequestVoteMyRankList([&](const auto&) { called = true; });
    VoteApi::RequestVoteUserRankList(ZuE_VOTE_PHASE_TYPE::PHASE_1, 0, [&](const auto&) { called = true; });
    VoteApi::RequestVoteCharacters(ZuE_VOTE_PHASE_TYPE::PHASE_1, {1, {1}}, [&](const auto&) { called = true; });
    // There is no event to wait for when nothing should happen, so the test lets a fixed time
    // pass.
    dwtest::StepUntilReal(engine, [] { return false; }, 0.3);
    EXPECT_FALSE(called);
    const pf::JsonValue all = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/requests"));
    // Compares the length of the whole log instead of counting one path, so a request sent to a
    // malformed path would fail too.
    EXPECT_EQ(all.Size(), firstRequest) << "nothing reached the server";
}

} // namespace
