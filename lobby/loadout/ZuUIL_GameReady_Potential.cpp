/*
 * Works around one shared value, p_selectPotentialSkillId in ZuPlayerInfo. OnEnable derives it
 * from the user's activated skill and the current play mode, and UpdateData looks it up in the
 * skill table for the icon and name. OnEnable does not redraw, so UpdateData has to follow it. The
 * change button passes its popup an empty payload.
 */
#include "lobby/loadout/ZuUIL_GameReady_Potential.h"

#include <any>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::PlayMode;
using Duskwarden::Model::PlayModeExtension;

// A potential whose battle mode is the team mode serves only in team modes.
constexpr int kTeamBattleMode = static_cast<int>(PlayMode::TEAM);

} // namespace

void ZuUIL_GameReady_Potential::Init() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent<pf::ui::Sprite>(self, "Sprite_Icon", _iconSprite, false);
    ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Label_Name", _nameLabel, false);
    ZuUIButton::EventClick(self, "Btn_Change", [this] { OnClick_Btn_Change(); });
}

// The battle mode is tested first, so a potential with a value other than 40 passes whatever the
// mode. With 40 and a mode that IsTeamMode rejects, both tests fail and the result is false.
bool ZuUIL_GameReady_Potential::Serves(const Duskwarden::Model::UserPotentialSkill& potential, PlayMode mode) {
    return potential.getBattleMode != kTeamBattleMode || PlayModeExtension::IsTeamMode(mode);
}

void ZuUIL_GameReady_Potential::OnEnable() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->p_user()) return;
    const std::int32_t activated = player->p_user()->activatedPotentialSkillId;
    // Starts true so that an absent list, or an activated id the list lacks, keeps the activated
    // skill; only an entry that was found can bring in the default.
    bool serves = true;
    if (player->p_potentialList)
        for (const auto& potential : *player->p_potentialList)
            if (potential.skillId == activated) {
                serves = Serves(potential, player->p_PlayMode);
                break;
            }
    // Overwrites an earlier selection each time the slot is enabled. The user's activated id is
    // left alone, so enabling the slot later in a team mode selects the team potential again.
    player->p_selectPotentialSkillId = serves ? activated : kDefaultPotentialSkillId;
}

void ZuUIL_GameReady_Potential::UpdateData() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const SkillDB* skills = GameDB::skill();
    // A missing player or table also ends in a null skill, so the widgets are emptied rather than
    // left as they were.
    const SkillData* skill = player && skills ? skills->Find(player->p_selectPotentialSkillId) : nullptr;
    // A potential the skill table lacks shows an empty slot.
    if (_iconSprite) _iconSprite->SetSpriteName(skill ? skill->GetIconSprite() : std::string());
    if (_nameLabel) _nameLabel->SetText(skill ? skill->GetName(false) : std::string());
}

void ZuUIL_GameReady_Potential::OnClick_Btn_Change() {
    if (auto* popup = ZuUIPopupManager::Instance().p_gameReadySettingPotential<ZuUIPopup>()) popup->SetData(std::any());
}

void ZuUIL_GameReady_Potential::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(_iconSprite, remap);
    pf::RemapClonedRef(_nameLabel, remap);
}
