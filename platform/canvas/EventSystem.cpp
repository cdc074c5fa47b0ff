/*
 * Turns the engine's mouse and touch input into calls on handler components of canvas objects.
 * Update copies the frame's input into one lasting PointerEventData, raycasts once, then runs
 * hover, press and release, drag and scroll in that order, all against the same hit. ExecuteEvents
 * picks the receivers, and HandlersOn decides which components count. Enabled systems share a list
 * whose front entry does the work while the others return early. The selection is tracked apart
 * from the pointer, though a press can clear it.
 */
#include "platform/canvas/EventSystem.h"

#include <algorithm>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/EngineState.h"
#include "platform/canvas/Graphic.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

namespace pf::canvas {

namespace {
// Holds the systems in the order they were enabled, so disabling the front one hands the input to
// the next.
std::vector<EventSystem*>& Systems() { return EngineState<std::vector<EventSystem*>, struct EventSystemsTag>(); }

// Accepts null, so a raycast that hit nothing can be passed straight in.
bool Live(const SceneObject* o) { return o && !o->IsDying(); }

// The chain from `o` up to the root, self first.
std::vector<SceneObject*> Chain(SceneObject* o) {
    // A null start gives an empty chain; HandleEnterExit(nullptr) relies on that to exit
    // everything.
    std::vector<SceneObject*> out;
    for (; o; o = o->Parent()) out.push_back(o);
    return out;
}
} // namespace

Camera* PointerEventData::enterEventCamera() const {
    if (!pointerCurrentRaycast.graphic) return nullptr;
    Canvas* c = pointerCurrentRaycast.graphic->canvas();
    return c ? c->EventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    // Uses the raycast stored at the press, so the camera stays that of the pressed graphic when
    // the pointer moves over another canvas.
    if (!pointerPressRaycast.graphic) return nullptr;
    Canvas* c = pointerPressRaycast.graphic->canvas();
    return c ? c->EventCamera() : nullptr;
}

std::vector<Component*> ExecuteEvents::HandlersOn(SceneObject* object) {
    // Returns a separate list, so Execute does not walk the object's own component container while
    // handlers run.
    std::vector<Component*> out;
    // An inactive object yields no handlers, so GetEventHandler goes on to its parent.
    if (!Live(object) || !object->ActiveInHierarchy()) return out;
    for (const auto& c : object->Components()) {
        if (c->IsDying()) continue;
        // The enabled check applies to Behaviours; a handler component of another kind counts as
        // it is.
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsActiveAndEnabled()) continue;
        if (dynamic_cast<IEventSystemHandler*>(c.get())) out.push_back(c.get());
    }
    return out;
}

// --- event system ---

EventSystem::EventSystem(const EventSystem& other)
    : Behaviour(other),
      sendNavigationEvents(other.sendNavigationEvents),
      firstSelected_(other.firstSelected_),
      dragThreshold_(other.dragThreshold_) {}

EventSystem* EventSystem::current() {
    auto& list = Systems();
    return list.empty() ? nullptr : list.front();
}

SceneObject* EventSystem::currentSelectedGameObject() const { return selected_.Get(); }
SceneObject* EventSystem::firstSelectedGameObject() const { return firstSelected_.Get(); }
void EventSystem::SetFirstSelectedGameObject(SceneObject* object) { firstSelected_ = object; }

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    // Stays set while the deselect and select handlers run, so a selection made inside them is
    // dropped, not queued.
    if (selecting_) return;
    // Selecting the current object again sends no events.
    if (selected_.Get() == object) return;
    selecting_ = true;
    BaseEventData data;
    if (SceneObject* old = selected_.Get())
        ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Switches between the two calls: OnDeselect still sees the old selection with a null
    // data.selectedObject, OnSelect sees the new one in both places.
    selected_ = object;
    data.selectedObject = object;
    if (object) ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject() const { return Live(pointer_.pointerEnter); }
