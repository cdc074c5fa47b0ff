#pragma once
// One digit cell of the season pass's opening scene. Each time it is shown
// it finds the scene controller on the object three levels up its parent
// chain and rolls: a random digit from 0 to 8 every 0.03 s until the
// controller's stop signal is seen, then `rate` more, then the sprite of its
// own character. A cell whose rate is below 1 never rolls and keeps its
// sprite.
//
// Decided: a cell without a controller above it logs a warning and does not
// roll; it would spin for ever, since nothing could stop it.
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Sprite;
} // namespace pf::ui

class VP_SceneEffect;

class VP_Random_Number : public pf::ScriptBehaviour {
public:
    static constexpr const char* TYPE_NAME = "VP_Random_Number";
    static constexpr const char* SPRITE_PREFIX = "vpnum0";
    static constexpr float ROLL_INTERVAL = 0.03f;
    static constexpr int ROLL_DIGITS = 9; // 0 to 8: 9 never shows while rolling

    static void RegisterType();

    int rate = 0;
    std::string number; // the character the cell stops on
    bool stop = false;  // the stop signal as last read

    pf::Ref<pf::ui::Sprite> _sprite;
    pf::Ref<pf::SceneObject> _root;
    pf::Ref<VP_SceneEffect> bpscene;

    void OnEnable() override;

private:
    pf::Routine Roll();
    void ShowRandomDigit();
};
