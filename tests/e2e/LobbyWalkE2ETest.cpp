// Every screen a lobby button, tab or menu entry opens, as a new guest sees
// it: each stop of a walk is tapped open the way a finger would (the
// login-time popups and the lobby's guides closed first), printed, and
// checked for a label that shows a text key, a picture widget left without
// its picture and any error line of the client's log. A few client runs walk
// several stops each, back home between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/Road.h"
#include "tests/e2e/RoadFixture.h"

namespace {

constexpr long kWalkFrames = 9000;
constexpr double kWalkSeconds = 300;

// The home screen, ready for the next stop.
constexpr const char* kHome = "UIL_Lobby/BTN_Shop";

// One screen or popup of the walk: the steps that open it from the home
// screen, the object its view must show and the steps that lead back home.
struct Stop {
    const char* name;
    const char* open;
    const char* shows;
    const char* back = "tap NaviBar/BTN_Home";
};

// An identifier of words joined by "_", or of three or more parts joined by
// "/" ("LOBBY_START_MODE_01", "skinDesc_00102", "Concept/Skin_Name/00301"),
// at the start of a word of the label (after a colour tag): what a key looks
// like, and no text of ours does.
bool LooksLikeKey(const std::string& text) {
    static const std::regex kKey("^[A-Za-z][A-Za-z0-9]*((_[A-Za-z0-9]+)+|(/[A-Za-z0-9_]+){2,})");
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const std::size_t open = word.find(']');
        if (word.front() == '[' && open != std::string::npos) word = word.substr(open + 1);
        if (std::regex_search(word, kKey)) return true;
    }
    return false;
}

// Every object line of a printed view that carries `what`, as "object:
// component" (the object's path is the view's indented lines above it).
std::vector<std::string> LinesWith(const std::string& view, const std::string& what) {
    std::vector<std::string> lines;
    for (std::size_t at = view.find(what); at != std::string::npos; at = view.find(what, at + 1)) {
        const std::size_t line = view.rfind('\n', at) + 1;
        lines.push_back(view.substr(view.find_first_not_of(' ', line), view.find('\n', at) - view.find_first_not_of(' ', line)));
    }
    return lines;
}

// The distinct error lines of a run's log, each with the first place in the
// output where it shows.
std::map<std::string, std::size_t> ErrorLines(const std::string& out) {
    std::map<std::string, std::size_t> lines;
    for (std::size_t at = out.find("[Error]"); at != std::string::npos; at = out.find("[Error]", at + 1))
        if (at == 0 || out[at - 1] == '\n') lines.emplace(out.substr(at, out.find('\n', at) - at), at);
    return lines;
}

