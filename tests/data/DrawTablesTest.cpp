// The draw rows: their sale period against the device clock and against
// Korea time at the boundaries, their probability sums, the grade helpers'
// orders, colours and names, the event draw's credit, the band answers and
// the reward helpers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuTimer.h"
#include "core/config/ZuConstants.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "platform/lib/WallClock.h"
#include "tests/data/SampleTable.h"
#include "tests/support/CapturedLog.h"

namespace {

using namespace Duskwarden::Model;

// 2026-03-01 00:00:00 UTC and 2026-03-08 00:00:00 UTC.
constexpr std::int64_t kStartMs = 1772323200000;
// Exactly seven days, or 604,800,000 ms, after the start. In Korea time both ends fall at 09:00,
// not at midnight.
constexpr std::int64_t kEndMs = 1772928000000;

// Builds one row that runs over the fixed period above. The type is put in quotes, but pmf is
// pasted as it is and has to be a complete JSON array.
std::string DrawRow(const std::string& type, const std::string& pmf) {
    return R"({"t":")" + type + R"(","sd":)" + std::to_string(kStartMs) + R"(,"ed":)" + std::to_string(kEndMs) +
           R"(,"pmf":)" + pmf + "}";
}

// Joins the rows with commas and parses them as one table. No rows gives an empty list, which is
// valid JSON. Rows that fail the probability check are reported while this runs, so callers create
// their log capture first.
ProductDB Draws(const std::vector<std::string>& rows, const std::string& grades = "[]") {
    std::string list;
    for (const std::string& row : rows) list += (list.empty() ? "" : ",") + row;
    return ProductDB(
        pf::FromJson<ProductDB::Model>(R"({"roulettes":[)" + list + R"(],"rouletteGrades":)" + grades + "}"));
}

// A single entry with probability 1 passes the sum check, so a test about dates is not left
// without its row.
const std::string kOneEntry = R"([{"key":{"c":"1-GOLD","a":1},"value":1.0}])";

pf::DateTime Utc(std::int64_t ms) { return pf::DateTime::FromUnixTimeMilliseconds(ms); }

TEST(DrawTablesTest, TheSalePeriodExcludesBothEndsOnTheDeviceClock) {
    dw::test::CapturedLog log;
    SampleTextAssets assets;
    // Set before the table is parsed, since the row's dates come out as local times and are
    // compared with a local clock.
    pf::ScopedLocalTimeZone zone{pf::TimeZone::Kst()};
    const ProductDB table = Draws({DrawRow("SEASON_ROULETTE", kOneEntry)});
    ASSERT_EQ(table.roulettes.size(), 1u);
    EXPECT_EQ(table.roulettes[0].startDtm.Kind(), pf::DateTimeKind::Local);

    struct Case {
        std::int64_t utcMs;
        bool open;
    };
    // Each end is tried one millisecond before, exactly on it and one millisecond after. The exact
    // start and the exact end are both closed, so the first open instant is the start plus 1 ms
    // and the last is the end minus 1 ms.
    for (const Case& c : {Case{kStartMs - 1, false}, Case{kStartMs, false}, Case{kStartMs + 1, true},
                          Case{kEndMs - 1, true}, Case{kEndMs, false}, Case{kEndMs + 1, false}}) {
        pf::ManualWallClock clock(Utc(c.utcMs).Ticks());
        // On failure the message shows the distance from the start in milliseconds, so 604800000
        // means the end itself.
        EXPECT_EQ(table.CheckSchedule(ZuE_ROULETTE_TYPE::SEASON_ROULETTE), c.open) << c.utcMs - kStartMs;
    }
}

TEST(DrawTablesTest, TheServerScheduleReadsKoreaTimeNotTheDevice) {
    dw::test::CapturedLog log;
    SampleTextAssets assets;
    // On a device set to Korea time the row's dates and Korea time agree.
    pf::ScopedLocalTimeZone zone{pf::TimeZone::Kst()};
    const ProductDB table = Draws({DrawRow("EVENT_ROULETTE", kOneEntry)});
    // The device clock is a year off; only the server's reply time counts.
    pf::ManualWallClock clock(Utc(kEndMs).AddDays(365).Ticks());
    struct Case {
        const char* date; // a reply's "Date" header, whole seconds
        bool open;
    };
    // The header has no fraction of a second, so the nearest open moments are one full second
    // inside each end. A reply at exactly 00:00:00 on either date is closed.
    for (const Case& c : {Case{"Sun, 01 Mar 2026 00:00:00 GMT", false}, Case{"Sun, 01 Mar 2026 00:00:01 GMT", true},
                          Case{"Sat, 07 Mar 2026 23:59:59 GMT", true}, Case{"Sun, 08 Mar 2026 00:00:00 GMT", false}}) {
        // Drops the time set by the previous case, so each header is tested from an empty timer.
        ZuTimer::ResetForTests();
        ZuTimer::SetServerTime(c.date);
        EXPECT_EQ(table.CheckServerTimeSchedule(ZuE_ROULETTE_TYPE::EVENT_ROULETTE), c.open) << c.date;
        // The device clock stands a year past the end, so this stays closed even where the server
        // check is open. The two checks cannot be reading the same clock.
        EXPECT_FALSE(table.CheckSchedule(ZuE_ROULETTE_TYPE::EVENT_ROULETTE));
    }
    ZuTimer::ResetForTests();
    // Before any reply there is no server time: never on sale.
    EXPECT_FALSE(table.CheckServerTimeSchedule(ZuE_ROULETTE_TYPE::EVENT_ROULETTE));
}

TEST(DrawTablesTest, TheExpiryIsTheEndWhileItIsAhead) {
    dw::test::CapturedLog log;
    SampleTextAssets assets;
    pf::ScopedLocalTimeZone zone{pf::TimeZone::Utc()};
    const ProductDB table = Draws({DrawRow("SEASON_ROULETTE", kOneEntry)});
    // One millisecond before the end the answer is still the row's end date. On the end itself it
    // becomes the current time, leaving nothing to count down.
    pf::ManualWallClock clock(Utc(kEndMs - 1).Ticks());
    EXPECT_EQ(table.GetExpiredTime(ZuE_ROULETTE_TYPE::SEASON_ROULETTE), table.roulettes[0].endDtm);
    clock.Set(Utc(kEndMs));
    // Comparing with the current time for equality works only because the manual clock stands
    // still between the two calls.
    EXPECT_EQ(table.GetExpiredTime(ZuE_ROULETTE_TYPE::SEASON_ROULETTE), pf::DateTime::Now());
    log.Clear();
    // A draw without a row is answered as already expired, not with an empty date.
    EXPECT_EQ(table.GetExpiredTime(ZuE_ROULETTE_TYPE::ZOVUZA_ROULETTE), pf::DateTime::Now());
    EXPECT_EQ(log.Errors().size(), 1u) << "the missing row is logged";
}

TEST(DrawTablesTest, DrawnProbabilitiesMustSumToOne) {
    dw::test::CapturedLog log;
    SampleTextAssets assets;
    // Numbers are written with six decimals, so 0.1 becomes "0.100000", and the integer arguments
    // below are converted to double first.
    const auto entry = [](double ratio) {
        return R"({"key":{"c":"1-GOLD","a":7},"value":)" + std::to_string(ratio) + "}";
    };
    // Seven times 0.143 is 1.001. That is 0.001 too much, but within the 7 x 0.0005 = 0.0035 that
    // rounding to three decimals can add up to.
    std::string sevenths = entry(0.143);
    for (int i = 1; i < 7; ++i) sevenths += "," + entry(0.143);
    const ProductDB table = Draws({
        // Ten decimal tenths do not add to exactly 1 in binary; still whole.
        DrawRow("SEASON_ROULETTE", "[" + [&] {
            std::string s;
            for (int i = 0; i < 10; ++i) s += (i ? "," : "") + entry(0.1);
            return s;
        }() + "]"),
        // Credit entries (0 or less) are not drawn and do not count.
        DrawRow("EVENT_ROULETTE", "[" + entry(0) + "," + entry(-1) + "," + entry(0.5) + "," + entry(0.5) + "]"),
        DrawRow("ZOVUZA_ROULETTE", "[" + entry(0.5) + "," + entry(0.49) + "]"),
        DrawRow("VORNPOINT_ROULETTE", "[" + entry(0.6) + "," + entry(0.41) + "]"),
        DrawRow("VORNPOINT_ROULETTE", "[]"),
        // Thirds and sevenths written to three decimals are whole; a row off by
        // more than half a last digit for each entry is not.
        DrawRow("SEASON_ROULETTE", "[" + entry(0.333) + "," + entry(0.333) + "," + entry(0.333) + "]"),
        DrawRow("SEASON_ROULETTE", "[" + sevenths + "]"),
        DrawRow("ZOVUZA_ROULETTE", "[" + entry(0.333) + "," + entry(0.333) + "," + entry(0.332) + "]"),
    });
    // Row numbers start at 0 and count every row given, including skipped ones. Row 7 sums to
    // 0.998: it is 0.002 off, while three entries allow 0.0015. The thirds at 0.999 are only 0.001
    // off and pass. An empty list sums to 0 and is skipped as well.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "[ProductDB] roulettes row 2 (ZOVUZA_ROULETTE) skipped: drawn probabilities sum to "
                                "0.99, not 1",
                                "[ProductDB] roulettes row 3 (VORNPOINT_ROULETTE) skipped: drawn probabilities sum "
                                "to 1.01, not 1",
                                "[ProductDB] roulettes row 4 (VORNPOINT_ROULETTE) skipped: drawn probabilities sum "
                                "to 0, not 1",
                                "[ProductDB] roulettes row 7 (ZOVUZA_ROULETTE) skipped: drawn probabilities sum "
                                "to 0.998, not 1"}));
    // Three of the four are SEASON_ROULETTE rows, so a repeated type is not a reason to drop a
    // row.
    EXPECT_EQ(table.roulettes.size(), 4u) << "the tenth, credit, thirds and sevenths rows";
    log.Clear();
    EXPECT_NE(table.FindRouletteData(ZuE_ROULETTE_TYPE::SEASON_ROULETTE), nullptr);
    EXPECT_NE(table.FindRouletteData(ZuE_ROULETTE_TYPE::EVENT_ROULETTE), nullptr);
    // The skipped rows answer none, so their draws are never on sale.
    EXPECT_EQ(table.FindRouletteData(ZuE_ROULETTE_TYPE::ZOVUZA_ROULETTE), nullptr);
    EXPECT_FALSE(table.CheckSchedule(ZuE_ROULETTE_TYPE::VORNPOINT_ROULETTE));
}

