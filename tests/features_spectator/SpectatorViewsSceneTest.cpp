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
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "core/app/BackKeyStatus.h"
#include "core/app/ZuObjectFinder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "ui/UiRegistration.h"
#include "ui/popup/PopupBlocks.h"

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

// The give-up popup of the bar: cancel keeps the match, confirm leaves it
// (here without a battle socket, as the exit's answer would).
TEST(SpectatorViewsSceneTest, GiveUpAsksFirstAndCancelKeepsTheMatch) {
    dw::test::CapturedLog log; // holds the engine
    dwtest::StartInEmptyScene();
    RegisterUi();
    RegisterFeaturesSpectator();
    dwtest::CoreRoles().Resources().loadTemplateAsset = [](const std::string& name) {
        return pf::Resources::Load<pf::Template>(name);
    };
    Spectator::Init();
    pf::SceneObject* uiRoot = pf::SceneObject::Create("UIRoot");
    BuildSpectatorViews(*uiRoot);
    const auto frames = [](int n) {
        for (int i = 0; i < n; ++i) pf::Engine::Current()->Step(1.f / 60.f);
    };
    frames(3);
    SpectateCommonUI* bar = SpectateCommonUI::inst();
    ASSERT_NE(bar, nullptr);
    const auto button = [uiRoot](const char* name) -> Popup_Button* {
        pf::SceneObject* pivot = ZuObjectFinder::FindChild(uiRoot, "ButtonPivot");
        pf::SceneObject* block = pivot ? ZuObjectFinder::FindChild(pivot, name) : nullptr;
        return block ? block->GetComponent<Popup_Button>() : nullptr;
    };

    bar->OnClickGiveUp();
    frames(30);
    EXPECT_EQ(dw::BackKeyStatusInScence(), BackKeyStatus::QUIT);
    Popup_Button* cancel = button("Button_0");
    ASSERT_NE(cancel, nullptr);
    cancel->Click();
    frames(30);
    EXPECT_EQ(dw::BackKeyStatusInScence(), BackKeyStatus::NONE);
    EXPECT_NE(Spectator::inst(), nullptr);

    bar->OnClickGiveUp();
    frames(30);
    Popup_Button* confirm = button("Button_-1");
    ASSERT_NE(confirm, nullptr);
    confirm->Click();
    frames(30);
    EXPECT_EQ(Spectator::inst(), nullptr);
    dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
    dw::BackKeyStatusInScence() = BackKeyStatus::NONE;
}

} // namespace
