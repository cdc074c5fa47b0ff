#pragma once
// The area-effect icons of one minimap area: one icon per running effect,
// around the area at four offsets taken in turn; a freed icon is used again
// where it stands.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/model/SpectatorRecords.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

class MapFieldStatusEffect : public pf::ScriptBehaviour {
public:
    // (-20, 0), (0, -20), (20, 0), (0, 20).
    static const std::vector<pf::Vector3> PositionList;

    std::vector<std::unique_ptr<Duskwarden::Model::FieldStatusIcon>> icons;
    int idx = 0;
    int depth = 200;

    // Shows the effect of the skill for `seconds`, or refreshes its time
    // when shown already; a skill without row shows nothing.
    void AddIcon(std::int32_t skillId, float seconds, std::function<void()> callback);
    // The next offset: the four in turn, and the first again after the
    // fourth (which then serves twice in a row).
    int GetIndex();
};
