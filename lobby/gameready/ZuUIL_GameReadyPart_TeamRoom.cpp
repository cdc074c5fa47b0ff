/*
 * Shows the team room held by ZuNetworkManager and starts or leaves its matching. Init has to run
 * first, since it fills the label and slot references that UpdateData writes to; UpdateData then
 * reads the room key and member list afresh and passes them to the widgets. MatchingStart and
 * OnClick_Close may ask through a message box first and then act in the answer's callback, which
 * can run after the method has returned.
 */
#include "lobby/gameready/ZuUIL_GameReadyPart_TeamRoom.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/matching/MatchingSocket.h"
#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/MatchingUser.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "lobby/gameready/ZuUIL_GameReady_TeamRoom_Player_Item.h"
#include "lobby/waiting/ZuUIL_Chat_Matching.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIScene.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

// The position in this list is the slot index; Init and BuildTemplate both take the names from
// here.
constexpr const char* kSlotNames[ZuUIL_GameReadyPart_TeamRoom::kSlotCount] = {"User_01", "User_02"};

// Gives 0 without a player or user; UpdateData then counts each member with another number as
// someone else.
std::int64_t OwnUserNum() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->p_user() ? player->p_user()->userNum : 0;
}

// The local player's entry of the member list; none when absent.
std::shared_ptr<MatchingUser> LocalMember() {
    const std::int64_t own = OwnUserNum();
    for (const std::shared_ptr<MatchingUser>& user : ZuNetworkManager::Instance().p_teamRoomUserList())
        if (user && user->userNum == own) return user;
    return nullptr;
}

dw::IMessageBox* Box() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// The key is read when matching starts, so after a question it is the key held at the time of the
// answer.
void StartTeamMatching() {
    if (MatchingSocket* socket = MatchingSocket::Instance())
        socket->StartTeamMatching(ZuNetworkManager::Instance().secretRoomKey);
}

} // namespace

void ZuUIL_GameReadyPart_TeamRoom::Init() {
    pf::SceneObject* self = gameObject();
    ZuUIButton::EventClick(self, "Btn_Close", [this] { OnClick_Close(); });
    ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Label_RoomCode", _roomCodeLabel, false);
    if (ZuUIL_Chat_Matching* widget = chat()) widget->Init();
    for (int i = 0; i < kSlotCount; ++i) {
        pf::SceneObject* slot = ZuObjectFinder::FindChild(self, kSlotNames[i]);
        // A missing slot object leaves its index empty; UpdateData passes over it and does not
        // move the member to another slot.
        if (!slot) continue;
        auto* item = slot->GetComponent<ZuUIL_GameReady_TeamRoom_Player_Item>();
        // The component is added when the slot has none, so a layout needs to supply only the
        // object.
        if (!item) item = slot->AddComponent<ZuUIL_GameReady_TeamRoom_Player_Item>();
        item->Init();
        _playerItems[i] = item;
    }
}

ZuUIL_GameReady_TeamRoom_Player_Item* ZuUIL_GameReadyPart_TeamRoom::Slot(int index) const {
    return index >= 0 && index < kSlotCount ? _playerItems[index].Get() : nullptr;
}

void ZuUIL_GameReadyPart_TeamRoom::UpdateData() {
    ZuNetworkManager& network = ZuNetworkManager::Instance();
    // The room key comes from the server: it is shown as text, never as markup.
    if (_roomCodeLabel)
        _roomCodeLabel->SetText(
            LocalizationDB::StringFormat("방 코드 : {0}", pf::ui::Markup::EscapeSymbols(network.secretRoomKey)));

    const std::shared_ptr<MatchingUser> own = LocalMember();
    // Set before UpdateButton, so the screen finds the current owner flag. A list without the
    // local player gives false.
    p_isOwner = own && own->isHost;
    if (auto* screen = dynamic_cast<ZuUIL_GameReady*>(p_scene())) screen->UpdateButton();

    // With the local player, A, B and C in the list, A and B take slots 0 and 1 and the warning
    // reports 3 members for 2 slots.
    std::vector<std::shared_ptr<MatchingUser>> others;
    for (const std::shared_ptr<MatchingUser>& user : network.p_teamRoomUserList())
        if (user && user->userNum != OwnUserNum()) others.push_back(user);
    if (others.size() > static_cast<std::size_t>(kSlotCount))
        ZuLogger::LogWarning(pf::Format("[ZuUIL_GameReadyPart_TeamRoom] {0} other members, {1} slots: the rest not shown",
                                        others.size(), kSlotCount));
    // Slots beyond the member count are handed null, so a member shown by an earlier call is not
    // left standing after leaving.
    for (int i = 0; i < kSlotCount; ++i)
        if (ZuUIL_GameReady_TeamRoom_Player_Item* slot = Slot(i))
            slot->SetData(static_cast<std::size_t>(i) < others.size() ? others[i] : nullptr);
}