class LobbyWalkE2E : public e2e::RoadTest {
protected:
    // Walks `stops` with one fresh guest and checks every view.
    void Walk(const std::vector<Stop>& stops) {
        StartServer();
        std::string script = std::string(e2e::kLoginPopupsClosed) + e2e::kLobbyGuidesSkipped;
        for (std::size_t i = 0; i < stops.size(); ++i) {
            const Stop& stop = stops[i];
            // The first step waits for the home screen, the view for the
            // stop's object, and a second of its time lets it fill.
            std::string open = stop.open;
            const std::size_t first = open.find(';');
            if (!open.empty() && open.substr(0, first).find(" when ") == std::string::npos)
                open.insert(first == std::string::npos ? open.size() : first, std::string(" when shows ") + kHome);
            if (!open.empty()) script += " " + open + ";";
            // A view prints as its frame ends: the short wait keeps the next
            // step out of that frame.
            script += std::string(" view when shows ") + stop.shows + "; wait 1; view; wait 0.1;";
            if (*stop.back) script += std::string(" ") + stop.back + ";";
        }
        const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kWalkFrames, "none"), kWalkSeconds);
        // Two views a stop: the stop's is the second.
        std::vector<std::string> views;
        const std::vector<std::string> printed = e2e::ScriptViews(run.out);
        for (std::size_t i = 1; i < printed.size(); i += 2) views.push_back(printed[i]);
        const std::set<std::string> missing = e2e::LoggedMissingKeys(run.out);
        for (std::size_t i = 0; i < stops.size(); ++i) {
            const Stop& stop = stops[i];
            if (i >= views.size()) {
                const std::size_t waiting = run.out.find("script: waiting at step");
                ADD_FAILURE() << stop.name << " was not reached: "
                              << (waiting == std::string::npos ? std::string("the run ended")
                                                               : run.out.substr(waiting, run.out.find('\n', waiting) - waiting))
                              << "\n" << Tail(run.out);
                break;
            }
            const std::string& view = views[i];
            const std::string shown = stop.shows;
            EXPECT_FALSE(e2e::ViewBlock(view, shown.substr(shown.rfind('/') + 1)).empty())
                << stop.name << " does not show " << stop.shows << "\n" << view.substr(0, 2000);
            for (const auto& [object, text] : e2e::ViewLabelTexts(view)) {
                bool shows = LooksLikeKey(text);
                for (const std::string& key : missing) shows = shows || (!text.empty() && text.find(key) != std::string::npos);
                EXPECT_FALSE(shows) << stop.name << ": " << object << " shows a text key: \"" << text << "\"";
            }
            for (const std::string& line : LinesWith(view, "TextureWidget (none)"))
                ADD_FAILURE() << stop.name << ": " << line << " has no picture";
            for (const std::string& line : e2e::SpritesWithoutPicture(view))
                ADD_FAILURE() << stop.name << ": " << line << " names a picture no atlas shows";
        }
        // A message box prints as it comes ("frame N: box "TITLE": TEXT [OK]").
        for (std::size_t at = run.out.find(": box \""); at != std::string::npos; at = run.out.find(": box \"", at + 1)) {
            const std::string box = run.out.substr(at + 2, run.out.find('\n', at) - at - 2);
            bool shows = LooksLikeKey(box);
            for (const std::string& key : missing) shows = shows || box.find(key) != std::string::npos;
            EXPECT_FALSE(shows) << "a message box shows a text key: " << box;
        }
        // An error line is told with the stop it came on the way to (the
        // first whose view follows it).
        std::vector<std::size_t> viewAt;
        for (std::size_t at = run.out.find(", script ---"); at != std::string::npos; at = run.out.find(", script ---", at + 1))
            viewAt.push_back(at);
        // The sign-in's lines every road names, and those still to mend.
        std::vector<std::string> known = e2e::Road::WaitingErrors();
        known.insert(known.end(), {"_soundFx is Null", "TapTap login is not available here",
                                   "Region: KR | Ip: 127.0.0.1 | time: *"});
        for (const auto& [line, at] : ErrorLines(run.out)) {
            const std::string text = line.substr(std::string("[Error] ").size());
            if (std::any_of(known.begin(), known.end(), [&](const std::string& k) { return e2e::Road::Names(k, text); }))
                continue;
            std::size_t stop = 0;
            while (stop < stops.size() && 2 * stop + 1 < viewAt.size() && viewAt[2 * stop + 1] < at) ++stop;
            ADD_FAILURE() << (stop < stops.size() ? stops[stop].name : "after the walk") << ": the client logged " << line;
        }
    }
};

TEST_F(LobbyWalkE2E, TheHomeScreensButtonsOpenScreensWithTheirTextsAndPictures) {
    Walk({
        {"home", "", kHome, ""},
        {"characters", "tap BTN_Character", "UIL_Character"},
        {"perks", "tap BTN_Experiment", "UIL_Experiment"},
        {"technology lab", "tap BTN_Technology", "UIL_Technology"},
        {"shop", "tap BTN_Shop", "UIL_Shop"},
        {"quests", "tap BTN_Quest", "UIL_Quest"},
        {"codex", "tap BTN_Dictionary", "UIL_Dictionary"},
        {"bag", "tap BTN_Collection", "UIL_Collection"},
        {"research room", "tap Btn_Laboratory", "UIL_ResearchRoom", "tap UIL_ResearchRoom/NaviBar/BTN_Back"},
        // A guest of the lowest league is told the tournament is not open
        // to it: the box's text is checked, and OK takes it back home.
        {"tournament", "tap Btn_Tournament", kHome, ""},
        {"game ready", "tap Btn_GameReady", "UIL_GameReady"},
        {"season pass", "tap Btn_IsmPass", "UIL_ZovuzaPass"},
        {"profile", "tap NaviBar/Btn_Profile", "UIL_Profile"},
    });
}

