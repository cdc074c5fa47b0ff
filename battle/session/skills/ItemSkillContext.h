#pragma once
// One active item skill of the local player, in the least form the player
// context needs: its row, timers and stacks from the server's state, counted
// down on every frame until it is deactivated, and its three events. The
// item-skill variants come with the status icons.
#include <cstdint>
#include <memory>
#include <optional>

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
    int maxStackCount = 0;

    // Takes the state and raises OnItemSkillActivated.
    void Activate(const Duskwarden::Model::SkillStatus& status);
    // Takes the state and raises OnItemSkillUpdated.
    void Update(const Duskwarden::Model::SkillStatus& status);
    // Stops the countdown and raises OnItemSkillDeactivated.
    void Deactivate();
    virtual bool disposable() const { return false; }

protected:
    IngameEventManager& eventManager_;

private:
    void Take(const Duskwarden::Model::SkillStatus& status);
    void Progress(float tick);
    std::optional<std::int64_t> progressObserver_;
};

class ItemSkillContextFactory {
public:
    static std::unique_ptr<ItemSkillContext> Create(const SkillData* row, IngameEventManager& eventManager);
};
