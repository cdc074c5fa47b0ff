/*
 * Keeps one number inside a range and mirrors it into the anchors of an optional fill rect and
 * handle rect. A press or drag becomes a 0 to 1 position along a track, and SetNormalizedValue
 * maps that onto the range. Value changes from code and pointer meet in Set, which clamps, stores,
 * redraws and then notifies. OnEnable is the exception: it corrects the stored value without going
 * through Set.
 */
#include "platform/canvas/Slider.h"

#include <cmath>

#include "platform/canvas/Canvas.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/RectTransform.h"

namespace pf::canvas {

// onValueChanged_ is not copied, so a copy starts with no listeners.
Slider::Slider(const Slider& other)
    : Selectable(other),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      wholeNumbers_(other.wholeNumbers_),
      value_(other.value_),
      direction_(other.direction_),
      fillRect_(other.fillRect_),
      handleRect_(other.handleRect_) {}

void Slider::SetMinValue(float v) {
    if (std::isnan(v) || v == minValue_) return;
    minValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (std::isnan(v) || v == maxValue_) return;
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    if (v == wholeNumbers_) return;
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::value() const { return wholeNumbers_ ? static_cast<float>(Mathf::RoundToInt(value_)) : value_; }

float Slider::ClampValue(float input) const {
    // Ordering the bounds first lets a minimum above the maximum still clamp: 10 and 0 act as
    // 0..10.
    float lo = std::fmin(minValue_, maxValue_), hi = std::fmax(minValue_, maxValue_);
    float v = input < lo ? lo : (input > hi ? hi : input);
    if (wholeNumbers_) v = static_cast<float>(Mathf::RoundToInt(v));
    return v;
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.f;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetNormalizedValue(float v) {
    if (std::isnan(v)) return;
    SetValue(Mathf::Lerp(minValue_, maxValue_, v));
}

RectTransform* Slider::fillRect() const { return fillRect_.Get(); }
void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}
RectTransform* Slider::handleRect() const { return handleRect_.Get(); }
void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

// The value is stored and drawn before the event, so a listener reading the slider sees the new
// state. Input that clamps to the present value raises nothing, so a listener may set the same
// value again without looping.
void Slider::Set(float input, bool sendCallback) {
    if (std::isnan(input)) return;
    float v = ClampValue(input);
    if (value_ == v) return;
    value_ = v;
    UpdateVisuals();
    if (sendCallback) onValueChanged_.Raise(v);
}

int Slider::Axis() const {
    return (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1;
}

bool Slider::ReverseValue() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

// With n = 0.25 the fill spans 0..0.25, or 0.75..1 when reversed; the handle has both anchors at
// one point, 0.25 or 0.75. The other axis stays stretched over 0..1.
void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = Axis();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 mn(0.f, 0.f), mx(1.f, 1.f);
        if (ReverseValue()) (axis == 0 ? mn.x : mn.y) = 1.f - n;
        else (axis == 0 ? mx.x : mx.y) = n;
        fill->SetAnchorMin(mn);
        fill->SetAnchorMax(mx);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 mn(0.f, 0.f), mx(1.f, 1.f);
        float p = ReverseValue() ? 1.f - n : n;
        (axis == 0 ? mn.x : mn.y) = p;
        (axis == 0 ? mx.x : mx.y) = p;
        handle->SetAnchorMin(mn);
        handle->SetAnchorMax(mx);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The track is the fill's (else the handle's) parent, else the slider.
    RectTransform* track = nullptr;
    for (RectTransform* r : {fillRect_.Get(), handleRect_.Get()})
        if (r && r->parent()) {
            track = dynamic_cast<RectTransform*>(r->parent());
            if (track) break;
        }
    if (!track) track = dynamic_cast<RectTransform*>(transform());
    if (!track) return;
    Rect rect = track->GetRect();
    float size = Axis() == 0 ? rect.width : rect.height;
    // The negated test refuses a NaN size as well as zero and negative ones, before the division
    // below.
    if (!(size > 0.f)) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    // rect.x is the track's left edge in its own space: with x = -50, width 200 and a local x of
    // 0, t is 0.25, which right to left turns into 0.75.
    float t = Axis() == 0 ? (local.x - rect.x) / rect.width : (local.y - rect.y) / rect.height;
    t = Mathf::Clamp01(t);
    SetNormalizedValue(ReverseValue() ? 1.f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly rather than through Set, so enabling never raises the event.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

void Slider::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    Selectable::RemapClonedReferences(remap);
    RemapClonedRef(fillRect_, remap);
    RemapClonedRef(handleRect_, remap);
}

} // namespace pf::canvas
