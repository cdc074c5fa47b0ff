#include "features/codex/rooms/SDCharacter.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Format.h"

std::string SDCharacter::TemplateName(std::int32_t code) { return pf::Format("SD_{0:00000}", code); }

SDCharacter::SDCharacter() = default;

SDCharacter::SDCharacter(const SDCharacter& other)
    : pf::ScriptBehaviour(other), pf::TriggerHandler2D(other), dragObject(other.dragObject), cloneRoot(other.cloneRoot),
      sortingGroup(other.sortingGroup), messageBox(other.messageBox), talkCollider(other.talkCollider),
      anim(other.anim), trigger(other.trigger), widget(other.widget), capsuleCollider(other.capsuleCollider),
      skinCode(other.skinCode), _effectType(other._effectType) {}

SDInteraction* SDCharacter::p_interaction() {
    if (interaction && interactionOwner) return interaction;
    return &DEFAULT_INTERACTION;
}

void SDCharacter::SetInteraction(SDInteraction* spot, pf::Component* owner) {
    if (!spot || !owner || spot == &DEFAULT_INTERACTION) {
        interaction = nullptr;
        interactionOwner.Reset();
        return;
    }
    interaction = spot;
    interactionOwner = pf::Ref<pf::Component>(owner);
}

bool SDCharacter::ActiveSelf() const { return false; }
float SDCharacter::GetCurrentPosX() const { return 0.f; }
bool SDCharacter::Create(const AvatarType&) { return false; }
bool SDCharacter::CreateForTest(const std::string&, std::int32_t, float, float) { return false; }
void SDCharacter::Initialize(pf::SceneObject&) {}
void SDCharacter::ResetAvatar() {}
void SDCharacter::ResetAll() {}
void SDCharacter::ResetCalculate() {}
void SDCharacter::ResetFalling() {}
void SDCharacter::SetCollider(pf::CapsuleCollider2D*) {}
void SDCharacter::Return() {}
void SDCharacter::StartTalk(std::int32_t) {}
void SDCharacter::ShowMessage(const std::string&, bool) {}
void SDCharacter::OnPress() {}
void SDCharacter::OnRelease() {}
void SDCharacter::Awake() {}
void SDCharacter::OnEnable() {}
void SDCharacter::LateUpdate() {}
void SDCharacter::OnTriggerStay2D(pf::Collider2D*) {}
void SDCharacter::OnTriggerExit2D(pf::Collider2D*) {}
void SDCharacter::ProgressTick(float) {}
void SDCharacter::Calculate(const std::vector<RoomWallState>&, bool) {}
void SDCharacter::Walk() {}
void SDCharacter::FallDown() {}
void SDCharacter::ResetWalkValues() {}
void SDCharacter::BackToFloor() {}
void SDCharacter::SetSortingOrder(int) {}
void SDCharacter::SetTalkTrigger(bool) {}
void SDCharacter::ClearBubble() {}
void SDCharacter::BuildSlot(pf::SceneObject&) {}
void SDCharacter::RegisterType() { pf::TypeRegistry::Register<SDCharacter>("SDCharacter"); }
