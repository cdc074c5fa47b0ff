#pragma once
// One perk preset in the perk choice popup (template
// "UIL_GameReadySetting_Perk_Item"): its name, the main perk's icon and
// special icon, the two normal perks' icons and the tick of the selected
// preset. The whole item is its button: a tap sends the preset to the REST
// server as the activated one or, in the waiting room, as the entering
// character's perks; once taken, the popup closes.
#include <any>
#include <array>
#include <optional>

#include "net/api/PerkApi.h"
#include "platform/engine/Object.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

class ZuUIL_GameReadySetting_Perk_Item : public ZuUIScrollViewItem {
public:
    ZuUIL_GameReadySetting_Perk_Item() = default;
    // A copy finds its own children.
    ZuUIL_GameReadySetting_Perk_Item(const ZuUIL_GameReadySetting_Perk_Item& other) : ZuUIScrollViewItem(other) {}

    using ZuUIScrollViewItem::SetData;
    // A PerkApi::PerkPreset is shown; anything else leaves the item as it is.
    void SetData(const std::any& data) override;

    const std::optional<PerkApi::PerkPreset>& p_perkPreset() const { return _perkPreset; }
    bool p_isTicked() const;

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _Init() override;
    void _OnClick_Btn() override;

private:
    void ShowTick(bool show);
    void ChangeOnServer(const PerkApi::PerkPreset& preset);
    void ChangeInWaitingRoom(const PerkApi::PerkPreset& preset);

    pf::Ref<pf::SceneObject> _selectedObj;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Sprite> _perkMainIconSprite;
    pf::Ref<pf::ui::Sprite> _perkSpecialIconSprite;
    std::array<pf::Ref<pf::ui::Sprite>, 2> _perkNormalIconSprites;
    std::optional<PerkApi::PerkPreset> _perkPreset;
};
