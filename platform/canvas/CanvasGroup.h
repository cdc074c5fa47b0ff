#pragma once
// Alpha, interactivity and ray blocking for a subtree. The effective values
// multiply (alpha) or combine (flags) over every enabled group from the
// object up to the first one with ignoreParentGroups, that one included.
#include "platform/engine/Component.h"

namespace pf::canvas {

class CanvasGroup : public Behaviour {
public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup& other) = default;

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

private:
    void NotifySubtree();

    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace pf::canvas
