/*
 * Pushes a changing number onto a widget each frame: elapsed time as a texture offset, or `value`
 * as alpha or fill. The two value animators share TakeWidgets, which must run before Target can
 * return a widget.
 */
#include "battle/presentation/effects/TextureAnimators.h"

#include "platform/engine/Rect.h"
#include "platform/engine/Time.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"

void TexUVFlow::Start() {
    texture = pf::Ref<pf::ui::TextureWidget>(GetComponent<pf::ui::TextureWidget>());
    Flow();
}

void TexUVFlow::Update() { Flow(); }

void TexUVFlow::Flow() {
    // The offset is not wrapped: at speed 0.5 it is 5 after ten seconds, so the texture has to
    // repeat.
    if (pf::ui::TextureWidget* live = texture.Get())
        live->SetUvRect(pf::Rect(pf::Time::TimeSinceStart() * speed, 0.0f, RectWidth, 1.0f));
}

void WidgetValueAnimation::TakeWidgets() {
    texture = pf::Ref<pf::ui::TextureWidget>(GetComponent<pf::ui::TextureWidget>());
    sprite = pf::Ref<pf::ui::Sprite>(GetComponent<pf::ui::Sprite>());
}

pf::ui::BasicSprite* WidgetValueAnimation::Target() const {
    if (type == State::Texture) return texture.Get();
    return sprite.Get();
}

void TextureColorAnimation::Awake() {
    TakeWidgets();
    if (pf::ui::BasicSprite* widget = Target()) color = widget->GetColor();
}

void TextureColorAnimation::Update() {
    // A colour set on the widget after waking is overwritten here on the next frame.
    if (pf::ui::BasicSprite* widget = Target()) widget->SetColor(pf::Color{color.r, color.g, color.b, value});
}

void FillAmount_Animation::Awake() { TakeWidgets(); }

void FillAmount_Animation::OnEnable() { Clear(); }

void FillAmount_Animation::Update() { Fill(); }

void FillAmount_Animation::Clear() {
    // Resetting the field as well keeps Update from putting the last run's fill back before the
    // clip writes a new one.
    value = 0.0f;
    Fill();
}

void FillAmount_Animation::Fill() {
    if (pf::ui::BasicSprite* widget = Target()) widget->SetFillAmount(value);
}
