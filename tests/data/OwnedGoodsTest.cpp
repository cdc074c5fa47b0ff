// Owned goods entries, lab rooms and lab productions: decoding from replies,
// expiry and the inventory's rules, the amount texts against the clock, the
// room's component list and the production's states.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "data/records/OwnedGoods.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/RecordOwnedGoodsDouble.h"

namespace {

using namespace Duskwarden::Model;

// 2024-05-01 12:00 UTC, in milliseconds since 1970.
constexpr std::int64_t NowMs = 1714564800000;
// The product is formed in int before it is widened, and 3,600,000 still fits there; DayMs
// multiplies a value that is already 64 bits wide.
constexpr std::int64_t HourMs = 3600 * 1000;
constexpr std::int64_t MinuteMs = 60 * 1000;
constexpr std::int64_t DayMs = 24 * HourMs;

// The tests run against a fixed time, a fixed zone and a small set of texts, so each expected
// string and each one-millisecond boundary is exact. SetUp fills state that outlives a single test
// (the log's line view and the localized texts), and TearDown has to undo it. The members are
// built before SetUp and destroyed after TearDown.
class OwnedGoodsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The view captures this and appends to the fixture's lines, so it must not stay installed
        // once the fixture is gone; TearDown replaces it with an empty one.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        // Each text differs from its key, so an expected string such as "2d 3h left" proves both
        // that the right key was looked up and that the numbers went into its placeholders in the
        // right order.
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"만료", "Expired"},
                 {"무기한", "Unlimited"},
                 {"{0}일 {1}시간 남음", "{0}d {1}h left"},
                 {"{0}시간 {1}분 남음", "{0}h {1}m left"},
                 {"MYBAG_ITEM_STATE_01", "In use"},
                 {"MYBAG_ITEM_STATE_02", "Owned"},
                 {"{0}개", "{0} pcs"},
                 {"{0}일", "{0} days"},
                 {"{0}점", "{0} pts"}})
            LocalizationDB::localData.Set(key, text);
    }
    void TearDown() override {
        // The empty view goes in while lines still exists; a line logged after the fixture's
        // destruction would otherwise be appended to a dead vector.
        ZuFirebase::SetLineView({});
        LocalizationDB::ResetForTests();
        // A test may replace the signed-in player with a lambda of its own, and the roles are
        // shared between tests, so the next one has to start from the defaults.
        dwtest::CoreRoles().Reset();
        // The double a test installs is a local of the test body, destroyed before TearDown runs,
        // so the clearing goes through the class and needs no instance.
        dwtest::RecordOwnedGoodsDouble::Clear();
    }

    // Builds an entry the way a reply describes it: the type's number, a dash and the sub type
    // form the code, so MEMBERSHIP (11) with "REVIVE" gives "11-REVIVE", from which the entry
    // later reads both parts back. The item number, the user number and the activated flag keep
    // their defaults; a test that depends on one sets it afterwards.
    static InvenGoods Owned(GoodsType type, const std::string& subType, std::int64_t expireMs, int amount = 1) {
        InvenGoods entry;
        entry.goodsCode = std::to_string(static_cast<int>(type)) + "-" + subType;
        entry.amount = amount;
        // Decoded entries hold their expiry as local time too, so entries made here compare with
        // the clock in the same way.
        entry.expireDtm = pf::DateTime::FromUnixTimeMilliseconds(expireMs).ToLocalTime();
        return entry;
    }

    // Declared first, so the engine exists before the zone and the clock are set and is destroyed
    // after them.
    pf::Engine engine;
    // With UTC as the local zone the conversions to local time shift nothing, and the results do
    // not depend on the machine's own zone.
    pf::ScopedLocalTimeZone zone{pf::TimeZone::Utc()};
    // Stands still at NowMs until a test advances it, which is what makes "one millisecond before
    // now" and "exactly now" testable.
    pf::ManualWallClock clock{pf::DateTime::FromUnixTimeMilliseconds(NowMs)};
    std::vector<std::string> lines;
};

