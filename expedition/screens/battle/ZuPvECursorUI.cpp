/*
 * Carries a pressed object with the pointer until it is released. A pick event makes Pick show a
 * clone and hide the pressed object; then Update moves the cursor and checks for the release,
 * while LateUpdate tells objects under the pointer, by method name, that the drag has come over
 * them or left. Once the pointer has moved far enough, a curved arrow replaces the clone. A set
 * _pickedComponent marks a running drag, and PutDown clears it with the rest of the drag state.
 */
#include "expedition/screens/battle/ZuPvECursorUI.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/log/ZuLogger.h"
#include "expedition/screens/battle/DragableObjectUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_CardUI_Item.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Input.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Panel.h"

namespace Duskwarden::PvE {

// ---- the arrow ----

int ZuPvECursorUI_Arrow::SegmentCount(float distance, float height, float segmentLength) {
    // Both values are divisors, here and in UpdateSegments, which leaves the arrow as it was when
    // the count is 0.
    if (height <= 0.f || segmentLength <= 0.f) return 0;
    // Radius of the circle whose arc spans the distance and rises to the height. Distance 8 and
    // height 2 give 1 + 64 / 16 = 5; the half angle is acos(3 / 5), about 0.927, the arc about
    // 9.27 long, and segments of length 1 then number 9 + 1 = 10.
    const float radius = height / 2.f + distance * distance / (8.f * height);
    const float halfAngle = std::acos(std::clamp((radius - height) / radius, -1.f, 1.f));
    return static_cast<int>(radius * 2.f * halfAngle / segmentLength) + 1;
}

void ZuPvECursorUI_Arrow::SetPositions(pf::Vector3 startPoint, pf::Vector3 endPoint) {
    start = startPoint;
    end = endPoint;
    UpdateSegments();
}

void ZuPvECursorUI_Arrow::OnEnable() {
    const float width = static_cast<float>(std::max(1, pf::Screen::Width()));
    // Depth follows the screen's shape but is at least 360: a 1080 by 1920 screen gives about
    // 1138, a 1920 by 1080 screen gives 360. The width is held at 1 or more so the division can't
    // fail.
    transform()->SetLocalScale(
        pf::Vector3{100.f, 100.f, std::max(360.f, static_cast<float>(pf::Screen::Height()) * 640.f / width)});
}

// The layout depends on time as well as on the end points, so it is redone each frame to keep the
// segments moving.
void ZuPvECursorUI_Arrow::Update() { UpdateSegments(); }

void ZuPvECursorUI_Arrow::UpdateSegments() {
    // The arc is laid out in local space, from the origin to (0, 0, d) and bulging towards +y.
    // World position and direction are applied to the parent transform at the end.
    const float d = pf::Vector3::Distance(start, end);
    const float h = height;
    const int n = SegmentCount(d, h, segmentLength);
    if (n <= 0) return;
    const float r = h / 2.f + d * d / (8.f * h);
    // The centre lies r - h below the chord's middle, which puts both chord ends at distance r
    // from it.
    const pf::Vector3 c{0.f, -(r - h), d / 2.f};
    // Angle covered by one segment, turned from radians to degrees: length 1 on radius 5 is 0.2
    // radians, about 11.46 degrees.
    const float step = segmentLength / r * 57.29578f;
    const auto turn = [&c](pf::Vector3 point, float degrees) {
        return c + pf::Quaternion::AngleAxis(degrees, pf::Vector3::right) * (point - c);
    };

    // The pool grows to the largest count needed so far and isn't shrunk; surplus segments are
    // switched off in the loop below.
    while (static_cast<int>(segments.size()) < n) {
        pf::SceneObject* segment = segmentTemplate.Get() ? pf::Instantiate(segmentTemplate.Get(), gameObject())
                                                         : pf::CreateChild(*gameObject(), "Segment");
        segments.emplace_back(segment);
    }
    alphas.assign(static_cast<std::size_t>(n), 0.f);
    // The first segment slides from 0 up to one step and starts again. At the wrap each segment
    // takes over its neighbour's place, so the row seems to flow on without a jump.
    const pf::Vector3 p0 = turn(pf::Vector3{}, pf::Mathf::Repeat(step * pf::Time::TimeSinceStart() * speed, step));
    // Forward distance covered in the first half step, used as the length of the fade at both
    // ends.
    const float m = turn(pf::Vector3{}, step / 2.f).z;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        pf::SceneObject* segment = segments[i].Get();
        if (!segment) continue;
        const bool active = static_cast<int>(i) < n;
        segment->SetActive(active);
        if (!active) continue;
        const pf::Vector3 p = turn(p0, step * static_cast<float>(i));
        segment->transform()->SetLocalPosition(p);
        segment->transform()->SetLocalRotation(pf::Quaternion::FromToRotation(pf::Vector3::up, p - c));
        // Two ramps, one from the start and one towards the end less fadeDistance, added and
        // reduced by 1. Midway on a long arc this is 1 + 1 - 1 = 1; at p.z = m / 2 near the start
        // it is 0.5 + 1 - 1 = 0.5. With m at 0 the alpha keeps its 0 from the assign above, which
        // avoids a division by zero.
        if (m != 0.f)
            alphas[i] = pf::Mathf::Clamp01(pf::Mathf::Clamp01(p.z / m) + pf::Mathf::Clamp01((d - fadeDistance - p.z) / m) -
                                           1.f);
        // The segment's look keeps its colour and takes the fade as alpha.
        if (auto* renderer = segment->GetComponent<pf::MeshRenderer>(); renderer && renderer->SharedMaterial())
            if (pf::Material* material = renderer->GetMaterial()) {
                pf::Color colour = material->GetColor(ColorProperty);
                colour.a = alphas[i];
                material->SetColor(ColorProperty, colour);
            }
    }
    _activeSegments = n;
    // The head is created on the first layout and reused afterwards.
    if (!arrow.Get())
        arrow = pf::Ref<pf::SceneObject>(arrowTemplate.Get() ? pf::Instantiate(arrowTemplate.Get(), gameObject())
                                                             : pf::CreateChild(*gameObject(), "ArrowHead"));
    const pf::Vector3 head{0.f, 0.f, d};
    arrow->transform()->SetLocalPosition(head);
    arrow->transform()->SetLocalRotation(pf::Quaternion::FromToRotation(pf::Vector3::up, head - c));
    transform()->SetPosition(start);
    // Equal end points give no direction to look along, so the last rotation is kept.
    if (d > 0.f) transform()->SetRotation(pf::Quaternion::LookRotation(end - start, upwards));
}

