// The user's progress on a quest: decoded from a reply, expired against the
// device clock moved by hand, ordered for the quest lists, and the pass and
// league helpers of the quest enumerations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/records/QuestRecords.h"
#include "data/records/ZuEnum.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/RecordRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;

constexpr std::int64_t kQuestExpireMs = 1767225600000; // 2026-01-01 00:00 UTC

// GoogleTest builds a new fixture for each test, so the log and the zone start afresh. TearDown
// runs before these members are destroyed, so the resets still happen while both are in place.
class QuestProgressTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The roles and the texts are shared by the whole process and would otherwise carry over
        // into the next test.
        dwtest::RecordRoles().Reset();
        LocalizationDB::ResetForTests();
    }

    // Builds the record from a reply and not field by field, so the expiry passes through the same
    // conversion from UTC milliseconds to local time as one from the server.
    static QuestProgress Progress(int questId, bool cleared, bool rewarded, std::int64_t expireMs) {
        return pf::FromJson<QuestProgress>("{\"qd\":" + std::to_string(questId) + ",\"c\":" +
                                           (cleared ? "true" : "false") + ",\"r\":" + (rewarded ? "true" : "false") +
                                           ",\"ed\":" + std::to_string(expireMs) + "}");
    }

    dw::test::CapturedLog log;
    pf::ScopedLocalTimeZone zone{pf::TimeZone::Kst()}; // local time differs from UTC
};

TEST_F(QuestProgressTest, DecodesFromTheShortKeys) {
    // The id is 2 to the power 53 plus 1, the first whole number a double cannot hold. A decoder
    // that passed it through floating point would return 9007199254740992.
    const QuestProgress progress = pf::FromJson<QuestProgress>(
        R"({"qpid":9007199254740993,"qd":301,"pg":7,"c":true,"r":false,"rt":100,"ed":1767225600000,"x":0})");
    EXPECT_EQ(progress.questProgressId, 9007199254740993);
    EXPECT_EQ(progress.questId, 301);
    EXPECT_EQ(progress.progress, 7);
    EXPECT_TRUE(progress.cleared);
    // Complete here means cleared; the reward has not been taken, as r is false.
    EXPECT_TRUE(progress.IsComplete());
    // The renewal type arrives as the number 100 in this reply. The last test of the file reads it
    // from its name instead.
    EXPECT_EQ(progress.renewalType, QuestRenewalType::ZOVUZA_PASS);
    // The field holds local time and the getter on the next line turns it back to UTC. In Korean
    // time the two lie nine hours apart, so mixing them up cannot pass unnoticed.
    EXPECT_EQ(progress.expireDtm, pf::DateTime::FromUnixTimeMilliseconds(kQuestExpireMs).ToLocalTime());
    EXPECT_EQ(progress.getExpireDtmInUTC(), pf::DateTime::FromUnixTimeMilliseconds(kQuestExpireMs));
}

TEST_F(QuestProgressTest, AQuestExpiresAtItsExpirySecond) {
    const QuestProgress progress = Progress(1, false, false, kQuestExpireMs);
    // The expiry instant itself already counts as expired: one millisecond before it the quest
    // still runs, at zero offset it does not.
    const struct {
        std::int64_t nowMs;
        bool expired;
    } table[] = {
        {kQuestExpireMs - 1000, false},
        {kQuestExpireMs - 1, false},
        {kQuestExpireMs, true},
        {kQuestExpireMs + 1000, true},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.nowMs - kQuestExpireMs);
        // The clock is set anew for each row while the progress was decoded once before the loop,
        // so isExpired has to read the time at each call and may not keep an earlier answer.
        const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(row.nowMs));
        EXPECT_EQ(progress.isExpired(), row.expired);
        // Factor 4 stands for expired. This quest is neither cleared nor rewarded, so before its
        // expiry the factor is a different one.
        EXPECT_EQ(progress.GetCompareFactor() == 4, row.expired);
    }
    // A progress without an expiry (the zero date) is long expired.
    const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(kQuestExpireMs));
    EXPECT_TRUE(pf::FromJson<QuestProgress>(R"({"qd":1})").isExpired());
}

TEST_F(QuestProgressTest, ListsShowClaimableThenRunningThenRewardedThenExpiredByQuestId) {
    // One second before the common expiry the quests ending at kQuestExpireMs are still open,
    // while quest 9, which ends at this very instant, is already expired.
    const pf::ManualWallClock clock(pf::DateTime::FromUnixTimeMilliseconds(kQuestExpireMs - 1000));
    // The ids run downwards from 9 to 3, so neither the groups nor the ids within them come out
    // right unless the sort does its work.
    std::vector<QuestProgress> list = {
        Progress(9, true, true, kQuestExpireMs - 1000),  // expired this second, although rewarded
        Progress(8, true, true, kQuestExpireMs),         // rewarded
        Progress(7, false, false, kQuestExpireMs),       // running
        Progress(6, true, false, kQuestExpireMs),        // claimable
        Progress(5, false, false, kQuestExpireMs),       // running
        Progress(4, true, false, kQuestExpireMs - 1500), // expired
        Progress(3, false, true, kQuestExpireMs),        // rewarded without the cleared mark
    };
    // Expiry is decided first, then the reward, then the cleared mark. Quest 9 is rewarded but
    // gets 4, quest 3 lacks the cleared mark but gets 3 for its reward, quest 6 is cleared and
    // unclaimed and gets 1, and the running quests 7 and 5 get 2.
    const std::vector<int> factors = {4, 3, 2, 1, 2, 4, 3};
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].GetCompareFactor(), factors[i]) << i;

    // std::sort needs a comparison that stays consistent throughout. The factors depend on the
    // time, so the held clock matters: a quest expiring in the middle of a sort would change its
    // place.
    std::sort(list.begin(), list.end(), &QuestProgress::CompareForList);
    std::vector<int> order;
    for (const QuestProgress& progress : list) order.push_back(progress.questId);
    // By factor and then by rising id: 6 for factor 1, 5 and 7 for factor 2, 3 and 8 for factor 3,
    // 4 and 9 for factor 4.
    EXPECT_EQ(order, (std::vector<int>{6, 5, 7, 3, 8, 4, 9}));
}

