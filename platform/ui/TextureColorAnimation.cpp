#include "platform/ui/TextureColorAnimation.h"

#include <algorithm>

#include "platform/engine/ColorMath.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Widget.h"

namespace pf::ui {

TextureColorAnimation::TextureColorAnimation(const TextureColorAnimation& other)
    : ScriptBehaviour(other), color(other.color), duration(other.duration), ignoreTimeScale(other.ignoreTimeScale) {}

Widget* TextureColorAnimation::Target() {
    if (!widget_) widget_ = GetComponent<Widget>();
    if (!widget_ && !warned_) {
        warned_ = true;
        LogWarning(TypeName() + " on \"" + Name() + "\" has no widget to tint");
    }
    return widget_.Get();
}

float TextureColorAnimation::Progress() const {
    if (!running_ || duration <= 0.f) return 1.f;
    return std::clamp(elapsed_ / duration, 0.f, 1.f);
}

void TextureColorAnimation::SetColor(Color target) {
    color = target;
    Begin();
}

void TextureColorAnimation::Begin() {
    runTarget_ = color;
    elapsed_ = 0.f;
    Widget* widget = Target();
    if (!widget) {
        running_ = false;
        return;
    }
    from_ = widget->GetColor();
    running_ = true;
    // Nothing to wait for: the target shows at once and the run is over.
    if (duration <= 0.f) Apply(1.f);
}

void TextureColorAnimation::Apply(float t) {
    if (Widget* widget = Target()) widget->SetColor(t >= 1.f ? color : ColorMath::Lerp(from_, color, t));
    if (t >= 1.f) running_ = false;
}

void TextureColorAnimation::Update() {
    // A clip (or code) wrote the field: a new run from where the widget is.
    if (!runTarget_ || !(*runTarget_ == color)) {
        Begin();
        if (!running_) return;
    }
    if (!running_) return;
    elapsed_ += ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Apply(Progress());
}

} // namespace pf::ui
