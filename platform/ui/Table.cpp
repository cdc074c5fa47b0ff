#include "platform/ui/Table.h"

#include <algorithm>

#include "platform/engine/Bounds.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Tools.h"

namespace pf::ui {

Table::Table(const Table& other)
    : ScriptBehaviour(other),
      columns(other.columns),
      direction(other.direction),
      sorting(other.sorting),
      pivot(other.pivot),
      cellAlignment(other.cellAlignment),
      hideInactive(other.hideInactive),
      keepWithinPanel(other.keepWithinPanel),
      padding(other.padding),
      onCustomSort(other.onCustomSort),
      repositionNow(other.repositionNow) {}

std::unique_ptr<Component> Table::CloneComponent() const { return std::make_unique<Table>(*this); }

std::vector<Transform*> Table::GetChildList() {
    return LayoutChildren(transform(), hideInactive, sorting, onCustomSort,
                          [this](std::vector<Transform*>& list) { Sort(list); });
}

void Table::Sort(std::vector<Transform*>&) {}

namespace {
Bounds ScaledBounds(Transform* t, bool considerInactive) {
    Bounds b = Tools::CalculateRelativeWidgetBounds(t, considerInactive);
    Vector3 s = t->LocalScale();
    Bounds out;
    out.SetMinMax(Vector3::Scale(b.Min(), s), Vector3::Scale(b.Max(), s));
    return out;
}
} // namespace

void Table::RepositionVariableSize(std::vector<Transform*>& children) {
    const int count = static_cast<int>(children.size());
    const int cols = columns > 0 ? count / columns + 1 : 1;   // rows of the table
    const int perRow = columns > 0 ? columns : count;          // cells in a row
    std::vector<Bounds> cells(static_cast<size_t>(count));
    std::vector<Bounds> columnBounds(static_cast<size_t>(std::max(perRow, 1)));
    std::vector<Bounds> rowBounds(static_cast<size_t>(cols));

    int x = 0, y = 0;
    for (int i = 0; i < count; ++i) {
        Bounds b = ScaledBounds(children[size_t(i)], !hideInactive);
        cells[size_t(i)] = b;
        columnBounds[size_t(x)].Encapsulate(b);
        rowBounds[size_t(y)].Encapsulate(b);
        if (++x >= columns && columns > 0) {
            x = 0;
            ++y;
        }
    }

    Vector2 po = PivotOffset(cellAlignment);
    float xOffset = 0.f, yOffset = 0.f;
    x = y = 0;
    for (int i = 0; i < count; ++i) {
        Transform* t = children[size_t(i)];
        const Bounds& b = cells[size_t(i)];
        const Bounds& col = columnBounds[size_t(x)];
        const Bounds& row = rowBounds[size_t(y)];
        Vector3 pos = t->LocalPosition();
        pos.x = xOffset + b.Extents().x - b.Center().x;
        pos.x -= Mathf::Lerp(0.f, b.Size().x - col.Size().x, po.x) - padding.x;
        if (direction == Direction::Down) {
            pos.y = -yOffset - b.Extents().y - b.Center().y;
            pos.y += Mathf::Lerp(b.Size().y - row.Size().y, 0.f, po.y) - padding.y;
        } else {
            pos.y = yOffset + b.Extents().y - b.Center().y;
            pos.y -= Mathf::Lerp(0.f, b.Size().y - row.Size().y, po.y) - padding.y;
        }
        xOffset += col.Size().x + padding.x * 2.f;
        t->SetLocalPosition(pos);
        if (++x >= columns && columns > 0) {
            x = 0;
            ++y;
            xOffset = 0.f;
            yOffset += row.Size().y + padding.y * 2.f;
        }
    }

    if (pivot == Pivot::TopLeft) return;
    Vector2 pp = PivotOffset(pivot);
    Bounds all = Tools::CalculateRelativeWidgetBounds(transform());
    float fx = Mathf::Lerp(0.f, all.Size().x, pp.x);
    float fy = Mathf::Lerp(-all.Size().y, 0.f, pp.y);
    Transform* me = transform();
    // Every child moves, laid out or hidden, so the block keeps its shape.
    for (int i = 0; i < me->ChildCount(); ++i) ShiftLaidOutChild(me->GetChild(i), fx, fy);
}

void Table::Reposition() {
    if (!initDone_) {
        initDone_ = true;
        panel_ = Ref<Panel>(gameObject()->GetComponentInParent<Panel>(true));
    }
    repositionNow = false;
    auto children = GetChildList();
    if (!children.empty()) RepositionVariableSize(children);
    if (keepWithinPanel) KeepWithinPanel(panel_.Get(), transform());
    if (auto cb = onReposition) cb();
}

void Table::Start() {
    ScriptBehaviour::Start();
    Reposition();
}

void Table::LateUpdate() {
    ScriptBehaviour::LateUpdate();
    if (repositionNow) Reposition();
}

} // namespace pf::ui
