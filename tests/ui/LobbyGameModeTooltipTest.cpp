// The game-mode explanation: the rows a mode and league give, their colours
// and the stacking of rows of any height under one background.
#include "tests/support/CoreRoleDoubles.h"
#include "ui/lobbykit/LobbyGameModeTooltip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/ui/LobbyKitFixture.h"

namespace {

using Duskwarden::Model::PlayMode;
using EntryType = LobbyGameModeTootipEntry::SummaryEntryType;
using Entry = LobbyGameModeTooltip::SummaryEntry;

// Holds a tooltip built by hand with three summary rows. Each test feeds it a mode and league, or
// a ready list of entries, and then reads the labels, positions and background back.
class LobbyGameModeTooltipTest : public lobbykit::LobbyKitFixture {
protected:
    LobbyGameModeTooltipTest() {
        // In the tests below, Intro comes out beside mode 2, Novice beside mode 3 and Skilled
        // beside mode 5.
        LocalizationDB::localData["입문"] = "Intro";
        LocalizationDB::localData["초보"] = "Novice";
        LocalizationDB::localData["견습"] = "Apprentice";
        LocalizationDB::localData["숙련"] = "Skilled";
        // The key holds a backslash followed by n, not a real line break, and has to match the
        // looked-up text character for character. {0} takes the difficulty name and {1} a colour
        // code, so league 7 gives "Novice bonus [eb3d3e]50%[-]" after the white prefix.
        LocalizationDB::localData["{0} 입장시\\n금화 [{1}]50%[-] 추가 지급\\n경험치 [{1}]30%[-] 추가 지급"] =
            "{0} bonus [{1}]50%[-]";
        LocalizationDB::localData["무료 체험 캐릭터는\\n최고등급으로 출전됩니다."] = "Free trial at top grade";
        LocalizationDB::localData["TOURNAMENT_TOOLTIP_03"] = "Tournament";
        dwtest::CoreRoles().Lobby().normalModeDesc = [](int mode) { return "mode" + std::to_string(mode); };
        dwtest::CoreRoles().Lobby().normalLeagueDesc = [](int mode) { return "leagues" + std::to_string(mode); };

        pf::SceneObject* go = Child(nullptr, "GameModeTooltip");
        // The object stays inactive until its background and rows exist, so the tooltip wakes with
        // everything in place. Added to an active object without rows, it logs an error at once,
        // as the last test shows.
        go->SetActive(false);
        background = ChildWith<pf::ui::Sprite>(go, "Background");
        background->SetDimensions(280, 10);
        pf::SceneObject* holder = Child(go, "Summaries");
        for (int i = 0; i < 3; ++i) rows.push_back(MakeRow(holder, i));
        tooltip = go->AddComponent<LobbyGameModeTooltip>();
        go->SetActive(true);
    }
    LobbyGameModeTootipEntry* MakeRow(pf::SceneObject* holder, int i) {
        pf::SceneObject* row = Child(holder, ("Row" + std::to_string(i)).c_str());
        for (const char* name : {"MainDesc", "SubDesc"}) {
            auto* label = ChildWith<pf::ui::Label>(row, name);
            label->SetWidth(240);
            // With the width fixed, the height follows the text, so the tests read Height() back
            // instead of hard-coding it. The spacing of 4 set next is the 4 subtracted in the
            // stacking test.
            label->SetOverflow(pf::ui::LabelOverflow::ResizeHeight);
            label->SetSpacingY(4);
        }
        return row->AddComponent<LobbyGameModeTootipEntry>();
    }
    // Collects main texts in row order and skips hidden rows, so one comparison checks the
    // wording, the order and the number of rows shown.
    std::vector<std::string> MainTexts() const {
        std::vector<std::string> out;
        for (auto* row : rows)
            if (row->gameObject()->ActiveSelf()) out.push_back(row->mainDesc->Text());
        return out;
    }

