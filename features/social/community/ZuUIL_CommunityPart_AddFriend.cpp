/*
 * Runs the page where the player looks up a user by nickname, sends a request to that user or to a
 * recommended one, and cancels requests already sent. Opening the page resets it and asks for the
 * sent requests; the reply then picks a recommendation and fills the list from ZuPlayerInfo.
 * Sending and cancelling go through the community actions, whose callbacks redraw from the same
 * kept lists. Those callbacks can come after the page is gone, so they hold a pf::Ref and test it,
 * or look the page up afresh.
 */
#include "features/social/community/ZuUIL_CommunityPart_AddFriend.h"

#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/social/community/ZuCommunityActions.h"
#include "features/social/community/ZuUIL_Community.h"
#include "features/social/community/ZuCommunityRules.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::FriendInformation;
using Duskwarden::Model::RequestInformation;

// Shared by BuildPage, which creates the field, and _Init, which finds it, so the two names cannot
// drift apart.
constexpr const char* kAddFriendInput = "Input_NickName";

// Looked up at each use, because a list row and the result card keep no pointer to their page.
// Null while there is no community screen or it has no such page.
ZuUIL_CommunityPart_AddFriend* AddFriendPage() {
    ZuUIL_Community* screen = ZuUIManager::Instance().p_communityUI();
    return screen ? screen->p_partAddFriend() : nullptr;
}

// An OK box with the text of `key`; `closed` however it closes.
void AddFriendBox(const char* key, std::function<void()> closed) {
    dw::IMessageBox* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box) {
        // With no box to close, the follow-up runs at once; otherwise the caller's next step, such
        // as hiding the result card, would be lost.
        if (closed) closed();
        return;
    }
    box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, [closed = std::move(closed)](ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
        if (closed) closed();
    });
}

std::optional<std::int64_t> AddFriendOwnNum() {
    const auto& user = ZuPlayerInfo::Get().p_user();
    // No user loaded gives an empty value, which equals no user number, so the own-number test in
    // Apply is then false.
    if (!user) return std::nullopt;
    return user->userNum;
}

} // namespace

// ---------------------------------------------------------------- a sent request

void ZuUIL_Community_AddFriendItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    auto* back = root.AddComponent<pf::ui::Sprite>();
    // The row is 560 wide, 20 less than the 580 of the page's clip region, so it is not cut at the
    // sides.
    back->SetDimensions(560, 90);
    back->SetDepth(6);
    Place(root, "Sprite_Rank", -230, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(8);
    Place(root, "Sprite_TournamentTitle", -100, 25)->AddComponent<pf::ui::Sprite>()->SetDepth(8);
    Caption(root, "Label_NicName", -60, 0, 9);
    Caption(root, "Label_FinalConnection", 120, 0, 9);
    Place(*Hit<pf::ui::Sprite>(root, "Btn_Cancel", 230, 0, 80, 50, 8)->gameObject(), "Label", 0, 0)
        ->AddComponent<pf::ui::Label>()
        ->SetDepth(9);
    root.AddComponent<ZuUIL_Community_AddFriendItem>();
}

void ZuUIL_Community_AddFriendItem::_Init() {
    // SetData calls this for every record the row is given; the guard keeps the button from being
    // wired a second time.
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Label_NicName", _nickname, false);
    ZuObjectFinder::FindComponent(self, "Label_FinalConnection", _age, false);
    ZuObjectFinder::FindComponent(self, "Sprite_TournamentTitle", _title, false);
    ZuObjectFinder::FindComponent(self, "Sprite_Rank", _league, false);
    pf::Ref<ZuUIL_Community_AddFriendItem> me(this);
    ZuUIButton::EventClick(self, "Btn_Cancel", [me] {
        if (me) me->Cancel();
    });
}

void ZuUIL_Community_AddFriendItem::SetData(const std::any& data) {
    _Init();
    // The pointer form of any_cast gives null instead of throwing when the data is of another
    // type. It must hold exactly a RequestInformation.
    const auto* info = std::any_cast<RequestInformation>(&data);
    if (!info) {
        // Forgetting the old request makes Cancel do nothing, so a press cannot cancel the request
        // the row held before.
        _info.reset();
        return;
    }
    // A copy, so the row can still name its request after the kept list has been replaced.
    _info = *info;
    community::ShowResearcherTitle(_title.Get(), info->researcherTitleCode);
    community::ShowNickname(_nickname.Get(), info->nickname);
    // Despite the label's name this is the age of the request, counted from addDtm, not the user's
    // last log-in.
    ZuUIComponent::SetLabel(_age.Get(), community::ElapsedText(info->addDtm));
    community::ShowLeagueIcon(_league.Get(), info->league, info->isBatch);
}

