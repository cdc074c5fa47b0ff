/*
 * Lists the friends who can still be invited to the current room and shares the room's entry code.
 * Opening the popup sends a friend request; its answer triggers ShowFriends, which reads the
 * player's friend list, removes those already in the room and fills the labels and the scroll
 * view. The room's key is read from the network manager both for the label and for sharing. Until
 * the answer comes, the empty message stands in for the list.
 */
#include "lobby/shell/ZuUIL_InviteFriend_Popup.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Character.h"
#include "data/records/MatchingUser.h"
#include "lobby/loadout/GameReadySettingTemplate.h"
#include "lobby/waiting/ZuUIL_GameWaiting.h"
#include "net/api/CommunityApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "startup/OvikAndroidLibsBridge.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::FriendInformation;
using Duskwarden::Model::PlayMode;

// The user numbers of the room the player sits in: the prepare room's
// members in the together team mode, the waiting room's players otherwise.
std::vector<std::int64_t> RoomUserNums() {
    // The list stays empty when there is no waiting room to read, and then no friend is filtered
    // out.
    std::vector<std::int64_t> nums;
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // Without a player the mode is unknown, and the waiting room is tried instead.
    if (player && player->p_PlayMode == PlayMode::TEAM) {
        for (const std::shared_ptr<MatchingUser>& user : ZuNetworkManager::Instance().p_teamRoomUserList())
            if (user) nums.push_back(user->userNum);
    } else if (const auto* room = ZuUIManager::Instance().p_gameWaitingUI<ZuUIL_GameWaiting>()) {
        for (const auto& character : room->p_joinedUserCharacters())
            if (character) nums.push_back(character->userNum);
    }
    return nums;
}

void SetLabel(pf::SceneObject* root, const char* child, const std::string& text) {
    // A child that is not found is skipped, so a template lacking one of these labels still opens.
    if (auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(root, child, false)) label->SetText(text);
}

} // namespace

std::vector<FriendInformation> ZuUIL_InviteFriend_Popup::Invitable(const std::vector<FriendInformation>& friends,
                                                                   const std::vector<std::int64_t>& inRoom) {
    std::vector<FriendInformation> left;
    for (const FriendInformation& f : friends)
        if (std::find(inRoom.begin(), inRoom.end(), f.friendUserNum) == inRoom.end()) left.push_back(f);
    return left;
}

std::string ZuUIL_InviteFriend_Popup::ShareSubjectKey(PlayMode mode) {
    switch (mode) {
    // These two modes share one subject; a mode not listed falls to the empty key, which the share
    // button turns into an empty subject.
    case PlayMode::HIDDEN:
    case PlayMode::TEAM_PRIVATE: return "SB_FM_011_1";
    case PlayMode::TEAM: return "SB_FM_010_1";
    default: return {};
    }
}

void ZuUIL_InviteFriend_Popup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    SetLabel(self, "Label_Title", LocalizationDB::Dynamic("SB_FM_004"));
    // "Lable" is the child's real name in the template, so correcting it here alone would lose the
    // title.
    SetLabel(self, "Lable_Title_RoomInfo", LocalizationDB::Dynamic("SB_FM_005"));
    ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Label_RoomCode", _roomCodeLabel, false);
    ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Label_Title_FriendList", _friendListTitleLabel, false);
    ZuObjectFinder::FindComponent<ZuUIScrollView>(self, "ScrollView", _scrollView, false);
    // This is the outer object of that name, the one ShowEmptyMessage switches; its label sits one
    // level below.
    _emptyMsgObj = ZuObjectFinder::FindChild(self, "Label_EmptyMsg");
    // The message's label is a child of the same name.
    if (auto* label = _emptyMsgObj ? _emptyMsgObj->GetComponentInChildren<pf::ui::Label>(true) : nullptr)
        label->SetText(LocalizationDB::Dynamic("SB_FM_012"));
    ZuUIButton::EventClick(self, "Btn_Share", [this] { OnClick_Btn_Share(); });
    // The row template is named once here, before ShowFriends first hands over data.
    if (_scrollView) _scrollView->SetTemplate(ITEM_TEMPLATE);
    ShowEmptyMessage(true);
}

