/*
 * Shows a timed hacking cast and reports its end. StartProgress stores the times, the message and
 * the callback and sets isEnable; Update then adds up frame time, raises the warning once, and
 * finishes by running the callback and closing the panel. CancelHacking ends the same run early
 * and drops the callback. isEnable marks a run in progress, and both Update and CancelHacking do
 * nothing to the panel without it.
 */
#include "battle/session/skills/PanelHacking.h"

#include <algorithm>
#include <utility>

#include "battle/facade/Ingame_Socket.h"
#include "data/model/MatchSideRecords.h"
#include "battle/session/panels/FilledBar.h"
#include "battle/session/state/Ingame.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"

// The child names are the keys FindParts searches for. The frame starts at alpha 0 with its tween
// disabled, so nothing blinks before SetWarning turns it on.
void PanelHacking::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    CreateFilledBar(root, "ProgressBar");
    pf::CreateChild(root, "LabelCount", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::SceneObject* frame = pf::CreateChild(root, "WarningFrame", pf::TemplateRoot::UI);
    frame->AddComponent<pf::ui::Sprite>()->SetAlpha(0.f);
    frame->AddComponent<pf::ui::TweenAlpha>()->SetEnabled(false);
    root.AddComponent<PanelHacking>();
    root.SetActive(false);
}

void PanelHacking::FindParts() {
    pf::Transform* root = gameObject()->transform();
    if (pf::Transform* at = root->Find("ProgressBar"))
        progressBar = pf::Ref<pf::ui::ProgressBar>(at->gameObject()->GetComponent<pf::ui::ProgressBar>());
    if (pf::Transform* at = root->Find("LabelCount"))
        labelCount = pf::Ref<pf::ui::Label>(at->gameObject()->GetComponent<pf::ui::Label>());
    if (pf::Transform* at = root->Find("WarningFrame"))
        barWarningFrame = pf::Ref<pf::ui::TweenAlpha>(at->gameObject()->GetComponent<pf::ui::TweenAlpha>());
}

void PanelHacking::_OnCreate() { FindParts(); }

// Clears whatever the last run left, including a warning look that a finish or cancel does not
// reset. Starting during a run replaces the earlier callback without calling it.
void PanelHacking::StartProgress(float castingTime, float warning, bool /*isNight*/, const std::string& warningMsg,
                                 int fieldType, std::function<void()> onEnd) {
    open();
    SetWarning(false);
    gameObject()->SetActive(true);
    warningTime = warning;
    duration = castingTime;
    progressValue = 0;
    warningMassage = warningMsg;
    currentFieldType = fieldType;
    endCallback = std::move(onEnd);
    isEnable = true;
    isSentWarningMessage = false;
}

void PanelHacking::Update() {
    if (!isEnable) return;
    progressValue += pf::Time::DeltaTime();
    // Tested before the end of the cast, so a long frame that passes both limits still sends the
    // message. With warning 3 and duration 5, a jump from 2.9 to 5.1 warns and then finishes.
    if (!isSentWarningMessage && progressValue > warningTime) {
        isSentWarningMessage = true;
        SetWarning(true);
        SendWarningMessage();
    }
    if (progressValue <= duration) {
        // A zero duration shows a full bar instead of dividing by zero; this happens only while no
        // time has passed, as any later frame goes on to the finish.
        SetProgressBar(duration > 0.f ? std::clamp(progressValue / duration, 0.f, 1.f) : 1.f);
        SetProgressLabel(progressValue);
        return;
    }
    progressValue = duration;
    isEnable = false;
    SetProgressBar(1.f);
    SetProgressLabel(duration);
    // Moved out of the member first, so it can run only once. As isEnable is already false, a
    // CancelHacking from inside the callback just logs. The panel is still open while it runs.
    if (std::function<void()> onEnd = std::exchange(endCallback, nullptr)) onEnd();
    close();
}

void PanelHacking::SetWarning(bool isWarrningState) {
    const pf::Color colour = pf::Color::FromColor32(isWarrningState ? color_Warning : color_Normal);
    if (pf::ui::TweenAlpha* frame = barWarningFrame.Get()) {
        if (isWarrningState) {
            // Starts from the current alpha, so the frame fades in without a jump, then swings
            // back and forth every 0.3 s until it is disabled.
            frame->from = frame->Value();
            frame->to = 1.f;
            frame->duration = 0.3f;
            frame->style = pf::ui::TweenStyle::PingPong;
            frame->SetEnabled(true);
            frame->ResetToBeginning();
            frame->PlayForward();
        } else {
            // The tween stops before the alpha is cleared; a running one would write its own value
            // over the 0.
            frame->SetEnabled(false);
            frame->SetValue(0.f);
        }
    }
    if (labelCount) labelCount->SetColor(colour);
    if (progressBar && progressBar->foregroundWidget) progressBar->foregroundWidget->SetColor(colour);
}

// Update sets its sent flag before this call, so a message without a facade is dropped and not
// tried again.
void PanelHacking::SendWarningMessage() {
    if (Ingame_Socket* facade = Ingame_Socket::instance())
        facade->SendChatMessage(warningMassage, static_cast<Duskwarden::Model::ChatType>(kHackingChatType),
                                currentFieldType);
}

void PanelHacking::SetProgressBar(float value) {
    if (progressBar) progressBar->Set(value, true);
}

// Takes the elapsed time and shows what remains, in whole seconds: duration 5 and value 1.8 leave
// 3.2, shown as 3. Passing the duration itself shows 0.
void PanelHacking::SetProgressLabel(float value) {
    if (labelCount) labelCount->SetText(pf::Format("{0:N0}초", duration - value));
}

void PanelHacking::CancelHacking(bool isShowActionLog) {
    if (!isEnable) {
        ZuLogger::Log("you're not hacking");
        return;
    }
    isEnable = false;
    progressValue = 0;
    SetProgressBar(0.f);
    // Dropped uncalled, so the callback means a completed cast and never a cancelled one.
    endCallback = nullptr;
    close();
    if (!isShowActionLog) return;
    if (Ingame* session = Ingame::inst())
        session->eventManager->MakeActionLog(AllLogType::LOG, LocalizationDB::Dynamic("해킹을 중단하였습니다."));
}