// ---- the cursor ----

void ZuPvECursorUI::Initialize() {
    // Setup and event registration have separate flags, so a call made before the event manager
    // exists still does the setup, and a later call can add the receiver without repeating it.
    if (!_initialized) {
        _initialized = true;
        _cloneDic.clear();
        uiCamera = pf::Camera::FindCameraForLayer(gameObject()->Layer());
        ZuPvECursorUI_Arrow* arrow = GetComponentInChildren<ZuPvECursorUI_Arrow>(true);
        if (!arrow) arrow = pf::CreateChild(*gameObject(), "Arrow")->AddComponent<ZuPvECursorUI_Arrow>();
        Arrow = pf::Ref<ZuPvECursorUI_Arrow>(arrow);
        arrow->gameObject()->SetActive(false);
    }
    if (!_registered && ZuPvEScene::p_sEventMgr()) {
        ZuPvEScene::AddReceiver(this);
        _registered = true;
    }
}

void ZuPvECursorUI::OnDestroy() {
    // The manager may already be gone at this point, in which case there is nothing to unregister
    // from.
    if (_registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    _registered = false;
}

void ZuPvECursorUI::OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) {
    switch (static_cast<ZuE_EVENT_MESSAGE_ID>(eventMessage.eventId)) {
    case ZuE_EVENT_MESSAGE_ID::CURSOR_PICK_OBJECT: {
        // One drag at a time: a second pick is ignored until PutDown has cleared the first.
        if (_pickedComponent.Get()) return;
        const auto* ref =
            eventMessage.param.empty() ? nullptr : eventMessage.param[0].TryValue<pf::Ref<pf::Component>>();
        pf::Component* pressed = ref ? ref->Get() : nullptr;
        if (!pressed) {
            ZuLogger::LogError("ArgumentNullException");
            return;
        }
        // The position is optional; without it the arrow will start from the pressed object's own
        // position.
        const pf::Vector3* position =
            eventMessage.param.size() > 1 ? eventMessage.param[1].TryValue<pf::Vector3>() : nullptr;
        Pick(pressed, position ? *position : pressed->transform()->Position());
        return;
    }
    // A drop asked for by event ends the drag without sending OnDropObj to what lies under the
    // pointer.
    case ZuE_EVENT_MESSAGE_ID::CURSOR_DROP_OBJECT: PutDown(); return;
    default: ZuLogger::LogWarning(pf::Format("Invalid EventId[{0}]", eventMessage.eventId)); return;
    }
}

