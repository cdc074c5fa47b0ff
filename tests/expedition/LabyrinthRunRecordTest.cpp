// What the session reads from a stored run's record text: the parse and its
// cache, the difficulty and day, and the character the run is entered with.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/records/LabyrinthData.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "expedition/session/record/LabyrinthRunRecord.h"
#include "tests/support/CapturedLog.h"

using Duskwarden::Model::LabyrinthData;
using Duskwarden::Model::ZuPvEGameData;

namespace {

LabyrinthData StoredRun(std::string text) {
    LabyrinthData run;
    run.data = std::move(text);
    return run;
}

std::string Unit(int slot, int unitClass, const char* hp) {
    return R"({"tix":)" + std::to_string(slot) + R"(,"uc":)" + std::to_string(unitClass) + R"(,"ug":201,"chp":)" + hp +
           "}";
}

std::string Record(int difficulty, int day, const std::vector<std::string>& units) {
    std::string list;
    for (const auto& u : units) list += (list.empty() ? "" : ",") + u;
    return R"({"df":)" + std::to_string(difficulty) + R"(,"sd":)" + std::to_string(day) + R"(,"lcr":[)" + list + "]}";
}

class LabyrinthRunRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        CharacterDB::Model model;
        for (int code : {5, 9, 17}) {
            CharacterClassData row;
            row.characterNum = code;
            model.characters.push_back(row);
        }
        GameDB::set_character(std::make_shared<CharacterDB>(std::move(model)));
        // The table's own loading lines are not the record's.
        log.Clear();
    }
    void TearDown() override { GameDB::set_character(nullptr); }

    dw::test::CapturedLog log;
};

TEST_F(LabyrinthRunRecordTest, TextThatGivesNoRecordLogsWhyAndHasNoDifficultyDayOrCharacter) {
    struct Case {
        const char* name;
        std::string text;
        std::string error; // the last error line
    };
    const std::vector<Case> cases = {
        {"empty", "", "data is Null or Empty"},
        {"not json", "{\"df\":", "pveGameData is Null"},
        {"a list", "[1,2]", "pveGameData is Null"},
        {"json null", " null\n", "pveGameData is Null"},
        {"wrong kind", R"({"df":"HARD?"})", "pveGameData is Null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        LabyrinthData run = StoredRun(c.text);
        EXPECT_FALSE(LabyrinthRunRecord::DeserializePvEGameData(run));
        ASSERT_FALSE(log.Errors().empty());
        EXPECT_EQ(log.Errors().back(), c.error);

        EXPECT_FALSE(LabyrinthRunRecord::p_pveGameData(run));
        EXPECT_FALSE(run.pveGameData);
        EXPECT_EQ(LabyrinthRunRecord::GetExpeditionDifficulty(run), ZuE_EXPEDITION_DIFFICULTY::None);
        EXPECT_EQ(LabyrinthRunRecord::GetExpeditionDateCount(run), 0);
        EXPECT_EQ(LabyrinthRunRecord::GetEnterCharacter(run), nullptr);
    }
}

TEST_F(LabyrinthRunRecordTest, GoodRecordGivesDifficultyAndDay) {
    struct Case {
        int difficulty;
        int day;
        ZuE_EXPEDITION_DIFFICULTY expected;
    };
    for (const Case& c : {Case{1, 0, ZuE_EXPEDITION_DIFFICULTY::EASY}, Case{2, 7, ZuE_EXPEDITION_DIFFICULTY::NORMAL},
                          Case{3, 31, ZuE_EXPEDITION_DIFFICULTY::HARD}}) {
        SCOPED_TRACE(c.difficulty);
        LabyrinthData run = StoredRun(Record(c.difficulty, c.day, {Unit(0, 5, "10.0")}));
        EXPECT_EQ(LabyrinthRunRecord::GetExpeditionDifficulty(run), c.expected);
        EXPECT_EQ(LabyrinthRunRecord::GetExpeditionDateCount(run), c.day);
    }
    EXPECT_TRUE(log.Errors().empty()) << (log.Errors().empty() ? "" : log.Errors().front());
}

// The first use parses and keeps the record; later uses read it, so a parse
// is not repeated and a record already kept is what every operation reads.
TEST_F(LabyrinthRunRecordTest, FirstUseParsesAndLaterUsesReadTheCache) {
    LabyrinthData run = StoredRun(Record(2, 4, {}));
    const auto first = LabyrinthRunRecord::p_pveGameData(run);
    ASSERT_TRUE(first);
    EXPECT_EQ(run.pveGameData, first);
    run.data = Record(3, 9, {});
    EXPECT_EQ(LabyrinthRunRecord::p_pveGameData(run), first);
    EXPECT_EQ(LabyrinthRunRecord::GetExpeditionDateCount(run), 4);

    // A new parse reads the text as it is now and leaves the cache alone.
    const auto fresh = LabyrinthRunRecord::DeserializePvEGameData(run);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->survivalDay, 9);
    EXPECT_EQ(run.pveGameData, first);

    // A kept record is used even when the text is empty.
    LabyrinthData kept;
    kept.pveGameData = std::make_shared<ZuPvEGameData>();
    kept.pveGameData->difficulty = ZuE_EXPEDITION_DIFFICULTY::HARD;
    EXPECT_EQ(LabyrinthRunRecord::GetExpeditionDifficulty(kept), ZuE_EXPEDITION_DIFFICULTY::HARD);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(LabyrinthRunRecordTest, EnteringCharacterIsTheFirstUnitAboveZeroHealth) {
    struct Case {
        const char* name;
        std::vector<std::string> units;
        std::optional<int> expected; // the row's class code
    };
    const std::vector<Case> cases = {
        {"no units", {}, std::nullopt},
        {"all at 0 or below", {Unit(0, 5, "0.0"), Unit(1, 9, "-3.0")}, std::nullopt},
        {"first alive is the first", {Unit(0, 5, "40.0"), Unit(1, 9, "30.0")}, 5},
        {"dead ones before it are passed over", {Unit(0, 5, "0.0"), Unit(1, 9, "0.5"), Unit(2, 17, "80.0")}, 9},
        {"list order, not slot order", {Unit(2, 17, "1.0"), Unit(0, 5, "50.0")}, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LabyrinthData run = StoredRun(Record(2, 1, c.units));
        const CharacterClassData* row = LabyrinthRunRecord::GetEnterCharacter(run);
        if (!c.expected) {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->characterNum, *c.expected);
    }
}

// A living unit whose class has no row, or no character table at all, enters
// no one; the first living unit decides, a later one is not tried.
TEST_F(LabyrinthRunRecordTest, FirstLivingUnitWithoutARowEntersNoOne) {
    LabyrinthData run = StoredRun(Record(2, 1, {Unit(0, 40, "10.0"), Unit(1, 5, "10.0")}));
    EXPECT_EQ(LabyrinthRunRecord::GetEnterCharacter(run), nullptr);

    GameDB::set_character(nullptr);
    LabyrinthData alive = StoredRun(Record(2, 1, {Unit(0, 5, "10.0")}));
    EXPECT_EQ(LabyrinthRunRecord::GetEnterCharacter(alive), nullptr);
}

} // namespace
