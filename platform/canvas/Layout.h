#pragma once
// The layout model: elements report min/preferred/flexible sizes,
// controllers set rect sizes and positions, and the rebuilder runs them.
//
// Decided:
// - A rebuild computes horizontal input for the whole subtree bottom-up,
//   then sets horizontal sizes top-down, then the same vertically (so
//   heights can depend on widths, as text does).
// - MarkLayoutForRebuild queues the outermost ancestor that is still
//   driven by a layout group (the rect itself when none is), for the next
//   canvas pass.
// - Per property the highest layoutPriority among the object's enabled
//   layout elements wins; a negative value means "not given" (0 for min and
//   flexible, the min size for preferred).
#include "platform/engine/Component.h"

namespace pf {
class RectTransform;
}

namespace pf::canvas {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0.f; }
    virtual float preferredWidth() const { return 0.f; }
    virtual float flexibleWidth() const { return -1.f; }
    virtual float minHeight() const { return 0.f; }
    virtual float preferredHeight() const { return 0.f; }
    virtual float flexibleHeight() const { return -1.f; }
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
// Controllers of their children (groups) and of their own rect (fitters).
class ILayoutGroup : public ILayoutController {};
class ILayoutSelfController : public ILayoutController {};
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

class LayoutUtility {
public:
    LayoutUtility() = delete;
    static float GetMinWidth(const RectTransform* rect);
    static float GetPreferredWidth(const RectTransform* rect);
    static float GetFlexibleWidth(const RectTransform* rect);
    static float GetMinHeight(const RectTransform* rect);
    static float GetPreferredHeight(const RectTransform* rect);
    static float GetFlexibleHeight(const RectTransform* rect);
    // axis 0 horizontal, 1 vertical.
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
};

// Hand-set sizes for the layout of one object.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    LayoutElement() = default;
    LayoutElement(const LayoutElement& other) = default;

    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value);
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float v) { minWidth_ = v; Dirty(); }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float v) { minHeight_ = v; Dirty(); }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; Dirty(); }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; Dirty(); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; Dirty(); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; Dirty(); }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int v) { layoutPriority_ = v; Dirty(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Dirty();
    bool ignoreLayout_ = false;
    float minWidth_ = -1.f, minHeight_ = -1.f;
    float preferredWidth_ = -1.f, preferredHeight_ = -1.f;
    float flexibleWidth_ = -1.f, flexibleHeight_ = -1.f;
    int layoutPriority_ = 1;
};

class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;
    // Runs the layout of `rect`'s subtree now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    static void MarkLayoutForRebuild(RectTransform* rect);
};

} // namespace pf::canvas