TEST_F(LobbyWalkE2E, TheMenusEntriesOpenScreensWithTheirTextsAndPictures) {
    Walk({
        {"menu", "tap BTN_Hamburger", "HamburgerWindow/BTN_Notify", "tap HamburgerWindow/Btn_HamburgerClose"},
        {"notices", "tap BTN_Hamburger; tap HamburgerWindow/BTN_Notify when shows HamburgerWindow/BTN_Notify",
         "UIL_NoticePopup", "tap UIL_NoticePopup/Button_Close"},
        {"events", "tap BTN_Hamburger; tap HamburgerWindow/BTN_Evnet when shows HamburgerWindow/BTN_Evnet",
         "UIL_EventPopup", "tap UIL_EventPopup/Button_Close"},
        {"mailbox", "tap BTN_Hamburger; tap HamburgerWindow/BTN_MailBox when shows HamburgerWindow/BTN_MailBox",
         "UIL_MailBox"},
        {"community", "tap BTN_Hamburger; tap HamburgerWindow/BTN_Community when shows HamburgerWindow/BTN_Community",
         "UIL_Community"},
        {"avatar room", "tap BTN_Hamburger; tap HamburgerWindow/BTN_Avatar when shows HamburgerWindow/BTN_Avatar",
         "UIL_SDRoom", "tap UIL_SDRoom/BTN_Back"},
        {"custom research room", "tap BTN_Hamburger; tap HamburgerWindow/BTN_Custom when shows HamburgerWindow/BTN_Custom",
         "UIL_ResearchRoom", "tap UIL_ResearchRoom/NaviBar/BTN_Back"},
        {"ranking", "tap BTN_Hamburger; tap HamburgerWindow/BTN_Ranking when shows HamburgerWindow/BTN_Ranking",
         "UIL_Ranking"},
        {"collection", "tap BTN_Hamburger; tap HamburgerWindow/BTN_Collection when shows HamburgerWindow/BTN_Collection",
         "UIL_SkinCollection"},
        {"live", "tap BTN_Hamburger; tap HamburgerWindow/BTN_YVLive when shows HamburgerWindow/BTN_YVLive", "UIL_YVLive"},
        {"settings", "tap BTN_Hamburger; tap HamburgerWindow/BTN_Setting when shows HamburgerWindow/BTN_Setting",
         "UIL_SettingPopup", ""},
    });
}

TEST_F(LobbyWalkE2E, TheScreensTabsOpenTheirPagesWithTheirTextsAndPictures) {
    Walk({
        {"shop: packages", "tap BTN_Shop; tap Grid_Tab/BTN_Package when shows Grid_Tab/BTN_Package", "UIL_Shop"},
        {"shop: gems", "tap BTN_Shop; tap Grid_Tab/BTN_IAP when shows Grid_Tab/BTN_IAP", "UIL_Shop"},
        {"shop: items", "tap BTN_Shop; tap Grid_Tab/BTN_Item when shows Grid_Tab/BTN_Item", "UIL_Shop"},
        {"shop: skins", "tap BTN_Shop; tap Grid_Tab/BTN_Skin when shows Grid_Tab/BTN_Skin", "UIL_Shop"},
        {"shop: voices", "tap BTN_Shop; tap Grid_Tab/BTN_VoicePack when shows Grid_Tab/BTN_VoicePack", "UIL_Shop"},
        {"shop: potentials", "tap BTN_Shop; tap Grid_Tab/BTN_Potential when shows Grid_Tab/BTN_Potential", "UIL_Shop"},
        {"perks: presets", "tap BTN_Experiment; tap UIL_Experiment_Tab_Preset when shows UIL_Experiment_Tab_Preset",
         "UIL_Experiment"},
        {"perks: potentials",
         "tap BTN_Experiment; tap UIL_Experiment_Tab_Potential when shows UIL_Experiment_Tab_Potential", "UIL_Experiment"},
        {"technology lab: mileage",
         "tap BTN_Technology; tap UIL_Technology_Tab_Mileage when shows UIL_Technology_Tab_Mileage", "UIL_Technology"},
        {"technology lab: credits",
         "tap BTN_Technology; tap UIL_Technology_Tab_Credit when shows UIL_Technology_Tab_Credit", "UIL_Technology"},
        {"technology lab: point draw",
         "tap BTN_Technology; tap UIL_Technology_Tab_VPRoulette when shows UIL_Technology_Tab_VPRoulette",
         "UIL_Technology"},
        {"quests: weekly", "tap BTN_Quest; tap Tab_Weekly when shows Tab_Weekly", "UIL_Quest"},
        {"quests: pass", "tap BTN_Quest; tap Tab_Zovuza when shows Tab_Zovuza", "UIL_Quest"},
        {"quests: growth", "tap BTN_Quest; tap Tab_Growth when shows Tab_Growth", "UIL_Quest"},
        {"codex: areas", "tap BTN_Dictionary; tap Btn_Area when shows Btn_Area", "UIL_Dictionary"},
        {"codex: wild animals", "tap BTN_Dictionary; tap Btn_WildAnimals when shows Btn_WildAnimals", "UIL_Dictionary"},
        {"codex: guide", "tap BTN_Dictionary; tap Btn_Guide when shows Btn_Guide", "UIL_Dictionary"},
        {"codex: background", "tap BTN_Dictionary; tap Btn_ResearchBackground when shows Btn_ResearchBackground",
         "UIL_Dictionary"},
    });
}

