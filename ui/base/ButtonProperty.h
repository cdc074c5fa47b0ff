#pragma once
// The data a list of buttons carries for its click handler: the code that
// builds the list fills one on each button, the handler reads it back.
// property and subProperty hold any value (std::any; a shared pointer where
// the handler needs the very object).
#include <any>
#include <cstdint>
#include <string>

#include "platform/engine/ScriptBehaviour.h"

class ButtonProperty : public pf::ScriptBehaviour {
public:
    std::any property;
    std::any subProperty;
    std::string optionText;
    int optionNumber = 0;
    std::int64_t optionLongNumber = 0;
};
