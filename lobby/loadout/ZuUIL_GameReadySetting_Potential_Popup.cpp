/*
 * Fills the potential choice popup from ZuPlayerInfo. An opening runs _SetData, which draws the
 * description and rebuilds the list from the owned potentials that Listed has filtered and sorted.
 * A pick comes back through UpdateData, which reads the selected id again and lets the items
 * already in the list recheck their ticks, without a rebuild.
 */
#include "lobby/loadout/ZuUIL_GameReadySetting_Potential_Popup.h"

#include <algorithm>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "lobby/loadout/GameReadySettingTemplate.h"
#include "lobby/loadout/ZuUIL_GameReadySetting_Potential_Item.h"
#include "lobby/loadout/ZuUIL_GameReady_Potential.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "ui/TemplateParts.h"
#include "ui/widgets/ZuUIScrollView.h"

using Duskwarden::Model::PlayMode;
using Duskwarden::Model::UserPotentialSkill;

void ZuUIL_GameReadySetting_Potential_Popup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    if (auto* title = ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Label_Title", false))
        title->SetText(LocalizationDB::Dynamic("잠재력 선택"));
    ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Label_Desc", _descLabel, false);
    if (ZuObjectFinder::FindComponent<ZuUIScrollView>(self, "ScrollView", _scrollView, false))
        _scrollView->SetTemplate(ITEM_TEMPLATE);
}

void ZuUIL_GameReadySetting_Potential_Popup::_SetData(const std::any&) {
    // Sets the description; items left from an earlier opening are rechecked as well, while the
    // ones filled below check themselves in their own SetData.
    UpdateData();
    const ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // A player without a potential list is treated as owning none, which gives an empty list.
    const std::vector<UserPotentialSkill> listed =
        Listed(player.p_potentialList.value_or(std::vector<UserPotentialSkill>{}), player.p_PlayMode);
    if (_scrollView) _scrollView->SetData(listed, true);
}

void ZuUIL_GameReadySetting_Potential_Popup::UpdateData() {
    const SkillDB* skills = GameDB::skill();
    const SkillData* skill = skills ? skills->Find(ZuPlayerInfo::Get().p_selectPotentialSkillId) : nullptr;
    if (_descLabel) _descLabel->SetText(skill ? skill->GetDesc(false) : std::string());
    if (!_scrollView) return;
    if (const auto items = _scrollView->GetItemList<ZuUIL_GameReadySetting_Potential_Item>(false))
        for (ZuUIL_GameReadySetting_Potential_Item* item : *items) item->CheckingActivated();
}

// Works on a copy, so the player's own list keeps its order. Owned ids 30, 10 and 20, where 20
// does not serve the mode, give 10 and 30; entries with the same skill id stay in their owned
// order because the sort is stable.
std::vector<UserPotentialSkill> ZuUIL_GameReadySetting_Potential_Popup::Listed(const std::vector<UserPotentialSkill>& owned,
                                                                               PlayMode mode) {
    std::vector<UserPotentialSkill> listed;
    std::copy_if(owned.begin(), owned.end(), std::back_inserter(listed),
                 [mode](const UserPotentialSkill& potential) { return ZuUIL_GameReady_Potential::Serves(potential, mode); });
    std::stable_sort(listed.begin(), listed.end(),
                     [](const UserPotentialSkill& a, const UserPotentialSkill& b) { return a.skillId < b.skillId; });
    return listed;
}

void ZuUIL_GameReadySetting_Potential_Popup::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* frame = BuildLoadoutChoicePopupTemplate(root);
    dw::templates::Caption(*frame, "Label_Desc", 0, -250, 5);
    root.AddComponent<ZuUIL_GameReadySetting_Potential_Popup>();
    root.SetActive(false);
}
