#pragma once
// The generic background: a generic actor whose template carries a
// BackgroundActorBehaviour. A transition changes the appearance as
// ChangeAppearanceAsync does; its effect arguments have no effect here.
#include <optional>
#include <string>

#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/model/GenericActor.h"
#include "story/actors/model/GenericActorBehaviour.h"
#include "story/actors/model/IActor.h"

namespace Kestrova {

class GenericBackground : public GenericActor<BackgroundActorBehaviour>, public IBackgroundActor {
public:
    static constexpr const char* FullTypeName = "Kestrova.GenericBackground";

    GenericBackground(const std::string& id, const BackgroundMetadata& metadata) : GenericActor(id, metadata) {}

    pf::Task<void> TransitionAppearanceAsync(std::string appearance, float duration,
                                             EasingType easingType = EasingType::Linear,
                                             std::optional<TransitionType> /*transitionType*/ = std::nullopt,
                                             std::optional<pf::Vector4> /*transitionParams*/ = std::nullopt,
                                             pf::Texture2D* /*customDissolveTexture*/ = nullptr) override {
        co_await ChangeAppearanceAsync(std::move(appearance), duration, easingType);
    }
};

} // namespace Kestrova
