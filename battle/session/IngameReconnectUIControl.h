#pragma once
// The reconnect count-down: while shown it counts progressTime down by the
// frame's time and shows the whole seconds left, rounded down. Below 0 it
// stops changing the label, which keeps its last text.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Label;
}

class IngameReconnectUIControl : public pf::ScriptBehaviour {
public:
    void Update() override;

    pf::Ref<pf::ui::Label> progressTimeLabel;
    float progressTime = 0.f;
};
