// The season pass's detail screen end to end: the guest runs episode 1 at
// 150 points on the development server (steps 1 and 2 reached, nothing
// claimed). From the lobby the pass button opens the detail screen; the
// story reward of step 1 is claimed and its chapter played: the "SB_APS_1"
// box answered OK, the story scene, "E01S01" read and chosen through to its
// end, the lobby again and the detail screen back on the same episode. There
// the free reward of step 2 is claimed: one claim request goes out, the
// server holds both claims, and the track shows both checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/Road.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/DevControl.h"

namespace {

constexpr long kPassDetailFrames = 9000;
constexpr double kPassDetailSeconds = 150;
constexpr int kPassDetailGuest = 8001; // the development server's guest
constexpr const char* kStoryLog = "[Story] E01S01: ";
// What the reward buttons show: a story reward's text, an asset's amount.
constexpr const char* kStoryReward = "Story";
constexpr const char* kGoldReward = "200";

class PassDetailE2E : public e2e::RoadTest {
protected:
    // The free reward button reading `label` in a view: its lines up to the
    // paid button beside it; empty when the view shows none.
    static std::string FreeReward(const std::string& view, const std::string& label) {
        const std::size_t at = view.find("Label: Label \"" + label + "\"");
        if (at == std::string::npos) return {};
        return view.substr(at, view.find("Btn_YVItem", at) - at);
    }
    nlohmann::json PassState() const {
        return nlohmann::json::parse(
            dwtest::DevControl(*server, "/_dev/zovuza_pass/state?userNum=" + std::to_string(kPassDetailGuest)));
    }
};

TEST_F(PassDetailE2E, AStoryRewardPlaysItsChapterBackToTheDetailScreenWhereAFreeRewardIsClaimedOnce) {
    // The road `scripts/run --road lobby-shop` plays this run second: its
    // pass progress and its steps.
    const e2e::Road road("lobby-shop");
    StartServer();
    road.Controls(*server, 1);
    const std::string script = road.InlineSteps(1);
    const e2e::ClientRun run = e2e::RunClient(GuestScriptArgs(script, kPassDetailFrames, "none"), kPassDetailSeconds);
    const std::string tail = Tail(run.out);
    // What fails the road fails its test: an [Error] line it does not name, a request the server missed.
    EXPECT_EQ(road.ErrorFaults(1, run.out) + road.ReceivedFaults(1, *server), "") << tail;

    ASSERT_TRUE(Has(run, "script: step 17 view")) << "every step ran\n" << tail;
    // The chapter played in its own scene, and its end brought the lobby back once.
    const std::size_t story = run.out.find("scene ZovuzaStory #5");
    ASSERT_NE(story, std::string::npos) << "the box was answered\n" << tail;
    // The chapter's "SB_APS_1" box, answered OK.
    EXPECT_NE(run.out.find("Play the story \"The Gate Opens\"?", run.out.find("script: step 2 tap")),
              std::string::npos)
        << tail;
    EXPECT_LT(run.out.find("script: step 2 tap"), story);
    const std::string played = run.out.substr(story);
    EXPECT_NE(played.find(std::string(kStoryLog) + "The rope holds. Down we go."), std::string::npos) << tail;
    EXPECT_EQ(played.find("We take the stairs"), std::string::npos) << "the other branch\n" << tail;
    EXPECT_EQ(e2e::CountOf(played, "scene LobbyScene #1\n"), 1) << tail;

    // Back in the lobby the detail screen shows the same episode: the story
    // claimed, the gold of step 2 waiting with its claim marker.
    const std::string back = ViewAfter(run.out, "script: step 13 view");
    EXPECT_NE(back.find("Label_Ep: Label \"Ep. 1\""), std::string::npos) << back;
    EXPECT_NE(FreeReward(back, kStoryReward).find("Sprite_Check"), std::string::npos) << back;
    const std::string waiting = FreeReward(back, kGoldReward);
    EXPECT_NE(waiting.find("Sprite_Get"), std::string::npos) << back;
    EXPECT_EQ(waiting.find("Sprite_Check"), std::string::npos) << back;

    // One claim of each reward, both held by the server.
    const nlohmann::json state = PassState();
    const nlohmann::json& requests = state["requests"];
    EXPECT_EQ(requests.value("/zovuza/pass/reward/add/1/1/False", 0), 1) << state.dump();
    EXPECT_EQ(requests.value("/zovuza/pass/reward/add/1/2/False", 0), 1) << state.dump();
    std::vector<int> claimed;
    for (const nlohmann::json& reward : state["rewards"])
        if (reward.value("ep", 0) == 1 && !reward.value("pa", true)) claimed.push_back(reward.value("st", 0));
    EXPECT_EQ(claimed, (std::vector<int>{1, 2})) << state.dump();
    // The view agrees: both free rewards checked, no claim marker left on them.
    const std::string end = ViewAfter(run.out, "script: step 17 view");
    for (const char* label : {kStoryReward, kGoldReward}) {
        const std::string reward = FreeReward(end, label);
        EXPECT_NE(reward.find("Sprite_Check"), std::string::npos) << label << "\n" << end;
        EXPECT_EQ(reward.find("Sprite_Get"), std::string::npos) << label << "\n" << end;
    }
}

} // namespace
