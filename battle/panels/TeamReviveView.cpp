/*
 * Runs the countdown shown while a mate waits to be revived. StartProgress shows the object, fills
 * the bar and starts countdown_; Update then advances it by the frame time and rewrites the
 * seconds until the time is up. The widgets are looked up by child name in Awake, and a missing
 * one is skipped on each write.
 */
#include "battle/panels/TeamReviveView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/panels/PanelParts.h"
#include "battle/session/panels/FilledBar.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextureWidget.h"

TeamReviveView* TeamReviveView::Build(pf::SceneObject& root) {
    CreateFilledBar(root, "ProgressBar");
    pf::CreateChild(root, "Name", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Desc", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Icon", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    auto* view = root.AddComponent<TeamReviveView>();
    root.SetActive(false);
    return view;
}

void TeamReviveView::Awake() {
    pf::Transform* root = gameObject()->transform();
    progressBar_ = dw::parts::At<pf::ui::ProgressBar>(root, "ProgressBar");
    name_ = dw::parts::At<pf::ui::Label>(root, "Name");
    desc_ = dw::parts::At<pf::ui::Label>(root, "Desc");
    icon_ = dw::parts::At<pf::ui::TextureWidget>(root, "Icon");
}

void TeamReviveView::StartProgress(float duration, pf::Texture* texture, const std::string& name,
                                   std::function<void()> endCallback) {
    gameObject()->SetActive(true);
    SetProgressBar(1.f);
    countdown_.Start(duration, std::move(endCallback));
    if (name_) name_->SetText(name);
    UpdateDesc(duration);
    if (icon_) icon_->SetMainTexture(texture);
}

void TeamReviveView::Update() {
    // Advance gives false both when idle and in the middle of a run, so IsRunning tells the two
    // apart and only a live run rewrites the label.
    if (!countdown_.Advance(pf::Time::DeltaTime())) {
        if (countdown_.IsRunning()) UpdateDesc(countdown_.Remaining());
        return;
    }
    SetProgressBar(1.f);
    // The end action is taken out and the view closed before it runs, so an action that starts a
    // new countdown here is not hidden again by Close.
    std::function<void()> onEnd = countdown_.TakeEndCallback();
    Close();
    if (onEnd) onEnd();
}

void TeamReviveView::UpdateDesc(float remainTime) {
    const auto text = countdown_.CountText(remainTime, "", [](int seconds) { return std::to_string(seconds); });
    // When CountText gives no text the label keeps what it showed.
    if (desc_ && text) desc_->SetText(*text);
}

void TeamReviveView::SetProgressBar(float value) {
    // Values outside 0 to 1 are pulled to the nearer end: 1.5 fills the bar and -0.2 empties it.
    if (progressBar_) progressBar_->Set(std::clamp(value, 0.f, 1.f), true);
}

void TeamReviveView::Reset() {
    countdown_.Stop();
    SetProgressBar(1.f);
    if (icon_ && icon_->MainTexture()) icon_->SetMainTexture(nullptr);
}

// Hides the object but leaves countdown_ as it is; Hide stops the run first.
void TeamReviveView::Close() { gameObject()->SetActive(false); }

void TeamReviveView::Hide() {
    Reset();
    Close();
}
