/*
 * Scales and fades the children of a scrolling list by how far each sits from the centre of the
 * panel, and forwards a click to one child chosen by index. Start looks up the scroll view, its
 * panel and the grid, and the later methods work from those references. While either effect is on,
 * Update runs ChangeInfo, which gets each child's offset from GetLocalOffset_FromCenter and turns
 * it into a closeness t from 0 to 1 that drives both effects.
 */
#include "ui/widgets/ZuUI_CenterOnChild.h"

#include <cmath>
#include <typeinfo>

#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CenterOnClick.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

using pf::Mathf;
using pf::Transform;
using pf::Vector3;

// Only the two switches are carried over. The cached references and lists start empty in the copy,
// since those of the source point into the source's own hierarchy.
ZuUI_CenterOnChild::ZuUI_CenterOnChild(const ZuUI_CenterOnChild& other)
    : pf::ui::CenterOnChild(other),
      _useChangeScaleByPos(other._useChangeScaleByPos),
      _useChangeAlphaByPos(other._useChangeAlphaByPos) {}

// The exact type is tested because building a ZuUI_CenterOnChild from a derived object would drop
// the derived part.
std::unique_ptr<pf::Component> ZuUI_CenterOnChild::CloneComponent() const {
    // A derived class is copied through the type registry as itself.
    if (typeid(*this) != typeid(ZuUI_CenterOnChild)) return pf::Component::CloneComponent();
    return std::make_unique<ZuUI_CenterOnChild>(*this);
}

void ZuUI_CenterOnChild::Start() {
    _cached_tr = pf::Ref<Transform>(transform());
    pf::ui::ScrollView* sv = gameObject()->GetComponentInParent<pf::ui::ScrollView>(true);
    _scrollView = pf::Ref<pf::ui::ScrollView>(sv);
    pf::ui::Panel* panel = sv ? sv->GetPanel() : nullptr;
    _panel_tr = pf::Ref<Transform>(panel ? panel->transform() : nullptr);
    _grid = pf::Ref<pf::ui::Grid>(gameObject()->GetComponent<pf::ui::Grid>());
    pf::ui::CenterOnChild::Start();
}

// The base update goes first, so ChangeInfo measures the positions it leaves behind.
void ZuUI_CenterOnChild::Update() {
    pf::ui::CenterOnChild::Update();
    if (_useChangeScaleByPos || _useChangeAlphaByPos) ChangeInfo();
}

// Gives 0 without a grid. With a grid, a missing scroll view or any movement other than Horizontal
// yields the cell height.
float ZuUI_CenterOnChild::GetSize() const {
    const pf::ui::Grid* grid = _grid.Get();
    if (!grid) return 0.f;
    const pf::ui::ScrollView* sv = _scrollView.Get();
    return sv && sv->movement == pf::ui::ScrollView::Movement::Horizontal ? grid->cellWidth : grid->cellHeight;
}

// Returns the zero vector when the transform, panel or scroll view is missing, which a caller
// can't tell from a child that is exactly centred.
Vector3 ZuUI_CenterOnChild::GetLocalOffset_FromCenter(Transform* tr) const {
    Transform* panelTr = _panel_tr.Get();
    const pf::ui::ScrollView* sv = _scrollView.Get();
    if (!tr || !panelTr || !sv || !sv->GetPanel()) return {};
    Vector3 corners[4];
    sv->GetPanel()->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre of the panel; it is
    // converted to panel space to share units with the child's position.
    const Vector3 center = panelTr->InverseTransformPoint(Vector3::Lerp(corners[0], corners[2], 0.5f));
    Vector3 o = panelTr->InverseTransformPoint(tr->Position()) - center;
    if (!sv->CanMoveHorizontally()) o.x = 0.f;
    if (!sv->CanMoveVertically()) o.y = 0.f;
    o.z = 0.f;
    return o;
}

void ZuUI_CenterOnChild::ChangeInfo() {
    Transform* me = _cached_tr.Get();
    const pf::ui::ScrollView* sv = _scrollView.Get();
    if (!me || !sv) return;
    const size_t n = static_cast<size_t>(me->ChildCount());
    // Growth empties the whole cache, and the loop below refills each slot from the current child
    // order.
    if (_cachedChildTrs.size() < n) _cachedChildTrs.assign(n, pf::Ref<Transform>());
    if (_useChangeAlphaByPos && _cachedChildWidgets.size() < n) _cachedChildWidgets.assign(n, pf::Ref<pf::ui::Widget>());
    const pf::ui::Grid* grid = _grid.Get();
    for (size_t i = 0; i < n; ++i) {
        if (!_cachedChildTrs[i]) _cachedChildTrs[i] = pf::Ref<Transform>(me->GetChild(static_cast<int>(i)));
        Transform* child = _cachedChildTrs[i].Get();
        // The flag is tested before the index because the widget list is sized only while fading
        // is on.
        if (_useChangeAlphaByPos && !_cachedChildWidgets[i])
            _cachedChildWidgets[i] = pf::Ref<pf::ui::Widget>(child->gameObject()->GetComponent<pf::ui::Widget>());
        const Vector3 o = GetLocalOffset_FromCenter(child);
        // Decided: without a grid, or with a cell (times the child's scale)
        // of no size, a child is as far as can be (t = 0) rather than a
        // division by zero.
        float t = 0.f;
        // With a cell height of 100, a child scale of 1 and an offset of 25, t is 0.75, giving
        // scale 0.95 and alpha 0.85. Any other movement type leaves t at 0, so children get 0.8
        // and 0.4.
        if (grid && sv->movement == pf::ui::ScrollView::Movement::Vertical) {
            const float size = grid->cellHeight * child->LocalScale().y;
            if (size != 0.f) t = Mathf::Clamp((size - std::fabs(o.y)) / size, 0.f, 1.f);
        } else if (grid && sv->movement == pf::ui::ScrollView::Movement::Horizontal) {
            const float size = grid->cellWidth * child->LocalScale().x;
            if (size != 0.f) t = Mathf::Clamp((size - std::fabs(o.x)) / size, 0.f, 1.f);
        }
        if (_useChangeScaleByPos) {
            const float s = Mathf::Lerp(0.8f, 1.f, t);
            child->SetLocalScale(Vector3{s, s, s});
        }
        if (_useChangeAlphaByPos)
            if (pf::ui::Widget* w = _cachedChildWidgets[i].Get()) w->SetAlpha(Mathf::Lerp(0.4f, 1.f, t));
    }
}

void ZuUI_CenterOnChild::ShowItemIdxForCenterOnClick(int idx) {
    // Decided: the list is collected afresh whenever its length differs from
    // the number of children. Appending to what is there would grow it on
    // every call while a child lacks the component, and leave entries of
    // destroyed children ahead of the live ones.
    if (static_cast<int>(_uiCenterOnClicks.size()) != transform()->ChildCount()) {
        _uiCenterOnClicks.clear();
        for (pf::ui::CenterOnClick* c : gameObject()->GetComponentsInChildren<pf::ui::CenterOnClick>(true))
            _uiCenterOnClicks.emplace_back(c);
    }
    // The range is checked after the refresh, against the components collected rather than the
    // children, so idx counts in collection order.
    if (idx < 0 || idx >= static_cast<int>(_uiCenterOnClicks.size())) return;
    if (pf::ui::CenterOnClick* c = _uiCenterOnClicks[static_cast<size_t>(idx)].Get()) c->ExternalClick();
}
