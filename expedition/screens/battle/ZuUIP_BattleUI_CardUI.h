#pragma once
// The battle's card hand (receiver BATTLE_CARD_UI 20300). Only what the
// battle logic waits for is here so far: the hand answers new skill cards
// with BATTLE_CONTROLLER_COMPLETE_CREATE_CARD (the list it received) as soon
// as they are laid out, and a merge with BATTLE_CONTROLLER_COMPLETE_CARD_SYNTHESIS
// once it has been shown. Without the answers the battle never reaches the
// player's choice. The cards, tabs, pool and drag are not built yet.
#include <cstdint>

#include "core/app/ZuEventManager.h"
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuUIP_BattleUI_CardUI : public ZuUIComponent, public Duskwarden::Event::IEventReceiver {
public:
    static constexpr std::int32_t kObjId = 20300;

    // Joins the scene's bus, once.
    void Initialize() override;
    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }
    void OnDestroy() override;

    bool p_registered() const { return registered; }

private:
    bool registered = false;
};

} // namespace Duskwarden::PvE
