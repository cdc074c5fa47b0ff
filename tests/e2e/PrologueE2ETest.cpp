// A new player's prologue end to end: the client binary signs in on the
// development server as a player without a nickname and lands in the
// prologue scene on the battle HUD (area 18, four survivors, no time limit);
// the opening is skipped, the first story read with Return, and every one
// of the 71 steps answered as a player would: the focused copy tapped, the
// search area copy tapped, each dialogue message touched away on the dimmer,
// the later stories read. The server sees the tutorial's battle start and
// its clear once each, and the run ends in the lobby. Escape during a step
// changes nothing; a clear the server refuses still leads to the lobby.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"

namespace {

using nlohmann::json;

constexpr long kPrologueE2EFrames = 30000;
constexpr double kPrologueE2ESeconds = 600;

// How the player answers a step of the prologue.
enum class Answer {
    Tap,   // the step's focused copy (or the search area's), by name
    Read,  // each of the step's dialogue messages, touched away on the dimmer
    Story, // a tutorial story, read with Return
    None,  // the step moves on by itself
};

struct PrologueStep {
    int step;
    Answer answer;
    std::vector<std::string> what; // the copy's name, the messages' texts in order, or the story's first line
};

// The messages of the sample texts ("speechbubble_char_zuzozad_NNN").
const std::vector<PrologueStep> kPrologueWalk = {
    {1, Answer::Tap, {"SearchCollider"}},
    {2, Answer::Tap, {"Btn_01"}},
    {3, Answer::Read, {"Something's here."}},
    {4, Answer::None, {}},
    {5, Answer::Read, {"Who's there?!"}},
    {6, Answer::Tap, {"SearchCollider"}},
    {7, Answer::Tap, {"Button_01"}},
    {8, Answer::None, {}},
    {9, Answer::Read, {"That hurt. I need to get away."}},
    {10, Answer::Tap, {"Button_01"}},
    {11, Answer::Tap, {"17"}},
    {12, Answer::Read, {"This place looks quieter.", "I should catch my breath."}},
    {13, Answer::Tap, {"Button_02"}},
    {14, Answer::Tap, {"Btn_02"}},
    {15, Answer::Read, {"Better.", "I'm starving.", "Let me eat something."}},
    {16, Answer::Tap, {"Inven_02"}},
    {17, Answer::Tap, {"Btn_01"}},
    {18, Answer::Read, {"That's a little better.", "I should keep looking."}},
    {19, Answer::Tap, {"SearchCollider"}},
    {20, Answer::Read, {"Broken glass...", "I don't need that."}},
    {21, Answer::Tap, {"Btn_03"}},
    {22, Answer::Tap, {"SearchCollider"}},
    {23, Answer::Read, {"Duct tape. That could be useful.", "I'll keep it."}},
    {24, Answer::Tap, {"Btn_01"}},
    {25, Answer::Tap, {"Inven_04"}},
    {26, Answer::Tap, {"Btn_02"}},
    {27, Answer::Tap, {"HighRankItem_0"}},
    {28, Answer::Tap, {"Btn_Make"}},
    {29, Answer::Tap, {"Btn_02"}},
    {30, Answer::Tap, {"HighRankItem_0"}},
    {31, Answer::Tap, {"Btn_Make"}},
    {32, Answer::Tap, {"Btn_01"}},
    {33, Answer::Read, {"I can make something with this.", "Much sturdier.", "Now the padding.", "That feels safer."}},
    {34, Answer::Tap, {"Inven_02"}},
    {35, Answer::Tap, {"Btn_02"}},
    {36, Answer::Tap, {"HighRankItem_0"}},
    {37, Answer::Tap, {"Btn_Make"}},
    {38, Answer::Tap, {"Btn_01"}},
    {39, Answer::Read, {"My hands need protection too.", "Let me see how I'm doing.", "Not bad."}},
    {40, Answer::Tap, {"SkinRenderer"}},
    {41, Answer::Tap, {"Equip_1"}},
    {42, Answer::Tap, {"Btn_02"}},
    {43, Answer::Tap, {"HighRankItem_0"}},
    {44, Answer::Read, {"The navigator tells me what I need.", "And where to find it."}},
    {45, Answer::Tap, {"Btn_Target"}},
    {46, Answer::Tap, {"Button_01"}},
    {47, Answer::Tap, {"15"}},
    {48, Answer::Tap, {"SearchCollider"}},
    {49, Answer::Tap, {"Btn_01"}},
    {50, Answer::Tap, {"Inven_05"}},
    {51, Answer::Tap, {"Btn_02"}},
    {52, Answer::Tap, {"HighRankItem_0"}},
    {53, Answer::Tap, {"Btn_Make"}},
    {54, Answer::Tap, {"Btn_01"}},
    {55, Answer::Read, {"This area is closing. I have to move.", "An iron pipe!"}},
    {56, Answer::Read, {"That's a real weapon.", "What's that noise?", "Someone is fighting nearby.", "I'd better be ready."}},
    {57, Answer::Story, {"[Story] Tutorial_2: That noise came from here."}},
    {58, Answer::Read, {"There you are again."}},
    {59, Answer::Tap, {"SearchCollider"}},
    {60, Answer::Tap, {"Button_01"}},
    {61, Answer::None, {}},
    {62, Answer::Tap, {"SearchCollider"}},
    {63, Answer::Tap, {"Button_01"}},
    {64, Answer::Read, {"It's over.", "I didn't want this.", "But I'm still alive."}},
    {65, Answer::Tap, {"Inven_04"}},
    {66, Answer::Tap, {"btn_Get"}},
    {67, Answer::Tap, {"Inven_05"}},
    {68, Answer::Tap, {"Btn_01"}},
    {69, Answer::Read, {"Let's see what they carried."}},
    {70, Answer::Read, {"Gunshots...", "Someone has a gun.", "I have to keep going."}},
    {71, Answer::Story, {"[Story] Tutorial_3: Gunshots, and they are getting closer."}},
};

// A tutorial story of three lines: Return shows a line whole or goes on.
// The first Return waits for the story's first line, however long the
// story takes to start.
std::string ReadStory(const std::string& firstLine) {
    std::string script = "key Return when log " + firstLine + ";";
    for (int i = 0; i < 6; ++i) script += "wait 0.5; key Return;";
    return script;
}

// The whole walk as script steps. Prologue step n shows what it offers in
// the tutorial's step object n + 1 (the first one is the tutorial's start).
std::string PrologueScript() {
    // The opening's skip is confirmed by --answer ok; the first story follows.
    std::string script = "tap SkipButton;" + ReadStory("[Story] Tutorial_1: Where... am I?");
    for (const PrologueStep& s : kPrologueWalk) {
        const std::string object = "Step" + std::to_string(s.step + 1);
        switch (s.answer) {
        case Answer::Tap:
            if (s.step == 1) {
                // The first step's screen, then Escape: the back key is locked.
                script += "view when shows " + object + "/" + s.what[0] + "; wait 0.1; key Escape; wait 1; view;";
            }
            // A player's tap comes a moment after the step shows: the panels it opens are fading in.
            script += "wait 0.5; tap " + object + "/" + s.what[0] + ";";
            break;
        case Answer::Read:
            for (const std::string& message : s.what)
                // The dimmer's button takes one touch in its guard time.
                script += "wait 0.6; tap BTN_TouchBG when shows Label_Text reading " + message + ";";
            break;
        case Answer::Story:
            if (s.step == 71) {
                // The last story stops at its second line for the new player's
                // nickname: the suggested one is confirmed.
                script += "key Return when log " + s.what[0] + "; wait 0.5; key Return; wait 0.5; key Return;"
                          " tap UIT_NickChangePopup/ConfirmButton when shows UIT_NickChangePopup/ConfirmButton;"
                          " tap UIT_SimplePopup/ConfirmButton when shows UIT_SimplePopup/ConfirmButton;";
                for (int i = 0; i < 4; ++i) script += "wait 0.5; key Return;";
                break;
            }
            script += ReadStory(s.what[0]);
            break;
        case Answer::None: break;
        }
    }
    return script;
}

class PrologueE2E : public e2e::RoadTest {
protected:
    e2e::ClientRun Walk() {
        std::vector<std::string> args = Args("scene=LobbyScene", {"-v"}, kPrologueE2EFrames);
        args.insert(args.end(), e2e::kGuestSignIn.begin(), e2e::kGuestSignIn.end());
        args.insert(args.end(), {"--script-steps", PrologueScript()});
        return e2e::RunClient(args, kPrologueE2ESeconds);
    }
    // The tutorial requests the server noted, by path.
    std::vector<json> TutorialRequests(const std::string& path) const {
        std::vector<json> found;
        for (const json& r : json::parse(Requests()))
            if (r.value("path", "") == path) found.push_back(r);
        return found;
    }
    static std::size_t Count(const std::string& out, const std::string& text) {
        std::size_t n = 0;
        for (auto at = out.find(text); at != std::string::npos; at = out.find(text, at + text.size())) ++n;
        return n;
    }
    // The taps on `object` (a name, or the end of a path) that the script
    // had to press by name, as no finger could reach it.
    static std::size_t FingerlessTaps(const std::string& out, const std::string& object) {
        static const std::regex tap(R"(script: step (\d+) tap (\S+))");
        static const std::regex byName(R"(script: step (\d+) pressed by name)");
        std::map<std::string, std::string> tapped; // step number -> what it tapped
        std::size_t n = 0;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            std::smatch m;
            if (std::regex_search(line, m, tap)) {
                tapped[m[1]] = m[2];
            } else if (std::regex_search(line, m, byName)) {
                const std::string& target = tapped[m[1]];
                if (target.size() >= object.size() &&
                    target.compare(target.size() - object.size(), object.size(), object) == 0)
                    ++n;
            }
        }
        return n;
    }
    static std::string Tail(const e2e::ClientRun& run) {
        return run.out.size() > 20000 ? run.out.substr(run.out.size() - 20000) : run.out;
    }
};

