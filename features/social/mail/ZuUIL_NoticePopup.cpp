/*
 * Shows the promotion notices as a column of tabs beside one picture, with up to two link buttons
 * placed over it. _SetData asks the server until an answer has come, OnNotices turns that answer
 * into tabs, and ShowUI opens the first. A tab click goes through OnClickTab to TabAction, which
 * sets the buttons and starts loading the picture. A link button goes through RunLink to a web
 * page, the support desk or another screen. The index into promotions ties it together: it numbers
 * the tabs, is kept by their click handlers and marks the selected notice.
 */
#include "features/social/mail/ZuUIL_NoticePopup.h"

#include <optional>
#include <utility>

#include "core/app/CoreSupportDesk.h"
#include "core/app/Roles.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuTextureLoader.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/social/events/ZuUIL_EventPopup.h"
#include "features/social/mail/ZuNoticeLinks.h"
#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/api/NoticeApi.h"
#include "net/api/RequestDelegate.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUITabButton.h"

using Duskwarden::Model::NoticeType;

namespace {

pf::SceneObject* NoticeChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

// The name is how a tab is found again: OnNotices gives it, ShowUI activates number 0 by it and
// OnClickTab searches the grid for it. The first tab is "Promosion_0"; the spelling matters only
// in that all three share this function.
std::string NoticeTabName(std::size_t index) { return "Promosion_" + std::to_string(index); }

} // namespace

// The object names given here are the ones _OnCreate and OnNotices search for, so both sides must
// change together.
void ZuUIL_NoticePopup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    // A panel of its own, which takes the popups' next depth when shown, so
    // the popup draws and takes touches above the lobby's screens and bar.
    root.AddComponent<pf::ui::Panel>();
    // The notice's picture in the middle, the tabs in a column on its left.
    auto* picture = Place(root, "Texture_Notice", 90, -10, pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    picture->SetDimensions(800, 450);
    // The picture lies at depth 1, under the link buttons at 5 and their captions at 6, so the
    // buttons can stand on top of it.
    picture->SetDepth(1);
    auto* grid = Place(root, "Grid", -520, 200, pf::TemplateRoot::UI)->AddComponent<pf::ui::Grid>();
    grid->arrangement = pf::ui::Grid::Arrangement::Vertical;
    grid->cellWidth = 200.f;
    // A tab is 60 high, so a cell of 70 leaves a gap of 10 between neighbours.
    grid->cellHeight = 70.f;
    // The tab template hides once copied and takes no cell.
    grid->hideInactive = true;
    // The template tab is a child of the grid itself, the same parent its copies get in OnNotices.
    pf::SceneObject* tab =
        Hit<pf::ui::Sprite>(*grid->gameObject(), "Btn_TabButton", 0, 0, 200, 60, 5, pf::TemplateRoot::UI)->gameObject();
    Caption(*tab, "Label", 0, 0, 6);
    // The chosen tab's marker, with the title it shows while chosen.
    Caption(*NoticeChild(*tab, "Selected"), "Label_Select", 0, 0, 7);
    NoticeChild(*tab, "NewIcon");
    // Each notice places its buttons where its picture shows them.
    for (const auto& [button, label] : {std::pair{"Btn_NoticeEvent1", "Label_NoticeEvent1"},
                                        std::pair{"Btn_NoticeEvent2", "Label_NoticeEvent2"}})
        Caption(*Hit<pf::ui::Sprite>(root, button, 0, -180, 200, 80, 5, pf::TemplateRoot::UI)->gameObject(), label, 0, 0,
                6);
    // The popup base closes on this button; without it only the back key would.
    Hit<pf::ui::Sprite>(root, "Button_Close", 420, 260, 60, 60, 10);
    root.AddComponent<ZuUIL_NoticePopup>();
}