bool ZuUIL_GameReadyPart_TeamRoom::IsAvailableStart() const {
    return !ZuNetworkManager::Instance().secretRoomKey.empty() && MatchingSocket::Instance();
}

void ZuUIL_GameReadyPart_TeamRoom::MatchingStart() {
    if (!IsAvailableStart()) return;
    // The question is asked only when the list has exactly one entry. The size is taken as it is,
    // so null entries count too, and an empty list starts without asking.
    if (p_isImmediatelyStart || ZuNetworkManager::Instance().p_teamRoomUserList().size() != 1) {
        StartTeamMatching();
        return;
    }
    dw::IMessageBox* box = Box();
    if (!box) return;
    // The callback captures nothing of the part, so the answer still works if the part is closed
    // while the box is open.
    box->ShowMessageFromGameText("LOBBY_START_READY_TEAM_SP_03", ZuE_MESSAGE_BOX_TYPE::YES_NO, [](Confirm answer) {
        if (answer == Confirm::OK) StartTeamMatching();
    });
}

// Without an own entry in the list no question is shown, because the text depends on whether the
// player is the host.
void ZuUIL_GameReadyPart_TeamRoom::OnClick_Close() {
    const std::shared_ptr<MatchingUser> own = LocalMember();
    if (!own) return;
    dw::IMessageBox* box = Box();
    if (!box) return;
    pf::Ref<ZuUIL_GameReadyPart_TeamRoom> self(this);
    box->ShowMessage(LocalizationDB::Dynamic(own->isHost ? "SB_FM_022" : "SB_FM_021"), LocalizationDB::Dynamic("나가기"),
                     ZuE_MESSAGE_BOX_TYPE::OK_CANCEL, [self](Confirm answer) {
                         if (answer != Confirm::OK || !self) return;
                         // Raised before the cancel, so a waiting notice that arrives because of
                         // it already finds the flag set.
                         self->p_isExit = true;
                         auto* global = ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>();
                         dw::IMatchingUI* matching = global ? global->p_matchingUI() : nullptr;
                         if (matching && matching->IsWaiting(false)) matching->CancelMatch();
                     });
}

// An earlier leave request is dropped before matching can start. p_isImmediatelyStart has to be
// set before the part is shown, as it is read only here and in MatchingStart.
void ZuUIL_GameReadyPart_TeamRoom::_ChangePart() {
    p_isExit = false;
    if (p_isImmediatelyStart) MatchingStart();
    if (auto* screen = dynamic_cast<ZuUIL_GameReady*>(p_scene())) screen->ActiveTabObj(false);
}

// p_isExit is not reset here but at the next showing, so a leave request outlasts the closing of
// the part.
void ZuUIL_GameReadyPart_TeamRoom::_ClosePart() {
    p_isImmediatelyStart = false;
    p_isOwner = false;
}

// True even when OnClick_Close returned without opening a question.
bool ZuUIL_GameReadyPart_TeamRoom::_OnBack() {
    OnClick_Close();
    return true;
}

// Searched anew at each call, so it does not depend on Init, which uses it itself.
ZuUIL_Chat_Matching* ZuUIL_GameReadyPart_TeamRoom::chat() const {
    pf::SceneObject* child = ZuObjectFinder::FindChild(gameObject(), "Chat");
    return child ? child->GetComponent<ZuUIL_Chat_Matching>() : nullptr;
}

void ZuUIL_GameReadyPart_TeamRoom::BuildTemplate(pf::SceneObject& part) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    constexpr int kDepth = 30;
    Hit<pf::ui::Sprite>(part, "Btn_Close", 560, 300, 60, 60, kDepth);
    Caption(part, "Label_RoomCode", -400, 300, kDepth);
    // Slot 0 stands at x -450 and slot 1 at -150.
    for (int i = 0; i < kSlotCount; ++i)
        ZuUIL_GameReady_TeamRoom_Player_Item::BuildTemplate(*Place(part, kSlotNames[i], -450.f + 300.f * i, 120));
    pf::SceneObject* teamChat = Place(part, "Chat", 0, -200);
    ZuUIL_Chat_Matching::BuildTemplate(*teamChat);
    teamChat->AddComponent<ZuUIL_Chat_Matching>();
}
