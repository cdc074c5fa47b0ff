#pragma once
// The controller of the season pass episode's opening scene (the detail
// screen's child "VP_SceneEffect"): a row of digit cells spins like a slot
// machine and stops, cell by cell, on the episode's date. The scene's clip
// drives the timing through the events opening, footstep, keysound and
// numberstop, and may animate `offset`, which is copied every frame into the
// float "_Size" of the scene's sprite renderer's material.
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SpriteRenderer;
} // namespace pf

class VP_Random_Number;

class VP_SceneEffect : public pf::ScriptBehaviour {
public:
    static constexpr const char* TYPE_NAME = "VP_SceneEffect";
    static constexpr const char* SIZE_PROPERTY = "_Size";
    static constexpr float KEY_SOUND_INTERVAL = 0.2f;

    // Registers the type with the clip's events and the animated offset.
    static void RegisterType();

    // Cell i stops on the i-th character; a text of another length than the
    // row logs "[VP_SceneEffect.SetShowDate] Set is Failed" and changes
    // nothing.
    void SetShowDate(const std::string& characters);

    // --- the clip's events ---
    void opening();  // the intro jingle
    void footstep(); // a footstep
    void numberstop(); // the cells stop, each `rate` changes later
    void keysound();   // `keynum` key presses, 0.2 s apart, the first at once

    std::vector<pf::Ref<VP_Random_Number>> numberList; // the cells, in display order
    bool numstop = false;
    int keynum = 0;
    float offset = 3.f;
    pf::Ref<pf::SpriteRenderer> _spriterender;

    void Update() override;

private:
    pf::Routine KeySounds();
};