    LobbyGameModeTooltip* tooltip = nullptr;
    pf::ui::Sprite* background = nullptr;
    std::vector<LobbyGameModeTootipEntry*> rows;
};

TEST_F(LobbyGameModeTooltipTest, DifficultiesOfEachLeagueBand) {
    struct Case {
        int league;
        std::vector<int> modes;
    };
    // Each pair of leagues lies in one band, and neighbouring pairs fix the borders: 2 still gives
    // {1} while 3 gives {2}, and 10 gives {2, 3} while 11 gives {3, 4}. From 26 up only difficulty
    // 5 is left.
    const Case cases[] = {{0, {1}},     {2, {1}},     {3, {2}},     {5, {2}},     {6, {2, 3}}, {10, {2, 3}},
                          {11, {3, 4}}, {20, {3, 4}}, {21, {4, 5}}, {25, {4, 5}}, {26, {5}},   {50, {5}}};
    for (const Case& c : cases) EXPECT_EQ(LobbyGameModeTooltip::GetDifficulty(c.league), c.modes) << c.league;
}

TEST_F(LobbyGameModeTooltipTest, AHerbivoreLeagueMeetingTwoDifficultiesGetsTheRewardRowNamingTheSecond) {
    // League 7 lies in the 6 to 10 band, so difficulties 2 and 3 take a row each and the reward
    // fills the third row.
    tooltip->SetSummary(PlayMode::NORMAL, 7, false);
    EXPECT_EQ(MainTexts(), (std::vector<std::string>{"[ffffff]Intro: mode2", "[ffffff]Novice: mode3",
                                                     "[ffffff]Novice bonus [eb3d3e]50%[-]"}));
    EXPECT_EQ(rows[0]->subDesc->Text(), "[4BAFEFFF]leagues2");
    EXPECT_EQ(rows[2]->entryType, EntryType::Reward);
    EXPECT_EQ(rows[2]->subDesc->Text(), "");
}

TEST_F(LobbyGameModeTooltipTest, ACarnivoreLeagueOnTrialGetsItsOneModeAndTheTrialNoteButNoReward) {
    // League 30 gives difficulty 5 alone. The trial note takes the second row, which leaves the
    // third one hidden.
    tooltip->SetSummary(PlayMode::NORMAL, 30, true);
    EXPECT_EQ(MainTexts(), (std::vector<std::string>{"[ffffff]Skilled: mode5", "[ffffff]Free trial at top grade"}));
    EXPECT_EQ(rows[1]->entryType, EntryType::Noraml);
    EXPECT_FALSE(rows[2]->gameObject()->ActiveSelf());
}

TEST_F(LobbyGameModeTooltipTest, TheTournamentRowStillFillsItsSubLabelWithTheColourCodeAndCountsItsHeight) {
    tooltip->SetSummary(PlayMode::TOURNURMENT, 40, false);
    EXPECT_EQ(MainTexts(), (std::vector<std::string>{"[ffffff]Tournament"}));
    // The sub text is empty, but the colour code is still written, so the label is not blank and
    // its height counts in the background below.
    EXPECT_EQ(rows[0]->subDesc->Text(), "[4BAFEFFF]");
    const int main = rows[0]->mainDesc->Height();
    const int sub = rows[0]->subDesc->Height();
    EXPECT_EQ(background->Height(), 25 + main + sub + 25);
    EXPECT_FLOAT_EQ(rows[0]->subDesc->transform()->LocalPosition().y,
                    rows[0]->mainDesc->transform()->LocalPosition().y - static_cast<float>(main));
}

TEST_F(LobbyGameModeTooltipTest, RowsStackDownwardAndTheBackgroundHoldsThemAll) {
    // Four contents, three rows: only three are shown.
    const std::vector<Entry> entries = {{EntryType::Warning, "careful", "", 25.f},
                                        {EntryType::Mode, "mode", "sub", 25.f},
                                        {EntryType::None, "plain", "", 25.f},
                                        {EntryType::Noraml, "fourth", "", 25.f}};
    // The 25 in each entry is the gap above its row. If the rows were 20, 40 and 20 high, they
    // would sit at -25, -70 and -135, and the background would be 155 + 25 = 180 high.
    tooltip->SortEntries(entries);
    EXPECT_EQ(MainTexts(), (std::vector<std::string>{"[eb3d3e]careful", "[ffffff]mode", "plain"}));
    const float h0 = static_cast<float>(rows[0]->mainDesc->Height() - 4); // no sub-text: less the spacing
    const float h1 = static_cast<float>(rows[1]->mainDesc->Height() + rows[1]->subDesc->Height());
    const float h2 = static_cast<float>(rows[2]->mainDesc->Height() - 4);
    EXPECT_FLOAT_EQ(rows[0]->transform()->LocalPosition().y, -25.f);
    EXPECT_FLOAT_EQ(rows[1]->transform()->LocalPosition().y, -25.f - h0 - 25.f);
    EXPECT_FLOAT_EQ(rows[2]->transform()->LocalPosition().y, -50.f - h0 - h1 - 25.f);
    EXPECT_EQ(background->Height(), static_cast<int>(std::fabs(-75.f - h0 - h1 - h2)) + 25);
    EXPECT_EQ(background->Width(), 280);
    EXPECT_FLOAT_EQ(rows[0]->transform()->parent()->LocalPosition().y, 25.f);
}

TEST_F(LobbyGameModeTooltipTest, AnOtherModeOrNoRowsAreLogged) {
    // TEAM gives no entries, so the sort step logs and no row is left active.
    tooltip->SetSummary(PlayMode::TEAM, 7, false);
    EXPECT_TRUE(Logged("[SortEntries] does not exist entries"));
    EXPECT_TRUE(MainTexts().empty());
    Child(nullptr, "Empty")->AddComponent<LobbyGameModeTooltip>();
    EXPECT_TRUE(Logged("[SetSummary] does not exist summaries"));
}

} // namespace
