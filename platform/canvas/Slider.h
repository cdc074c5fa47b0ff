#pragma once
// A value between min and max set by dragging or code, shown by a fill and
// a handle rect.
//
// Decided:
// - The value is clamped to [min, max] and rounded half to even with whole
//   numbers; NaN is ignored. Setting min/max re-clamps and raises the event
//   when the value moved.
// - The fill's anchorMax (the handle's anchors) on the slider's axis follow
//   the normalized value; reversed directions mirror it.
#include "platform/canvas/Selectable.h"
#include "platform/lib/Event.h"

namespace pf {
class RectTransform;
}

namespace pf::canvas {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Slider() = default;
    Slider(const Slider& other);

    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d) { direction_ = d; UpdateVisuals(); }

    RectTransform* fillRect() const;
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* rect);

    Event<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

protected:
    virtual void Set(float input, bool sendCallback);
    void UpdateVisuals();

private:
    float ClampValue(float input) const;
    int Axis() const;
    bool ReverseValue() const;
    void UpdateDrag(const PointerEventData& eventData);

    float minValue_ = 0.f;
    float maxValue_ = 1.f;
    bool wholeNumbers_ = false;
    float value_ = 0.f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Event<float> onValueChanged_;
};

} // namespace pf::canvas
