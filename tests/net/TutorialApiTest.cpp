// The tutorial service against the development server: a start (plain or
// with the battle options) is the player's, a clear needs that start and
// rewards once, and the server's refusals reach the error handling with
// their codes. Also the reply records as the server writes them.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/BattleOptionParam.h"
#include "data/records/ErrorType.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/TutorialApi.h"
#include "platform/lib/Json.h"
#include "tests/net/SignedInDevServerTest.h"
#include "tests/support/DevControl.h"

namespace {

using namespace Duskwarden::Model;

// Runs the tutorial requests as a signed-in player and reads back what the server made of them.
// Accepted requests go through Ok, which hands over the decoded record. Refused ones go through
// RefusedCode, which turns either route of an error into one number. Server state carries over
// between the calls of a test, so the order of starts and clears is part of what is checked. The
// last test needs no server and decodes fixed JSON.
class TutorialApiTest : public dwtest::SignedInDevServerTest {
protected:
    // The server's code for a refused request: the error handler's box when
    // it took the error, else the code the caller heard.
    std::int32_t RefusedCode(UserApi::RequestPtr req) {
        // One test sends several refused requests, so boxes from earlier ones may already be
        // counted. Only a rise above this number belongs to the current request.
        const int boxes = ApiErrorHandler::BoxCount();
        // The outer optional says whether the callback ran, the inner one whether it brought an
        // error. A success is therefore a set outer value holding an empty inner one.
        std::optional<std::optional<RequestDelegateError>> heard;
        // The callback ignores the record, so start requests can pass through here with the
        // clear's reply type as well.
        RequestDelegate::request<TutorialApi::Tutorial_Clear>(
            std::move(req), false, [&](std::optional<RequestDelegateError> e, std::optional<TutorialApi::Tutorial_Clear>) {
                heard = std::move(e);
            });
        EXPECT_TRUE(StepUntil([&] { return heard.has_value() || ApiErrorHandler::BoxCount() > boxes; }));
        // Settling before the checks gives a callback that follows the box the chance to show up,
        // which the next check forbids.
        Settle();
        if (ApiErrorHandler::BoxCount() > boxes) {
            EXPECT_FALSE(heard.has_value()) << "a refusal the handler took is not also the caller's";
            return ApiErrorHandler::LastBox()->code;
        }
        // Both levels must be set before errorType is read below, so a missing callback and a
        // success both end here.
        if (!heard || !*heard) {
            ADD_FAILURE() << "the refusal was answered as a success";
            return 0;
        }
        return static_cast<std::int32_t>((*heard)->errorType);
    }
};

TEST_F(TutorialApiTest, AStartIsThePlayersAndAClearRewardsOnlyTheFirstTime) {
    const auto started = Ok<TutorialApi::Tutorial_Start>(TutorialApi::TutorialStart(201));
    ASSERT_TRUE(started.userTutorial);
    EXPECT_EQ(started.userTutorial->userNum, userNum);
    EXPECT_EQ(started.userTutorial->tutorialNum, 201);
    EXPECT_FALSE(started.userTutorial->cleared);
    EXPECT_FALSE(started.ingameServerInfo) << "a start without a battle names no battle server";

    // The second clear is accepted like the first and differs only in its flag, so a repeat is no
    // error.
    EXPECT_TRUE(Ok<TutorialApi::Tutorial_Clear>(TutorialApi::TutorialClear(201)).reward);
    EXPECT_FALSE(Ok<TutorialApi::Tutorial_Clear>(TutorialApi::TutorialClear(201)).reward) << "rewarded once";
    const auto again = Ok<TutorialApi::Tutorial_Start>(TutorialApi::TutorialStart(201));
    ASSERT_TRUE(again.userTutorial);
    EXPECT_TRUE(again.userTutorial->cleared) << "played again, still cleared";
}

TEST_F(TutorialApiTest, ABattleStartPostsTheOptionsAndCountsAsTheStart) {
    BattleOptionParam option;
    option.perkIds = std::vector<std::int32_t>{10001, 10101};
    option.startIds = std::vector<std::int32_t>{32004};
    const auto started = Ok<TutorialApi::Tutorial_Start>(TutorialApi::TutorialStartBattle(101, option));
    ASSERT_TRUE(started.userTutorial);
    EXPECT_EQ(started.userTutorial->tutorialNum, 101);
    EXPECT_EQ(started.userTutorial->userNum, userNum);
    ASSERT_TRUE(started.ingameServerInfo);
    EXPECT_EQ(started.ingameServerInfo->address, server->wsUrl("/battle/ws"));
    EXPECT_FALSE(started.ingameServerInfo->battleSeatKey.empty());

    const pf::JsonValue noted = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/requests"));
    std::optional<pf::JsonValue> body;
    // The loop does not stop at a match, so the latest battle start for 101 wins. With no match
    // body stays none and the assertion below ends the test.
    for (std::size_t i = 0; i < noted.Size(); ++i)
        if (noted.At(i).Get("path") == pf::JsonValue("/tutorial/startBattle/101")) body = noted.At(i).Get("body");
    ASSERT_TRUE(body);
    EXPECT_EQ(*body, pf::ToJsonValue(option)) << "the options travel as the record's JSON";

    // No plain start of 101 was sent in this test, so this reward rests on the battle start alone.
    EXPECT_TRUE(Ok<TutorialApi::Tutorial_Clear>(TutorialApi::TutorialClear(101)).reward);
}

TEST_F(TutorialApiTest, TheServersRefusalsKeepTheirCodes) {
    using E = ErrorType;
    // This has to stay ahead of the start of 202 below, since afterwards the clear would be
    // accepted.
    EXPECT_EQ(RefusedCode(TutorialApi::TutorialClear(202)), static_cast<std::int32_t>(E::TUTORIAL_IS_NOT_STARTED));
    EXPECT_EQ(RefusedCode(TutorialApi::TutorialStart(102)), static_cast<std::int32_t>(E::TUTORIAL_NOT_EXIST));
    EXPECT_EQ(RefusedCode(TutorialApi::TutorialStartBattle(0, BattleOptionParam{})),
              static_cast<std::int32_t>(E::TUTORIAL_NOT_EXIST));
    // Nothing was started under 0 either, yet the answer is the not-exist code, so that code goes
    // before the not-started one.
    EXPECT_EQ(RefusedCode(TutorialApi::TutorialClear(0)), static_cast<std::int32_t>(E::TUTORIAL_NOT_EXIST));

    // A server that lost the start: the clear of a started tutorial is refused too.
    Ok<TutorialApi::Tutorial_Start>(TutorialApi::TutorialStart(202));
    dwtest::DevControl(*server, "/_dev/tutorial/variant", R"({"variant": "clear_not_started"})");
    // The code is kept and compared only after the variant is back to normal, because the variant
    // applies to later requests too.
    const std::int32_t lost = RefusedCode(TutorialApi::TutorialClear(202));
    dwtest::DevControl(*server, "/_dev/tutorial/variant", R"({"variant": "normal"})");
    EXPECT_EQ(lost, static_cast<std::int32_t>(E::TUTORIAL_IS_NOT_STARTED));
    // The refused clear used up neither the start nor the reward: the same request now succeeds
    // and still pays.
    EXPECT_TRUE(Ok<TutorialApi::Tutorial_Clear>(TutorialApi::TutorialClear(202)).reward);
}

// The replies as the server writes them: a missing or null part stays none,
// and the clear's flag defaults to no reward.
TEST(TutorialRecordsTest, TheRepliesDecodeWithMissingAndNullParts) {
    // The user number is 2^53 + 1, which a double cannot hold. A parser going through double would
    // give 9007199254740992.
    const auto full = pf::FromJson<TutorialApi::Tutorial_Start>(
        R"({"userTutorial": {"unm": 9007199254740993, "ttn": 101, "clr": true},
            "ingameServerInfo": {"a": "ws://h/battle/ws", "t": "seat", "rk": "room"}})");
    ASSERT_TRUE(full.userTutorial);
    EXPECT_EQ(full.userTutorial->userNum, 9007199254740993) << "all 64 bits of the user number";
    EXPECT_TRUE(full.userTutorial->cleared);
    ASSERT_TRUE(full.ingameServerInfo);
    EXPECT_EQ(full.ingameServerInfo->roomKey, "room");

    for (const char* text : {R"({})", R"({"userTutorial": null, "ingameServerInfo": null})"}) {
        SCOPED_TRACE(text);
        const auto empty = pf::FromJson<TutorialApi::Tutorial_Start>(text);
        EXPECT_FALSE(empty.userTutorial);
        EXPECT_FALSE(empty.ingameServerInfo);
    }
    EXPECT_FALSE(pf::FromJson<TutorialApi::Tutorial_Clear>("{}").reward);
    EXPECT_TRUE(pf::FromJson<TutorialApi::Tutorial_Clear>(R"({"reward": true})").reward);
}

} // namespace
