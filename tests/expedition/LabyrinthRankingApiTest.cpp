// The expedition rankings against the development server: the ranking
// records decoded from its replies, and the four ranking wrappers' overlay,
// error traces and callbacks.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "expedition/session/api/LabyrinthApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"
#include "tests/expedition/ExpeditionTestRows.h"
#include "tests/expedition/RankingSessionTest.h"
#include "tests/support/DevControl.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Duskwarden::Model::ItemType;

constexpr std::int32_t BadArgument = 9803;
constexpr std::int32_t RankingClosed = 9807;

using dwtest::Noted;

// Each test issues a request through LabyrinthApi, steps the engine until the reply shows in a
// callback or in the overlay, and then compares the decoded result with what the server noted
// down. The overlay counters, the traced errors and the switch that closes the ranking come from
// the base fixture.
class LabyrinthRankingApiTest : public dwtest::RankingSessionTest {
protected:
    // Fetches the server's whole list of noted requests and keeps the last one, so it has to be
    // called before another ranking request is sent. An empty list gives a default Noted: the
    // caller's comparison of path or body then fails, where back() on an empty vector would be
    // undefined.
    Noted LastNoted() const {
        const auto all = pf::FromJson<std::vector<Noted>>(dwtest::DevControl(*server, "/_dev/labyrinth/requests"));
        return all.empty() ? Noted{} : all.back();
    }
    // Steps until the request's reply came back: the overlay is down and
    // the server noted it, or the callback ran.
    void StepUntilAnswered(const bool& called) {
        // The flag comes in by reference so that the lambda sees a callback that runs during a
        // step. An overlay that never came up is also "not showing", hence the test on shown,
        // which the caller must have set to 0 beforehand. A failed ASSERT here leaves only this
        // helper, and the calling test goes on.
        ASSERT_TRUE(StepUntil([&] { return called || (!loading->showing && loading->shown > 0); }));
    }
};

// A missing team and an empty one both come out as an empty vector. A test that must tell them
// apart has to look at charList itself.
std::vector<std::int32_t> Classes(const LabyrinthRankInfoSimple& line) {
    return line.charList.value_or(std::vector<std::int32_t>{});
}

TEST_F(LabyrinthRankingApiTest, TotalRankingDecodesListOwnLineAndWeekEndWithoutOverlay) {
    // The outer optional tells whether the callback ran, the inner one whether it was given a
    // result. One level could not tell "no reply yet" from "replied with none".
    std::optional<std::optional<LabyrinthTotalRankResult>> got;
    LabyrinthApi::RequestGetTotalRanking([&](const std::optional<LabyrinthTotalRankResult>& r) { got = r; });
    EXPECT_FALSE(loading->showing);
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    // The count also catches an overlay that came up and went down again between two checks, which
    // showing alone would miss.
    EXPECT_EQ(loading->shown, 0);
    // Ends the test when the result is none, since the next line dereferences both levels.
    ASSERT_TRUE(*got);
    const LabyrinthTotalRankResult& total = **got;

    ASSERT_TRUE(total.rankList);
    ASSERT_EQ(total.rankList->size(), 4u);
    const auto& first = total.rankList->at(0);
    EXPECT_EQ(first.rank, 1);
    EXPECT_EQ(first.nickName, "하늘빛");
    EXPECT_EQ(first.score, 98000);
    EXPECT_EQ(Classes(first), (std::vector<std::int32_t>{3, 17, 22}));
    EXPECT_EQ(Classes(total.rankList->at(1)), (std::vector<std::int32_t>{5, 0, 9})); // 0: an empty place
    EXPECT_EQ(Classes(total.rankList->at(2)), (std::vector<std::int32_t>{12}));
    // Checked on charList directly, because Classes would turn none into an empty list and hide
    // the difference.
    EXPECT_FALSE(total.rankList->at(3).charList) << "a null team stays none";

    ASSERT_TRUE(total.myRank);
    EXPECT_EQ(total.myRank->nickName, "dev");
    EXPECT_EQ(total.myRank->rank, 2);
    EXPECT_EQ(total.myRank->score, 61500);

    // The week ends at a Monday 00:00 Korea Standard Time within the next seven days.
    ASSERT_TRUE(total.remainTime);
    // Korea Standard Time is UTC+9 all year, so adding nine hours to the UTC value gives the
    // Korean wall clock. A week that ends on Sunday 15:00 UTC becomes 24:00, which is Monday
    // 00:00.
    const pf::DateTime end = total.remainTime->ToUniversalTime();
    const pf::DateTime kst = end.AddHours(9);
    EXPECT_EQ(kst.DayOfWeek(), pf::DayOfWeek::Monday);
    EXPECT_EQ(kst.Hour(), 0);
    EXPECT_EQ(kst.Minute(), 0);
    const pf::DateTime now = pf::DateTime::UtcNow();
    EXPECT_GT(end, now);
    // The upper bound is inclusive: an end exactly 168 hours ahead still passes, while an end
    // equal to now does not.
    EXPECT_LE(end, now.AddHours(7 * 24));

    const Noted noted = LastNoted();
    EXPECT_EQ(noted.method, "GET");
    EXPECT_EQ(noted.path, "/labyrinth/totalRanking");
}

