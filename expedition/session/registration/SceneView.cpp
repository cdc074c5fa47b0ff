/*
 * Registers a describer for the expedition scene that ignores the scene passed in and describes
 * the run manager ZuPvEScene gives when called.
 */
#include "expedition/session/registration/ExpeditionSessionRegistrationParts.h"

#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/scene/ZuPvESceneView.h"
#include "platform/engine/HeadlessView.h"

void RegisterExpeditionSceneView() {
    using Duskwarden::PvE::ZuPvEScene;
    pf::HeadlessView::RegisterDescriber<ZuPvEScene>(
        [](const ZuPvEScene&) { return Duskwarden::PvE::DescribeExpeditionRun(ZuPvEScene::p_sGameManager()); });
}