// The reply's short keys fill the fields. A key the entry does not know, even one with a nested
// object, is skipped, and a null value counts the same as a missing key.
TEST_F(OwnedGoodsTest, AnEntryDecodesFromAReplyAndKeepsDefaultsForMissingOrNullKeys) {
    const auto full = pf::FromJson<InvenGoods>(
        R"({"c":"11-REVIVE","a":30,"n":9001,"un":77,"ia":true,"ed":1714564800000,"newKey":{"x":[1]}})");
    // The reply has no key for the type or the sub type; both are derived from the code, here 11
    // and REVIVE out of "11-REVIVE".
    EXPECT_EQ(full.goodsType(), GoodsType::MEMBERSHIP);
    EXPECT_EQ(full.subType(), "REVIVE");
    EXPECT_EQ(full.amount, 30);
    EXPECT_EQ(full.num, 9001);
    EXPECT_EQ(full.userNum, 77);
    EXPECT_TRUE(full.isActivated);
    EXPECT_EQ(full.expireDtm, pf::DateTime::FromUnixTimeMilliseconds(NowMs).ToLocalTime());

    // The amount is missing, while the number, the flag and the expiry are null. Both forms have
    // to leave the field's default and must not fail the decoding.
    const auto sparse = pf::FromJson<InvenGoods>(R"({"c":"18-HAVREL","n":null,"ia":null,"ed":null})");
    EXPECT_EQ(sparse.goodsType(), GoodsType::ANNOUNCE);
    EXPECT_EQ(sparse.amount, 0);
    EXPECT_EQ(sparse.num, 0);
    EXPECT_FALSE(sparse.isActivated);

    // Written, the entry carries its type and sub type beside its own keys.
    const auto again = pf::FromJson<pf::JsonValue>(pf::ToJson(full));
    // The type is written as its number, not its name.
    EXPECT_EQ(again.Get("goodsType").AsInt64(), 11);
    EXPECT_EQ(again.Get("subType").AsString(), "REVIVE");
    EXPECT_EQ(again.Get("n").AsInt64(), 9001);
    // The expiry is held as a local date and time but goes back out as milliseconds since 1970, so
    // reading and writing an entry does not move it.
    EXPECT_EQ(again.Get("ed").AsInt64(), NowMs);
}

// The constructor takes the type, the sub type and the amount; the owner comes from the signed-in
// player and the expiry from the clock, both read at construction.
TEST_F(OwnedGoodsTest, AnEntryTheClientMakesBelongsToTheSignedInUserAndExpiresNow) {
    dwtest::CoreRoles().Player().signedInPlayer = [] { return std::optional<dw::SignedInPlayer>({4321, "Nick"}); };
    const InvenGoods made(GoodsType::BGM, "DEFAULT_BGM", 1);
    EXPECT_EQ(made.goodsCode, "26-DEFAULT_BGM");
    EXPECT_EQ(made.userNum, 4321);
    EXPECT_EQ(made.num, 0);
    EXPECT_FALSE(made.isActivated);
    // Exact equality works because the manual clock has not moved since the entry was made.
    EXPECT_EQ(made.expireDtm, pf::DateTime::Now());

    // With nobody signed in the entry can still be made, and its user number is 0.
    dwtest::CoreRoles().Player().signedInPlayer = [] { return std::optional<dw::SignedInPlayer>(); };
    EXPECT_EQ(InvenGoods(GoodsType::BGM, "DEFAULT_BGM", 1).userNum, 0);
}

// Two conditions must both hold: the kind is one that runs out, and its time lies strictly before
// now. A membership that ends at NowMs is still valid at NowMs and has expired if it ended at
// NowMs - 1.
TEST_F(OwnedGoodsTest, OnlyPeriodKindsExpireAndOnlyStrictlyBeforeNow) {
    struct Case {
        GoodsType type;
        std::int64_t expireMs;
        bool expired;
    };
    // The last three kinds are a full day past their time and still do not expire, so the time
    // stored with such an entry must not be read as an end on its own.
    for (const Case& c : std::vector<Case>{{GoodsType::MEMBERSHIP, NowMs - 1, true},
                                           {GoodsType::MEMBERSHIP, NowMs, false},
                                           {GoodsType::MEMBERSHIP, NowMs + DayMs, false},
                                           {GoodsType::EXPERIENCE_SKIN, NowMs - DayMs, true},
                                           {GoodsType::CHARACTER_SKIN, NowMs - DayMs, false},
                                           {GoodsType::TICKET, NowMs - DayMs, false},
                                           {GoodsType::LAB_PRODUCT, NowMs - DayMs, false}})
        EXPECT_EQ(Owned(c.type, "X", c.expireMs).isExpired(), c.expired)
            << static_cast<int>(c.type) << " at " << c.expireMs - NowMs;
}