// Reads the last raycast, not the hover. After a finger lifts, the hover is cleared while this can
// still name the object last hit.
SceneObject* EventSystem::ObjectUnderPointer() const {
    return Live(pointer_.pointerCurrentRaycast.gameObject) ? pointer_.pointerCurrentRaycast.gameObject : nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    struct Hit {
        RaycastResult result;
        int canvasId;
    };
    std::vector<Hit> hits;
    for (Canvas* root : Canvas::EnabledCanvases()) {
        // Nested canvases are skipped here because the walk from their root reaches them.
        if (!root->isRootCanvas() || CanvasGroup::HiddenFromAbove(root->gameObject(), CanvasGroup::Hides::Raycasts))
            continue;
        Camera* cam = root->EventCamera();
        // Drawing order: the index among the shown graphics under the root
        // canvas, in pre-order; what a group or a disabled canvas hides is
        // neither numbered nor hit.
        int index = 0;
        CanvasGroup::VisitShown(root->gameObject(), CanvasGroup::Hides::Raycasts, [&](SceneObject* o) {
            for (Graphic* g : o->GetComponents<Graphic>()) {
                // Numbered before the filters below, so graphics that take no rays still use up an
                // index. With a panel, a label that ignores rays and a button, the button gets 2,
                // not 1.
                g->SetDepthForPass(index++);
                if (!g->raycastTarget() || !g->IsActiveAndEnabled() || !g->canvas() || !g->Raycast(screenPoint, cam))
                    continue;
                Hit h;
                h.result.gameObject = o;
                h.result.graphic = g;
                h.result.depth = g->depth();
                // The order comes from the graphic's nearest canvas, so a nested canvas can sort
                // differently from its root.
                h.result.sortingOrder = g->canvas()->EffectiveSortingOrder();
                h.result.screenPosition = screenPoint;
                // The root's id, not the nested canvas's, so graphics under one root with equal
                // order are compared by depth.
                h.canvasId = root->InstanceId();
                hits.push_back(h);
            }
        });
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        // Depth counts last: a hit with order 5 and depth 0 comes before one with order 0 and
        // depth 40.
        if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
        // Between root canvases of the same order, the later-made draws on top.
        if (a.canvasId != b.canvasId) return a.canvasId > b.canvasId;
        return a.result.depth > b.result.depth;
    });
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (const Hit& h : hits) out.push_back(h.result);
    return out;
}

