/*
 * Lists the requests a player has received and sends the answers to them, from one row or for the
 * whole list. The page draws from the list ZuPlayerInfo holds: _ChangePart asks for a load whose
 * reply runs UpdateList, and UpdateList hands the list to the scroll view. A row keeps its own
 * copy of the request it shows, and Answer sends that copy. Answer and RefuseAll leave the page as
 * it is and pass RedrawRequestPage along, so what is drawn follows the held list and not the
 * click.
 */
#include "features/social/community/ZuUIL_CommunityPart_Request.h"

#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/PlayModeExtension.h"
#include "features/social/community/ZuCommunityActions.h"
#include "features/social/community/ZuUIL_Community.h"
#include "features/social/community/ZuCommunityRules.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::PlayMode;
using Duskwarden::Model::PlayModeExtension;
using Duskwarden::Model::RequestInformation;
using Duskwarden::Model::RequestType;
using Duskwarden::Model::RequestTypeExtension;

// Every reply redraws the page the screen holds now.
void RedrawRequestPage() {
    // Looked up when the reply comes rather than captured when the answer is sent, so a screen
    // closed or rebuilt in between is no problem: with no screen or no page, nothing is drawn.
    ZuUIL_Community* screen = ZuUIManager::Instance().p_communityUI();
    if (ZuUIL_CommunityPart_Request* page = screen ? screen->p_partRequest() : nullptr) page->UpdateList();
}

} // namespace

// ---------------------------------------------------------------- the row

void ZuUIL_Community_RequestItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    auto* back = root.AddComponent<pf::ui::Sprite>();
    back->SetDimensions(900, 90);
    back->SetDepth(6);
    // _Init finds these children by name, so a name changed here must change there too, or that
    // label or button stays unbound.
    Caption(root, "Label_Tag", -380, 20, 8);
    Caption(root, "Label_Desc", -150, 0, 8);
    Caption(root, "Label_Time", 120, 0, 8);
    Button(root, "Btn_Y", 260, 0, 7);
    Button(root, "Btn_N", 380, 0, 7);
    root.AddComponent<ZuUIL_Community_RequestItem>();
}

void ZuUIL_Community_RequestItem::_Init() {
    // SetData calls this on each bind, so the flag keeps the lookups and click hookups to one pass
    // per row. The copy constructor passes on only the base, so a copied row starts with the flag
    // false and binds its own children.
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Label_Desc", _desc, false);
    ZuObjectFinder::FindComponent(self, "Label_Tag", _tag, false);
    ZuObjectFinder::FindComponent(self, "Label_Time", _time, false);
    ZuUIManager& ui = ZuUIManager::Instance();
    // The click handlers hold a reference they can test, not a bare this, because a click handler
    // may outlive the row.
    pf::Ref<ZuUIL_Community_RequestItem> me(this);
    if (pf::SceneObject* yes = ZuUIButton::EventClick(self, "Btn_Y", [me] {
            if (me) me->Answer(true);
        }))
        ui.SetUILabel(yes, "Label", "SB_CM_003", true);
    if (pf::SceneObject* no = ZuUIButton::EventClick(self, "Btn_N", [me] {
            if (me) me->Answer(false);
        }))
        ui.SetUILabel(no, "Label", "SB_CM_004", true);
}

void ZuUIL_Community_RequestItem::SetData(const std::any& data) {
    _Init();
    // The pointer form of any_cast gives null for an empty any or another type, where the
    // reference form would throw.
    const auto* info = std::any_cast<RequestInformation>(&data);
    if (!info) {
        // Clearing _info also disarms the buttons, since Answer returns at once without it;
        // blanking the labels alone would leave the previous request answerable.
        _info.reset();
        for (pf::ui::Label* label : {_desc.Get(), _tag.Get(), _time.Get()}) ZuUIComponent::SetLabel(label, "");
        return;
    }
    // Copied because Answer needs the request at some later click, when the caller's data may be
    // gone.
    _info = *info;
    // The sender's name is another player's text: drawn, never read as markup.
    const std::string sender = pf::ui::Markup::EscapeSymbols(info->senderNickname);
    // Only a game invitation names a play mode; for the other kinds GetLabel receives an empty
    // string in its place.
    const std::string mode =
        info->requestType == RequestType::GAME_INVITE ? PlayModeExtension::GetName(static_cast<PlayMode>(info->mode))
                                                      : std::string();
    ZuUIComponent::SetLabel(_tag.Get(), RequestTypeExtension::GetTitle(info->requestType));
    ZuUIComponent::SetLabel(_desc.Get(), RequestTypeExtension::GetLabel(info->requestType, sender, mode));
    ZuUIComponent::SetLabel(_time.Get(), community::ElapsedText(info->addDtm));
}

