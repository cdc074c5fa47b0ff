#include "expedition/screens/battle/ZuUIP_BattleUI_CardUI_Item.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Panel.h"

namespace Duskwarden::PvE {

void ZuUIP_BattleUI_CardUI_Item::ChangeDepth(int depth) {
    if (pf::ui::Panel* panel = gameObject()->GetComponent<pf::ui::Panel>()) panel->SetDepth(depth);
}

} // namespace Duskwarden::PvE
