/*
 * Builds the scene's object tree under one root, with the options deciding how much of the screens
 * hangs below it; the short form passes the default options and so builds every part.
 */
#include "expedition/session/scene/ExpeditionSceneBuild.h"

#include "expedition/explore/scene/SceneUILayout.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/screens/ExpeditionScreenParts.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"

void BuildExpeditionScene(pf::Scene& scene) { BuildExpeditionSceneWith(scene, {}); }

void BuildExpeditionSceneWith(pf::Scene&, const ExpeditionSceneOptions& options) {
    using Duskwarden::PvE::ZuUIP_SceneUI;
    pf::SceneObject* root = pf::SceneObject::CreateWith<Duskwarden::PvE::ZuPvEScene>("PvEScene");
    // Returning here leaves the other two options unread, so {false, true, true} builds the same
    // bare root as WithoutScreens.
    if (!options.screenRoot) return;
    pf::SceneObject* sceneUI = pf::CreateChild(*root, ZuUIP_SceneUI::OBJECT_NAME, pf::TemplateRoot::UI);
    sceneUI->AddComponent<ZuUIP_SceneUI>();
    if (options.layout) {
        Duskwarden::PvE::BuildSearchBackground(*root);
        Duskwarden::PvE::BuildSceneUILayout(*sceneUI);
    }
    if (options.screenParts) BuildExpeditionScreenParts(*root);
}
