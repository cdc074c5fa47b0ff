// The screen root's least layout in the expedition scene as the client
// builds it: the root finds the map, spot choice and search screens in it, the map
// holds the 22 areas of fields 201 to 222, and an area, a spot card's ready
// button and the field view's stance popup answer a click as a touch would.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "expedition/explore/map/ZuUIP_ExpeditionUI.h"
#include "expedition/explore/map/ZuUIP_Expedition_SelectSpotUI.h"
#include "expedition/explore/map/ZuUIP_MapUI.h"
#include "expedition/explore/scene/SceneUILayout.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/search/ZuUIP_SearchUI.h"
#include "expedition/explore/search/ZuUIP_Search_FieldUI.h"
#include "expedition/explore/search/ZuUIP_Search_StancePopUpUI.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Finding.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UiCamera.h"
#include "tests/expedition/NoticeSceneFixture.h"

namespace dwtest {
namespace {

using Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuUIP_MapItemUI;
using Duskwarden::PvE::ZuUIP_SceneUI;

// The battle screen's class lies above the exploration; the root finds
// whatever the application registered under its name.
class LayoutBattleScreen : public ::ZuUIComponent {};

// The layout is the client's scene's: the scene is built again with it.
class SceneUILayoutTest : public NoticeSceneFixture {
protected:
    SceneUILayoutTest() {
        if (!pf::TypeRegistry::Find("ZuUIP_BattleUI")) {
            pf::TypeRegistry::Register<LayoutBattleScreen, ::ZuUIComponent>("ZuUIP_BattleUI");
            ownBattleType_ = true;
        }
        // The screen root with its least layout, without the screens' own
        // parts.
        pf::SceneManager::RegisterScene(kPvE, "PvE", [](pf::Scene& scene) {
            BuildExpeditionSceneWith(scene, {.screenRoot = true, .layout = true, .screenParts = false});
        });
        pf::SceneManager::LoadScene(kPvE);
        Step();
        ZuPvEScene::AddReceiver(inbox.get()); // the scene built again has a bus of its own
        const ZuPvEScene* scene = pf::FindObjectOfType<ZuPvEScene>(true);
        ui = scene ? scene->p_SceneUI() : nullptr;
        if (ui) ui->Initialize();
    }
    int SentToScene(ZuE_EVENT_MESSAGE_ID id) {
        Step(3);
        int n = 0;
        for (const auto& m : toScene) n += m.eventId == static_cast<std::int32_t>(id);
        return n;
    }
    // Other suites register their own battle screen under the name.
    ~SceneUILayoutTest() override {
        if (ownBattleType_) pf::TypeRegistry::Forget("ZuUIP_BattleUI");
    }
    ZuUIP_SceneUI* ui = nullptr;

private:
    bool ownBattleType_ = false;
};

TEST_F(SceneUILayoutTest, TheRootFindsTheMapTheSpotChoiceAndTheSearchScreen) {
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->p_uiExpedition(), nullptr);
    ASSERT_NE(ui->p_uiExpedition()->p_uiMiniMap(), nullptr);
    EXPECT_NE(ui->p_uiExpedition()->p_uiSurvivalDay(), nullptr);
    ASSERT_NE(ui->p_uiExpedition()->p_uiSelectSpot(), nullptr);
    const auto* search = ui->p_uiSearch();
    ASSERT_NE(search, nullptr);
    EXPECT_NE(search->p_uiField(), nullptr);
    EXPECT_NE(search->p_uiRadar(), nullptr);
    EXPECT_NE(search->p_uiMultipleItem(), nullptr);
    EXPECT_NE(search->p_uiBattleStartUI(), nullptr);
    EXPECT_NE(search->p_uiSearchEndUI(), nullptr);
    EXPECT_NE(ui->p_uiBattle(), nullptr) << "the battle screen by its registered type name";

    // Areas "1" to "22" are fields 201 to 222; none beyond.
    const auto* map = ui->p_uiExpedition()->p_uiMiniMap();
    for (std::int32_t field : {201, 211, 222}) {
        const ZuUIP_MapItemUI* area = map->GetFieldByType(field);
        ASSERT_NE(area, nullptr) << field;
        EXPECT_EQ(area->gameObject()->Name(), std::to_string(field - 200));
    }
    EXPECT_EQ(map->GetFieldByType(223), nullptr);
    EXPECT_EQ(map->GetFieldByType(200), nullptr);

    // Each slot offers the three spot cards, each with its ready button.
    const auto* spot = ui->p_uiExpedition()->p_uiSelectSpot();
    for (const auto* slot : {&spot->p_uiSpot_01(), &spot->p_uiSpot_02()}) {
        ASSERT_EQ(slot->size(), 3u);
        for (const auto& [kind, card] : *slot) {
            ASSERT_NE(card.gameObject(), nullptr);
            EXPECT_NE(card.gameObject()->transform()->Find("Button_Selected"), nullptr);
        }
    }
}

TEST_F(SceneUILayoutTest, AClickedAreaAsksTheSceneForItsField) {
    ASSERT_NE(ui, nullptr);
    const ZuUIP_MapItemUI* area = ui->p_uiExpedition()->p_uiMiniMap()->GetFieldByType(201);
    ASSERT_NE(area, nullptr);
    ui->p_uiExpedition()->SetActive(true); // the map shows, as the run's start shows it
    toScene.clear();
    wall.Advance(pf::TimeSpan::FromSeconds(1.0)); // past the button's double-click guard
    pf::ui::UiCamera::Notify(area->gameObject(), pf::ui::UiEventKind::Click);
    EXPECT_EQ(SentToScene(ZuE_EVENT_MESSAGE_ID::EXPEDITION_SELECT_FIELD), 1);
}

// The stance button opens the field view's stance popup: a stance posts the
// change to the scene and closes it, the close button only closes it.
TEST_F(SceneUILayoutTest, TheFieldViewsStancePopupChoosesAStanceOrCloses) {
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->p_uiSearch(), nullptr);
    Duskwarden::PvE::ZuUIP_Search_FieldUI* field = ui->p_uiSearch()->p_uiField();
    ASSERT_NE(field, nullptr);
    Duskwarden::PvE::ZuUIP_Search_StancePopUpUI* popup = field->p_uiStancePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->gameObject()->ActiveSelf()) << "hidden until the stance button opens it";
    ui->p_uiSearch()->SetActive(true); // the search screen shows, as a district's entry shows it
    const struct {
        const char* button;
        int posted;
    } cases[] = {{"SpeedStance", 1}, {"NomalStance", 1}, {"Button_Close", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        pf::Transform* button = popup->transform()->Find(c.button);
        ASSERT_NE(button, nullptr);
        popup->SetActive(true);
        toScene.clear();
        wall.Advance(pf::TimeSpan::FromSeconds(1.0)); // past the button's double-click guard
        pf::ui::UiCamera::Notify(button->gameObject(), pf::ui::UiEventKind::Click);
        EXPECT_EQ(SentToScene(ZuE_EVENT_MESSAGE_ID::SEARCH_CHANGE_STANCE), c.posted);
        EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    }
}

} // namespace
} // namespace dwtest