TEST(DrawTablesTest, GradeHelpersFollowTheBands) {
    dw::test::CapturedLog log;
    SampleTextAssets assets;
    LocalizationDB::ResetForTests();
    // The Korean source text is the lookup key. Giving each key its own English word shows that
    // the grade names pass through localisation.
    LocalizationDB::localData.Set("희귀", "Rare");
    LocalizationDB::localData.Set("영웅", "Epic");
    LocalizationDB::localData.Set("전설", "Legend");
    LocalizationDB::localData.Set("일반", "Common");
    using C = ZuConstants::Colors;
    struct Case {
        const char* grade;
        ZuE_RouletteGoodsGrade type;
        std::int32_t order;
        pf::Color32 glow, border, label;
        const char* name;
    };
    // A row without a valid grade gets the smallest 32-bit value, so it sorts below D, whose order
    // is 0.
    const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    // Six grades share three looks: D, C and B use the B colours, A has its own, and S and SS use
    // the SS colours. The order still separates all six. Names match exactly, so "ss" is not SS,
    // and a digit is not taken as a grade number.
    const std::vector<Case> cases = {
        {"D", ZuE_RouletteGoodsGrade::D, 0, C::B_GLOW_COLOR, C::B_BORDER_COLOR, C::B_LABEL_COLOR, "Rare"},
        {"C", ZuE_RouletteGoodsGrade::C, 1, C::B_GLOW_COLOR, C::B_BORDER_COLOR, C::B_LABEL_COLOR, "Rare"},
        {"B", ZuE_RouletteGoodsGrade::B, 2, C::B_GLOW_COLOR, C::B_BORDER_COLOR, C::B_LABEL_COLOR, "Rare"},
        {"A", ZuE_RouletteGoodsGrade::A, 3, C::A_GLOW_COLOR, C::A_BORDER_COLOR, C::A_LABEL_COLOR, "Epic"},
        {"S", ZuE_RouletteGoodsGrade::S, 4, C::SS_GLOW_COLOR, C::SS_BORDER_COLOR, C::SS_LABEL_COLOR, "Legend"},
        {"SS", ZuE_RouletteGoodsGrade::SS, 5, C::SS_GLOW_COLOR, C::SS_BORDER_COLOR, C::SS_LABEL_COLOR, "Legend"},
        {"NONE", ZuE_RouletteGoodsGrade::NONE, lowest, C::DEFAULT_GLOW_COLOR, C::DEFAULT_BORDER_COLOR, C::WHITE,
         "Common"},
        {"", ZuE_RouletteGoodsGrade::NONE, lowest, C::DEFAULT_GLOW_COLOR, C::DEFAULT_BORDER_COLOR, C::WHITE, "Common"},
        {"ss", ZuE_RouletteGoodsGrade::NONE, lowest, C::DEFAULT_GLOW_COLOR, C::DEFAULT_BORDER_COLOR, C::WHITE,
         "Common"},
        {"9", ZuE_RouletteGoodsGrade::NONE, lowest, C::DEFAULT_GLOW_COLOR, C::DEFAULT_BORDER_COLOR, C::WHITE,
         "Common"},
    };
    for (const Case& c : cases) {
        const RouletteGoodsGradeData row{c.grade, 0};
        EXPECT_EQ(RouletteGoodsGradeExtend::GetGradeType(row), c.type) << c.grade;
        EXPECT_EQ(RouletteGoodsGradeExtend::GetOrder(row), c.order) << c.grade;
        EXPECT_EQ(RouletteGoodsGradeExtend::GetGlowColor(row), c.glow) << c.grade;
        EXPECT_EQ(RouletteGoodsGradeExtend::GetBorderColor(row), c.border) << c.grade;
        EXPECT_EQ(RouletteGoodsGradeExtend::GetLabelColor(row), c.label) << c.grade;
        EXPECT_EQ(RouletteGoodsGradeExtend::GetGradeName(row), c.name) << c.grade;
    }
    // A misspelled grade is logged by the conversion.
    log.Clear();
    // Called only for the line it logs; the order itself is checked above. The log is cleared
    // first because the loop has already reported bad names.
    RouletteGoodsGradeExtend::GetOrder({"ss", 0});
    EXPECT_EQ(log.Errors().size(), 1u);
    // These tests have no fixture to clean up after them, so the texts set above are removed by
    // hand.
    LocalizationDB::ResetForTests();
}

