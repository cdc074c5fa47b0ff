#include "tutorial/manager/ZuTutorialUI_TouchBackBG.h"

void ZuTutorialUI_TouchBackBG::OnClick() { _touch.Raise(); }
void ZuTutorialUI_TouchBackBG::OnSkip() {}
void ZuTutorialUI_TouchBackBG::SetSkipDepth(int) {}
void ZuTutorialUI_TouchBackBG::ActiveSkipButton(bool) {}
void ZuTutorialUI_TouchBackBG::SetBackgroundAlpha(float) {}
void ZuTutorialUI_TouchBackBG::Awake() {}
