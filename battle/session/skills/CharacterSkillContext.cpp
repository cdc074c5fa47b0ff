/*
 * Keeps one skill's stacks, timers and shown status in step with the server. Server states enter
 * through Init, Update, Activate and Deactivate, which store the values and start or stop the
 * timers; Progress then counts these down on each tick. A timer that runs out sends a finish
 * request, and ApplyFinishReply feeds the answer back into the same fields. UpdateStatus derives
 * the one status to show from the flags and the current opponent, and reports it through the event
 * manager.
 */
#include "battle/session/skills/CharacterSkillContext.h"

#include "battle/session/skills/CharacterSkillContext_Special.h"

#include "battle/facade/Ingame_Socket.h"
#include "battle/session/IngameProgress.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/log/ZuLogger.h"
#include "data/model/FieldCharacter.h"
#include "data/model/WorldRecords.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/PerkDB.h"
#include "platform/lib/Format.h"

using namespace Duskwarden::Model;

namespace {
constexpr const char* kCategory = "CharacterSkillContext";
constexpr std::int32_t kPrisonCamp = 23; // FieldType::RIZERAD
} // namespace

CharacterSkillContext::CharacterSkillContext(const SkillData& row, PlayerContext& owner)
    : skillData(row), owner_(owner), eventManager_(owner.eventManager) {
    // The observer and the handlers below capture this, so each one has to be taken back in the
    // destructor. The id stays empty when there is no progress list, and then there is nothing to
    // remove.
    if (IngameProgress* progress = IngameProgress::Instance())
        progressObserver_ = progress->AddObserver([this](float tick) { Progress(tick); });
    startBattleToken_ = eventManager_.OnStartBattle.Subscribe(
        this, [this](BattleMode mode, const BattleUserInfo* enemy) { OnStartBattle(mode, enemy); });
    updateBattleToken_ = eventManager_.OnUpdateBattle.Subscribe(this, [this] { UpdateStatus(); });
    endBattleToken_ = eventManager_.OnEndBattle.Subscribe(
        this, [this](BattleMode mode, const BattleUserInfo* enemy) { OnEndBattle(mode, enemy); });
}

CharacterSkillContext::~CharacterSkillContext() {
    *alive_ = false;
    if (progressObserver_)
        if (IngameProgress* progress = IngameProgress::Current()) progress->RemoveObserver(*progressObserver_);
    eventManager_.OnStartBattle.Unsubscribe(startBattleToken_);
    eventManager_.OnUpdateBattle.Unsubscribe(updateBattleToken_);
    eventManager_.OnEndBattle.Unsubscribe(endBattleToken_);
}

// ---- virtual operations ----

void CharacterSkillContext::OnFinishCoolTime() {
    ZuLogger::LogTrace(kCategory, "OnFinishCoolTime", "OnFinishCoolTime");
    // The flag is cleared before the request so that the status worked out on the reply no longer
    // reads Cooldown. Nothing is recomputed here; the shown status waits for that reply or for
    // another call of UpdateStatus.
    isCoolTimeRunning = false;
    cooltime = 0;
    SendFinish([this](const SkillStatus* status) { ApplyFinishReply(status); });
}

void CharacterSkillContext::OnFinishDuration() {
    ZuLogger::LogTrace(kCategory, "OnFinishDuration", "OnFinishDuration");
    isActivate = false;
    isDurationRunning = false;
    duration = 0;
    SendFinish([this](const SkillStatus* status) {
        ApplyFinishReply(status);
        isFinishDurationCall = true;
    });
}

bool CharacterSkillContext::CheckEnable(const BattleUserInfo* attackTarget) {
    return PassesAreaAndTargetRules(attackTarget) && !isDurationRunning && !isCoolTimeRunning;
}

// Without a target only the area rule applies, so a check outside a fight passes everywhere but in
// the prison camp.
bool CharacterSkillContext::PassesAreaAndTargetRules(const BattleUserInfo* attackTarget) const {
    if (owner_.currentFieldType == kPrisonCamp) return false;
    if (attackTarget && skillData.skillActiveTarget == SkillActiveTarget::CHARACTER && attackTarget->isMonster)
        return false;
    if (attackTarget && !attackTarget->isMonster && !skillData.allowSameCharacterClass) {
        const CharacterDB* characters = GameDB::character();
        // An opponent whose class can't be found is refused just like one of the same class;
        // missing enemyInfo is looked up as skin type 0.
        const int skin = attackTarget->enemyInfo ? attackTarget->enemyInfo->activeCharacterSkinType : 0;
        const CharacterClassData* enemyClass = characters ? characters->FindClassDataBySkinType(skin, true) : nullptr;
        if (!enemyClass || enemyClass->characterNum == owner_.fieldCharacter->characterClass) return false;
    }
    return true;
}