void ZuUIL_Community_AddFriendItem::Cancel() {
    if (!_info) return;
    // The callback captures nothing of the row, since redrawing the list may reuse or remove it;
    // it asks for the page that exists when the answer comes.
    community::CancelSentRequest(*_info, [] {
        if (ZuUIL_CommunityPart_AddFriend* page = AddFriendPage()) page->SendListUI();
    });
}

// ---------------------------------------------------------------- the result card

void ZuUIL_Community_SearchInfo::BuildTemplate(pf::SceneObject& card) {
    // The same level count name is passed to Find below; change both together.
    community::BuildUserCard(card, "Label_LevelCount");
    dw::templates::Button(card, "Button_Apply", 0, -110, 12);
}

// Must run before UpdateUI. A null card is kept as an empty root, so p_isShown then answers false
// and no button is wired.
void ZuUIL_Community_SearchInfo::Find(pf::SceneObject* card, std::function<void()> onApply) {
    _root = pf::Ref<pf::SceneObject>(card);
    if (!card) return;
    _card.Find(card, "Label_LevelCount");
    _apply = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(card, "Button_Apply", std::move(onApply)));
    if (pf::SceneObject* apply = _apply.Get()) ZuUIManager::Instance().SetUILabel(apply, "Label", "SB_CM_009", true);
}

void ZuUIL_Community_SearchInfo::UpdateUI(const std::optional<FriendInformation>& info, std::function<void()> call) {
    // Both values are replaced even when there is no user, so neither an earlier user nor an
    // earlier follow-up can be used by a later Apply.
    _info = info;
    _call = std::move(call);
    if (!info) {
        Hide();
        return;
    }
    ZuUIComponent::SetActive(_root.Get(), true);
    _card.Draw(*info);
    ZuUIComponent::SetActive(_apply.Get(), true);
}

// Hides the widgets but keeps _info and _call. Apply relies on this: its callback hides the card
// first and runs _call afterwards.
void ZuUIL_Community_SearchInfo::Hide() { ZuUIComponent::SetActive(_root.Get(), false); }

// Reads the card's own active flag, so a card left shown on a page that is itself hidden still
// answers true.
bool ZuUIL_Community_SearchInfo::p_isShown() const { return _root && _root->ActiveSelf(); }

void ZuUIL_Community_SearchInfo::Apply() {
    if (!_info) return;
    ZuUIL_CommunityPart_AddFriend* page = AddFriendPage();
    // Holds the page rather than the card: the card is a plain member of the page and lives
    // exactly as long, so one test of owner covers both.
    const pf::Ref<ZuUIL_CommunityPart_AddFriend> owner(page);
    // Compares a number with an optional, so an unknown own number does not match and the request
    // goes on to be sent.
    if (_info->friendUserNum == AddFriendOwnNum()) {
        AddFriendBox("SB_CM_058", [owner] {
            if (owner) owner->p_searchInfo().Hide();
        });
        return;
    }
    community::SendFriendRequest(*_info, [owner] {
        if (!owner) return;
        // The kept list has changed by now, so it is redrawn first; then the card goes, and _call
        // brings back the hint that Search had hidden. Without that last step the result area
        // would stay bare.
        owner->SendListUI();
        ZuUIL_Community_SearchInfo& card = owner->p_searchInfo();
        card.Hide();
        if (card._call) card._call();
    });
}

// ---------------------------------------------------------------- the page

