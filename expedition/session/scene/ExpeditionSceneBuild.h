#pragma once
// The expedition scene (ZuE_GAMESCENE_TYPE::PvE): its root "PvEScene" with
// ZuPvEScene, and below it the screens' part, which the screens' module
// builds through dw::ExpeditionHooks::sceneUIBuild.
namespace pf {
class Scene;
} // namespace pf

void BuildExpeditionScene(pf::Scene& scene);
