#include "tutorial/manager/ZuTutorialUI.h"

#include "tutorial/ZuTutorialManager.h"
#include "tutorial/manager/ZuTutorialUI_Dialogue.h"
#include "tutorial/manager/ZuTutorialUI_TouchBackBG.h"
#include "tutorial/manager/ZuUIT_FadeInOut.h"

ZuTutorialUI_Dialogue* ZuTutorialUI::p_messageBox() { return _messageBox.Get(); }
ZuUIT_FadeInOut* ZuTutorialUI::p_fadeInOut() { return _fadeInOut.Get(); }
pf::SceneObject* ZuTutorialUI::p_goCusor() { return _goCusor.Get(); }
void ZuTutorialUI::SetStartFunc(Callback start, Callback update, float delay) {
    _startFunc = std::move(start);
    _updateFunc = std::move(update);
    _delay = delay;
}
void ZuTutorialUI::StartTutorial() {}
void ZuTutorialUI::NextStep(Callback, Callback, float) {}
void ZuTutorialUI::ChangeStep(Callback, Callback, float) {}
void ZuTutorialUI::SetPanelDepth(pf::SceneObject*) {}
void ZuTutorialUI::SetPanelDepth(pf::SceneObject*, int) {}
pf::SceneObject* ZuTutorialUI::FindUI(pf::SceneObject*, const std::string&) { return nullptr; }
pf::SceneObject* ZuTutorialUI::FocusUI(pf::SceneObject*, Callback, E_DIRECTION, float, float) { return nullptr; }
void ZuTutorialUI::AddButtonUI(pf::SceneObject*, pf::SceneObject*, Callback, bool) {}
pf::SceneObject* ZuTutorialUI::LocateGuideArrow(pf::SceneObject*, E_DIRECTION, float, float) { return nullptr; }
void ZuTutorialUI::RemoveCollider(pf::SceneObject*) {}
void ZuTutorialUI::FocusUIAllHide() {}
void ZuTutorialUI::SetActiveColliderFocusUI(bool) {}
void ZuTutorialUI::SetCursorUI(pf::SceneObject*, float, float) {}
void ZuTutorialUI::SetCursorUIPosition(float, float) {}
void ZuTutorialUI::EndTutorial(Callback) {}
void ZuTutorialUI::CloseTutorial() { ZuTutorialManager::Instance().Remove(p_key); }
void ZuTutorialUI::TutorialOnBack() {}
void ZuTutorialUI::StartStory(const std::string&, Callback, bool, const StoryVariables&) {}
void ZuTutorialUI::Awake() {}
void ZuTutorialUI::Update() {}
void ZuTutorialUI::_AllHide() {}
pf::SceneObject* ZuTutorialUI::_FocusUI(pf::SceneObject*) { return nullptr; }
pf::Routine ZuTutorialUI::C_ChangeStep(Callback, Callback, float) { co_return; }
pf::SceneObject* ZuTutorialUI::FocusUIWithoutClick(pf::SceneObject*, bool) { return nullptr; }
