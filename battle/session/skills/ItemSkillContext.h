#pragma once
// One active item skill of the local player (a GPS device, for instance): its
// row, timers and stacks from the server's state, counted down on every frame
// until it is deactivated, and its three events. When either timer runs out
// the context asks the server for the skill's next state instead of ending
// anything itself; only the player context ends it.
//
// Decided:
// - A timer that reaches 0 exactly has run out as much as one that goes
//   below: it asks the server too, or the skill would sit at 0 unasked.
// - The finish request goes to the battle facade, as the character skills'
//   does; without a facade nothing is sent and nothing calls back, and a
//   reply that comes after the context is gone is dropped.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class IngameEventManager;
struct SkillData;
namespace Duskwarden::Model {
struct SkillStatus;
}

class ItemSkillContext {
public:
    ItemSkillContext(const SkillData* data, IngameEventManager& eventManager);
    virtual ~ItemSkillContext();
    ItemSkillContext(const ItemSkillContext&) = delete;
    ItemSkillContext& operator=(const ItemSkillContext&) = delete;

    const SkillData* data = nullptr;
    int skillId = 0; // the status's skill id
    float cooltime = 0;
    float initialCooltime = 0;
    float duration = 0;
    float initialDuration = 0;
    int stackCount = 0;
    int maxStackCount = 0; // 0 or less: the skill does not stack

    // Takes the state and raises OnItemSkillActivated.
    void Activate(const Duskwarden::Model::SkillStatus& status);
    // Takes the state and raises OnItemSkillUpdated.
    void Update(const Duskwarden::Model::SkillStatus& status);
    // Stops the countdown and raises OnItemSkillDeactivated.
    void Deactivate();
    // The row's battle-mode name and icon; empty without a row.
    virtual std::string GetSkillName() const;
    virtual std::string GetSkillIcon() const;
    // Whether the status icon may drop the context once its duration ends.
    virtual bool disposable() const { return false; }

protected:
    // One frame: the duration, then the cooldown.
    virtual void Progress(float tick);
    IngameEventManager& eventManager_;

private:
    void Take(const Duskwarden::Model::SkillStatus& status);
    void SetStack(int stack, int maxStack);
    void CountDown(float& timer, float tick);
    void AskNextState();
    std::optional<std::int64_t> progressObserver_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The integrated GPS; it behaves as any item skill.
class ItemSkillContext_GPS : public ItemSkillContext {
public:
    using ItemSkillContext::ItemSkillContext;
    bool disposable() const override { return false; }
};

class ItemSkillContextFactory {
public:
    // The GPS class for skills 5029 and 11003, the plain one for any other.
    static std::unique_ptr<ItemSkillContext> Create(const SkillData* row, IngameEventManager& eventManager);
};
