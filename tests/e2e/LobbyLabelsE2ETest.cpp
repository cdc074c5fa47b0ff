// The lobby's screens as a guest sees them, end to end: no label of the home
// screen with its banner, the quests, the season pass or the game-ready
// screen shows a text key the text database lacks (a countdown's unit, a
// button, a tab, a quest title) where its text belongs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"

namespace {

constexpr long kLobbyLabelsFrames = 6000;
constexpr double kLobbyLabelsSeconds = 180;

// The keys the client looked up and the text database lacks, as its log
// names them ("[LocalizationDB] KEY"); only the identifiers (ASCII without a
// space): a Korean word or sentence that is its own key stands for its text.
std::set<std::string> MissingKeys(const std::string& out) {
    static const std::string kTag = "[LocalizationDB] ";
    std::set<std::string> keys;
    for (std::size_t at = out.find(kTag); at != std::string::npos; at = out.find(kTag, at + 1)) {
        const std::size_t from = at + kTag.size();
        const std::string key = out.substr(from, out.find('\n', from) - from);
        const bool identifier = !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x80 && c != ' ' && c != '\t';
        });
        if (identifier) keys.insert(key);
    }
    return keys;
}

// Every label text of a printed view with the object that shows it.
std::vector<std::pair<std::string, std::string>> LabelTexts(const std::string& view) {
    static const std::string kLabel = ": Label \"";
    std::vector<std::pair<std::string, std::string>> texts;
    for (std::size_t at = view.find(kLabel); at != std::string::npos; at = view.find(kLabel, at + 1)) {
        const std::size_t line = view.rfind('\n', at) + 1;
        const std::string name = view.substr(view.find_first_not_of(' ', line), at - view.find_first_not_of(' ', line));
        const std::size_t from = at + kLabel.size();
        texts.emplace_back(name, view.substr(from, view.find('\n', from) - from));
    }
    return texts;
}

class LobbyLabelsE2E : public e2e::RoadTest {};

TEST_F(LobbyLabelsE2E, NoLabelOfTheLobbysScreensShowsAMissingTextKey) {
    StartServer();
    const std::string script = std::string(e2e::kLoginPopupsClosed) +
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
        for (const auto& [object, text] : LabelTexts(view))
            for (const std::string& key : missing)
                EXPECT_EQ(text.find(key), std::string::npos)
                    << object << " shows the key " << key << ": \"" << text << "\"\n" << view.substr(0, 200);
    }
    // The countdowns read numbers and units.
    for (const char* unit : {"몇일남음", "몇시간남음", "몇분남음", "몇초남음"})
        for (const std::string& view : views) EXPECT_EQ(view.find(unit), std::string::npos) << unit;
}

} // namespace