TEST_F(QuestProgressTest, APaidPassQuestIsAPassQuestWhoseRowTargetsThePaidPass) {
    // Stands in for the quest table. An empty optional means that there is no row, which is
    // distinct from a row whose target is NONE, though both make the quest unpaid.
    dwtest::RecordRoles().Tables().questTarget = [](std::int32_t questId) -> std::optional<QuestTarget> {
        if (questId == 201) return QuestTarget::ZOVUZA_PAID;
        if (questId == 202) return QuestTarget::NONE;
        return std::nullopt;
    };
    // Both conditions are needed. Quest 201 targets the paid pass in all three of its rows, yet
    // the weekly renewal rules it out.
    const struct {
        int questId;
        QuestRenewalType renewal;
        bool paid;
    } table[] = {
        {201, QuestRenewalType::ZOVUZA_PASS, true},
        {201, QuestRenewalType::ZOVUZA_PASS_DAILY, true},
        {201, QuestRenewalType::WEEKLY, false}, // not a pass quest at all
        {202, QuestRenewalType::ZOVUZA_PASS, false},
        {999, QuestRenewalType::ZOVUZA_PASS, false}, // the table lacks the quest
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.questId);
        QuestProgress progress;
        progress.questId = row.questId;
        progress.renewalType = row.renewal;
        EXPECT_EQ(progress.IsPaidIsmpassQuest(), row.paid);
    }
    // The same quest and renewal were paid in the first row above. With the roles cleared, the
    // answer must fall back to false and not fail.
    dwtest::RecordRoles().Reset();
    QuestProgress progress;
    progress.questId = 201;
    progress.renewalType = QuestRenewalType::ZOVUZA_PASS;
    EXPECT_FALSE(progress.IsPaidIsmpassQuest()) << "without a quest table";
}

TEST_F(QuestProgressTest, EnumerationHelpers) {
    EXPECT_FALSE(QuestTypeExtention::IsZovuzaPassQuest(QuestRenewalType::GEM_ACCUMULATE_EVENT));
    EXPECT_TRUE(QuestTypeExtention::IsZovuzaPassQuest(QuestRenewalType::ZOVUZA_PASS));
    EXPECT_TRUE(QuestTypeExtention::IsZovuzaPassQuest(QuestRenewalType::ZOVUZA_PASS_DAILY));

    // The growth targets and their neighbours on both sides.
    const std::pair<QuestTarget, int> leagues[] = {
        {QuestTarget::CARNIVOROUS, 0}, {QuestTarget::MOUSE, 1}, {QuestTarget::FOX, 6},
        {static_cast<QuestTarget>(10), 0}, {QuestTarget::ZOVUZA_PAID, 0},
    };
    for (const auto& [target, league] : leagues) EXPECT_EQ(QuestTargetExt::getLeagueType(target), league);

    // Only two of the three texts are set. THROW is left out on purpose, to show that its Korean
    // key comes back as it is.
    LocalizationDB::localData.Set("베기", "Slash");
    LocalizationDB::localData.Set("총", "Gun");
    EXPECT_EQ(QuestWeaponTypeExtension::GetName(QuestWeaponType::BLADE), "Slash");
    EXPECT_EQ(QuestWeaponTypeExtension::GetName(QuestWeaponType::GUN), "Gun");
    EXPECT_EQ(QuestWeaponTypeExtension::GetName(QuestWeaponType::THROW), "던지기") << "a missing text shows its key";
    // NONE and a number without a name give an empty text and not a key, so nothing odd reaches
    // the screen.
    EXPECT_EQ(QuestWeaponTypeExtension::GetName(QuestWeaponType::NONE), "");
    EXPECT_EQ(QuestWeaponTypeExtension::GetName(static_cast<QuestWeaponType>(350)), "");
}

TEST_F(QuestProgressTest, QuestTypeAliasesShareTheirNumber) {
    // Both names of a number read to it; the first declared name is the one shown.
    EXPECT_EQ(ZuEnum::Convert<QuestType>("KillCharacter"), QuestType::KillCountCharacter);
    EXPECT_EQ(ZuEnum::Convert<QuestType>("EquipFullItemUpperGrade"), static_cast<QuestType>(1701));
    // Aliases are one number at run time, so ToString cannot know which name was written in the
    // code. Changing the order of the declarations would change the text shown.
    EXPECT_EQ(PfEnumTable(QuestType::UseSpecSkill).ToString(QuestType::UseSpecSkill), "UseCountSpecSkill");
    EXPECT_EQ(pf::FromJson<QuestProgress>(R"({"rt":"ZOVUZA_PASS_DAILY"})").renewalType,
              QuestRenewalType::ZOVUZA_PASS_DAILY);
}

} // namespace
