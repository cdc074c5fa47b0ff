#pragma once
// A two-tab box: the reward tab shows the prize box, the warning tab the
// warning text.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Table;
}
class OvikBroadcastTabButton;

class RewardView : public pf::ScriptBehaviour {
public:
    pf::Ref<OvikBroadcastTabButton> rewardTab;
    pf::Ref<OvikBroadcastTabButton> warningTab;
    pf::Ref<pf::ui::Table> warningTable;
    pf::Ref<pf::SceneObject> rewardBox;
    pf::Ref<pf::SceneObject> warningText;
    pf::Ref<pf::SceneObject> rewardBackground;
    pf::Ref<pf::SceneObject> warningBackground;

    void ShowReward(bool reward);

protected:
    void Awake() override;
};