void ZuUIL_NoticePopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    pf::Transform* t = self->transform();
    _goBtnNotice_1 = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(t, "Btn_NoticeEvent1"));
    _goBtnNotice_2 = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(t, "Btn_NoticeEvent2"));
    _lblBtnNotice_1 = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(t, "Label_NoticeEvent1", true));
    _lblBtnNotice_2 = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(t, "Label_NoticeEvent2", true));
    _texNotice = pf::Ref<pf::ui::TextureWidget>(ZuUIComponent::FindComponent<pf::ui::TextureWidget>(t, "Texture_Notice", true));
    _grid = pf::Ref<pf::ui::Grid>(ZuUIComponent::FindComponent<pf::ui::Grid>(t, "Grid", true));
    _goOrgTabButton = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(t, "Btn_TabButton"));
    // The loader is a component of the popup's own object, added here and not by the template.
    _textureLoader = pf::Ref<ZuTextureLoader>(self->AddComponent<ZuTextureLoader>());
    pf::Ref<ZuUIL_NoticePopup> me(this);
    if (pf::SceneObject* b = _goBtnNotice_1.Get()) {
        ZuUIButton::EventClick(b, [me] {
            if (me) me->OnClickButton(true);
        });
        // Hidden until SetButtonFormat places it for a notice, so no button without a link shows
        // while the notices are still loading.
        b->SetActive(false);
    }
    if (pf::SceneObject* b = _goBtnNotice_2.Get()) {
        ZuUIButton::EventClick(b, [me] {
            if (me) me->OnClickButton(false);
        });
        b->SetActive(false);
    }
}

// The data passed in is ignored. Once an answer has arrived, showing the same popup again reuses
// its notices and tabs without a new request.
void ZuUIL_NoticePopup::_SetData(const std::any& /*data*/) {
    if (_fetched) {
        ShowUI();
        return;
    }
    // The answer comes later, perhaps after the popup has gone, so the callback checks this
    // reference first.
    pf::Ref<ZuUIL_NoticePopup> me(this);
    NoticeApi::RequestNotice(NoticeType::PROMOTION, [me](const NoticeApi::NoticeResult& result) {
        if (me) me->OnNotices(result.notices);
    });
}

void ZuUIL_NoticePopup::OnNotices(const std::vector<Notice>& notices) {
    // An empty answer counts as fetched too: shown again, the popup goes to ShowUI, which closes
    // it, and no second request is sent.
    _fetched = true;
    // The player's state receives the whole answer, while promotions below keeps the PROMOTION
    // notices alone.
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->p_promotionNotice = notices;
    promotions.clear();
    // The tabs' click handlers hold positions in this list, so it must not be reordered or
    // shortened once they are built.
    for (const Notice& notice : notices)
        if (notice.type == NoticeType::PROMOTION) promotions.push_back(notice);
    if (promotions.empty()) {
        Close();
        return;
    }
    pf::SceneObject* org = _goOrgTabButton.Get();
    pf::ui::Grid* grid = _grid.Get();
    for (std::size_t i = 0; i < promotions.size() && org && grid; ++i) {
        pf::SceneObject* tab = pf::Instantiate(org, grid->transform());
        // A failed copy is skipped but its number is not reused: if tab 1 is missing,
        // "Promosion_2" still opens promotions[2].
        if (!tab) continue;
        tab->SetName(NoticeTabName(i));
        tab->transform()->SetLocalPosition(pf::Vector3(0.f, 0.f, 0.f));
        tab->SetActive(true);
        pf::Ref<ZuUIL_NoticePopup> me(this);
        // The index is captured by value, so each tab keeps its own number after the loop moves
        // on.
        ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_Notice, tab, tab->Name(), [me, i] {
            if (me) me->OnClickTab(i);
        });
        ZuUIComponent::SetLabel(tab->transform(), "Label", promotions[i].title);
        // The title is written twice because the chosen tab shows it in a label of its own, inside
        // the "Selected" marker.
        ZuUIComponent::SetLabel(tab->transform(), "Label_Select", promotions[i].title);
        // A notice is new while its image hash is not in the user's configuration, so the same
        // notice with another picture hash counts as new again.
        if (pf::SceneObject* mark = ZuUIComponent::FindChildObject(tab->transform(), "NewIcon"))
            mark->SetActive(!ZuUserConfig::Instance().IsExistNotice(promotions[i].imageHash));
    }
    // Hidden after the copying and before Reposition; with hideInactive set, the grid then gives
    // the template no cell and the first copy takes the top place.
    if (org) org->SetActive(false);
    if (grid) grid->Reposition();
    ShowUI();
}