// The helpers under test take no table argument and read the product table held by GameDB, so each
// test installs one before calling them.
class DrawBandsTest : public ::testing::Test {
protected:
    // Replaces the held table with one that has all six grades and at most one draw row, the event
    // draw. An empty string means no row at all, which differs from a row with an empty list. A
    // test can call it again to switch tables.
    void Install(const std::string& eventPmf) {
        // Each grade has a different credit, so a credit text shows exactly which grades went into
        // it.
        const std::string grades = R"([{"grd":"D","crd":5},{"grd":"C","crd":10},{"grd":"B","crd":20},)"
                                   R"({"grd":"A","crd":50},{"grd":"S","crd":200},{"grd":"SS","crd":300}])";
        std::vector<std::string> rows;
        if (!eventPmf.empty()) rows.push_back(DrawRow("EVENT_ROULETTE", eventPmf));
        GameDB::set_product(std::make_shared<ProductDB>(Draws(rows, grades)));
    }
    void TearDown() override { GameDB::Clear(); }
    dw::test::CapturedLog log;
    SampleTextAssets assets;
};

TEST_F(DrawBandsTest, TheEventCreditIsTheFirstUndrawnEntry) {
    // The gold entry comes first but has probability 1, so it is passed over. Of the two entries
    // with probability 0, the earlier one answers: 30, not 40.
    Install(R"([{"key":{"c":"1-GOLD","a":900},"value":1.0},{"key":{"c":"1-CREDIT","a":30},"value":0},)"
            R"({"key":{"c":"1-CREDIT","a":40},"value":0}])");
    EXPECT_EQ(RouletteTypeExtension::GetEventRouletteCredit(), 30);
    Install("");
    EXPECT_EQ(RouletteTypeExtension::GetEventRouletteCredit(), 0);
    // Only the newest line is checked, since the missing row is reported by the last call.
    EXPECT_EQ(log.Errors().back(), "[ProductDB.FindRouletteData data is null] rouletteType = EVENT_ROULETTE");
}