TEST_F(LobbyWalkE2E, TheSubScreensTabsOpenTheirPagesWithTheirTextsAndPictures) {
    Walk({
        {"game ready: single play", "tap Btn_GameReady; tap Tab/UIL_Tab_03 when shows Tab/UIL_Tab_03", "UIL_GameReady"},
        {"profile: league", "tap NaviBar/Btn_Profile; tap BTN_LeagueInfo when shows BTN_LeagueInfo", "UIL_Profile"},
        {"profile: recent games", "tap NaviBar/Btn_Profile; tap BTN_RecentGames when shows BTN_RecentGames",
         "UIL_Profile"},
        {"profile: rank record", "tap NaviBar/Btn_Profile; tap BTN_RankRecord when shows BTN_RankRecord",
         "UIL_Profile"},
        {"profile: rank statistics", "tap NaviBar/Btn_Profile; tap BTN_RankStatistics when shows BTN_RankStatistics",
         "UIL_Profile"},
        {"community: requests",
         "tap BTN_Hamburger; tap HamburgerWindow/BTN_Community when shows HamburgerWindow/BTN_Community;"
         " tap Btn_TabRequest when shows Btn_TabRequest",
         "UIL_Community"},
        {"community: add",
         "tap BTN_Hamburger; tap HamburgerWindow/BTN_Community when shows HamburgerWindow/BTN_Community;"
         " tap Btn_TabAdd when shows Btn_TabAdd",
         "UIL_Community"},
        {"collection: skins",
         "tap BTN_Hamburger; tap HamburgerWindow/BTN_Collection when shows HamburgerWindow/BTN_Collection;"
         " tap BTN_SkinCollection when shows BTN_SkinCollection",
         "UIL_SkinCollection"},
        {"collection: characters",
         "tap BTN_Hamburger; tap HamburgerWindow/BTN_Collection when shows HamburgerWindow/BTN_Collection;"
         " tap BTN_CharacterCollection when shows BTN_CharacterCollection",
         "UIL_SkinCollection"},
    });
}

TEST_F(LobbyWalkE2E, ACharacterCardAndADailyDealOpenTheirDetailAndPurchasePopupWithTheirTextsAndPictures) {
    Walk({
        {"character detail", "tap BTN_Character; tap UIL_Character_Item reading Zividu", "UIL_CharacterDetail"},
        {"shop: daily deal", "tap BTN_Shop; tap UIL_ShopItem reading Daily Gold", "UIL_Simple_Purchase_Popup",
         "tap UIL_Simple_Purchase_Popup/BTN_Close; tap NaviBar/BTN_Home"},
    });
}

} // namespace
