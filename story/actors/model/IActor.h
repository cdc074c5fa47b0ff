#pragma once
// What every story actor answers: an id, an appearance, a visibility and a
// placement (position, rotation, scale, tint), each set at once or changed
// over a duration with an easing. Setters apply at once; the Change...Async
// operations complete when the change has finished, at once for a duration
// of 0.
#include <optional>
#include <string>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Task.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "story/actors/characters/CharacterLookDirection.h"
#include "story/actors/pictures/TransitionType.h"
#include "story/engine/common/EasingFunctions.h"

namespace pf {
class Texture2D;
}

namespace Kestrova {

class IActor {
public:
    virtual ~IActor() = default;

    // Unique within the actor's manager.
    virtual const std::string& Id() const = 0;
    virtual std::string Appearance() const = 0;
    virtual void SetAppearance(const std::string& appearance) = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetIsVisible(bool isVisible) = 0;
    // World position.
    virtual pf::Vector3 Position() const = 0;
    virtual void SetPosition(pf::Vector3 position) = 0;
    virtual pf::Quaternion Rotation() const = 0;
    virtual void SetRotation(pf::Quaternion rotation) = 0;
    virtual pf::Vector3 Scale() const = 0;
    virtual void SetScale(pf::Vector3 scale) = 0;
    virtual pf::Color TintColor() const = 0;
    virtual void SetTintColor(pf::Color tintColor) = 0;

    // Called once by the manager right after construction.
    virtual pf::Task<void> InitializeAsync() = 0;
    virtual pf::Task<void> ChangeAppearanceAsync(std::string appearance, float duration,
                                                 EasingType easingType = EasingType::Linear) = 0;
    virtual pf::Task<void> ChangeVisibilityAsync(bool isVisible, float duration,
                                                 EasingType easingType = EasingType::Linear) = 0;
    virtual pf::Task<void> ChangePositionAsync(pf::Vector3 position, float duration,
                                               EasingType easingType = EasingType::Linear) = 0;
    virtual pf::Task<void> ChangeRotationAsync(pf::Quaternion rotation, float duration,
                                               EasingType easingType = EasingType::Linear) = 0;
    virtual pf::Task<void> ChangeScaleAsync(pf::Vector3 scale, float duration,
                                            EasingType easingType = EasingType::Linear) = 0;
    virtual pf::Task<void> ChangeTintColorAsync(pf::Color tintColor, float duration,
                                                EasingType easingType = EasingType::Linear) = 0;

    // Loads and holds an appearance's resources for a holder (a script
    // command), and lets them go.
    virtual pf::Task<void> HoldResourcesAsync(const void* holder, std::string appearance) = 0;
    virtual void ReleaseResources(const void* holder, const std::string& appearance) = 0;
};

// An actor that owns something to let go of when its manager removes it.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

class ICharacterActor : public virtual IActor {
public:
    virtual CharacterLookDirection LookDirection() const = 0;
    virtual void SetLookDirection(CharacterLookDirection lookDirection) = 0;
    virtual pf::Task<void> ChangeLookDirectionAsync(CharacterLookDirection lookDirection, float duration,
                                                    EasingType easingType = EasingType::Linear) = 0;
};

class IBackgroundActor : public virtual IActor {
public:
    virtual pf::Task<void> TransitionAppearanceAsync(std::string appearance, float duration,
                                                     EasingType easingType = EasingType::Linear,
                                                     std::optional<TransitionType> transitionType = std::nullopt,
                                                     std::optional<pf::Vector4> transitionParams = std::nullopt,
                                                     pf::Texture2D* customDissolveTexture = nullptr) = 0;
};

} // namespace Kestrova
