#pragma once
// The area-change transition: the screen fades into the new area and out
// again. While it runs the search touch area and the move button are off.
// One per battle scene, made on the first move (SingletonComponent).
//
// Timeline, on the game clock: fade-in kFadeInSeconds; kSettleSeconds later
// the facade may move again (its moving flag cleared) and the move button
// comes back; the closing fade of kFadeOutSeconds follows, then the search
// touch area comes back, "[MoveMapEffect] arrived in area N" is logged and
// the callback runs.
//
// Decided: a transition started while one runs replaces it; the first one's
// callback is not run (the area it was for has been left).
#include <functional>

#include "core/app/SingletonComponent.h"
#include "platform/engine/Routine.h"

class MoveMapEffect : public SingletonComponent<MoveMapEffect> {
public:
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kSettleSeconds = 0.3f;
    static constexpr float kFadeOutSeconds = 0.5f;

    // The transition of the loaded scenes, never made here; none without one.
    static MoveMapEffect* Live();

    void OnStartMoveEffect(int fieldType, std::function<void()> onFinished);

    bool IsPlaying() const { return play_.IsRunning(); }
    // The area of the last transition started; 0 before any.
    int FieldType() const { return fieldType_; }

private:
    static pf::Routine Play(int fieldType, std::function<void()> onFinished);

    pf::RoutineHandle play_;
    int fieldType_ = 0;
};
