#pragma once
// Pointer events for the canvas: hit tests over graphics, the handler
// interfaces, the selected object, and the dispatcher driven by the
// engine's injected input.
//
// Decided:
// - RaycastAll lists hits over enabled, active graphics with raycastTarget
//   whose rect contains the point and whose canvas groups block rays: the
//   highest effective canvas sorting order first, then the one drawn later
//   (deeper in drawing order) first. Only the first hit receives the
//   pointer, so a covered target never gets a tap. What a group that lets
//   rays through or a disabled canvas hides is not walked (CanvasGroup.h).
// - The pointer is mouse button 0 and the mouse position (the first touch
//   drives both). With a touch, the hover ends when the finger lifts.
//   Each frame the hover is updated before presses, so a target is entered
//   before it gets its pointer-down.
// - The current event system is the first enabled one; others stay idle.
// - A drag starts once the pointer moved pixelDragThreshold (10) pixels from
//   the press; a drag ends the chance of a click.
// - A handler is found on the hit object or its nearest ancestor that has
//   one; every enabled component of that object implementing it is called.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace pf {
class Camera;
}

namespace pf::canvas {

class Graphic;

struct RaycastResult {
    SceneObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int depth = 0;
    int sortingOrder = 0;
    Vector2 screenPosition;
    bool isValid() const { return gameObject != nullptr; }
};

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    SceneObject* selectedObject = nullptr;

private:
    bool used_ = false;
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    SceneObject* pointerEnter = nullptr;
    SceneObject* pointerPress = nullptr;
    SceneObject* rawPointerPress = nullptr;
    SceneObject* pointerDrag = nullptr;
    SceneObject* lastPress = nullptr;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<SceneObject*> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.f;
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;
};

// --- handler interfaces ---
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
public: virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public: virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public: virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public: virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public: virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public: virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public: virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public: virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public: virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class IDropHandler : public virtual IEventSystemHandler {
public: virtual void OnDrop(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
public: virtual void OnScroll(PointerEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
public: virtual void OnSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
public: virtual void OnDeselect(BaseEventData& eventData) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
public: virtual void OnSubmit(BaseEventData& eventData) = 0;
};

class ExecuteEvents {
public:
    ExecuteEvents() = delete;
    // Calls `fn` on each enabled component of `target` implementing T.
    template <class T>
    static bool Execute(SceneObject* target, const std::function<void(T&)>& fn);
    // The object or its nearest ancestor with a T handler; null when none.
    template <class T>
    static SceneObject* GetEventHandler(SceneObject* object);
    // Execute on GetEventHandler<T>(root); returns that object.
    template <class T>
    static SceneObject* ExecuteHierarchy(SceneObject* root, const std::function<void(T&)>& fn);
    template <class T>
    static bool CanHandle(SceneObject* object);

private:
    static std::vector<Component*> HandlersOn(SceneObject* object);
};

class EventSystem : public Behaviour {
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other);

    static EventSystem* current();

    SceneObject* currentSelectedGameObject() const;
    SceneObject* firstSelectedGameObject() const;
    void SetFirstSelectedGameObject(SceneObject* object);
    // Deselect handlers of the old object run, then select handlers of the
    // new one. Re-entrant calls (a handler selecting again) are ignored.
    void SetSelectedGameObject(SceneObject* object);
    bool alreadySelecting() const { return selecting_; }

    int pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }
    bool sendNavigationEvents = true;

    // The pointer's last hit is a live object.
    bool IsPointerOverGameObject() const;
    SceneObject* ObjectUnderPointer() const;
    // Hits at a screen point, first the one that receives the pointer.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    static SceneObject* GameObjectAt(Vector2 screenPoint);

    const PointerEventData& pointerData() const { return pointer_; }

    // Processes this frame's pointer input.
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessPress(bool pressed, bool released);
    void ProcessMove();
    void ProcessDrag();
    void HandleEnterExit(SceneObject* newEnter);
    void ClearPointer();

    Ref<SceneObject> selected_;
    Ref<SceneObject> firstSelected_;
    PointerEventData pointer_;
    bool selecting_ = false;
    bool pointerTouch_ = false;
    int dragThreshold_ = 10;
};

// The companion of the spawnable dispatcher object (the game creates
// "EventSystem + StandaloneInputModule"); the work is the EventSystem's.
class StandaloneInputModule : public Behaviour {
public:
    StandaloneInputModule() = default;
    StandaloneInputModule(const StandaloneInputModule& other) = default;
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    // Creates an active root named `name` carrying both (the dispatcher).
    static SceneObject* CreateDispatcher(std::string name = "EventSystem");
};

// --- templates ---
template <class T>
bool ExecuteEvents::Execute(SceneObject* target, const std::function<void(T&)>& fn) {
    if (!target) return false;
    bool any = false;
    for (Component* c : HandlersOn(target))
        if (auto* h = dynamic_cast<T*>(c)) {
            fn(*h);
            any = true;
        }
    return any;
}

template <class T>
bool ExecuteEvents::CanHandle(SceneObject* object) {
    if (!object) return false;
    for (Component* c : HandlersOn(object))
        if (dynamic_cast<T*>(c)) return true;
    return false;
}

template <class T>
SceneObject* ExecuteEvents::GetEventHandler(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->Parent())
        if (!o->IsDying() && CanHandle<T>(o)) return o;
    return nullptr;
}

template <class T>
SceneObject* ExecuteEvents::ExecuteHierarchy(SceneObject* root, const std::function<void(T&)>& fn) {
    SceneObject* handler = GetEventHandler<T>(root);
    if (handler) Execute<T>(handler, fn);
    return handler;
}

} // namespace pf::canvas
