// The research tutorial end to end, the client binary against the
// development server, for a league-6 guest who owns only the default perk
// set: the lobby's research button, the purchase of a new set (the server's
// "/perk/new"), and on the real perk-set editor its main section, the main
// perk's choice and the sections up to the first normal slot. Each message
// is touched away on the dimmer, each copy tapped in its step.
//
// Not driven here: the normal perks and what follows. The sample perk table
// gives family 1 the main rows 10001 and 10002 under the category 10000, and
// the editor finds a page's main perk as the row whose id is the category,
// so the second main row the tutorial chooses leaves the page without one.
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
constexpr long kResearchTutorialFrames = 9000;
constexpr double kResearchTutorialSeconds = 180;

// One step of the walk: its messages touched away in order, then its copy
// (a path under the step's object) tapped, when it names one.
struct ResearchStep {
    int step;
    std::vector<const char*> messages; // endings of "Tutorial_Research_Perk_"
    const char* tap;
};

const std::vector<ResearchStep> kResearchWalk = {
    {1, {"scene1_1_1", "scene1_1_2", "scene1_1_3"}, "BTN_Experiment"},
    {2, {"scene2_1_1", "scene2_1_2", "scene2_1_3"}, "Item_01"},
    {3, {}, "PurchasePopup/Button_Purchase"},
    {3, {}, "MessageBoxPopup/BTN_OK"},
    {4, {"scene3_1_1"}, nullptr},
    {5, {}, "LeftInfo/Button_PerkIcon"},
    {6, {"scene4_1_1", "scene4_1_2", "scene4_1_3"}, "UIL_Experiment_Perk_Edit_Select_Item(Clone)1"},
    {7, {"scene5_1_1", "scene5_1_2", "scene5_1_3", "scene5_2_1"}, nullptr},
};

std::string ResearchScript() {
    std::string script = e2e::kLoginPopupsClosed;
    for (const ResearchStep& s : kResearchWalk) {
        for (const char* ending : s.messages)
            script += " wait 0.6; tap BTN_TouchBG when shows Label_Text reading " +
                      dwtest::ShippedGameText(std::string("Tutorial_Research_Perk_") + ending) + ";";
        if (s.tap) script += pf::Format(" wait 0.5; tap Step{0}/{1} when shows Step{0}/{1};", s.step, s.tap);
    }
    return script + " view when shows Step8/Perk_Normal_1/Button_Icon";
}

class ResearchTutorialE2E : public e2e::RoadTest {
protected:
    int Count(const std::string& path) const {
        int n = 0;
        for (const auto& r : nlohmann::json::parse(Requests())) n += r.value("path", "") == path;
        return n;
    }
};

TEST_F(ResearchTutorialE2E, APlayerWhoBoughtASetIsTaughtItsSectionsOnTheRealEditor) {
    StartServer();
    dwtest::DevControl(*server, "/_dev/users/fields",
                       pf::Format(R"({{"userNum": {0}, "fields": {{"leg": 6}}}})", kResearchGuest));
    const e2e::ClientRun run =
        e2e::RunClient(GuestScriptArgs(ResearchScript(), kResearchTutorialFrames, "none"), kResearchTutorialSeconds);
    const std::string tail = Tail(run.out);
    EXPECT_FALSE(Has(run, "not found; the tutorial ends")) << tail;
    const std::vector<std::string> views = e2e::ScriptViews(run.out);
    ASSERT_EQ(views.size(), 1u) << "every step ran\n" << tail;
    EXPECT_EQ(Count(pf::Format("/perk/new/{0}", kResearchGuest)), 1) << Requests();
    // The step shows copies of the real editor's sections, over the editor.
    const std::string step = e2e::ViewBlock(views[0], "Step8");
    for (const char* section : {"Perk_Normal_1", "Perk_Normal_2"})
        EXPECT_FALSE(e2e::ViewBlock(step, section).empty()) << section << "\n" << step;
    EXPECT_FALSE(e2e::ViewBlock(views[0], "UIL_Experiment_Perk_Edit").empty()) << views[0];
}

} // namespace