// A failed total ranking still calls back, with none, so the screen can show
// an empty list; without a callback nothing runs.
TEST_F(LabyrinthRankingApiTest, TotalRankingFailureCallsBackWithNone) {
    CloseRanking(true);
    std::optional<std::optional<LabyrinthTotalRankResult>> got;
    LabyrinthApi::RequestGetTotalRanking([&](const std::optional<LabyrinthTotalRankResult>& r) { got = r; });
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    // The callback ran, so got holds a value, and that value is none.
    EXPECT_FALSE(*got);
    EXPECT_EQ(loading->shown, 0);

    // An empty callback has to be tested before it is used, as calling an empty std::function
    // throws. The request after it shows that the wrapper still answers normally.
    LabyrinthApi::RequestGetTotalRanking({});
    CloseRanking(false);
    // Without the reset the wait below would end at once on the outcome of the refused request.
    got.reset();
    LabyrinthApi::RequestGetTotalRanking([&](const std::optional<LabyrinthTotalRankResult>& r) { got = r; });
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(*got);
}

TEST_F(LabyrinthRankingApiTest, DifficultyRankingShowsOverlayUntilTheReply) {
    struct Case {
        std::int32_t category;
        std::size_t lines;
        std::optional<std::int32_t> myRank; // none: the reply has no own line
    };
    // Category 1 has a line but no own line, category 2 has the player at rank 2 of two lines, and
    // category 3 has no lines at all. The last one must still decode to a list of size 0, not to
    // none.
    for (const Case& c : {Case{1, 1, std::nullopt}, Case{2, 2, 2}, Case{3, 0, std::nullopt}}) {
        SCOPED_TRACE(c.category);
        std::optional<LabyrinthRankResult> got;
        LabyrinthApi::RequestGetRanking(c.category, [&](const LabyrinthRankResult& r) { got = r; });
        // No step has run yet, so the overlay must be raised by the request call itself and not by
        // a later frame.
        EXPECT_TRUE(loading->showing);
        ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
        EXPECT_FALSE(loading->showing);
        ASSERT_TRUE(got->rankList);
        EXPECT_EQ(got->rankList->size(), c.lines);
        // Presence is compared first, so an own line that is missing or unexpected fails here. The
        // condition below then only guards the dereference of both sides.
        EXPECT_EQ(got->myRank.has_value(), c.myRank.has_value());
        if (got->myRank && c.myRank) {
            EXPECT_EQ(got->myRank->rank, *c.myRank);
        }
        EXPECT_EQ(LastNoted().path, "/labyrinth/ranking/" + std::to_string(c.category));
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(LabyrinthRankingApiTest, DetailsDecodeTheRankedUnits) {
    std::optional<LabyrinthRankDetailResult> got;
    // The parameter type picks the overload: a LabyrinthRankDetailParam asks for one player's
    // details, a bare callback for the whole list. Difficulty 0 goes with the total ranking.
    LabyrinthApi::RequestGetTotalRanking(LabyrinthRankDetailParam{"하늘빛", 0},
                                         [&](const LabyrinthRankDetailResult& r) { got = r; });
    EXPECT_TRUE(loading->showing);
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(loading->showing);
    Noted noted = LastNoted();
    EXPECT_EQ(noted.method, "POST");
    EXPECT_EQ(noted.path, "/labyrinth/totalRankDetail");
    // The body is compared as text, so the order of the keys and the absence of spaces are fixed
    // along with the values.
    EXPECT_EQ(noted.body, R"({"nn":"하늘빛","dif":0})");
    ASSERT_TRUE(got->info);
    EXPECT_EQ(got->info->rank, 1);
    EXPECT_EQ(got->info->score, 98000);
    ASSERT_TRUE(got->info->labyrinthCharInfos);
    ASSERT_EQ(got->info->labyrinthCharInfos->size(), 3u);
    const LabyrinthCharInfo& lead = got->info->labyrinthCharInfos->front();
    EXPECT_EQ(lead.unitClass, 3);
    EXPECT_EQ(lead.level, 12);
    EXPECT_EQ(lead.masteryGrade, 4);
    EXPECT_EQ(lead.masteryTypeCode, 2);
    EXPECT_EQ(lead.equipItems.At(ItemType::WEAPON), 1101);
    EXPECT_EQ(lead.equipItems.At(ItemType::ARM_PROTECTOR), 2201);

    // The same nickname in a difficulty's ranking is another run.
    got.reset();
    LabyrinthApi::RequestGetRanking(LabyrinthRankDetailParam{"dev", 2},
                                    [&](const LabyrinthRankDetailResult& r) { got = r; });
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    noted = LastNoted();
    EXPECT_EQ(noted.path, "/labyrinth/rankDetail");
    EXPECT_EQ(noted.body, R"({"nn":"dev","dif":2})");
    // The && stops at a missing info before its unit list is touched.
    ASSERT_TRUE(got->info && got->info->labyrinthCharInfos);
    ASSERT_EQ(got->info->labyrinthCharInfos->size(), 1u);
    EXPECT_EQ(got->info->labyrinthCharInfos->front().level, 10);

    // A nickname the ranking does not hold: a reply without details.
    got.reset();
    LabyrinthApi::RequestGetRanking(LabyrinthRankDetailParam{"nobody", 1},
                                    [&](const LabyrinthRankDetailResult& r) { got = r; });
    ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
    // An unknown nickname is an ordinary reply: the callback runs and no error is traced, unlike
    // the refused requests of the next test.
    EXPECT_FALSE(got->info);
    EXPECT_TRUE(errors.empty());
}

// Refused requests of the overlay wrappers: the overlay goes down, the
// server's message is traced as an error and the callback is not called.
TEST_F(LabyrinthRankingApiTest, RefusedRankingRequestsHideOverlayTraceAndDoNotCallBack) {
    struct Case {
        const char* name;
        bool closed;
        // The request is a function, so that calls with different parameter and result types fit
        // one table. It takes the flag by reference and the caller checks that flag after
        // stepping.
        std::function<void(bool& called)> request;
        std::int32_t code;
    };
    const std::vector<Case> cases = {
        {"total details with a difficulty", false,
         [](bool& called) {
             // Capturing the reference parameter binds to the loop's own variable, so the callback
             // may still write to it after this lambda has returned, as long as the iteration
             // lasts.
             LabyrinthApi::RequestGetTotalRanking(LabyrinthRankDetailParam{"dev", 2},
                                                  [&called](const LabyrinthRankDetailResult&) { called = true; });
         },
         BadArgument},
        {"difficulty details with the total category", false,
         [](bool& called) {
             LabyrinthApi::RequestGetRanking(LabyrinthRankDetailParam{"dev", 0},
                                             [&called](const LabyrinthRankDetailResult&) { called = true; });
         },
         BadArgument},
        {"category 0 through the difficulty path", false,
         [](bool& called) {
             LabyrinthApi::RequestGetRanking(0, [&called](const LabyrinthRankResult&) { called = true; });
         },
         BadArgument},
        {"category 4", false,
         [](bool& called) {
             // Together with category 0 above, this tests both sides of the accepted range 1 to 3.
             LabyrinthApi::RequestGetRanking(4, [&called](const LabyrinthRankResult&) { called = true; });
         },
         BadArgument},
        {"closed list", true,
         [](bool& called) {
             // Category 2 is answered while the ranking is open, so the closed state is the only
             // thing that can refuse it.
             LabyrinthApi::RequestGetRanking(2, [&called](const LabyrinthRankResult&) { called = true; });
         },
         RankingClosed},
        {"closed details", true,
         [](bool& called) {
             LabyrinthApi::RequestGetRanking(LabyrinthRankDetailParam{"dev", 2},
                                             [&called](const LabyrinthRankDetailResult&) { called = true; });
         },
         RankingClosed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for every case, open or closed, so that no case depends on the one before it.
        CloseRanking(c.closed);
        errors.clear();
        // A count left from the previous case would let StepUntilAnswered finish at once if this
        // request never raised the overlay.
        loading->shown = 0;
        bool called = false;
        c.request(called);
        EXPECT_TRUE(loading->showing);
        StepUntilAnswered(called);
        // A few more frames: a late callback would show here.
        dwtest::StepUntilReal(
            engine, [] { return false; }, 0.2);
        // StepUntilAnswered also returns when the callback ran, so the verdict on the flag falls
        // here.
        EXPECT_FALSE(called);
        EXPECT_FALSE(loading->showing);
        EXPECT_FALSE(errors.empty());
    }
    // The last cases leave the ranking closed; this opens it again before the test ends.
    CloseRanking(false);
}

TEST_F(LabyrinthRankingApiTest, NewLineIsThePlayersUnrankedAndCopiesKeepTheirOwnLists) {
    // A default-constructed line takes its nickname from the signed-in player and starts with an
    // empty team, not with none.
    const LabyrinthRankInfoSimple mine;
    EXPECT_EQ(mine.nickName, "dev");
    EXPECT_EQ(mine.rank, 0);
    EXPECT_EQ(mine.score, 0);
    ASSERT_TRUE(mine.charList);
    EXPECT_TRUE(mine.charList->empty());
    EXPECT_EQ(pf::ToJson(mine), R"({"rnk":0,"nn":"dev","scr":0,"cl":[]})");

    // A line read without a team has none; its copy too.
    const auto read = pf::FromJson<LabyrinthRankInfoSimple>(R"({"rnk":3,"nn":"x","scr":7,"cl":null,"zz":1})");
    // Clone has to handle a list that is none. The unknown key "zz" in the text is passed over
    // without failing the read.
    EXPECT_FALSE(read.Clone().charList);
    EXPECT_EQ(read.Clone().nickName, "x");

    LabyrinthRankInfoSimple line = pf::FromJson<LabyrinthRankInfoSimple>(R"({"rnk":1,"nn":"a","scr":9,"cl":[4]})");
    LabyrinthRankInfoSimple copy = line.Clone();
    // Changed after the copy was made: with a shared list the copy would read 4, 8 instead of 4.
    line.charList->push_back(8);
    EXPECT_EQ(Classes(copy), (std::vector<std::int32_t>{4}));

    LabyrinthRankInfo info = pf::FromJson<LabyrinthRankInfo>(R"({"rnk":2,"nn":"b","scr":5,"lci":[{"uc":5,"lvl":3}]})");
    const LabyrinthRankInfo infoCopy = info.Clone();
    info.labyrinthCharInfos->clear();
    ASSERT_TRUE(infoCopy.labyrinthCharInfos);
    ASSERT_EQ(infoCopy.labyrinthCharInfos->size(), 1u);
    EXPECT_EQ(infoCopy.labyrinthCharInfos->front().level, 3);
    // The source text named only uc and lvl. The keys it lacked were read as 0 or empty and are
    // written out again, so the output is longer than the input.
    EXPECT_EQ(pf::ToJson(infoCopy), R"({"rnk":2,"nn":"b","scr":5,"lci":[{"uc":5,"lvl":3,"mg":0,"mt":0,"eqi":{}}]})");

    // Before sign-in a new line has no nickname.
    ZuPlayerInfo::Clear();
    // The nickname is read when the line is constructed. This check comes last because the lines
    // above need the signed-in "dev".
    EXPECT_EQ(LabyrinthRankInfoSimple{}.nickName, "");
}

} // namespace
