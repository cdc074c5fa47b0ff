// What the mailbox, the ranking and the mini league read from their replies
// and what a reply cannot hold: a record with a negative count, rank or
// points, or dated before 1970, is left out with a line naming it; a record
// that lost its key is left out with a line saying so; the rest are kept in
// order. Each row of the table is one reply body.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/LeagueRecords.h"
#include "data/records/SocialRecords.h"
#include "net/api/MailApi.h"
#include "net/api/RankingApi.h"
#include "platform/engine/Time.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"

namespace {

struct ReplyCase {
    const char* what;
    std::string body;
    std::vector<std::int64_t> kept; // the keys of the records kept, in order
    const char* line;               // a fragment of the line logged; none when nothing is refused
};

std::vector<std::int64_t> MailKeysOf(const std::string& body) {
    std::vector<std::int64_t> out;
    for (const auto& mail : pf::FromJson<MailApi::MailsResult>(body).mails.value_or(std::vector<Duskwarden::Model::Mail>{}))
        out.push_back(mail.mailNum);
    return out;
}
std::vector<std::int64_t> RankingKeysOf(const std::string& body) {
    std::vector<std::int64_t> out;
    for (const auto& row : pf::FromJson<RankingApi::RankingResult>(body).rankings.value_or(
             std::vector<Duskwarden::Model::Ranking>{}))
        out.push_back(row.rankPoint);
    return out;
}
std::vector<std::int64_t> MiniLeagueKeysOf(const std::string& body) {
    std::vector<std::int64_t> out;
    for (const auto& row : pf::FromJson<Duskwarden::Model::MiniLeague>(body).entries) out.push_back(row.point);
    return out;
}

void Check(const std::vector<ReplyCase>& cases, std::vector<std::int64_t> (*keysOf)(const std::string&)) {
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.what);
        dw::test::CapturedLog log;
        EXPECT_EQ(keysOf(c.body), c.kept);
        if (c.line)
            EXPECT_TRUE(log.Has(c.line)) << "no line with: " << c.line;
        else
            EXPECT_FALSE(log.Has("[Reply]"));
    }
}

TEST(SocialRepliesTest, MailsDatedBefore1970OrWithoutTheirNumberAreLeftOutWithALine) {
    Check({
              {"at 1970", R"({"mails": [{"mnm": 1, "cdt": 0, "epd": 0, "rdt": 0}]})", {1}, nullptr},
              {"a millisecond before", R"({"mails": [{"mnm": 1, "cdt": -1}, {"mnm": 2}]})", {2}, "mails[0] refused"},
              {"expiry and reading too", R"({"mails": [{"mnm": 1, "epd": -5}, {"mnm": 2, "rdt": -5}, {"mnm": 3}]})",
               {3}, "(and 1 more record(s) of mails refused)"},
              {"a century back (\"40664d ago\")", R"({"mails": [{"mnm": 7, "cdt": -1798848000000}]})", {}, "refused"},
              {"1960 written as text (\"24473d ago\")",
               R"({"mails": [{"mnm": 8, "cdt": "1960-01-01T00:00:00Z"}, {"mnm": 9, "cdt": "1970-01-02T00:00:00Z"}]})",
               {9}, "before 1970"},
              {"a negative attachment amount",
               R"({"mails": [{"mnm": 1, "attachement": {"gs": {"c": "1-CREDIT", "a": -10}}},
                             {"mnm": 2, "attachement": {"gs": {"c": "1-CREDIT", "a": 0}}}]})",
               {2}, "amount cannot be negative"},
              {"lost their fields", R"({"mails": [{"tit": "a"}, {}, {"mnm": 4}]})", {4}, "2 record(s) lost their fields"},
              {"not objects", R"({"mails": [3, "x", {"mnm": 5}]})", {5}, "lost their fields"},
              {"not a list", R"({"mails": {"mnm": 1}})", {}, "is not a list"},
              {"an attachment code without its number",
               R"({"mails": [{"mnm": 1, "attachement": {"gs": {"c": "1 -CREDIT", "a": 10}}},
                             {"mnm": 2, "attachement": {"gs": {"c": "1-CREDIT", "a": 10}}}]})",
               {2}, "does not start with a number"},
          },
          &MailKeysOf);
}

