#pragma once
// The picture background: a sprite actor whose appearance changes through a
// transition effect. The effect, its parameters and dissolve texture stay on
// the renderer for later appearance changes; parameters are not defaulted
// here (the background command passes the type's defaults for those a
// script leaves out).
#include <optional>
#include <string>

#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/model/IActor.h"
#include "story/actors/pictures/SpriteActor.h"

namespace Kestrova {

class SpriteBackground : public SpriteActor, public IBackgroundActor {
public:
    static constexpr const char* FullTypeName = "Kestrova.SpriteBackground";

    SpriteBackground(const std::string& id, const BackgroundMetadata& metadata) : SpriteActor(id, metadata) {}

    pf::Task<void> TransitionAppearanceAsync(std::string appearance, float duration,
                                             EasingType easingType = EasingType::Linear,
                                             std::optional<TransitionType> transitionType = std::nullopt,
                                             std::optional<pf::Vector4> transitionParams = std::nullopt,
                                             pf::Texture2D* customDissolveTexture = nullptr) override;
};

} // namespace Kestrova