SceneObject* EventSystem::GameObjectAt(Vector2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

void EventSystem::OnEnable() {
    auto& list = Systems();
    // A system already listed keeps its place, which decides who is current.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void EventSystem::OnDisable() {
    auto& list = Systems();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Runs after the removal, so exit handlers called from here already see the next system as
    // current. A press or drag under way is forgotten with no pointer-up or end-drag call.
    ClearPointer();
}

void EventSystem::ClearPointer() {
    // Must come before the reset, which wipes the hovered list that the exits are worked out from.
    HandleEnterExit(nullptr);
    pointer_ = PointerEventData();
}

void EventSystem::HandleEnterExit(SceneObject* newEnter) {
    // Comparing whole chains keeps shared ancestors quiet: going from A/B/C to A/B/D exits C and
    // enters D, while A and B get nothing.
    std::vector<SceneObject*> newChain = Chain(newEnter);
    std::vector<SceneObject*> oldChain;
    for (SceneObject* o : pointer_.hovered)
        if (Live(o)) oldChain.push_back(o);
    // Exit what is no longer under the pointer, nearest first.
    for (SceneObject* o : oldChain)
        if (std::find(newChain.begin(), newChain.end(), o) == newChain.end())
            ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer_); });
    // Enter what is new, outermost first.
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (std::find(oldChain.begin(), oldChain.end(), *it) == oldChain.end())
            ExecuteEvents::Execute<IPointerEnterHandler>(*it,
                                                         [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
    // Stored after the calls, so handlers still find the previous hover in the event data.
    pointer_.hovered = newChain;
    pointer_.pointerEnter = newEnter;
}

void EventSystem::Update() {
    if (current() != this) return;
    pointerTouch_ = Input::TouchCount() > 0;
    bool pressed = Input::GetMouseButtonDown(0);
    bool released = Input::GetMouseButtonUp(0);
    Vector3 mp = Input::MousePosition();
    Vector2 pos(mp.x, mp.y);
    // Has to be taken before the position is overwritten.
    pointer_.delta = pos - pointer_.position;
    pointer_.position = pos;
    pointer_.pointerId = pointerTouch_ ? Input::GetTouch(0).fingerId : -1;
    // Clears just the used flag; press, drag and hover state must last across frames.
    pointer_.Reset();

    auto hits = RaycastAll(pos);
    pointer_.pointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();

    // Hover first, so a target is always entered before it is pressed.
    ProcessMove();
    ProcessPress(pressed, released);
    // On the release frame ProcessPress has already ended the drag.
    if (!released) ProcessDrag();

    Vector2 scroll = Input::MouseScrollDelta();
    if ((scroll.x != 0.f || scroll.y != 0.f) && pointer_.pointerCurrentRaycast.gameObject) {
        pointer_.scrollDelta = scroll;
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(pointer_.pointerCurrentRaycast.gameObject,
                                                        [&](IScrollHandler& h) { h.OnScroll(pointer_); });
    }
    // A lifted finger leaves nothing hovered.
    if (released && pointerTouch_) HandleEnterExit(nullptr);
}

void EventSystem::ProcessMove() {
    // A touch that neither holds the button nor has just let it go must not bring a hover back.
    if (pointerTouch_ && !Input::GetMouseButton(0) && !Input::GetMouseButtonUp(0)) return;
    SceneObject* target = pointer_.pointerCurrentRaycast.gameObject;
    if (target != pointer_.pointerEnter) HandleEnterExit(target);
}

void EventSystem::ProcessPress(bool pressed, bool released) {
    SceneObject* over = pointer_.pointerCurrentRaycast.gameObject;
    if (pressed) {
        pointer_.eligibleForClick = true;
        // The pointer-down event reports no movement, whatever the pointer travelled to get here.
        pointer_.delta = Vector2();
        pointer_.dragging = false;
        // Set again at each press, before OnInitializePotentialDrag, so that handler can turn it
        // off and let the drag start without the distance test.
        pointer_.useDragThreshold = true;
        pointer_.pressPosition = pointer_.position;
        pointer_.pointerPressRaycast = pointer_.pointerCurrentRaycast;
        if (pointerTouch_ && over != pointer_.pointerEnter) HandleEnterExit(over);

        // Pressing elsewhere than the selection's handler clears the selection.
        if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.Get()) SetSelectedGameObject(nullptr);

        SceneObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
        // With no pointer-down handler in the chain, the click handler becomes the pressed object,
        // so an object that handles just clicks can still match at release.
        if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

        float now = Time::UnscaledTime();
        // Presses of one object at 1.0 s and 1.2 s count 1 then 2; another at 1.6 s starts again
        // at 1. Unscaled time keeps this independent of the game's time scale.
        if (press && press == pointer_.lastPress && now - pointer_.clickTime < 0.3f) ++pointer_.clickCount;
        else pointer_.clickCount = 1;
        pointer_.clickTime = now;

        pointer_.pointerPress = press;
        pointer_.rawPointerPress = over;
        // Can be an ancestor of the pressed object, such as a scrolling area around a button. No
        // drag has begun yet.
        pointer_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (pointer_.pointerDrag)
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                pointer_.pointerDrag,
                [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
    }
    if (released) {
        // Goes to the pressed object even when the pointer has left it.
        if (Live(pointer_.pointerPress))
            ExecuteEvents::Execute<IPointerUpHandler>(pointer_.pointerPress,
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
        // Comparing handlers, not hit objects, lets a press on a button's icon and a release on
        // its label still count as a click.
        SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (Live(pointer_.pointerPress) && clickHandler == pointer_.pointerPress && pointer_.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(pointer_.pointerPress,
                                                         [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
        } else if (pointer_.dragging && over) {
            // The drop reaches the object under the pointer before the dragged object gets its
            // end-drag.
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(pointer_); });
        }
        if (pointer_.dragging && Live(pointer_.pointerDrag))
            ExecuteEvents::Execute<IEndDragHandler>(pointer_.pointerDrag,
                                                    [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
        pointer_.eligibleForClick = false;
        // Kept for the click count of the next press. It is null if a drag took the press away, so
        // counting then restarts.
        pointer_.lastPress = pointer_.pointerPress;
        pointer_.pointerPress = nullptr;
        pointer_.rawPointerPress = nullptr;
        pointer_.dragging = false;
        pointer_.pointerDrag = nullptr;
    }
}

void EventSystem::ProcessDrag() {
    if (!Input::GetMouseButton(0) || !Live(pointer_.pointerDrag)) return;
    if (!pointer_.dragging) {
        float moved = (pointer_.pressPosition - pointer_.position).Magnitude();
        // The threshold itself is enough: from (100,100) to (106,108) is 10 pixels, not less than
        // 10, so the drag starts.
        if (pointer_.useDragThreshold && moved < static_cast<float>(dragThreshold_)) return;
        ExecuteEvents::Execute<IBeginDragHandler>(pointer_.pointerDrag,
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
        // Set after the call, so OnBeginDrag sees dragging still false.
        pointer_.dragging = true;
    }
    if (pointer_.pointerPress != pointer_.pointerDrag && Live(pointer_.pointerPress)) {
        // Dragging something else ends the press: no click will follow.
        ExecuteEvents::Execute<IPointerUpHandler>(pointer_.pointerPress,
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
        pointer_.pointerPress = nullptr;
        pointer_.rawPointerPress = nullptr;
    }
    // Also covers an object that is both pressed and dragged: it keeps its press and gets
    // pointer-up at release, but no click.
    pointer_.eligibleForClick = false;
    // Checked again because the handlers called above may have destroyed the object.
    if (Live(pointer_.pointerDrag))
        ExecuteEvents::Execute<IDragHandler>(pointer_.pointerDrag, [&](IDragHandler& h) { h.OnDrag(pointer_); });
}

SceneObject* StandaloneInputModule::CreateDispatcher(std::string name) {
    SceneObject* o = SceneObject::Create(std::move(name));
    o->AddComponent<EventSystem>();
    o->AddComponent<StandaloneInputModule>();
    return o;
}

} // namespace pf::canvas