void ZuUIL_InviteFriend_Popup::_SetData(const std::any&) {
    pf::Ref<ZuUIL_InviteFriend_Popup> self(this);
    // The result passed in is not looked at: ShowFriends runs on any answer and reads the friends
    // from the player object.
    CommunityApi::RequestAllFriends([self](const CommunityApi::FriendListResult&) {
        if (self) self->ShowFriends();
    });
}

void ZuUIL_InviteFriend_Popup::ShowFriends() {
    const std::string& roomKey = ZuNetworkManager::Instance().secretRoomKey;
    if (_roomCodeLabel) _roomCodeLabel->SetText(LocalizationDB::StringFormat("SB_FM_006", roomKey));
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // Room members are collected when the answer arrives, not when the popup opens, so someone who
    // joined in between is left out. Without a player the list is empty.
    _friendInformationList = player ? Invitable(player->p_listFriends, RoomUserNums()) : std::vector<FriendInformation>{};
    if (_friendListTitleLabel)
        _friendListTitleLabel->SetText(LocalizationDB::StringFormat("SB_CM_016", _friendInformationList.size()));
    ShowEmptyMessage(_friendInformationList.empty());
    if (_scrollView) _scrollView->SetData(_friendInformationList);
}

// The message is put back on closing, so the next opening starts with it until the new answer
// decides.
void ZuUIL_InviteFriend_Popup::_Close() { ShowEmptyMessage(true); }

void ZuUIL_InviteFriend_Popup::ShowEmptyMessage(bool show) {
    if (_emptyMsgObj) _emptyMsgObj->SetActive(show);
}

void ZuUIL_InviteFriend_Popup::OnClick_Btn_Share() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // Without a player the mode is NONE, which has no subject key.
    const std::string subjectKey = ShareSubjectKey(player ? player->p_PlayMode : PlayMode::NONE);
    // An empty key skips the lookup, so the subject is simply empty.
    const std::string subject = subjectKey.empty() ? std::string() : LocalizationDB::Dynamic(subjectKey);
    const std::string text = LocalizationDB::StringFormat("입장코드: {0}", ZuNetworkManager::Instance().secretRoomKey);
    // The text lookup for the heading is inside the try as well, so a standard exception from it
    // is logged like one from the share call.
    try {
        OvikAndroidLibsBridge::Instance()->Share(LocalizationDB::Dynamic("친구에게 방코드 전송"), subject, text);
    } catch (const std::exception& e) {
        ZuLogger::LogError(std::string("[ZuUIL_InviteFriend_Popup.OnClick_Btn_Share] ") + e.what());
    }
}

// The loadout choice popups' frame (backdrop, title, close button, list),
// with the room's code, the share button, the list title and the empty message.
void ZuUIL_InviteFriend_Popup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    // The shared frame supplies the title and the list that _OnCreate looks up; the captions below
    // are added to that same frame.
    pf::SceneObject* frame = BuildLoadoutChoicePopupTemplate(root);
    Caption(*frame, "Lable_Title_RoomInfo", -200, 200, 5);
    Caption(*frame, "Label_RoomCode", -200, 170, 5);
    dw::templates::Button(*frame, "Btn_Share", 200, 185, 5);
    Caption(*frame, "Label_Title_FriendList", -200, 140, 5);
    // Two nested objects carry the same name: the outer one is switched on and off, the inner one
    // holds the text.
    Caption(*Place(*frame, "Label_EmptyMsg", 0, -20), "Label_EmptyMsg", 0, 0, 5);
    root.AddComponent<ZuUIL_InviteFriend_Popup>();
    // The root is left inactive, so building the template does not put the popup on screen.
    root.SetActive(false);
}
