#pragma once
// One skill of the local player's character during a match: its stacks, its
// running duration and cooldown, whether the server reports it active, and
// the status the skill button shows. The server decides every effect; the
// context counts its timers down on every frame (float seconds, a timer ends
// on the frame it goes below zero), asks the server for the skill's new
// state when one runs out, and decides on the client whether the skill may
// be used now.
//
// Decided:
// - A context belongs to one player context and its session: it counts on
//   the per-frame progress list and listens to the fight events of its hub
//   until it is destroyed, and its destructor takes both subscriptions back,
//   so a replaced session's contexts stop ticking and never ask the server
//   about skills of an old match.
// - The finish request goes to the battle facade; without one nothing is
//   sent and nothing calls back, as the facade does while the game has
//   ended.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "battle/connection/records/BattleUserInfo.h"
#include "battle/session/state/IngameEvent.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/Box.h"

class PlayerContext;
class IngameEventManager;

namespace Duskwarden::Model {
struct SkillStatus;
enum class VarietyLocation : std::int32_t;
struct UseFieldSkillResult;
} // namespace Duskwarden::Model

// The status the skill button and the status icons show.
PF_ENUM(ZuE_SkillStatus, std::int32_t, (Disable, 0), (Enable, 1), (Activate, 2), (Cooldown, 3), (RemainStack, 4));

class CharacterSkillContext {
public:
    static constexpr const char* kClassName = "CharacterSkillContext";

    // Subscribes to the frame and the fight events and stores the row. The
    // factory then makes the first enable check (with no opponent), once
    // the class's own check is in place.
    CharacterSkillContext(const SkillData& skillData, PlayerContext& owner);
    virtual ~CharacterSkillContext();
    CharacterSkillContext(const CharacterSkillContext&) = delete;
    CharacterSkillContext& operator=(const CharacterSkillContext&) = delete;

    SkillData skillData;
    bool isEnable = false;
    bool isActivate = false;
    float duration = 0;
    float cooltime = 0;
    float initialDuration = 0;
    float initialCooltime = 0;
    int stack = 0;
    int maxStack = 0;
    std::string lastTarget;
    bool isUsingMap = false;
    std::optional<BattleUserInfo> currentEnemy; // the opponent of the fight under way
    ZuE_SkillStatus skillStatus = ZuE_SkillStatus::Disable;
    bool isCoolTimeRunning = false;
    bool isDurationRunning = false;
    bool isAvailableStack = false;
    bool isFinishDurationCall = true;

    // ---- virtual operations ----
    virtual void OnFinishCoolTime();
    virtual void OnFinishDuration();
    virtual bool CheckEnable(const BattleUserInfo* attackTarget);
    virtual bool TryFinishDurationCall();
    virtual bool CheckBlockCondition() { return false; }
    virtual bool CheckStatusStackType() { return true; }
    virtual std::string GetSkillIcon() { return skillData.GetIconSprite(); }
    virtual Duskwarden::Model::VarietyLocation GetVarietyLocation();
    virtual bool IsSpecialSound() { return false; }
    virtual bool IsUsePanel() { return false; }
    virtual bool IsResultUsePanel() { return false; }
    virtual bool IsCastEffectType();
    virtual void OnActivate() {}
    // The part of the skill's reply its result panel reads; empty when none.
    virtual pf::Box GetSkillResultData(const Duskwarden::Model::UseFieldSkillResult& /*result*/) { return {}; }

    // ---- set-up and server state ----
    // The first state from the character's record; none logs
    // "skillStatus is Null" and changes nothing.
    void Init(const Duskwarden::Model::SkillStatus* status);
    void Update(const Duskwarden::Model::SkillStatus& status);
    void Activate(const Duskwarden::Model::SkillStatus& status);
    void Deactivate(const Duskwarden::Model::SkillStatus& status);
    // Starts that cooldown unless one runs.
    void RetryCoolTime(float coolTime);
    void UpdateStack(const Duskwarden::Model::SkillStatus& status);
    void SetStack(int newStack, int newMaxStack);
    void StartDuration(int newStack, float newDuration);
    void StartCoolTime(float coolTime);
    void UpdateStatus();
    void SetLastTarget(const std::string& name) { lastTarget = name; }
    void ChangeSkillButton(const std::string& name, const std::string& icon);

    // The frame's countdown: the cooldown first, then the duration.
    void Progress(float tick);

    // ---- fights ----
    void OnStartBattle(BattleMode battleMode, const BattleUserInfo* enemyInfo);
    void OnEndBattle(BattleMode battleMode, const BattleUserInfo* enemyInfo);

    // ---- queries ----
    int GetSkillId() const { return skillData.skillId; }
    int GetActivatedSkillId() const { return skillData.skillId; }
    Duskwarden::Model::SkillActivateType GetActivateType() const { return skillData.skillActivateType(); }
    Duskwarden::Model::StackType GetStackType() const { return skillData.stackType; }
    std::string GetSkillName() const { return skillData.GetName(false); }
    std::string GetSkillDesc() const { return skillData.GetDesc(false); }
    std::string GetSkillDescAdd() const { return skillData.GetDescAdd(false); }
    pf::Color GetSkillFrameColor() const { return skillData.GetFrameColor(); }
    std::string GetEffectSkillName() const { return skillData.GetCaseByCaseName(); }
    bool IsPerkSkill() const;
    bool IsFullStack() const { return stack == maxStack; }
    bool IsEmptyStack() const { return stack == 0; }
    template <class T>
    T* Casting() {
        return dynamic_cast<T*>(this);
    }

protected:
    // Sends the finish request; `onReply` runs with the skill's new state
    // (none when the request failed) unless this context is gone by then.
    void SendFinish(std::function<void(const Duskwarden::Model::SkillStatus*)> onReply);
    // The base check without its timers: not in the prison camp, not a
    // character skill against a wild animal, not against an opponent of the
    // player's own class unless the row allows it.
    bool PassesAreaAndTargetRules(const BattleUserInfo* attackTarget) const;

    PlayerContext& owner_;
    IngameEventManager& eventManager_;

private:
    // The common reply: stacks, then the cooldown the server reports.
    void ApplyFinishReply(const Duskwarden::Model::SkillStatus* status);

    std::optional<std::int64_t> progressObserver_;
    dw::battle::SubscriptionToken startBattleToken_ = 0, updateBattleToken_ = 0, endBattleToken_ = 0;
    // Cleared on destruction, so a reply that comes after it finds nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Picks the context class by the row's skill id (CharacterSkillContext_Special.h);
// every other id gets the base class. The first enable check runs here, once
// the class's own check is in place.
class CharacterSkillContextFactory {
public:
    static std::unique_ptr<CharacterSkillContext> Create(const SkillData& skillData, PlayerContext& owner);
};
