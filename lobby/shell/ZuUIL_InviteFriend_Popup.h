#pragma once
// The friend invitation popup (ZuUIPopupManager.p_inviteFriend, template
// "UIL_InviteFriend_Popup"), opened from the waiting room's invite button
// and a free slot of the team prepare room. Each opening asks the server for
// the friend list anew, then shows the room's entry code and lists the
// friends who are not in the room, each with an invite button
// (ZuUIL_InviteFrined_Item, template "UIL_InviteFriend_Item"). The share
// button sends the code through the platform's share sheet.
//
// Decided: the friends in the room are left out of the popup's own copy of
// the player's friend list; the player's list itself stays whole, so the
// other screens that read it keep every friend until the next friend request.
// Decided: a platform without a share sheet logs the failed call; the popup
// stays as it was.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/SocialRecords.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPopup.h"

namespace Duskwarden::Model {
enum class PlayMode : std::int32_t;
}
namespace pf {
class SceneObject;
namespace ui {
class Label;
}
} // namespace pf
class ZuUIScrollView;

class ZuUIL_InviteFriend_Popup : public ZuUIPopup {
public:
    static constexpr const char* ITEM_TEMPLATE = "UIL_InviteFriend_Item";

    ZuUIL_InviteFriend_Popup() = default;
    // A copy finds its own children.
    ZuUIL_InviteFriend_Popup(const ZuUIL_InviteFriend_Popup& other) : ZuUIPopup(other) {}

    // The share button: heading, subject and text of the room's code.
    void OnClick_Btn_Share();

    // The friends of `friends` whose user number is not one of `inRoom`, in
    // their order.
    static std::vector<Duskwarden::Model::FriendInformation> Invitable(
        const std::vector<Duskwarden::Model::FriendInformation>& friends, const std::vector<std::int64_t>& inRoom);
    // The share sheet's subject key for the play mode; empty for the modes
    // without one.
    static std::string ShareSubjectKey(Duskwarden::Model::PlayMode mode);

    const std::vector<Duskwarden::Model::FriendInformation>& p_friendInformationList() const {
        return _friendInformationList;
    }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    bool _OnBack() override { return false; }
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    void ShowFriends();
    void ShowEmptyMessage(bool show);

    pf::Ref<pf::ui::Label> _roomCodeLabel;
    pf::Ref<pf::ui::Label> _friendListTitleLabel;
    pf::Ref<pf::SceneObject> _emptyMsgObj;
    pf::Ref<ZuUIScrollView> _scrollView;
    std::vector<Duskwarden::Model::FriendInformation> _friendInformationList;
};
