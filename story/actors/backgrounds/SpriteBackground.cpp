/*
 * Hands a transition's settings to the actor's renderer, then runs the ordinary appearance change,
 * so both kinds of change share one path.
 */
#include "story/actors/backgrounds/SpriteBackground.h"

#include "platform/engine/Texture.h"
#include "story/actors/pictures/TransitionalSpriteRenderer.h"

namespace Kestrova {

pf::Task<void> SpriteBackground::TransitionAppearanceAsync(std::string appearance, float duration,
                                                           EasingType easingType,
                                                           std::optional<TransitionType> transitionType,
                                                           std::optional<pf::Vector4> transitionParams,
                                                           pf::Texture2D* customDissolveTexture) {
    // Prepared first so the change starts with these settings; without a renderer they are dropped
    // and the change is still awaited.
    if (TransitionalSpriteRenderer* renderer = SpriteRenderer())
        renderer->PrepareTransition(transitionType, transitionParams, customDissolveTexture);
    co_await ChangeAppearanceAsync(std::move(appearance), duration, easingType);
}

} // namespace Kestrova
