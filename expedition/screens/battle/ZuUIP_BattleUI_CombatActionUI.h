#pragma once
// The battle's combat-action cut-in. Only what the battle screen reaches is
// here so far: Show keeps the card being played and brings the cut-in up
// (nothing for none); the battle screen alone hides it. The picture, names,
// stars and the timed sequence are not built yet.
#include <memory>

#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "platform/engine/SceneObject.h"
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuUIP_BattleUI_CombatActionUI : public ZuUIComponent {
public:
    void Show(const std::shared_ptr<ZuPvESimpleUseCardInfo>& useCard) {
        if (!useCard) return;
        _card = useCard;
        gameObject()->SetActive(true);
    }
    const std::shared_ptr<ZuPvESimpleUseCardInfo>& p_card() const { return _card; }

private:
    std::shared_ptr<ZuPvESimpleUseCardInfo> _card;
};

} // namespace Duskwarden::PvE
