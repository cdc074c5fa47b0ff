#pragma once
// One status effect on the local player: the client-side timer and stack of
// a buff, debuff or state the server put on the character. It counts its
// remaining time down on every frame from the moment it exists, tells the
// hub when the effect starts, changes and ends, and some kinds ask the
// server what happens when the time runs out. The kind is chosen once, by
// StatusEffectContextFactory::Create from the skill id.
//
// Decided:
// - A run ends on the frame its time reaches 0, not only once it goes below:
//   float steps that land on 0 exactly would otherwise leave the effect
//   shown at 0 for ever. A run that starts at 0 or less never counts.
// - A reply that arrives after the context is gone is dropped; the finish
//   request goes to the battle facade; without one (or once the game has
//   ended) nothing is sent, so the context then keeps 0.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class IngameEventManager;
class PlayerContext;
struct SkillData;
enum class ZuE_ATLAS_TYPE : std::int32_t;
namespace Duskwarden::Model {
struct StatusEffect;
struct SkillStatus;
} // namespace Duskwarden::Model

class StatusEffectContext {
public:
    // How an icon behaves when its effect is renewed.
    enum class RenewType : std::int32_t { NewIcon = 0, KeepIcon = 1 };

    // Starts counting on the ticker; `owner` is the player context that keeps
    // the list (the skill-updating kind asks it to re-read its skills).
    StatusEffectContext(const SkillData* data, IngameEventManager& eventManager, PlayerContext* owner = nullptr);
    virtual ~StatusEffectContext();
    StatusEffectContext(const StatusEffectContext&) = delete;
    StatusEffectContext& operator=(const StatusEffectContext&) = delete;

    const SkillData* data = nullptr; // the skill row, may be none
    int skillId = 0;
    float duration = 0; // remaining seconds
    float initialDuration = 0;
    int stackCount = 0;
    int maxStackCount = 0;
    bool isActivating = false;

    // Start of an effect that arrived during play: raises OnStatusEffectActivated.
    virtual void Activate(const Duskwarden::Model::StatusEffect& effect);
    virtual void ReActivate() { OnActivated(); }
    virtual bool IsActiveTransform() const { return false; }
    // Stops the countdown; raises nothing.
    virtual void Remove();
    virtual RenewType GetRenewType() const { return RenewType::NewIcon; }
    virtual bool isShowStatusIcon() const { return true; }
    virtual bool isShowPlusMinus() const { return false; }

    // Take stacks and times without raising anything.
    void UpdateStatus(const Duskwarden::Model::StatusEffect& effect);
    void UpdateStatus(const Duskwarden::Model::SkillStatus& status);
    // Takes them and raises OnStatusEffectUpdated.
    void Update(const Duskwarden::Model::StatusEffect& effect);

    // Empty when there is no row.
    std::string GetSkillName() const;
    std::string GetSkillIcon() const;
    ZuE_ATLAS_TYPE GetAtlasType() const;
    // "SkillId: {0} || Dura: {1}/{2} || Stack: {3}/{4}" for the hub's trace.
    std::string GetInfo() const;

protected:
    virtual void OnActivated() {}
    // End of the effect: leaves the ticker, raises OnStatusEffectDeactivated.
    // The context stays in the player's list, but a handler of the event may
    // take it out (the status strip does), so the event is the last thing it
    // does with itself: an override reads what it needs before calling it.
    virtual void Deactivate();
    // The per-frame countdown.
    virtual void Progress(float tick);
    // The time has run out.
    virtual void OnProgress() { Deactivate(); }
    // The server's answer to the finish request (none when it failed).
    virtual void OnProgress(const Duskwarden::Model::SkillStatus* /*status*/) {}

    void SetStack(int stack, int maxStack) {
        stackCount = stack;
        maxStackCount = maxStack;
    }
    // Counts the frame off; true on the frame the run ends.
    bool CountDown(float tick);
    // Asks the server for the skill's next state; `onReply` (may be empty)
    // runs only while this context still exists.
    void SendFinish(std::function<void(const Duskwarden::Model::SkillStatus*)> onReply);
    // The same request with no answer awaited; needs no context.
    static void SendFinish(int skillId);
    void StopCounting();

    IngameEventManager& eventManager_;
    PlayerContext* owner_ = nullptr;

private:
    std::optional<std::int64_t> progressObserver_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class StatusEffectContextFactory {
public:
    static std::unique_ptr<StatusEffectContext> Create(const SkillData& row, IngameEventManager& eventManager,
                                                       PlayerContext* owner = nullptr);
};
