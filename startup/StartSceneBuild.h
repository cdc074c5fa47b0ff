#pragma once
// The start scene (build index 0, "StartScene") as the game's build list
// makes it: register BuildStartScene as its builder.
//
//     pf::SceneManager::RegisterScene(0, "StartScene", BuildStartScene);
//
// The scene holds the root "StartSceneObject" (ZuStartSceneObject), the UI
// root "UI_Root" with its "Camera" (BuildUiRoot's: the main camera, reading
// the fingers), and under it the start screen
// "UIS_StartSceneUI" (the template of that name, registered by
// RegisterStartup): its labels, progress bar, boxes, the start scene's own
// loading, message-box and fade screens (the templates "UIG_Loading",
// "UIS_MessageBox" and "UIG_FadeInOut"), and one child per step
// (ZuUIS_StartSceneUI::kFullQueue), each carrying the component of the
// step's registered class. A class not registered leaves its child without
// a step, and the start-up stops there. The screen's start texts are the
// text asset "StartGameText" when one is registered.
namespace pf {
class Scene;
class SceneObject;
} // namespace pf

void BuildStartScene(pf::Scene& scene);

// The start screen's tree under the root (the template "UIS_StartSceneUI").
void BuildStartScreen(pf::SceneObject& root);