void ZuUIL_NoticePopup::ShowUI() {
    // OnNotices has already ruled out an empty list, but a repeated showing comes here straight
    // from _SetData, and promotions[0] below needs at least one notice.
    if (promotions.empty()) {
        Close();
        return;
    }
    // Reopening goes back to the first tab, whichever was chosen before. The hash is recorded as
    // seen in OnClickTab, not in this method.
    ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_Notice, NoticeTabName(0));
    _selected = 0;
    TabAction(promotions[0]);
}

void ZuUIL_NoticePopup::OnClickTab(std::size_t index) {
    if (index >= promotions.size()) return;
    _selected = index;
    TabAction(promotions[index]);
    // Stores the same hash that OnNotices tests, so the mark stays away when the tabs are next
    // built. The tabs already on screen are not built again, which is why the mark is also hidden
    // by hand below.
    ZuUserConfig::Instance().AddNotice(promotions[index].imageHash);
    if (pf::ui::Grid* grid = _grid.Get())
        if (pf::SceneObject* tab = ZuUIComponent::FindChildObject(grid->transform(), NoticeTabName(index)))
            if (pf::SceneObject* mark = ZuUIComponent::FindChildObject(tab->transform(), "NewIcon")) mark->SetActive(false);
}

void ZuUIL_NoticePopup::TabAction(const Notice& notice) {
    // The buttons are set before the loader is checked, so the links work even when no picture can
    // be loaded.
    SetButtonFormat(notice);
    ZuTextureLoader* loader = _textureLoader.Get();
    if (!loader) return;
    pf::Ref<ZuUIL_NoticePopup> me(this);
    // The picture arrives through the callback, possibly after the popup has gone. This method
    // does not clear the previous picture; SetMainTexture replaces it when the callback comes.
    StartRoutine(loader->LoadTexture(
        notice,
        [me](pf::Texture2D* texture) {
            if (me) me->SetMainTexture(texture);
        },
        false));
}

void ZuUIL_NoticePopup::SetButtonFormat(const Notice& notice) {
    // Shows one button, moves it to the notice's position and writes its text. The position
    // replaces the template's (0, -180) and is relative to the button's parent, not to the
    // picture.
    auto place = [](pf::SceneObject* button, pf::ui::Label* label, const std::string& text, int x, int y) {
        if (!button) return;
        button->SetActive(true);
        button->transform()->SetLocalPosition(pf::Vector3(static_cast<float>(x), static_cast<float>(y), 0.f));
        ZuUIComponent::SetLabel(label, text);
    };
    pf::SceneObject* first = _goBtnNotice_1.Get();
    pf::SceneObject* second = _goBtnNotice_2.Get();
    // buttonValue works as the number of buttons: 0 hides both, 1 places the first and hides the
    // second, 2 places both. Hiding is needed because the objects are shared by all tabs and may
    // still show the previous notice's buttons.
    switch (notice.buttonValue) {
    case 0:
        if (first) first->SetActive(false);
        if (second) second->SetActive(false);
        break;
    case 1:
        place(first, _lblBtnNotice_1.Get(), notice.firstButtonInText, notice.posXButtonFirst, notice.posYButtonFirst);
        if (second) second->SetActive(false);
        break;
    case 2:
        place(first, _lblBtnNotice_1.Get(), notice.firstButtonInText, notice.posXButtonFirst, notice.posYButtonFirst);
        place(second, _lblBtnNotice_2.Get(), notice.secondButtonInText, notice.posXButtonSecond,
              notice.posYButtonSecond);
        break;
    default: break;
    }
}

void ZuUIL_NoticePopup::SetMainTexture(pf::Texture2D* texture) {
    pf::ui::TextureWidget* widget = _texNotice.Get();
    if (!widget) return;
    // The old picture is dropped first, so a null texture leaves the widget blank instead of
    // showing another notice's picture.
    widget->SetMainTexture(nullptr);
    if (!texture) return;
    widget->SetMainTexture(texture);
    // Switched off and on only after the new texture is set; this also leaves the widget active if
    // it was hidden before.
    widget->gameObject()->SetActive(false);
    widget->gameObject()->SetActive(true);
}

