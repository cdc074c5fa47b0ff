// The scene's views built together: once the scene runs, the bar has opened
// the default view over the fixed background and the first released lines
// reach the log.
#include <gtest/gtest.h>

#include <cstdint>

#include "data/model/MatchSideRecords.h"
#include "data/model/SpectatorRecords.h"
#include "features/spectator/SpectatorRegistration.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/views/SpectateCommonUI.h"
#include "features/spectator/views/SpectatorDefaultPanel.h"
#include "features/spectator/views/SpectatorDetailPanel.h"
#include "features/spectator/views/SpectatorViewsRegistration.h"
#include "features/spectator/views/Spectator_Background.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

TEST(SpectatorViewsSceneTest, TheBarStartsOnTheDefaultViewAndTheLogFills) {
    dw::test::CapturedLog log; // holds the engine
    dwtest::StartInEmptyScene();
    RegisterFeaturesSpectator();
    Duskwarden::Model::MyInfoData record;
    Duskwarden::Model::PlayerInformation p;
    p.userNum = 11;
    record.observerPlayers.push_back(p);
    Spectator::Update(record, false);

    BuildSpectatorViews(*pf::SceneObject::Create("UIRoot"));
    for (int i = 0; i < 3; ++i) pf::Engine::Current()->Step(0.1f);
    ASSERT_NE(SpectateCommonUI::inst(), nullptr);
    EXPECT_EQ(SpectateCommonUI::inst()->State(), SpectateCommonUI::CurrentPanelState::DEFAULT);
    ASSERT_NE(SpectatorDefaultPanel::inst(), nullptr);
    EXPECT_TRUE(SpectatorDefaultPanel::inst()->IsOpened());
    EXPECT_FALSE(SpectatorDetailPanel::inst()->IsOpened());
    ASSERT_NE(Spectator_Background::inst(), nullptr);
    EXPECT_EQ(Spectator_Background::inst()->currentFieldType, 0) << "the fixed picture";

    Duskwarden::Model::BattleActionSet start;
    start.battleActionType = Duskwarden::Model::BattleActionType::GAME_START;
    Spectator::inst()->eventManager().ReceiveLog(start);
    EXPECT_EQ(SpectatorDefaultPanel::inst()->logPanel->logs.size(), 1u);
    Spectator::Destroy();
    pf::Engine::Current()->Step(0.1f);
}

} // namespace
