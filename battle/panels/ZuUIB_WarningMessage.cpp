/*
 * Shows a notice through alpha alone: the object is built at alpha 0 and stays active throughout.
 * SetData writes the text and starts the fade-in, whose end starts the fade-out delayed by the
 * stored life time; the text needs the label that Init looks up.
 */
#include "battle/panels/ZuUIB_WarningMessage.h"

#include "battle/panels/BattleUITemplates.h"
#include "battle/session/hud/ZuWarningMessageInfo.h"
#include "core/app/ZuObjectFinder.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"

void ZuUIB_WarningMessage::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    dw::battleui::LabelChild(root, "label");
    root.AddComponent<ZuUIB_WarningMessage>();
}

void ZuUIB_WarningMessage::Init() {
    _label = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(transform(), "label"));
}

void ZuUIB_WarningMessage::Clear() {
    if (pf::ui::Label* text = _label.Get()) text->SetText("");
    _messageLifeTime = 0.f;
}

void ZuUIB_WarningMessage::SetData(const pf::Box& info) {
    const auto* warning = info.TryValue<ZuWarningMessageInfo>();
    if (!warning) return;
    if (pf::ui::Label* text = _label.Get()) text->SetText(warning->text);
    _messageLifeTime = warning->lifeTime > 0.f ? warning->lifeTime : DefaultLifeTime;
    const float fade = warning->fadeTime;
    auto* in = pf::ui::TweenAlpha::Begin(gameObject(), fade, 1.f);
    if (!in) return;
    // The one tween serves both fades and keeps this handler across its
    // runs: the end of the fade-in starts the fade-out, whose end does
    // nothing more.
    in->SetOnFinished([this, in, fade] {
        // `to` tells the two runs apart: 1 after the fade-in, 0 after the fade-out. The life time
        // is read now, not captured, so a Clear during the fade-in leaves a delay of 0.
        if (in->to >= 1.f) pf::ui::TweenAlpha::Begin(gameObject(), fade, 0.f, _messageLifeTime);
    });
}
