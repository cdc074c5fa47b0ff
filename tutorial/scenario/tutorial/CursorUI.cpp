/*
 * Builds the tutorial cursor's object tree, moves and dresses it, and turns a touch on its hit
 * area into a tap on the HUD beneath. ClickReady arms it; Update then hands a fresh touch to
 * IsHitAreaPicked and, on a hit, to Click, which passes the tap on, undoes what SetSize and
 * ChangeToBox did and clears clickReady, the flag ClickEnd reports. Methods that use the parts
 * call Bind first, so they work whether or not Awake has run. Each part is tested before use, so a
 * template lacking one loses that effect only.
 */
#include "tutorial/scenario/tutorial/CursorUI.h"

#include <climits>
#include <vector>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Ray.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/Tools.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "tutorial/scenario/ScenarioManager.h"

namespace Scenario {

namespace {

constexpr const char* kRestingCursor = "Ingame_Tutorial_Cursor_01";
constexpr const char* kBoxRing = "Ingame_Common_Frame_Square";
constexpr const char* kCircleRing = "Ingame_Create_Focus_Frame_Circle_02";
// Above the battle screen's panels, so the cursor is drawn and picked over the HUD.
constexpr int kCursorPanelDepth = 90;

// A null root, a path that is not found and a missing component all give null, so Bind can wrap
// the result in a Ref without checks of its own.
template <class T>
T* CursorPart(pf::SceneObject* root, const char* path) {
    pf::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

// The depth orders the parts among themselves: ring 1, hand 3, bubble 4 and its label 5, so the
// caption lies over the hand and the hand over the ring.
pf::SceneObject* CursorSpriteChild(pf::SceneObject& parent, const char* name, int width, int height, int depth) {
    pf::SceneObject* child = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    auto* sprite = child->AddComponent<pf::ui::Sprite>();
    sprite->SetDimensions(width, height);
    sprite->SetDepth(depth);
    return child;
}

} // namespace

// The child names given here are the paths Bind looks up. Renaming one only here leaves its Ref
// empty, and the methods then skip that part without a log.
void CursorUI::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetDepth(kCursorPanelDepth);
    pf::SceneObject* moving = pf::CreateChild(root, "Position", pf::TemplateRoot::UI);
    moving->AddComponent<pf::BoxCollider2D>()->SetSize({float(DEFAULT_WIDTH), float(DEFAULT_HEIGHT)});
    moving->AddComponent<pf::BoxCollider>()->SetSize({float(DEFAULT_WIDTH), float(DEFAULT_HEIGHT), 0.f});
    // Disabled, so nothing slides until Move begins a tween.
    moving->AddComponent<pf::ui::TweenPosition>()->SetEnabled(false);
    pf::SceneObject* ring = CursorSpriteChild(*moving, "Spr_Effect", DEFAULT_WIDTH, DEFAULT_HEIGHT, 1);
    ring->GetComponent<pf::ui::Sprite>()->SetSpriteName(kCircleRing);
    auto* pulse = ring->AddComponent<pf::ui::TweenScale>();
    // At the default size of 150 the ring grows from 30 units across (0.2 x 150) to the full 150,
    // then starts over.
    pulse->from = {0.2f, 0.2f, 0.f};
    pulse->to = {1.f, 1.f, 1.f};
    pulse->style = pf::ui::TweenStyle::Loop;
    pulse->SetEnabled(false);
    pf::SceneObject* hand = CursorSpriteChild(*moving, "Spr_Cursor", 90, 110, 3);
    hand->GetComponent<pf::ui::Sprite>()->SetSpriteName(kRestingCursor);
    auto* animation = hand->AddComponent<pf::ui::SpriteAnimation>();
    animation->SetNamePrefix("Ingame_Tutorial_Cursor_");
    animation->SetFramesPerSecond(8);
    animation->Pause();
    pf::SceneObject* bubble = CursorSpriteChild(*moving, "Spr_Caption", 300, 70, 4);
    bubble->transform()->SetLocalPosition({0.f, 110.f, 0.f});
    // The bubble is switched through its alpha, here and in SetCaption; the object itself stays
    // active.
    bubble->GetComponent<pf::ui::Sprite>()->SetAlpha(0.f);
    pf::SceneObject* text = pf::CreateChild(*bubble, "Label_Caption", pf::TemplateRoot::UI);
    auto* label = text->AddComponent<pf::ui::Label>();
    label->SetDimensions(280, 50);
    label->SetDepth(5);
    // Added last, when the whole tree stands, so a Bind at this point finds every part.
    root.AddComponent<CursorUI>();
}

void CursorUI::Awake() { Bind(); }

// Looks the parts up once. The copy constructor copies only the base class, so a clone starts with
// bound_ false and empty Refs and binds to its own children, not to the template's.
void CursorUI::Bind() {
    if (bound_) return;
    bound_ = true;
    pf::SceneObject* root = gameObject();
    uiPanel = pf::Ref<pf::ui::Panel>(root->GetComponent<pf::ui::Panel>());
    if (pf::Transform* moving = root->transform()->Find("Position")) {
        position = pf::Ref<pf::SceneObject>(moving->gameObject());
        boxCollider = pf::Ref<pf::BoxCollider2D>(moving->gameObject()->GetComponent<pf::BoxCollider2D>());
        touchCatch = pf::Ref<pf::BoxCollider>(moving->gameObject()->GetComponent<pf::BoxCollider>());
    }
    cursor = pf::Ref<pf::ui::Sprite>(CursorPart<pf::ui::Sprite>(root, "Position/Spr_Cursor"));
    ani = pf::Ref<pf::ui::SpriteAnimation>(CursorPart<pf::ui::SpriteAnimation>(root, "Position/Spr_Cursor"));
    caption = pf::Ref<pf::ui::Sprite>(CursorPart<pf::ui::Sprite>(root, "Position/Spr_Caption"));
    if (pf::ui::Sprite* bubble = caption.Get())
        captionLabel = pf::Ref<pf::ui::Label>(CursorPart<pf::ui::Label>(bubble->gameObject(), "Label_Caption"));
    effect = pf::Ref<pf::ui::Sprite>(CursorPart<pf::ui::Sprite>(root, "Position/Spr_Effect"));
    effectScale = pf::Ref<pf::ui::TweenScale>(CursorPart<pf::ui::TweenScale>(root, "Position/Spr_Effect"));
}

// Keeps the camera once found and searches again while none is held. The main camera's UiCamera is
// preferred, then the first one listed. The result can be null, which the callers handle.
pf::ui::UiCamera* CursorUI::InputCamera() {
    if (!uiCamera) {
        if (pf::Camera* main = pf::Camera::Main())
            uiCamera = pf::Ref<pf::ui::UiCamera>(main->gameObject()->GetComponent<pf::ui::UiCamera>());
        if (!uiCamera && !pf::ui::UiCamera::List().empty())
            uiCamera = pf::Ref<pf::ui::UiCamera>(pf::ui::UiCamera::List().front());
    }
    return uiCamera.Get();
}

void CursorUI::Update() {
    // Only the first touch is looked at; a second finger cannot end the step.
    if (!clickReady || pf::Input::TouchCount() == 0) return;
    // Only a touch that comes down while the click is awaited: a finger still
    // held from the step before would end this step too.
    const pf::Touch touch = pf::Input::GetTouch(0);
    if (touch.phase != pf::TouchPhase::Began) return;
    if (IsHitAreaPicked(touch.position)) Click();
}

// Finds the topmost visible 2D collider under the point and compares it with the cursor's own.
// Another collider lying higher therefore blocks the click even when the point is inside the hit
// area.
bool CursorUI::IsHitAreaPicked(pf::Vector2 screenPoint) {
    Bind();
    pf::BoxCollider2D* own = boxCollider.Get();
    if (!own) return false;
    pf::ui::UiCamera* input = InputCamera();
    pf::Camera* camera = input ? input->CachedCamera() : pf::Camera::Main();
    if (!camera) return false;
    const pf::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.f});
    // A range that is not positive falls back to the depth of the camera's view: planes at 1 and
    // 11 give 10. Only x and y of the point at that distance enter the 2D query.
    const float range = input && input->rangeDistance > 0.f ? input->rangeDistance
                                                            : camera->FarClipPlane() - camera->NearClipPlane();
    const pf::Vector3 at = ray.GetPoint(range);
    // A layer must be both drawn by the camera and accepted for events. Without a UiCamera the
    // all-ones mask leaves the culling mask unchanged.
    const std::uint32_t mask = camera->CullingMask() & (input ? input->eventReceiverMask : 0xFFFFFFFFu);
    pf::Collider2D* top = nullptr;
    int topDepth = INT_MIN;
    for (pf::Collider2D* collider : pf::Physics2D::OverlapPointAll({at.x, at.y}, mask)) {
        pf::SceneObject* object = collider->gameObject();
        // An object with a widget is judged by that widget, one without by the nearest rect at or
        // above it. A collider with neither is never skipped. "Position" is built without a
        // widget, so the hit area takes the second way.
        if (auto* widget = object->GetComponent<pf::ui::Widget>()) {
            if (!widget->IsVisible()) continue;
        } else if (auto* rect = object->GetComponentInParent<pf::ui::RectBase>()) {
            if (rect->FinalAlpha() < 0.001f) continue;
        }
        const int depth = pf::ui::Tools::CalculateRaycastDepth(object);
        // On equal depth the later collider in the collected order is on top.
        if (!top || depth >= topDepth) {
            top = collider;
            topDepth = depth;
        }
    }
    // When nothing was hit, top is null and cannot equal own, which was checked above.
    return top == own;
}

