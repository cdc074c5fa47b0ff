/*
 * Drives the door through the animator on its "DoorAnimation" child and builds the object tree
 * that both classes here rely on. ZuUIG_Door sends that animator triggers or state names; the
 * clips call back by method name into DoorAnim on the same object, which switches particles and
 * plays sounds. PlayStart's callback runs off a separate timed routine, not off the end of the
 * clip, so the caller's delay has to suit the clip's length. Both classes find their parts by
 * child name in Awake, so a name changed in the template must change in the lookups too.
 */
#include "ui/ZuUIG_Door.h"

#include <utility>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "ui/base/UiSound.h"

// --- ZuUIG_Door ---

void ZuUIG_Door::Awake() {
    pf::SceneObject* go = gameObject();
    _animator = pf::Ref<pf::Animator>(ZuObjectFinder::FindComponent<pf::Animator>(go, "DoorAnimation", false));
    _animWidget = pf::Ref<pf::ui::Widget>(ZuObjectFinder::FindComponent<pf::ui::Widget>(go, "DoorAnimation", false));
    _lblDoor = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(go, "Text_m", false));
    _lblDoorEffect = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(go, "Text_s", false));
    if (!showing_) go->SetActive(false);
}

namespace {

pf::ui::TextureWidget* TextureOf(pf::SceneObject* object) {
    for (const auto& component : object->Components())
        if (auto* texture = dynamic_cast<pf::ui::TextureWidget*>(component.get())) return texture;
    return nullptr;
}

// The object's own texture widget, then for each child its widget or, when
// it has none, those below it. The walk reads the tree directly: the finders
// skip the objects of a tree that is being destroyed.
void ReleaseTextures(pf::SceneObject* object, bool self) {
    if (self)
        if (pf::ui::TextureWidget* texture = TextureOf(object)) texture->SetMainTexture(nullptr);
    pf::Transform* transform = object->transform();
    for (int i = 0; i < transform->ChildCount(); ++i) {
        pf::SceneObject* child = transform->GetChild(i)->gameObject();
        // A child that has a texture widget ends the descent on its branch. The recursive call
        // passes false because this child has just been found to have none of its own.
        if (pf::ui::TextureWidget* texture = TextureOf(child)) texture->SetMainTexture(nullptr);
        else ReleaseTextures(child, false);
    }
}

} // namespace

void ZuUIG_Door::OnDestroy() { ReleaseTextures(gameObject(), true); }

void ZuUIG_Door::PlayStart(float delayCallTime, Callback callback) {
    if (!_animator) {
        // Hiding comes first, so the callback already finds the door inactive.
        Close();
        if (callback) callback();
        return;
    }
    showing_ = true;
    gameObject()->SetActive(true);
    showing_ = false;
    _animator->SetTrigger("Close");
    SetAlpha(1.0f);
    // Without a callback the door only animates: a callback still waiting from an earlier call
    // keeps its timer and runs as planned.
    if (!callback) return;
    _animEndcallback = std::move(callback);
    // The timer runs whatever callback is stored when it fires, so an older one has to be stopped.
    // With PlayStart(1, a) followed 0.6 s later by PlayStart(1, b), the first timer would
    // otherwise run b after 0.4 s instead of 1 s. The replaced callback a is dropped without being
    // run.
    StopRoutine("PlayStart");
    StartRoutine(CallAfter(delayCallTime), "PlayStart");
}

pf::Routine ZuUIG_Door::CallAfter(float seconds) {
    co_await pf::WaitForSeconds(seconds);
    ExecuteAnimEndCallback();
}

void ZuUIG_Door::ExecuteAnimEndCallback() {
    // The callback leaves the member before it runs, so p_isClosing() is already false inside it,
    // and a PlayStart made from it can store a new callback that is not wiped afterwards. A second
    // call finds nothing stored and does nothing.
    Callback callback = std::move(_animEndcallback);
    _animEndcallback = nullptr;
    if (callback) callback();
}

// Sets the trigger and the alpha only; a hidden door stays hidden.
void ZuUIG_Door::PlayIdle() {
    if (_animator) _animator->SetTrigger("Idle");
    SetAlpha(1.0f);
}

void ZuUIG_Door::PlayEnd() {
    if (!_animator) {
        Close();
        return;
    }
    // Played by state name because the controller has no transition that leads into "open". The
    // object stays active when the clip ends, as DoorAnim::Exit is empty; Close is what hides it.
    _animator->Play("open");
}

// A door that is inactive at the time of the call drops the request rather than keeping it for
// later. Requests do not replace each other: each starts its own routine, so two overlapping ones
// both play when their delays end. A delay of 250 becomes 0.25 s.
void ZuUIG_Door::PlayAnimation(const std::string& stateName, int delayMilliseconds) {
    if (!gameObject()->ActiveInHierarchy()) return;
    StartRoutine(PlayAfter(stateName, static_cast<float>(delayMilliseconds) / 1000.0f), "PlayAnimation");
}

// The name is taken by value so that the routine owns a copy. A reference could dangle after the
// wait, when the caller's string may be gone.
pf::Routine ZuUIG_Door::PlayAfter(std::string stateName, float seconds) {
    co_await pf::WaitForSeconds(seconds);
    SetAlpha(1.0f);
    if (_animator) _animator->Play(stateName);
}

void ZuUIG_Door::Close() { gameObject()->SetActive(false); }

void ZuUIG_Door::ChangeLabel(const std::string& text) {
    if (_lblDoor) _lblDoor->SetText(text);
    if (_lblDoorEffect) _lblDoorEffect->SetText(text);
}

bool ZuUIG_Door::IsActiveDoor() const { return gameObject()->ActiveInHierarchy(); }

