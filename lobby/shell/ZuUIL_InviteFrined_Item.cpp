/*
 * Fills one row of a friend list from a player's data and asks the server to invite that player
 * when the row's button is clicked. _Init looks up the child objects by the names BuildTemplate
 * gives them, so both must use the same names. SetData empties the row, keeps a copy of the friend
 * and fills the fields; the click reads that copy. Which friends are already invited is kept in
 * ZuPlayerInfo and not in the row, so a row that is filled again finds the mark there.
 */
#include "lobby/shell/ZuUIL_InviteFrined_Item.h"

#include <algorithm>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/LeagueRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "data/tables/ProductDB.h"
#include "net/api/CommunityApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::FriendInformation;
using Duskwarden::Model::League;
using Duskwarden::Model::LeagueExtension;

} // namespace

void ZuUIL_InviteFrined_Item::_Init() {
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent<pf::ui::Sprite>(self, "Sprite_TournamentTitle", _tournamentTitleSprite, false);
    ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Label_Nickname", _nicknameLabel, false);
    ZuObjectFinder::FindComponent<pf::ui::Sprite>(self, "Sprite_League", _leagueIconSprite, false);
    ZuObjectFinder::FindComponent<pf::ui::Sprite>(self, "Sprite_LeagueNumber", _leagueNumberSprite, false);
    _invitingObj = ZuObjectFinder::FindChild(self, "Sprite_Inviting");
    // The label is set only if the button was found; a template without it still gives a working
    // row, just with no way to invite.
    if (pf::SceneObject* invite = ZuUIButton::EventClick(self, "Btn_Invite", [this] { OnClick_Btn_Invite(); }))
        if (auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(invite, "Label", false))
            label->SetText(LocalizationDB::Dynamic("초대"));
    if (_invitingObj)
        if (auto* label = _invitingObj->GetComponentInChildren<pf::ui::Label>(true))
            label->SetText(LocalizationDB::Dynamic("SB_FM_008"));
}

// Dropping _friendInformation also makes the invite button do nothing, because a click without it
// returns at once.
void ZuUIL_InviteFrined_Item::_Clear() {
    if (_tournamentTitleSprite) _tournamentTitleSprite->gameObject()->SetActive(false);
    if (_nicknameLabel) _nicknameLabel->SetText("");
    if (_leagueIconSprite) _leagueIconSprite->SetSpriteName("");
    if (_leagueNumberSprite) _leagueNumberSprite->SetSpriteName("");
    if (_invitingObj) _invitingObj->SetActive(false);
    _friendInformation.reset();
}

// The list's binding stays: only the shown fields are cleared first.
void ZuUIL_InviteFrined_Item::SetData(const std::any& data) {
    _Clear();
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, so such data leaves the row cleared.
    const auto* info = std::any_cast<FriendInformation>(&data);
    if (!info) return;
    _friendInformation = *info;

    const ProductDB* products = GameDB::product();
    const ResearcherTitleType* title = products ? products->FindResearcherTitle(info->researcherTitleCode) : nullptr;
    if (_tournamentTitleSprite) {
        // A title code below 1 counts as no title: with code 0 the sprite stays hidden even though
        // a table row was found.
        const bool shown = title && title->p_code() >= 1;
        _tournamentTitleSprite->gameObject()->SetActive(shown);
        if (shown) _tournamentTitleSprite->SetSpriteName(title->p_texture());
    }
    // A nickname may hold characters that the label would read as markup, so they are escaped
    // before display.
    if (_nicknameLabel) _nicknameLabel->SetText(pf::ui::Markup::EscapeSymbols(info->nickname));
    if (_leagueIconSprite) _leagueIconSprite->SetSpriteName(LeagueExtension::GetIconName(info->isBatch ? League::NONE : info->league));
    // The level mark follows the league even in placement.
    if (_leagueNumberSprite) {
        const LeagueDB* leagues = GameDB::league();
        const LeagueData* row = leagues ? leagues->Find(info->league) : nullptr;
        _leagueNumberSprite->SetSpriteName(row ? row->GetLevelMarkSprite() : std::string());
    }
    const std::vector<std::int64_t>& invited = ZuPlayerInfo::Get().p_listInvitedFriends;
    if (_invitingObj)
        _invitingObj->SetActive(std::find(invited.begin(), invited.end(), info->friendUserNum) != invited.end());
}

bool ZuUIL_InviteFrined_Item::p_isInvitingShown() const { return _invitingObj && _invitingObj->ActiveSelf(); }

void ZuUIL_InviteFrined_Item::OnClick_Btn_Invite() {
    if (!_friendInformation) return;
    const std::int64_t target = _friendInformation->friendUserNum;
    pf::Ref<ZuUIL_InviteFrined_Item> self(this);
    CommunityApi::RequestInviteRoom(target, [self, target](const CommunityApi::UntypedResult&) {
        // The shared list is updated even if the row is gone by now. The search keeps an id from
        // entering twice when two clicks went out before the first reply.
        std::vector<std::int64_t>& invited = ZuPlayerInfo::Get().p_listInvitedFriends;
        if (std::find(invited.begin(), invited.end(), target) == invited.end()) invited.push_back(target);
        if (self) self->MarkInvited(target);
    });
}

// The list may have given the item another friend while the request ran.
void ZuUIL_InviteFrined_Item::MarkInvited(std::int64_t friendUserNum) {
    if (_invitingObj && _friendInformation && _friendInformation->friendUserNum == friendUserNum)
        _invitingObj->SetActive(true);
}

void ZuUIL_InviteFrined_Item::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    // Depths stack upwards from here: background 2, title and league icon 3, nickname and level
    // mark 4, inviting mark 5 and its caption 6, so the mark covers what it overlaps.
    constexpr int kDepth = 2;
    auto* back = root.AddComponent<pf::ui::Sprite>();
    back->SetDimensions(720, 90);
    back->SetDepth(kDepth);
    Place(root, "Sprite_TournamentTitle", -300, 20)->AddComponent<pf::ui::Sprite>()->SetDepth(kDepth + 1);
    Caption(root, "Label_Nickname", -150, 0, kDepth + 2);
    pf::SceneObject* league = Place(root, "Sprite_League", -320, -10);
    league->AddComponent<pf::ui::Sprite>()->SetDepth(kDepth + 1);
    // The level mark hangs under the league icon, so its offset counts from the icon and it moves
    // along when the icon is moved.
    Place(*league, "Sprite_LeagueNumber", 0, -20)->AddComponent<pf::ui::Sprite>()->SetDepth(kDepth + 2);
    dw::templates::Button(root, "Btn_Invite", 250, 0, kDepth + 1);
    pf::SceneObject* inviting = Place(root, "Sprite_Inviting", 100, 0);
    inviting->AddComponent<pf::ui::Sprite>()->SetDepth(kDepth + 3);
    Caption(*inviting, "Label", 0, 0, kDepth + 4);
    inviting->SetActive(false);
    root.AddComponent<ZuUIL_InviteFrined_Item>();
}
