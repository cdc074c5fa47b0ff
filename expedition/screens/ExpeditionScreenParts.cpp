#include "expedition/screens/ExpeditionScreenParts.h"

#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/screens/battle/ZuPvECursorUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI.h"
#include "expedition/screens/preparation/ZuUIP_BattlePreparationUI.h"
#include "expedition/screens/result/ZuUIP_ResultUI.h"
#include "expedition/screens/team/ZuUIP_ExpeditionTeamUI.h"
#include "expedition/screens/team/ZuUIP_TeamUI.h"
#include "expedition/screens/team/ZuUIP_TeamUI_InfoPopup.h"
#include "platform/engine/Camera.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UiCamera.h"

namespace {
constexpr const char* kScreensCursorName = "UIP_Cursor";
constexpr const char* kScreensCameraName = "UICamera";
// The screens are laid out in pixels of a 1280 by 720 screen around the
// origin; the camera looks at them from in front.
constexpr float kScreensHalfHeight = 360.f;
constexpr float kScreensCameraDistance = 100.f;
constexpr float kScreensTeamPanelX = -530.f;
} // namespace

void BuildExpeditionScreenParts(pf::SceneObject& sceneRoot) {
    using namespace Duskwarden::PvE;
    pf::Transform* rootTransform = sceneRoot.transform()->Find(ZuUIP_SceneUI::OBJECT_NAME);
    if (!rootTransform) return;
    pf::SceneObject& root = *rootTransform->gameObject();

    // The battle screen's object gets the parts and buttons it looks for.
    if (auto* battle = root.GetComponentInChildren<ZuUIP_BattleUI>(true))
        ZuUIP_BattleUI::BuildLayout(*battle->gameObject());
    // The map's team strip gets the panel's three entries.
    if (auto* strip = root.GetComponentInChildren<ZuUIP_ExpeditionTeamUI>(true))
        ZuUIP_TeamUI::BuildLayout(*strip->gameObject());
    // The search and battle HUD's panel, with its three entries and the
    // choice's cancel button.
    if (!rootTransform->Find(ZuUIP_SceneUI::CHILD_TEAM_INFO)) {
        pf::SceneObject* panel = pf::CreateChild(root, ZuUIP_SceneUI::CHILD_TEAM_INFO, pf::TemplateRoot::UI);
        // Down the screen's left edge, clear of the popups in the middle.
        panel->transform()->SetLocalPosition(pf::Vector3{kScreensTeamPanelX, 0.f, 0.f});
        ZuUIP_TeamUI::BuildLayout(*panel);
        panel->AddComponent<ZuUIP_TeamUI>();
    }
    // The root finds the unit info popup by its type name below itself.
    if (!root.GetComponentInChildren<ZuUIP_TeamUI_InfoPopup>(true))
        ZuUIP_TeamUI_InfoPopup::BuildTemplate(
            *pf::CreateChild(root, ZuUIP_TeamUI_InfoPopup::OBJECT_NAME, pf::TemplateRoot::UI));
    // The two result screens, found by their names.
    ZuUIP_ResultUI::BuildLayout(*pf::CreateChild(root, ZuUIP_SceneUI::CHILD_RESULT_WIN, pf::TemplateRoot::UI), true);
    ZuUIP_ResultUI::BuildLayout(*pf::CreateChild(root, ZuUIP_SceneUI::CHILD_RESULT_LOSE, pf::TemplateRoot::UI), false);
    // A finger on a hand card is followed by the cursor, which the root
    // finds by its type name, and the cursor tells what lies under the
    // finger through the camera that shows the screens' layer: a scene
    // without either could not play a card by touch.
    if (!root.GetComponentInChildren<ZuPvECursorUI>(true))
        pf::CreateChild(root, kScreensCursorName, pf::TemplateRoot::UI)->AddComponent<ZuPvECursorUI>();
    // The same camera hit-tests the widget kit's colliders, so the screens'
    // buttons take the finger that lands on them.
    if (!pf::Camera::FindCameraForLayer(root.Layer())) {
        pf::SceneObject* eye = pf::CreateChild(sceneRoot, kScreensCameraName, pf::TemplateRoot::UI);
        pf::Camera* camera = eye->AddComponent<pf::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(kScreensHalfHeight);
        camera->transform()->SetLocalPosition(pf::Vector3{0.f, 0.f, -kScreensCameraDistance});
        eye->AddComponent<pf::ui::UiCamera>();
    }
    // The preparation screen, found by its class.
    if (!rootTransform->Find(ZuUIP_BattlePreparationUI::OBJECT_NAME))
        ZuUIP_BattlePreparationUI::BuildLayout(
            *pf::CreateChild(root, ZuUIP_BattlePreparationUI::OBJECT_NAME, pf::TemplateRoot::UI));
}