// The kind decides which of three text families applies: remaining time, in use or owned, or a
// count with its unit. The remaining time shows two units and drops the rest: 2 days, 3 hours and
// 59 minutes give "2d 3h left". Below one day it changes to hours and minutes, so one minute less
// than a day gives "23h 59m left". A single millisecond still reads "0h 0m left", but exactly zero
// reads "Unlimited", because the entry has not expired and has no time left to show.
TEST_F(OwnedGoodsTest, TheAmountTextFollowsTheAmountCounting) {
    struct Case {
        GoodsType type;
        std::string subType;
        std::int64_t expireMs;
        bool activated;
        int amount;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{
             // Period kinds: expired, days and hours, hours and minutes, nothing left.
             {GoodsType::MEMBERSHIP, "REVIVE", NowMs - 1, false, 30, "Expired"},
             {GoodsType::MEMBERSHIP, "REVIVE", NowMs + 2 * DayMs + 3 * HourMs + 59 * MinuteMs, false, 30,
              "[FF5151]2d 3h left[-]"},
             {GoodsType::MEMBERSHIP, "REVIVE", NowMs + DayMs, false, 30, "[FF5151]1d 0h left[-]"},
             {GoodsType::MEMBERSHIP, "REVIVE", NowMs + DayMs - MinuteMs, false, 30, "[FF5151]23h 59m left[-]"},
             {GoodsType::BOOSTER_DURATION, "GOLD", NowMs + 1, false, 1, "[FF5151]0h 0m left[-]"},
             {GoodsType::MEMBERSHIP, "REVIVE", NowMs, false, 30, "Unlimited"},
             // Possessions: in use or not.
             {GoodsType::ANNOUNCE, "HAVREL", NowMs, true, 1, "[FFAE00]In use[-]"},
             {GoodsType::ANNOUNCE, "HAVREL", NowMs, false, 1, "[A5A5A5]Owned[-]"},
             // Counted kinds: the goods amount format.
             {GoodsType::TICKET, "LABYRINTH_TICKET", NowMs, false, 3, "3 pcs"},
             {GoodsType::ASSET, "VORNPOINT", NowMs, false, 40, "40 pts"}}) {
        // The membership rows carry an amount of 30 that appears in none of their texts; for them
        // the time alone counts.
        InvenGoods entry = Owned(c.type, c.subType, c.expireMs, c.amount);
        entry.isActivated = c.activated;
        EXPECT_EQ(entry.GetAmountText(), c.text) << c.subType << " at " << c.expireMs - NowMs;
    }
}

// Some kinds are shown whatever their sub type, others never, and tickets and boosters depend on
// the sub type. That name must match exactly: "character_exp_25" in lower case and the number "0"
// are both refused. The same sub type can also differ by kind: GOLD_10 is shown as a BOOSTER but
// not as a BOOSTER_DURATION.
TEST_F(OwnedGoodsTest, TheInventoryShowsItsKindsAndOnlyTheShownTicketsAndBoosters) {
    struct Case {
        GoodsType type;
        std::string subType;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{{GoodsType::TICKET, "CHARACTER_EXP_25", true},
                                           {GoodsType::TICKET, "LABYRINTH_TICKET", false},
                                           {GoodsType::TICKET, "LABYRINTH_MEMBERSHIP_TICKET", false},
                                           {GoodsType::TICKET, "ZOVUZA_PASS_3", false},
                                           {GoodsType::TICKET, "character_exp_25", false},
                                           {GoodsType::TICKET, "0", false},
                                           {GoodsType::BOOSTER_DURATION, "GOLD", true},
                                           {GoodsType::BOOSTER_DURATION, "GOLD_10", false},
                                           {GoodsType::BOOSTER_DURATION, "VORNPOINT_10", false},
                                           {GoodsType::BOOSTER_DURATION, "UNKNOWN", false},
                                           {GoodsType::BOOSTER, "GOLD_10", true},
                                           {GoodsType::RIZERAD_DECO, "X", true},
                                           {GoodsType::DNA, "Zividu-A_GROWTH", true},
                                           {GoodsType::AVATAR, "A1", false},
                                           {GoodsType::CHARACTER_SKIN, "1001", false},
                                           {GoodsType::LAB_PRODUCT, "X", false}})
        EXPECT_EQ(Owned(c.type, c.subType, NowMs).IsShowInvenType(), c.shown) << c.subType;
}