void ZuPvECursorUI::Pick(pf::Component* pressed, pf::Vector3 position) {
    // The key is the runtime class of the pressed component, so each concrete class gets its own
    // clone, reused by later picks. The pointer must not be null, which OnEvent has checked.
    const std::type_index kind(typeid(*pressed));
    pf::Component* clone = nullptr;
    // An entry whose reference comes back null counts as missing, and the new clone below
    // overwrites it.
    if (auto found = _cloneDic.find(kind); found != _cloneDic.end()) clone = found->second.Get();
    if (clone) {
        clone->gameObject()->SetActive(true);
        if (auto* draggable = dynamic_cast<DragableObjectUI*>(clone))
            if (auto* source = dynamic_cast<DragableObjectUI*>(pressed)) draggable->SetData(source->GetData());
    } else {
        pf::SceneObject* copy = pf::Instantiate(pressed->gameObject(), gameObject());
        if (!copy) return;
        copy->transform()->SetLocalPosition(pf::Vector3{});
        copy->transform()->SetLocalRotation(pf::Quaternion::identity);
        copy->transform()->SetLocalScale(pf::Vector3{1.f, 1.f, 1.f});
        copy->SetActive(true);
        // The clone never blocks the pointer tests.
        if (auto* box = copy->GetComponent<pf::BoxCollider2D>()) box->SetEnabled(false);
        // Looks for the copy's counterpart of the pressed component, by exact class. If none turns
        // up, the transform stands in, so there is still a component through which to reach the
        // copy.
        for (pf::Component* component : copy->GetComponents<pf::Component>())
            if (std::type_index(typeid(*component)) == kind) {
                clone = component;
                break;
            }
        if (!clone) clone = copy->transform();
        _cloneDic[kind] = pf::Ref<pf::Component>(clone);
        if (auto* draggable = dynamic_cast<DragableObjectUI*>(clone))
            if (auto* source = dynamic_cast<DragableObjectUI*>(pressed)) draggable->SetData(source->GetData());
    }
    _pickedObject = pf::Ref<pf::SceneObject>(clone->gameObject());
    _pickedComponent = pf::Ref<pf::Component>(pressed);
    // Two different spaces: this is the world point where the arrow starts, while the pick point
    // below is in screen pixels and serves to measure how far the pointer has moved.
    _vectorCardPoint = position;
    _vectorPickPoint = PointerPosition();
    clone->transform()->SetLocalPosition(pf::Vector3{0.f, 220.f, 0.f});
    // The id decides in PutDown which target marks to switch off. A draggable that isn't a card
    // leaves it at the 0 set by the last PutDown.
    if (auto* card = dynamic_cast<ZuUIP_BattleUI_CardUI_Item*>(pressed)) {
        _pickObjectId = card->objId();
        if (auto* cloneCard = dynamic_cast<ZuUIP_BattleUI_CardUI_Item*>(clone)) {
            const pf::ui::Panel* own = gameObject()->GetComponent<pf::ui::Panel>();
            cloneCard->ChangeDepth(own ? own->Depth() : 0);
        }
    }
    // The clone stands in for the pressed object, which returns when the arrow appears or the drag
    // ends.
    pressed->gameObject()->SetActive(false);
    _hovering = true;
    _overObjects.clear();
}

// On phones with no finger down this gives the zero vector, not the last known position.
pf::Vector3 ZuPvECursorUI::PointerPosition() {
    const pf::RuntimePlatform platform = pf::Application::Platform();
    if (platform == pf::RuntimePlatform::Android || platform == pf::RuntimePlatform::IPhonePlayer) {
        if (pf::Input::TouchCount() == 0) return {};
        const pf::Vector2 p = pf::Input::GetTouch(0).position;
        return {p.x, p.y, 0.f};
    }
    return pf::Input::MousePosition();
}