void ZuUIL_NoticePopup::OnClickButton(bool first) {
    // The link is read at the moment of the click, so the handlers set in _OnCreate serve
    // whichever tab is selected.
    const Notice* notice = p_selectedNotice();
    if (!notice) return;
    RunLink(first ? notice->linkInformationButtonFirst : notice->linkInformationButtonSecond, first);
}

void ZuUIL_NoticePopup::RunLink(const std::string& link, bool first) {
    const ZuNoticeLinks::LinkAction action = ZuNoticeLinks::Classify(link, first);
    switch (action.kind) {
    case ZuNoticeLinks::LinkKind::None: return;
    case ZuNoticeLinks::LinkKind::OpenWeb: pf::Application::OpenURL(action.url); return;
    // The page needs a key issued by the server: it is requested first, and the page opens from
    // the callback. The popup stays open meanwhile.
    case ZuNoticeLinks::LinkKind::OpenWebWithKey: {
        // The callback outlives this call and its action, so it takes a copy of the address. It
        // uses nothing of the popup and still works if that has closed.
        const std::string url = action.url;
        dw::endpoint::ShowLoading();
        RequestDelegate::request<TransferKey>(
            Tolvane::Http::HttpRequestFactory::Get(ApiConstants::Url("/ombrel/registration/issue")),
            [url](std::optional<RequestDelegateError> error, std::optional<TransferKey> key) {
                // Runs before the outcome is looked at, so the loading display shown above is
                // taken down on failure as well as on success.
                dw::endpoint::HideLoading();
                // An answer without a key is treated like an error: the message box appears and no
                // page opens.
                if (error || !key) {
                    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
                        box->ShowMessageFromGameText(KEY_FAILED, ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
                    return;
                }
                const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
                // Without a player or a user the nickname is empty and the address is still filled
                // in.
                const std::string nickname = player && player->p_user() ? player->p_user()->nickname : std::string();
                const std::string filled = ZuNoticeLinks::FillKey(url, key->key, nickname);
                // FillKey can answer with an empty address, in which case no page is opened.
                if (!filled.empty()) pf::Application::OpenURL(filled);
            });
        return;
    }
    case ZuNoticeLinks::LinkKind::Jump: break;
    }
    // The other kinds have returned by now. A Jump must come with its jump filled in, since it is
    // read here without a check.
    const ZuNoticeLinks::Jump jump = *action.jump;
    if (jump.supportDesk) {
        if (auto* desk = dw::RoleOf<dw::CoreSupportDesk>()) {
            // An empty section name leads to the general FAQ list. The pointer itself must not be
            // null, as its first character is read directly.
            if (*jump.faqSection)
                desk->ShowFAQSection(jump.faqSection);
            else
                desk->ShowFAQs();
        }
        // Returns without closing, so the popup is still there when the player leaves the support
        // desk.
        return;
    }
    // Either order leaves the popup closed on the new screen; the pass
    // archive is opened after the close so its own popups come on top.
    if (jump.closesFirst) {
        // The order also matters to _Close, which reads the current screen: closing first lets it
        // see the one the popup was opened over.
        Close();
        ZuUIManager::Instance().ChangeScene(jump.scene, jump.part);
    } else {
        ZuUIManager::Instance().ChangeScene(jump.scene, jump.part);
        Close();
    }
}

void ZuUIL_NoticePopup::_Close() {
    // The widget lets go of its texture before the unload, so that it no longer keeps the picture
    // in use.
    if (pf::ui::TextureWidget* widget = _texNotice.Get()) widget->SetMainTexture(nullptr);
    pf::Resources::UnloadUnusedAssets();
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player) return;
    // On the first lobby visit with an attendance event running, the event popup follows this one
    // and CheckRewardAsset is not called here. In the other cases the reward check follows at
    // once.
    if (ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_Lobby && player->isFirstLobby &&
        player->IsActiveAttendanceEvent()) {
        if (auto* event = ZuUIPopupManager::Instance().p_event()) event->SetData(std::any());
        return;
    }
    player->CheckRewardAsset();
}