TEST_F(DrawBandsTest, AppearanceInfoByKindBandAndSum) {
    Install(R"([{"key":{"c":"1-CREDIT","a":30},"value":0},{"key":{"c":"1-GOLD","a":1},"value":1.0}])");
    using G = ZuE_GachaAppearanceGrade;
    using K = ZuE_ROULETTE_TYPE;
    struct Case {
        K kind;
        G band;
        double sum;
        const char* grade; // of the row answered, "" for none
        double sumOut;
        const char* credit;
    };
    for (const Case& c : {
             // The event draw answers its own credit, 30, whatever the band or sum. For other
             // draws a sum of 0 empties the answer; otherwise the credits of the band are listed
             // in rising order, so RARE covers D, C and B as "5, 10, 20". The row answered is the
             // highest grade of the band, such as SS for LEGEND. With band NONE there is no row,
             // and only the event draw keeps its sum.
             Case{K::EVENT_ROULETTE, G::LEGEND, 0, "SS", 0, "30"},
             Case{K::EVENT_ROULETTE, G::EPIC, 0.2, "A", 0.2, "30"},
             Case{K::EVENT_ROULETTE, G::NONE, 0.2, "", 0.2, "30"},
             Case{K::SEASON_ROULETTE, G::RARE, 0, "", 0, ""},
             Case{K::SEASON_ROULETTE, G::RARE, 0.7, "B", 0.7, "5, 10, 20"},
             Case{K::SEASON_ROULETTE, G::EPIC, 0.2, "A", 0.2, "50"},
             Case{K::VORNPOINT_ROULETTE, G::LEGEND, 0.1, "SS", 0.1, "200, 300"},
             Case{K::VORNPOINT_ROULETTE, G::NONE, 0.1, "", 0, ""},
         }) {
        const auto [row, sum, credit] = RouletteTypeExtension::GetAppearanceInfo(c.kind, c.band, c.sum);
        // A null row is turned into an empty string, so cases without a row fit the same
        // comparison.
        EXPECT_EQ(row ? row->grade : "", c.grade) << static_cast<int>(c.kind) << "/" << static_cast<int>(c.band);
        EXPECT_DOUBLE_EQ(sum, c.sumOut);
        EXPECT_EQ(credit, c.credit);
    }
}

