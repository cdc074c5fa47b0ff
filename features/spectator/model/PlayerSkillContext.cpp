/*
 * Counts down the running time and cooldown of one player's skill. The constructor registers with
 * IngameProgress, whose ticks reach Progress; Update takes over new values from a status record
 * and reports them to the spectator's event manager. An effect that runs out has its owner remove
 * it.
 */
#include "features/spectator/model/PlayerSkillContext.h"

#include "battle/session/IngameProgress.h"
#include "data/model/FieldCharacter.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/model/SpectatorPlayerInformation.h"

// The callback holds this, so the registration must end before the object does; the destructor
// sees to that through Deactivate.
PlayerSkillContext::PlayerSkillContext(std::int64_t userNum, const SkillData& data)
    : userNum(userNum), skillId(data.id), data(data) {
    if (IngameProgress* progress = IngameProgress::Instance())
        observerId_ = progress->AddObserver([this](float tick) { Progress(tick); });
}

PlayerSkillContext::~PlayerSkillContext() { Deactivate(); }

// The observer is not copied: its callback points at the source, and a shared id would let the
// copy's destructor end the source's countdown. A copy therefore keeps its values without
// counting.
PlayerSkillContext::PlayerSkillContext(const PlayerSkillContext& other)
    : userNum(other.userNum), skillId(other.skillId), data(other.data), cooltime(other.cooltime),
      initialCooltime(other.initialCooltime), duration(other.duration), initialDuration(other.initialDuration),
      stackCount(other.stackCount), maxStackCount(other.maxStackCount) {}

// The target keeps its own registration, if any, and counts on from the values taken over.
PlayerSkillContext& PlayerSkillContext::operator=(const PlayerSkillContext& other) {
    if (this == &other) return *this;
    userNum = other.userNum;
    skillId = other.skillId;
    data = other.data;
    cooltime = other.cooltime;
    initialCooltime = other.initialCooltime;
    duration = other.duration;
    initialDuration = other.initialDuration;
    stackCount = other.stackCount;
    maxStackCount = other.maxStackCount;
    return *this;
}

// The values are stored before the event goes out, so listeners are handed the new ones.
// UpdateStatus alone raises no event.
void PlayerSkillContext::Update(const Duskwarden::Model::SkillStatus& status) {
    UpdateStatus(status);
    if (Spectator* root = Spectator::inst()) root->eventManager().UpdatePlayerSkillStatus(userNum, *this);
}

void PlayerSkillContext::UpdateStatus(const Duskwarden::Model::SkillStatus& status) {
    stackCount = status.stackCount;
    maxStackCount = status.maxStack;
    duration = status.remainDuration();
    cooltime = status.remainCoolTime();
    initialDuration = status.initialDuration;
    initialCooltime = status.initialCoolTime;
}

void PlayerSkillContext::SetStack(std::int32_t stacks, std::int32_t maximum) {
    stackCount = stacks;
    maxStackCount = maximum;
}

// May be called again: the id is cleared on the first call, so the destructor does nothing after
// Progress has already deactivated.
void PlayerSkillContext::Deactivate() {
    if (!observerId_) return;
    const std::int64_t id = *observerId_;
    observerId_.reset();
    if (IngameProgress* progress = IngameProgress::Current()) progress->RemoveObserver(id);
}

void PlayerSkillContext::Progress(float tick) {
    if (duration > 0) {
        duration -= tick;
        // With 0.3 left, a tick of 0.5 gives -0.2, which is set to 0. An EFFECT with a known owner
        // is then removed; other skill types stay and go on to their cooldown below.
        if (duration < 0) {
            duration = 0;
            if (data.skillType == Duskwarden::Model::SkillType::EFFECT) {
                Spectator* root = Spectator::inst();
                SpectatorPlayerInformation* owner = root ? root->context().AllPlayer().GetPlayer(userNum) : nullptr;
                if (owner) {
                    Deactivate();
                    // Destroys this context: nothing of it is read after.
                    owner->RemoveSkillContext(skillId);
                    return;
                }
            }
        }
    }
    if (cooltime > 0) {
        cooltime -= tick;
        if (cooltime < 0) cooltime = 0;
    }
}
