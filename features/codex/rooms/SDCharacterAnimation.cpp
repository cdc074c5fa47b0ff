/*
 * Turns an avatar's actions into animator calls on its rig and keeps a motion state beside them.
 * Motions go through PlayMotion and emotions through PlayEmotion, which record the requested name
 * even while no animator is bound. Idle and Talk also pick a localized line: they build a key
 * prefix, look up the key, hand the text to the caller's show function and play the emotion named
 * by the key's ending. Talk counts its lines per partner in _interactionDic, which FirstStart
 * empties.
 */
#include "features/codex/rooms/SDCharacterAnimation.h"

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/codex/rooms/SDCharacterConfig.h"
#include "features/codex/rooms/SDTalk.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Format.h"
#include "platform/lib/Random.h"

namespace {

// The rest of the key after the prefix: the emotion it names.
std::string EmotionOf(std::string key, const std::string& prefix) {
    // The prefix must not be empty: find would then match at 0 each time and the loop would not
    // end. With prefix "Interact_00012_03_", the key "Interact_00012_03_Smile" leaves "Smile".
    for (std::size_t at = key.find(prefix); at != std::string::npos; at = key.find(prefix)) key.erase(at, prefix.size());
    return key;
}

bool AnimTalkInProgress() {
    const SDTalkManager* talks = SDTalkManager::Instance();
    return talks && talks->IsExistTalkingCharacter();
}

} // namespace

// Only the base and the animator reference are copied; the state, the recorded names and the talk
// counters of the copy start from their member defaults.
SDCharacterAnimation::SDCharacterAnimation(const SDCharacterAnimation& other)
    : pf::ScriptBehaviour(other), animator(other.animator) {}

void SDCharacterAnimation::PlayMotion(std::string_view name, float speed) {
    _playingMotion = std::string(name);
    pf::Animator* a = animator.Get();
    if (!a) return;
    // Set before the name check, so a new walking pace takes effect even when the walk is already
    // playing and is not started again.
    a->SetSpeed(speed);
    if (!a->GetCurrentAnimatorStateInfo(0).IsName(name)) a->Play(name, 0);
}

void SDCharacterAnimation::PlayEmotion(std::string_view suffix) {
    _playingEmotion = "emotion_" + std::string(suffix);
    if (pf::Animator* a = animator.Get()) a->Play(_playingEmotion);
}

void SDCharacterAnimation::emotion_default() { PlayEmotion("Default"); }

void SDCharacterAnimation::Walk(float speed) {
    _state = SDState::LANDING_WALK;
    PlayMotion(MOTION_WALK, speed);
}

void SDCharacterAnimation::Pick() {
    // The state is the guard: repeated calls while held do nothing, so the emotion and motion are
    // asked for once until another call changes the state.
    if (_state == SDState::PICKED_UP) return;
    _state = SDState::PICKED_UP;
    emotion_default();
    PlayMotion(MOTION_PICK, 1.f);
}

void SDCharacterAnimation::Release(std::string_view fallingMotion) {
    if (_state == SDState::FALLING) return;
    _state = SDState::FALLING;
    PlayMotion(fallingMotion, 1.f);
}

// At x = 120 a one-way motion needs LEFT, at x = -120 it needs RIGHT; x = 0 counts with the left
// half and needs RIGHT. Other effect types pass at any spot.
bool SDCharacterAnimation::AvailableSpecialEffect(float x, ZuE_AvatarEffectType effectType, InteractDirection facing) {
    if (effectType != ZuE_AvatarEffectType::LONG_IN_ONE_DIRECTION) return true;
    // A long motion in one direction plays only towards the middle of the room.
    return (x > 0.f && facing == InteractDirection::LEFT) || (x <= 0.f && facing == InteractDirection::RIGHT);
}

void SDCharacterAnimation::Idle(std::int32_t skinCode, float x, ZuE_AvatarEffectType effectType,
                                InteractDirection facing, const ShowMessageFunc& show) {
    const SDCharacterConfigValues& config = SDCharacterConfig::Get();
    // When the draw succeeds but the spot or facing forbids the motion, the avatar falls through
    // to the plain idle below.
    if (pf::EngineRandom::Value() < config.SPECIAL_PERCENT && AvailableSpecialEffect(x, effectType, facing)) {
        _state = SDState::LANDING_SPECIAL;
        PlayMotion(MOTION_SPECIAL, 1.f);
        emotion_default();
        return;
    }
    _state = SDState::LANDING_IDLE;
    PlayMotion(MOTION_IDLE, 1.f);
    // A line needs both a lucky draw and no talk under way; otherwise the face returns to default
    // so that an earlier line's emotion does not linger.
    if (pf::EngineRandom::Value() >= config.MESSAGE_PERCENT || AnimTalkInProgress()) {
        emotion_default();
        return;
    }
    // The upper end is exclusive, so n is 1 to 20. Skin 12 with n = 3 gives the prefix
    // "Interact_00012_03_".
    const int n = pf::EngineRandom::Range(1, 21);
    const std::string prefix = pf::Format("Interact_{0:00000}_{1:00}_", skinCode, n);
    const std::string key = LocalizationDB::FindKey(prefix);
    if (key.empty()) {
        ZuLogger::LogWarning("[SDCharacterAnimation.Idle] Wrong Key Check L10 || Key = " + prefix);
        emotion_default();
        return;
    }
    if (show) show(LocalizationDB::Dynamic(key), false);
    PlayEmotion(EmotionOf(key, prefix));
}

