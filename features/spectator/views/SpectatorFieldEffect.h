#pragma once
// The area-effect layer both spectator views feed.
//
// Least form: it keeps the area effects it is given (area, skill, seconds);
// a second call for the same area and skill renews the first. The visuals,
// the effects option and the per-frame count come with the layer itself.
#include <cstdint>
#include <vector>

#include "platform/engine/ScriptBehaviour.h"

class SpectatorFieldEffect : public pf::ScriptBehaviour {
public:
    struct Effect {
        std::int32_t fieldType = 0;
        std::int32_t skillId = 0;
        float seconds = 0;
    };

    void AddEffect(std::int32_t fieldType, std::int32_t skillId, float seconds) {
        for (Effect& effect : effects)
            if (effect.fieldType == fieldType && effect.skillId == skillId) {
                effect.seconds = seconds;
                return;
            }
        effects.push_back({fieldType, skillId, seconds});
    }

    std::vector<Effect> effects;
};
