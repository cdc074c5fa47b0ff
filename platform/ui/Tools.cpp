#include "platform/ui/Tools.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/engine/Instantiate.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"

namespace pf::ui::Tools {

namespace {
void PlaceChild(SceneObject* child, SceneObject* parent) {
    Transform* t = child->transform();
    if (parent) {
        t->SetParent(parent->transform(), false);
        child->SetLayer(parent->Layer());
    }
    t->SetLocalPosition(Vector3::zero);
    t->SetLocalRotation(Quaternion::identity);
    t->SetLocalScale(Vector3::one);
}
} // namespace

SceneObject* AddChild(SceneObject* parent, const char* name) {
    SceneObject* child = SceneObject::Create(name ? name : "GameObject");
    PlaceChild(child, parent);
    return child;
}

SceneObject* AddChild(SceneObject* parent, SceneObject* prefab) {
    if (!prefab) return AddChild(parent, "GameObject");
    SceneObject* child = Instantiate(prefab, parent ? InstantiateParent(parent) : InstantiateParent());
    if (!child) return nullptr;
    PlaceChild(child, parent);
    return child;
}

namespace {
void Collect(Transform* relativeTo, SceneObject* o, bool considerInactive, bool& any, Vector3& mn, Vector3& mx) {
    if (o->IsDying()) return;
    if (!considerInactive && !o->ActiveInHierarchy()) return;
    for (Widget* w : o->GetComponents<Widget>()) {
        if (!considerInactive && !w->Enabled()) continue;
        Vector3 c[4];
        w->GetWorldCorners(c);
        for (auto& p : c) {
            Vector3 v = relativeTo ? relativeTo->InverseTransformPoint(p) : p;
            if (!any) {
                mn = mx = v;
                any = true;
            } else {
                mn = Vector3::Min(mn, v);
                mx = Vector3::Max(mx, v);
            }
        }
    }
    for (int i = 0; i < o->ChildCount(); ++i) Collect(relativeTo, o->GetChild(i), considerInactive, any, mn, mx);
}
} // namespace

Bounds CalculateRelativeWidgetBounds(Transform* relativeTo, Transform* content, bool considerInactive) {
    if (!content) return {};
    bool any = false;
    Vector3 mn{}, mx{};
    Collect(relativeTo, content->gameObject(), considerInactive, any, mn, mx);
    if (!any) {
        Vector3 at = relativeTo ? relativeTo->InverseTransformPoint(content->Position()) : content->Position();
        return Bounds(at, Vector3::zero);
    }
    Bounds b;
    b.SetMinMax(mn, mx);
    return b;
}

Bounds CalculateRelativeWidgetBounds(Transform* t, bool considerInactive) {
    return CalculateRelativeWidgetBounds(t, t, considerInactive);
}

Bounds CalculateAbsoluteWidgetBounds(Transform* t) { return CalculateRelativeWidgetBounds(nullptr, t, false); }

std::vector<Widget*> WidgetsUnder(SceneObject* root, bool includeInactive) {
    if (!root) return {};
    return root->GetComponentsInChildren<Widget>(includeInactive);
}

void SetActive(SceneObject* go, bool state) {
    if (!go) return;
    go->SetActive(state);
    if (state)
        for (Widget* w : go->GetComponentsInChildren<Widget>(false)) w->ParentHasChanged();
}

void SetActiveChildren(SceneObject* go, bool state) {
    if (!go) return;
    for (int i = 0; i < go->ChildCount(); ++i) SetActive(go->GetChild(i), state);
}

void MarkParentAsChanged(SceneObject* go) {
    if (!go) return;
    for (Widget* w : go->GetComponentsInChildren<Widget>(true)) w->MarkAsChanged();
}

int CalculateRaycastDepth(SceneObject* go) {
    if (!go) return 0;
    if (auto* w = go->GetComponent<Widget>()) return w->RaycastDepth();
    int depth = INT_MAX;
    for (Widget* w : go->GetComponentsInChildren<Widget>())
        if (w->Enabled()) depth = std::min(depth, w->RaycastDepth());
    return depth == INT_MAX ? 0 : depth;
}

Vector3 ScreenToUi(Vector2 screenPixel) {
    float w = static_cast<float>(std::max(Screen::Width(), 1));
    float h = static_cast<float>(std::max(Screen::Height(), 1));
    UiRoot* root = UiRoot::First();
    float adj = root ? root->PixelSizeAdjustment() : 1.f;
    return {(screenPixel.x - w * 0.5f) * adj, (screenPixel.y - h * 0.5f) * adj, 0.f};
}

Vector2 UiToScreen(Vector3 uiPosition) {
    float w = static_cast<float>(std::max(Screen::Width(), 1));
    float h = static_cast<float>(std::max(Screen::Height(), 1));
    UiRoot* root = UiRoot::First();
    float adj = root ? root->PixelSizeAdjustment() : 1.f;
    if (adj == 0.f) adj = 1.f;
    return {uiPosition.x / adj + w * 0.5f, uiPosition.y / adj + h * 0.5f};
}

} // namespace pf::ui::Tools
