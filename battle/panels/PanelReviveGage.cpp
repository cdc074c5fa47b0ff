/*
 * Runs a timed gauge: StartProgress opens the panel and starts countdown_, Update advances it each
 * frame and feeds the bar and label, and the end of the run closes the panel and fires the
 * callback. closing_ is true from OnClose to OnClosed, which lets a new run cut short a fade still
 * in progress.
 */
#include "battle/panels/PanelReviveGage.h"

#include <utility>

#include "battle/session/panels/FilledBar.h"
#include "core/app/ZuObjectFinder.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextureWidget.h"

void PanelReviveGage::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    CreateFilledBar(root, "ProgressBar");
    pf::CreateChild(root, "Label", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Texture", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    root.AddComponent<PanelReviveGage>();
    root.SetActive(false);
}

void PanelReviveGage::_OnCreate() {
    SetOption(Options::Closable | Options::BlockBackEvent | Options::ForceOpen);
    ZuObjectFinder::FindComponent(gameObject(), "ProgressBar", progressBar_, false);
    ZuObjectFinder::FindComponent(gameObject(), "Label", label_, false);
    ZuObjectFinder::FindComponent(gameObject(), "Texture", texture_, false);
}

void PanelReviveGage::StartProgress(float duration, pf::Texture* texture, const std::string& text,
                                    std::function<void()> endCallback) {
    countdown_.Stop();
    // A gauge still fading out from its last run would hide itself mid-run:
    // that closing ends now, and the gauge opens afresh.
    if (closing_) onfinishedFadeOut();
    openPopup();
    // Opening can be refused. The previous run is already stopped by then, and the new callback is
    // dropped without being called.
    if (!IsOpened()) return;
    // Must be set before UpdateDesc, which builds the label from it.
    baseText_ = text;
    countdown_.Start(duration, std::move(endCallback));
    UpdateDesc(duration);
    if (texture_) {
        texture_->SetMainTexture(texture);
        texture_->gameObject()->SetActive(texture != nullptr);
    }
    SetBar(0.f);
}

void PanelReviveGage::Update() {
    if (!countdown_.IsRunning()) return;
    if (!countdown_.Advance(pf::Time::DeltaTime())) {
        SetBar(countdown_.Fraction());
        UpdateDesc(countdown_.Remaining());
        return;
    }
    SetBar(1.f);
    // Taken out before close(), since OnClose stops the countdown that holds it. It is called
    // last, so a callback that starts another run is not closed again by this one.
    std::function<void()> onFull = countdown_.TakeEndCallback();
    close();
    if (onFull) onFull();
}

void PanelReviveGage::UpdateDesc(float remainTime) {
    // No text comes back while the whole-second count is unchanged: from 2.9 to 2.1 seconds left
    // the label stays at "...3" and is not rewritten.
    const auto text = countdown_.CountText(remainTime, baseText_,
                                           [this](int seconds) { return pf::Format("{0}...{1}", baseText_, seconds); });
    if (label_ && text) label_->SetText(*text);
}

void PanelReviveGage::OnOpen() { closing_ = false; }

void PanelReviveGage::OnClose() {
    closing_ = true;
    // Stops the run for closes from elsewhere too, so Update leaves the bar and label alone during
    // the fade.
    countdown_.Stop();
    Ingame_Panel<PanelReviveGage>::OnClose();
}

void PanelReviveGage::OnClosed() { closing_ = false; }

void PanelReviveGage::SetBar(float value) {
    if (progressBar_) progressBar_->Set(value, true);
}

float PanelReviveGage::BarValue() const { return progressBar_ ? progressBar_->Value() : 0.f; }