int SDCharacterAnimation::TalkCounter(std::int32_t skinCode) const {
    auto it = _interactionDic.find(skinCode);
    return it == _interactionDic.end() ? 1 : it->second;
}

void SDCharacterAnimation::Talk(std::int32_t from, std::int32_t to, const ShowMessageFunc& show) {
    _state = SDState::LANDING_IDLE;
    PlayMotion(MOTION_IDLE, 1.f);
    const CharacterDB* characters = GameDB::character();
    const CharacterClassData* own = characters ? characters->FindClassDataBySkinType(from, false) : nullptr;
    const CharacterClassData* partner = characters ? characters->FindClassDataBySkinType(to, false) : nullptr;
    // With either character unknown the avatar merely stands idle: nothing is shown, no counter
    // moves and the emotion stays as it was.
    if (!own || !partner) return;

    // Starts the partner's lines over from number 1 and searches again by recursion.
    // LOOP_SAFE_LIMIT bounds that recursion for pairs that have no line at all; at the limit the
    // talk ends without text and the count returns to 0.
    auto retry = [&](std::int32_t x, std::int32_t y) {
        _interactionDic[y] = 1;
        if (_loopSafeCount < LOOP_SAFE_LIMIT) {
            ++_loopSafeCount;
            Talk(x, y, show);
            return;
        }
        ZuLogger::LogWarning("Loop Safe Escape");
        _loopSafeCount = 0;
    };

    std::string prefix;
    std::int32_t raised = to;
    std::int32_t x = from, y = to;
    // Two skins of one character talk by their exact skin codes. Different characters talk by
    // their default skins, so their lines and counters are shared by all skins of each character.
    if (own->characterNum == partner->characterNum) {
        prefix = pf::Format("Interact_talk_{0:00000}_{1:00000}_{2:00}_", from, to, TalkCounter(to));
    } else {
        x = own->defaultSkinCode;
        y = partner->defaultSkinCode;
        const int n = TalkCounter(y);
        prefix = pf::Format("Interact_talk_{0:00000}_{1:00000}_{2:00}_", x, y, n);
        // A line only where the partner has its answer.
        if (LocalizationDB::FindKey(pf::Format("Interact_talk_{0:00000}_{1:00000}_{2:00}_", y, x, n)).empty()) {
            retry(x, y);
            return;
        }
        raised = y;
    }
    _interactionDic[raised] = TalkCounter(raised) + 1;
    const std::string key = LocalizationDB::FindKey(prefix);
    if (key.empty()) {
        retry(from, to);
        return;
    }
    if (show) show(LocalizationDB::Dynamic(key), true);
    PlayEmotion(EmotionOf(key, prefix));
}

void SDCharacterAnimation::emotionlock(float value) {
    // Layer 2 exists only from three layers up; a rig with fewer ignores the call.
    if (pf::Animator* a = animator.Get(); a && a->LayerCount() > 2) a->SetLayerWeight(2, value);
}

// Leaves _state alone, so asking for the landing motion does not by itself end the fall.
void SDCharacterAnimation::FinishFall(std::string_view motion) { PlayMotion(motion, 1.f); }

void SDCharacterAnimation::FirstStart() {
    _state = SDState::LANDING_IDLE;
    emotion_default();
    PlayMotion(MOTION_IDLE, 1.f);
    _interactionDic.clear();
    _loopSafeCount = 0;
}

void SDCharacterAnimation::StateIdle() { _state = SDState::LANDING_IDLE; }
void SDCharacterAnimation::StateSpecial() { _state = SDState::LANDING_SPECIAL; }
// Unlike StateIdle and StateSpecial, this callback also drops the emotion.
void SDCharacterAnimation::StateWalk() {
    emotion_default();
    _state = SDState::LANDING_WALK;
}
void SDCharacterAnimation::Interact() { _state = SDState::INTERACTING; }

void SDCharacterAnimation::OnEnable() {
    _state = SDState::LANDING_IDLE;
    // An animator that is already set is kept; the lookup on the own object only fills an empty
    // reference.
    if (!animator) animator = pf::Ref<pf::Animator>(GetComponent<pf::Animator>());
}

void SDCharacterAnimation::RegisterType() {
    // These strings are the names the clips call, so they must keep their spelling even if a C++
    // method is renamed.
    pf::TypeRegistry::Register<SDCharacterAnimation>("SDCharacterAnimation")
        .Method("StateIdle", &SDCharacterAnimation::StateIdle)
        .Method("StateSpecial", &SDCharacterAnimation::StateSpecial)
        .Method("StateWalk", &SDCharacterAnimation::StateWalk)
        .Method("Interact", &SDCharacterAnimation::Interact)
        .Method("emotionlock", &SDCharacterAnimation::emotionlock);
}
