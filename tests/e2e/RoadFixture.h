#pragma once
// The start-up road's fixture: a development server of the test's own (with
// a scenario when asked), a fresh data folder, the client's arguments for a
// fast run, and what the server saw (content hits, REST requests).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/lib/HttpTransport.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/support/DevServer.h"
#include "tests/support/TempDir.h"

namespace e2e {

// The bundles the development server builds from content/bundles.
inline const std::vector<std::string> kBundles = {"gametext.assetbundle", "lobby_common.assetbundle",
                                                  "scenario.assetbundle", "story.assetbundle", "ui_start.assetbundle"};

// A fresh install has no stored account: the sign-in asks QQ or SMS. The
// QQ kit's stand-in has no authorisation, so its failure box offers the
// guest sign-in, which OK takes.
inline const std::vector<std::string> kGuestSignIn = {"--press", "BTN_QQ", "--answer", "ok"};

// Script steps that close a new guest's login-time popups on the first lobby
// entry: the promotion notices, then the event popup their close opens while
// an attendance event runs (a new guest's does), after its announcement of
// the day's attendance reward. The lobby's dimmed popups follow; the
// navigation bar's back key would close these popups first.
inline constexpr const char* kLoginPopupsClosed =
    "tap UIL_NoticePopup/Button_Close when shows UIL_NoticePopup/Grid/Promosion_0;"
    " tap UIL_RewardPopup/BTN_OK when shows UIL_RewardPopup/BTN_OK;"
    " tap UIL_EventPopup/Button_Close when shows UIL_EventPopup;";

// Script steps that skip the guides a new guest's lobby shows over every
// screen once those popups are closed: the class guide, then, once the
// player skips it, the expedition's guide; a player skips both. A player of
// a league the expedition's guide does not wait for skips the first alone.
inline constexpr const char* kClassGuideSkipped = " tap TopRigth/BTN_Skip when shows TopRigth/BTN_Skip;";
inline constexpr const char* kLobbyGuidesSkipped =
    " tap TopRigth/BTN_Skip when shows TopRigth/BTN_Skip;"
    " tap TopRigth/BTN_Skip when shows Step1/Btn_GameReady;";
// A player of league 6 (the rabbit's fifth) or above meets the research
// tutorial first, before those guides; a player skips it as well. The step
// waits for the researcher's name, so it never takes a guide's skip button.
inline constexpr const char* kResearchTutorialSkipped =
    " tap TopRigth/BTN_Skip when shows TutorialUI_Dialogue/Label_Name reading Researcher;";

// Lines the research runs logged while the content lacked the perk set's
// price, the stool's picture and the equipped mark's text.
inline constexpr const char* kResearchContentGaps[] = {
    "[ProductDB.Find data is null] productId = PPE001",
    "Not Found File!!! : 1002.PNG",
    "Resource is null - 1002.png",
    "[LocalizationDB] 장착중",
};

class RoadTest : public ::testing::Test {
protected:
    // A scenario given as JSON text is written to a file the server reads.
    void StartServer(const std::string& scenarioJson = {}, std::vector<std::string> extra = {}) {
        std::string scenario;
        if (!scenarioJson.empty()) {
            scenario = files / "scenario.json";
            std::ofstream(scenario) << scenarioJson;
        }
        server = std::make_unique<dwtest::DevServer>(scenario, std::move(extra));
    }
    std::string Root() const { return server->url(""); }
    // A fast run stopping at `until` or after `frames` frames (ten minutes
    // of manual time by default).
    std::vector<std::string> Args(const std::string& until = "scene=LobbyScene", std::vector<std::string> more = {},
                                  long frames = 36000) const {
        std::vector<std::string> args = {"--server", Root(), "--data", data.path(), "--fast", "--steps",
                                         "--view", "end", "--until", until, "--frames", std::to_string(frames)};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    // A fast guest run of `script` for `frames` frames, with the step lines,
    // the game's log and the view `view` asks for.
    std::vector<std::string> GuestScriptArgs(const std::string& script, long frames,
                                             const std::string& view = "end") const {
        std::vector<std::string> args = {"--server", Root(), "--data", data.path(), "--fast", "--steps", "-v",
                                         "--view", view, "--frames", std::to_string(frames)};
        args.insert(args.end(), kGuestSignIn.begin(), kGuestSignIn.end());
        args.insert(args.end(), {"--script-steps", script});
        return args;
    }
    // The last 20,000 characters of a run's output, for a failure's message.
    static std::string Tail(const std::string& out) {
        return out.size() > 20000 ? out.substr(out.size() - 20000) : out;
    }
    // The text of the script's view that follows `after`; empty when none does.
    static std::string ViewAfter(const std::string& out, const std::string& after) {
        const std::size_t from = out.find(after);
        if (from == std::string::npos) return {};
        const std::size_t view = out.find("--- view:", from);
        if (view == std::string::npos) return {};
        return out.substr(view, out.find("--- view:", view + 1) - view);
    }
    std::vector<std::string> ContentRoot(const std::string& path) const { return {"--content", Root() + path}; }
    // How often the server was asked for a content file of the version's
    // "Android" folder under `root` (a path below /cdn/).
    int Hits(const std::string& file, const std::string& root = "game") const {
        const pf::HttpResult r =
            pf::HttpGetSync(server->url("/cdn-hits/" + root + "/" + DW_CLIENT_VERSION + "/Android/" + file));
        EXPECT_TRUE(r.ok()) << r.error;
        return std::stoi(r.body.empty() ? "0" : r.body);
    }
    int BundleHits(const std::string& root = "game") const {
        int n = 0;
        for (const auto& b : kBundles) n += Hits(b, root);
        return n;
    }
    // The REST requests the server noted, as its JSON text.
    std::string Requests() const { return pf::HttpGetSync(server->url("/_dev/requests")).body; }

    static bool Has(const ClientRun& run, const std::string& text) { return run.out.find(text) != std::string::npos; }
    static bool ReachedLobby(const ClientRun& run) {
        return Has(run, ": until scene=LobbyScene\n") && Has(run, "scene LobbyScene #1 (active)\n");
    }

    dwtest::TempDir data;
    dwtest::TempDir files;
    std::unique_ptr<dwtest::DevServer> server;
};

// --- texts of a run in order ---
// The texts that show in `out` in this order, from `from` on, as far as they do.
inline std::vector<std::string> ShownInOrder(const std::string& out, const std::vector<std::string>& texts,
                                             std::size_t from = 0) {
    std::vector<std::string> seen;
    for (const std::string& text : texts) {
        from = out.find(text, from);
        if (from == std::string::npos) break;
        seen.push_back(text);
    }
    return seen;
}

// --- the view's text ---
// The object `name` of a printed view (its line is the name alone, or the
// name, ":" and its components, after the indent) and every line below it
// indented deeper; the first at or after `from`, empty when there is none.
inline std::string ViewBlock(const std::string& view, const std::string& name, std::size_t from = 0) {
    for (std::size_t at = view.find(name, from); at != std::string::npos; at = view.find(name, at + 1)) {
        const std::size_t line = at == 0 ? 0 : view.rfind('\n', at - 1) + 1;
        const char after = at + name.size() < view.size() ? view[at + name.size()] : '\n';
        if (view.find_first_not_of(' ', line) != at || (after != ':' && after != '\n')) continue;
        const std::size_t indent = at - line;
        std::size_t end = view.find('\n', at);
        while (end != std::string::npos && end + 1 < view.size()) {
            const std::size_t next = view.find_first_not_of(' ', end + 1);
            if (next == std::string::npos || next - (end + 1) <= indent) break;
            end = view.find('\n', end + 1);
        }
        return view.substr(line, end == std::string::npos ? std::string::npos : end - line);
    }
    return {};
}

// The text of the first label `name` in `block`; "-" when there is none. A
// label's text is printed in quotes, unescaped: it ends at the quote that
// ends the line or comes before the next component (" | ").
inline std::string ViewLabel(const std::string& block, const std::string& name) {
    const std::string label = name + ": Label \"";
    const std::size_t at = block.find(label);
    if (at == std::string::npos) return "-";
    const std::size_t from = at + label.size();
    const std::string line = block.substr(from, block.find('\n', from) - from);
    for (std::size_t quote = line.find('"'); quote != std::string::npos; quote = line.find('"', quote + 1))
        if (quote + 1 == line.size() || line.compare(quote + 1, 3, " | ") == 0) return line.substr(0, quote);
    return line;
}

// Every label text of a printed view with the object that shows it, in order.
inline std::vector<std::pair<std::string, std::string>> ViewLabelTexts(const std::string& view) {
    static const std::string kLabel = ": Label \"";
    std::vector<std::pair<std::string, std::string>> texts;
    for (std::size_t at = view.find(kLabel); at != std::string::npos; at = view.find(kLabel, at + 1)) {
        const std::size_t line = view.rfind('\n', at) + 1;
        const std::size_t name = view.find_first_not_of(' ', line);
        const std::string object = view.substr(name, at - name);
        const std::string text = ViewLabel(view.substr(line, view.find('\n', at) - line), object);
        texts.emplace_back(object, text == "-" ? std::string() : text);
    }
    return texts;
}

// The keys a run's client looked up and its text database lacks, as its log
// names them ("[LocalizationDB] KEY").
inline std::set<std::string> LoggedMissingKeys(const std::string& out) {
    static const std::string kTag = "[LocalizationDB] ";
    std::set<std::string> keys;
    for (std::size_t at = out.find(kTag); at != std::string::npos; at = out.find(kTag, at + 1)) {
        const std::size_t from = at + kTag.size();
        const std::string key = out.substr(from, out.find('\n', from) - from);
        if (!key.empty()) keys.insert(key);
    }
    return keys;
}

// The views the script's view steps printed, in order.
inline std::vector<std::string> ScriptViews(const std::string& out) {
    std::vector<std::string> views;
    for (std::size_t at = out.find("--- view: "); at != std::string::npos; at = out.find("--- view: ", at + 1)) {
        if (out.substr(at, out.find('\n', at) - at).find(", script ---") == std::string::npos) continue;
        views.push_back(out.substr(at, out.find("--- view: ", at + 1) - at));
    }
    return views;
}

// The frame of the first step line ("frame N: ...") holding `text` after
// `from`, or -1.
inline long FrameOf(const std::string& out, const std::string& text, std::size_t from = 0) {
    const std::size_t at = out.find(text, from);
    if (at == std::string::npos) return -1;
    const std::size_t line = out.rfind("\nframe ", at);
    if (line == std::string::npos) return -1;
    return std::strtol(out.c_str() + line + 7, nullptr, 10);
}

// Every printed view of a run, in order: its frame, where it starts in the
// output and its text up to the next view.
struct View {
    long frame = 0;
    std::size_t at = 0;
    std::string text;
};
inline std::vector<View> Views(const std::string& out) {
    static const std::string kHead = "--- view: frame ";
    std::vector<View> views;
    for (std::size_t at = out.find(kHead); at != std::string::npos;) {
        View view;
        view.at = at;
        view.frame = std::strtol(out.c_str() + at + kHead.size(), nullptr, 10);
        const std::size_t next = out.find(kHead, at + kHead.size());
        view.text = out.substr(at, next == std::string::npos ? std::string::npos : next - at);
        views.push_back(std::move(view));
        at = next;
    }
    return views;
}

// The count a goods row of `block` shows beside `icon` ("Common_Icon_Gold"),
// digits only ("5,500" -> 5500); -1 when it shows none.
inline long ViewCount(const std::string& block, const std::string& icon) {
    std::size_t at = block.find("(Clone)/" + icon + "\n");
    if (at == std::string::npos || (at = block.find("Label_Count: Label \"", at)) == std::string::npos) return -1;
    at += std::string("Label_Count: Label \"").size();
    std::string digits;
    for (; at < block.size() && block[at] != '"'; ++at)
        if (block[at] >= '0' && block[at] <= '9') digits += block[at];
    return digits.empty() ? -1 : std::stol(digits);
}

// The lines of a printed view whose sprite names a picture and shows none:
// without an atlas ("Sprite /Icon_+") or with one lacking it ("... missing").
// A sprite without a name asks for no picture.
inline std::vector<std::string> SpritesWithoutPicture(const std::string& view) {
    static const std::string kSprite = "Sprite ";
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < view.size();) {
        std::size_t end = view.find('\n', start);
        if (end == std::string::npos) end = view.size();
        const std::string line = view.substr(start, end - start);
        start = end + 1;
        // A component's text starts after the object's name or a bar.
        for (std::size_t at = line.find(kSprite); at != std::string::npos; at = line.find(kSprite, at + 1)) {
            if (at < 2 || (line.compare(at - 2, 2, ": ") != 0 && line.compare(at - 2, 2, "| ") != 0)) continue;
            const std::size_t from = at + kSprite.size();
            const std::size_t to = std::min(line.find(' ', from), line.size());
            const std::size_t slash = line.find('/', from);
            if (slash >= to || slash + 1 == to) continue;
            if (slash == from || line.compare(to, 8, " missing") == 0) {
                lines.push_back(line.substr(line.find_first_not_of(' ')));
                break;
            }
        }
    }
    return lines;
}

// The count the navigation bar shows beside `icon`; -1 when it shows none.
inline long BarCount(const std::string& view, const std::string& icon) {
    return ViewCount(ViewBlock(view, "Tb_MainGoods"), icon);
}

// --- the first run's prologue ---
// A player's first new run plays the expedition's prologue before the start
// is sent: Return at each of its four waits, as each line reaches the log.
inline const std::string kFirstRunPrologue =
    "; key Return when log [Story] Labyrinth_Prologure: ; key Return when log [Story] Labyrinth_Prologure: "
    "; key Return when log [Story] Labyrinth_Prologure: ; key Return when log [Story] Labyrinth_Prologure: ";

} // namespace e2e
