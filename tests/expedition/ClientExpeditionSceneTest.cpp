// The client's expedition scene: below its root the screen root with its
// least layout and every screen's part, made by the scene's own build in the
// order the root needs them, so the root finds each as it initialises; the
// search screen's lantern and district picture as the client makes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/presentation/BattlePresentationRegistration.h"
#include "battle/presentation/effects/LanternFX_PlayControl.h"
#include "core/config/ZuConstants.h"
#include "core/input/OvikInput.h"
#include "expedition/explore/input/ZuPvECommandOverlay.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/search/ZuUIP_SearchUI.h"
#include "expedition/explore/search/ZuUIP_Search_BackgroundEffect.h"
#include "expedition/explore/search/ZuUIP_Search_FieldUI.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/battle/ZuUIP_BattleUI.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Finding.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "tests/expedition/NoticeSceneFixture.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"

namespace dwtest {
namespace {

using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuUIP_BattleUI;
using Duskwarden::PvE::ZuUIP_Search_BackgroundEffect;
using Duskwarden::PvE::ZuUIP_Search_FieldUI;
using Duskwarden::PvE::ZuUIP_SceneUI;

// A bundle's template entry names a template the client builds; the resource
// manager serves the registered one whose last path segment is that name.
pf::Template* ClientSceneRegisteredTemplate(const std::string& name) {
    for (const std::string& path : pf::Resources::PathsUnder("")) {
        const std::size_t slash = path.rfind('/');
        if (path.substr(slash == std::string::npos ? 0 : slash + 1) == name)
            return pf::Resources::Load<pf::Template>(path);
    }
    return nullptr;
}

class ClientExpeditionSceneTest : public NoticeSceneFixture {
protected:
    ClientExpeditionSceneTest() {
        dwtest::CoreRoles().Resources().loadTemplateAsset = ClientSceneRegisteredTemplate;
        RegisterBattlePresentation();
        RegisterExpeditionScreens();
        pf::SceneManager::RegisterScene(kPvE, "PvE", BuildExpeditionScene);
        pf::SceneManager::LoadScene(kPvE);
        Step();
        ZuPvEScene::AddReceiver(inbox.get()); // the scene built again has a bus of its own
        const ZuPvEScene* scene = pf::FindObjectOfType<ZuPvEScene>(true);
        ui = scene ? scene->p_SceneUI() : nullptr;
        if (ui) ui->Initialize();
    }
    ~ClientExpeditionSceneTest() override { dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr; }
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
    for (const char* part : {"Anchor_B/UIP_Battle_CardUI", "EnemyUI", "CombatActionUI", "ResultUI"})
        EXPECT_NE(battle->transform()->Find(part), nullptr) << part;
    EXPECT_NE(ui->p_uiBattleTeamInfo(), nullptr);
    EXPECT_NE(ui->p_uiBattlePreparation(), nullptr);
    EXPECT_NE(ui->p_uiCursor(), nullptr);
    EXPECT_NE(ui->p_resultUIWin(), nullptr);
    EXPECT_NE(ui->p_resultUILose(), nullptr);
    EXPECT_NE(ZuUIP_SceneUI::p_teamUIInfoPopup(), nullptr);
    EXPECT_NE(pf::Camera::FindCameraForLayer(ui->gameObject()->Layer()), nullptr);
}

// The desktop key hints find their buttons under the names the screens carry;
// only the craft popup's rows, which the popup makes when it lists the items
// a material leads to, are not there yet when the hints are built.
TEST_F(ClientExpeditionSceneTest, EachDesktopKeyHintFindsItsButtonOnTheScreens) {
    ASSERT_NE(ui, nullptr);
    // The hint's label is made from its registered template, as the client's
    // resource manager makes it.
    dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
        const pf::Template* source = ClientSceneRegisteredTemplate(name);
        return source ? pf::BuildTemplate(source) : nullptr;
    };
    const auto& hints = ZuConstants::Command::COMMAND_PVE_LIST();
    for (const auto& hint : hints) Duskwarden::Input::OvikInputManager::SetInput(hint.actionCode, {"F1"});
    const std::string rows = "UIP_CraftPopUp(Clone)/Craft/TopItem/ScrollView_TopItem/Grid/UIP_ItemPopup_TopItem(Clone)";
    dw::test::LogLines log;
    const Duskwarden::PvE::ZuPvECommandOverlay overlay(ui->gameObject());