TEST_F(PrologueE2E, ANewPlayerWalksTheWholePrologueAndReachesTheLobby) {
    StartServer(R"({"login": "new_player"})");
    const e2e::ClientRun run = Walk();
    ASSERT_TRUE(Has(run, "scene PrologueTutorial #6")) << Tail(run);

    // The first step on the scripted battle HUD: area 18's name, four
    // survivors, no time limit, the search area's copy with the cursor.
    const std::string first = ViewAfter(run.out, "script: step 15 view");
    EXPECT_NE(first.find("Label_Place: Label \"Forest\""), std::string::npos) << first;
    EXPECT_NE(first.find("label: Label \"4"), std::string::npos) << first;
    EXPECT_NE(first.find("Label_Time: Label \"∞\""), std::string::npos) << first;
    EXPECT_NE(first.find("SearchCollider: BoxCollider | EventListener | SearchTap"), std::string::npos) << first;
    // Escape changed nothing: the same step, no box, the same scene.
    const std::string afterEscape = ViewAfter(run.out, "script: step 19 view");
    EXPECT_NE(afterEscape.find("Step2"), std::string::npos) << afterEscape;
    EXPECT_NE(afterEscape.find("SearchCollider: BoxCollider | EventListener | SearchTap"), std::string::npos)
        << afterEscape;
    EXPECT_NE(afterEscape.find("scene PrologueTutorial #6 (active)"), std::string::npos) << afterEscape;

    ASSERT_TRUE(ReachedLobby(run)) << Tail(run);
    // The player's fingers reach what the guide shows: the dimmer, the
    // opening's skip and each copy land where a finger aims.
    for (const char* object : {"SkipButton", "BTN_TouchBG", "/SearchCollider"})
        EXPECT_EQ(FingerlessTaps(run.out, object), 0u) << object << "\n" << Tail(run);
    // A copy of a control still pressed by name lacks only a box of its own.
    EXPECT_EQ(Count(run.out, "as no finger could: no UI camera draws its layer"), 0u) << Tail(run);
    EXPECT_FALSE(Has(run, "not found; the tutorial ends")) << "every step found what it shows\n" << Tail(run);
    const auto starts = TutorialRequests("/tutorial/startBattle/101");
    ASSERT_EQ(starts.size(), 1u) << Requests();
    EXPECT_TRUE(starts[0].contains("body") && starts[0]["body"].is_object()) << starts[0].dump();
    EXPECT_EQ(TutorialRequests("/tutorial/clear/101").size(), 1u) << Requests();
    // The stories played once each, the first after the opening.
    for (const char* line : {"[Story] Tutorial_1: Where... am I?", "[Story] Tutorial_2: That noise came from here.",
                             "[Story] Tutorial_3: Gunshots, and they are getting closer."})
        EXPECT_EQ(Count(run.out, std::string("[Log] ") + line), 1u) << line << "\n" << Tail(run);
}

TEST_F(PrologueE2E, AClearTheServerRefusesStillLeadsToTheLobby) {
    StartServer(R"({"login": "new_player", "tutorial": "clear_not_started"})");
    const e2e::ClientRun run = Walk();
    ASSERT_TRUE(ReachedLobby(run)) << Tail(run);
    EXPECT_EQ(TutorialRequests("/tutorial/clear/101").size(), 1u) << Requests();
}

} // namespace