void ZuUIL_Community_RequestItem::Answer(bool accept) {
    if (!_info) return;
    community::AnswerReceived(*_info, accept, RedrawRequestPage);
}

// ---------------------------------------------------------------- the page

void ZuUIL_CommunityPart_Request::BuildPage(pf::SceneObject& page) {
    using dw::templates::Button;
    using dw::templates::Place;
    pf::SceneObject* view = Place(page, "ScrollView", 0, -20);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    // The row template puts its sprite at depth 6 and its texts and buttons at 7 and 8, above this
    // panel's 5. The clip width of 940 leaves 40 over the row's 900.
    clip->SetDepth(5);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, 940.f, 400.f});
    Place(*view, "Grid", 0, 180)->AddComponent<pf::ui::Grid>()->arrangement = pf::ui::Grid::Arrangement::Vertical;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
    Button(page, "Button_Delete", 380, 240, 12);
}

void ZuUIL_CommunityPart_Request::_Init() {
    pf::SceneObject* go = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false);
    // Set before UpdateList can pass any data, because the view needs to know which template its
    // rows are made from.
    if (ZuUIScrollView* view = _scrollView.Get()) view->SetTemplate(ZuUIL_Community_RequestItem::TEMPLATE_NAME);
    ui.SetUILabel(go, "Label_Title", "SB_CM_007", true);
    ui.SetUILabel(go, "Label_NoData", "SB_CM_014", true);
    _noData = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Label_NoData"));
    pf::Ref<ZuUIL_CommunityPart_Request> self(this);
    if (pf::SceneObject* button = ZuUIButton::EventClick(go, "Button_Delete", [self] {
            if (self) self->RefuseAll();
        })) {
        // Kept only when the button was found. Otherwise _refuseAll stays empty, EnableRefuseAll
        // does nothing and p_isRefuseAllEnabled answers false.
        _refuseAll = pf::Ref<ZuUIButton>(button->GetComponent<ZuUIButton>());
        ui.SetUILabel(button, "Label", "SB_CM_054", true);
    }
}

void ZuUIL_CommunityPart_Request::_ChangePart() {
    Init();
    // The waiting state (notice on, refuse-all off) is set before the load is asked for. Done
    // after it, this could undo the redraw of a reply that came at once.
    _hasData = false;
    ZuUIComponent::SetActive(_noData.Get(), true);
    EnableRefuseAll(false);
    pf::Ref<ZuUIL_CommunityPart_Request> self(this);
    community::LoadReceived([self] {
        if (!self) return;
        self->_hasData = true;
        self->UpdateList();
    });
}

void ZuUIL_CommunityPart_Request::UpdateList() {
    // Replies reach this method from outside through RedrawRequestPage, so it makes sure itself
    // that the page is bound.
    Init();
    const auto& received = ZuPlayerInfo::Get().p_listReceiveRequests;
    // One flag drives all three parts, so they can't disagree: with 3 requests the view and the
    // button are on and the notice is off; once the list is down to 0, all of that flips.
    const bool any = !received.empty();
    if (ZuUIScrollView* view = _scrollView.Get()) {
        ZuUIComponent::SetActive(view->gameObject(), any);
        // An empty list is never handed to the view, which is hidden instead and keeps its old
        // rows until the next list arrives.
        if (any) view->SetData(received, true, false);
    }
    EnableRefuseAll(any);
    ZuUIComponent::SetActive(_noData.Get(), !any);
}

void ZuUIL_CommunityPart_Request::RefuseAll() { community::RejectAllReceived(RedrawRequestPage); }

void ZuUIL_CommunityPart_Request::EnableRefuseAll(bool enable) {
    if (ZuUIButton* button = _refuseAll.Get()) button->Enable(enable);
}

bool ZuUIL_CommunityPart_Request::p_isRefuseAllEnabled() const {
    // Read back from the button's look rather than from a flag kept here; a button that was not
    // found counts as disabled.
    ZuUIButton* button = _refuseAll.Get();
    return button && !button->IsGrayScale();
}
