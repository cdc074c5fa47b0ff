#pragma once
// The six warning texts of the conversation scene, filled from the text
// database when the component wakes (a missing key shows the key).
#include <array>
#include <utility>

#include "platform/engine/ScriptBehaviour.h"

class ZuTutorialOpening_Scene02 : public pf::ScriptBehaviour {
public:
    // The label child and its text key, in the order they are filled.
    static const std::array<std::pair<const char*, const char*>, 6>& Labels();

    void Awake() override;
};

void RegisterTutorialOpeningScene02();
