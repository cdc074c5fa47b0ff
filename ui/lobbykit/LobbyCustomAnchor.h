#pragma once
// A tag under which a screen's anchor table knows a widget (`AnchorType`),
// and the re-anchoring a screen does when it makes room for a display
// cut-out: the sides of the object's panel (else its widget; nothing with
// neither) keep their anchor targets and take new relative and absolute
// values.
#include <string>

#include "platform/engine/ScriptBehaviour.h"

class LobbyCustomAnchor : public pf::ScriptBehaviour {
public:
    void SetAnchor(float leftRelative, float rightRelative, int leftAbsolute, int rightAbsolute);
    void SetAnchor(float leftRelative, float rightRelative, float bottomRelative, float topRelative, int leftAbs,
                   int rightAbs, int bottomAbs, int topAbs);

    std::string AnchorType;
};
