/*
 * Draws the friend list and the box beside it, and keeps the two in step. A touched row passes its
 * friend to the box, which answers IsMarked from the shown friend in details mode and from the
 * chosen friends in deletion mode, then sets the marks on the page's rows. SetUI reads the friends
 * from ZuPlayerInfo after a load or a deletion has replied. The build functions create objects by
 * name and Find and _Init look up those names, so a rename must be made on both sides.
 */
#include "features/social/community/ZuUIL_CommunityPart_Friend.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/social/community/ZuCommunityActions.h"
#include "features/social/community/ZuUIL_Community.h"
#include "features/social/community/ZuCommunityRules.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIL_Tab.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {

using Duskwarden::Model::FriendInformation;

// Init also hands the details name to ZuUITabButton to select that tab, so these names serve
// building, lookup and selection alike.
constexpr const char* kFriendDeleteTab = "Btn_Tab01";
constexpr const char* kFriendDetailsTab = "Btn_Tab02";

// Rows hold no link to the box, so they look it up here at each use. The result is null while the
// screen or its friend page is absent, and it points into the page, so it should not be kept.
ZuUIL_Community_FriendInfoBox* FriendPageBox() {
    ZuUIL_Community* screen = ZuUIManager::Instance().p_communityUI();
    ZuUIL_CommunityPart_Friend* page = screen ? screen->p_partFriend() : nullptr;
    return page ? &page->p_box() : nullptr;
}

// The number only tells the rows apart in the scene: Find walks the children by index and does not
// read these names.
std::string FriendRowName(std::size_t i) { return "Row_" + std::to_string(i); }

void FriendBoxTab(pf::SceneObject& box, const char* name, float x) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    pf::SceneObject* tab = Hit<pf::ui::Sprite>(box, name, x, 200, 160, 50, 12)->gameObject();
    Place(*tab, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(13);
    // Both captions sit on the same spot and Find gives them the same text key, so a tab change
    // alters the look and not the wording.
    Caption(*tab, "Label_Selected", 0, 0, 14);
    Caption(*tab, "Label_UnSelected", 0, 0, 14);
    ZuUIL_Tab::Build(*tab, 15);
}

} // namespace

// ---------------------------------------------------------------- the row

void ZuUIL_Community_FriendItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    auto* back = root.AddComponent<pf::ui::Sprite>();
    back->SetDimensions(560, 90);
    back->SetDepth(6);
    // The collider matches the 560 by 90 background, so the whole row takes the click that _Init
    // binds to the row object itself. Change both sizes together.
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(560.f, 90.f, 0.f));
    pf::SceneObject* selected = Place(root, "Sprite_Selected", 0, 0);
    selected->AddComponent<pf::ui::Sprite>()->SetDepth(7);
    selected->SetActive(false);
    Place(root, "Sprite_Rank", -230, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(8);
    Place(root, "Sprite_TournamentTitle", -100, 25)->AddComponent<pf::ui::Sprite>()->SetDepth(8);
    Caption(root, "Label_NicName", -60, 0, 9);
    Caption(root, "Label_FinalConnection", 180, 0, 9);
    root.AddComponent<ZuUIL_Community_FriendItem>();
}

void ZuUIL_Community_FriendItem::_Init() {
    // SetData calls this at each binding. Without the guard every rebinding would search the
    // children and register the click again. The children must exist before the first call, as
    // there is no second search.
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* self = gameObject();
    _selected = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Sprite_Selected"));
    ZuObjectFinder::FindComponent(self, "Label_NicName", _nickname, false);
    ZuObjectFinder::FindComponent(self, "Label_FinalConnection", _lastLogin, false);
    ZuObjectFinder::FindComponent(self, "Sprite_TournamentTitle", _title, false);
    ZuObjectFinder::FindComponent(self, "Sprite_Rank", _league, false);
    pf::Ref<ZuUIL_Community_FriendItem> me(this);
    ZuUIButton::EventClick(self, [me] {
        if (me) me->Touched();
    });
}

