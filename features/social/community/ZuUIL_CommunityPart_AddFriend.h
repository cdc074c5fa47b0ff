#pragma once
// The community screen's add page ("Part_Add"): the search by exact
// nickname with its result card, one recommended user drawn from the
// server's suggestions, and the friend requests the player sent, each with
// its cancel button.
#include <any>
#include <functional>
#include <optional>

#include "data/records/SocialRecords.h"
#include "features/social/community/ZuUIL_CommunityPart.h"
#include "platform/engine/Object.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ZuUIScrollView;
namespace pf::ui {
class InputField;
}

// One sent request ("UIL_Community_AddFriendItem"): the receiver, the
// request's age and "Btn_Cancel".
class ZuUIL_Community_AddFriendItem : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Community_AddFriendItem";

    ZuUIL_Community_AddFriendItem() = default;
    ZuUIL_Community_AddFriendItem(const ZuUIL_Community_AddFriendItem& other) : ZuUIScrollViewItem(other) {}
    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    // A RequestInformation is shown; anything else leaves the row empty.
    void SetData(const std::any& data) override;
    // Cancels the bound request; the sent list redraws from the reply.
    void Cancel();
    const std::optional<Duskwarden::Model::RequestInformation>& p_info() const { return _info; }

protected:
    void _Init() override;

private:
    bool _initialized = false;
    std::optional<Duskwarden::Model::RequestInformation> _info;
    pf::Ref<pf::ui::Label> _nickname;
    pf::Ref<pf::ui::Label> _age;
    pf::Ref<pf::ui::Sprite> _title;
    pf::Ref<pf::ui::Sprite> _league;
};

// The search's result card ("UserInfo") and its request button "Button_Apply".
class ZuUIL_Community_SearchInfo {
public:
    static void BuildTemplate(pf::SceneObject& card);
    void Find(pf::SceneObject* card, std::function<void()> onApply);
    // Shows the found user and keeps `call`, run after a request from the
    // card succeeded; none hides the card.
    void UpdateUI(const std::optional<Duskwarden::Model::FriendInformation>& info, std::function<void()> call);
    void Hide();
    void Blank() { _card.Blank(); }
    // "Button_Apply": a friend request to the shown user.
    void Apply();
    const std::optional<Duskwarden::Model::FriendInformation>& p_info() const { return _info; }
    bool p_isShown() const;

private:
    pf::Ref<pf::SceneObject> _root;
    pf::Ref<pf::SceneObject> _apply;
    community::CommunityUserCard _card;
    std::optional<Duskwarden::Model::FriendInformation> _info;
    std::function<void()> _call;
};

class ZuUIL_CommunityPart_AddFriend : public ZuUIL_CommunityPart {
public:
    static void BuildPage(pf::SceneObject& page);

    // Redraws the sent list from p_listSendRequests.
    void SendListUI();
    // Redraws the recommendation card from p_recommendFriend.
    void SetRecommendInfo();
    // "Btn_Search": the typed nickname searched for.
    void Search();
    // "Btn_Request": a friend request to the recommended user.
    void RequestRecommend();

    const std::optional<Duskwarden::Model::FriendInformation>& p_recommendFriend() const { return _recommendFriend; }
    ZuUIL_Community_SearchInfo& p_searchInfo() { return _searchInfo; }
    pf::ui::InputField* p_input() const { return _input.Get(); }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

protected:
    void _Init() override;
    void _ChangePart() override;
    void _ClosePart() override;

private:
    void ResetInput();
    void ShowSearchEmpty(bool show);
    void DrawRecommend();

    pf::Ref<pf::ui::InputField> _input;
    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<pf::SceneObject> _goEmpty;
    pf::Ref<pf::SceneObject> _goListEmpty;
    pf::Ref<pf::SceneObject> _goRecommendEmpty;
    pf::Ref<pf::SceneObject> _recommendCard;
    pf::Ref<pf::ui::Sprite> _recommendLeague;
    pf::Ref<pf::ui::Sprite> _recommendTitle;
    pf::Ref<pf::ui::Label> _recommendNickname;
    std::string _emptyNickName;
    ZuUIL_Community_SearchInfo _searchInfo;
    std::optional<Duskwarden::Model::FriendInformation> _recommendFriend;
};
