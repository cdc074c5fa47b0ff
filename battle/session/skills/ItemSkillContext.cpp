/*
 * Keeps one item skill's timers in step with the server. The constructor subscribes to the frame
 * progress, and each tick lowers both timers; one that runs out sends a request through the
 * facade, whose reply comes back into Update and refills the state. Activate, Update and
 * Deactivate each raise their event on the hub, which is held by reference and must outlive the
 * context.
 */
#include "battle/session/skills/ItemSkillContext.h"

#include <functional>

#include "battle/facade/Ingame_Socket.h"
#include "battle/session/IngameProgress.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/IngameEventManager.h"
#include "data/model/FieldCharacter.h"
#include "data/tables/SkillDB.h"

using Duskwarden::Model::Skill;
using Duskwarden::Model::SkillStatus;

// Subscribing before Activate does no harm: both timers are still 0, and CountDown ignores those.
// Without a progress object the context never counts down.
ItemSkillContext::ItemSkillContext(const SkillData* row, IngameEventManager& hub)
    : data(row), skillId(row ? row->skillId : 0), eventManager_(hub) {
    // Progress is virtual: the lambda calls the final class's version.
    if (IngameProgress* progress = IngameProgress::Instance())
        progressObserver_ = progress->AddObserver([this](float tick) { Progress(tick); });
}

// The observer holds a raw this, so it has to be removed before the object goes. Clearing the flag
// first makes a reply that arrives during the removal count as late.
ItemSkillContext::~ItemSkillContext() {
    *alive_ = false;
    if (progressObserver_)
        if (IngameProgress* progress = IngameProgress::Current()) progress->RemoveObserver(*progressObserver_);
}

void ItemSkillContext::SetStack(int stack, int maxStack) {
    stackCount = stack;
    maxStackCount = maxStack;
}

// Runs before the event is raised, so listeners read the new values from the context.
void ItemSkillContext::Take(const SkillStatus& status) {
    skillId = status.skillId;
    SetStack(status.stackCount, status.maxStack);
    duration = status.remainDuration();
    cooltime = status.remainCoolTime();
    initialDuration = status.initialDuration;
    initialCooltime = status.initialCoolTime;
}

void ItemSkillContext::Progress(float tick) {
    // Two separate steps: both timers may run out in one frame, and each
    // then asks on its own.
    CountDown(duration, tick);
    CountDown(cooltime, tick);
}

void ItemSkillContext::CountDown(float& timer, float tick) {
    // Makes each run-out ask once: a timer at 0 stops here on the following frames until a new
    // status refills it.
    if (timer <= 0) return;
    timer -= tick;
    if (timer > 0) return;
    // Zeroed before asking, because a reply that comes at once writes a new value that a later
    // zeroing would wipe. With 0.01 left and a tick of 0.016, the timer reaches -0.006, becomes 0
    // and asks.
    timer = 0;
    AskNextState();
}

void ItemSkillContext::AskNextState() {
    Ingame_Socket* facade = Ingame_Socket::instance();
    if (!facade) return;
    // The row's id wins over skillId, which Take overwrites from each status.
    const int id = data ? data->skillId : skillId;
    std::weak_ptr<bool> alive = alive_;
    facade->FinishSkillDuration(id, [this, alive](const SkillStatus* status) {
        // Locking keeps the flag alive, not the context, so this may be used only after both tests
        // pass. A null status leaves the state as it was.
        const std::shared_ptr<bool> still = alive.lock();
        if (!still || !*still || !status) return;
        Update(*status);
    });
}

void ItemSkillContext::Activate(const SkillStatus& status) {
    Take(status);
    eventManager_.ItemSkillActivated(*this);
}

void ItemSkillContext::Update(const SkillStatus& status) {
    Take(status);
    eventManager_.ItemSkillUpdated(*this);
}

void ItemSkillContext::Deactivate() {
    if (progressObserver_) {
        if (IngameProgress* progress = IngameProgress::Current()) progress->RemoveObserver(*progressObserver_);
        // Forgetting the id keeps the destructor from removing the same observer again.
        progressObserver_.reset();
    }
    eventManager_.ItemSkillDeactivated(*this);
}

std::string ItemSkillContext::GetSkillName() const { return data ? data->GetName(false) : std::string(); }

std::string ItemSkillContext::GetSkillIcon() const { return data ? data->GetIconSprite() : std::string(); }

std::unique_ptr<ItemSkillContext> ItemSkillContextFactory::Create(const SkillData* row,
                                                                  IngameEventManager& eventManager) {
    // A null row counts as id 0 and gets the plain class.
    const int id = row ? row->skillId : 0;
    if (id == static_cast<int>(Skill::INTEGRATED_GPS) || id == static_cast<int>(Skill::INTEGRATED_GPS_E))
        return std::make_unique<ItemSkillContext_GPS>(row, eventManager);
    return std::make_unique<ItemSkillContext>(row, eventManager);
}