TEST(DrawRecordsTest, AGoodsRowOfADrawReadsItsGradeAndFlags) {
    const auto pmf = pf::FromJson<RoulettePmf>(
        R"({"key":{"c":"4-102","a":1,"rgg":{"grd":"SS","crd":300},"slm":true,"rfb":50},"value":0.1,"x":1})");
    // The goods code is split at the hyphen: "4-102" gives type 4, a character skin, and sub type
    // 102, which can also be read as a number.
    EXPECT_EQ(pmf.goods.goodsType(), GoodsType::CHARACTER_SKIN);
    EXPECT_EQ(pmf.goods.GetIntSubType(), 102);
    EXPECT_EQ(pmf.goods.rouletteGoodsGrade.grade, "SS");
    EXPECT_TRUE(pmf.goods.seasonLimit);
    EXPECT_EQ(pmf.goods.refundVp, 50);
    EXPECT_DOUBLE_EQ(pmf.ratio, 0.1);
    // Built from parts instead of JSON, the record puts type and sub type together into "1-GOLD".
    // No refund is passed in, so it stays 0.
    const RouletteGoods built(GoodsType::ASSET, "GOLD", 5, {"B", 20}, true);
    EXPECT_EQ(built.goodsCode, "1-GOLD");
    EXPECT_EQ(built.refundVp, 0);
}

TEST(DrawRecordsTest, RewardSpritesAndNames) {
    dw::test::CapturedLog log;
    SampleTextAssets assets;
    LocalizationDB::ResetForTests();
    LocalizationDB::localData.Set("금화 {0}개", "{0} gold");
    using R = RouletteRewardType;
    EXPECT_EQ(RouletteRewardExtension::GetSpriteName(R::ICE_BOX), "Lobby_StartOpt_Icon_item");
    EXPECT_EQ(RouletteRewardExtension::GetSpriteName(R::GEM), "Lobby_Shop_Item_GMIP002");
    EXPECT_EQ(RouletteRewardExtension::GetSpriteName(R::CHARACTER), "Lobby_Shop_Characterpack_Icon");
    EXPECT_EQ(RouletteRewardExtension::StringFormatProductName(R::CHARACTER), "");
    // The placeholder comes back unfilled: the method gives the translated pattern, and putting in
    // the amount is left to the caller.
    EXPECT_EQ(RouletteRewardExtension::StringFormatProductName(R::GOLD), "{0} gold");
    // An enum can hold a number that has no case. Here 8 gives empty text from both helpers.
    EXPECT_EQ(RouletteRewardExtension::GetSpriteName(static_cast<R>(8)), "");
    EXPECT_EQ(RouletteRewardExtension::StringFormatProductName(static_cast<R>(8)), "");
    const auto reward = pf::FromJson<RouletteReward>(R"({"amt":3,"rrt":6,"ctc":2})");
    // The reward type is stored as a number in the JSON, and 6 reads as GEM. Renumbering the enum
    // would change the meaning of existing rows.
    EXPECT_EQ(reward.rouletteRewardType, R::GEM);
    LocalizationDB::ResetForTests();
}

} // namespace
