#pragma once
// The game's build list of scenes, by the numbers of ZuE_GAMESCENE_TYPE:
// - StartScene (0): the start scene's root and screen with its step children,
//   made by the start-up module's registration call.
// - LobbyScene (1): the lobby's own, registered by the lobby module
//   (RegisterLobbyStartUp): the root "LobbyRoot" with ZuLobbySceneObject.
// - Ingame (2): the battle scene with its HUD (BuildBattleScene). Entered on
//   a scenario's session (a scenario's scene change), it is the scripted
//   battle as in the prologue's scene, with the scenario interpreter
//   "Scenario" under the main camera, beside the door, instead of the
//   prologue's root.
// - ZovuzaStory (5): the season-pass stories' scene, a root
//   "ZovuzaStoryRoot" beside which the story engine makes its own.
// - PrologueTutorial (6): the prologue's scripted battle with no server: the
//   battle scene (BuildBattleScene, its UI root the UI manager's, under
//   whose camera the tutorial manager places the prologue), the area
//   picture and effect layer, the door as the current door, no battle
//   intro; and the root "TutorialRoot", which logs
//   "PrologueTutorial: tutorial root started".
// - PvE (8): the expedition scene (BuildExpeditionScene).
// - StoryTool (9), in a development build only: the story tool's template
//   (ZovuzaStoryTool::TemplatePath), its menu listing the data folder's
//   story and sample scripts and playing the one picked. The developer
//   console's "storytool" loads it.
//
// The demonstration list (RegisterDemoScenes in ClientApp.h) stays for the
// frame loop's own tests, which run without a server.
namespace app {

void RegisterGameScenes();

} // namespace app