std::vector<pf::SceneObject*> ZuPvECursorUI::HitsAt(pf::Vector2 point) const {
    std::vector<pf::SceneObject*> out;
    pf::Camera* camera = uiCamera ? uiCamera : pf::Camera::Main();
    if (!camera) return out;
    for (const pf::RaycastHit2D& hit :
         pf::Physics2D::GetRayIntersectionAll(camera->ScreenPointToRay(pf::Vector3{point.x, point.y, 0.f})))
        if (hit.collider) {
            pf::SceneObject* object = hit.collider->gameObject();
            // An object with several colliders is listed once, so it gets one message per
            // delivery.
            if (std::find(out.begin(), out.end(), object) == out.end()) out.push_back(object);
        }
    return out;
}

// A touch wins over the mouse. An empty phase on return means the mouse supplied the point;
// mouseCounts lets each caller say which button state makes the mouse valid, held for Hover and
// just released for Drop.
bool ZuPvECursorUI::FirstPointer(pf::Vector2& point, std::optional<pf::TouchPhase>& phase, bool mouseCounts) {
    if (pf::Input::TouchCount() > 0) {
        const pf::Touch touch = pf::Input::GetTouch(0);
        point = touch.position;
        phase = touch.phase;
        return true;
    }
    if (!mouseCounts) return false;
    const pf::Vector3 mouse = pf::Input::MousePosition();
    point = {mouse.x, mouse.y};
    phase.reset();
    return true;
}

// The argument is the pressed component, not its clone. If a target ends the drag while handling a
// message, _pickedComponent is empty and the remaining deliveries do nothing.
void ZuPvECursorUI::Deliver(pf::SceneObject* target, const char* method) {
    pf::Component* dragged = _pickedComponent.Get();
    if (!target || !dragged) return;
    target->SendMessage(method, pf::MessageArg(static_cast<pf::Object*>(dragged)));
}

void ZuPvECursorUI::Update() {
    if (!_pickedComponent.Get()) return;
    Follow();
    Drop();
}

void ZuPvECursorUI::LateUpdate() {
    // Checked again because Drop may have ended the drag earlier in the same frame.
    if (_pickedComponent.Get()) Hover();
}

void ZuPvECursorUI::Follow() {
    if (!uiCamera) return;
    const pf::Vector3 p = PointerPosition();
    const float width = static_cast<float>(std::max(1, pf::Screen::Width()));
    const float height = static_cast<float>(std::max(1, pf::Screen::Height()));
    // Pixels become a 0 to 1 share of the screen, clamped so the cursor stays within the view: x =
    // 1200 on a 1080 wide screen becomes 1.
    transform()->SetPosition(
        uiCamera->ViewportToWorldPoint(pf::Vector3{pf::Mathf::Clamp01(p.x / width), pf::Mathf::Clamp01(p.y / height), p.z}));
    if (uiCamera->Orthographic()) {
        pf::Vector3 local = transform()->LocalPosition();
        local.x = std::nearbyint(local.x);
        local.y = std::nearbyint(local.y);
        transform()->SetLocalPosition(local);
    }
    const pf::Vector2 moved{p.x - _vectorPickPoint.x, p.y - _vectorPickPoint.y};
    // The switch to the arrow is one-way: moving back within PICK_DISTANCE doesn't bring the clone
    // back, as the flag holds until PutDown.
    if (!_isPlayArrow && moved.Magnitude() > PICK_DISTANCE) {
        _isPlayArrow = true;
        if (ZuPvECursorUI_Arrow* arrow = Arrow.Get()) arrow->gameObject()->SetActive(true);
        if (pf::SceneObject* clone = _pickedObject.Get()) clone->SetActive(false);
    }
    if (!_isPlayArrow) return;
    if (ZuPvECursorUI_Arrow* arrow = Arrow.Get()) {
        pf::Camera* main = pf::Camera::Main();
        const pf::Vector3 end = main ? main->ScreenToWorldPoint(pf::Vector3{p.x, p.y, _distanceFromScreen})
                                     : pf::Vector3{p.x, p.y, _distanceFromScreen};
        arrow->SetPositions(pf::Vector3{_vectorCardPoint.x, _vectorCardPoint.y + ARROW_START_RAISE, -5.f}, end);
    }
    if (pf::Component* pressed = _pickedComponent.Get()) pressed->gameObject()->SetActive(true);
}