void ZuUIL_Community_FriendItem::SetData(const std::any& data) {
    _Init();
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing, and it needs exactly a FriendInformation.
    const auto* info = std::any_cast<FriendInformation>(&data);
    if (!info) {
        // With no friend stored, Touched does nothing and RedrawMarks keeps the mark off.
        _info.reset();
        SetSelected(false);
        return;
    }
    _info = *info;
    const ZuUIL_Community_FriendInfoBox* box = FriendPageBox();
    SetSelected(box && box->IsMarked(info->friendUserNum));
    community::ShowResearcherTitle(_title.Get(), info->researcherTitleCode);
    community::ShowNickname(_nickname.Get(), info->nickname);
    ZuUIComponent::SetLabel(_lastLogin.Get(), community::ElapsedText(info->lastLoginDtm));
    community::ShowLeagueIcon(_league.Get(), info->league, info->isBatch);
}

void ZuUIL_Community_FriendItem::SetSelected(bool selected) {
    if (pf::SceneObject* mark = _selected.Get()) mark->SetActive(selected);
}

// The mark object's own active flag is the only record of the selection; the row keeps no separate
// copy that could drift from it.
bool ZuUIL_Community_FriendItem::p_isSelected() const { return _selected && _selected->ActiveSelf(); }

// The row does not change its own mark here. The box decides, and its RedrawMarks sets the mark if
// the touch was accepted.
void ZuUIL_Community_FriendItem::Touched() {
    if (!_info) return;
    if (ZuUIL_Community_FriendInfoBox* box = FriendPageBox()) box->SetFriendItem(*_info);
}

// ---------------------------------------------------------------- a chosen friend's row

void ZuUIL_Community_RemoveUserItem::Find(pf::SceneObject* row, std::function<void(std::int64_t)> onCancel) {
    _row = pf::Ref<pf::SceneObject>(row);
    if (!row) return;
    ZuObjectFinder::FindComponent(row, "Label_NicName", _nickname, false);
    // The button holds the row's number, not the row: the rows may move in memory.
    ZuUIButton::EventClick(row, "Btn_Delete", [userNum = _userNum, onCancel = std::move(onCancel)] {
        // Zero stands for nobody, so a click on an unfilled row is ignored. The number goes by
        // value because the callback leads to Show, which overwrites *userNum while the call is
        // still running.
        if (onCancel && *userNum) onCancel(*userNum);
    });
}

// Writes through the shared number, so the click handler bound once in Find follows whichever
// friend the row now shows. A null user sets it to zero and hides the row.
void ZuUIL_Community_RemoveUserItem::Show(const FriendInformation* user) {
    *_userNum = user ? user->friendUserNum : 0;
    ZuUIComponent::SetActive(_row.Get(), user != nullptr);
    if (user) community::ShowNickname(_nickname.Get(), user->nickname);
}

// ---------------------------------------------------------------- the friend box

void ZuUIL_Community_FriendInfoBox::BuildTemplate(pf::SceneObject& box) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    FriendBoxTab(box, kFriendDeleteTab, -90);
    FriendBoxTab(box, kFriendDetailsTab, 90);
    pf::SceneObject* info = Place(box, "UserInfo", 0, 0);
    Caption(*info, "Label_InfoTitle", 0, 150, 12);
    Caption(*info, "Label_InfoNoData", 0, 0, 12);
    community::BuildUserCard(*Place(*info, "Info", 0, 20), "Label_LvCount");
    Button(*info, "Button_Delete", 0, -150, 12);
    pf::SceneObject* conservation = Place(box, "Conservation", 0, 0);
    Caption(*conservation, "Label_DeleteTitle", 0, 150, 12);
    Caption(*conservation, "Label_NoData", 0, 0, 12);
    pf::SceneObject* list = Place(*conservation, "SelectList", 0, 60);
    for (std::size_t i = 0; i < ROW_COUNT; ++i) {
        // Rows step down by 40. With five rows the last is at -160 in the list, which itself sits
        // at 60, so it lands at -100 and stays above the button at -150.
        pf::SceneObject* row = Place(*list, FriendRowName(i).c_str(), 0, -40.f * static_cast<float>(i));
        Caption(*row, "Label_NicName", -60, 0, 13);
        dw::templates::Hit<pf::ui::Sprite>(*row, "Btn_Delete", 120, 0, 60, 36, 13);
    }
    Button(*conservation, "Button_DeleteAll", 0, -150, 12);
}

