#include "battle/panels/PanelReviveGage.h"

#include <algorithm>
#include <utility>

#include "battle/session/panels/FilledBar.h"
#include "core/app/ZuObjectFinder.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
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
    SetOption(Options::Closable | Options::BlockBackEvent);
    ZuObjectFinder::FindComponent(gameObject(), "ProgressBar", progressBar_, false);
    ZuObjectFinder::FindComponent(gameObject(), "Label", label_, false);
    ZuObjectFinder::FindComponent(gameObject(), "Texture", texture_, false);
}

void PanelReviveGage::StartProgress(float duration, pf::Texture* texture, const std::string& text,
                                    std::function<void()> endCallback) {
    running_ = false;
    endCallback_ = nullptr;
    // A gauge still fading out from its last run would hide itself mid-run:
    // that closing ends now, and the gauge opens afresh.
    if (closing_) onfinishedFadeOut();
    openPopup();
    if (!IsOpened()) return;
    if (label_) label_->SetText(text);
    if (texture_) {
        texture_->SetMainTexture(texture);
        texture_->gameObject()->SetActive(texture != nullptr);
    }
    duration_ = duration;
    elapsed_ = 0.f;
    SetBar(0.f);
    endCallback_ = std::move(endCallback);
    running_ = true;
}

void PanelReviveGage::Update() {
    if (!running_) return;
    elapsed_ += pf::Time::DeltaTime();
    if (elapsed_ < duration_) {
        SetBar(std::clamp(elapsed_ / duration_, 0.f, 1.f));
        return;
    }
    running_ = false;
    SetBar(1.f);
    std::function<void()> onFull = std::exchange(endCallback_, nullptr);
    close();
    if (onFull) onFull();
}

void PanelReviveGage::OnOpen() { closing_ = false; }

void PanelReviveGage::OnClose() {
    closing_ = true;
    running_ = false;
    endCallback_ = nullptr;
    Ingame_Panel<PanelReviveGage>::OnClose();
}

void PanelReviveGage::OnClosed() { closing_ = false; }

void PanelReviveGage::SetBar(float value) {
    if (progressBar_) progressBar_->Set(value, true);
}

float PanelReviveGage::BarValue() const { return progressBar_ ? progressBar_->Value() : 0.f; }