void ZuPvECursorUI::Hover() {
    if (!_hovering) return;
    pf::Vector2 point{};
    std::optional<pf::TouchPhase> phase;
    if (!FirstPointer(point, phase, pf::Input::GetMouseButton(0))) return;
    // An empty phase equals neither value, so the mouse passes on to the hit test, while a touch
    // that has just begun or rests leaves the hover state unchanged.
    if (phase == pf::TouchPhase::Stationary || phase == pf::TouchPhase::Began) return;
    // Any other phase means the touch is over, and hovering stays off until the next pick.
    if (phase && phase != pf::TouchPhase::Moved) {
        _hovering = false;
        return;
    }
    const std::vector<pf::SceneObject*> hits = HitsAt(point);
    for (pf::SceneObject* hit : hits)
        if (std::none_of(_overObjects.begin(), _overObjects.end(),
                         [hit](const pf::Ref<pf::SceneObject>& over) { return over.Get() == hit; })) {
            // Recorded before the call, so the object is told once on entry and not again while
            // the pointer stays on it.
            _overObjects.emplace_back(hit);
            Deliver(hit, "OnTargetOver");
            // The target may have ended the drag in its handler, leaving nothing to hover with.
            if (!_pickedComponent.Get()) return;
        }
    for (auto it = _overObjects.begin(); it != _overObjects.end();) {
        pf::SceneObject* over = it->Get();
        if (over && std::find(hits.begin(), hits.end(), over) != hits.end()) {
            ++it;
            continue;
        }
        it = _overObjects.erase(it);
        if (over) Deliver(over, "OnTargetOverOut");
    }
}

void ZuPvECursorUI::Drop() {
    pf::Vector2 point{};
    std::optional<pf::TouchPhase> phase;
    if (!FirstPointer(point, phase, pf::Input::GetMouseButtonUp(0))) return;
    if (phase && phase != pf::TouchPhase::Ended) return;
    // Each object under the pointer is told, not just the nearest. This has to precede PutDown,
    // which clears the component that Deliver passes on.
    for (pf::SceneObject* hit : HitsAt(point)) Deliver(hit, "OnDropObj");
    PutDown();
}

void ZuPvECursorUI::PutDown() {
    using Id = ZuE_EVENT_MESSAGE_ID;
    using Obj = ZuE_OBJECT_ID;
    // A skill card switches off the target marks of both team and enemies, an item card those of
    // the team alone.
    if (_pickObjectId == static_cast<std::int32_t>(Obj::BATTLE_CARD_UI_SKILL_CARD_ITEM)) {
        ZuPvEScene::RegistEvent(Id::TEAM_UI_TARGET_OFF, Obj::CURSOR_UI, Obj::BATTLE_TEAM_INFO_UI);
        ZuPvEScene::RegistEvent(Id::BATTLE_ENEMY_UI_TARGET_OFF, Obj::CURSOR_UI, Obj::BATTLE_ENEMY_UI);
    } else if (_pickObjectId == static_cast<std::int32_t>(Obj::BATTLE_CARD_UI_ITEM_CARD_ITEM)) {
        ZuPvEScene::RegistEvent(Id::TEAM_UI_TARGET_OFF, Obj::CURSOR_UI, Obj::BATTLE_TEAM_INFO_UI);
    }
    ZuPvEScene::RegistEvent(Id::BATTLE_CARD_UI_ACTIVE_HIGHLIGHT_UI, Obj::CURSOR_UI, Obj::BATTLE_CARD_UI,
                            {pf::Box(false)});
    ZuPvEScene::RegistEvent(Id::BATTLE_CARD_UI_CARD_SYNTHESIS_PREVIEW, Obj::CURSOR_UI, Obj::BATTLE_CARD_UI,
                            {pf::Box(), pf::Box(), pf::Box(false)});
    // The clone is hidden, not destroyed, since _cloneDic keeps it for the next pick of the same
    // class.
    if (pf::SceneObject* clone = _pickedObject.Get()) clone->SetActive(false);
    if (pf::Component* pressed = _pickedComponent.Get()) pressed->gameObject()->SetActive(true);
    if (ZuPvECursorUI_Arrow* arrow = Arrow.Get()) arrow->gameObject()->SetActive(false);
    _isPlayArrow = false;
    // The references are dropped after their last use above; from here Update and LateUpdate do
    // nothing and a new pick is accepted.
    _pickedComponent.Reset();
    _pickedObject.Reset();
    _pickObjectId = 0;
    _hovering = false;
    _overObjects.clear();
}

} // namespace Duskwarden::PvE
