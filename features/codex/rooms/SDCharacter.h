#pragma once
// A room avatar's logic, on the child "Character" of its slot: it rests,
// plays its special motion, says a line, walks one of eight ways for 2 to
// 10 s at a random speed, turns back at the walls, talks with a partner, and
// is picked up with a finger and dropped on the floor or on furniture, where
// it falls, lands and stays a while. It runs once a frame, late, following
// the motion state of its rig's SDCharacterAnimation. Positions are local
// positions in the room's space; walk speeds are units per frame (no frame
// time), the fall is scaled by the frame time.
#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/CosmeticCatalogues.h"
#include "features/codex/rooms/SDCharacterAnimation.h"
#include "features/codex/rooms/SDCharacterDirection.h"
#include "features/codex/rooms/SDInteraction.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
class SortingGroup;
namespace ui {
class DragObject;
class EventTrigger;
class Widget;
} // namespace ui
} // namespace pf
class SDMessageBox;
class SDTalk;

class SDCharacter : public pf::ScriptBehaviour, public pf::TriggerHandler2D {
public:
    enum class ActionState { IDLE = 0, WALKING = 1, PICKED = 2, FALLING = 3, INTERACTING = 4 };
    using ZuE_AvatarEffectType = Duskwarden::Model::ZuE_AvatarEffectType;

    // The rig template of a skin code: "SD_{0:00000}".
    static std::string TemplateName(std::int32_t skinCode);
    // Sorting order on the floor, the floor's y and the spread of a reset.
    static constexpr float RESET_Y = -260.f;
    static constexpr float RESET_X_RANGE = 330.f;
    // The tag of a furniture spot's trigger.
    static constexpr const char* INTERACTION_TAG = "Interaction";

    SDCharacter();
    SDCharacter(const SDCharacter& other);

    // --- set in the slot template ---
    pf::Ref<pf::ui::DragObject> dragObject;
    pf::Ref<pf::SceneObject> cloneRoot;
    pf::Ref<pf::SortingGroup> sortingGroup;
    pf::Ref<SDMessageBox> messageBox;
    pf::Ref<SDTalk> talkCollider;
    pf::Ref<SDCharacterAnimation> anim;
    pf::Ref<pf::ui::EventTrigger> trigger;
    pf::Ref<pf::ui::Widget> widget;
    pf::Ref<pf::CapsuleCollider2D> capsuleCollider;

    // --- state ---
    bool initialized = false;
    SDState State_debugging = SDState::LANDING_IDLE;
    InteractDirection interactDirection = InteractDirection::RIGHT;
    SDDirection direction = SDDirection::RIGHT;
    float speed = 1.f;
    float random_second = 0.f;
    float random_speedX = 0.f;
    float random_speedY = 0.f;
    float fallingScale = 1.f;
    float tick = 0.f;
    ActionState actionState = ActionState::IDLE;
    bool isTalking = false;
    bool isFalling = false;

    std::int32_t SkinCode() const { return skinCode; }
    // Talking, or held, falling or on furniture.
    bool IsActioning() const { return isTalking || actionState > ActionState::WALKING; }
    // Free to talk: not talking, resting or walking, and shown.
    bool ActiveSelf() const;
    float GetCurrentPosX() const;
    InteractDirection GetSDInteractDirection() const { return interactDirection; }
    // What the avatar stands on: furniture while its component lives, else
    // the avatar's own floor.
    SDInteraction* p_interaction();
    // Furniture (its component owns the spot) or, for none, the floor.
    void SetInteraction(SDInteraction* spot, pf::Component* owner);
    SDInteraction* p_defaultInteraction() { return &DEFAULT_INTERACTION; }
    ZuE_AvatarEffectType p_effectType() const { return _effectType; }

    // Loads the rig "SD_{code:00000}" under the clone root at the row's
    // offset; false without the template.
    bool Create(const AvatarType& avatar);
    bool CreateForTest(const std::string& rigTemplate, std::int32_t code, float x, float y);
    void Initialize(pf::SceneObject& rig);
    // At rest on a random spot of the floor.
    void ResetAvatar();
    void ResetAll();
    void ResetCalculate();
    void ResetFalling();
    // The standing shape for a capsule lying down.
    static void SetCollider(pf::CapsuleCollider2D* capsule);

    // Leaves furniture and what it was doing and walks or rests anew.
    void Return();
    void StartTalk(std::int32_t partnerSkinCode);
    void ShowMessage(const std::string& text, bool isTalk);

    // Press and release with the finger.
    void OnPress();
    void OnRelease();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnTriggerStay2D(pf::Collider2D* other) override;
    void OnTriggerExit2D(pf::Collider2D* other) override;

    // The default avatar slot under root: "Character" (this component, its
    // clone root, drag handle, capsule and press trigger), the talk trigger
    // and the speech bubble.
    static void BuildSlot(pf::SceneObject& root);
    static void RegisterType();

private:
    void ProgressTick(float limit);
    void Calculate(const std::vector<RoomWallState>& walls, bool forceWalk);
    void Walk();
    void FallDown();
    void ResetWalkValues();
    void BackToFloor();
    void SetSortingOrder(int order);
    void SetTalkTrigger(bool on);
    void ClearBubble();

    SDInteraction* interaction = nullptr; // none: the floor
    pf::Ref<pf::Component> interactionOwner;
    DefaultInteraction DEFAULT_INTERACTION;
    std::int32_t skinCode = 0;
    ZuE_AvatarEffectType _effectType = ZuE_AvatarEffectType::NONE;
};
