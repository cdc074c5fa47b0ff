/*
 * Measures and places the children of row, column and grid groups, and fits a rect to its own
 * content. In a rebuild the horizontal input step collects rectChildren_, and the later steps read
 * that list without refreshing it. The input steps store totals per axis, which a parent group
 * reads through the layout getters and which a row or column reads back to share out its space.
 * The placing steps then write child rects through SetChildAlongAxis, the grid holding back
 * positions until the vertical step. Property changes, enabling, disabling and CheckForChanges
 * lead to MarkLayoutForRebuild, not to immediate placing.
 */
#include "platform/canvas/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/engine/Mathf.h"
#include "platform/engine/RectTransform.h"

namespace pf::canvas {

namespace {
// Axis 0 is x and 1 is y. Inside GridLayoutGroup the nested enum Axis hides this helper, so the
// grid code reads x and y directly.
float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// Rounds up without forming n + d - 1, which overflows for a huge count.
int CeilDiv(int n, int d) { return n <= 0 ? 0 : (n - 1) / d + 1; }

// One enabled ignorer that says yes is enough; a disabled one has no say, so switching off a
// LayoutElement brings its object back into the group.
bool Ignored(const SceneObject* o) {
    for (const auto& c : o->Components()) {
        auto* ig = dynamic_cast<ILayoutIgnorer*>(c.get());
        if (!ig || c->IsDying()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsActiveAndEnabled()) continue;
        if (ig->ignoreLayout()) return true;
    }
    return false;
}
} // namespace

// --- base ---

LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Behaviour(other), padding_(other.padding_), childAlignment_(other.childAlignment_) {}

// The group is itself a canvas element, so a registration of it must not outlive its memory.
LayoutGroup::~LayoutGroup() { CanvasUpdateRegistry::UnregisterCanvasElementForRebuild(this); }

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// Rebuilds the list from scratch. The pointers are raw and are not refreshed until the next
// horizontal step, so an override must call this before it measures anything.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    SceneObject* o = gameObject();
    for (int i = 0; i < o->ChildCount(); ++i) {
        SceneObject* child = o->GetChild(i);
        if (child->IsDying() || !child->ActiveInHierarchy() || Ignored(child)) continue;
        if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

// Reads the enum value as a cell in a 3 by 3 table, column by remainder and row by integer
// division. Value 5 gives 1.0 horizontally (5 % 3 = 2) and 0.5 vertically (5 / 3 = 1).
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment_);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Takes the content size without padding and adds the padding itself. With width 300, padding 10
// left and 20 right, content 150 and centre alignment, the surplus is 120 and the start is 10 + 60
// = 70. Content that is too large gives a negative surplus, which moves the start back unless the
// alignment is 0.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = Axis(rectTransform()->GetRect().Size(), axis);
    float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
    SetChildAlongAxis(rect, axis, pos, Axis(rect->SizeDelta(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    if (!rect) return;
    // Children hang from the group's top-left corner, y down.
    rect->SetAnchorMin({0.f, 1.f});
    rect->SetAnchorMax({0.f, 1.f});
    Vector2 sd = rect->SizeDelta();
    SetAxis(sd, axis, size);
    rect->SetSizeDelta(sd);
    Vector2 ap = rect->AnchoredPosition();
    float pivot = Axis(rect->Pivot(), axis);
    // The anchored position locates the pivot, not the edge, and the pivot's y counts from the
    // bottom. With pos 10, size 40 and pivot 0.5, x becomes 10 + 20 = 30 and y becomes -10 - 20 =
    // -30.
    SetAxis(ap, axis, axis == 0 ? pos + size * pivot : -pos - size * (1.f - pivot));
    rect->SetAnchoredPosition(ap);
}

void LayoutGroup::SetDirty() {
    if (!IsActiveAndEnabled()) return;
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::OnEnable() {
    CanvasUpdateRegistry::EnsureInstalled();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::CheckForChanges() {
    if (!IsActiveAndEnabled()) return;
    SceneObject* o = gameObject();
    // The version does not change with a child's activity: fold that in.
    std::uint64_t signature = o->ChildrenVersion() * 1000003u;
    // Each active child adds a share that depends on its index, so switching a single child on or
    // off changes the sum.
    for (int i = 0; i < o->ChildCount(); ++i)
        if (o->GetChild(i)->ActiveSelf()) signature += static_cast<std::uint64_t>(i + 1) * 2654435761u;
    Vector2 size = rectTransform() ? rectTransform()->GetRect().Size() : Vector2();
    bool changed = signature != seenChildrenVersion_ || !(size == seenSize_);
    // Stored before marking, so one change marks the group once and not on each later check.
    seenChildrenVersion_ = signature;
    seenSize_ = size;
    if (changed) SetDirty();
}

// --- horizontal / vertical ---

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled keeps its current size as both minimum and preferred,
    // so it cannot be squeezed.
    if (!control_[axis]) {
        min = Axis(child->SizeDelta(), axis);
        preferred = min;
        flexible = 0.f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // This applies to uncontrolled children too: they get a larger cell, and the placing code
    // aligns them inside it without resizing them.
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    float totalMin = padding, totalPref = padding, totalFlex = 0.f;
    // True when the axis runs across the arrangement, as width does in a column. Across, the
    // totals take the largest child; along, they add up. For child minimums 30 and 50, padding 10
    // in all and spacing 5, the minimum is 60 across and 10 + 35 + 55 - 5 = 95 along.
    bool alongOther = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float mn, pr, fl;
        GetChildSizes(child, axis, mn, pr, fl);
        if (scale_[axis]) {
            float s = axis == 0 ? child->LocalScale().x : child->LocalScale().y;
            mn *= s;
            pr *= s;
            fl *= s;
        }
        if (alongOther) {
            totalMin = std::max(mn + padding, totalMin);
            totalPref = std::max(pr + padding, totalPref);
            totalFlex = std::max(fl, totalFlex);
        } else {
            totalMin += mn + spacing_;
            totalPref += pr + spacing_;
            totalFlex += fl;
        }
    }
    // The loop adds spacing after each child, so the last one is taken off; an empty group has
    // none to remove.
    if (!alongOther && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPref -= spacing_;
    }
    totalPref = std::max(totalMin, totalPref);
    SetLayoutInputForAxis(totalMin, totalPref, totalFlex, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = Axis(rectTransform()->GetRect().Size(), axis);
    bool alongOther = isVertical != (axis == 1);
    float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    auto scaleOf = [&](RectTransform* c) {
        return scale_[axis] ? (axis == 0 ? c->LocalScale().x : c->LocalScale().y) : 1.f;
    };
    if (alongOther) {
        float inner = size - padding;
        for (RectTransform* child : rectChildren_) {
            float mn, pr, fl;
            GetChildSizes(child, axis, mn, pr, fl);
            float s = scaleOf(child);
            // The inner max keeps the upper bound from falling below the lower, which std::clamp
            // requires. With size 220, padding 20, minimum 50 and preferred 120, a child without
            // flexible size gets 120 and a flexible one gets the full inner 200.
            float required = std::clamp(inner, mn, std::max(mn, fl > 0.f ? size : pr));
            float start = GetStartOffset(axis, required * s);
            if (control_[axis]) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                float offsetInCell = (required - Axis(child->SizeDelta(), axis)) * GetAlignmentOnAxis(axis);
                SetChildAlongAxis(child, axis, start + offsetInCell * s);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float flexMultiplier = 0.f;
    float surplus = size - TotalPreferred(axis);
    float totalFlex = axis == 0 ? flexibleWidth() : flexibleHeight();
    // Spare space goes to flexible children by weight: size 400 with preferred 300 and weights 1
    // and 3 gives a multiplier of 25, so they gain 25 and 75. With no weights the whole block is
    // moved by the alignment instead; its padding is subtracted first because GetStartOffset adds
    // it again.
    if (surplus > 0.f) {
        if (totalFlex == 0.f) pos = GetStartOffset(axis, TotalPreferred(axis) - padding);
        else if (totalFlex > 0.f) flexMultiplier = surplus / totalFlex;
    }
    float minMaxLerp = 0.f;
    // Equal totals would divide by zero, and then each child's minimum serves. With totals 100 and
    // 300 and size 200 the factor is 0.5, so a child between 20 and 80 gets 50.
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    // A copy, so that reversing leaves rectChildren_ in sibling order for the other steps.
    std::vector<RectTransform*> order = rectChildren_;
    if (reverse_) std::reverse(order.begin(), order.end());
    for (RectTransform* child : order) {
        float mn, pr, fl;
        GetChildSizes(child, axis, mn, pr, fl);
        float s = scaleOf(child);
        float childSize = mn + (pr - mn) * minMaxLerp + fl * flexMultiplier;
        if (control_[axis]) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - Axis(child->SizeDelta(), axis)) * GetAlignmentOnAxis(axis);
            SetChildAlongAxis(child, axis, pos + offsetInCell * s);
        }
        // The rect gets the unscaled size, but the next child starts after the scaled one: size
        // 100 at scale 0.5 with spacing 10 advances by 60.
        pos += childSize * s + spacing_;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must run before CalcAlongAxis, which would otherwise total the children of the previous
    // rebuild.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// --- grid ---

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren_.size());
    int minCols, prefCols;
    if (constraint_ == Constraint::FixedColumnCount) {
        minCols = prefCols = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minCols = prefCols = CeilDiv(n, constraintCount_);
    } else {
        // A flexible grid can shrink to one column and prefers a near square: 10 children ask for
        // 4 columns.
        minCols = 1;
        prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    }
    float pad = static_cast<float>(padding_.horizontal());
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minCols - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * prefCols - spacing_.x, -1.f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(rectChildren_.size());
    int rows;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = CeilDiv(n, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        // The row count depends on the final width, which is why this step has to follow
        // horizontal placing.
        float width = rectTransform()->GetRect().width;
        float step = cellSize_.x + spacing_.x;
        // More than n per row changes nothing, and capping first keeps the
        // float-to-int conversion in range (a tiny step, a NaN width).
        double fits = step <= 0.f ? double(n)
                                  : std::floor((width - padding_.horizontal() + spacing_.x + 0.001f) / step);
        // The last cell needs no gap, so one spacing is added to the width before dividing: width
        // 320, cell 100 and spacing 10 give 330 / 110 = 3 per row, and the 0.001 absorbs rounding.
        // A NaN fails the comparison and gives 1.
        int perRow = fits >= 1.0 ? static_cast<int>(std::min(fits, double(std::max(1, n)))) : 1;
        rows = CeilDiv(n, perRow);
    }
    float pad = static_cast<float>(padding_.vertical());
    float h = pad + (cellSize_.y + spacing_.y) * rows - spacing_.y;
    SetLayoutInputForAxis(h, h, -1.f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int n = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes only; positions need both axes and are set in the vertical step.
        for (RectTransform* child : rectChildren_) {
            child->SetAnchorMin({0.f, 1.f});
            child->SetAnchorMax({0.f, 1.f});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    // With no children the clamps below would get an upper bound of 0 under a lower bound of 1.
    if (n == 0) return;
    Vector2 size = rectTransform()->GetRect().Size();
    // Capped at n: more cells per line than children place nothing more, and
    // an uncapped count overflows the row arithmetic below (a zero step) or
    // the float-to-int conversion (a tiny step, a NaN size).
    auto fit = [n](float space, float pad, float cell, float gap) {
        float step = cell + gap;
        if (step <= 0.f) return n;
        double fits = std::floor((space - pad + gap + 0.001f) / step);
        return fits >= 1.0 ? static_cast<int>(std::min(fits, double(n))) : 1;
    };
    int countX = 1, countY = 1;
    // For 7 children in 3 columns countY is (7 + 2) / 3 = 3. The test against the fixed count also
    // keeps a huge count out of that sum, where it could overflow.
    if (constraint_ == Constraint::FixedColumnCount) {
        countX = constraintCount_;
        if (n > countX) countY = (n + countX - 1) / countX;
    } else if (constraint_ == Constraint::FixedRowCount) {
        countY = constraintCount_;
        if (n > countY) countX = (n + countY - 1) / countY;
    } else {
        countX = fit(size.x, static_cast<float>(padding_.horizontal()), cellSize_.x, spacing_.x);
        countY = fit(size.y, static_cast<float>(padding_.vertical()), cellSize_.y, spacing_.y);
    }
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    // perMain is the stride that turns an index into a cell, while actualX and actualY size the
    // block to be aligned. With 3 children in 5 fixed columns filled horizontally, the stride
    // stays 5 but the block is 3 wide, so centring works on the cells in use.
    int perMain, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMain = countX;
        actualX = std::clamp(countX, 1, n);
        actualY = std::clamp(countY, 1, CeilDiv(n, perMain));
    } else {
        perMain = countY;
        actualY = std::clamp(countY, 1, n);
        actualX = std::clamp(countX, 1, CeilDiv(n, perMain));
    }
    float reqX = actualX * cellSize_.x + (actualX - 1) * spacing_.x;
    float reqY = actualY * cellSize_.y + (actualY - 1) * spacing_.y;
    float startX = GetStartOffset(0, reqX), startY = GetStartOffset(1, reqY);
    // With a stride of 3, index 5 lands at column 2, row 1 when filling horizontally and at column
    // 1, row 2 when filling vertically. A right or lower start corner then mirrors the cell within
    // the block: in a block 3 wide, column 0 becomes 2.
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis_ == Axis::Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(rectChildren_[i], 0, startX + (cellSize_.x + spacing_.x) * px, cellSize_.x);
        SetChildAlongAxis(rectChildren_[i], 1, startY + (cellSize_.y + spacing_.y) * py, cellSize_.y);
    }
}

// --- content size fitter ---

void ContentSizeFitter::SetDirty() {
    if (!IsActiveAndEnabled()) return;
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::OnEnable() {
    CanvasUpdateRegistry::EnsureInstalled();
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

// Reads the sizes reported on its own object, including those of a group there, whose totals the
// input step has already stored. If that group prefers 320, PreferredSize makes the rect 320 wide,
// and the group then places its children in the new width. An unconstrained axis is left
// untouched.
void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt || fit_[axis] == FitMode::Unconstrained) return;
    float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetLayoutHorizontal() { HandleSelfFittingAlongAxis(0); }
void ContentSizeFitter::SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

} // namespace pf::canvas
