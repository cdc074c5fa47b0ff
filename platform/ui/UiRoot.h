#pragma once
// The UI root: scales the UI so that the screen is `ActiveHeight()` units
// tall. Flexible scaling uses the screen's own height within minimum and
// maximum; constrained scaling uses manualHeight (and manualWidth when
// fitting width).
#include <vector>

#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

namespace pf::ui {

enum class Scaling { Flexible = 0, Constrained = 1, ConstrainedOnMobiles = 2 };

class UiRoot : public ScriptBehaviour {
public:
    Scaling scalingStyle = Scaling::Constrained;
    int manualWidth = 1280;
    int manualHeight = 720;
    int minimumHeight = 320;
    int maximumHeight = 1536;
    bool fitWidth = false;
    bool fitHeight = true;
    bool adjustByDPI = false;
    bool shrinkPortraitUI = false;

    // The UI height in units the screen is mapped to.
    int ActiveHeight() const;
    // Pixel height to UI-units factor (ActiveHeight / screen height).
    float PixelSizeAdjustment() const;
    static float GetPixelSizeAdjustment(SceneObject* go);
    // The screen's size in UI units.
    static Vector2 ScreenSizeInUnits();
    // Applies the scale to the transform (2 / ActiveHeight on each axis, as
    // the widget kit's orthographic camera of size 1 needs).
    void UpdateScale(bool updateAnchors = true);

    // Roots in the order they were enabled; the first is "the" root.
    static const std::vector<UiRoot*>& List();
    static UiRoot* First();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
};

} // namespace pf::ui
