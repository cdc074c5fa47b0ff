#pragma once
// The active potential skill in the waiting room: its name and description,
// written each time the component is enabled. Without an activated skill
// (dw::CorePlayerData::ActivatedPotentialSkillTexts answers none) both labels are
// emptied. The labels are the children "TipName" and "Desc" unless set on
// the template.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Label;
}

class Lobby_WaitRoom_PotentialToolTip : public pf::ScriptBehaviour {
public:
    void Awake() override;
    void OnEnable() override;

    pf::Ref<pf::ui::Label> tipName;
    pf::Ref<pf::ui::Label> desc;
};
