#pragma once
// The vote screen's schedule panel (its child "UIL_Vote_Schedule"): one
// block per vote phase with the phase's title, its period and a row per
// scheduled day or step (date, state, time). Every text comes from the text
// database keyed by the phase number (the block's place among the panel's
// blocks, depth first, from 1) and the row number (the row's place among the
// children of the block's "Grid", from 1); the panel reads nothing from the
// server. The texts are written once, when the panel is made; a later
// change of language or of the vote's phases does not refresh them. A block
// or row without one of the labels skips it.
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
} // namespace pf

class ZuUIL_Vote_Schedule_Item : public pf::ScriptBehaviour {
public:
    // Fills the block for phase number n.
    void Init(int phaseNum);
};

class ZuUIL_Vote_Schedule : public pf::ScriptBehaviour {
public:
    static constexpr const char* OBJECT_NAME = "UIL_Vote_Schedule";
    static constexpr int PHASES = 6;
    static constexpr int ROWS = 3;

    // Builds the panel under `root`: its close button and the phase blocks.
    static void BuildTemplate(pf::SceneObject& root);

    void OnClick_Close();

protected:
    void Awake() override;
};
