#pragma once
// Alpha, interactivity and ray blocking for a subtree. The effective values
// multiply (alpha) or combine (flags) over every enabled group from the
// object up to the first one with ignoreParentGroups, that one included.
//
// Decided:
// - What a group hides (alpha 0: nothing below is drawn; blocksRaycasts
//   off: nothing below takes a ray) is left out whole by the walks that run
//   every frame (hit tests, the canvas pass), as is what lies under a
//   disabled canvas, so a hidden panel costs a frame nothing however large
//   it is. While any enabled group ignores its parents, a hidden subtree may
//   hold something shown, and the walks go through it.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"

namespace pf::canvas {

class CanvasGroup : public Behaviour {
public:
    CanvasGroup() = default;
    // A copy counts among the groups that ignore their parents once enabled.
    CanvasGroup(const CanvasGroup& other);
    ~CanvasGroup() override;

    float alpha() const { return alpha_; }
    // Clamped to 0..1; NaN is ignored.
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    // Tells the selectables below so their states follow at once.
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    void OnEnable() override;
    void OnDisable() override;

    // Over the groups that act on `object` (see above).
    static float EffectiveAlpha(const SceneObject* object);
    static bool AllowsInteraction(const SceneObject* object);
    static bool AllowsRaycast(const SceneObject* object);

    // What a walk of the shown objects leaves out.
    enum class Hides { Drawing, Raycasts };
    // The object's own groups hide what `hides` names, or a canvas on it is
    // disabled, and no enabled group anywhere ignores its parents: nothing
    // at or below the object is drawn (or takes a ray).
    static bool HidesSubtree(const SceneObject* object, Hides hides);
    // The same for any ancestor of the object (the object itself left out).
    static bool HiddenFromAbove(const SceneObject* object, Hides hides);
    // Calls `visit` with each active, live object of the subtree in drawing
    // order (pre-order, siblings in order), leaving out what HidesSubtree
    // finds hidden, the root included. Changes made by `visit` to the tree
    // below the object it is given are seen by the walk; nothing else is
    // changed meanwhile by the callers.
    static void VisitShown(SceneObject* root, Hides hides, const std::function<void(SceneObject*)>& visit);

private:
    void NotifySubtree();
    void CountIgnoring(bool counted);

    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
    bool countedIgnoring_ = false;
};

} // namespace pf::canvas
