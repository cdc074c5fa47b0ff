#pragma once
// The perk slot of the loadout panel: the selected perk preset's name and
// icons. Shown, it selects the preset the server marks as activated; the
// popup it opens makes the choice.
#include <array>
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

class ZuUIL_GameReady_Perk : public pf::ScriptBehaviour {
public:
    void Init();
    void OnEnable() override;
    void UpdateData();
    void OnClick_Btn_Change();
    void SetSelectedPerkName(const std::string& text);
    // The slot has no room for a description; the text is dropped.
    void SetSelectedPerkDesc(const std::string&) {}
    // A copy of the slot (a tutorial's) shows on its own labels and icons.
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

private:
    pf::Ref<pf::ui::Label> _selectedPerkNameLabel;
    pf::Ref<pf::ui::Label> _mainNameLabel;
    pf::Ref<pf::ui::Sprite> _mainIconSprite;
    pf::Ref<pf::ui::Sprite> _specialPerkIconSprite;
    std::array<pf::Ref<pf::ui::Sprite>, 2> _normalPerkIconSprites;
};
