#include "platform/ui/ChildLayout.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/SafeSort.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPosition.h"

namespace pf::ui {

std::vector<Transform*> LayoutChildren(Transform* parent, bool hideInactive, ChildOrder order,
                                       const std::function<bool(Transform*, Transform*)>& custom,
                                       const std::function<void(std::vector<Transform*>&)>& fallback) {
    std::vector<Transform*> list;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        Transform* c = parent->GetChild(i);
        if (!hideInactive || c->gameObject()->ActiveSelf()) list.push_back(c);
    }
    switch (order) {
        case ChildOrder::None: break;
        case ChildOrder::Alphabetic: SafeStableSort(list, &Grid::SortByName); break;
        case ChildOrder::Horizontal: SafeStableSort(list, &Grid::SortHorizontal); break;
        case ChildOrder::Vertical: SafeStableSort(list, &Grid::SortVertical); break;
        case ChildOrder::Custom:
            if (custom) SafeStableSort(list, custom);
            else fallback(list);
            break;
    }
    return list;
}

void ShiftLaidOutChild(Transform* child, float dx, float dy) {
    auto* sp = child->gameObject()->GetComponent<SpringPosition>();
    if (sp && sp->Enabled()) {
        sp->target.x -= dx;
        sp->target.y -= dy;
    } else {
        Vector3 pos = child->LocalPosition();
        pos.x -= dx;
        pos.y -= dy;
        child->SetLocalPosition(pos);
    }
}

void KeepWithinPanel(Panel* panel, Transform* content) {
    if (!panel) return;
    panel->ConstrainTargetToBounds(content, true);
    if (auto* sv = panel->gameObject()->GetComponent<ScrollView>()) sv->UpdateScrollbars(true);
}

} // namespace pf::ui