// The six answers are independent of each other, so each row states them all. A BOOSTER_DURATION
// is both a period good and an item, a CHANGE_TICKET can be interacted with but not changed to,
// and a BACKGROUND answers no throughout. For DNA the kind is not enough: DNA_SAMPLE_1 loses the
// interaction that Zividu-A_GROWTH has.
TEST_F(OwnedGoodsTest, InteractionChangeAndTabRulesByKind) {
    struct Case {
        GoodsType type;
        std::string subType;
        bool change, interaction, period, item, matching, special;
    };
    for (const Case& c : std::vector<Case>{
             {GoodsType::CHANGE_TICKET, "NICK", false, true, false, true, false, false},
             {GoodsType::DNA, "Zividu-A_GROWTH", false, true, false, false, false, false},
             {GoodsType::DNA, "DNA_SAMPLE_1", false, false, false, false, false, false},
             {GoodsType::BGM, "B1", true, true, false, false, false, false},
             {GoodsType::MATCHING_CARD, "BASIC", true, true, false, false, true, false},
             {GoodsType::ANNOUNCE, "HAVREL", true, true, false, false, false, true},
             {GoodsType::RESEARCHER_TITLE, "T", true, true, false, false, false, true},
             {GoodsType::EXPERIENCE_TICKET, "1001", true, true, false, true, false, false},
             {GoodsType::MEMBERSHIP, "REVIVE", false, false, true, false, false, false},
             {GoodsType::BOOSTER_DURATION, "GOLD", false, false, true, true, false, false},
             {GoodsType::EXPERIENCE_SKIN, "1001", false, false, true, false, false, false},
             {GoodsType::TICKET, "CHARACTER_EXP_25", false, false, false, true, false, false},
             {GoodsType::BACKGROUND, "BASIC", false, false, false, false, false, false}}) {
        const InvenGoods entry = Owned(c.type, c.subType, NowMs);
        EXPECT_EQ(entry.IsAvailableChange(), c.change) << c.subType;
        EXPECT_EQ(entry.IsInteractionGoods(), c.interaction) << c.subType;
        EXPECT_EQ(entry.IsPeriodCategory(), c.period) << c.subType;
        EXPECT_EQ(entry.IsItemCategory(), c.item) << c.subType;
        EXPECT_EQ(entry.IsMatchingEffectCategory(), c.matching) << c.subType;
        EXPECT_EQ(entry.IsSpecialEffectCategory(), c.special) << c.subType;
    }
}

TEST_F(OwnedGoodsTest, HaveGoodsNeedsAnAmountAndMembershipComparesTheName) {
    // Both the name and an amount above zero are needed, and the whole name is compared: five of
    // LABYRINTH_TICKET do not answer for the shorter LABYRINTH.
    EXPECT_TRUE(Owned(GoodsType::TICKET, "LABYRINTH_TICKET", NowMs, 1).IsHaveGoods("LABYRINTH_TICKET"));
    EXPECT_FALSE(Owned(GoodsType::TICKET, "LABYRINTH_TICKET", NowMs, 0).IsHaveGoods("LABYRINTH_TICKET"));
    EXPECT_FALSE(Owned(GoodsType::TICKET, "LABYRINTH_TICKET", NowMs, 5).IsHaveGoods("LABYRINTH"));
    // The enumerator's name is compared with the entry's sub type, so the spelling in the code has
    // to equal the enumerator's exactly.
    EXPECT_TRUE(Owned(GoodsType::MEMBERSHIP, "LABYRINTH_BOOSTER", NowMs).IsSameMembershipType(
        MembershipType::LABYRINTH_BOOSTER));
    EXPECT_FALSE(Owned(GoodsType::MEMBERSHIP, "REVIVE", NowMs).IsSameMembershipType(MembershipType::NONE));
}