    std::vector<std::string> missing;
    for (const auto& hint : hints) {
        const std::string path(hint.path);
        SCOPED_TRACE(path);
        pf::Transform* target = ui->transform()->Find(path);
        if (!target) {
            missing.push_back("Failed to find child from " + path);
            continue;
        }
        EXPECT_NE(target->Find("OverlayCommand_F1"), nullptr);
    }
    EXPECT_EQ(missing, (std::vector<std::string>{"Failed to find child from " + rows + "0",
                                                 "Failed to find child from " + rows + "1",
                                                 "Failed to find child from " + rows + "2",
                                                 "Failed to find child from " + rows + "3"}));
    EXPECT_EQ(log.Errors(), missing);
    EXPECT_EQ(overlay.p_labelCount(), static_cast<int>(hints.size() - missing.size()));
    Duskwarden::Input::OvikInputManager::Clear();
    dwtest::CoreRoles().Resources().loadInstantiate = {};
}

TEST_F(ClientExpeditionSceneTest, AStepSwingsTheBasicLanternAndSlidesAndBlursTheDistrictPicture) {
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->p_uiSearch(), nullptr);
    ZuUIP_Search_FieldUI* field = ui->p_uiSearch()->p_uiField();
    ASSERT_NE(field, nullptr);
    ZuUIP_Search_BackgroundEffect* bg = field->p_backgroundEffectUI();
    ASSERT_NE(bg, nullptr) << "the scene holds the district picture";
    ASSERT_TRUE(bg->p_isInit());
    ASSERT_NE(bg->p_shaderBg(), nullptr);
    ASSERT_NE(bg->p_spriteRendererBg(), nullptr);
    EXPECT_EQ(bg->p_spriteRendererBg()->GetMaterial()->GetShader()->Name(), "Ovik_Shader/Search");
    EXPECT_FLOAT_EQ(bg->GetFloat("_UVCorrection"), 0.2f);
    EXPECT_FLOAT_EQ(bg->GetFloat("_Duration1"), 0.3f);
    LanternFX_PlayControl* lantern = field->p_uiLantern();
    ASSERT_NE(lantern, nullptr) << "the basic lantern, for a player without one of their own";
    EXPECT_EQ(lantern->gameObject()->Name().rfind("Basic_Lantern", 0), 0u) << lantern->gameObject()->Name();
    EXPECT_FALSE(lantern->gameObject()->ActiveSelf()) << "made stopped";

    ui->p_uiSearch()->SetActive(true); // as when the party enters a district
    field->PlaySearchEff();            // a step in the normal stance: 1.2 s
    Step();
    ASSERT_TRUE(lantern->gameObject()->ActiveSelf()) << "it swings while the party walks";
    ASSERT_NE(lantern->animator.Get(), nullptr);
    EXPECT_FLOAT_EQ(lantern->animator->Speed(), 1.0f / 1.2f);
    Step(36); // about half of the step
    EXPECT_GT(bg->GetFloat("_Duration1"), 0.4f);
    EXPECT_LT(bg->GetFloat("_Duration1"), 0.7f);
    EXPECT_GT(bg->GetFloat("_MovingTime"), 0.1f) << "the picture slides";
    Step(60);
    EXPECT_FLOAT_EQ(bg->GetFloat("_MovingTime"), 0.5f);
    EXPECT_FLOAT_EQ(bg->GetFloat("_BlendTime"), 1.0f) << "and ends blurred";
    EXPECT_FALSE(lantern->gameObject()->ActiveSelf()) << "the lantern stops with the step";
}

} // namespace
} // namespace dwtest
