#include "ui/widgets/ZuUISlider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/ColorMath.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

std::string ValueText(float value, float maxValue) { return pf::Format("{0:N0} / {1:N0}", value, maxValue); }

} // namespace

ZuUISlider::ZuUISlider(const ZuUISlider& other)
    : pf::ui::Slider(other), _flowGradinetColor(other._flowGradinetColor),
      _oriGradientBottomColor(other._oriGradientBottomColor), _label(other._label) {}

std::unique_ptr<pf::Component> ZuUISlider::CloneComponent() const {
    if (typeid(*this) != typeid(ZuUISlider)) return pf::Component::CloneComponent();
    return std::make_unique<ZuUISlider>(*this);
}

void ZuUISlider::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ui::Slider::RemapClonedReferences(remap);
    _label = pf::Ref<pf::ui::Label>(dynamic_cast<pf::ui::Label*>(remap(_label.Get())));
}

void ZuUISlider::Awake() {
    pf::ui::Slider::Awake();
    FlowGradientColorTopToBottomAccordingValue();
}

void ZuUISlider::FlowGradientColorTopToBottomAccordingValue() {
    auto* foreground = dynamic_cast<pf::ui::BasicSprite*>(foregroundWidget.Get());
    if (!foreground) return;
    _flowGradinetColor = true;
    _oriGradientBottomColor = foreground->GradientBottom();
}

void ZuUISlider::ForceUpdate() {
    pf::ui::Slider::ForceUpdate();
    if (!_flowGradinetColor) return;
    auto* foreground = dynamic_cast<pf::ui::BasicSprite*>(foregroundWidget.Get());
    if (!foreground) return;
    foreground->SetGradientBottom(pf::ColorMath::Lerp(foreground->GradientTop(), _oriGradientBottomColor, Value()));
}

void ZuUISlider::ShowValue(float value, float maxValue) {
    SetLabelText(value, maxValue);
    const float ratio = value / maxValue;
    if (std::isnan(ratio)) {
        ZuLogger::LogError("[ZuUISlider.SetUI] " + gameObject()->Name() + " : value / maxValue is not a number");
        return;
    }
    SetValue(ratio);
}

void ZuUISlider::SetUI(float value, float maxValue) { ShowValue(value, maxValue); }

void ZuUISlider::AutoSetUI(float value, float maxValue) {
    // Not std::clamp: a negative maximum would make its bounds invalid.
    value = std::min(std::max(value, 0.0f), maxValue);
    ShowValue(value, maxValue);
}

void ZuUISlider::SetUI(float beforeValue, float value, float max) {
    if (!_cachedData) _cachedData = std::make_unique<Data>();
    Data& data = *_cachedData;
    data.toValue = value;
    data.maxValue = max;
    if (!data.routine) data.currentValue = beforeValue;
    if (data.routine) StopRoutine(data.routine);
    data.routine = {};
    if (!gameObject()->ActiveInHierarchy()) return; // a hidden slider runs no routine
    data.routine = StartRoutine(Animate());
}

pf::Routine ZuUISlider::Animate() {
    float elapsed = 0.0f;
    co_await pf::NextFrame{};
    for (;;) {
        Data& data = *_cachedData;
        elapsed += pf::Time::DeltaTime();
        data.currentValue = pf::Mathf::Lerp(data.currentValue, data.toValue, elapsed / ANIMATION_TIME);
        ShowValue(data.currentValue, data.maxValue);
        if (elapsed >= ANIMATION_TIME) {
            data.currentValue = 0.0f;
            data.toValue = 0.0f;
            data.maxValue = 0.0f;
            data.routine = {};
            co_return;
        }
        co_await pf::NextFrame{};
    }
}

void ZuUISlider::SetLabel(pf::ui::Label* label) { _label = pf::Ref<pf::ui::Label>(label); }

void ZuUISlider::SetLabel(const std::string& name) { SetLabel(transform(), name); }

void ZuUISlider::SetLabel(pf::Transform* parentTr, const std::string& name) {
    pf::Transform* child = parentTr ? parentTr->Find(name) : nullptr;
    pf::ui::Label* label = child ? child->gameObject()->GetComponent<pf::ui::Label>() : nullptr;
    if (!label) ZuLogger::LogError("[ZuUISlider.SetLabel] " + gameObject()->Name() + " has no label " + name);
    SetLabel(label);
}

void ZuUISlider::SetLabelText(const std::string& text) {
    if (pf::ui::Label* label = _label.Get()) label->SetText(text);
}

void ZuUISlider::SetLabelText(float value, float maxValue) {
    if (_label) SetLabelText(ValueText(value, maxValue));
}

void ZuUISlider::SetEnableThumb(bool isEnable) {
    if (pf::Collider2D* collider = GetThumbCollider()) collider->SetEnabled(isEnable);
}

bool ZuUISlider::TryGetThumbCollider(pf::Collider2D*& thumbCollider) {
    thumbCollider = GetThumbCollider();
    return thumbCollider != nullptr;
}

pf::Collider2D* ZuUISlider::GetThumbCollider() {
    if (_thumbCollider || !thumb) return _thumbCollider.Get();
    pf::SceneObject* object = thumb->gameObject();
    pf::Collider2D* collider = object->GetComponent<pf::Collider2D>();
    if (!collider) collider = object->GetComponentInChildren<pf::Collider2D>();
    _thumbCollider = pf::Ref<pf::Collider2D>(collider);
    return collider;
}
