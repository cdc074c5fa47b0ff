// The quest service through the quest endpoints and the quest manager,
// against the development server's quests (devserver/routes/quest.py) with a
// signed-in player of its own per test: the paths as sent, the fetch and its
// split, a claim replacing its record, the refusal 9113 dropping the stale
// one, a pass quest's progress reaching the pass manager, claim-all by kind,
// and failures that report (or, where the caller gave no error path, stay
// silent) without touching the lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ZovuzaPassRecords.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "features/social/SocialRegistration.h"
#include "features/social/ZuLobbyQuestManager.h"
#include "net/api/QuestApi.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/DevControl.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::QuestProgress;
using Duskwarden::Model::QuestRenewalType;
using Box = dwtest::RecordingMessageBox;

// Keeps the order of the list, so a test can check a record's position as well as its presence. An
// unset list gives an empty vector, just as a set but empty one does, so a size check can't tell
// the two apart.
std::vector<std::int64_t> ProgressIds(const std::optional<std::vector<QuestProgress>>& list) {
    std::vector<std::int64_t> ids;
    if (list)
        for (const auto& q : *list) ids.push_back(q.questProgressId);
    return ids;
}

// The pointer leads into the manager's own list, so it is good only until that list changes. A
// claim's reply takes the old record out, which is why the tests look a record up again after each
// reply, or copy it first. Null means either no list yet or no such id.
const QuestProgress* Held(std::int64_t progressId) {
    const auto& list = ZuLobbyQuestManager::Instance().questProgresses();
    if (!list) return nullptr;
    for (const auto& q : *list)
        if (q.questProgressId == progressId) return &q;
    return nullptr;
}

class QuestCallsTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        RegisterFeaturesSocial();
        // The recording box is in place before the sign-in, so any box raised from then on lands
        // in box->shown.
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<Box>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        SignInFreshUser();
        // The goods are copied so that a test can read them after the call has returned. A null
        // pointer is kept as nullopt, which is how claim-all and the expired rewards are told from
        // a single claim.
        quests.OnGetRewards.Add([this](bool expired, const Goods* reward) {
            rewards.emplace_back(expired, reward ? std::optional<Goods>(*reward) : std::nullopt);
        });
        quests.OnUpdateQuest.Add([this] { ++updates; });
    }

    // For user 5, path "/quest/all" and code 9999 the body is {"userNum": 5, "fail":
    // {"/quest/all": 9999}}. The path goes in unescaped, so it must hold no quotes.
    void Fail(const std::string& path, int code) {
        dwtest::DevControl(*server, "/_dev/quest/state",
                           R"({"userNum": )" + std::to_string(userNum) + R"(, "fail": {")" + path + R"(": )" +
                               std::to_string(code) + "}}");
    }
    // Drives the engine until the manager answers. If no answer comes the expectation fails and
    // the result is false, so callers wrap this in ASSERT_TRUE before they dereference anything
    // from Held().
    bool Fetch() {
        std::optional<bool> done;
        quests.RequestQuest([&](bool ok) { done = ok; });
        EXPECT_TRUE(StepUntil([&] { return done.has_value(); }));
        return done.value_or(false);
    }
    // Fields other than these three keep their defaults, so a test that needs a cleared quest sets
    // that itself.
    static QuestProgress Record(std::int64_t progressId, int questId, QuestRenewalType renewal) {
        QuestProgress q;
        q.questProgressId = progressId;
        q.questId = questId;
        q.renewalType = renewal;
        return q;
    }

    ZuLobbyQuestManager& quests = ZuLobbyQuestManager::Instance();
    Box* box = nullptr;
    std::vector<std::tuple<bool, std::optional<Goods>>> rewards;
    // The fetch raises this too, so tests compare against a value noted just before the call they
    // check.
    int updates = 0;
};

