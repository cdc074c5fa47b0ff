#pragma once
// The motion side of a room avatar, on its character rig: plays the rig's
// animator states by name ("idle", "special", "walk", "choice", "falling",
// "landing", "emotion_" and a suffix) and holds the motion state that the
// avatar's logic follows. The rig's clips call it back by name (StateIdle,
// StateSpecial, StateWalk, Interact): those are the only ways out of the
// special motion and out of a landing.
//
// Asking again for the state that already plays does not restart it, so a
// landing asked for every frame runs to its end.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "features/codex/rooms/SDCharacterDirection.h"
#include "data/tables/CosmeticCatalogues.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include <map>

namespace pf {
class Animator;
}

enum class SDState {
    LANDING_IDLE = 0,
    LANDING_SPECIAL = 1,
    LANDING_WALK = 2,
    PICKED_UP = 3,
    FALLING = 4,
    INTERACTING = 5,
};

class SDCharacterAnimation : public pf::ScriptBehaviour {
public:
    using ZuE_AvatarEffectType = Duskwarden::Model::ZuE_AvatarEffectType;
    // Shows a line in the speech bubble: (text, is a talk).
    using ShowMessageFunc = std::function<void(const std::string& text, bool isTalk)>;

    static constexpr const char* MOTION_IDLE = "idle";
    static constexpr const char* MOTION_SPECIAL = "special";
    static constexpr const char* MOTION_WALK = "walk";
    static constexpr const char* MOTION_PICK = "choice";
    static constexpr const char* EMOTION_DEFAULT = "emotion_Default";
    // Retries of the talk line search before it gives up.
    static constexpr int LOOP_SAFE_LIMIT = 11;

    SDCharacterAnimation() = default;
    SDCharacterAnimation(const SDCharacterAnimation& other);

    pf::Ref<pf::Animator> animator;

    SDState State() const { return _state; }
    void SetState(SDState state) { _state = state; }
    // The state last asked of the animator (empty before any).
    const std::string& p_playingMotion() const { return _playingMotion; }
    const std::string& p_playingEmotion() const { return _playingEmotion; }

    void PlayMotion(std::string_view name, float speed);
    void emotion_default();
    void PlayEmotion(std::string_view suffix);
    void Walk(float speed);
    // Held: PICKED_UP, "choice", the default emotion (once per pick).
    void Pick();
    // Let go: FALLING and the interaction's falling motion (once per fall).
    void Release(std::string_view fallingMotion);
    // A rest: the special motion by chance (Algorithms of the rest), else
    // "idle" and perhaps a line.
    void Idle(std::int32_t skinCode, float x, ZuE_AvatarEffectType effectType, InteractDirection facing,
              const ShowMessageFunc& show);
    // One side of a talk: the n-th line to that partner.
    void Talk(std::int32_t from, std::int32_t to, const ShowMessageFunc& show);
    // Whether the special motion may play at that spot and facing.
    static bool AvailableSpecialEffect(float x, ZuE_AvatarEffectType effectType, InteractDirection facing);
    void emotionlock(float value);
    void FinishFall(std::string_view motion);
    // At rest with the default emotion, talk counters cleared.
    void FirstStart();

    // --- called by the rig's clips ---
    void StateIdle();
    void StateSpecial();
    void StateWalk();
    void Interact();

    // The next line number to that partner (1 when never raised).
    int TalkCounter(std::int32_t skinCode) const;
    int p_loopSafeCount() const { return _loopSafeCount; }

    void OnEnable() override;

    static void RegisterType();

private:
    SDState _state = SDState::LANDING_IDLE;
    std::string _playingMotion;
    std::string _playingEmotion;
    std::map<std::int32_t, int> _interactionDic;
    int _loopSafeCount = 0;
};
