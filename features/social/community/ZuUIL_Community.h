#pragma once
// L_Community, "UIL_Community": the player's social circle on three tabs,
// the friends, the received requests and invitations, and adding friends.
// Each page asks for its data every time it is shown; the kept lists of
// ZuPlayerInfo are shared by the three (community/ZuCommunityActions).
//
// The pages here draw their placeholder and whether data came; their lists,
// item cells and the friend box are still to come on top of this.
#include "core/ui/ZuUITypes.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPart.h"
#include "ui/ZuUIScene.h"

namespace pf {
class SceneObject;
}

// A community page: its "no data" placeholder shown while its kept list is
// empty.
class ZuUIL_CommunityPart : public ZuUIPart {
public:
    // Redraws the placeholder from the page's kept list.
    void SetUI();
    bool p_hasData() const { return _hasData; }

protected:
    virtual bool ListEmpty() const = 0;
    // The page's title once its data came (and before, where it has one).
    virtual void _SetTitle() {}
    virtual const char* NoDataName() const = 0;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

    bool _hasData = false;
};

class ZuUIL_CommunityPart_Friend : public ZuUIL_CommunityPart {
protected:
    void _ChangePart() override;
    // "SB_CM_016" with the friend count: "0" until the first reply.
    void _SetTitle() override;
    bool ListEmpty() const override;
    const char* NoDataName() const override { return "Label_ListNoData"; }
};

class ZuUIL_CommunityPart_Request : public ZuUIL_CommunityPart {
protected:
    void _ChangePart() override;
    bool ListEmpty() const override;
    const char* NoDataName() const override { return "Label_NoData"; }
};

class ZuUIL_CommunityPart_AddFriend : public ZuUIL_CommunityPart {
protected:
    void _ChangePart() override;
    bool ListEmpty() const override;
    const char* NoDataName() const override { return "Label_NoData"; }
};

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
