#pragma once
// The battle scene (ZuE_GAMESCENE_TYPE::Ingame): its UI root and camera,
// the scene's popup, the touch area behind open panels, the main HUD from
// its template "UI/Ingame_Basic", and the battle's own managers. The UI root
// becomes the UI manager's root, whose camera is the scene's main camera.
namespace pf {
class Scene;
} // namespace pf

void BuildBattleScene(pf::Scene& scene);
