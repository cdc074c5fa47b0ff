#pragma once
// The ally popup of the search: an ally team met on the track offers its
// unit. Recruiting adds the unit to the party (while it has fewer than three);
// rejecting means fighting the team. Either way the popup closes and tells
// the scene, which ends the meeting unless a battle was started.
#include <cstdint>
#include <memory>

#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"

namespace pf::ui {
class Label;
} // namespace pf::ui
class ZuUIButton;

namespace Duskwarden::PvE {

class ZuPvECharacter;
class ZuPvETeam;

class ZuUIP_Search_AlliancePopupUI : public ZuUIComponent {
public:
    static constexpr std::int32_t PARTY_SIZE = 3;

    void Initialize() override;
    // Left only through its two buttons.
    bool OnBack() override { return false; }
    std::int32_t objId() const;

    void ShowPopup(std::shared_ptr<ZuPvETeam> team);
    void OnClick_Btn_Use();
    void OnClick_Btn_Drop();
    void Close();

    const std::shared_ptr<ZuPvECharacter>& p_selectCharacter() const { return _selectCharacter; }
    bool p_useEnabled() const { return _useEnabled; }

private:
    std::shared_ptr<ZuPvETeam> _selectTeam;
    std::shared_ptr<ZuPvECharacter> _selectCharacter;
    pf::Ref<pf::ui::Label> _lblLevel;
    pf::Ref<pf::ui::Label> _lblName;
    pf::Ref<pf::ui::Label> _lblDialogue;
    pf::Ref<ZuUIButton> _useBtn;
    bool _useEnabled = false;
};

} // namespace Duskwarden::PvE
