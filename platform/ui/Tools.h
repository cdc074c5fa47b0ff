#pragma once
// Helpers of the widget kit that game code calls as free functions.
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Vector.h"

namespace pf {
class SceneObject;
class Transform;
class Camera;
}

namespace pf::ui {

class Widget;

namespace Tools {

// A new child (or a clone of `prefab` under `parent`) on the parent's layer,
// at local position 0, with no rotation and scale 1. A null parent gives a
// root object.
SceneObject* AddChild(SceneObject* parent, const char* name = "GameObject");
SceneObject* AddChild(SceneObject* parent, SceneObject* prefab);
template <class T>
T* AddChild(SceneObject* parent);

// Bounds of the widgets under `content` (itself included) in the space of
// `relativeTo`. Inactive objects and disabled widgets count only with
// `considerInactive`. No widget gives empty bounds at `relativeTo`'s origin
// (the position of `content` in that space).
Bounds CalculateRelativeWidgetBounds(Transform* relativeTo, Transform* content, bool considerInactive = false);
Bounds CalculateRelativeWidgetBounds(Transform* t, bool considerInactive = false);
// The same in world space.
Bounds CalculateAbsoluteWidgetBounds(Transform* t);

// The widgets of the subtree, self first in pre-order.
std::vector<Widget*> WidgetsUnder(SceneObject* root, bool includeInactive = false);
// Activity of the object; the widget kit's SetActive(go, state) also
// re-finds the widgets' panels after activation.
void SetActive(SceneObject* go, bool state);
void SetActiveChildren(SceneObject* go, bool state);
// Marks every widget of the subtree changed.
void MarkParentAsChanged(SceneObject* go);
// The depth hits are ordered by: the object's own widget's raycast depth,
// else the lowest of the enabled widgets below it, 0 with none.
int CalculateRaycastDepth(SceneObject* go);

// A screen pixel to the UI space of the first UI root (screen centre is 0,
// y up), and back.
Vector3 ScreenToUi(Vector2 screenPixel);
Vector2 UiToScreen(Vector3 uiPosition);

} // namespace Tools
} // namespace pf::ui

#include "platform/engine/SceneObject.h"
template <class T>
T* pf::ui::Tools::AddChild(pf::SceneObject* parent) {
    SceneObject* child = AddChild(parent, "GameObject");
    return child->AddComponent<T>();
}
