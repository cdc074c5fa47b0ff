/*
 * Switches a screen between its parts and passes entering, leaving and the back key on to them.
 * Parts are looked up by id in UIPartList, and curPart names the one that ChangeScene showed last
 * and that OnBack asks.
 */
#include "ui/ZuUIScene.h"

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/EnumTable.h"

void ZuUIScene::Awake() {
    ScriptBehaviour::Awake();
    pf::SceneObject& self = *gameObject();
    // Both slots are filled before _OnCreate, so that WillNotPlayFade and WillNotPlayNotch can
    // empty them there.
    _fade = dw::LiveSlotOf(dw::FindOrAddFade(self));
    _notch = dw::LiveSlotOf(dw::FindOrAddNotch(self));
    _OnCreate();
    _OnBegin();
}

void ZuUIScene::ChangeScene(ZuE_UI_PART iPrevPartType, ZuE_UI_PART iPartType) {
    if (iPrevPartType != iPartType)
        if (ZuUIPart* prev = GetPart(iPrevPartType)) prev->_ClosePart();
    AllHide();
    // Recorded before ShowPart, so the part's _ChangePart already reads the new id from p_curPart.
    // Choosing the current part again skips its _ClosePart but still hides it, shows it and runs
    // _ChangePart.
    curPart = iPartType;
    ShowPart(curPart);

    // A tab change inside the current screen ends here.
    if (sceneType == ZuUIManager::Instance().p_curUIScene()) return;

    if (dw::IUINotch* notch = _notch.Get()) notch->UpdateAnchor();
    _ChangeScene(curPart);
    if (dw::IUIFade* fade = _fade.Get()) fade->PlayFade(0.0f, 1.0f, FADE_TIME, {});
}

void ZuUIScene::CloseScene() {
    // The parts are already inactive when their _ClosePart hooks run.
    AllHide();
    AllClose();
    if (auto* resources = dw::RoleOf<dw::CoreResources>()) resources->ClearScreenPreloads();
    _CloseScene();
}

bool ZuUIScene::OnBack() {
    if (_OnBack()) return true;
    if (ZuUIPart* part = GetPart(curPart)) return part->_OnBack();
    return false;
}

void ZuUIScene::AllHide() {
    for (auto& [id, part] : UIPartList)
        if (part) part->Show(false);
}

void ZuUIScene::AllClose() {
    // A part's close hook may not change the list under the walk.
    for (const pf::Ref<ZuUIPart>& part : UIPartList.Values())
        if (part) part->_ClosePart();
}

void ZuUIScene::ShowPart(ZuE_UI_PART type) {
    ZuUIPart* part = GetPart(type);
    if (!part) return;
    part->Show(true);
    part->_ChangePart();
}

// None for an unknown id and also for a part that has been destroyed.
ZuUIPart* ZuUIScene::GetPart(ZuE_UI_PART type) const {
    const pf::Ref<ZuUIPart>* part = UIPartList.Find(static_cast<int>(type));
    return part ? part->Get() : nullptr;
}

// Only the key counts: the id of a destroyed part stays taken, and GetPart then returns none for
// it.
bool ZuUIScene::IsDuplicate(ZuE_UI_PART type) const {
    if (!UIPartList.ContainsKey(static_cast<int>(type))) return false;
    ZuLogger::LogError("[ZuUIScene.FindPart] part registered twice : " + PfEnumTable(type).ToString(type));
    return true;
}

// Does not check for a taken id itself; FindPart and AddPart ask IsDuplicate first.
void ZuUIScene::RegisterPart(ZuE_UI_PART type, ZuUIPart* part) {
    part->set_p_scene(this);
    UIPartList.Add(static_cast<int>(type), pf::Ref<ZuUIPart>(part));
}
