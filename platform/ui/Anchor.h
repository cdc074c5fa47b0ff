#pragma once
// The older anchor: places its object on a side or corner of a container
// widget (or of the screen when there is none) plus a pixel offset and a
// relative offset (a fraction of the container's size).
//
// Decided:
// - Placement happens on enable and then in every Update; with
//   `runOnlyOnce` the anchor disables itself in the first Update after it
//   placed the object, so re-enabling it places the object again (this is
//   how callers that change `pixelOffset` ask for a new placement).
// - Without a container the screen is the area: with a UI camera, the
//   view of that camera (enabled) in the world; without one,
//   UiRoot::ScreenSizeInUnits() centred on the first UI root (or on the
//   world origin without a root).
// - Only x and y move; the object's z stays.
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

namespace pf {
class Camera;
}

namespace pf::ui {

class Widget;

class Anchor : public ScriptBehaviour {
public:
    enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

    Anchor() = default;
    Anchor(const Anchor& other) = default;

    Side side = Side::Center;
    bool runOnlyOnce = true;
    Vector2 relativeOffset{0.f, 0.f};
    Vector2 pixelOffset{0.f, 0.f};
    Ref<Camera> uiCamera;
    Ref<Widget> container;

    Camera* UiCameraValue() const;
    void SetUiCamera(Camera* camera);
    Widget* Container() const;
    void SetContainer(Widget* widget);

    // Places the object now.
    void UpdateAnchor();
    // How often the object was placed (tests read it).
    int PlaceCount() const { return placeCount_; }

    void OnEnable() override;
    void Update() override;
    std::unique_ptr<Component> CloneComponent() const override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

private:
    int placeCount_ = 0;
};

} // namespace pf::ui
