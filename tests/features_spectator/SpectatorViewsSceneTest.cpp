// The scene's views built together: once the scene runs, the bar has opened
// the default view over the fixed background and the first released lines
// reach the log.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/model/MatchSideRecords.h"
#include "data/model/SpectatorRecords.h"
#include "features/spectator/SpectatorRegistration.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/views/SpectateCommonUI.h"
#include "features/spectator/views/SpectatorDefaultPanel.h"
#include "features/spectator/views/SpectatorDetailPanel.h"
#include "features/spectator/views/SpectatorStatusIconPanel.h"
#include "features/spectator/views/SpectatorViewsRegistration.h"
#include "features/spectator/views/Spectator_Background.h"
#include "features/spectator/views/Spectator_PlayerUI.h"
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
#include "battle/presentation/result/Ingame_Result_Players.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/WidgetTaps.h"
#include "tests/features_spectator/SpectatorModelFixture.h"
#include "ui/popup/PopupBlocks.h"

namespace {

// The UI's and the spectator's templates registered, the scene's popup
// loadable by name, and a spectator to watch for.
void StartSpectatorWithTemplates() {
    dwtest::StartInEmptyScene();
    RegisterUi();
    RegisterFeaturesSpectator();
    dwtest::LoadTemplateAssetsFromRegistry();
    Spectator::Init();
}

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
    StartSpectatorWithTemplates();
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

// The results list on the observer's screen takes a finger on each of its
// buttons: the scene's popup stays hidden, its full-screen shade off, until
// a popup opens, and then lies over the list.
TEST(SpectatorViewsSceneTest, TheResultsButtonsTakeFingersAndTheScenesPopupCoversThemOnlyWhenOpen) {
    dw::test::CapturedLog log; // holds the engine
    StartSpectatorWithTemplates();
    pf::Camera* camera = dwtest::MakeTouchCamera();
    BuildSpectatorViews(*camera->gameObject());
    const auto frames = [](int n) {
        for (int i = 0; i < n; ++i) pf::Engine::Current()->Step(1.f / 60.f);
    };
    frames(3);
    Ingame_Result_Players* list = Ingame_Result_Players::inst();
    ASSERT_NE(list, nullptr);
    IngamePanelManager::Instance().openPanel(list);
    auto* panel = list->GetComponent<pf::ui::Panel>();
    for (int i = 0; i < 600 && panel->FinalAlpha() < 1.f; ++i) frames(1);
    ASSERT_GE(panel->FinalAlpha(), 1.f);
    for (const char* name : {"Btn_Detail", "Btn_Left", "Btn_Close"}) {
        pf::SceneObject* button = list->transform()->Find(name)->gameObject();
        pf::SceneObject* reached = dwtest::FingerReaches(button, camera);
        EXPECT_EQ(reached, button) << name << " reached " << (reached ? reached->Name() : "nothing");
    }

    SpectateCommonUI::inst()->OnClickGiveUp();
    frames(30);
    pf::SceneObject* left = list->transform()->Find("Btn_Left")->gameObject();
    pf::SceneObject* reached = dwtest::FingerReaches(left, camera);
    ASSERT_NE(reached, nullptr);
    EXPECT_NE(reached, left) << "the open popup lies over the list";
    Spectator::Destroy();
    frames(1);
    dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
    dw::BackKeyStatusInScence() = BackKeyStatus::NONE;
}

// The detail view after it leaves the screen in each way the scene can end
// it: the hub keeps none of its handlers, and the events raised afterwards
// reach none of its parts (a handler left behind on a destroyed panel is a
// use after free the sanitizers report; on a closed one, a wound icon shown
// on a hidden panel).
TEST(SpectatorViewsSceneTest, ADetailViewDestroyedOrClosedLeavesNothingOnTheHub) {
    using spectator_model_test::Player;
    using Duskwarden::Model::BattleActionType;
    using Duskwarden::Model::WoundType;
    const auto frames = [](int n) {
        for (int i = 0; i < n; ++i) pf::Engine::Current()->Step(1.f / 60.f);
    };
    // The bar refuses a second switch for a second.
    const auto toggle = [&frames](SpectateCommonUI& bar) {
        frames(70);
        bar.OnClickToggle();
        frames(30);
    };
    struct Case {
        const char* what;
        std::function<void(SpectateCommonUI&, SpectatorDetailPanel&, pf::SceneObject& uiRoot)> end;
        bool destroyed;
    };
    const std::vector<Case> cases = {
        {"destroyed while open",
         [&](SpectateCommonUI& bar, SpectatorDetailPanel& detail, pf::SceneObject&) {
             toggle(bar);
             pf::Destroy(detail.gameObject());
         },
         true},
        {"destroyed with the scene's views while open",
         [&](SpectateCommonUI& bar, SpectatorDetailPanel&, pf::SceneObject& uiRoot) {
             toggle(bar);
             pf::Destroy(&uiRoot);
         },
         true},
        {"destroyed while it fades out",
         [&](SpectateCommonUI& bar, SpectatorDetailPanel& detail, pf::SceneObject&) {
             toggle(bar);
             frames(70);
             bar.OnClickToggle();
             pf::Destroy(detail.gameObject());
         },
         true},
        {"hidden and shown again while open, then closed",
         [&](SpectateCommonUI& bar, SpectatorDetailPanel&, pf::SceneObject& uiRoot) {
             toggle(bar);
             uiRoot.SetActive(false);
             frames(1);
             uiRoot.SetActive(true);
             toggle(bar);
         },
         false},
        {"closed in the frame it was first opened",
         [&](SpectateCommonUI&, SpectatorDetailPanel& detail, pf::SceneObject&) {
             detail.open();
             detail.close();
             frames(30);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dw::test::CapturedLog log; // holds the engine
        dwtest::StartInEmptyScene();
        spectator_model_test::InstallModelTables();
        RegisterFeaturesSpectator();
        Duskwarden::Model::MyInfoData record;
        record.observerPlayers = {Player(11), Player(12)};
        Spectator::Update(record, false);
        pf::SceneObject* uiRoot = pf::SceneObject::Create("UIRoot");
        BuildSpectatorViews(*uiRoot);
        frames(3);
        SpectateCommonUI* bar = SpectateCommonUI::inst();
        SpectatorDetailPanel* detail = SpectatorDetailPanel::inst();
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(detail, nullptr);
        // The side panel the detail view subscribes (its part from the start).
        Spectator_PlayerUI* side =
            ZuObjectFinder::FindComponent<Spectator_PlayerUI>(detail->gameObject(), "PlayerUI", false);
        ASSERT_NE(side, nullptr);
        pf::Ref<SpectatorDetailPanel> held(detail);
        c.end(*bar, *detail, *uiRoot);
        frames(2);
        ASSERT_EQ(held.Get() == nullptr, c.destroyed);

        SpectateEventManager& hub = Spectator::inst()->eventManager();
        EXPECT_FALSE(hub.OnUpdate.Contains(detail, &SpectatorDetailPanel::UpdateAll));
        EXPECT_FALSE(hub.OnReceiveLog.Contains(detail, &SpectatorDetailPanel::ReceiveMessage));
        EXPECT_FALSE(hub.OnFieldUpdate.Contains(side, &Spectator_PlayerUI::ChangeField));
        EXPECT_FALSE(hub.OnUpdatePlayerSkillStatus.Contains(side, &Spectator_PlayerUI::UpdateSkillStatus));
        EXPECT_FALSE(hub.OnRemovePlayerSkillStatus.Contains(side, &Spectator_PlayerUI::RemoveSkillStatus));
        // A wound of the followed player, an area effect where it stands, a
        // refresh, a move and a skill's end: each reached the open panel.
        hub.ReceiveLog(spectator_model_test::Action(BattleActionType::FIGHT_ADDITIONAL_EFFECT, 11, {}, "6"));
        Duskwarden::Model::BattleActionSet effect =
            spectator_model_test::Action(BattleActionType::FIELD_EFFECT, 12, {}, "12.5");
        effect.fieldType = spectator_model_test::kHarbor;
        effect.skillId = spectator_model_test::kEffectSkill;
        hub.ReceiveLog(effect);
        hub.UpdateAll();
        hub.UpdateFiled();
        hub.RemovePlayerSkillStatus(11, spectator_model_test::kCombatSkill);
        frames(2);
        if (!c.destroyed) {
            ASSERT_NE(side->statusIconPanel.Get(), nullptr);
            EXPECT_EQ(side->statusIconPanel->WoundIcon(WoundType::HEAD), nullptr) << "a closed panel shows no wound";
        }
        Spectator::Destroy();
        frames(1);
        GameDB::Clear();
    }
}

} // namespace
