#pragma once
// One status effect on the local player, in the least form the player
// context needs: its row, stacks and remaining time, counted down on every
// frame until it is removed, and the activation and update events. The
// special effect classes come with the status icons and effects.
#include <cstdint>
#include <memory>
#include <optional>

class IngameEventManager;
struct SkillData;
namespace Duskwarden::Model {
struct StatusEffect;
}

class StatusEffectContext {
public:
    StatusEffectContext(const SkillData* data, IngameEventManager& eventManager);
    virtual ~StatusEffectContext();
    StatusEffectContext(const StatusEffectContext&) = delete;
    StatusEffectContext& operator=(const StatusEffectContext&) = delete;

    const SkillData* data = nullptr; // the skill row, may be none
    int skillId = 0;
    int stackCount = 0;
    int maxStackCount = 0;
    float duration = 0; // remaining seconds
    float initialDuration = 0;

    // Takes stacks and duration without raising anything.
    void UpdateStatus(const Duskwarden::Model::StatusEffect& effect);
    // Takes them, raises OnStatusEffectActivated and runs the activation hook.
    void Activate(const Duskwarden::Model::StatusEffect& effect);
    // Takes them and raises OnStatusEffectUpdated.
    void Update(const Duskwarden::Model::StatusEffect& effect);
    void ReActivate() { OnActivate(); }
    // Stops the countdown.
    void Remove();
    virtual bool isShowStatusIcon() const { return true; }

protected:
    virtual void OnActivate() {}
    IngameEventManager& eventManager_;

private:
    void Take(const Duskwarden::Model::StatusEffect& effect);
    std::optional<std::int64_t> progressObserver_;
};

class StatusEffectContextFactory {
public:
    static std::unique_ptr<StatusEffectContext> Create(const SkillData& row, IngameEventManager& eventManager);
};