// Lets a running duration be finished before its time, once: StartDuration clears the flag, the
// first call sends the request and sets it, and further calls return false until the next
// StartDuration. The flag starts as true, so a skill that never ran has nothing to finish.
bool CharacterSkillContext::TryFinishDurationCall() {
    if (isFinishDurationCall) return false;
    OnFinishDuration();
    isFinishDurationCall = true;
    return true;
}

VarietyLocation CharacterSkillContext::GetVarietyLocation() { return VarietyLocation::None; }

bool CharacterSkillContext::IsCastEffectType() {
    return skillData.skillLogNotiType == SkillLogNotiType::Cast_Effect ||
           skillData.skillLogNotiType == SkillLogNotiType::No_Damage_Cast_Effect;
}

// ---- set-up and server state ----

void CharacterSkillContext::Init(const SkillStatus* status) {
    if (!status) {
        ZuLogger::LogError("skillStatus is Null");
        return;
    }
    isActivate = status->isActivated;
    UpdateStack(*status);
    lastTarget = status->lastTarget;
    // Stored even when only the duration is started below. Progress leaves it alone as long as
    // isCoolTimeRunning is false.
    cooltime = status->remainCoolTime();
    // Both initial lengths must be set before a timer starts, since StartDuration and
    // StartCoolTime pass them on with their events.
    initialDuration = status->initialDuration;
    initialCooltime = status->initialCoolTime;
    // A state with both a duration and a cooldown starts only the duration;
    // the cooldown comes with the reply to the finish request.
    if (duration > 0)
        StartDuration(stack, duration);
    else if (cooltime > 0)
        StartCoolTime(cooltime);
    UpdateStatus();
}

// Overwrites the remaining duration with the server's value but neither starts nor stops a timer.
// If the server reports 0 while the duration runs, the next positive tick takes it below zero and
// finishes it.
void CharacterSkillContext::Update(const SkillStatus& status) {
    UpdateStack(status);
    lastTarget = status.lastTarget;
    UpdateStatus();
}

void CharacterSkillContext::Activate(const SkillStatus& status) {
    isActivate = true;
    const float remain = status.remainDuration();
    ZuLogger::LogTrace(kCategory, "Activate", pf::Format("{0} || duration: {1}", GetSkillName(), remain));
    // A skill with no duration left goes straight to its cooldown, and Deactivate takes isActivate
    // back.
    if (remain > 0)
        StartDuration(status.stackCount, remain);
    else
        Deactivate(status);
}

void CharacterSkillContext::Deactivate(const SkillStatus& status) {
    isActivate = false;
    // The server ended the duration itself: no finish request.
    if (isDurationRunning) {
        // This has to come before StartCoolTime: a running duration outranks a cooldown in
        // UpdateStatus, and the button would stay on Activate.
        isDurationRunning = false;
        duration = 0;
    }
    const float remain = status.remainCoolTime();
    ZuLogger::LogTrace(kCategory, "Deactivate", pf::Format("{0} || collTime: {1}", GetSkillName(), remain));
    if (remain > 0) {
        StartCoolTime(remain);
    } else {
        isCoolTimeRunning = false;
        cooltime = 0;
        UpdateStatus();
    }
}

void CharacterSkillContext::RetryCoolTime(float coolTime) {
    if (coolTime > 0 && !isCoolTimeRunning) StartCoolTime(coolTime);
}

void CharacterSkillContext::UpdateStack(const SkillStatus& status) {
    SetStack(status.stackCount, status.maxStack);
    duration = status.remainDuration();
}

// The counts are stored before the events go out, because UpdateSkillAppearance is handed this
// context and can read them. The appearance kinds leave isAvailableStack as it was.
void CharacterSkillContext::SetStack(int newStack, int newMaxStack) {
    stack = newStack;
    maxStack = newMaxStack;
    switch (skillData.stackType) {
    case StackType::APPEARANCE_STACK:
    case StackType::EXAUST_CHARGE_APPEARANCE_STACK:
    case StackType::EXAUST_CHARGE_APPEARANCE_STACK_INVISIBLE: eventManager_.UpdateSkillAppearance(*this); break;
    case StackType::STACK_AVAILABLE:
    case StackType::AUTO_INCREASE_STACK_AVAILABLE: isAvailableStack = stack > 0; break;
    // A charge counts as available only when it is partly filled: with a maximum of 3, stacks of 1
    // and 2 qualify, 0 and 3 do not. A full one therefore falls through to the later tests in
    // UpdateStatus.
    case StackType::CHARGE: isAvailableStack = maxStack > 0 && stack > 0 && stack < maxStack; break;
    default: isAvailableStack = false; break;
    }
    eventManager_.UpdateSkillStack(skillData, stack, maxStack);
}

// newStack only travels with the event; the stack field is left to SetStack.
void CharacterSkillContext::StartDuration(int newStack, float newDuration) {
    duration = newDuration;
    isDurationRunning = true;
    eventManager_.StartSkillDuration(skillData, newStack, duration, initialDuration);
    UpdateStatus();
    isFinishDurationCall = false;
}

