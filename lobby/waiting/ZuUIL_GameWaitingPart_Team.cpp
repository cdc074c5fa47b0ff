#include "lobby/waiting/ZuUIL_GameWaitingPart_Team.h"

#include "core/app/ZuObjectFinder.h"
#include "data/records/Character.h"
#include "lobby/waiting/ZuUIL_GameWaiting.h"
#include "lobby/waiting/ZuUIL_GameWaiting_Item.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Grid.h"

std::vector<pf::SceneObject*> ZuUIL_GameWaitingPart_Team::CardParents() {
    std::vector<pf::SceneObject*> grids;
    for (const char* name : {"Grid_Red", "Grid_Blue"})
        if (pf::SceneObject* grid = ZuObjectFinder::FindChild(gameObject(), name)) grids.push_back(grid);
    return grids;
}

void ZuUIL_GameWaitingPart_Team::SortTeamList(const std::vector<CharacterRef>& characters) {
    ZuUIL_GameWaiting* room = dynamic_cast<ZuUIL_GameWaiting*>(p_scene());
    for (std::size_t i = 0; i < _joinedUserItems.size(); ++i) {
        ZuUIL_GameWaiting_Item* card = _joinedUserItems[i].Get();
        if (!card) continue;
        if (i >= characters.size() || !characters[i]) {
            card->gameObject()->SetActive(false);
            continue;
        }
        if (room) room->SetJoinUserInfoAndActiveOn(card, characters[i]);
        card->SetTeam(static_cast<Duskwarden::Model::TeamNumber>(characters[i]->teamNumber));
    }
}

void ZuUIL_GameWaitingPart_Team::ActiveTeamSwapBtn(bool isShow) { teamSwapShown_ = isShow; }

void ZuUIL_GameWaitingPart_Team::BuildTemplate(pf::SceneObject& part) {
    for (const char* name : {"Grid_Red", "Grid_Blue"})
        pf::CreateChild(part, name)->AddComponent<pf::ui::Grid>()->hideInactive = false;
}
