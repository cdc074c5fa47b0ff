#pragma once
// One friend of the invitation popup (template "UIL_InviteFriend_Item"): the
// researcher title, nickname, league icon and level mark, the invite button
// and the mark of an invitation already sent in this room
// (ZuPlayerInfo.p_listInvitedFriends).
#include <any>
#include <optional>

#include "data/records/SocialRecords.h"
#include "platform/engine/Object.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

class ZuUIL_InviteFrined_Item : public ZuUIScrollViewItem {
public:
    ZuUIL_InviteFrined_Item() = default;
    // A copy finds its own children.
    ZuUIL_InviteFrined_Item(const ZuUIL_InviteFrined_Item& other) : ZuUIScrollViewItem(other) {}

    using ZuUIScrollViewItem::SetData;
    // A FriendInformation is shown; anything else leaves the item empty.
    void SetData(const std::any& data) override;
    // Invites the friend into the room; the mark shows once the server took it.
    void OnClick_Btn_Invite();

    const std::optional<Duskwarden::Model::FriendInformation>& p_friendInformation() const {
        return _friendInformation;
    }
    bool p_isInvitingShown() const;

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _Init() override;
    void _Clear() override;

private:
    void MarkInvited(std::int64_t friendUserNum);

    pf::Ref<pf::ui::Sprite> _tournamentTitleSprite;
    pf::Ref<pf::ui::Label> _nicknameLabel;
    pf::Ref<pf::ui::Sprite> _leagueIconSprite;
    pf::Ref<pf::ui::Sprite> _leagueNumberSprite;
    pf::Ref<pf::SceneObject> _invitingObj;
    std::optional<Duskwarden::Model::FriendInformation> _friendInformation;
};
