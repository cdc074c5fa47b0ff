#pragma once
// Builders of the parts every scripted tutorial shares, made under the
// tutorial object on first use. Their names are the ones the tutorial base
// looks for; sizes are the design screen's (1280 x 720).
namespace pf {
class SceneObject;
}

namespace TutorialUITemplates {

// "TutorialUI_TouchBackBG": the full-screen dimmer "BTN_TouchBG" and the
// anchor "TopRigth" (with the skip button's panel) holding "BTN_Skip".
void BuildTouchBackBG(pf::SceneObject& root);
// "TutorialUI_Dialogue" and "TutorialUI_DialogueInGame": a panel with a
// collider the box's touches reach, the background "Spr_SelectMiddle", the
// name "Label_Name", the text "Label_Text" with its typewriter and the face
// "Tex". The battle form is narrower, to leave the HUD's sides free.
void BuildDialogue(pf::SceneObject& root);
void BuildDialogueInGame(pf::SceneObject& root);
// "UIT_FadeInOut": a transparent full-screen panel. It takes no touch, so
// the transparent overlay never blocks the screen under it.
void BuildFadeInOut(pf::SceneObject& root);
// "TutorialUI_Cursor" and "TutorialUI_GuideArrow": a panel with one sprite.
void BuildCursor(pf::SceneObject& root);
void BuildGuideArrow(pf::SceneObject& root);

} // namespace TutorialUITemplates