// Measured at the hand's own transform, so where in the hit area the finger landed does not shift
// the tap. Without a hand or a main camera the result is (0, 0).
pf::Vector2 CursorUI::CursorScreenPoint() const {
    const pf::ui::Sprite* hand = cursor.Get();
    pf::Camera* camera = pf::Camera::Main();
    if (!hand || !camera) return {0.f, 0.f};
    const pf::Vector3 point = camera->WorldToScreenPoint(hand->transform()->Position());
    return {point.x, point.y};
}

// Does nothing unless a click is awaited, so one ClickReady leads to one tap at most. The reset
// below runs with or without a UI camera; otherwise a job waiting on ClickEnd would never go on.
void CursorUI::Click() {
    if (!clickReady) return;
    Bind();
    const pf::Vector2 point = CursorScreenPoint();
    ZuLogger::Debug(pf::Format("[CursorUI]FakeInput : ({0}, {1})", point.x, point.y));
    if (InputCamera()) {
        // The scenario's screens lie over the battle screen; the tap is for what lies beneath them.
        const pf::SceneObject* passOver = gameObject();
        if (ScenarioManager* manager = ScenarioManager::Instance())
            if (gameObject()->transform()->IsChildOf(manager->transform())) passOver = manager->gameObject();
        pf::ui::UiCamera::SimulatePress(point, kPassedTouchId, passOver);
        pf::ui::UiCamera::SimulateRelease(point, kPassedTouchId, passOver);
    } else {
        ZuLogger::LogError("[CursorUI] no UI camera: the tap is not passed on");
    }
    SetCaption("");
    StopEffect();
    clickReady = false;
    if (pf::ui::Sprite* hand = cursor.Get()) hand->SetSpriteName(kRestingCursor);
    // Undone only if SetSize was called: after SetSize(300, 80) the area goes back to 150 by 150
    // here, so the next step does not inherit it.
    if (isSetSize) {
        isSetSize = false;
        SetHitArea(DEFAULT_WIDTH, DEFAULT_HEIGHT);
    }
    if (isChangeToBox) {
        isChangeToBox = false;
        if (pf::ui::Sprite* ring = effect.Get()) {
            ring->SetSpriteName(kCircleRing);
            ring->SetDimensions(DEFAULT_WIDTH, DEFAULT_HEIGHT);
            ring->SetType(pf::ui::SpriteType::Simple);
        }
        // Reset whatever width was used, since ChangeToBox raises the start scale only for wide
        // frames.
        if (pf::ui::TweenScale* pulse = effectScale.Get()) pulse->from = {0.2f, 0.2f, 0.f};
    }
}