// 9000000001 doesn't fit in 32 bits: cut short it would come out as 410065409. The renewal kinds
// go out as their enum numbers, 100 for the pass and 3 for the tutorial.
TEST_F(QuestCallsTest, EveryPathWritesItsNumberInFullDecimal) {
    const std::vector<std::tuple<std::string, std::string>> cases = {
        {QuestApi::ClearPath(9000000001), "/quest/clear/9000000001"},
        {QuestApi::ClearPath(7), "/quest/clear/7"},
        {QuestApi::ClearAllPath(QuestRenewalType::ZOVUZA_PASS), "/quest/allClear/100"},
        {QuestApi::ClearAllPath(QuestRenewalType::TUTORIAL), "/quest/allClear/3"},
        {QuestApi::ReplaceProgressPath(9000000001), "/quest/replaceProgress/9000000001"},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(path, expected);
}

TEST_F(QuestCallsTest, TheFetchKeepsTheQuestListKindsAndLeavesTheGemEvents) {
    quests.Refresh(std::vector<QuestProgress>{Record(1, 107, QuestRenewalType::GEM_ACCESSCODE_EVENT)});
    dwtest::DevControl(*server, "/_dev/quest/state",
                       R"({"userNum": )" + std::to_string(userNum) + R"(, "expiredReward": true})");
    // Noted after Refresh(), so that only the updates of the fetch are counted.
    int updatesBefore = updates;
    bool expiredFirst = false;
    // rewards starts out empty, so finding an entry while the update listener runs proves that the
    // announcement came earlier.
    quests.OnUpdateQuest.Add([&] { expiredFirst = !rewards.empty(); });
    ASSERT_TRUE(Fetch());
    const std::vector<std::int64_t> held = ProgressIds(quests.questProgresses());
    EXPECT_EQ(held.size(), 9u) << "the sample's eleven minus the two event quests";
    EXPECT_EQ(std::count(held.begin(), held.end(), 7010), 0);
    // Only the record put in by hand is left: the fetched event quests, 7010 among them, are
    // neither added to this list nor allowed to replace it.
    EXPECT_EQ(ProgressIds(quests.p_gemEventList()), (std::vector<std::int64_t>{1})) << "the fetch leaves them";
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_TRUE(std::get<0>(rewards[0]));
    EXPECT_FALSE(std::get<1>(rewards[0]).has_value());
    EXPECT_TRUE(expiredFirst) << "the expired rewards are announced before the list changes";
    EXPECT_EQ(updates, updatesBefore + 1);
    ASSERT_TRUE(ZuZovuzaPassManager::Instance().GetProgress(3)) << "the pass progress reached the pass manager";
}

TEST_F(QuestCallsTest, AFailedFetchAnswersFalseAndChangesNothing) {
    ASSERT_TRUE(Fetch());
    Fail("/quest/all", 9999);
    int replies = 0;
    std::optional<bool> done;
    // The endpoint is called directly instead of through Fetch(), so the list callback can be
    // counted apart from the final flag. On failure only the flag may arrive.
    QuestApi::RequestListAll([&](const QuestApi::ListResult&) { ++replies; }, [&](bool ok) { done = ok; });
    ASSERT_TRUE(StepUntil([&] { return done.has_value(); }));
    EXPECT_FALSE(*done);
    EXPECT_EQ(replies, 0);
    EXPECT_EQ(ProgressIds(quests.questProgresses()).size(), 9u);
}

TEST_F(QuestCallsTest, AClaimReplacesTheRecordAndAnnouncesOrHandsOverTheReward) {
    ASSERT_TRUE(Fetch());
    // A copy, because the reply replaces the very entry that Held() points to.
    const QuestProgress claimable = *Held(7001);
    quests.Clear(claimable, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !rewards.empty(); }));
    ASSERT_TRUE(Held(7001));
    EXPECT_TRUE(Held(7001)->rewarded);
    // The old record is taken out and the new one appended, so a claim changes the order of the
    // list as well as the record.
    EXPECT_EQ(ProgressIds(quests.questProgresses()).back(), 7001) << "the reply's record goes last";
    EXPECT_EQ(std::get<1>(rewards[0])->amount, 100);

    // With a callback the reward goes there instead.
    std::optional<std::optional<Goods>> handed;
    const int updatesBefore = updates;
    // The outer optional tells that the callback ran, the inner one whether it brought goods. A
    // null reward would still end the wait below, with an empty inner value.
    quests.Clear(*Held(7004), [&](const Goods* reward) { handed = reward ? std::optional<Goods>(*reward) : std::nullopt; });
    ASSERT_TRUE(StepUntil([&] { return handed.has_value(); }));
    EXPECT_EQ(updates, updatesBefore + 1);
    EXPECT_EQ(rewards.size(), 1u) << "no announcement";
    EXPECT_EQ((*handed)->amount, 10);
}