void ZuUIL_Community_FriendInfoBox::Find(pf::SceneObject* box, ZuUIL_CommunityPart_Friend* page) {
    _page = pf::Ref<ZuUIL_CommunityPart_Friend>(page);
    if (!box) return;
    // The callbacks reach the box through its page, which owns it.
    const pf::Ref<ZuUIL_CommunityPart_Friend> owner(page);
    ZuUIManager& ui = ZuUIManager::Instance();
    for (const auto& [name, key, deletion] : {std::tuple{kFriendDeleteTab, "SB_CM_017", true},
                                              std::tuple{kFriendDetailsTab, "SB_CM_020", false}}) {
        // The deletion flag is copied into the handler, since the handler outlives the temporary
        // list this loop walks.
        pf::SceneObject* tab = ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_Community_FriendTab, box, name,
                                                         [owner, deletion = deletion] {
                                                             if (!owner) return;
                                                             if (deletion) owner->p_box().DeleteMode();
                                                             else owner->p_box().Init();
                                                         });
        // A missing tab loses only its own captions; the loop still sets up the other one.
        if (!tab) continue;
        ui.SetUILabel(tab, "Label_Selected", key, true);
        ui.SetUILabel(tab, "Label_UnSelected", key, true);
    }
    _infoBox = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(box, "UserInfo"));
    _deleteBox = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(box, "Conservation"));
    if (pf::SceneObject* info = _infoBox.Get()) {
        ui.SetUILabel(info, "Label_InfoTitle", "SB_CM_057", true);
        ui.SetUILabel(info, "Label_InfoNoData", "SB_CM_050", true);
        _infoNoData = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(info, "Label_InfoNoData"));
        _infoPanel = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(info, "Info"));
        // This label name must equal the one BuildTemplate gives to BuildUserCard.
        _card.Find(_infoPanel.Get(), "Label_LvCount");
        if (pf::SceneObject* button = ZuUIButton::EventClick(info, "Button_Delete", [owner] {
                if (owner) owner->p_box().DeleteShown();
            }))
            ui.SetUILabel(button, "Label", "SB_CM_024", true);
    }
    if (pf::SceneObject* deletion = _deleteBox.Get()) {
        ui.SetUILabel(deletion, "Label_NoData", "SB_CM_050", true);
        ZuObjectFinder::FindComponent(deletion, "Label_DeleteTitle", _deleteTitle, false);
        _deleteNoData = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(deletion, "Label_NoData"));
        _selectList = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(deletion, "SelectList"));
        if (pf::SceneObject* list = _selectList.Get())
            for (int i = 0; i < list->transform()->ChildCount(); ++i) {
                pf::SceneObject* row = list->transform()->GetChild(i)->gameObject();
                // Child order becomes row order, and SetRemoveUI puts _chosen[i] into _rows[i].
                // Rows are appended without clearing, so Find expects to run once for a box.
                _rows.emplace_back();
                _rows.back().Find(row, [owner](std::int64_t userNum) {
                    if (owner) owner->p_box().Unchoose(userNum);
                });
            }
        // Too few rows do not stop the box. With three rows and five chosen friends the title
        // counts five and five are sent for deletion, but only three names are seen, hence the log
        // entry.
        if (_rows.size() < ROW_COUNT)
            ZuLogger::LogError("[Community] the deletion box holds " + std::to_string(_rows.size()) +
                               " rows, fewer than the friends it can choose");
        if (pf::SceneObject* button = ZuUIButton::EventClick(deletion, "Button_DeleteAll", [owner] {
                if (owner) owner->p_box().DeleteChosen();
            }))
            ui.SetUILabel(button, "Label", "SB_CM_030", true);
    }
}

// The answer depends on the mode, so a mode switch must set _deleteMode before it calls
// RedrawMarks.
bool ZuUIL_Community_FriendInfoBox::IsMarked(std::int64_t userNum) const {
    if (_deleteMode) return _choice.IsChosen(userNum);
    return _shown && _shown->friendUserNum == userNum;
}

// Clears both the choice and the shown friend before the redraw, so no row stays marked. Clicking
// the details tab runs this too and therefore drops the friend on display.
void ZuUIL_Community_FriendInfoBox::Init() {
    ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_Community_FriendTab, kFriendDetailsTab);
    _deleteMode = false;
    _choice.Clear();
    _chosen.clear();
    ZuUIComponent::SetActive(_deleteBox.Get(), false);
    ZuUIComponent::SetActive(_infoBox.Get(), true);
    ShowDetails(std::nullopt);
    RedrawMarks();
}

