#pragma once
// Shows the logo variant of the current text language: of its direct
// children, exactly the one named after the language ("Korean", "Japanese")
// is shown, or "English" when none carries that name. It chooses once, at
// its first frame.
#include "platform/engine/ScriptBehaviour.h"

class ZuUILogoIcon : public pf::ScriptBehaviour {
public:
    void Start() override;
};
