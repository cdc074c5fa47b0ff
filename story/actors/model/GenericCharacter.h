#pragma once
// The generic character: a generic actor whose template carries a
// CharacterActorBehaviour, which also hears the look direction; unless the
// template says otherwise, the direction turns the shown character by the
// template's angle about y (Left +, Right -).
#include <string>

#include "story/actors/characters/CharacterManager.h"
#include "story/actors/model/GenericActor.h"
#include "story/actors/model/GenericActorBehaviour.h"
#include "story/actors/model/IActor.h"

namespace Kestrova {

class GenericCharacter : public GenericActor<CharacterActorBehaviour>, public ICharacterActor {
public:
    static constexpr const char* FullTypeName = "Kestrova.GenericCharacter";

    GenericCharacter(const std::string& id, const CharacterMetadata& metadata) : GenericActor(id, metadata) {}

    CharacterLookDirection LookDirection() const override { return lookDirection_; }
    // Turns what is shown at once; the logical rotation stays.
    void SetLookDirection(CharacterLookDirection lookDirection) override;
    // Turns through ChangeRotationAsync, which also stores the logical rotation.
    pf::Task<void> ChangeLookDirectionAsync(CharacterLookDirection lookDirection, float duration,
                                            EasingType easingType = EasingType::Linear) override;
    // The logical rotation's x and z with y set by the direction.
    pf::Quaternion LookDirectionToRotation(CharacterLookDirection lookDirection) const;

private:
    CharacterLookDirection lookDirection_ = CharacterLookDirection::Center;
};

} // namespace Kestrova
