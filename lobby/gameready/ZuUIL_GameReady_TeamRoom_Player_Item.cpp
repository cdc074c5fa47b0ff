/*
 * Shows one member of the team room in a slot and lets the room's owner act on it by tapping. Init
 * binds the children and the button, and SetData draws a member or, given null, leaves the slot in
 * the empty state that Clear sets. A tap on an empty slot opens the invitation popup; on an
 * occupied one it runs from a question box to a server request, and only the server's reply
 * removes the member from the list in ZuNetworkManager and empties the slots. The screen, the room
 * part and the member list are shared and looked up when needed, so each may be missing or changed
 * by then.
 */
#include "lobby/gameready/ZuUIL_GameReady_TeamRoom_Player_Item.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <utility>
#include <vector>

#include "battle/matching/MatchingSocket.h"
#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/records/LeagueRecords.h"
#include "data/records/MatchingUser.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_TeamRoom.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::League;
using Duskwarden::Model::LeagueExtension;

void Show(const pf::Ref<pf::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}
// Switches the widget's whole object, children included. A Ref to a SceneObject goes to the plain
// overload above, which overload resolution prefers to the template.
template <class W>
void Show(const pf::Ref<W>& widget, bool show) {
    if (widget) widget->gameObject()->SetActive(show);
}

// Read anew at each tap, so a change of owner counts at once. Without the screen or the room part
// the answer is false and the tap does nothing.
bool LocalPlayerOwnsTheRoom() {
    const ZuUIL_GameReady* screen = ZuUIManager::Instance().p_gameReadyUI();
    const ZuUIL_GameReadyPart_TeamRoom* room = screen ? screen->p_partTeamRoom() : nullptr;
    return room && room->p_isOwner;
}

// A null slot and an empty slot both count as not showing the member, so callers need no test of
// their own.
bool TeamRoomSlotShows(const ZuUIL_GameReady_TeamRoom_Player_Item* slot, std::int64_t userNum) {
    return slot && slot->p_matchingUser() && slot->p_matchingUser()->userNum == userNum;
}

// The removed member's slot is the one showing him now, which a refresh may
// have moved from the slot that was tapped.
void EmptyTeamRoomSlotsOf(std::int64_t userNum, ZuUIL_GameReady_TeamRoom_Player_Item* tapped) {
    const ZuUIL_GameReady* screen = ZuUIManager::Instance().p_gameReadyUI();
    const ZuUIL_GameReadyPart_TeamRoom* room = screen ? screen->p_partTeamRoom() : nullptr;
    // Handled before the room test, so the tapped slot is emptied even when the room part is gone.
    // If the member has moved from the first slot to the second meanwhile, the first one fails the
    // number test and keeps its new member, and the loop empties the second.
    if (TeamRoomSlotShows(tapped, userNum)) tapped->SetData(nullptr);
    if (!room) return;
    for (int i = 0; i < ZuUIL_GameReadyPart_TeamRoom::kSlotCount; ++i)
        if (ZuUIL_GameReady_TeamRoom_Player_Item* slot = room->Slot(i); TeamRoomSlotShows(slot, userNum))
            slot->SetData(nullptr);
}

} // namespace

void ZuUIL_GameReady_TeamRoom_Player_Item::Init() {
    pf::SceneObject* self = gameObject();
    pf::SceneObject* table = ZuObjectFinder::FindChild(self, "Table_Info");
    _infoTable = table ? table->GetComponent<pf::ui::Table>() : nullptr;
    ZuObjectFinder::FindComponent<pf::ui::Sprite>(table, "Sprite_TournamentTitle", _tournamentTitleSprite, false);
    ZuObjectFinder::FindComponent<pf::ui::Label>(table, "Label", _nicknameLabel, false);
    _crownObj = ZuObjectFinder::FindChild(self, "Sprite_Icon_Crown");
    _inviteIconObj = ZuObjectFinder::FindChild(self, "Sprite_Icon_Plus");
    ZuObjectFinder::FindComponent<pf::ui::Sprite>(self, "Sprite_Icon_Rank", _rankIconSprite, false);
    pf::SceneObject* rankIcon = _rankIconSprite ? _rankIconSprite->gameObject() : nullptr;
    // The number icon is looked up under the rank icon, so this must follow the rank icon's
    // binding.
    ZuObjectFinder::FindComponent<pf::ui::Sprite>(rankIcon, "Sprite_Icon_RankNumber", _rankNumberIconSprite, false);
    ZuUIButton::EventClick(self, [this] { OnClick_Slot(); });
}

// Leaves the slot in its empty state, with the invitation mark showing. The rank number is not
// hidden by itself: it is a child of the rank icon and disappears with it.
void ZuUIL_GameReady_TeamRoom_Player_Item::Clear() {
    Show(_tournamentTitleSprite, false);
    if (_nicknameLabel) _nicknameLabel->SetText("");
    Show(_rankIconSprite, false);
    Show(_crownObj, false);
    Show(_inviteIconObj, true);
    _matchingUser.reset();
}

