// The lobby's screens as a guest sees them, end to end: no label of the home
// screen with its banner, the quests, the season pass or the game-ready
// screen shows a text key the text database lacks (a countdown's unit, a
// button, a tab, a quest title) where its text belongs, and the client looks
// up no key the text database lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"

namespace {

constexpr long kLobbyLabelsFrames = 6000;
constexpr double kLobbyLabelsSeconds = 180;

// Whether the three bytes at `at` of `text` are a Hangul syllable (U+AC00 to
// U+D7A3, lead bytes EA to ED).
bool HangulAt(const std::string& text, std::size_t at) {
    if (at + 3 > text.size()) return false;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    if (byte(0) < 0xEA || byte(0) > 0xED || (byte(1) & 0xC0) != 0x80 || (byte(2) & 0xC0) != 0x80) return false;
    const unsigned code = ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
    return code >= 0xAC00 && code <= 0xD7A3;
}

// Whether a label's text shows a key the text database lacks: a lookup of a
// missing key returns the key, so the label holds it whole. A Korean key
// counts only as a word of its own (no Hangul syllable right before or after
// it), so a Korean text that merely contains the same word is no alarm.
bool ShowsMissingKey(const std::string& text, const std::string& key) {
    const bool korean = std::any_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        if (!korean) return true;
        const bool before = at >= 3 && HangulAt(text, at - 3);
        const bool after = HangulAt(text, at + key.size());
        if (!before && !after) return true;
    }
    return false;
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
    const std::set<std::string> missing = e2e::LoggedMissingKeys(run.out);
    for (const std::string& view : views) {
        for (const auto& [object, text] : e2e::ViewLabelTexts(view))
            for (const std::string& key : missing)
                EXPECT_FALSE(ShowsMissingKey(text, key))
                    << object << " shows the key " << key << ": \"" << text << "\"\n" << view.substr(0, 200);
    }
    // Whatever the labels show, a key the text database lacks is a fault the
    // client logs as an error: none may come on these screens.
    static const std::string kMissingLine = "[Error] [LocalizationDB] ";
    for (std::size_t at = run.out.find(kMissingLine); at != std::string::npos; at = run.out.find(kMissingLine, at + 1))
        ADD_FAILURE() << "the client looked up a key the text database lacks: "
                      << run.out.substr(at, run.out.find('\n', at) - at);
    // The countdowns read numbers and units.
    for (const char* unit : {"몇일남음", "몇시간남음", "몇분남음", "몇초남음"})
        for (const std::string& view : views) EXPECT_EQ(view.find(unit), std::string::npos) << unit;
}

} // namespace
