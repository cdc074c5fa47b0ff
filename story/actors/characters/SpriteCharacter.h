#pragma once
// The picture character: a sprite actor that faces left or right by
// mirroring its picture against the direction the picture itself faces (its
// baked direction; a picture baked Center never turns). Created focused;
// while out of focus (the game's focus commands) animated tint changes are
// dropped, the speaking tints included.
#include <string>

#include "story/actors/characters/CharacterManager.h"
#include "story/actors/model/IActor.h"
#include "story/actors/pictures/SpriteActor.h"

namespace Kestrova {

class SpriteCharacter : public SpriteActor, public ICharacterActor {
public:
    static constexpr const char* FullTypeName = "Kestrova.SpriteCharacter";

    SpriteCharacter(const std::string& id, const CharacterMetadata& metadata);

    // Unchanged while not focused (logged), and the task completes at once.
    pf::Task<void> ChangeTintColorAsync(pf::Color tintColor, float duration,
                                        EasingType easingType = EasingType::Linear) override;

    CharacterLookDirection LookDirection() const override { return GetLookDirection(); }
    void SetLookDirection(CharacterLookDirection lookDirection) override;
    // At once: duration and easing have no effect.
    pf::Task<void> ChangeLookDirectionAsync(CharacterLookDirection lookDirection, float duration,
                                            EasingType easingType = EasingType::Linear) override;
    virtual CharacterLookDirection GetLookDirection() const;
    virtual pf::Task<void> ChangeFocusAsync(bool isFocus);
    void SetIsFocus(bool isFocus) { isFocus_ = isFocus; }
    bool IsFocus() const { return isFocus_; }
    CharacterLookDirection BakedLookDirection() const { return bakedLookDirection_; }

private:
    CharacterLookDirection bakedLookDirection_ = CharacterLookDirection::Left;
    bool isFocus_ = true;
};

} // namespace Kestrova
