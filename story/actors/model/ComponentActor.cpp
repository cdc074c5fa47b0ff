/*
 * Keeps two versions of each placement property: the logical value in a field, and the shown one
 * on the scene object or in the derived class. Setters and Change operations alike finish the
 * property's running tween, store the logical value and then show it, directly or step by step
 * through a new tween. Showing goes through the virtual SetBehaviour functions, so an override
 * sees both kinds of change. Each property has its own tweener, so changing one leaves the tweens
 * of the others running.
 */
#include "story/actors/model/ComponentActor.h"

#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"
#include "story/engine/Engine.h"
#include "story/engine/common/MathUtils.h"

namespace Kestrova {

namespace {

// A template because the tint's tweener runs a ColorTween and the others a VectorTween.
template <class TTweener>
void CompleteRunningActorTween(TTweener& tweener) {
    if (tweener.IsRunning()) tweener.CompleteInstantly();
}

} // namespace

ComponentActor::ComponentActor(const std::string& id, const ActorMetadata& /*metadata*/) : id_(id) {
    pf::SceneObject* object = Engine::CreateObject(id);
    if (!object) throw pf::InvalidOperationException("Actor '" + id + "' has no engine to live in.");
    sceneObject_ = object;
    actorBehaviour_ = object->AddComponent<ProxyBehaviour>();
    // The tweeners are built on the proxy component, so it has to be added to the object first.
    positionTweener_ = std::make_unique<Tweener<VectorTween>>(actorBehaviour_.Get());
    rotationTweener_ = std::make_unique<Tweener<VectorTween>>(actorBehaviour_.Get());
    scaleTweener_ = std::make_unique<Tweener<VectorTween>>(actorBehaviour_.Get());
    tintColorTweener_ = std::make_unique<Tweener<ColorTween>>(actorBehaviour_.Get());
}

// Does not call Dispose, which is where the scene object is destroyed.
ComponentActor::~ComponentActor() = default;

pf::Transform* ComponentActor::Transform() const { return sceneObject_ ? sceneObject_->transform() : nullptr; }

void ComponentActor::SetPosition(pf::Vector3 position) {
    // Must come before the write: completed later, the old tween would put its own target over the
    // new position.
    CompleteRunningActorTween(*positionTweener_);
    position_ = position;
    SetBehaviourPosition(position);
}

void ComponentActor::SetRotation(pf::Quaternion rotation) {
    CompleteRunningActorTween(*rotationTweener_);
    rotation_ = rotation;
    SetBehaviourRotation(rotation);
}

void ComponentActor::SetScale(pf::Vector3 scale) {
    CompleteRunningActorTween(*scaleTweener_);
    scale_ = scale;
    SetBehaviourScale(scale);
}

void ComponentActor::SetTintColor(pf::Color tintColor) {
    CompleteRunningActorTween(*tintColorTweener_);
    tintColor_ = tintColor;
    SetBehaviourTintColor(tintColor);
}

pf::Task<void> ComponentActor::ChangePositionAsync(pf::Vector3 position, float duration, EasingType easingType) {
    CompleteRunningActorTween(*positionTweener_);
    // Stored before the tween runs, so Position() already returns the target while the object is
    // still on its way.
    position_ = position;
    // The start is read after the old tween was completed: if a move from 0 to 10 is interrupted
    // at 4, the new one starts from 10. The callback captures this, so the actor must stay alive
    // while the tween plays.
    VectorTween tween(
        GetBehaviourPosition(), position, duration, [this](pf::Vector3 value) { SetBehaviourPosition(value); }, false,
        easingType);
    co_await positionTweener_->RunAsync(tween);
}

pf::Task<void> ComponentActor::ChangeRotationAsync(pf::Quaternion rotation, float duration, EasingType easingType) {
    CompleteRunningActorTween(*rotationTweener_);
    rotation_ = rotation;
    // A VectorTween works on three numbers, so both ends become Euler angles and each step returns
    // to a quaternion through the Euler overload of SetBehaviourRotation.
    VectorTween tween(
        MathUtils::ClampedEulerAngles(GetBehaviourRotation()), MathUtils::ClampedEulerAngles(rotation), duration,
        [this](pf::Vector3 angles) { SetBehaviourRotation(angles); }, false, easingType);
    co_await rotationTweener_->RunAsync(tween);
}

pf::Task<void> ComponentActor::ChangeScaleAsync(pf::Vector3 scale, float duration, EasingType easingType) {
    CompleteRunningActorTween(*scaleTweener_);
    scale_ = scale;
    VectorTween tween(
        GetBehaviourScale(), scale, duration, [this](pf::Vector3 value) { SetBehaviourScale(value); }, false,
        easingType);
    co_await scaleTweener_->RunAsync(tween);
}

pf::Task<void> ComponentActor::ChangeTintColorAsync(pf::Color tintColor, float duration, EasingType easingType) {
    CompleteRunningActorTween(*tintColorTweener_);
    tintColor_ = tintColor;
    // The start colour comes from the derived class, which alone knows what tint is shown.
    ColorTween tween(
        GetBehaviourTintColor(), tintColor, ColorTweenMode::All, duration,
        [this](pf::Color value) { SetBehaviourTintColor(value); }, false, easingType);
    co_await tintColorTweener_->RunAsync(tween);
}

pf::Task<void> ComponentActor::HoldResourcesAsync(const void* /*holder*/, std::string /*appearance*/) { co_return; }

void ComponentActor::ReleaseResources(const void* /*holder*/, const std::string& /*appearance*/) {}

void ComponentActor::Dispose() {
    if (sceneObject_) pf::DestroyOrImmediate(sceneObject_.Get());
}

pf::Vector3 ComponentActor::GetBehaviourPosition() const {
    // With the object gone this yields the logical value, which ChangePositionAsync has already
    // set to the target, so such a tween starts and ends at the same point.
    return sceneObject_ ? sceneObject_->transform()->Position() : position_;
}
void ComponentActor::SetBehaviourPosition(pf::Vector3 position) {
    if (sceneObject_) sceneObject_->transform()->SetPosition(position);
}
pf::Quaternion ComponentActor::GetBehaviourRotation() const {
    return sceneObject_ ? sceneObject_->transform()->Rotation() : rotation_;
}
void ComponentActor::SetBehaviourRotation(pf::Quaternion rotation) {
    if (sceneObject_) sceneObject_->transform()->SetRotation(rotation);
}
void ComponentActor::SetBehaviourRotation(pf::Vector3 eulerAngles) {
    // Forwards to the quaternion overload, so tweened and directly set rotations meet in one
    // place.
    SetBehaviourRotation(pf::Quaternion::Euler(eulerAngles));
}
pf::Vector3 ComponentActor::GetBehaviourScale() const {
    return sceneObject_ ? sceneObject_->transform()->LocalScale() : scale_;
}
void ComponentActor::SetBehaviourScale(pf::Vector3 scale) {
    if (sceneObject_) sceneObject_->transform()->SetLocalScale(scale);
}

} // namespace Kestrova
