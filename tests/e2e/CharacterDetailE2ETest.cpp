// One character's detail screen end to end: the client binary signs in as a
// guest on the development server, opens Zividu from the home screen's
// "BTN_Character" and walks his tabs as a player would.
// - Ability: the stats page's numbers per star grade are the character
//   table's (content/metaData/character.json), a grade the table has no row
//   of leaves them as they were; the main page's bars are the same numbers
//   over their scales.
// - Skills: the tooltip of the first classic skill, and of the second team
//   skill, whose icon repeats the second classic skill's while its tooltip
//   is the third skill's (three skills, the third of the second's kind).
// - Data, story: with the D_GROWTH signature at 3 (the server's sample
//   content/signature/signature_trust.json, carried by the character info
//   reply), episode 2 (trust 3) is confirmed, played on the story engine to
//   its end and the page comes back as it was; episode 3 (trust 4) refuses
//   the tap, as its lock says.
// - Data, voice: with C_GROWTH at 4 the lines open at their trust levels
//   (content's CharacterVoiceTypeDetailData.xml); a locked line is silent, an
//   open touch line and signature line play, each stopping the one before,
//   and leaving the page stops the line.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/lib/Base64.h"
#include "platform/lib/Format.h"
#include "platform/lib/HttpTransport.h"
#include "platform/lib/Json.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/DevControl.h"

namespace {

// The lobby comes at frame 500 to 1,200 (the replies keep real time); the
// tabs take some 100 frames and the episode some 400 after it.
constexpr long kCharacterDetailE2EFrames = 4000;
constexpr double kCharacterDetailE2ESeconds = 150;
// The guest the sign-in makes (routes/users.py).
constexpr int kCharacterDetailGuest = 8001;
constexpr int kCharacterDetailZividu = 1;
constexpr const char* kEpisodeFirst = "[Story] Dialogue_Zividu_2: The gate was my first watch.";
constexpr const char* kEpisodeSecond = "[Story] Dialogue_Zividu_2: I still count its bolts before I sleep.";
constexpr const char* kTouchLine = "sound event:/Character/Interaction/001.Zividu/Interaction_1";
constexpr const char* kLockedTouchLine = "sound event:/Character/Interaction/001.Zividu/Interaction_2";
constexpr const char* kTrustLine = "sound event:/Character/Signature/001.Zividu/TRUST_1";

class CharacterDetailE2E : public e2e::RoadTest {
protected:
    // The growth signatures' levels by type number, as the signature
    // service answers the guest (a read: nothing changes).
    std::map<std::string, int> ServerLevels() const {
        // The session the server reads: these keys in this order (routes/api.py).
        const std::string session = pf::Format(
            R"({{"snm": {0}, "atp": 20, "bpf": 3, "otp": 1, "ovs": "", "avs": "", "gst": true, "snk": "e2e", )"
            R"("dlc": "en", "alc": "en", "mkt": 10, "atb": "", "dloc": ""}})",
            kCharacterDetailGuest);
        pf::HttpRequest request;
        request.url = server->url(pf::Format("/signature/info/{0}", kCharacterDetailZividu));
        request.headers = {{"X-Yv-Session", pf::Base64::Encode(session)}};
        request.totalTimeoutMs = 10'000;
        const pf::HttpResult result = pf::HttpTransportPool::Perform(request);
        EXPECT_TRUE(result.error.empty() && result.status == 200) << result.error << " " << result.status;
        const pf::JsonValue list = pf::JsonValue::Parse(result.body.empty() ? "{}" : result.body)
                                       .Get("rst")
                                       .Get("characterSignatureList");
        std::map<std::string, int> levels;
        for (std::size_t i = 0; i < list.Size(); ++i)
            levels[list.At(i).Get("type").ToString()] = static_cast<int>(list.At(i).Get("level").AsInt64());
        return levels;
    }

