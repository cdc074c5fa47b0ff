/*
 * Shows a message that can close itself after a delay or a countdown, with an optional button. The
 * three Show methods follow the same path: Prepare opens and places the panel, SetButton sets or
 * removes the action, and a routine under one shared name does the waiting. That routine is
 * stopped before another starts, so an earlier alert's timer cannot close a newer message.
 */
#include "battle/session/panels/PanelTextAlert.h"

#include <utility>

#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/base/ZuUIButton.h"

void PanelTextAlert::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    pf::CreateChild(root, "BackShade", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(root, "Label_Desc", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::SceneObject* tap = pf::CreateChild(root, "Button", pf::TemplateRoot::UI);
    tap->AddComponent<pf::ui::Sprite>();
    tap->AddComponent<pf::BoxCollider>();
    tap->AddComponent<ZuUIButton>();
    pf::CreateChild(*tap, "Label", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    root.AddComponent<PanelTextAlert>();
}

// The panel, shade and text all start hidden; OnOpen shows the last two again, and SetButton
// decides about the button for each alert.
void PanelTextAlert::_OnCreate() {
    pf::Transform* root = gameObject()->transform();
    if (pf::Transform* at = root->Find("BackShade")) backShade = at->gameObject();
    if (pf::Transform* at = root->Find("Label_Desc")) desc = at->gameObject()->GetComponent<pf::ui::Label>();
    if (pf::Transform* at = root->Find("Button")) {
        button = at->gameObject();
        if (auto* tap = button->GetComponent<ZuUIButton>()) tap->EventClick([this] { OnClickButton(); });
        if (pf::Transform* label = at->Find("Label")) buttonDesc = label->gameObject()->GetComponent<pf::ui::Label>();
    }
    gameObject()->SetActive(false);
    SetOption(Options::OpenableAfterEndGame);
    if (backShade) backShade->SetActive(false);
    if (desc) desc->gameObject()->SetActive(false);
}

void PanelTextAlert::OnOpen() {
    if (backShade) backShade->SetActive(true);
    if (desc) desc->gameObject()->SetActive(true);
}

void PanelTextAlert::OnClose() {
    // Stays true until OnClosed, which lets Prepare notice an alert that arrives while the panel
    // is still fading out.
    closing = true;
    Ingame_Panel<PanelTextAlert>::OnClose();
    if (backShade) backShade->SetActive(false);
    if (desc) desc->gameObject()->SetActive(false);
}

void PanelTextAlert::OnClosed() { closing = false; }

void PanelTextAlert::Prepare(bool isBlock, float position_x, float position_y) {
    // Finishes a close that is still under way before opening again, so its end does not fall on
    // the new alert.
    if (closing) onfinishedFadeOut();
    open();
    if (desc) {
        pf::Transform* at = desc->gameObject()->transform();
        // Only x and y come from the caller; the depth is kept.
        at->SetLocalPosition({position_x, position_y, at->LocalPosition().z});
    }
    // Comes after open() because OnOpen shows the shade regardless of isBlock.
    if (backShade) backShade->SetActive(isBlock);
}

void PanelTextAlert::SetButton(std::function<void()> buttonCallback, const std::string& text) {
    // Read before the move, since a moved-from std::function has no specified content. An empty
    // callback hides the button and also drops the previous alert's action.
    const bool shown = static_cast<bool>(buttonCallback);
    buttonAction = std::move(buttonCallback);
    if (button) button->SetActive(shown);
    if (shown && buttonDesc) buttonDesc->SetText(text);
}

void PanelTextAlert::OnClickButton() {
    // Runs the action and nothing else: the panel stays open and a running timer goes on unless
    // the action ends them.
    if (buttonAction) buttonAction();
}

void PanelTextAlert::ShowTextAlert(const std::string& text, float duration, bool isBlock, float position_x,
                                   float position_y, std::function<void()> callback) {
    Prepare(isBlock, position_x, position_y);
    if (desc) desc->SetText(text);
    SetButton(nullptr, {});
    StopRoutine(kRoutineName);
    // With a duration of 0 or less no timer starts: the alert stays until something else closes
    // it, and the callback is never run.
    if (duration > 0) StartRoutine(CloseAfter(duration, std::move(callback)), kRoutineName);
}

void PanelTextAlert::ShowTextAlertButton(const std::string& text, float duration, bool isBlock, float position_x,
                                         float position_y, std::function<void()> buttonCallback,
                                         const std::string& buttonText) {
    Prepare(isBlock, position_x, position_y);
    if (desc) desc->SetText(text);
    // The callback is copied here and moved into the timer below, so running out of time performs
    // the same action as a tap.
    SetButton(buttonCallback, buttonText);
    StopRoutine(kRoutineName);
    if (duration > 0) StartRoutine(CloseAfter(duration, std::move(buttonCallback)), kRoutineName);
}

void PanelTextAlert::ShowTextCounting(const std::string& text, int count, float countingPerDuration, bool isBlock,
                                      std::function<void()> callback, float position_x, float position_y,
                                      std::function<void()> buttonCallback, const std::string& buttonText) {
    Prepare(isBlock, position_x, position_y);
    SetButton(std::move(buttonCallback), buttonText);
    StopRoutine(kRoutineName);
    StartRoutine(CountDown(text, count, countingPerDuration, std::move(callback)), kRoutineName);
}

// The callback is taken by value because the coroutine goes on after its caller has returned. It
// runs before close(), while the panel is still open.
pf::Routine PanelTextAlert::CloseAfter(float duration, std::function<void()> onEnd) {
    co_await pf::WaitForSeconds(duration);
    if (onEnd) onEnd();
    close();
}

void PanelTextAlert::ShowCount(const std::string& text, int count) {
    if (!desc) return;
    // The last seconds, 4 and below, are shown in red.
    desc->SetText(count < 5 ? pf::Format("{0} [FF0000FF]{1}초[-]", text, count) : pf::Format("{0} {1}초", text, count));
}

// The text is a copy for the same reason: a reference could outlive the caller's string across the
// waits.
pf::Routine PanelTextAlert::CountDown(std::string text, int count, float countingPerDuration,
                                      std::function<void()> onEnd) {
    ShowCount(text, count);
    // A count of 3 at 1 second a step shows 3, 2, 1, 0 and ends after 3.5 seconds, with the half
    // second below keeping the 0 visible. A count of 0 skips the loop and ends after that half
    // second.
    while (count >= 1) {
        co_await pf::WaitForSeconds(countingPerDuration);
        --count;
        ShowCount(text, count);
    }
    co_await pf::WaitForSeconds(0.5f);
    if (onEnd) onEnd();
    close();
}
