#pragma once
// The waiting room's team part (L_GameWaiting_Team): a red and a blue grid
// of three cards each, the versus mark and line, and the owner's team edit
// of a private team room. The room fills the cards; this part places them
// by team, keeps the teams as they were when the edit opened (so a join or
// leave mid-edit can put them back) and sends the owner's formation.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "lobby/waiting/ZuUIL_GameWaitingPart_Normal.h"

class ZuUIL_GameWaitingPart_Team : public ZuUIL_GameWaitingPart_Normal {
public:
    static constexpr int TEAM_CARD_COUNT = 6;
    // The versus stamp: from twice the size back to normal over this time.
    static constexpr float VersusStampDuration = 0.2f;

    void Awake() override;

    // Card i on player i in list order, in the grid of its team (red for
    // team 1, blue for any other number); a team's fourth card goes first
    // in its grid and the grid shifts by one more offset. None or an empty
    // list does nothing.
    void SortTeamList(const std::vector<CharacterRef>& joinUsers);
    // Shows or hides the edit button; the edit-done button always hides.
    void ActiveTeamSwapBtn(bool isActive);
    void ShowMatchingEffect();
    // A join or leave in a private team room: an open edit is discarded (the
    // cached teams come back, nothing is sent) and the edit closes.
    void CoveringJoinUserList();
    void OnClick_Btn_TeamSwap();
    void OnClick_Btn_TeamSwapComplete();

    bool p_isTeamSwapBtnShown() const;
    bool p_isTeamSwapCompleteBtnShown() const;
    const std::map<std::int64_t, std::int32_t>& p_cachedJoinedUserList() const { return _cachedJoinedUserList; }
    pf::SceneObject* p_redTeamGrid() const { return _redTeamGrid.Get(); }
    pf::SceneObject* p_blueTeamGrid() const { return _blueTeamGrid.Get(); }
    pf::SceneObject* p_versusObj() const { return _versusObj.Get(); }
    pf::SceneObject* p_versusLineObj() const { return _versusLineObj.Get(); }

    static void BuildTemplate(pf::SceneObject& part);

protected:
    int CardCount() const override { return TEAM_CARD_COUNT; }
    std::vector<pf::SceneObject*> CardParents() override;

private:
    void Clear();
    void CloseEdit(bool enableCardTaps);

    pf::Ref<pf::SceneObject> _redTeamGrid;
    pf::Ref<pf::SceneObject> _blueTeamGrid;
    pf::Ref<pf::SceneObject> _versusObj;
    pf::Ref<pf::SceneObject> _versusLineObj;
    pf::Ref<pf::SceneObject> _teamSwapBtnObj;
    pf::Ref<pf::SceneObject> _teamSwapCompleteBtnObj;
    std::map<std::int64_t, std::int32_t> _cachedJoinedUserList;
};
