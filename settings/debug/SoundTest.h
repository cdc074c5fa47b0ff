#pragma once
// The effect-sound test of the developers' test scenes: a combo box of every
// effect sound (at most 10 rows shown), the chosen one kept on the scene's
// play button, which plays it.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class ButtonProperty;
class OvikComboBox;

class SoundTest : public pf::ScriptBehaviour {
public:
    static constexpr int MAX_ROWS = 10;

    pf::Ref<OvikComboBox> comboBox;
    pf::Ref<ButtonProperty> property;

    void Start() override;
    void OnClick(ButtonProperty* chosen);
};
