#pragma once
// The expedition scene with a bare screen root below its root, where the
// scene looks for it as it starts: what the scene asks of its screens lands on
// a real root that holds none of them. A scene whose build already made the
// root keeps that one.
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"

namespace dwtest {

inline void BuildExpeditionSceneWithScreenRoot(pf::Scene& scene) {
    using Duskwarden::PvE::ZuUIP_SceneUI;
    BuildExpeditionScene(scene);
    pf::SceneObject* root = pf::SceneObject::Find("PvEScene");
    if (!root || root->transform()->Find(ZuUIP_SceneUI::OBJECT_NAME)) return;
    pf::CreateChild(*root, ZuUIP_SceneUI::OBJECT_NAME, pf::TemplateRoot::UI)->AddComponent<ZuUIP_SceneUI>();
}

} // namespace dwtest
