#pragma once
// The community screen's friend page ("Part_Friend"): the friend list with
// its count, and the friend box beside it, which either shows one touched
// friend's details or gathers up to five friends for one deletion.
//
// Decided:
// - A row's selected mark is drawn from the box whenever the row is bound,
//   so a row the list hands another friend while scrolling never carries
//   the mark of the friend it showed before.
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/records/SocialRecords.h"
#include "features/social/community/ZuCommunityRules.h"
#include "features/social/community/ZuUIL_CommunityPart.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ZuUIScrollView;
class ZuUIL_CommunityPart_Friend;

// One friend of the list ("UIL_Community_FriendItem"); the whole row is its
// button.
class ZuUIL_Community_FriendItem : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Community_FriendItem";

    ZuUIL_Community_FriendItem() = default;
    ZuUIL_Community_FriendItem(const ZuUIL_Community_FriendItem& other) : ZuUIScrollViewItem(other) {}
    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    // A FriendInformation is shown; anything else leaves the row empty.
    void SetData(const std::any& data) override;
    void SetSelected(bool selected);
    bool p_isSelected() const;
    const std::optional<Duskwarden::Model::FriendInformation>& p_info() const { return _info; }

protected:
    void _Init() override;

private:
    void Touched();

    bool _initialized = false;
    std::optional<Duskwarden::Model::FriendInformation> _info;
    pf::Ref<pf::SceneObject> _selected;
    pf::Ref<pf::ui::Label> _nickname;
    pf::Ref<pf::ui::Label> _lastLogin;
    pf::Ref<pf::ui::Sprite> _title;
    pf::Ref<pf::ui::Sprite> _league;
};

// One row of the friends chosen for deletion: the name and a button that
// takes that friend out of the choice.
class ZuUIL_Community_RemoveUserItem {
public:
    void Find(pf::SceneObject* row, std::function<void(std::int64_t)> onCancel);
    void Show(const Duskwarden::Model::FriendInformation* user);

private:
    pf::Ref<pf::SceneObject> _row;
    pf::Ref<pf::ui::Label> _nickname;
    std::shared_ptr<std::int64_t> _userNum = std::make_shared<std::int64_t>(0);
};

// The friend box: its details mode ("UserInfo") and its deletion mode
// ("Conservation"), one shown at a time, the tabs "Btn_Tab02" and "Btn_Tab01".
class ZuUIL_Community_FriendInfoBox {
public:
    static constexpr std::size_t ROW_COUNT = community::DeleteChoice::REMOVE_COUNT;

    static void BuildTemplate(pf::SceneObject& box);
    void Find(pf::SceneObject* box, ZuUIL_CommunityPart_Friend* page);

    // Back to details mode with nobody shown.
    void Init();
    // Deletion mode with nobody chosen.
    void DeleteMode();
    // A friend row was touched: chosen or un-chosen in deletion mode, its
    // details shown otherwise.
    void SetFriendItem(const Duskwarden::Model::FriendInformation& user);
    // Takes a friend out of the choice (a row's cancel button).
    void Unchoose(std::int64_t userNum);
    // Deletes the shown friend ("Button_Delete") or the chosen ones
    // ("Button_DeleteAll"); nothing is sent for nobody.
    void DeleteShown();
    void DeleteChosen();

    bool p_isDeleteMode() const { return _deleteMode; }
    const std::optional<Duskwarden::Model::FriendInformation>& p_shown() const { return _shown; }
    const community::DeleteChoice& p_choice() const { return _choice; }
    // Whether that friend's row carries the selected mark.
    bool IsMarked(std::int64_t userNum) const;

    // The reply of a deletion this box sent.
    void Deleted(bool fromDetails);

private:
    void ShowDetails(const std::optional<Duskwarden::Model::FriendInformation>& user);
    void SetRemoveUI();
    void RedrawMarks();

    pf::Ref<ZuUIL_CommunityPart_Friend> _page;
    pf::Ref<pf::SceneObject> _infoBox;
    pf::Ref<pf::SceneObject> _infoPanel;
    pf::Ref<pf::SceneObject> _infoNoData;
    pf::Ref<pf::SceneObject> _deleteBox;
    pf::Ref<pf::SceneObject> _deleteNoData;
    pf::Ref<pf::SceneObject> _selectList;
    pf::Ref<pf::ui::Label> _deleteTitle;
    community::CommunityUserCard _card;
    std::vector<ZuUIL_Community_RemoveUserItem> _rows;

    bool _deleteMode = false;
    std::optional<Duskwarden::Model::FriendInformation> _shown;
    community::DeleteChoice _choice;
    std::vector<Duskwarden::Model::FriendInformation> _chosen; // in the choice's order
};

class ZuUIL_CommunityPart_Friend : public ZuUIL_CommunityPart {
public:
    static void BuildPage(pf::SceneObject& page);

    // Redraws the list, the placeholder and the title from p_listFriends.
    void SetUI();
    ZuUIL_Community_FriendInfoBox& p_box() { return _box; }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }
    // The rows the list shows now.
    std::vector<ZuUIL_Community_FriendItem*> Items() const;

protected:
    void _Init() override;
    void _ChangePart() override;

private:
    void SetTitle(std::size_t count);

    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<pf::ui::Label> _title;
    pf::Ref<pf::SceneObject> _noData;
    ZuUIL_Community_FriendInfoBox _box;
};
