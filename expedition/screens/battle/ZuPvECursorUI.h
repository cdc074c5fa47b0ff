#pragma once
// The touch drag of the expedition screens (receiver CURSOR_UI 1002): a
// pressed draggable object (CURSOR_PICK_OBJECT) is lifted as a clone at the
// finger; past 30 pixels of movement the drag is drawn as an arc-shaped arrow
// from the object instead. The objects under the finger get "OnTargetOver"
// when the finger enters them and "OnTargetOverOut" when it leaves (each
// once), the objects under the lifted finger "OnDropObj"; every component of
// a hit object that answers the name gets the call with the dragged
// component. Then everything is put back (PutDown), also on
// CURSOR_DROP_OBJECT.
//
// Decided:
// - Entering, leaving and dropping follow the first touch; without any touch
//   the mouse drives them (button 0 held moves, its release drops), so a drag
//   started with the mouse also ends.
// - A touch still in its first frame when the drag starts is waited on like a
//   resting one: the pick arrives on the bus in the very frame the finger
//   went down, and ending the hover test there would never mark a target.
// - A cancelled touch ends the hover test; the drag waits for a later touch
//   to end, the mouse to be released, or CURSOR_DROP_OBJECT.
#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "ui/ZuUIComponent.h"

namespace pf {
class Camera;
class Component;
class SceneObject;
} // namespace pf

namespace Duskwarden::PvE {

class DragableObjectUI;

// The arc from the dragged card to the finger: segments along an arc of a
// circle whose chord runs from `start` to `end`, crawling at `speed`,
// fading in at the start and out `fadeDistance` before the head.
class ZuPvECursorUI_Arrow : public pf::ScriptBehaviour {
public:
    static constexpr const char* ColorProperty = "_Color";
    float height = 0.5f;
    float segmentLength = 0.5f;
    float fadeDistance = 0.35f;
    float speed = 1.f;
    pf::Ref<pf::SceneObject> arrowTemplate;
    pf::Ref<pf::SceneObject> segmentTemplate;
    pf::Vector3 start{};
    pf::Vector3 end{};
    pf::Vector3 upwards{0.f, 1.f, 0.f};
    pf::Ref<pf::SceneObject> arrow;
    std::vector<pf::Ref<pf::SceneObject>> segments;
    std::vector<float> alphas;

    void SetPositions(pf::Vector3 startPoint, pf::Vector3 endPoint);
    void UpdateSegments();
    void Update() override;
    void OnEnable() override;

    // How many segments an arc of that chord and height holds.
    static int SegmentCount(float distance, float height, float segmentLength);
    int p_activeSegments() const { return _activeSegments; }

private:
    int _activeSegments = 0;
};

class ZuPvECursorUI : public ZuUIComponent, public Duskwarden::Event::IEventReceiver {
public:
    static constexpr std::int32_t kObjId = 1002;
    static constexpr float PICK_DISTANCE = 30.f;
    static constexpr float ARROW_START_RAISE = 0.2f;

    void Initialize() override;
    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    // Ends the drag: tells the panels and the hand to clear their marks, puts
    // the pressed object back and hides the clone and the arrow.
    void PutDown();

    pf::Component* p_PickedComponent() const { return _pickedComponent.Get(); }
    pf::SceneObject* p_PickedObject() const { return _pickedObject.Get(); }
    std::int32_t p_pickObjectId() const { return _pickObjectId; }
    bool p_isPlayArrow() const { return _isPlayArrow; }
    ZuPvECursorUI_Arrow* p_arrow() const { return Arrow.Get(); }
    std::size_t p_cloneCount() const { return _cloneDic.size(); }
    pf::Camera* uiCamera = nullptr;
    pf::Ref<ZuPvECursorUI_Arrow> Arrow;

private:
    void Pick(pf::Component* pressed, pf::Vector3 position);
    static pf::Vector3 PointerPosition();
    std::vector<pf::SceneObject*> HitsAt(pf::Vector2 point) const;
    void Follow();
    void Hover();
    void Drop();
    void Deliver(pf::SceneObject* target, const char* method);
    // The first touch's point and phase; without a touch the mouse's point
    // (no phase) when `mouseCounts`, else false.
    static bool FirstPointer(pf::Vector2& point, std::optional<pf::TouchPhase>& phase, bool mouseCounts);

    std::unordered_map<std::type_index, pf::Ref<pf::Component>> _cloneDic;
    pf::Ref<pf::Component> _pickedComponent;
    pf::Ref<pf::SceneObject> _pickedObject;
    std::int32_t _pickObjectId = 0;
    float _distanceFromScreen = 5.f;
    pf::Vector3 _vectorCardPoint{};
    pf::Vector3 _vectorPickPoint{};
    bool _isPlayArrow = false;
    bool _hovering = false;
    std::vector<pf::Ref<pf::SceneObject>> _overObjects;
    bool _registered = false;
    bool _initialized = false;
};

} // namespace Duskwarden::PvE
