#include "battle/panels/ZuUIB_StartSetToastMessage.h"

#include <algorithm>

#include "battle/panels/BattleUITemplates.h"
#include "core/app/ZuObjectFinder.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"

void ZuUIB_StartSetToastMessage::BuildTemplate(pf::SceneObject& root) {
    dw::battleui::LabelChild(root, "Label_Message");
    root.AddComponent<ZuUIB_StartSetToastMessage>();
}

void ZuUIB_StartSetToastMessage::Init() {
    _messageLabel = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(transform(), "Label_Message"));
}

void ZuUIB_StartSetToastMessage::Clear() {
    if (pf::ui::Label* label = _messageLabel.Get()) label->SetText("");
    _fadeInTime = _waitTime = _fadeOuTime = 0.f;
    _fade = {};
}

void ZuUIB_StartSetToastMessage::SetData(const pf::Box& info) {
    const auto* toast = info.TryValue<ZuStartSetToastMessageInfo>();
    if (!toast) return;
    StopRoutine(_fade);
    if (pf::ui::Label* label = _messageLabel.Get()) label->SetText(toast->message);
    _fadeInTime = toast->fadeIn;
    _waitTime = toast->waitTime;
    _fadeOuTime = toast->fadeOut;
    gameObject()->SetActive(true);
    _fade = StartRoutine(Fade(), "Fade");
}

void ZuUIB_StartSetToastMessage::Close() {
    StopAllRoutines();
    Clear();
    ZuBattleUI::Close();
}

pf::Routine ZuUIB_StartSetToastMessage::Fade() {
    const auto setAlpha = [this](float alpha) {
        if (pf::ui::Label* label = _messageLabel.Get()) label->SetAlpha(std::clamp(alpha, 0.f, 1.f));
    };
    // Elapsed time in double: a float clock some seconds in rounds the
    // elapsed span, and a frame that lands just past the fade's end would
    // leave the loop without its last step.
    const auto since = [](double start) { return static_cast<float>(pf::Time::TimeAsDouble() - start); };
    for (const double start = pf::Time::TimeAsDouble(); since(start) <= _fadeInTime;) {
        setAlpha(_fadeInTime > 0.f ? since(start) / _fadeInTime : 1.f);
        co_await pf::NextFrame();
    }
    // The frame that ends the fade may come past its end: the wait shows
    // the toast whole, whatever the last step reached.
    setAlpha(1.f);
    co_await pf::WaitForSeconds(_waitTime);
    for (const double start = pf::Time::TimeAsDouble(); since(start) <= _fadeOuTime;) {
        setAlpha(_fadeOuTime > 0.f ? 1.f - since(start) / _fadeOuTime : 0.f);
        co_await pf::NextFrame();
    }
    setAlpha(0.f);
    Close();
}
