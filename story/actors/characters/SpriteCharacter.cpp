/*
 * Facing is worked out from the baked direction and the renderer's horizontal flip, so no look
 * direction is stored that could disagree with the picture. Setting a direction only changes that
 * flip. Focus is a separate flag that holds back animated tints and has no effect on turning.
 */
#include "story/actors/characters/SpriteCharacter.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "story/actors/pictures/TransitionalSpriteRenderer.h"

namespace Kestrova {

SpriteCharacter::SpriteCharacter(const std::string& id, const CharacterMetadata& metadata) : SpriteActor(id, metadata) {
    // Set directly, not through ChangeTintColorAsync, so the focus check plays no part here.
    if (metadata.HighlightWhenSpeaking) SetTintColor(metadata.NotSpeakingTint);
    bakedLookDirection_ = metadata.BakedLookDirection;
}

pf::Task<void> SpriteCharacter::ChangeTintColorAsync(pf::Color tintColor, float duration, EasingType easingType) {
    if (!isFocus_) {
        const pf::SceneObject* object = SceneObject();
        ZuLogger::Debug("[SpriteActor.ChangeTintColorAsync] " + (object ? object->Name() : Id()) +
                        " Actor has Not Focus");
        co_return;
    }
    co_await SpriteActor::ChangeTintColorAsync(tintColor, duration, easingType);
}

CharacterLookDirection SpriteCharacter::GetLookDirection() const {
    const TransitionalSpriteRenderer* renderer = SpriteRenderer();
    // Without a renderer the picture counts as unflipped.
    const bool flipped = renderer && renderer->FlipX();
    switch (bakedLookDirection_) {
    case CharacterLookDirection::Left: return flipped ? CharacterLookDirection::Right : CharacterLookDirection::Left;
    case CharacterLookDirection::Right: return flipped ? CharacterLookDirection::Left : CharacterLookDirection::Right;
    default: return CharacterLookDirection::Center;
    }
}

void SpriteCharacter::SetLookDirection(CharacterLookDirection lookDirection) {
    TransitionalSpriteRenderer* renderer = SpriteRenderer();
    if (!renderer || bakedLookDirection_ == CharacterLookDirection::Center) return;
    if (lookDirection == CharacterLookDirection::Center) {
        // Center only drops the mirroring, so a picture baked Left then reports Left, not Center.
        renderer->SetFlipX(false);
    } else if (lookDirection != GetLookDirection()) {
        // Baked Left and unflipped, a request for Right flips once; a second one matches
        // GetLookDirection and changes nothing.
        renderer->SetFlipX(!renderer->FlipX());
    }
}

pf::Task<void> SpriteCharacter::ChangeLookDirectionAsync(CharacterLookDirection lookDirection, float /*duration*/,
                                                         EasingType /*easingType*/) {
    SetLookDirection(lookDirection);
    co_return;
}

pf::Task<void> SpriteCharacter::ChangeFocusAsync(bool isFocus) {
    isFocus_ = isFocus;
    co_return;
}

} // namespace Kestrova
