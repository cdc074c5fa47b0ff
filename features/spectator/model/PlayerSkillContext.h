#pragma once
// One running skill or effect of a spectated player: its stacks and the
// seconds of effect and cool-down left, counted down once a frame by the
// per-frame driver (IngameProgress) from its creation by the model until it
// is deactivated. The driver's end (the root's Destroy) ends the count too.
//
// A plain context (default made or copied) counts nothing: only the model's
// constructor registers, so a copy handed around never ticks twice.
#include <cstdint>
#include <optional>

#include "data/tables/SkillDB.h"

namespace Duskwarden::Model {
struct SkillStatus;
}

class PlayerSkillContext {
public:
    PlayerSkillContext() = default;
    // Registers the count-down with the per-frame driver (made when none).
    PlayerSkillContext(std::int64_t userNum, const SkillData& data);
    ~PlayerSkillContext();
    PlayerSkillContext(const PlayerSkillContext& other);
    PlayerSkillContext& operator=(const PlayerSkillContext& other);

    std::int64_t userNum = 0;
    std::int32_t skillId = 0; // the row id of `data`
    SkillData data;
    float cooltime = 0;
    float initialCooltime = 0;
    float duration = 0;
    float initialDuration = 0;
    std::int32_t stackCount = 0;
    std::int32_t maxStackCount = 0;

    // Takes the status, then raises OnUpdatePlayerSkillStatus while the
    // spectator root exists.
    void Update(const Duskwarden::Model::SkillStatus& status);
    // Takes the status's stacks and times (the remaining times less half the
    // battle connection's latency) without an event.
    void UpdateStatus(const Duskwarden::Model::SkillStatus& status);
    void SetStack(std::int32_t stacks, std::int32_t maximum);
    // Leaves the per-frame driver; a second call does nothing.
    void Deactivate();
    bool Active() const { return observerId_.has_value(); }
    // One frame of `tick` seconds. An effect whose time runs out ends itself
    // on its owner (which may destroy this context: nothing runs after it).
    void Progress(float tick);

private:
    std::optional<std::int64_t> observerId_;
};
