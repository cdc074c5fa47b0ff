#pragma once
// One owned potential in the potential choice popup (template
// "UIL_GameReadySetting_Potential_Item"): its skill icon, the tick and the
// "장착중" label, both shown exactly when it is the selected potential. The
// whole item is its button: a tap makes it the selected potential, on the
// REST server or, in the waiting room, as a change of the entering
// character; the popup stays open and redraws.
#include <any>
#include <cstdint>
#include <optional>
#include <string_view>

#include "data/records/ProductTableRecords.h"
#include "platform/engine/Object.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Sprite;
}
} // namespace pf

class ZuUIL_GameReadySetting_Potential_Item : public ZuUIScrollViewItem {
public:
    using UserPotentialSkill = Duskwarden::Model::UserPotentialSkill;

    ZuUIL_GameReadySetting_Potential_Item() = default;
    // A copy finds its own children.
    ZuUIL_GameReadySetting_Potential_Item(const ZuUIL_GameReadySetting_Potential_Item& other)
        : ZuUIScrollViewItem(other) {}

    using ZuUIScrollViewItem::SetData;
    // A UserPotentialSkill is shown; anything else leaves the item as it is.
    void SetData(const std::any& data) override;
    void CheckingActivated();
    // The tick alone.
    void Select(bool is_select);

    // The waiting room's change of the potential: "changeCharacter" with the
    // team pick, this potential and the player's perks; once the server took
    // it the potential is selected and activated, the entering character
    // carries it, an open potential popup redraws and the own team card
    // shows it. `caller` heads the log line of a missing skin record.
    static void ChangeInWaitingRoom(std::int32_t skillId, std::string_view caller);

    const std::optional<UserPotentialSkill>& p_userPotentialSkill() const { return _userPotentialSkill; }
    bool p_isTicked() const;
    bool p_isEquipShown() const;

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _Init() override;
    void _OnClick_Btn() override;

private:
    void ChangeOnServer(std::int32_t skillId);

    pf::Ref<pf::ui::Sprite> _iconSprite;
    pf::Ref<pf::SceneObject> _selectedObj;
    pf::Ref<pf::SceneObject> _equipLabelObj;
    std::optional<UserPotentialSkill> _userPotentialSkill;
};
