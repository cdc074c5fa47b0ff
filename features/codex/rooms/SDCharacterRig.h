#pragma once
// The stand-in rig of the room's avatars ("SD_{skin code:00000}"): an
// animator whose states are the motions and emotions the avatar logic asks
// for by name, and whose clips call the logic back at their ends the way the
// avatar rigs do: the special motion ends with StateWalk, a landing (floor,
// object or bed) with Interact. Walking, resting, being held and falling
// loop until the logic asks for another motion.
#include <cstdint>
#include <vector>

namespace pf {
class AnimatorController;
class SceneObject;
} // namespace pf

class SDCharacterRig {
public:
    SDCharacterRig() = delete;

    static constexpr float SPECIAL_SECONDS = 1.5f;
    static constexpr float LANDING_SECONDS = 0.5f;

    // The emotion states, "emotion_" followed by each.
    static const std::vector<const char*>& Emotions();

    static void Build(pf::SceneObject& root);
    // A rig template for each skin code that has none registered.
    static void Register(const std::vector<std::int32_t>& skinCodes);
    // The same for every avatar of the product table.
    static void RegisterForAvatars();
    static pf::AnimatorController* Controller();
};
