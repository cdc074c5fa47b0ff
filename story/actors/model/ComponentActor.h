#pragma once
// The actor that lives as a scene object under the engine's root object,
// named after its id. It keeps the logical position, rotation, scale and tint
// (the target of the last change) and shows them on its object; every change
// over time is a tween on the object's own proxy component, in scaled time,
// so the player's skip mode speeds it up. A new change or a write of a
// property first completes that property's running tween at its target.
//
// A derived actor supplies appearance, visibility and what the tint shows.
//
// Decided:
// - Built before the engine has a root object, the actor is
//   pf::InvalidOperationException (its manager's construction fails), since
//   it would have nothing to show itself on.
// - Once its object is gone (disposed, or the engine's root destroyed), the
//   logical values still read and write; nothing is shown.
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "story/actors/model/ActorMetadata.h"
#include "story/actors/model/IActor.h"
#include "story/engine/common/ProxyBehaviour.h"
#include "story/engine/common/TweenValues.h"
#include "story/engine/common/Tweener.h"

namespace pf {
class Transform;
}

namespace Kestrova {

class ComponentActor : public virtual IActor, public IDisposable {
public:
    ComponentActor(const std::string& id, const ActorMetadata& metadata);
    ~ComponentActor() override;
    ComponentActor(const ComponentActor&) = delete;
    ComponentActor& operator=(const ComponentActor&) = delete;

    const std::string& Id() const override { return id_; }
    pf::Vector3 Position() const override { return position_; }
    void SetPosition(pf::Vector3 position) override;
    pf::Quaternion Rotation() const override { return rotation_; }
    void SetRotation(pf::Quaternion rotation) override;
    pf::Vector3 Scale() const override { return scale_; }
    void SetScale(pf::Vector3 scale) override;
    pf::Color TintColor() const override { return tintColor_; }
    void SetTintColor(pf::Color tintColor) override;

    ProxyBehaviour* ActorBehaviour() const { return actorBehaviour_.Get(); }
    pf::SceneObject* SceneObject() const { return sceneObject_.Get(); }
    // None once the object is gone.
    pf::Transform* Transform() const;

    pf::Task<void> InitializeAsync() override { co_return; }
    pf::Task<void> ChangePositionAsync(pf::Vector3 position, float duration,
                                       EasingType easingType = EasingType::Linear) override;
    // Tweens the shown Euler angles, each taken into -180..180 first, so a
    // turn from 170 to -170 degrees goes the long way round (340 degrees).
    pf::Task<void> ChangeRotationAsync(pf::Quaternion rotation, float duration,
                                       EasingType easingType = EasingType::Linear) override;
    pf::Task<void> ChangeScaleAsync(pf::Vector3 scale, float duration,
                                    EasingType easingType = EasingType::Linear) override;
    pf::Task<void> ChangeTintColorAsync(pf::Color tintColor, float duration,
                                        EasingType easingType = EasingType::Linear) override;
    // A component actor has no resources of its own.
    pf::Task<void> HoldResourcesAsync(const void* holder, std::string appearance) override;
    void ReleaseResources(const void* holder, const std::string& appearance) override;
    // Destroys the actor's object with everything under it.
    void Dispose() override;

protected:
    // What is shown: the transform's world position and rotation, its local scale.
    virtual pf::Vector3 GetBehaviourPosition() const;
    virtual void SetBehaviourPosition(pf::Vector3 position);
    virtual pf::Quaternion GetBehaviourRotation() const;
    virtual void SetBehaviourRotation(pf::Quaternion rotation);
    // Euler angles in degrees.
    virtual void SetBehaviourRotation(pf::Vector3 eulerAngles);
    virtual pf::Vector3 GetBehaviourScale() const;
    virtual void SetBehaviourScale(pf::Vector3 scale);
    virtual pf::Color GetBehaviourTintColor() const = 0;
    virtual void SetBehaviourTintColor(pf::Color tintColor) = 0;

private:
    std::string id_;
    pf::Ref<pf::SceneObject> sceneObject_;
    pf::Ref<ProxyBehaviour> actorBehaviour_;
    pf::Vector3 position_;
    pf::Vector3 scale_{1, 1, 1};
    pf::Quaternion rotation_ = pf::Quaternion::identity;
    pf::Color tintColor_{1, 1, 1, 1};
    std::unique_ptr<Tweener<VectorTween>> positionTweener_;
    std::unique_ptr<Tweener<VectorTween>> rotationTweener_;
    std::unique_ptr<Tweener<VectorTween>> scaleTweener_;
    std::unique_ptr<Tweener<ColorTween>> tintColorTweener_;
};

} // namespace Kestrova
