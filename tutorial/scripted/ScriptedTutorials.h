#pragma once
// The lobby's scripted tutorials: their component types, their templates
// ("TutorialUI_Research", "TutorialUI_Advanced_FirstClassGuide",
// "TutorialUI_Advanced_SecondClassGuide", "TutorialUI_NickNameItemGuide",
// "TutorialUI_PVEGuide", "TutorialUI_CombatTrainingGuide") and the role of
// the lobby screens they need.
void RegisterScriptedLobbyTutorials();