TEST_F(QuestCallsTest, AnAlreadyRewardedClaimShowsItsBoxAndDropsTheStaleRecord) {
    ASSERT_TRUE(Fetch());
    QuestProgress stale = *Held(9000000001);
    // Only the local copy is marked unclaimed. The server still has the reward as paid out, so it
    // refuses the claim.
    stale.rewarded = false;
    const int updatesBefore = updates;
    quests.Clear(stale, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(box->Last().message, "이미 보상을 받았습니다.");
    EXPECT_EQ(Held(9000000001), nullptr);
    EXPECT_EQ(updates, updatesBefore + 1);

    // Another refusal changes nothing and raises nothing.
    const std::size_t held = ProgressIds(quests.questProgresses()).size();
    std::optional<bool> called;
    quests.Clear(*Held(7002), [&](const Goods*) { called = true; });
    // A silent refusal leaves nothing to wait for but the request itself. The steps after it give
    // the reply time to come in, as the checks would otherwise pass before it was handled.
    StepUntil([&] { return Received("/quest/clear/7002") > 0; });
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_FALSE(called.has_value());
    EXPECT_EQ(ProgressIds(quests.questProgresses()).size(), held);
    // The one box is still that of the first refusal.
    EXPECT_EQ(box->shown.size(), 1u);
}

TEST_F(QuestCallsTest, OnlyAPassRewardCarriesThePassProgressOn) {
    ASSERT_TRUE(Fetch());
    ZuZovuzaPassManager& pass = ZuZovuzaPassManager::Instance();
    ASSERT_TRUE(pass.GetProgress(3));
    // The server adds the pass quest's points; a gold claim's reply carries
    // the same list, which must not be applied.
    Duskwarden::Model::ZovuzaPassProgress local = *pass.GetProgress(3);
    // The 1 works as a marker that is lost as soon as a reply's pass list is applied. It survives
    // the gold claim of 7001 and gives way to 170 with the pass claim of 7006.
    local.point = 1;
    pass.UpdateProgress(local);
    quests.Clear(*Held(7001), nullptr);
    ASSERT_TRUE(StepUntil([&] { return rewards.size() == 1; }));
    EXPECT_EQ(pass.GetProgress(3)->point, 1) << "a gold reward leaves the pass alone";
    quests.Clear(*Held(7006), nullptr);
    ASSERT_TRUE(StepUntil([&] { return rewards.size() == 2; }));
    EXPECT_EQ(std::get<1>(rewards[1])->goodsType(), GoodsType::ZOVUZA_PASS);
    EXPECT_EQ(pass.GetProgress(3)->point, 170);
}

TEST_F(QuestCallsTest, ClaimAllReplacesTheClaimedRecordsThenAnnounces) {
    ASSERT_TRUE(Fetch());
    quests.AllClear(QuestRenewalType::DAILY);
    ASSERT_TRUE(StepUntil([&] { return !rewards.empty(); }));
    EXPECT_TRUE(Held(7001)->rewarded);
    EXPECT_TRUE(Held(7003)->rewarded) << "the daily event quest came along";
    // Claim-all announces false with no goods, whereas a single claim brings its goods and an
    // expired reward comes with true.
    EXPECT_FALSE(std::get<0>(rewards[0]));
    EXPECT_FALSE(std::get<1>(rewards[0]).has_value());
    EXPECT_EQ(Received("/quest/allClear/1"), 1);
}

TEST_F(QuestCallsTest, TheClaimFlagsFailureReachesOnlyTheErrorPath) {
    Fail("/quest/clear/check", 9999);
    int replies = 0;
    // This call has no error path, so its failure can't be seen directly. It shares the replies
    // counter with the second call, and the extra steps after the wait are there for it as well.
    QuestApi::RequestClearCheck([&](const QuestApi::clearCheckResult&) { ++replies; });
    std::optional<RequestDelegateError> failed;
    QuestApi::RequestClearCheck([&](const QuestApi::clearCheckResult&) { ++replies; },
                                [&](const RequestDelegateError& e) { failed = e; });
    ASSERT_TRUE(StepUntil([&] { return failed.has_value(); }));
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_EQ(replies, 0);
    EXPECT_EQ(static_cast<int>(failed->errorType), 9999);
}

TEST_F(QuestCallsTest, AGemEventClaimEditsTheGemEventsOnly) {
    ASSERT_TRUE(Fetch());
    quests.Refresh(std::vector<QuestProgress>{Record(7010, 107, QuestRenewalType::GEM_ACCESSCODE_EVENT)});
    int gemUpdates = 0;
    quests.OnUpdateGemEvent.Add([&] { ++gemUpdates; });
    // This copy is never marked rewarded, so it can be sent twice. The first claim updates the
    // record in the list; the second is refused by the server, which empties the list.
    QuestProgress event = *quests.p_gemEventList()->begin();
    event.cleared = true;
    quests.Clear_GemEvent(event);
    ASSERT_TRUE(StepUntil([&] { return gemUpdates == 1; }));
    ASSERT_EQ(quests.p_gemEventList()->size(), 1u);
    EXPECT_TRUE(quests.p_gemEventList()->front().rewarded);
    ASSERT_EQ(rewards.size(), 1u);

    quests.Clear_GemEvent(event);
    ASSERT_TRUE(StepUntil([&] { return gemUpdates == 2; }));
    EXPECT_EQ(box->Last().message, "이미 보상을 받았습니다.");
    EXPECT_TRUE(quests.p_gemEventList()->empty());
}

} // namespace
