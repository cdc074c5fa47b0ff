// The shipped texts that the client draws at random: the monologue on
// entering an area (three lines per area, or three for an empty search), and
// the tips of the lobby and the matchmaking wait, by league group.
// A draw lands on any of them, so one missing row shows its key on screen
// only now and then; here each is asked for, in every language column (and
// an area's lines in Korean in the Korean one).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "tests/data/SampleTable.h"
#include "tests/support/ContentFiles.h"

namespace {

using DrawnTexts = std::map<std::string, std::vector<std::string>>;

const DrawnTexts& DrawnTextsShipped() {
    static const DrawnTexts texts = [] {
        DrawnTexts out;
        for (const LocalizationDataRawData& record :
             LocalizationDB::ReadRecords(SampleFile("content/bundles/gametext/GameText.strings.bytes")))
            out.emplace(record.key, record.value);
        return out;
    }();
    return texts;
}

void ExpectDrawnText(const std::string& key) {
    const auto found = DrawnTextsShipped().find(key);
    ASSERT_NE(found, DrawnTextsShipped().end()) << key;
    ASSERT_EQ(found->second.size(), 15u) << key;
    for (const std::string& text : found->second) EXPECT_FALSE(text.empty()) << key;
}

TEST(DrawnTextsTest, EveryAreaHasItsThreeLines) {
    struct Range {
        const char* what;
        int first, last;
    };
    // The island with the camp, the second map, and the expedition's copies
    // of the island's areas (the unlock popup describes them by their own code).
    for (const Range& range : {Range{"island", 1, 23}, Range{"second map", 101, 112}, Range{"expedition", 201, 223}}) {
        SCOPED_TRACE(range.what);
        for (int area = range.first; area <= range.last; ++area)
            for (int r = 1; r <= 3; ++r) {
                const std::string key = "Game_Log/Map_Mono/" + std::to_string(area) + "_" + std::to_string(r);
                ExpectDrawnText(key);
                const auto found = DrawnTextsShipped().find(key);
                if (found != DrawnTextsShipped().end() && !found->second.empty())
                    EXPECT_TRUE(dwtest::HasHangul(found->second[0])) << key << ": the Korean line is " << found->second[0];
            }
    }
}

TEST(DrawnTextsTest, AnEmptySearchHasItsTitleAndThreeLines) {
    ExpectDrawnText("Game_Log/Logue_Search/Nothing");
    for (int r = 1; r <= 3; ++r) ExpectDrawnText("Game_Log/Logue_Search/Nothing_Mono_" + std::to_string(r));
}

TEST(DrawnTextsTest, EveryLeagueGroupHasATitleAndATipForEveryNumberDrawn) {
    // The group follows the league; the number is drawn from 1 up to the
    // group's bound, less one.
    const struct {
        const char* group;
        int bound;
    } groups[] = {{"Mouse/", 9}, {"Rabbit/", 13}, {"Herbivorous/", 54}, {"Carnivorous/", 105}};
    for (const auto& [group, bound] : groups) {
        SCOPED_TRACE(group);
        for (int n = 1; n < bound; ++n) {
            ExpectDrawnText(std::string("Tiptype/Title/") + group + std::to_string(n));
            ExpectDrawnText(std::string("Tiptype/") + group + std::to_string(n));
        }
    }
}

} // namespace
