#pragma once
// The end animation both end screens play. Its skip state follows the kind
// of the match's end. Once started it shows the screen's continue button
// part-way and, at its last frame, hands the open end screen over to the
// result screen; the back key (tvoff) skips straight to that end.
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class SceneObject;
} // namespace pf

class EndGameAnimation : public pf::ScriptBehaviour {
public:
    PF_ENUM_IN_CLASS(GameMode, int, (Normal, 0), (Team, 1), (Draw, 2));

    // When the continue button appears, and when the animation ends.
    static constexpr float ButtonTime = 1.0f;
    static constexpr float Length = 4.0f;

    GameMode gamemode = GameMode::Normal;

    // Plays the animation; `button` is the screen's continue button.
    void Play(pf::SceneObject* button);
    // Skips to the end: the television filter and its button go, the flag
    // "End" on the open end screen's animation, then its end.
    void tvoff();
    // The animation's end: the open end screen moves on.
    void result();

private:
    pf::Routine Course();
    pf::Ref<pf::SceneObject> button_;
};
