#include "settings/SettingsRegistration.h"

#include <memory>

#include "battle/session/hud/BattleKeyControl.h"
#include "core/app/Roles.h"
#include "settings/AdvertReward.h"
#include "settings/Ingame_StateMachine.h"

namespace {

// The battle's key control: the desktop build's state machine of the keys.
class SettingsBattleKeyControl : public dw::BattleKeyControl {
public:
    void InitKeyControl() override { Ingame_StateMachine::Instance().Init(); }
};

} // namespace

void RegisterSettings() {
    dw::SetRole<dw::BattleKeyControl>(std::make_unique<SettingsBattleKeyControl>());
    // --- the rewarded advert's revival ---
    dw::ExpectRole<dw::AdvertReward>("dw::AdvertReward");
}