// Also reverses an earlier DisableCollider, whatever alpha is asked for. An inactive object is
// activated before the fade begins, so the tween has a live object to run on.
void CursorUI::SetAlpha(float alpha) {
    Bind();
    SetHitAreaEnabled(true);
    if (!gameObject()->ActiveSelf()) gameObject()->SetActive(true);
    pf::ui::TweenAlpha::Begin(gameObject(), kFadeSeconds, alpha);
}

// The hand holds its current frame on the way; PlayEffect sets it going again.
void CursorUI::Move(float x, float y, float seconds) {
    Bind();
    if (pf::ui::SpriteAnimation* animation = ani.Get()) animation->Pause();
    if (pf::SceneObject* moving = position.Get())
        pf::ui::TweenPosition::Begin(moving, seconds, {x, y, 0.f});
}

// The flag tells Click to restore the default size.
void CursorUI::SetSize(int width, int height) {
    Bind();
    isSetSize = true;
    SetHitArea(width, height);
}

// Changes the ring only; the hit area keeps its size unless SetSize is called as well. Click puts
// the circle back.
void CursorUI::ChangeToBox(int width, int height) {
    Bind();
    isChangeToBox = true;
    // A wide frame pulses from nearer its full size: at width 600 it starts at 420 (0.7) instead
    // of 120 (0.2). A width of exactly 500 keeps the smaller start.
    if (pf::ui::TweenScale* pulse = effectScale.Get(); pulse && width > 500) pulse->from = {0.7f, 0.7f, 0.f};
    if (pf::ui::Sprite* ring = effect.Get()) {
        ring->SetSpriteName(kBoxRing);
        ring->SetType(pf::ui::SpriteType::Sliced);
        ring->SetDimensions(width, height);
    }
}