void CharacterSkillContext::StartCoolTime(float coolTime) {
    cooltime = coolTime;
    isCoolTimeRunning = true;
    ZuLogger::LogTrace(kCategory, "StartCoolTime", pf::Format("{0} || coolTime: {1}", GetSkillName(), coolTime));
    eventManager_.StartSkillCoolTime(skillData, cooltime, initialCooltime, stack, maxStack);
    UpdateStatus();
}

// The order of the tests is the priority. Stack-available rows rely on CheckEnable alone; for the
// rest a running duration beats available stacks, and these beat a cooldown. A charge skill at 1
// of 3 with its cooldown running thus shows RemainStack, not Cooldown.
void CharacterSkillContext::UpdateStatus() {
    const BattleUserInfo* enemy = currentEnemy ? &*currentEnemy : nullptr;
    ZuE_SkillStatus next;
    if (skillData.IsStackAvailableType()) {
        next = CheckEnable(enemy) ? ZuE_SkillStatus::Enable : ZuE_SkillStatus::Disable;
    } else if (isDurationRunning) {
        next = ZuE_SkillStatus::Activate;
    } else if (isAvailableStack) {
        // Announced on every recomputation, changed or not.
        skillStatus = ZuE_SkillStatus::RemainStack;
        eventManager_.UpdateSkillStatus(*this);
        return;
    } else if (isCoolTimeRunning) {
        next = ZuE_SkillStatus::Cooldown;
    } else {
        next = CheckEnable(enemy) ? ZuE_SkillStatus::Enable : ZuE_SkillStatus::Disable;
    }
    // Repeated calls, such as the one on each battle update, send no event while the status stays
    // the same.
    if (next == skillStatus) return;
    skillStatus = next;
    eventManager_.UpdateSkillStatus(*this);
}

void CharacterSkillContext::ChangeSkillButton(const std::string& name, const std::string& icon) {
    eventManager_.ChangeSkillButton(skillData, name, icon);
}

// A timer ends only below zero: 0.010 s left and a tick of 0.016 s gives -0.006, which is set to 0
// before the finish method runs, while exactly 0 lasts one more tick. The finish methods must
// clear the running flag themselves; an override that leaves it set is called again on the next
// tick.
void CharacterSkillContext::Progress(float tick) {
    if (isCoolTimeRunning && cooltime >= 0) {
        cooltime -= tick;
        if (cooltime < 0) {
            cooltime = 0;
            OnFinishCoolTime();
        }
    }
    if (isDurationRunning && duration >= 0) {
        duration -= tick;
        if (duration < 0) {
            duration = 0;
            OnFinishDuration();
        }
    }
}

void CharacterSkillContext::SendFinish(std::function<void(const SkillStatus*)> onReply) {
    Ingame_Socket* facade = Ingame_Socket::instance();
    if (!facade) return;
    std::weak_ptr<bool> alive = alive_;
    facade->FinishSkillDuration(skillData.skillId, [alive, onReply = std::move(onReply)](const SkillStatus* status) {
        // The replies capture this, so the check must come before onReply. The lock fails once the
        // context is gone, and the flag reads false while its destructor is still running.
        const std::shared_ptr<bool> still = alive.lock();
        if (!still || !*still) return;
        onReply(status);
    });
}

// A failed request still recomputes the status, because the finished timer has already been
// cleared. A reply with no cooldown left starts none, so the skill can become usable again at
// once.
void CharacterSkillContext::ApplyFinishReply(const SkillStatus* status) {
    if (status) {
        UpdateStack(*status);
        const float remain = status->remainCoolTime();
        if (remain > 0) StartCoolTime(remain);
    }
    UpdateStatus();
}

// ---- fights ----

void CharacterSkillContext::OnStartBattle(BattleMode /*battleMode*/, const BattleUserInfo* enemyInfo) {
    // The opponent is copied, so later recomputations don't depend on the event's pointer still
    // being valid.
    if (enemyInfo)
        currentEnemy = *enemyInfo;
    else
        currentEnemy.reset();
    UpdateStatus();
}

void CharacterSkillContext::OnEndBattle(BattleMode /*battleMode*/, const BattleUserInfo* /*enemyInfo*/) {
    // Cleared before the recomputation, so a skill barred only by this opponent can show Enable
    // again.
    currentEnemy.reset();
    UpdateStatus();
}

bool CharacterSkillContext::IsPerkSkill() const {
    const PerkDB* perks = GameDB::perk();
    return perks && perks->isPerkSkill(skillData.skillId);
}

std::unique_ptr<CharacterSkillContext> CharacterSkillContextFactory::Create(const SkillData& skillData,
                                                                            PlayerContext& owner) {
    std::unique_ptr<CharacterSkillContext> context = CreateSpecialSkillContext(skillData, owner);
    if (!context) context = std::make_unique<CharacterSkillContext>(skillData, owner);
    // CheckEnable is virtual, and a call from the base constructor would run the base version even
    // for a special class, so it is made on the finished object.
    context->isEnable = context->CheckEnable(nullptr);
    return context;
}