    // The stats page's eight numbers: attack, defence, health, stamina, each
    // the grade's base and its value at the top level.
    static std::vector<std::string> StatNumbers(const std::string& view) {
        const std::string page = e2e::ViewBlock(view, "Part_Ability_State");
        std::vector<std::string> numbers;
        for (const char* row : {"Attack", "Defence", "Health", "Stamina"}) {
            const std::string block = e2e::ViewBlock(page, row);
            numbers.push_back(e2e::ViewLabel(block, "Label_MinValue"));
            numbers.push_back(e2e::ViewLabel(block, "Label_MaxValue"));
        }
        return numbers;
    }
    // Which of the five star tabs show their "Selected" child.
    static std::vector<bool> StarsSelected(const std::string& view) {
        const std::string page = e2e::ViewBlock(view, "Part_Ability_State");
        std::vector<bool> selected;
        for (int i = 0; i < 5; ++i)
            selected.push_back(e2e::ViewBlock(e2e::ViewBlock(page, pf::Format("Button_Star_{0}", i)), "Selected").size() > 0);
        return selected;
    }
    // The scroll view's items of `page`: their contents label, and the lock's
    // text or "" for an open one.
    using Listed = std::vector<std::pair<std::string, std::string>>;
    static Listed Items(const std::string& view, const std::string& page, const std::string& item,
                        const std::string& contents) {
        const std::string grid = e2e::ViewBlock(e2e::ViewBlock(view, page), "Grid");
        Listed listed;
        for (std::size_t at = grid.find(item + "(Clone)"); at != std::string::npos;
             at = grid.find(item + "(Clone)", at + 1)) {
            const std::string block = e2e::ViewBlock(grid, grid.substr(at, grid.find(':', at) - at), at);
            const std::string lock = e2e::ViewBlock(block, "Disible");
            listed.emplace_back(e2e::ViewLabel(block, contents), lock.empty() ? "" : e2e::ViewLabel(lock, "Label_Disible"));
        }
        return listed;
    }
};

TEST_F(CharacterDetailE2E, ZividusStatsSkillsStoryAndVoicePagesFollowTheTablesAndHisSignatureLevels) {
    StartServer(R"({"signature": "signature/signature_trust.json"})");
    // From now on the character info replies carry the levels the page reads.
    dwtest::DevControl(*server, "/_dev/characters/signatures",
                       pf::Format(R"({{"userNum": {0}}})", kCharacterDetailGuest));
    // A view's step ends its frame only when the step after it waits (a tap
    // acts at once): "wait 0.1" keeps each view before the tap after it. A
    // star tab takes one click per half second of the frame-driven clock.
    // The confirm box of an episode is answered OK (--answer ok).
    const std::string script = pf::Format(
        "tap BTN_Character when log LobbyData Request - Complete; tap UIL_Character_Item reading Zividu;"
        // 3: the main page's bars.
        " view when shows Grid_Stat/UIL_CharacterDetail_Stat_Item reading Attack; wait 0.1;"
        // 5-14: the stats page at the owned grade (1), grade 2, then grade 3 (no row).
        " tap BTN_Ability; view when shows Part_Ability_State/Attack/Label_MinValue reading 30; wait 0.1;"
        " tap Button_Star_1; view when shows Part_Ability_State/Attack/Label_MinValue reading 33; wait 0.5;"
        " tap Button_Star_2; wait 0.1; view; wait 0.1;"
        // 15-21: the skills page's tooltips.
        " tap BTN_Skill; tap Button_ClassicSkill_First;"
        " view when shows SkillTooltip/Label_SkillName reading Night Watch; wait 0.1;"
        " tap Button_TeamSkill_Second; view when shows SkillTooltip/Label_SkillName reading Hide; wait 0.1;"
        // 22-25: the story page; 26-27: the locked episode tapped.
        " tap BTN_Data; tap BTN_Story; view when shows UIL_CharacterDetail_Story_Item reading Episode 3; wait 0.1;"
        " tap UIL_CharacterDetail_Story_Item reading Episode 3; wait 0.5;"
        // 28-37: the open episode played to its end, 38-39: the page again.
        " tap UIL_CharacterDetail_Story_Item reading Episode 2;"
        " view when log {0}; key Return; wait 0.3; key Return; key Return when log {1}; wait 0.3; key Return;"
        " view when log End Script; wait 4; view; wait 0.1;"
        // 40-42: the voice page; 43-44: its list pushed up to its last lines,
        // under the window; 45-52: a locked line, two open ones.
        " tap BTN_Voice; view when shows UIL_CharacterDetail_Voice_Item reading First trust; wait 0.1;"
        " drag ScrollView_Voice/Grid/UIL_CharacterDetail_Voice_Item(Clone)1 0 1500; wait 1;"
        " tap UIL_CharacterDetail_Voice_Item reading A second tap; wait 0.2;"
        " tap UIL_CharacterDetail_Voice_Item reading A tap on the shoulder; wait 0.2;"
        " tap UIL_CharacterDetail_Voice_Item reading First trust; wait 0.2; view; wait 0.1;"
        // 53-55: leaving the page.
        " tap BTN_Normal; wait 0.2; view",
        kEpisodeFirst, kEpisodeSecond);
    const e2e::ClientRun run = e2e::RunClient(
        GuestScriptArgs(script, kCharacterDetailE2EFrames, "none"), kCharacterDetailE2ESeconds);
    const std::string& out = run.out;
    const std::string tail = Tail(out);
    ASSERT_TRUE(Has(run, "script: step 55 view")) << "every step ran\n" << tail;
    EXPECT_FALSE(Has(run, "pressed by name")) << "every tap lands where a finger would\n" << tail;

    // What the pages open by: the server's levels for Zividu, C_GROWTH
    // (301) 4 and D_GROWTH (401) 3.
    EXPECT_EQ(ServerLevels(), (std::map<std::string, int>{{"101", 2}, {"201", 0}, {"301", 4}, {"401", 3}}));

    // --- ability ---
    // Grade 1's row: attack 30 (+2 a level), defence 10 (+1), health 700
    // (+10), stamina 400 (+5); the top level is 17 levels up.
    const std::string main = e2e::ViewBlock(ViewAfter(out, "script: step 3 view"), "Grid_Stat");
    std::vector<std::string> bars;
    for (std::size_t at = main.find("Slider_"); at != std::string::npos; at = main.find("Slider_", at + 1))
        bars.push_back(main.substr(at, main.find('\n', at) - at));
    EXPECT_EQ(bars, (std::vector<std::string>{
                        "Slider_MaxAbility: Slider value 0.914", "Slider_MinAbility: Slider value 0.429",  // 64, 30 of 70
                        "Slider_MaxAbility: Slider value 0.386", "Slider_MinAbility: Slider value 0.143",  // 27, 10 of 70
                        "Slider_MaxAbility: Slider value 1", "Slider_MinAbility: Slider value 1",          // 870, 700 of 270
                        "Slider_MaxAbility: Slider value 1", "Slider_MinAbility: Slider value 1"}))        // 485, 400 of 270
        << main;
    const std::string first = ViewAfter(out, "script: step 6 view");
    EXPECT_EQ(StatNumbers(first), (std::vector<std::string>{"30", "64", "10", "27", "700", "870", "400", "485"})) << first;
    EXPECT_EQ(StarsSelected(first), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(e2e::ViewLabel(e2e::ViewBlock(e2e::ViewBlock(first, "Part_Ability_State"), "Attack"), "Label_Stat"), "Attack");
    const std::string second = ViewAfter(out, "script: step 9 view");
    EXPECT_EQ(StatNumbers(second), (std::vector<std::string>{"33", "67", "11", "28", "760", "930", "420", "505"}))
        << second;
    EXPECT_EQ(StarsSelected(second), (std::vector<bool>{true, true, false, false, false}));
    const std::string third = ViewAfter(out, "script: step 13 view");
    EXPECT_EQ(StatNumbers(third), StatNumbers(second)) << "grade 3 has no row: the numbers stay\n" << third;
    EXPECT_EQ(StarsSelected(third), (std::vector<bool>{true, true, true, false, false}));

    // --- skills ---
    const std::string classic = e2e::ViewBlock(ViewAfter(out, "script: step 17 view"), "Part_Ability_Skill");
    const std::string tip = e2e::ViewBlock(classic, "SkillTooltip");
    EXPECT_EQ(e2e::ViewLabel(tip, "Label_SkillName"), "Night Watch") << classic;
    EXPECT_EQ(e2e::ViewLabel(tip, "Label_SkillType"), "Type: Passive\\nCooldown: 30s");
    EXPECT_EQ(e2e::ViewLabel(tip, "Label_Desc"), "[BABABA]Sees a step coming before it lands.[-]");
    // It can miss and crit; it aims at characters.
    EXPECT_EQ(tip.find("Sprite_NotMiss"), std::string::npos) << tip;
    EXPECT_NE(tip.find("Sprite_NotCritical"), std::string::npos) << tip;
    EXPECT_NE(tip.find("Sprite_NotAnimal"), std::string::npos) << tip;
    const std::string team = e2e::ViewBlock(ViewAfter(out, "script: step 20 view"), "Part_Ability_Skill");
    EXPECT_NE(e2e::ViewBlock(team, "Button_TeamSkill_Second").find("Sprite_SkillIcon: Sprite StatusIcons(Clone)/SkillIcon_102"), std::string::npos)
        << team;
    const std::string teamTip = e2e::ViewBlock(team, "SkillTooltip");
    EXPECT_EQ(e2e::ViewLabel(teamTip, "Label_SkillName"), "Hide") << team;
    EXPECT_EQ(e2e::ViewLabel(teamTip, "Label_SkillType"), "Type: Field\\nCooldown: 60s");

    // --- story ---
    const Listed episodes = {{"Episode 1", ""}, {"Episode 2", ""}, {"Episode 3", "Unlocks at trust 4"}};
    const std::string page = ViewAfter(out, "script: step 24 view");
    EXPECT_EQ(Items(page, "Part_Data_Story", "UIL_CharacterDetail_Story_Item", "Label_StoryContents"), episodes) << page;
    // The locked episode asks nothing and plays nothing.
    const std::size_t locked = out.find("script: step 26 tap UIL_CharacterDetail_Story_Item reading Episode 3");
    const std::size_t open = out.find("script: step 28 tap UIL_CharacterDetail_Story_Item reading Episode 2");
    ASSERT_TRUE(locked != std::string::npos && open != std::string::npos) << tail;
    EXPECT_EQ(out.substr(locked, open - locked).find(": box "), std::string::npos) << out.substr(locked, open - locked);
    EXPECT_EQ(e2e::CountOf(out, ": box \"\": Play the story \"Episode 2\"? [OK] [Cancel]"), 1) << tail;
    EXPECT_EQ(e2e::CountOf(out, ": box \"\": Play the story"), 1) << tail;
    // Its lines in order over the lobby, its end giving the lobby its music
    // back; no scene change on the way.
    const std::string played = out.substr(open);
    EXPECT_EQ(played.find(": scene "), std::string::npos) << "the episode plays over the lobby\n" << tail;
    std::size_t at = 0;
    for (const char* event : {"sound event:/AMB/Lobby stops", kEpisodeFirst, kEpisodeSecond, "End Script",
                              "sound event:/AMB/Lobby starts"}) {
        const std::size_t next = played.find(event, at);
        ASSERT_NE(next, std::string::npos) << event << " after the one before\n" << tail;
        at = next;
    }
    // The story screen hides its skip button for these episodes.
    const std::string story = e2e::ViewBlock(ViewAfter(out, "script: step 29 view"), "UIContent");
    EXPECT_NE(story.find("LogButton:"), std::string::npos) << story;
    EXPECT_EQ(story.find("SkipButton:"), std::string::npos) << story;
    // Back on the page as it was: the same list, the screen faded in, the
    // engine gone.
    const std::string back = ViewAfter(out, "script: step 38 view");
    EXPECT_EQ(Items(back, "Part_Data_Story", "UIL_CharacterDetail_Story_Item", "Label_StoryContents"), episodes) << back;
    EXPECT_NE(back.find("UIG_FadeInOut: Panel depth 1300 alpha 0 "), std::string::npos) << back;
    EXPECT_EQ(back.find("Kestrova<Runtime>"), std::string::npos) << back;
    EXPECT_NE(back.find("sound event:/AMB/Lobby playing"), std::string::npos) << back;

    // --- voice ---
    // The six situation lines, the two touch lines, then the two signature
    // lines the sound banks hold, each open at its trust level.
    const std::string voice = ViewAfter(out, "script: step 41 view");
    EXPECT_EQ(Items(voice, "Part_Data_Voice", "UIL_CharacterDetail_Voice_Item", "Label_VoiceContents"),
              (Listed{{"On the stats", ""},
                      {"When chosen", ""},
                      {"At the start", ""},
                      {"On meeting", ""},
                      {"On a win", ""},
                      {"On a loss", "Unlocks at trust 5"},
                      {"A tap on the shoulder", ""},
                      {"A second tap", "Unlocks at trust 5"},
                      {"First trust", ""},
                      {"Deep trust", "Unlocks at trust 6"}}))
        << voice;
    EXPECT_EQ(e2e::ViewLabel(e2e::ViewBlock(voice, "UI_ComboBox"), "Label_Select"), "Default");
    EXPECT_EQ(out.find(kLockedTouchLine), std::string::npos) << "the locked line is silent\n" << tail;
    const std::size_t touch = out.find(std::string(kTouchLine) + " starts");
    const std::size_t touchStops = out.find(std::string(kTouchLine) + " stops");
    const std::size_t trust = out.find(std::string(kTrustLine) + " starts");
    ASSERT_NE(touch, std::string::npos) << tail;
    EXPECT_GT(touch, out.find("script: step 47 tap UIL_CharacterDetail_Voice_Item reading A tap on the shoulder"));
    EXPECT_TRUE(touch < touchStops && touchStops < trust && trust != std::string::npos)
        << "the signature line stops the touch line\n" << tail;
    const std::string playing = ViewAfter(out, "script: step 51 view");
    EXPECT_NE(playing.find(std::string(kTrustLine) + " playing"), std::string::npos) << playing;
    EXPECT_EQ(playing.find(std::string(kTouchLine) + " playing"), std::string::npos) << playing;
    // Leaving the page stops it.
    const std::size_t left = out.find("script: step 53 tap BTN_Normal");
    ASSERT_NE(left, std::string::npos) << tail;
    EXPECT_NE(out.find(std::string(kTrustLine) + " stops", left), std::string::npos) << tail;
    const std::string normal = ViewAfter(out, "script: step 55 view");
    EXPECT_EQ(normal.find(std::string(kTrustLine) + " playing"), std::string::npos) << normal;
}

} // namespace