// A room carries its components twice, as a list of item numbers and as comma-separated text. The
// list leads: each successful placing or removal writes the text anew from it, so the two agree
// after any change.
TEST_F(OwnedGoodsTest, ARoomDecodesItsComponentsAndRewritesTheTextFromTheList) {
    auto room = pf::FromJson<LabGoods>(
        R"({"unm":7,"lnm":3,"ltp":2,"sbt":"BG_1","acti":true,"cps":"10,11","igl":[10,11],"extra":null})");
    EXPECT_EQ(room.userNum, 7);
    EXPECT_EQ(room.labNum, 3);
    EXPECT_EQ(room.labType, LabType::AVATAR);
    EXPECT_EQ(room.bgSubType, "BG_1");
    EXPECT_TRUE(room.isActivated);
    EXPECT_EQ(room.components(), "10,11");

    InvenGoods avatar = Owned(GoodsType::AVATAR, "A", NowMs);
    // The room stores this number and not the entry itself, so an entry has to have its number
    // before it is placed.
    avatar.num = 12;
    // The same entry twice is placed twice; one removal takes out one.
    EXPECT_TRUE(room.AddComponent(&avatar));
    EXPECT_TRUE(room.AddComponent(&avatar));
    EXPECT_EQ(room.components(), "10,11,12,12");
    EXPECT_TRUE(room.RemoveComponent(12));
    EXPECT_EQ(room.components(), "10,11,12");
    EXPECT_TRUE(room.RemoveComponent(10));
    EXPECT_EQ(room.components(), "11,12");
    // A null entry is refused with false, and the list stays as it was.
    EXPECT_FALSE(room.AddComponent(nullptr));

    // The next check compares the complete log, so lines from the earlier steps must go first.
    lines.clear();
    // Removing a number the room does not hold returns false, leaves the text alone and writes
    // exactly one line.
    EXPECT_FALSE(room.RemoveComponent(99));
    EXPECT_EQ(room.components(), "11,12");
    EXPECT_EQ(lines, std::vector<std::string>{"Not contains component. InvenNum[99]"});

    // The private members travel under their keys.
    const auto written = pf::FromJson<pf::JsonValue>(pf::ToJson(room));
    EXPECT_EQ(written.Get("cps").AsString(), "11,12");
    EXPECT_EQ(written.Get("igl").Size(), 2u);
    EXPECT_EQ(written.Get("ltp").AsInt64(), 2);
}

// The text is never parsed into a list. A reply with "5" as its text but no list therefore has no
// components, and the first placed entry replaces the old text: the result is "8", not "5,8".
TEST_F(OwnedGoodsTest, ARoomWithoutAListIsEmptyUntilAnEntryIsPlaced) {
    auto room = pf::FromJson<LabGoods>(R"({"lnm":1,"cps":"5"})");
    EXPECT_FALSE(room.Contains(5));
    EXPECT_FALSE(room.RemoveComponent(5));
    EXPECT_TRUE(room.GetComponents(GoodsType::AVATAR).empty());

    InvenGoods avatar = Owned(GoodsType::AVATAR, "A", NowMs);
    avatar.num = 8;
    EXPECT_TRUE(room.AddComponent(&avatar));
    EXPECT_TRUE(room.Contains(8));
    EXPECT_EQ(room.components(), "8");
}

// A room knows item numbers only, so a component's kind comes from looking its number up among the
// owned goods. A number that finds nothing is logged and passed over, and the remaining ones are
// still returned.
TEST_F(OwnedGoodsTest, ComponentsComeFromTheOwnedGoodsAndAMissingOneIsReportedAndSkipped) {
    std::vector<InvenGoods> owned;
    for (const auto& [num, type] : std::vector<std::pair<std::int64_t, GoodsType>>{
             {10, GoodsType::AVATAR}, {11, GoodsType::FURNITURE}, {12, GoodsType::AVATAR}}) {
        InvenGoods entry = Owned(type, "S" + std::to_string(num), NowMs);
        entry.num = num;
        owned.push_back(entry);
    }
    dwtest::RecordOwnedGoodsDouble ownedGoods;
    ownedGoods.Set();
    // Set after the double was installed and still in effect, so its handlers can be changed while
    // it is in use. An entry is returned by value; an empty optional means the number is not
    // owned.
    ownedGoods.findInvenGoods = [&](std::int64_t num) -> std::optional<InvenGoods> {
        for (const InvenGoods& entry : owned)
            if (entry.num == num) return entry;
        return std::nullopt;
    };
    // The list holds a repeated number (12), one that nobody owns (99) and one of another kind
    // (11), in an order that is not sorted.
    auto room = pf::FromJson<LabGoods>(R"({"lnm":1,"igl":[12,99,11,10,12]})");

    lines.clear();
    const std::vector<InvenGoods> avatars = room.GetComponents(GoodsType::AVATAR);
    // The result follows the room's own order and keeps repeats: 12, 10, 12. The furniture 11 is
    // filtered out without a report.
    ASSERT_EQ(avatars.size(), 3u);
    EXPECT_EQ(avatars[0].num, 12);
    EXPECT_EQ(avatars[1].num, 10);
    EXPECT_EQ(avatars[2].num, 12);
    // One report, for the dangling number only.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
                  return line.find("Failed to find InvenGoods(LabComponent). InvenGoods.num[99]") != std::string::npos;
              }),
              1);
    // The first count looks for number 99, this one for any failed lookup; together they show that
    // no other number was reported.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("Failed to find") != std::string::npos; }),
              1);
    // Asked after the log has been counted, so lines written by this lookup cannot change those
    // counts.
    EXPECT_EQ(room.GetCount(GoodsType::FURNITURE), 1);

    // Every avatar goes, the furniture and the dangling number stay.
    room.RemoveAllByGoodsType(GoodsType::AVATAR);
    // Since the kind of 99 cannot be found, it does not match AVATAR and survives the removal.
    EXPECT_EQ(room.components(), "99,11");
}

