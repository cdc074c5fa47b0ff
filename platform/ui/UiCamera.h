#pragma once
// The UI camera: reads the engine's injected mouse and touch input once a
// frame, finds the object under each pointer and sends it the UI events
// (UiEvents.h), and keeps the selected, hovered and pressed objects.
//
// - Hits: box colliders (engine BoxCollider) on objects in the camera's
//   event mask, enabled and active, whose box contains the pointer's point
//   in the camera's world space and which are inside their panel's clip
//   region. The hit with the highest raycast depth (panel depth * 1000 +
//   widget depth of the widget on the object, or the lowest-depth widget
//   below it) wins; equal depths go to the collider nearest the camera,
//   then the one created last.
// - The hit test walks its own copy of the scene tree (checked against the
//   scene's child and component list versions before each use, rebuilt on
//   any change) and maps the ray into each object's space once, instead of
//   the engine's ray cast composing every collider's matrix from the root.
//   Placements are read fresh on every test, so results are the ray cast's.
// - Touch ids: fingers use their finger id; the mouse uses -1 (left),
//   -2 (right) and -3 (middle). `CurrentTouchId()` is the pointer whose
//   event is being sent.
// - Events per press: OnPress(true) on the hit object (which also becomes
//   selected); OnDragStart/OnDrag while it moves beyond the drag threshold;
//   OnPress(false) on the pressed object at release; OnClick when released
//   over the object it was pressed on without a drag beyond the click
//   threshold (or `clickNotification` still allows it); OnDoubleClick for a
//   second click within 0.25 s. OnHover(true/false) follows the mouse
//   when it is enabled.
// - Decide: a press starts with ClickNotification::BasedOnDelta, so a drag
//   beyond the click threshold cancels the click; a handler may set
//   `CurrentTouch()->clickNotification = Always` in its OnPress to keep it.
// - Decide: a press on nothing clears the selection.
// - Only the first enabled UI camera reads the input (the others still take
//   part in hit tests). In a frame with touches the mouse is not read (the
//   engine also reports the first finger as the mouse).
// - A handler that throws is logged and the other receivers still run.
// - `SimulatePress`/`SimulateRelease`/`SimulateTap` act at a screen point
//   as if a finger went down or up there, for tutorials and tests; press and
//   release may pass over one subtree (the screen handing the touch on).
// - Every event also reaches the generic handler (`onGenericEvent`) and the
//   per-object listeners (EventListener.h).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

namespace pf {
class Camera;
}

namespace pf::ui {

enum class ClickNotification { None, Always, BasedOnDelta };

// One pointer's state, as the widget kit's MouseOrTouch.
struct PointerState {
    Vector2 pos;            // screen position now
    Vector2 lastPos;        // screen position last frame
    Vector2 delta;          // movement this frame
    Vector2 totalDelta;     // movement since the press
    Ref<SceneObject> last;     // object under it last frame
    Ref<SceneObject> current;  // object under it now
    Ref<SceneObject> pressed;  // object it went down on
    Ref<SceneObject> dragged;  // object being dragged
    Ref<Camera> pressedCam;
    float pressTime = 0.f;
    float clickTime = 0.f;
    ClickNotification clickNotification = ClickNotification::Always;
    bool touchBegan = true;
    bool pressStarted = false;
    bool dragStarted = false;
    int ignoreDelta = 0;
    int tapCount = 0;

    bool IsOverUI() const;
};

enum class UiEventKind {
    Hover, Press, Click, DoubleClick, Select, DragStart, Drag, DragOver, DragOut, DragEnd, Drop, Scroll, Tooltip
};

class UiCamera : public ScriptBehaviour {
public:
    // --- settings ---
    bool useMouse = true;
    bool useTouch = true;
    bool allowMultiTouch = true;
    bool useKeyboard = false;
    bool stickyPress = true;
    std::uint32_t eventReceiverMask = 0xFFFFFFFFu;
    float rangeDistance = -1.f;   // negative: the camera's far plane
    float mouseDragThreshold = 4.f;
    float mouseClickThreshold = 10.f;
    float touchDragThreshold = 40.f;
    float touchClickThreshold = 40.f;
    float tooltipDelay = 1.f;

    Camera* CachedCamera() const;

    // --- shared state (the widget kit's statics) ---
    static UiCamera* Current();                 // camera sending the event
    static Camera* CurrentCamera();
    static PointerState* CurrentTouch();        // null outside event sending
    static int CurrentTouchId();
    static Vector2 LastEventPosition();         // screen position of the last event
    static Vector3 LastWorldPosition();         // world point of the last hit
    static SceneObject* HoveredObject();
    // The mouse hovers over `go`.
    static bool IsHighlighted(SceneObject* go);
    static SceneObject* SelectedObject();
    static void SetSelectedObject(SceneObject* go);
    static SceneObject* ControllerNavigationObject() { return nullptr; }
    // The object the pointer was released over (for the release's own events).
    static SceneObject* ObjectUnderReleasedPointer();
    // The last pointer event went to a UI object.
    static bool IsOverUI();
    // A press is held by any pointer.
    static bool IsPressed();
    static int CountInputSources();
    static bool IsDragging();
    static const PointerState* GetTouch(int id);
    static void RemoveTouch(int id);
    // The first enabled UI camera that draws `layer`.
    static UiCamera* FindCameraForLayer(int layer);
    static const std::vector<UiCamera*>& List();

    // The top object under a screen point (null when none), using every UI
    // camera in depth order, highest first.
    static SceneObject* Raycast(Vector2 screenPos);
    // Every hit under a screen point, best first.
    static std::vector<SceneObject*> RaycastAll(Vector2 screenPos);

    // Sends an event to the object's components, listeners and the generic
    // handler. Safe to call with a null or dying object (does nothing).
    static void Notify(SceneObject* go, UiEventKind kind);
    static void NotifyBool(SceneObject* go, UiEventKind kind, bool state);
    static void NotifyVector(SceneObject* go, UiEventKind kind, Vector2 delta);
    static void NotifyFloat(SceneObject* go, UiEventKind kind, float value);
    static void NotifyObject(SceneObject* go, UiEventKind kind, SceneObject* other);
    // Called for every event sent (object, kind, bool/float/vector payload as
    // floats: bool 0/1).
    static std::function<void(SceneObject*, UiEventKind, Vector2)> onGenericEvent;

    // --- synthetic input at a screen point ---
    // `passOver`: the hit goes to the top object outside that subtree, for
    // a screen that hands a touch on to what lies beneath it.
    static void SimulatePress(Vector2 screenPos, int touchId = 0, const SceneObject* passOver = nullptr);
    static void SimulateRelease(Vector2 screenPos, int touchId = 0, const SceneObject* passOver = nullptr);
    static void SimulateTap(Vector2 screenPos, int touchId = 0);

    // Drops all pointer state (scene changes, tests).
    static void ResetAll();
    // Seconds between two clicks that make a double click.
    static constexpr float doubleClickTime = 0.25f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ProcessMouse();
    void ProcessTouches();
    void ProcessPress(PointerState& touch, int id, bool pressed, bool unpressed);
    void ProcessRelease(PointerState& touch, int id, bool isMouse);
};

} // namespace pf::ui
