#pragma once
// The detail stage's kill animation with its count in two digits, and the
// switch of root motion that animation events call.
//
// - The counted form shows no digits for an animal's kill or while a
//   tutorial runs; a count above 9 shows both digits; counts 1 to 9 are
//   announced (First .. Exterminate), any other count is not.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Animator;
class SceneObject;
} // namespace pf
namespace pf::ui {
class Sprite;
} // namespace pf::ui

class KillEffect : public pf::ScriptBehaviour {
public:
    static constexpr const char* KILL_STATE = "Kill";
    static constexpr const char* RESET_STATE = "Reset";
    static constexpr float KILL_SECONDS = 1.5f;

    // The animator ("Reset", "Kill") and the digits "KillCount/1" and
    // "KillCount/10"; the effect starts hidden.
    static void BuildTemplate(pf::SceneObject& root);

    void Reset();
    // The plain form: no digits.
    void Play();
    void Play(int killCount, bool isMonster);

    void Awake() override { FindParts(); }

    pf::Ref<pf::Animator> killAnimator;
    pf::Ref<pf::ui::Sprite> iconKillCount1;
    pf::Ref<pf::ui::Sprite> iconKillCount10;

private:
    void FindParts();
    void PlayState(const char* state);
    bool partsFound_ = false;
};

class RootMotion : public pf::ScriptBehaviour {
public:
    // 1 turns root motion on, 0 off; any other value changes nothing.
    void SetRootMotion(int value);

    pf::Ref<pf::Animator> animator;
};
