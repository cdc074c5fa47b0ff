#include "tutorial/manager/ZuTutorialUI_Dialogue.h"

void ZuTutorialUI_Dialogue::AddMessage(const std::vector<MessageInfo>&, Callback) {}
void ZuTutorialUI_Dialogue::AddMessage(const MessageInfo&, Callback) {}
void ZuTutorialUI_Dialogue::SetPositionSide(E_DIRECTION) {}
void ZuTutorialUI_Dialogue::SetPostionTarget(pf::SceneObject*, E_DIRECTION, float, float) {}
void ZuTutorialUI_Dialogue::MovePosition() {}
void ZuTutorialUI_Dialogue::SetMessageBoxDepth(int) {}
void ZuTutorialUI_Dialogue::Close() {}
void ZuTutorialUI_Dialogue::OnClick() {}
void ZuTutorialUI_Dialogue::FinishType() {}
void ZuTutorialUI_Dialogue::Awake() {}
void ZuTutorialUI_Dialogue::OnEnable() {}
void ZuTutorialUI_Dialogue::OnDisable() {}
void ZuTutorialUI_Dialogue::Update() {}
void ZuTutorialUI_Dialogue::SetMessage() {}
void ZuTutorialUI_Dialogue::SetMessageInfo(const MessageInfo*) {}
pf::Routine ZuTutorialUI_Dialogue::Show(MessageInfo) { co_return; }
pf::Routine ZuTutorialUI_Dialogue::FinishDialogue() { co_return; }