// Unlike Init, this does not select a tab button, so a caller other than the tab's click handler
// would leave the tabs as they were.
void ZuUIL_Community_FriendInfoBox::DeleteMode() {
    _shown.reset();
    ZuUIComponent::SetActive(_infoBox.Get(), false);
    _deleteMode = true;
    ZuUIComponent::SetActive(_deleteBox.Get(), true);
    _choice.Clear();
    _chosen.clear();
    SetRemoveUI();
    RedrawMarks();
}

void ZuUIL_Community_FriendInfoBox::SetFriendItem(const FriendInformation& user) {
    if (_deleteMode) {
        // Read before Toggle, which changes the answer. _choice holds the numbers and _chosen the
        // full records for the names, and both must change together: with 11 and 12 chosen,
        // touching 11 leaves 12, and touching 13 then gives 12, 13.
        const bool wasChosen = _choice.IsChosen(user.friendUserNum);
        // A sixth friend is ignored without a word.
        if (!_choice.Toggle(user.friendUserNum)) return;
        if (wasChosen)
            std::erase_if(_chosen, [&](const FriendInformation& f) { return f.friendUserNum == user.friendUserNum; });
        else
            _chosen.push_back(user);
        SetRemoveUI();
    } else {
        ShowDetails(user);
    }
    RedrawMarks();
}

void ZuUIL_Community_FriendInfoBox::Unchoose(std::int64_t userNum) {
    // A number that is not chosen changes nothing and causes no redraw.
    if (!_choice.IsChosen(userNum)) return;
    _choice.Remove(userNum);
    std::erase_if(_chosen, [userNum](const FriendInformation& f) { return f.friendUserNum == userNum; });
    SetRemoveUI();
    RedrawMarks();
}

// A null user also forgets the shown friend, so DeleteShown has nothing to send. The card is then
// hidden, not redrawn.
void ZuUIL_Community_FriendInfoBox::ShowDetails(const std::optional<FriendInformation>& user) {
    _shown = user;
    ZuUIComponent::SetActive(_infoPanel.Get(), user.has_value());
    ZuUIComponent::SetActive(_infoNoData.Get(), !user.has_value());
    if (user) _card.Draw(*user);
}

void ZuUIL_Community_FriendInfoBox::SetRemoveUI() {
    const std::size_t count = _chosen.size();
    ZuUIComponent::SetActive(_selectList.Get(), count > 0);
    ZuUIComponent::SetActive(_deleteNoData.Get(), count == 0);
    // With two chosen friends and five rows, rows 0 and 1 get a friend and rows 2 to 4 get null
    // and hide. Show reads the pointer only during the call, so later changes to _chosen do no
    // harm.
    for (std::size_t i = 0; i < _rows.size(); ++i) _rows[i].Show(i < count ? &_chosen[i] : nullptr);
    ZuUIComponent::SetLabel(_deleteTitle.Get(), LocalizationDB::StringFormat("SB_CM_029", std::to_string(count)));
}

// Reaches just the rows the view holds now; a row bound later asks IsMarked in its own SetData.
void ZuUIL_Community_FriendInfoBox::RedrawMarks() {
    ZuUIL_CommunityPart_Friend* page = _page.Get();
    if (!page) return;
    for (ZuUIL_Community_FriendItem* item : page->Items())
        item->SetSelected(item->p_info() && IsMarked(item->p_info()->friendUserNum));
}

void ZuUIL_Community_FriendInfoBox::DeleteShown() {
    if (_deleteMode || !_shown) return;
    // The handler keeps a reference to the page and not to this box, which is a member of the page
    // and goes with it. The flag tells Deleted which mode sent the request, as the mode may have
    // changed by the time of the reply.
    community::DeleteFriends({_shown->friendUserNum}, [page = _page] {
        if (page) page->p_box().Deleted(true);
    });
}

void ZuUIL_Community_FriendInfoBox::DeleteChosen() {
    // Needs deletion mode and at least one chosen friend, so an empty request is not sent.
    if (!_deleteMode || _choice.Count() == 0) return;
    community::DeleteFriends(_choice.Users(), [page = _page] {
        if (page) page->p_box().Deleted(false);
    });
}

