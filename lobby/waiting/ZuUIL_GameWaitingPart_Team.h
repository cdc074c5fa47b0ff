#pragma once
// The waiting room's team part (L_GameWaiting_Team): a red and a blue grid
// of three cards each. This holds what the room itself calls of it; the
// team layout, the owner's team edit and the versus effect belong to the
// team waiting room.
#include <memory>
#include <vector>

#include "lobby/waiting/ZuUIL_GameWaitingPart_Normal.h"

class ZuUIL_GameWaitingPart_Team : public ZuUIL_GameWaitingPart_Normal {
public:
    static constexpr int TEAM_CARD_COUNT = 6;

    // The players on the cards in list order, each card's team set from its
    // player.
    void SortTeamList(const std::vector<CharacterRef>& characters);
    void ActiveTeamSwapBtn(bool isShow);
    bool p_isTeamSwapBtnShown() const { return teamSwapShown_; }

    static void BuildTemplate(pf::SceneObject& part);

protected:
    int CardCount() const override { return TEAM_CARD_COUNT; }
    std::vector<pf::SceneObject*> CardParents() override;

private:
    bool teamSwapShown_ = false;
};