// The needed time is looked at first. Above zero the production waits, whatever its end time or
// acquired flag. At zero the end decides: later than now is InProgress, otherwise it is Complete,
// or None once acquired. A negative needed time skips the end: with an hour still to go it is
// already Complete or None.
TEST_F(OwnedGoodsTest, AProductionAnswersItsStateAndTimes) {
    struct Case {
        int needTimeSec;
        std::int64_t endMs;
        bool acquire;
        LabProduction::State state;
    };
    for (const Case& c : std::vector<Case>{{30, NowMs + HourMs, false, LabProduction::State::Wait},
                                           {1, NowMs - HourMs, true, LabProduction::State::Wait},
                                           {0, NowMs + 1, false, LabProduction::State::InProgress},
                                           {0, NowMs, false, LabProduction::State::Complete},
                                           {0, NowMs - HourMs, false, LabProduction::State::Complete},
                                           {0, NowMs - HourMs, true, LabProduction::State::None},
                                           {-1, NowMs + HourMs, false, LabProduction::State::Complete},
                                           {-1, NowMs + HourMs, true, LabProduction::State::None}}) {
        const auto production = pf::FromJson<LabProduction>(
            R"({"unm":7,"lnm":4,"cps":"1,2","sdtm":)" + std::to_string(NowMs - 2 * HourMs) + R"(,"edtm":)" +
            std::to_string(c.endMs) + R"(,"pcnt":3,"acq":)" + (c.acquire ? "true" : "false") + R"(,"nts":)" +
            std::to_string(c.needTimeSec) + "}");
        EXPECT_EQ(production.GetState(), c.state) << c.needTimeSec << " " << c.endMs - NowMs << " " << c.acquire;
        // Here the end itself counts as expired, unlike an owned goods entry, which is still valid
        // at that exact millisecond. The needed time and the acquired flag play no part.
        EXPECT_EQ(production.IsExpired(), c.endMs <= NowMs);
    }

    const auto production = pf::FromJson<LabProduction>(
        R"({"lnm":4,"sdtm":)" + std::to_string(NowMs - 2 * HourMs) + R"(,"edtm":)" + std::to_string(NowMs + 1500) +
        R"(,"pcnt":3,"unknown":[1,2]})");
    EXPECT_EQ(production.labNum(), 4);
    EXPECT_EQ(production.productCount(), 3);
    // From two hours before now to 1.5 seconds after it: 7200 + 1.5. Fractions of a second are
    // kept.
    EXPECT_DOUBLE_EQ(production.GetTotalSeconds(), 7201.5);
    EXPECT_DOUBLE_EQ(production.GetExpireSeconds(), 1.5);
    // The remaining time is worked out from the clock at each call and is not held at zero: 1.5 -
    // 3 gives -1.5 on the same object.
    clock.Advance(pf::TimeSpan::FromSeconds(3));
    EXPECT_DOUBLE_EQ(production.GetExpireSeconds(), -1.5);
    EXPECT_TRUE(production.IsExpired());
}

} // namespace
