// The normal queue's difficulties: their texts and grade notice, and the
// room code kept of a typed text.
#include <gtest/gtest.h>

#include <string>

#include "core/text/LocalizationDB.h"
#include "lobby/gameready/NormalMatchingModeExt.h"
#include "lobby/gameready/ZuUIL_GameReady.h"

namespace {

using Mode = Duskwarden::Model::NormalMatchingMode;

// The text table is static and shared by the whole test program, so it is emptied before each
// test, for keys to show as themselves, and after it, so no text leaks into other suites.
class NormalMatchingModeTest : public ::testing::Test {
protected:
    void SetUp() override { LocalizationDB::localData.clear(); }
    void TearDown() override { LocalizationDB::localData.clear(); }
};

// Without a text database every text is its key; the badge is never looked up.
TEST_F(NormalMatchingModeTest, EachDifficultyHasItsKeysAndBadge) {
    // One row per difficulty, with a column for each getter checked below.
    struct Case {
        Mode mode;
        const char* name;
        const char* badge;
        const char* limitedDesc;
        const char* modeDesc;
        const char* leagueDesc;
    };
    // Normal1 and Normal2 share all their texts. None and the value 6, which lies outside the
    // named modes, must give empty strings from each getter.
    const Case cases[] = {
        {Mode::Normal1, "입문", "★★ LIMITED", "모든 캐릭터가 2성 이하로 출전됩니다.", "2성(★★)이하의\\n캐릭터들과 싸웁니다",
         "쥐, 토끼 리그 참가"},
        {Mode::Normal2, "입문", "★★ LIMITED", "모든 캐릭터가 2성 이하로 출전됩니다.", "2성(★★)이하의\\n캐릭터들과 싸웁니다",
         "쥐, 토끼 리그 참가"},
        {Mode::Normal3, "초보", "★★★ LIMITED", "모든 캐릭터가 3성 이하로 출전됩니다.",
         "3성(★★★)이하의\\n캐릭터들과 싸웁니다.", "토끼, 말, 물소 리그 참가"},
        {Mode::Normal4, "견습", "★★★★ LIMITED", "모든 캐릭터가 4성 이하로 출전됩니다.",
         "4성(★★★★)이하의\\n캐릭터들과 싸웁니다.", "말, 물소, 코끼리, 여우 리그 참가"},
        {Mode::Normal5, "숙련", "UNLIMITED", "2성부터 5성까지 모든 캐릭터가 출전 가능합니다.",
         "모든 등급의\\n캐릭터들과 싸웁니다.", "코끼리, 육식 리그 참가"},
        {Mode::None, "", "", "", "", ""},
        {static_cast<Mode>(6), "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        // Adds the mode's number to a failure message, as Normal1 and Normal2 could not be told
        // apart by their texts.
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(NormalMatchingModeExt::GetName(c.mode), c.name);
        EXPECT_EQ(NormalMatchingModeExt::GetLimitedStar(c.mode), c.badge);
        EXPECT_EQ(NormalMatchingModeExt::GetLimitedDesc(c.mode), c.limitedDesc);
        EXPECT_EQ(NormalMatchingModeExt::GetModeDesc(c.mode), c.modeDesc);
        EXPECT_EQ(NormalMatchingModeExt::GetLeagueDesc(c.mode), c.leagueDesc);
    }
}

TEST_F(NormalMatchingModeTest, TheTextsComeFromTheTextDatabase) {
    // Normal4's name is looked up under its key and comes back translated. Its badge also has an
    // entry here, planted to prove that it is ignored.
    LocalizationDB::localData["견습"] = "Apprentice";
    LocalizationDB::localData["★★★★ LIMITED"] = "not a key";
    EXPECT_EQ(NormalMatchingModeExt::GetName(Mode::Normal4), "Apprentice");
    EXPECT_EQ(NormalMatchingModeExt::GetLimitedStar(Mode::Normal4), "★★★★ LIMITED");
}

// The notice is given exactly above the cap, with the cap in both places.
TEST_F(NormalMatchingModeTest, TheGradeNoticeStartsOneAboveTheCap) {
    // The placeholder stands twice in the text, so both must be filled: Normal3 with grade 5 gives
    // "above 3: enters as 3", naming the cap and not the character's grade.
    LocalizationDB::localData["{0}성을 넘는 캐릭터는\\n모두 {0}성으로 바뀌어 출전해요!"] = "above {0}: enters as {0}";
    struct Case {
        Mode mode;
        int grade;
        const char* notice;
    };
    // Each capped mode is tried at its cap, which gives no notice, and one grade above it. Normal5
    // and None have no notice even at grade 5.
    const Case cases[] = {
        {Mode::Normal1, 2, ""},  {Mode::Normal1, 3, "above 2: enters as 2"},
        {Mode::Normal2, 2, ""},  {Mode::Normal2, 3, "above 2: enters as 2"},
        {Mode::Normal3, 3, ""},  {Mode::Normal3, 4, "above 3: enters as 3"},
        {Mode::Normal3, 5, "above 3: enters as 3"},
        {Mode::Normal4, 4, ""},  {Mode::Normal4, 5, "above 4: enters as 4"},
        {Mode::Normal5, 5, ""},  {Mode::None, 5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalMatchingModeExt::IsSublatedToEnter(c.mode, c.grade), c.notice)
            << static_cast<int>(c.mode) << " grade " << c.grade;
}

// Only ASCII digits make a room code; other scripts' digits are dropped.
TEST(RoomCodeTest, ATypedCodeKeepsItsAsciiDigitsInOrder) {
    // The typed text and the code expected from it.
    struct Case {
        const char* typed;
        const char* code;
    };
    // The code is text, not a number, so leading zeros stay: "0042" keeps four characters.
    // Full-width digits are dropped one by one without ending the scan, so "1２3" gives "13".
    const Case cases[] = {
        {"12a3", "123"}, {"abc", ""},   {"0", "0"},         {"00", "00"},     {"0042", "0042"},
        {"１２３", ""},  {"1２3", "13"}, {"١٢", ""} /* Arabic-Indic */, {" 7-8 ", "78"}, {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ZuUIL_GameReady::RoomCodeDigits(c.typed), c.code) << c.typed;
}

} // namespace