void ZuUIG_Door::SetAlpha(float alpha) {
    if (_animWidget) _animWidget->SetAlpha(alpha);
}

// --- DoorAnim ---

namespace {

void StartParticles(const pf::Ref<pf::ParticleSystem>& particles) {
    if (!particles) return;
    // The template leaves the particle objects inactive, so the object has to be activated before
    // its system is played.
    particles->gameObject()->SetActive(true);
    particles->Play();
}

void StopParticles(const pf::Ref<pf::ParticleSystem>& particles) {
    if (particles) particles->gameObject()->SetActive(false);
}

} // namespace

void DoorAnim::Awake() {
    _doorWheelParticleSystem = pf::Ref<pf::ParticleSystem>(
        ZuObjectFinder::FindComponent<pf::ParticleSystem>(gameObject(), "ui_door_wheel", false));
    _doorCloseParticleSystem = pf::Ref<pf::ParticleSystem>(
        ZuObjectFinder::FindComponent<pf::ParticleSystem>(gameObject(), "ui_door_close", false));
}

// The clips name these methods as strings, so renaming one means changing its event in
// DoorController as well.
void DoorAnim::fxstart() { StartParticles(_doorWheelParticleSystem); }
void DoorAnim::fxstart_02() { StartParticles(_doorCloseParticleSystem); }
void DoorAnim::fxend() { StopParticles(_doorWheelParticleSystem); }
void DoorAnim::fxend_02() { StopParticles(_doorCloseParticleSystem); }
void DoorAnim::PlayOpenSound() { dw::PlayUiSound(ZuE_SOUND_FX_TYPE::DOOR_OPEN); }
void DoorAnim::PlayCloseSound() { dw::PlayUiSound(ZuE_SOUND_FX_TYPE::DOOR_CLOSE); }

// --- the template ---

namespace {

// Closing: the close sound, the wheel and then the closing particles; idle
// holds the closed door; opening: the open sound, the particles end.
pf::AnimatorController* DoorController() {
    // One controller is built on first use and shared by later templates; it is built again if the
    // reference has become empty.
    static pf::Ref<pf::AnimatorController> cached;
    if (cached) return cached.Get();
    auto* close = pf::AnimationClip::Create("Door_Close", 1.0f);
    close->AddEvent(pf::AnimationEvent::At(0.0f, "PlayCloseSound"));
    close->AddEvent(pf::AnimationEvent::At(0.2f, "fxstart"));
    close->AddEvent(pf::AnimationEvent::At(0.8f, "fxstart_02"));
    auto* idle = pf::AnimationClip::Create("Door_Idle", 1.0f, true);
    auto* open = pf::AnimationClip::Create("Door_Open", 0.5f);
    open->AddEvent(pf::AnimationEvent::At(0.0f, "PlayOpenSound"));
    open->AddEvent(pf::AnimationEvent::At(0.1f, "fxend"));
    open->AddEvent(pf::AnimationEvent::At(0.1f, "fxend_02"));
    // Event times are kept within the clip's length: this one sits at the very end of the 0.5 long
    // clip.
    open->AddEvent(pf::AnimationEvent::At(0.5f, "Exit"));
    auto* controller = pf::AnimatorController::Create("UIG_Door");
    controller->AddParameter("Close", pf::AnimatorControllerParameterType::Trigger);
    controller->AddParameter("Idle", pf::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->Layer(0);
    layer.AddState("Idle", idle).defaultState = true;
    layer.AddState("Close", close);
    layer.AddState("open", open);
    // Barring a transition to itself keeps a repeated "Close" trigger from restarting the clip,
    // which would play the sound and start the particles again.
    layer.AddAnyStateTransition("Close").When(pf::AnimatorConditionMode::If, "Close").canTransitionToSelf = false;
    layer.AddAnyStateTransition("Idle").When(pf::AnimatorConditionMode::If, "Idle").canTransitionToSelf = false;
    // Once the closing clip has run to its end the door goes to idle by itself, without the "Idle"
    // trigger.
    layer.State("Close")->AddTransition("Idle").ExitTime(1.0f);
    cached = pf::Ref<pf::AnimatorController>(controller);
    return controller;
}

void Particles(pf::SceneObject& parent, const char* name) {
    pf::SceneObject* child = pf::CreateChild(parent, name);
    child->AddComponent<pf::ParticleSystem>();
    child->SetActive(false);
}

} // namespace

void ZuUIG_Door::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetDepth(1600);
    pf::SceneObject* animated = pf::CreateChild(root, "DoorAnimation");
    auto* widget = animated->AddComponent<pf::ui::Widget>();
    widget->SetDimensions(1280, 720);
    // The default state is "Idle", so alpha 0 keeps a new door unseen until PlayStart, PlayIdle or
    // a delayed PlayAnimation raises it to 1.
    widget->SetAlpha(0.0f);
    animated->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(DoorController());
    // Two halves of 640 make up the widget's width of 1280.
    for (const char* side : {"Door_L", "Door_R"})
        pf::CreateChild(*animated, side)->AddComponent<pf::ui::TextureWidget>()->SetDimensions(640, 720);
    Particles(*animated, "ui_door_wheel");
    Particles(*animated, "ui_door_close");
    // Added after the particle children, as ZuUIG_Door is added after the labels, so that the
    // lookups by name in Awake have something to find.
    animated->AddComponent<DoorAnim>();
    pf::CreateChild(root, "Text_m")->AddComponent<pf::ui::Label>()->SetDepth(2);
    pf::CreateChild(root, "Text_s")->AddComponent<pf::ui::Label>()->SetDepth(1);
    root.AddComponent<ZuUIG_Door>();
}
