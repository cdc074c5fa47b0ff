#include "expedition/session/scene/ExpeditionSceneBuild.h"

#include "expedition/session/ExpeditionHooks.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/SceneObject.h"

void BuildExpeditionScene(pf::Scene&) {
    pf::SceneObject* root = pf::SceneObject::CreateWith<Duskwarden::PvE::ZuPvEScene>("PvEScene");
    if (const auto& build = dw::ExpeditionHooks::Get().sceneUIBuild) build(*root);
}
