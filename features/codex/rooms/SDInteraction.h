#pragma once
// What a room avatar stands on: the floor, or furniture with an
// interaction spot. The interaction says where the avatar lands and how it is
// drawn there, which falling and landing motions it plays, which shape its
// body takes and how many avatars fit; furniture keeps the queue of avatars
// on it. Every avatar owns its floor (DefaultInteraction); furniture of an
// avatar lab carries a scene component that implements the interface and
// registers itself with InteractionManager while enabled.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace pf {
class CapsuleCollider2D;
class Component;
} // namespace pf
class SDCharacter;

class SDInteraction {
public:
    virtual ~SDInteraction() = default;

    virtual int SortingOrder() const = 0;
    // Where a falling avatar lands, in the room's space.
    virtual float InteractPosX() const = 0;
    virtual float InteractPosY() const = 0;
    // "Default", "Object", "Bed", "Stool": the interaction's own name (a
    // component's Name() is its object's).
    virtual std::string InteractionName() const = 0;
    virtual void SetPosition(float x, float y) = 0;
    virtual std::string Falling() const = 0;
    virtual std::string Landing() const = 0;
    // The shape the avatar's body takes here.
    virtual void SetCollider(pf::CapsuleCollider2D* capsule) const = 0;
    // A held avatar is over the spot, or has left it.
    virtual void OnColliderEnter(std::int32_t skinCode) = 0;
    virtual void OnColliderExit(std::int32_t skinCode) = 0;
    // The queue of avatars using the spot.
    virtual void Enqueue(SDCharacter* avatar) = 0;
    virtual void Dequeue() = 0;
    virtual void ClearQueue() = 0;
    virtual void Remove(std::int32_t skinCode) = 0;
    // The avatar's depth coordinate on the spot: minus its place in the queue.
    virtual float GetDepth(std::int32_t skinCode) const = 0;

    bool IsFloor() const { return InteractionName() == DEFAULT_NAME; }

    static constexpr const char* DEFAULT_NAME = "Default";
};

// The floor: the avatar keeps its own x and stands at y -260, drawn at
// order 20; no queue.
class DefaultInteraction final : public SDInteraction {
public:
    static constexpr int SORTING_ORDER = 20;
    static constexpr float FLOOR_Y = -260.f;

    int SortingOrder() const override { return SORTING_ORDER; }
    float InteractPosX() const override { return 0.f; }
    float InteractPosY() const override { return FLOOR_Y; }
    std::string InteractionName() const override { return DEFAULT_NAME; }
    void SetPosition(float, float) override {}
    std::string Falling() const override { return "falling"; }
    std::string Landing() const override { return "landing"; }
    // Standing: vertical, offset (0, 135), size (146, 270).
    void SetCollider(pf::CapsuleCollider2D* capsule) const override;
    void OnColliderEnter(std::int32_t) override {}
    // Leaving the floor clears the check marks that no held avatar keeps on.
    void OnColliderExit(std::int32_t skinCode) override;
    void Enqueue(SDCharacter*) override {}
    void Dequeue() override {}
    void ClearQueue() override {}
    void Remove(std::int32_t) override {}
    float GetDepth(std::int32_t) const override { return 0.f; }
};

// The furniture spots enabled in the room. Components that implement
// SDInteraction add themselves when enabled and leave when disabled; the
// list holds weak handles, so a destroyed one is skipped.
class InteractionManager {
public:
    static InteractionManager& Instance();

    void Add(pf::Component* interaction);
    void Remove(pf::Component* interaction);
    // Every registered spot that still exists is told that no avatar is
    // over it any more (OnColliderExit(0)).
    void ExitInteractCheck();

    // The live spots, in registration order.
    std::vector<SDInteraction*> interactionList() const;

private:
    std::vector<pf::Ref<pf::Component>> interactions_;
};