std::size_t ReplyLines(const dw::test::CapturedLog& log, std::string_view fragment) {
    std::size_t lines = 0;
    for (const std::string& line : log.Texts())
        lines += line.find("[Reply]") != std::string::npos && line.find(fragment) != std::string::npos;
    return lines;
}

// However many records a list refuses, it writes one line.
TEST(SocialRepliesTest, AListOfRefusedRecordsWritesOneLine) {
    std::string body = R"({"mails": [)";
    for (int i = 0; i < 1000; ++i) body += R"({"mnm": 1, "cdt": -1},)";
    body += R"({"mnm": 2}]})";
    dw::test::CapturedLog log;
    EXPECT_EQ(MailKeysOf(body), (std::vector<std::int64_t>{2}));
    EXPECT_EQ(ReplyLines(log, ""), 1u);
    EXPECT_TRUE(log.Has("mails[0] refused"));
    EXPECT_TRUE(log.Has("(and 999 more record(s) of mails refused)"));
}

// Many replies (or one reply of many lists) refusing records of one kind of
// list write one line a second for that kind; another kind of list, or another
// kind of line of the same list, still writes its own.
TEST(SocialRepliesTest, ManyListsRefusingRecordsWriteALineASecondForEachKind) {
    dw::test::CapturedLog log;
    const std::shared_ptr<pf::ManualClock> clock = pf::Time::UseManualClock(100.0);
    for (int i = 0; i < 1000; ++i)
        EXPECT_EQ(MailKeysOf(R"({"mails": [{"mnm": 1, "cdt": -1}, {"mnm": 2}]})"), (std::vector<std::int64_t>{2}));
    EXPECT_EQ(ReplyLines(log, "mails[0] refused"), 1u);

    EXPECT_EQ(RankingKeysOf(R"({"rankings": [{"nickname": "a", "rank": -1}]})"), std::vector<std::int64_t>{});
    EXPECT_EQ(ReplyLines(log, "rankings[0] refused"), 1u);
    EXPECT_EQ(MailKeysOf(R"({"mails": [{"tit": "a"}]})"), std::vector<std::int64_t>{});
    EXPECT_EQ(ReplyLines(log, "lost their fields"), 1u);

    // A second on, the next line of the kind says how many were held back.
    clock->Advance(1.0);
    EXPECT_EQ(MailKeysOf(R"({"mails": [{"mnm": 1, "cdt": -1}]})"), std::vector<std::int64_t>{});
    EXPECT_EQ(ReplyLines(log, "mails[0] refused"), 2u);
    EXPECT_TRUE(log.Has("(999 more folded in since the last line)"));
    pf::Time::Reset();
}

TEST(SocialRepliesTest, RankingRowsWithANegativeRankOrPointsOrNoNicknameAreLeftOutWithALine) {
    Check({
              {"rank and points at 0", R"({"rankings": [{"nickname": "a", "rank": 0, "rankPoint": 0}]})", {0}, nullptr},
              {"rank -1", R"({"rankings": [{"nickname": "a", "rank": -1, "rankPoint": 5}, {"nickname": "b", "rankPoint": 6}]})",
               {6}, "rankings[0] refused"},
              {"points -2", R"({"rankings": [{"nickname": "a", "rankPoint": -2}]})", {}, "refused"},
              {"lost their fields", R"({"rankings": [{"rank": 1, "rankPoint": 9}]})", {}, "lost their fields"},
          },
          &RankingKeysOf);
}

TEST(SocialRepliesTest, MiniLeagueRowsWithANegativeRankPointsOrWinsAreLeftOutWithALine) {
    Check({
              {"all at 0", R"({"e": [{"n": "a", "p": 0, "r": 0, "w": 0}]})", {0}, nullptr},
              {"rank -2 (\"Lobby_League_Mark_-2\")", R"({"e": [{"n": "a", "p": 3, "r": -2}, {"n": "b", "p": 4, "r": 1}]})",
               {4}, "e[0] refused"},
              {"wins -1", R"({"e": [{"n": "a", "p": 3, "w": -1}]})", {}, "refused"},
              {"lost their fields", R"({"e": [{"p": 3}]})", {}, "lost their fields"},
          },
          &MiniLeagueKeysOf);
}

} // namespace
