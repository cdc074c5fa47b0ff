#pragma once
// L_Community, "UIL_Community": the player's social circle on three tabs,
// the friends, the received requests and invitations, and adding friends.
// Each page asks for its data every time it is shown; the kept lists of
// ZuPlayerInfo are shared by the three (community/ZuCommunityActions).
// The pages are community/ZuUIL_CommunityPart_Friend, _Request and _AddFriend.
#include "core/ui/ZuUITypes.h"
#include "features/social/community/ZuUIL_CommunityPart_AddFriend.h"
#include "features/social/community/ZuUIL_CommunityPart_Friend.h"
#include "features/social/community/ZuUIL_CommunityPart_Request.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIScene.h"

namespace pf {
class SceneObject;
}

class ZuUIL_Community : public ZuUIScene {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Community";

    static void BuildTemplate(pf::SceneObject& root);
    // The tab of a part: "Btn_TabRequest", "Btn_TabFriend", "Btn_TabAdd"; none
    // for another part.
    static const char* TabOf(ZuE_UI_PART part);

    ZuUIL_CommunityPart_Friend* p_partFriend() const { return _partFriend.Get(); }
    ZuUIL_CommunityPart_Request* p_partRequest() const { return _partRequest.Get(); }
    ZuUIL_CommunityPart_AddFriend* p_partAddFriend() const { return _partAddFriend.Get(); }

protected:
    void _OnCreate() override;
    void _ChangeScene(ZuE_UI_PART part) override;
    void _CloseScene() override {}
    bool _OnBack() override { return false; }

private:
    pf::Ref<ZuUIL_CommunityPart_Friend> _partFriend;
    pf::Ref<ZuUIL_CommunityPart_Request> _partRequest;
    pf::Ref<ZuUIL_CommunityPart_AddFriend> _partAddFriend;
};