void ZuUIL_CommunityPart_AddFriend::BuildPage(pf::SceneObject& page) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    Caption(page, "Label_Search", -300, 240, 12);
    // A sprite forms the field's touch area, and the field itself writes into a child label, which
    // is why the label is created here and handed over by reference.
    pf::SceneObject* input = Hit<pf::ui::Sprite>(page, kAddFriendInput, -320, 190, 360, 60, 11)->gameObject();
    input->AddComponent<pf::ui::InputField>()->label =
        pf::Ref<pf::ui::Label>(Place(*input, "Label", 0, 0)->AddComponent<pf::ui::Label>());
    input->GetComponent<pf::ui::InputField>()->label->SetDepth(12);
    Button(page, "Btn_Search", -80, 190, 11, false);
    Caption(page, "Label_Result", -300, 130, 12);
    Caption(page, "Label_Empty", -300, 40, 12);
    ZuUIL_Community_SearchInfo::BuildTemplate(*Place(page, "UserInfo", -300, 40));
    Caption(page, "Label_RecommendTitle", -300, -110, 12);
    Caption(page, "Label_RecommendEmpty", -300, -180, 12);
    pf::SceneObject* recommend = Place(page, "Recommend_Item", -340, -180);
    Place(*recommend, "Sprite_Rank", -100, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(12);
    Place(*recommend, "Sprite_TournamentTitle", 0, 25)->AddComponent<pf::ui::Sprite>()->SetDepth(12);
    Caption(*recommend, "Label_NicName", 0, 0, 13);
    Button(page, "Btn_Request", -120, -180, 11);
    pf::SceneObject* view = Place(page, "ScrollView", 300, -20);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetDepth(5);
    // Soft clipping confines the rows to the region set below, 580 by 420, so a longer list
    // scrolls inside it instead of running over the page.
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, 580.f, 420.f});
    Place(*view, "Grid", 0, 190)->AddComponent<pf::ui::Grid>()->arrangement = pf::ui::Grid::Arrangement::Vertical;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
}

void ZuUIL_CommunityPart_AddFriend::_Init() {
    pf::SceneObject* go = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.SetUILabel(go, "Label_RecommendTitle", "SB_CM_033", true);
    // This label and "Label_NoData" are made by ZuUIL_Community::BuildTemplate, not by BuildPage.
    ui.SetUILabel(go, "Label_ListTitle", "SB_CM_035", true);
    ui.SetUILabel(go, "Label_Search", "SB_CM_056", true);
    ui.SetUILabel(go, "Label_Result", "SB_CM_036", true);
    ui.SetUILabel(go, "Label_Empty", "SB_CM_040", true);
    ui.SetUILabel(go, "Label_NoData", "SB_CM_038", true);
    ui.SetUILabel(go, "Label_RecommendEmpty", "SB_CM_037", true);
    _goEmpty = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Label_Empty"));
    _goListEmpty = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Label_NoData"));
    _goRecommendEmpty = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Label_RecommendEmpty"));
    ZuObjectFinder::FindComponent(go, kAddFriendInput, _input, false);
    // Read once and kept, because ResetInput puts this prompt back at every opening and after
    // every successful search.
    _emptyNickName = LocalizationDB::StringFormat("SB_CM_039");
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false);
    // The row template is named here so that it is in place before SendListUI hands over the first
    // records.
    if (ZuUIScrollView* view = _scrollView.Get()) view->SetTemplate(ZuUIL_Community_AddFriendItem::TEMPLATE_NAME);
    _recommendCard = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Recommend_Item"));
    if (pf::SceneObject* card = _recommendCard.Get()) {
        ZuObjectFinder::FindComponent(card, "Sprite_Rank", _recommendLeague, false);
        ZuObjectFinder::FindComponent(card, "Sprite_TournamentTitle", _recommendTitle, false);
        ZuObjectFinder::FindComponent(card, "Label_NicName", _recommendNickname, false);
    }
    pf::Ref<ZuUIL_CommunityPart_AddFriend> self(this);
    // The card's button comes back through the page: the handler tests the page reference, then
    // calls Apply on the card inside it.
    _searchInfo.Find(ZuObjectFinder::FindChild(go, "UserInfo"), [self] {
        if (self) self->_searchInfo.Apply();
    });
    ZuUIButton::EventClick(go, "Btn_Search", [self] {
        if (self) self->Search();
    });
    if (pf::SceneObject* request = ZuUIButton::EventClick(go, "Btn_Request", [self] {
            if (self) self->RequestRecommend();
        }))
        ui.SetUILabel(request, "Label", "SB_CM_034", true);
}

// Puts the page into its empty state before asking for data. The answer may come late or not at
// all, and until then no result or recommendation of an earlier visit may show.
void ZuUIL_CommunityPart_AddFriend::_ChangePart() {
    Init();
    _hasData = false;
    ResetInput();
    ZuUIComponent::SetActive(_goListEmpty.Get(), true);
    ShowSearchEmpty(true);
    _searchInfo.Hide();
    ZuUIComponent::SetActive(_recommendCard.Get(), false);
    pf::Ref<ZuUIL_CommunityPart_AddFriend> self(this);
    community::LoadSent([self] {
        if (!self) return;
        // Set only here, so a request that does not call back leaves p_hasData false for this
        // opening.
        self->_hasData = true;
        // DrawRecommend picks the user and SetRecommendInfo shows the pick, so their order
        // matters.
        self->DrawRecommend();
        self->SetRecommendInfo();
        self->SendListUI();
    });
}

