#pragma once
// The interaction spots of an avatar lab's furniture: a plain piece
// (ObjectInteraction, one avatar), a bed (two, lying down) and a stool (one,
// sitting upright). The furniture model makes the spot's object from the
// template "Interaction" and asks the room for its behaviour (AddTo); the
// spot registers with InteractionManager while enabled, so the avatars'
// release and landing can tell every live spot that nobody hovers any more.
//
// Decided:
// - A stool gets StoolInteraction and any other type that is not NONE the
//   plain spot, so every piece the model asks for takes avatars; mapping
//   stools to the floor would leave them with no working spot.
// - The queue holds weak handles: an avatar destroyed while on the spot is
//   skipped, never called.
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/CosmeticCatalogues.h"
#include "features/codex/rooms/SDInteraction.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

namespace pf {
class SceneObject;
class Transform;
} // namespace pf

class ObjectInteraction : public pf::ScriptBehaviour, public SDInteraction {
public:
    static constexpr const char* NAME = "Object";
    static constexpr int SORTING_ORDER = 32;
    // The spot's object: a trigger area tagged "Interaction", the landing
    // place "Position" and its check mark "Check".
    static constexpr const char* TEMPLATE_NAME = "Interaction";
    static constexpr const char* POSITION_NAME = "Position";
    static constexpr const char* CHECK_NAME = "Check";

    static void BuildTemplate(pf::SceneObject& root);
    // The spots' types and the template.
    static void Register();
    // Adds the behaviour of that interact type to the spot's object, placed
    // at position, and gives it; none for NONE.
    static pf::Component* AddTo(pf::SceneObject& object, Duskwarden::Model::InteractType type, pf::Vector2 position);

    int SortingOrder() const override { return SORTING_ORDER; }
    // The object's local position plus its parent's: the spot in the room.
    float InteractPosX() const override;
    float InteractPosY() const override;
    std::string InteractionName() const override { return NAME; }
    void SetPosition(float x, float y) override;
    std::string Falling() const override { return "falling"; }
    std::string Landing() const override { return "landing"; }
    // Lying: horizontal, offset (45, 45), size (270, 146).
    void SetCollider(pf::CapsuleCollider2D* capsule) const override;
    void OnColliderEnter(std::int32_t skinCode) override;
    void OnColliderExit(std::int32_t skinCode) override;
    // A full spot first sends one occupant back (Dequeue).
    void Enqueue(SDCharacter* avatar) override;
    // Sends a randomly chosen occupant back to the floor.
    void Dequeue() override;
    void ClearQueue() override;
    void Remove(std::int32_t skinCode) override;
    float GetDepth(std::int32_t skinCode) const override;

    // How many avatars fit.
    virtual int GetMaxCount() const { return 1; }

    // The live occupants, first to last.
    std::vector<SDCharacter*> p_interactingSDs() const;
    const std::vector<std::int32_t>& p_detectedSDs() const { return _detectedSDs; }
    bool IsCheckShown() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCheck(bool shown);
    void DropGone();

    pf::Ref<pf::Transform> _landPosition;
    pf::Ref<pf::SceneObject> _check;
    std::vector<pf::Ref<SDCharacter>> _interactingSDs;
    std::vector<std::int32_t> _detectedSDs;
};

// Two avatars lie on it with the sleeping motions.
class BedInteraction final : public ObjectInteraction {
public:
    static constexpr const char* NAME = "Bed";

    std::string InteractionName() const override { return NAME; }
    std::string Falling() const override { return "sleep_falling"; }
    std::string Landing() const override { return "sleep_landing"; }
    int GetMaxCount() const override { return 2; }
};

// One avatar sits on it upright, drawn behind the standing ones.
class StoolInteraction final : public ObjectInteraction {
public:
    static constexpr const char* NAME = "Stool";
    static constexpr int SORTING_ORDER = 12;

    int SortingOrder() const override { return SORTING_ORDER; }
    std::string InteractionName() const override { return NAME; }
    // Standing: the floor's shape.
    void SetCollider(pf::CapsuleCollider2D* capsule) const override;
};
