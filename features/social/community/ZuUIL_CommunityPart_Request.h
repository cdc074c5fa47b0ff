#pragma once
// The community screen's request page ("Part_Request"): the friend requests
// and room invitations the player received, each accepted or refused from
// its row, and the button that refuses them all.
#include <any>
#include <optional>

#include "data/records/SocialRecords.h"
#include "features/social/community/ZuUIL_CommunityPart.h"
#include "platform/engine/Object.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ZuUIButton;
class ZuUIScrollView;

// One received request ("UIL_Community_RequestItem"): its kind, its text
// with the sender, its age, and accept ("Btn_Y") and refuse ("Btn_N").
class ZuUIL_Community_RequestItem : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Community_RequestItem";

    ZuUIL_Community_RequestItem() = default;
    ZuUIL_Community_RequestItem(const ZuUIL_Community_RequestItem& other) : ZuUIScrollViewItem(other) {}
    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    // A RequestInformation is shown; anything else leaves the row empty.
    void SetData(const std::any& data) override;
    // Accepts or refuses the bound request; the page redraws from the reply.
    void Answer(bool accept);
    const std::optional<Duskwarden::Model::RequestInformation>& p_info() const { return _info; }

protected:
    void _Init() override;

private:
    bool _initialized = false;
    std::optional<Duskwarden::Model::RequestInformation> _info;
    pf::Ref<pf::ui::Label> _desc;
    pf::Ref<pf::ui::Label> _tag;
    pf::Ref<pf::ui::Label> _time;
};

class ZuUIL_CommunityPart_Request : public ZuUIL_CommunityPart {
public:
    static void BuildPage(pf::SceneObject& page);

    // Redraws the page from p_listReceiveRequests.
    void UpdateList();
    // "Button_Delete": every received request refused, after a question.
    void RefuseAll();
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }
    bool p_isRefuseAllEnabled() const;

protected:
    void _Init() override;
    void _ChangePart() override;

private:
    void EnableRefuseAll(bool enable);

    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<pf::SceneObject> _noData;
    pf::Ref<ZuUIButton> _refuseAll;
};