void ZuUIL_CommunityPart_AddFriend::_ClosePart() {
    // Clears the icon and name of the recommendation, and the same on the result card.
    // _recommendFriend itself stays, but the next opening hides its card until a new pick has been
    // made.
    if (pf::ui::Sprite* league = _recommendLeague.Get()) league->SetSpriteName("");
    ZuUIComponent::SetLabel(_recommendNickname.Get(), "");
    _searchInfo.Blank();
}

void ZuUIL_CommunityPart_AddFriend::ResetInput() {
    if (pf::ui::InputField* input = _input.Get()) {
        // Sets the prompt as well as clearing the typed text, so the field is back to how it
        // looked at opening.
        input->SetDefaultText(_emptyNickName);
        input->SetValue("");
    }
}

void ZuUIL_CommunityPart_AddFriend::ShowSearchEmpty(bool show) { ZuUIComponent::SetActive(_goEmpty.Get(), show); }

void ZuUIL_CommunityPart_AddFriend::DrawRecommend() {
    // The namespace is spelled out because the member of the same name would otherwise be found
    // first. The pick is kept, so the request button acts on the very user the card shows.
    _recommendFriend = community::DrawRecommend(ZuPlayerInfo::Get().p_listRecommends);
}

void ZuUIL_CommunityPart_AddFriend::SetRecommendInfo() {
    Init();
    const bool shown = _recommendFriend.has_value();
    // Exactly one of the hint and the card is switched on, according to whether there is a pick.
    ZuUIComponent::SetActive(_goRecommendEmpty.Get(), !shown);
    ZuUIComponent::SetActive(_recommendCard.Get(), shown);
    // Must stay ahead of the lines below, which read the optional without testing it.
    if (!shown) return;
    community::ShowNickname(_recommendNickname.Get(), _recommendFriend->nickname);
    community::ShowLeagueIcon(_recommendLeague.Get(), _recommendFriend->league, _recommendFriend->isBatch);
    community::ShowResearcherTitle(_recommendTitle.Get(), _recommendFriend->researcherTitleCode);
}

void ZuUIL_CommunityPart_AddFriend::SendListUI() {
    Init();
    // Reads the kept list and asks the server for nothing, so call it after an action has changed
    // that list. When the last of the sent requests is cancelled, the hint comes on and the list
    // is hidden.
    const auto& sent = ZuPlayerInfo::Get().p_listSendRequests;
    ZuUIComponent::SetActive(_goListEmpty.Get(), sent.empty());
    if (ZuUIScrollView* view = _scrollView.Get()) {
        ZuUIComponent::SetActive(view->gameObject(), !sent.empty());
        // An empty list is not handed over; the rows of the previous one stay in the view, which
        // has just been hidden.
        if (!sent.empty()) view->SetData(sent, true, false);
    }
}

void ZuUIL_CommunityPart_AddFriend::Search() {
    Init();
    // The earlier result is taken away before the search starts, so one that finds nobody ends
    // with the hint showing and not with the last user found.
    ShowSearchEmpty(true);
    _searchInfo.Hide();
    // A page without the field searches for an empty name, which is left to SearchUser to judge.
    const std::string nickname = _input ? _input->Value() : std::string();
    pf::Ref<ZuUIL_CommunityPart_AddFriend> self(this);
    // SearchUser keeps to the nickname rules and refuses the player's own name.
    community::SearchUser(nickname, [self](const FriendInformation& found) {
        if (!self) return;
        self->ShowSearchEmpty(false);
        // This handler becomes the card's _call and runs after a request to the found user has
        // gone through, when the card is hidden again.
        self->_searchInfo.UpdateUI(found, [self] {
            if (self) self->ShowSearchEmpty(true);
        });
        // Cleared only once a user is found, so a nickname that led nowhere stays in the field to
        // be corrected.
        self->ResetInput();
    });
}

void ZuUIL_CommunityPart_AddFriend::RequestRecommend() {
    // Without a pick the button does nothing, and the optional is not read while empty.
    if (!_recommendFriend) return;
    pf::Ref<ZuUIL_CommunityPart_AddFriend> self(this);
    community::SendFriendRequest(*_recommendFriend, [self] {
        if (!self) return;
        // Picks anew before showing; the other way round, the card would still carry the user just
        // asked. The sent list follows, as it now holds the new request.
        self->DrawRecommend();
        self->SetRecommendInfo();
        self->SendListUI();
    });
}
