// The team status panel in the built battle scene, frame by frame on the
// manual clock: in a team match it shows the mates and follows their
// records; in a solo match it hides itself and builds nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/PanelTeamStatus.h"
#include "battle/panels/TeamPlayerViewEntries.h"
#include "battle/panels/TeamViews.h"
#include "battle/session/BattleSceneBuild.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/TeamContexts.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ModelEnums.h"
#include "data/model/BattleNotifications.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "tests/battle/TeamHudFixture.h"

namespace {

using Duskwarden::Model::PlayMode;
using Duskwarden::Model::TeamPlayer;

// Loads the complete battle scene and checks how the team status panel reacts to the kind of match
// it finds. Each test prepares the session first and calls Load afterwards, because the panel
// decides from the match mode whether to build its view. Later changes are made on the session's
// context or its events, and the panel is expected to follow without being called directly.
TeamPlayer Mate(const std::string& name, float hp) { return dwtest::TeamMate(name, hp); }

class TeamHudPanel : public ::testing::Test {
protected:
    void SetUp() override { dwtest::RegisterTeamHudScene(); }
    void TearDown() override {
        if (Ingame::inst()) Ingame::Destroy();
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
    }
    TeamGameContext& TeamMatch(PlayMode mode) { return dwtest::StartTeamMatch(mode); }
    void Load() {
        pf::SceneManager::LoadScene(dwtest::kTeamHudScene);
        // The loaded scene gets one frame before a test looks for the panel.
        engine.Step(0.1f);
    }

    pf::Engine engine;
};

TEST_F(TeamHudPanel, InATeamMatchTheMatesShowAndFollowTheirRecords) {
    TeamGameContext& team = TeamMatch(PlayMode::TEAM);
    team.teamPlayers.Set("Ash", Mate("Ash", 50));
    team.teamPlayers.Set("Fox", Mate("Fox", 60));
    Load();
    PanelTeamStatus* panel = PanelTeamStatus::inst();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetView(), nullptr);
    EXPECT_TRUE(panel->IsStaticPanel());
    const auto& entries = panel->GetView()->Entries();
    // The number of entries is fixed and doesn't depend on the mates: two mates fill the first
    // two, and the third stays hidden.
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(PanelTeamStatus::EntryCount));
    EXPECT_EQ(entries[0]->UserNickName(), "Ash");
    EXPECT_EQ(entries[1]->UserNickName(), "Fox");
    EXPECT_FALSE(entries[2]->gameObject()->ActiveSelf());

    // Carries Fox's record alone. His 25 of 100 gives 0.25, which is under the 30 percent limit.
    // No frame is stepped, so the change has to reach the entry within this call.
    team.UpdateTeamPlayer(std::vector<TeamPlayer>{Mate("Fox", 25)});
    EXPECT_FLOAT_EQ(entries[1]->HealthRatio(), 0.25f);
    EXPECT_TRUE(entries[1]->IsLowHealth());
}

TEST_F(TeamHudPanel, InASoloMatchThePanelHidesAndBuildsNothing) {
    Ingame* session = Ingame::InitScenario();
    // Uses the context that InitScenario provides and changes just its mode.
    session->game->mode = static_cast<int>(PlayMode::NORMAL);
    Load();
    PanelTeamStatus* panel = PanelTeamStatus::inst();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    EXPECT_EQ(panel->GetView(), nullptr);
    // With no view built, raising the event must simply do nothing.
    session->eventManager->OnUpdateAllTeamPlayers.Raise(); // inert
}

} // namespace
