#include "features/codex/rooms/SDCharacterAnimation.h"

#include "platform/engine/Animator.h"
#include "platform/engine/TypeRegistry.h"

SDCharacterAnimation::SDCharacterAnimation(const SDCharacterAnimation& other)
    : pf::ScriptBehaviour(other), animator(other.animator) {}

void SDCharacterAnimation::PlayMotion(std::string_view, float) {}
void SDCharacterAnimation::emotion_default() {}
void SDCharacterAnimation::PlayEmotion(std::string_view) {}
void SDCharacterAnimation::Walk(float) {}
void SDCharacterAnimation::Pick() {}
void SDCharacterAnimation::Release(std::string_view) {}
void SDCharacterAnimation::Idle(std::int32_t, float, ZuE_AvatarEffectType, InteractDirection, const ShowMessageFunc&) {}
void SDCharacterAnimation::Talk(std::int32_t, std::int32_t, const ShowMessageFunc&) {}
bool SDCharacterAnimation::AvailableSpecialEffect(float, ZuE_AvatarEffectType, InteractDirection) { return true; }
void SDCharacterAnimation::emotionlock(float) {}
void SDCharacterAnimation::FinishFall(std::string_view) {}
void SDCharacterAnimation::FirstStart() {}
void SDCharacterAnimation::StateIdle() { _state = SDState::LANDING_IDLE; }
void SDCharacterAnimation::StateSpecial() { _state = SDState::LANDING_SPECIAL; }
void SDCharacterAnimation::StateWalk() { _state = SDState::LANDING_WALK; }
void SDCharacterAnimation::Interact() { _state = SDState::INTERACTING; }
int SDCharacterAnimation::TalkCounter(std::int32_t skinCode) const {
    auto it = _interactionDic.find(skinCode);
    return it == _interactionDic.end() ? 1 : it->second;
}
void SDCharacterAnimation::OnEnable() { _state = SDState::LANDING_IDLE; }
void SDCharacterAnimation::RegisterType() {
    pf::TypeRegistry::Register<SDCharacterAnimation>("SDCharacterAnimation");
}
