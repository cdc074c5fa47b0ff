// The client's expedition scene: below its root the screen root with its
// least layout and every screen's part, made by the scene's own build in the
// order the root needs them, so the root finds each as it initialises.
#include <gtest/gtest.h>

#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/battle/ZuUIP_BattleUI.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Finding.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "tests/expedition/NoticeSceneFixture.h"

namespace dwtest {
namespace {

using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuUIP_BattleUI;
using Duskwarden::PvE::ZuUIP_SceneUI;

class ClientExpeditionSceneTest : public NoticeSceneFixture {
protected:
    ClientExpeditionSceneTest() {
        RegisterExpeditionScreens();
        pf::SceneManager::RegisterScene(kPvE, "PvE", BuildExpeditionScene);
        pf::SceneManager::LoadScene(kPvE);
        Step();
        ZuPvEScene::AddReceiver(inbox.get()); // the scene built again has a bus of its own
        const ZuPvEScene* scene = pf::FindObjectOfType<ZuPvEScene>(true);
        ui = scene ? scene->p_SceneUI() : nullptr;
        if (ui) ui->Initialize();
    }
    ZuUIP_SceneUI* ui = nullptr;
};

TEST_F(ClientExpeditionSceneTest, TheRootFindsTheLaidOutScreensAndEveryScreensPart) {
    ASSERT_NE(ui, nullptr);
    EXPECT_NE(ui->p_uiExpedition(), nullptr) << "the layout's map";
    EXPECT_NE(ui->p_uiSearch(), nullptr) << "the layout's search screen";
    // The layout's battle screen, made by its registered type name, gets its
    // parts only when they are added after the layout.
    auto* battle = dynamic_cast<ZuUIP_BattleUI*>(ui->p_uiBattle());
    ASSERT_NE(battle, nullptr);
    for (const char* part : {"CardUI", "EnemyUI", "CombatActionUI", "ResultUI"})
        EXPECT_NE(battle->transform()->Find(part), nullptr) << part;
    EXPECT_NE(ui->p_uiBattleTeamInfo(), nullptr);
    EXPECT_NE(ui->p_uiBattlePreparation(), nullptr);
    EXPECT_NE(ui->p_uiCursor(), nullptr);
    EXPECT_NE(ui->p_resultUIWin(), nullptr);
    EXPECT_NE(ui->p_resultUILose(), nullptr);
    EXPECT_NE(ZuUIP_SceneUI::p_teamUIInfoPopup(), nullptr);
    EXPECT_NE(pf::Camera::FindCameraForLayer(ui->gameObject()->Layer()), nullptr);
}

} // namespace
} // namespace dwtest