// The record is taken by value on purpose of lifetime: Clear resets _matchingUser, and a caller
// may pass this slot's own p_matchingUser(). The copy keeps the record alive until it is stored
// again.
void ZuUIL_GameReady_TeamRoom_Player_Item::SetData(std::shared_ptr<MatchingUser> user) {
    Clear();
    if (!user) return;
    _matchingUser = user;
    // Escaped so that markup symbols in a nickname appear as plain text. The table is laid out
    // again afterwards, as the new text can change the label's size.
    if (_nicknameLabel) _nicknameLabel->SetText(pf::ui::Markup::EscapeSymbols(user->nickname));
    if (_infoTable) _infoTable->Reposition();

    // Without the league table the league is NONE and the number sprite gets an empty name;
    // nickname and crown are still shown.
    const LeagueDB* leagues = GameDB::league();
    const League league = leagues ? leagues->GetLeagueByPoint(user->rankPoint) : League::NONE;
    if (_rankIconSprite) {
        Show(_rankIconSprite, true);
        _rankIconSprite->SetSpriteName(LeagueExtension::GetIconName(user->batchEnd ? League::NONE : league));
    }
    if (_rankNumberIconSprite) {
        Show(_rankNumberIconSprite, !user->batchEnd);
        _rankNumberIconSprite->SetSpriteName(user->batchEnd || !leagues ? std::string()
                                                                         : leagues->GetLevelMarkSprite(league));
    }
    Show(_crownObj, user->isHost);
    Show(_inviteIconObj, false);
}

// The client's owner check only chooses what a tap does: the matchmaking
// server refuses a removal that does not come from the room's host.
void ZuUIL_GameReady_TeamRoom_Player_Item::OnClick_Slot() {
    if (!LocalPlayerOwnsTheRoom()) return;
    // The stored record decides between inviting and removing, not which icon is visible.
    if (!_matchingUser) {
        if (auto* popup = ZuUIPopupManager::Instance().p_inviteFriend<ZuUIPopup>()) popup->SetData(std::any{});
        return;
    }
    AskBan(_matchingUser);
}

// Keeps the record the question was asked about. If the slot is given another member while the box
// is open, the request still goes out for the player named in the message.
void ZuUIL_GameReady_TeamRoom_Player_Item::AskBan(std::shared_ptr<MatchingUser> user) {
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box) return;
    // The answer and the server's reply both arrive later, when the slot may no longer exist. A
    // null from this Ref is accepted by EmptyTeamRoomSlotsOf, which then goes through the room's
    // slots alone.
    pf::Ref<ZuUIL_GameReady_TeamRoom_Player_Item> self(this);
    const std::string message =
        LocalizationDB::StringFormat("{0}(을)를 강퇴하시겠습니까?", pf::ui::Markup::EscapeSymbols(user->nickname));
    box->ShowMessage(message, LocalizationDB::Dynamic("알림"), ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                     [self, user](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                         if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
                         // Fetched after the answer, since the connection may have changed while
                         // the box was open.
                         MatchingSocket* socket = MatchingSocket::Instance();
                         if (!socket) return;
                         const std::int64_t userNum = user->userNum;
                         // Nothing changes locally until this callback runs, so a request that
                         // gets no such reply leaves list and slots as they were.
                         socket->UserBan(user->nickname, [self, userNum] {
                             // By user number: a "MatchingWaiting" between the question and
                             // the server's word replaces every member's record.
                             auto& members = ZuNetworkManager::Instance().p_teamRoomUserList();
                             // Matching by pointer would miss a member whose record was replaced:
                             // the new record is another object with the same userNum. Null
                             // entries are passed over.
                             const auto at = std::find_if(members.begin(), members.end(), [userNum](const auto& m) {
                                 return m && m->userNum == userNum;
                             });
                             // The member has already left the list, so the slots are not touched
                             // here.
                             if (at == members.end()) return;
                             members.erase(at);
                             EmptyTeamRoomSlotsOf(userNum, self.Get());
                         });
                     });
}

// Creates what Init looks up, under the same names, but does not add the slot component itself.
// Depths rise from the backdrop at 30 to the icons at 31 and the nickname and rank number at 32,
// so the number lies over its icon. The collider has the backdrop's 260 x 120 size, which makes
// the whole slot tappable.
void ZuUIL_GameReady_TeamRoom_Player_Item::BuildTemplate(pf::SceneObject& slot) {
    using dw::templates::Caption;
    using dw::templates::Place;
    constexpr int kDepth = 30;
    auto* back = slot.AddComponent<pf::ui::Sprite>();
    back->SetDimensions(260, 120);
    back->SetDepth(kDepth);
    slot.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(260.f, 120.f, 0.f));
    pf::SceneObject* table = Place(slot, "Table_Info", 0, 30);
    table->AddComponent<pf::ui::Table>();
    Place(*table, "Sprite_TournamentTitle", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kDepth + 1);
    Caption(*table, "Label", 0, -20, kDepth + 2);
    Place(slot, "Sprite_Icon_Crown", -100, 40)->AddComponent<pf::ui::Sprite>()->SetDepth(kDepth + 1);
    Place(slot, "Sprite_Icon_Plus", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kDepth + 1);
    pf::SceneObject* rank = Place(slot, "Sprite_Icon_Rank", -100, -20);
    rank->AddComponent<pf::ui::Sprite>()->SetDepth(kDepth + 1);
    // Must stay a child of the rank icon: Init searches for it there, and Clear hides it through
    // its parent.
    Place(*rank, "Sprite_Icon_RankNumber", 0, -20)->AddComponent<pf::ui::Sprite>()->SetDepth(kDepth + 2);
}