void ZuUIL_Community_FriendInfoBox::Deleted(bool fromDetails) {
    // The box that sent the request resets; the list is redrawn first, so
    // the marks follow the reset box.
    if (fromDetails) {
        _shown.reset();
    } else {
        _choice.Clear();
        _chosen.clear();
    }
    if (ZuUIL_CommunityPart_Friend* page = _page.Get()) page->SetUI();
    // Only the mode that sent the request is redrawn, and only if it is still open. If the player
    // deletes from details and switches to deletion mode before the reply, the choice begun there
    // is kept.
    if (fromDetails) {
        if (!_deleteMode) ShowDetails(std::nullopt);
    } else if (_deleteMode) {
        SetRemoveUI();
    }
    RedrawMarks();
}

// ---------------------------------------------------------------- the page

void ZuUIL_CommunityPart_Friend::BuildPage(pf::SceneObject& page) {
    using dw::templates::Place;
    pf::SceneObject* view = Place(page, "ScrollView", -300, -20);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetDepth(5);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    // The region is 580 wide for rows of 560, which leaves 10 on each side.
    clip->SetBaseClipRegion({0.f, 0.f, 580.f, 440.f});
    Place(*view, "Grid", 0, 200)->AddComponent<pf::ui::Grid>()->arrangement = pf::ui::Grid::Arrangement::Vertical;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
    ZuUIL_Community_FriendInfoBox::BuildTemplate(*Place(page, "FriendInfoBox", 320, 0));
}

void ZuUIL_CommunityPart_Friend::_Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false);
    // The view makes its rows from this template, and Items later asks for the same row type.
    if (ZuUIScrollView* view = _scrollView.Get()) view->SetTemplate(ZuUIL_Community_FriendItem::TEMPLATE_NAME);
    ZuObjectFinder::FindComponent(go, "Label_ListTitle", _title, false);
    _noData = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Label_ListNoData"));
    ZuUIManager::Instance().SetUILabel(go, "Label_ListNoData", "SB_CM_049", true);
    // The page passes itself so that the box's button handlers can reach the box through it and
    // test that it still exists.
    _box.Find(ZuObjectFinder::FindChild(go, "FriendInfoBox"), this);
    // Before the first reply the title counts none.
    SetTitle(0);
}

void ZuUIL_CommunityPart_Friend::_ChangePart() {
    // Comes first because the lines below use the box and the references that _Init fills.
    Init();
    _hasData = false;
    _box.Init();
    // Until the reply the placeholder stands in for the list, so friends from an earlier visit are
    // not shown as current.
    ZuUIComponent::SetActive(_noData.Get(), true);
    if (ZuUIScrollView* view = _scrollView.Get()) ZuUIComponent::SetActive(view->gameObject(), false);
    pf::Ref<ZuUIL_CommunityPart_Friend> self(this);
    // The reply hands over no list; SetUI reads it from ZuPlayerInfo. If the page is gone by then,
    // nothing is drawn.
    community::LoadFriends([self] {
        if (!self) return;
        self->_hasData = true;
        self->SetUI();
    });
}

void ZuUIL_CommunityPart_Friend::SetUI() {
    Init();
    const auto& friends = ZuPlayerInfo::Get().p_listFriends;
    ZuUIComponent::SetActive(_noData.Get(), friends.empty());
    if (ZuUIScrollView* view = _scrollView.Get()) {
        ZuUIComponent::SetActive(view->gameObject(), !friends.empty());
        // The list is passed on even when empty, so the hidden view is told of the change too.
        view->SetData(friends, true, false);
    }
    SetTitle(friends.size());
}

void ZuUIL_CommunityPart_Friend::SetTitle(std::size_t count) {
    ZuUIComponent::SetLabel(_title.Get(), LocalizationDB::StringFormat("SB_CM_016", std::to_string(count)));
}

std::vector<ZuUIL_Community_FriendItem*> ZuUIL_CommunityPart_Friend::Items() const {
    ZuUIScrollView* view = _scrollView.Get();
    if (!view) return {};
    // Having no view and having no item list both give an empty vector, so RedrawMarks can loop
    // without a test.
    return view->GetItemList<ZuUIL_Community_FriendItem>(false).value_or(std::vector<ZuUIL_Community_FriendItem*>{});
}