// Stays set until Click clears it.
void CursorUI::ClickReady() { clickReady = true; }

// Lasts until the next SetAlpha, which switches both boxes on again.
void CursorUI::DisableCollider() {
    Bind();
    SetHitAreaEnabled(false);
}

void CursorUI::SetCaption(const std::string& text) {
    Bind();
    if (text.empty()) {
        if (pf::ui::Label* label = captionLabel.Get()) label->SetText("");
        if (pf::ui::Sprite* bubble = caption.Get()) bubble->SetAlpha(0.f);
        return;
    }
    if (pf::ui::Label* label = captionLabel.Get()) label->SetText(LocalizationDB::Dynamic(text));
    if (pf::ui::Sprite* bubble = caption.Get()) bubble->SetAlpha(1.f);
}

// The pulse is rewound before it plays, so each call starts at `from`, which ChangeToBox or Click
// may have changed since the last run.
void CursorUI::PlayEffect() {
    Bind();
    if (pf::ui::SpriteAnimation* animation = ani.Get()) animation->Play();
    if (pf::ui::Sprite* ring = effect.Get()) ring->SetAlpha(1.f);
    if (pf::ui::TweenScale* pulse = effectScale.Get()) {
        pulse->ResetToBeginning();
        pulse->PlayForward();
    }
}

// The ring is hidden through its alpha; the pulse tween is not touched here.
void CursorUI::StopEffect() {
    Bind();
    if (pf::ui::SpriteAnimation* animation = ani.Get()) animation->Pause();
    if (pf::ui::Sprite* ring = effect.Get()) ring->SetAlpha(0.f);
}

// The 2D box decides the cursor's own pick and the engine box stops the finger, so both must keep
// one size. If they differed, a touch could count for one and miss the other.
void CursorUI::SetHitArea(int width, int height) {
    if (pf::BoxCollider2D* box = boxCollider.Get()) box->SetSize({float(width), float(height)});
    if (pf::BoxCollider* box = touchCatch.Get()) box->SetSize({float(width), float(height), 0.f});
}

void CursorUI::SetHitAreaEnabled(bool enabled) {
    if (pf::BoxCollider2D* box = boxCollider.Get()) box->SetEnabled(enabled);
    if (pf::BoxCollider* box = touchCatch.Get()) box->SetEnabled(enabled);
}

} // namespace Scenario
