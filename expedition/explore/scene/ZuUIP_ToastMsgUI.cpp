/*
 * Shows a notice and fades it out with a routine, ending in Hide, which runs the caller's
 * callback. Show and Hide share the routine handle and the callback, and both clear the old state
 * before calling out. Instance finds the toast through a reference that Awake sets and OnDestroy
 * clears.
 */
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"

#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/Finding.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

namespace Duskwarden::PvE {

namespace {

pf::Ref<ZuUIP_ToastMsgUI>& ToastRegistered() {
    static pf::Ref<ZuUIP_ToastMsgUI> registered;
    return registered;
}

} // namespace

ZuUIP_ToastMsgUI* ZuUIP_ToastMsgUI::Instance() {
    if (ZuUIP_ToastMsgUI* registered = ToastRegistered().Get()) return registered;
    // Inactive objects are searched too, since a hidden toast may not have woken up and registered
    // yet.
    if (auto* found = pf::FindObjectOfType<ZuUIP_ToastMsgUI>(true)) return found;
    pf::SceneObject* object = pf::SceneObject::Create("ZuUIP_ToastMsgUI");
    object->AddComponent<pf::ui::Panel>(); // the fade goes to it
    auto* toast = object->AddComponent<ZuUIP_ToastMsgUI>();
    toast->Initialize();
    return toast;
}

void ZuUIP_ToastMsgUI::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    pf::CreateChild(root, "label_Message")->AddComponent<pf::ui::Label>();
    root.AddComponent<ZuUIP_ToastMsgUI>();
}

void ZuUIP_ToastMsgUI::Awake() { ToastRegistered() = pf::Ref<ZuUIP_ToastMsgUI>(this); }

void ZuUIP_ToastMsgUI::OnDestroy() {
    // Only the registered toast clears the reference, so destroying another one leaves it intact.
    if (ToastRegistered().Get() == this) ToastRegistered() = {};
}

void ZuUIP_ToastMsgUI::Initialize() {
    label_Message =
        pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(gameObject(), "label_Message", false));
}

void ZuUIP_ToastMsgUI::Show(const std::string& message, float time, Callback finish) {
    if (message.empty()) return;
    // The old fade must stop first, or it would go on to dim and hide the new notice.
    if (fadeRoutine) StopRoutine(fadeRoutine);
    fadeRoutine = {};
    if (pf::ui::Panel* panel = p_Panel()) panel->SetAlpha(1.0f);
    time_ = time;
    SetLabel(label_Message.Get(), message);
    Callback replaced = std::exchange(callFinish, std::move(finish));
    SetActive(true);
    if (time > 0.0f) fadeRoutine = StartRoutine(Fade(time), "Fade");
    // Runs last, when the new notice is fully set up, so a callback that itself calls Show or Hide
    // acts on finished state.
    if (replaced) replaced();
}

void ZuUIP_ToastMsgUI::Hide() {
    if (fadeRoutine) StopRoutine(fadeRoutine);
    fadeRoutine = {};
    SetActive(false);
    SetLabel(label_Message.Get(), "");
    // The member is emptied before the call, so a callback that shows another toast keeps the new
    // callback it sets.
    if (Callback finish = std::exchange(callFinish, nullptr)) finish();
}

pf::Routine ZuUIP_ToastMsgUI::Fade(float time) {
    co_await pf::WaitForSeconds(SHOW_TIME);
    // A time of 2.5 leaves 2 seconds of fading, with alpha 0.5 after one of them. A time of 0.3
    // gives -0.2, so the loop is skipped and the toast hides after the half second.
    const float duration = time - SHOW_TIME;
    float elapsed = 0.0f;
    while (elapsed <= duration) {
        // duration is above 0 here unless the toast lasts exactly the show time.
        if (pf::ui::Panel* panel = p_Panel()) panel->SetAlpha(duration > 0.0f ? 1.0f - elapsed / duration : 1.0f);
        co_await pf::NextFrame{};
        elapsed += pf::Time::DeltaTime();
    }
    // Emptied so that Hide does not try to stop the routine it is being called from.
    fadeRoutine = {};
    Hide();
}

} // namespace Duskwarden::PvE
