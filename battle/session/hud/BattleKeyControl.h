#pragma once
// What the settings' key control is to the battle HUD: the state machine of
// the battle's keys, set up once the game has started. The settings module
// plays it; without a player the battle has no key control.
namespace dw {

class BattleKeyControl {
public:
    virtual ~BattleKeyControl() = default;

    virtual void InitKeyControl() = 0;
};

} // namespace dw
