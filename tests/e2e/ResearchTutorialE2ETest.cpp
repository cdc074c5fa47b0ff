// The research tutorial end to end, the client binary against the
// development server, for a league-6 guest who owns only the default perk
// set: the lobby's research button, the purchase of a new set (the server's
// "/perk/new"), on the real perk-set editor the main perk and both normal
// perks chosen and the set saved by the navigation bar's back ("/perk/set"),
// back to the lobby, the game-ready screen's single play, the loadout's
// perk-set popup choosing the new set ("changePerk"), and the last lesson
// over a copy of the game-ready screen. Each message is touched away on the
// dimmer, a pinned one waited for, and each copy tapped in its step.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/lib/Format.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/DevControl.h"

namespace {

constexpr int kResearchGuest = 8001;
constexpr long kResearchTutorialFrames = 20000;
constexpr double kResearchTutorialSeconds = 300;

// One step of the walk: its messages touched away in order, then its copy
// (a path under the step's object) tapped, when it names one.
struct ResearchStep {
    int step;
    std::vector<const char*> messages; // endings of "Tutorial_Research_Perk_"
    const char* tap;
    const char* pinned = nullptr; // a message the box keeps, shown before the tap
};

const std::vector<ResearchStep> kResearchWalk = {
    {1, {"scene1_1_1", "scene1_1_2", "scene1_1_3"}, "BTN_Experiment"},
    {2, {"scene2_1_1", "scene2_1_2", "scene2_1_3"}, "Item_01"},
    {3, {}, "PurchasePopup/Button_Purchase"},
    {3, {}, "MessageBoxPopup/BTN_OK"},
    {4, {"scene3_1_1"}, nullptr},
    {5, {}, "LeftInfo/Button_PerkIcon"},
    // The last message of a row's step frees the row, which lies where a
    // touch on the background's middle would land: the player takes the row
    // then (so in the loadout's step too).
    {6, {"scene4_1_1", "scene4_1_2"}, "UIL_Experiment_Perk_Edit_Select_Item(Clone)1", "scene4_1_3"},
    {7, {"scene5_1_1", "scene5_1_2", "scene5_1_3", "scene5_2_1"}, nullptr},
    {8, {"scene5_3_1"}, "Perk_Normal_1/Button_Icon", "scene5_4_1"},
    {9, {}, "UIL_Experiment_Perk_Edit_Select_Item"},
    {10, {}, "Perk_Normal_2/Button_Icon"},
    {11, {}, "UIL_Experiment_Perk_Edit_Select_Item"},
    {12, {"scene6_1_1"}, nullptr},
    {13, {}, "BTN_Back"},
    {14, {"scene7_1_1", "scene7_1_2"}, nullptr},
    {15, {}, "BTN_Back"},
    {16, {}, "Btn_GameReady"},
    {17, {}, "UIL_Tab_03"},
    {18, {}, "Btn_Single"},
    {19, {"scene8_1_1", "scene8_1_2", "scene8_2_1"}, "Btn_Change"},
    {20, {"scene8_3_1"}, "UIL_GameReadySetting_Perk_Item(Clone)1", "scene8_3_2"},
    {21, {"scene8_4_1", "scene8_4_2"}, nullptr},
};

std::string Shows(const char* ending) {
    return "Label_Text reading " + dwtest::ShippedGameText(std::string("Tutorial_Research_Perk_") + ending, 2);
}

std::string ResearchScript() {
    std::string script = e2e::kLoginPopupsClosed;
    for (const ResearchStep& s : kResearchWalk) {
        for (const char* ending : s.messages) script += " wait 0.6; tap BTN_TouchBG when shows " + Shows(ending) + ";";
        if (!s.tap) continue;
        const std::string copy = pf::Format("Step{0}/{1}", s.step, s.tap);
        script += " wait 0.5; tap " + copy + " when shows " + (s.pinned ? Shows(s.pinned) : copy) + ";";
    }
    // The last message shown over the game-ready copy, then touched away: the
    // tutorial has ended once the copy's step is gone and the lobby's own
    // game-ready screen is left.
    return script + " wait 0.6; view when shows " + Shows("scene8_4_3") + "; tap BTN_TouchBG; wait 1; view";
}

// A restart of the same player: the day's reward was taken, so the promotion
// notices are the only login-time popup; once they close, the first lobby
// tutorial not yet done begins with its dialogue box.
std::string RestartScript() {
    return "tap UIL_NoticePopup/Button_Close when shows UIL_NoticePopup/Grid/Promosion_0;"
           " view when shows TutorialUI_Dialogue";
}

class ResearchTutorialE2E : public e2e::RoadTest {
protected:
    int Count(const std::string& path) const {
        int n = 0;
        for (const auto& r : nlohmann::json::parse(Requests())) n += r.value("path", "") == path;
        return n;
    }
};

TEST_F(ResearchTutorialE2E, APlayerWhoBoughtASetFillsItOnTheRealEditorAndPicksItInTheLoadout) {
    StartServer();
    dwtest::DevControl(*server, "/_dev/users/fields",
                       pf::Format(R"({{"userNum": {0}, "fields": {{"leg": 6}}}})", kResearchGuest));
    const e2e::ClientRun run = e2e::RunClient(
        GuestScriptArgs(ResearchScript(), kResearchTutorialFrames, "none"), kResearchTutorialSeconds);
    const std::string tail = Tail(run.out);
    EXPECT_FALSE(Has(run, "pressed by name")) << tail;
    EXPECT_FALSE(Has(run, "; the tutorial ends")) << tail;
    EXPECT_FALSE(Has(run, "[Exception]")) << tail;
    // The editor, its choice list and the loadout find their perk texts, and
    // the screens the tutorial copies register each part once.
    EXPECT_FALSE(Has(run, "[LocalizationDB] SB_PERK_")) << tail;
    EXPECT_FALSE(Has(run, "part registered twice")) << tail;
    for (const char* line : e2e::kResearchContentGaps) EXPECT_FALSE(Has(run, line)) << line << "\n" << tail;
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_EQ(views.size(), 2u) << "every step ran\n" << tail;
    // One set bought, saved by the editor's back and chosen in the loadout.
    EXPECT_EQ(Count(pf::Format("/perk/new/{0}", kResearchGuest)), 1) << Requests();
    EXPECT_EQ(Count(pf::Format("/perk/set/{0}", kResearchGuest)), 1) << Requests();
    EXPECT_EQ(Count(pf::Format("/users/{0}/changePerk/", kResearchGuest)), 1) << Requests();

    // The last lesson is over a copy of the game-ready screen that shows the
    // new set: family 1's main perk, its normal perks 10101 and 10201.
    const std::string copy = e2e::ViewBlock(e2e::ViewBlock(views[0], "Step21"), "UIL_GameReady");
    ASSERT_FALSE(copy.empty()) << views[0];
    const std::string perk = e2e::ViewBlock(copy, "Perk");
    EXPECT_NE(perk.find("Label_Name: Label \"Preset "), std::string::npos) << "not the default set\n" << perk;
    for (const char* icon : {"Sprite_MainPerkIcon: Sprite StatusIcons(Clone)/PerkIcon_01", "Tab_Perk_Normal_01: Sprite StatusIcons(Clone)/SkillIcon_5002",
                             "Tab_Perk_Normal_02: Sprite StatusIcons(Clone)/SkillIcon_5003"})
        EXPECT_NE(perk.find(icon), std::string::npos) << icon << "\n" << perk;
    EXPECT_TRUE(e2e::ViewBlock(copy, "SingleTitle").empty()) << copy;
    EXPECT_EQ(copy.find("| BoxCollider |"), std::string::npos) << "the copy takes no touch\n" << copy;
    // The last message touched away ends the tutorial.
    EXPECT_EQ(views[1].find("ZuTutorialUI_Research"), std::string::npos) << views[1];

    // Its completion is stored: a restart on the same data folder runs the
    // next lobby tutorial, the guide to the first class battle, not this one.
    const e2e::ClientRun again = e2e::RunClient(
        GuestScriptArgs(RestartScript(), kResearchTutorialFrames, "none"), kResearchTutorialSeconds);
    const std::vector<std::string> later = e2e::ScriptViews(again.out);
    ASSERT_EQ(later.size(), 1u) << Tail(again.out);
    EXPECT_FALSE(Has(again, "pressed by name")) << Tail(again.out);
    EXPECT_EQ(later[0].find("ZuTutorialUI_Research"), std::string::npos) << later[0];
    EXPECT_NE(later[0].find("ZuTutorialUI_Advanced_FirstClassGuide"), std::string::npos) << later[0];
}

} // namespace
