/*
 * Runs a timed action's bar from the data it is handed to one of two endings. SetData copies a
 * ZuCastingInfo into the members, Open calls StartProgress, and Progress adds up the ticks until
 * the duration is reached. Completion and the cancel button each take their callback, run it and
 * then call Close, which resets the state through Clear. The data has to be set before ticks
 * count, because Progress returns at once while _isEnable is false.
 */
#include "battle/panels/ZuUIB_Casting.h"

#include <algorithm>
#include <utility>

#include "battle/panels/BattleUITemplates.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUISlider.h"

void ZuUIB_Casting::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::battleui;
    LabelChild(root, "Label");
    pf::SceneObject* bar = pf::CreateChild(root, "Progress", pf::TemplateRoot::UI);
    auto* fill = SpriteChild(*bar, "Foreground")->GetComponent<pf::ui::Sprite>();
    fill->SetType(pf::ui::SpriteType::Filled);
    bar->AddComponent<ZuUISlider>()->foregroundWidget = pf::Ref<pf::ui::Widget>(fill);
    ButtonChild(root, "CancelButton");
    root.AddComponent<ZuUIB_Casting>();
}

void ZuUIB_Casting::Init() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Label", _descLabel, false);
    ZuObjectFinder::FindComponent(self, "Progress", _progressBar, false);
    _cancelButton = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "CancelButton"));
    if (!_cancelButton) return;
    ZuUIButton::EventClick(_cancelButton.Get(), [this] { OnClickCancelButton(); });
    if (auto* caption = _cancelButton->GetComponentInChildren<pf::ui::Label>(true))
        caption->SetText(LocalizationDB::Dynamic("취소"));
}

void ZuUIB_Casting::Clear() {
    _isEnable = false;
    _progress = 0;
    _duration = 0;
    _cancelCallback = nullptr;
    _endCallback = nullptr;
}

void ZuUIB_Casting::SetData(const pf::Box& info) {
    // A box that holds something else changes nothing, so the bar stays disabled if it was.
    if (const auto casting = info.TryObject<const ZuCastingInfo>()) SetDefaultInfo(*casting);
}

void ZuUIB_Casting::SetDefaultInfo(const ZuCastingInfo& info) {
    _progress = 0;
    _duration = info.castingTime;
    if (_descLabel) _descLabel->SetText(info.desc);
    _endCallback = info.endCallback;
    _cancelCallback = info.cancelCallback;
    _isEnable = true;
}

void ZuUIB_Casting::Open() {
    ZuBattleUI::Open();
    StartProgress();
}

void ZuUIB_Casting::Close() {
    ZuBattleUI::Close();
    Clear();
    StopProgress();
}

void ZuUIB_Casting::Progress(float tick) {
    if (!_isEnable) return;
    _progress += tick;
    // With a duration of 2, a progress of 1.5 and a tick of 0.25 give 1.75, and the bar shows
    // 0.875. A duration of 0 fails this test on a tick of 0 or more, so the division by it is
    // skipped.
    if (_progress < _duration) {
        SetProgressBar(_progress / _duration);
        return;
    }
    _progress = _duration;
    _isEnable = false;
    SetProgressBar(1.f);
    // Held here: an action that closes the bar would otherwise drop itself
    // while it runs.
    std::function<void()> onEnd = std::move(_endCallback);
    if (onEnd) onEnd();
    Close();
}

void ZuUIB_Casting::SetProgressBar(float fraction) {
    if (_progressBar) _progressBar->Set(std::clamp(fraction, 0.f, 1.f), true);
}

float ZuUIB_Casting::BarValue() const { return _progressBar ? _progressBar->Value() : 0.f; }

void ZuUIB_Casting::OnClickCancelButton() {
    // Taken into a local because the action may itself call Close, whose Clear resets
    // _cancelCallback and would destroy the function in mid-call.
    std::function<void()> onCancel = std::move(_cancelCallback);
    if (onCancel) onCancel();
    Close();
}
