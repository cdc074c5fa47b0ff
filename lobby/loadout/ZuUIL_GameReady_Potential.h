#pragma once
// The potential slot of the loadout panel: the icon and name of the
// potential chosen for the next match. Shown, it selects the user's
// activated potential, or the default one (6001) when that is a team
// potential and the mode is no team mode.
#include <functional>

#include "data/records/PlayModeExtension.h"
#include "data/records/ProductTableRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui

class ZuUIL_GameReady_Potential : public pf::ScriptBehaviour {
public:
    // The potential every player holds; taken in place of a team potential
    // outside the team modes.
    static constexpr int kDefaultPotentialSkillId = 6001;

    // Whether the potential serves a match of that mode: a team potential
    // (battle mode 40, the team mode) only the team modes, any other every mode.
    static bool Serves(const Duskwarden::Model::UserPotentialSkill& potential, Duskwarden::Model::PlayMode mode);

    void Init();
    void OnEnable() override;
    void UpdateData();
    void OnClick_Btn_Change();
    // A copy (a tutorial's) shows on its own widgets.
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

private:
    pf::Ref<pf::ui::Sprite> _iconSprite;
    pf::Ref<pf::ui::Label> _nameLabel;
};
