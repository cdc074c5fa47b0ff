// The lobby's screens as a guest sees them, end to end: no label of the home
// screen with its banner, the quests, the season pass or the game-ready
// screen shows a text key the text database lacks (a countdown's unit, a
// button, a tab, a quest title) where its text belongs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"

namespace {

constexpr long kLobbyLabelsFrames = 6000;
constexpr double kLobbyLabelsSeconds = 180;

// The keys the client logged missing that are identifiers (ASCII without a
// space): a Korean word or sentence that is its own key stands for its text.
std::set<std::string> MissingKeys(const std::string& out) {
    std::set<std::string> keys;
    for (const std::string& key : e2e::LoggedMissingKeys(out))
        if (std::all_of(key.begin(), key.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x80 && c != ' ' && c != '\t'; }))
            keys.insert(key);
    return keys;
}

class LobbyLabelsE2E : public e2e::RoadTest {};

TEST_F(LobbyLabelsE2E, NoLabelOfTheLobbysScreensShowsAMissingTextKey) {
    StartServer();
    const std::string script = std::string(e2e::kLoginPopupsClosed) + e2e::kLobbyGuidesSkipped +
                               " view when shows UIL_EventBannerViewer; wait 1; view;"
                               " tap BTN_Quest; view when shows UIL_Quest_Item; wait 1; view;"
                               " tap NaviBar/BTN_Home; tap Btn_IsmPass when shows UIL_EventBannerViewer;"
                               " view when shows UIL_ZovuzaPass_Item; wait 1; view;"
                               " tap NaviBar/BTN_Home; tap Btn_GameReady when shows UIL_EventBannerViewer;"
                               " view when shows UIL_GameReady; wait 1; view";
    std::vector<std::string> args = GuestScriptArgs(script, kLobbyLabelsFrames, "none");
    const e2e::ClientRun run = e2e::RunClient(args, kLobbyLabelsSeconds);
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_EQ(views.size(), 8u) << "every screen was shown\n" << Tail(run.out);
    const std::set<std::string> missing = MissingKeys(run.out);
    for (const std::string& view : views) {
        for (const auto& [object, text] : e2e::ViewLabelTexts(view))
            for (const std::string& key : missing)
                EXPECT_EQ(text.find(key), std::string::npos)
                    << object << " shows the key " << key << ": \"" << text << "\"\n" << view.substr(0, 200);
    }
    // The countdowns read numbers and units.
    for (const char* unit : {"몇일남음", "몇시간남음", "몇분남음", "몇초남음"})
        for (const std::string& view : views) EXPECT_EQ(view.find(unit), std::string::npos) << unit;
}

} // namespace
