// The mailbox, mini-league and scenario-task endpoints against the
// development server: a mail read or received is so in the next list (the
// server refuses a body or a Content-Length on those PUTs), a deleted mail
// is gone, a joined group is the current one until its reward is taken,
// and a cleared task counts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/records/ErrorType.h"
#include "net/api/IngameApi.h"
#include "net/api/MailApi.h"
#include "net/api/MiniLeagueApi.h"
#include "net/api/ScenarioApi.h"
#include "tests/net/SignedInDevServerTest.h"

namespace {

using namespace Duskwarden::Model;

constexpr MailStatus Unread = MailStatus::UNREAD;
constexpr MailStatus Read = MailStatus::READ;
using MailState = std::pair<std::int64_t, MailStatus>;

// (mail number, status) of each mail.
std::vector<MailState> States(const MailApi::MailsResult& box) {
    std::vector<MailState> out;
    for (const Mail& mail : box.mails.value()) out.emplace_back(mail.mailNum, mail.status);
    return out;
}

class MailApiTest : public dwtest::SignedInDevServerTest {};

TEST_F(MailApiTest, AMailMarkedReadIsReadInTheNextList) {
    const auto before = Ok<MailApi::MailsResult>(MailApi::mails());
    EXPECT_EQ(States(before), (std::vector<MailState>{{501, Unread}, {502, Unread}, {503, Read}}));

    const auto replied = Ok<MailApi::MailsResult>(MailApi::read(502));
    EXPECT_EQ(States(replied)[1], (MailState{502, Read}));
    const auto after = Ok<MailApi::MailsResult>(MailApi::mails());
    EXPECT_EQ(States(after), (std::vector<MailState>{{501, Unread}, {502, Read}, {503, Read}}));
    EXPECT_GT(after.mails.value()[1].readDtm, before.mails.value()[1].readDtm) << "with the time it was read";
}

TEST_F(MailApiTest, AnAttachmentIsReceivedOnceAndADeletedMailIsGone) {
    const auto first = Ok<MailApi::RecvAttachmentResult>(MailApi::recvAttachment(501));
    ASSERT_EQ(first.provideResult.results.size(), 1u);
    EXPECT_EQ(first.provideResult.results[0].goods->goodsCode, "1-CREDIT");
    EXPECT_EQ(first.provideResult.results[0].goods->amount, 100);
    EXPECT_TRUE(Ok<MailApi::RecvAttachmentResult>(MailApi::recvAttachment(501)).provideResult.results.empty());

    const auto left = Ok<MailApi::MailsResult>(MailApi::delete_(501));
    EXPECT_EQ(States(left), (std::vector<MailState>{{502, Unread}, {503, Read}}));
    const auto [error, none] = Run<MailApi::MailsResult>(MailApi::read(501));
    ASSERT_TRUE(error) << "a deleted mail is no mail";
    EXPECT_EQ(error->type, RequestDelegateError::Type::http);
    EXPECT_EQ(error->message.rfind("HttpClientError", 0), 0u) << error->message;
}

TEST_F(MailApiTest, AJoinedGroupIsCurrentUntilItsRewardIsTaken) {
    const auto current = Ok<MiniLeagueApi::GetCurrentLeagueResult>(MiniLeagueApi::GetCurrentLeague());
    EXPECT_FALSE(current.miniLeague.leagueUser.groupId);
    const auto joined = Ok<MiniLeagueApi::JoinResult>(MiniLeagueApi::Join());
    EXPECT_EQ(joined.miniLeague.leagueUser.groupId, 1000 + userNum);
    EXPECT_EQ(joined.miniLeague.entries.size(), 1u);
    EXPECT_EQ(Ok<MiniLeagueApi::GetCurrentLeagueResult>(MiniLeagueApi::GetCurrentLeague()).miniLeague.leagueUser.groupId,
              1000 + userNum);

    const auto reward = Ok<MiniLeagueApi::TakeRewardResult>(MiniLeagueApi::TakeReward());
    ASSERT_TRUE(reward.reward);
    EXPECT_EQ(reward.reward->goodsCode, "1-CREDIT");
    EXPECT_EQ(reward.reward->amount, 50);
    EXPECT_FALSE(reward.miniLeague.leagueUser.groupId);
    // No group, no second reward: the server's USER_NOT_IN_MINI_LEAGUE is
    // the error handler's box, and the caller hears nothing.
    bool answered = false;
    RequestDelegate::request<MiniLeagueApi::TakeRewardResult>(
        MiniLeagueApi::TakeReward(), false,
        [&](std::optional<RequestDelegateError>, std::optional<MiniLeagueApi::TakeRewardResult>) { answered = true; });
    ASSERT_TRUE(StepUntil([] { return ApiErrorHandler::BoxCount() == 1; }));
    Settle();
    EXPECT_FALSE(answered);
    EXPECT_EQ(ApiErrorHandler::LastBox()->code, static_cast<std::int32_t>(ErrorType::USER_NOT_IN_MINI_LEAGUE));
}

TEST_F(MailApiTest, TheWrappersCallBackWithTheReplyAndOnlyTheLeaguesShowTheOverlay) {
    std::vector<std::string> calls;
    MiniLeagueApi::RequestJoinGroup([&](const MiniLeagueApi::JoinResult& r) {
        calls.push_back("joined " + std::to_string(r.miniLeague.leagueUser.groupId.value_or(0) - 1000 - userNum));
    });
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 1; }));
    ScenarioApi::RequestGetTaskStatus(5, [&](const ScenarioApi::TaskInfoResult& r) {
        calls.push_back("cleared " + std::to_string(r.clearedTask.clearedCount));
    });
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 2; }));
    Ok<IngameApi::IngameRequestResult>(ScenarioApi::ScenarioStart(5)); // the run the server pays for
    const auto clear = Ok<ScenarioApi::ScenarioClearResult>(ScenarioApi::ScenarioClear(5));
    EXPECT_EQ(clear.taskReward.taskNum, 5);
    EXPECT_EQ(clear.taskReward.gold, 100);
    ScenarioApi::RequestGetTaskStatus(5, [&](const ScenarioApi::TaskInfoResult& r) {
        calls.push_back("cleared " + std::to_string(r.clearedTask.clearedCount));
    });
    ASSERT_TRUE(StepUntil([&] { return calls.size() == 3; }));
    Settle();
    EXPECT_EQ(calls, (std::vector<std::string>{"joined 0", "cleared 0", "cleared 1"}));
    EXPECT_EQ(events, (std::vector<std::string>{"loading show 10", "loading hide 10"}));
}

} // namespace
