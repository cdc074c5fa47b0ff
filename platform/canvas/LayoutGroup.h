/*
 * Arranges child rects in a row, a column or a grid, and sizes a rect to its own content.
 * LayoutGroup holds the shared child list and the totals for both axes; its subclasses compute
 * those totals in the input steps and use them or their own settings when placing children.
 * ContentSizeFitter stands apart: it changes the rect it sits on, using sizes that components on
 * the same object report. Setters store the value and ask for a rebuild, so new sizes appear after
 * the next layout run. Two-element arrays hold the horizontal value at index 0 and the vertical
 * one at 1.
 */
#pragma once
// Layout groups (horizontal, vertical, grid) and the content size fitter.
//
// Decided:
// - Children taken: active ones with a RectTransform and no enabled
//   ignoreLayout element, in sibling order.
// - A group re-lays out in the canvas pass when it is marked dirty, when its
//   children list changed, or when its own rect changed size.
// - Grid children are placed top-down from the start corner; a flexible
//   constraint fits as many cells per row as the rect's width allows (at
//   least one).
#include <cstdint>
#include <vector>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/TextGenerator.h"
#include "platform/engine/Vector.h"

namespace pf::canvas {

// Insets in whole units. Nothing clamps them, so a negative inset lets children reach past that
// edge.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Reports sizes upward as an element and places children downward as a group, which is what lets
// groups nest: a parent group reads this one's totals like those of any other child.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup, public ICanvasElement {
public:
    ~LayoutGroup() override;

    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset p) { padding_ = p; SetDirty(); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a; SetDirty(); }

    // Also collects the children, so overrides call the base version before measuring.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;
    // These getters return what the last input step stored, padding included. They are 0 before
    // the first one and do not follow a setter until the next rebuild.
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    // Below the default of 1 in LayoutElement, so sizes set by hand on the same object win over
    // the computed totals.
    int layoutPriority() const override { return 0; }

    // Empty because the layout work runs through the rebuilder's own root entry, not through the
    // group.
    void Rebuild(CanvasUpdate) override {}

    void SetDirty();
    // Refilled by the horizontal input step. Do not keep the pointers, since a child may be
    // destroyed before the next refill.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    void OnEnable() override;
    void OnDisable() override;
    // For the pass: marks itself dirty when children or own size changed.
    void CheckForChanges();

protected:
    LayoutGroup() = default;
    // Copies the padding and alignment alone. The child list, totals and seen values start fresh,
    // so a copy does not point at the children of its source.
    LayoutGroup(const LayoutGroup& other);

    RectTransform* rectTransform() const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos);
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);
    float TotalMin(int axis) const { return totalMin_[axis]; }
    float TotalPreferred(int axis) const { return totalPreferred_[axis]; }

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;

private:
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
    // These start values match no ordinary group, so the first CheckForChanges on an active group
    // marks it dirty.
    std::uint64_t seenChildrenVersion_ = ~std::uint64_t{0};
    Vector2 seenSize_{-1.f, -1.f};
};

// Shares one algorithm between rows and columns; isVertical tells it whether an axis runs along
// the arrangement or across it.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; SetDirty(); }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool v) { forceExpand_[0] = v; SetDirty(); }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool v) { forceExpand_[1] = v; SetDirty(); }
    bool childControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool v) { control_[0] = v; SetDirty(); }
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool v) { control_[1] = v; SetDirty(); }
    bool childScaleWidth() const { return scale_[0]; }
    void SetChildScaleWidth(bool v) { scale_[0] = v; SetDirty(); }
    bool childScaleHeight() const { return scale_[1]; }
    void SetChildScaleHeight(bool v) { scale_[1] = v; SetDirty(); }
    bool reverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool v) { reverse_ = v; SetDirty(); }

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup& other) = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    // Returns unscaled sizes; both callers apply the child's scale themselves where scale_ asks
    // for it.
    void GetChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
    float spacing_ = 0.f;
    // With these defaults each child has a flexible weight of at least 1, so two children without
    // weights of their own split 100 spare units into 50 each.
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
    bool scale_[2] = {false, false};
    // Affects placing along the arrangement; the totals and the cross axis do not depend on it.
    bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() = default;
    HorizontalLayoutGroup(const HorizontalLayoutGroup& other) = default;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() = default;
    VerticalLayoutGroup(const VerticalLayoutGroup& other) = default;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class GridLayoutGroup : public LayoutGroup {
public:
    // The placing code takes the number apart, remainder by 2 for right and division by 2 for
    // lower, so the values must stay as they are: 3 gives right and lower.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup& other) = default;

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner c) { startCorner_ = c; SetDirty(); }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis a) { startAxis_ = a; SetDirty(); }
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) { cellSize_ = s; SetDirty(); }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) { spacing_ = s; SetDirty(); }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint c) { constraint_ = c; SetDirty(); }
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; SetDirty(); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100.f, 100.f};
    Vector2 spacing_{0.f, 0.f};
    Constraint constraint_ = Constraint::Flexible;
    // Used as a divisor for rows and columns, so it must stay at 1 or more; the setter raises
    // lower values.
    int constraintCount_ = 2;
};

// As a self controller it runs ahead of the groups on its object, which then see the fitted size.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter& other) = default;

    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode m) { fit_[0] = m; SetDirty(); }
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode m) { fit_[1] = m; SetDirty(); }

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetDirty();
    void HandleSelfFittingAlongAxis(int axis);
    // Each axis is fitted on its own, and the default leaves both as they are.
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace pf::canvas
