/*
 * Runs the mailbox screen and its row cell. Entering the screen requests the list, UpdateMails()
 * sorts it and hands it to the scroll view, and a row's confirm button calls back into the screen,
 * which opens a popup whose buttons receive, delete or follow a link. After a successful read,
 * delete or receive the list is requested again instead of being edited locally, so the server's
 * state is what the rows show. Replies and popup buttons can come after the screen is gone, so
 * their closures hold a pf::Ref and test it before use.
 */
#include "features/social/mail/ZuUIL_MailBox.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

#include "core/app/CoreResources.h"
#include "core/app/CoreSupportDesk.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsTexts.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ErrorType.h"
#include "features/social/SocialListView.h"
#include "features/social/mail/ZuMailBoxTexts.h"
#include "features/social/mail/ZuUIL_MailBoxRewardPopup.h"
#include "features/social/popups/ZuUIL_RewardPopup.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "net/api/EndpointApi.h"
#include "net/api/MailApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Format.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Mail;
using Duskwarden::Model::MailStatus;
using Duskwarden::Model::MailType;
using Duskwarden::Model::ProvideResult;

namespace {

// Every mail request shows the loading overlay; its reply hides it first.
template <class T, class F>
void MailBoxSend(MailApi::RequestPtr request, F onReply) {
    dw::endpoint::ShowLoading();
    RequestDelegate::request<T>(std::move(request), [onReply = std::move(onReply)](
                                                        std::optional<RequestDelegateError> error,
                                                        std::optional<T> result) mutable {
        // Hiding has to come before onReply: many handlers send the next request from inside it,
        // which shows the overlay again, and a later hide would take that one away.
        dw::endpoint::HideLoading();
        onReply(std::move(error), std::move(result));
    });
}

void MailBoxLogError(const char* what, const RequestDelegateError& error) {
    ZuLogger::LogError(std::string("[MailBox] ") + what + ": " + error.message);
}

// Null while the lobby's global UI does not exist, so callers test the result.
ZuUIL_LobbyGlobalUI_NaviBar* MailBoxNaviBar() {
    auto* global = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    return global ? global->p_lobbyNaviBar() : nullptr;
}

bool MailBoxIsHttps(const std::string& link) {
    constexpr std::string_view scheme = "https://";
    // Refuses the bare scheme and also keeps link[i] in range in the loop below.
    if (link.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(link[i])) != scheme[i]) return false;
    return true;
}

bool MailBoxGrantsAnything(const ProvideResult& result) {
    return result.goods || result.rouletteGoods || result.character || result.characterSkin || result.invenGoods ||
           !result.results.empty() || !result.rewardResults.empty();
}

} // namespace

// ---------------------------------------------------------------- screen

void ZuUIL_MailBox::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    // The child names are lookup keys: _OnCreate() finds the widgets by the same strings, so a
    // rename has to be made in both places.
    Caption(root, "Label_Title", -400, 300, 12);
    Caption(root, "Label_Empty", 0, 0, 12);
    BuildSocialRecyclingListView(root, ROW_HEIGHT);
    root.AddComponent<ZuUIL_MailBox>();
}

void ZuUIL_MailBox::_OnCreate() {
    pf::SceneObject* go = gameObject();
    ZuUIComponent::SetLabel(go->transform(), "Label_Title", LocalizationDB::Dynamic("LOBBY_COLLAPSED_03"));
    ZuObjectFinder::FindComponent(go, "Label_Empty", _emptyLabel, false);
    ZuUIComponent::SetLabel(_emptyLabel.Get(), LocalizationDB::Dynamic("우편함이 비었습니다."));
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false);
    // Set once here, before the first request, so the list knows which row to build when data
    // arrives.
    if (ZuUIScrollView* list = _scrollView.Get()) list->SetTemplate(ITEM_TEMPLATE);
}

// No list is carried over from an earlier visit: each entry asks the server anew.
void ZuUIL_MailBox::_ChangeScene(ZuE_UI_PART /*part*/) { RequestMailData(); }

void ZuUIL_MailBox::_CloseScene() {
    // The list may have changed the player's new-post flag during the visit, so the red dot is
    // refreshed on the way out.
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = MailBoxNaviBar()) bar->RefreshRedDot();
}

void ZuUIL_MailBox::RequestMailData() {
    pf::Ref<ZuUIL_MailBox> self(this);
    MailBoxSend<MailApi::MailsResult>(MailApi::mails(), [self](std::optional<RequestDelegateError> error,
                                                               std::optional<MailApi::MailsResult> result) {
        if (!self) return;
        // Switched on before the error check, and UpdateMails() switches it off only for a list
        // with mails. A failed request, a missing result and an empty list therefore all leave the
        // text showing.
        if (pf::ui::Label* empty = self->_emptyLabel.Get()) ZuUIComponent::SetActive(empty->gameObject(), true);
        if (error) {
            MailBoxLogError("mails", *error);
            return;
        }
        if (!result) return;
        if (!result->mails) ZuLogger::LogError("[MailBox] the mail list reply carries no list; shown as empty");
        self->UpdateMails(std::move(result->mails).value_or(std::vector<Mail>{}));
    });
}

void ZuUIL_MailBox::UpdateMails(std::vector<Mail> mails) {
    _mailList = std::move(mails);
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // The empty list is still given to the scroll view, so rows of deleted mails go away. The
    // empty label is not switched on here; that is done by RequestMailData() before this call.
    if (_mailList.empty()) {
        ZuLogger::Debug("[UpdateMails] mailList is null");
        if (player) player->SetNewPostArrived(false);
        if (ZuUIScrollView* list = _scrollView.Get()) list->SetData(_mailList, false, false);
        return;
    }
    if (pf::ui::Label* empty = _emptyLabel.Get()) ZuUIComponent::SetActive(empty->gameObject(), false);
    const bool anyUnread = std::any_of(_mailList.begin(), _mailList.end(),
                                       [](const Mail& mail) { return mail.status == MailStatus::UNREAD; });
    if (player) player->SetNewPostArrived(anyUnread);
    // Has to come before SetData(), since the view is given _mailList in the order it has now.
    ZuMailBoxTexts::SortMails(_mailList);
    if (ZuUIScrollView* list = _scrollView.Get()) list->SetData(_mailList, false, false);
}

void ZuUIL_MailBox::Read(const Mail& mail) {
    pf::Ref<ZuUIL_MailBox> self(this);
    // The mail is captured by value. The argument can be a row's own _info, which the reload
    // overwrites when that row is bound again.
    MailBoxSend<MailApi::MailsResult>(MailApi::read(mail.mailNum), [self, mail](
                                                                       std::optional<RequestDelegateError> error,
                                                                       std::optional<MailApi::MailsResult>) {
        if (!self) return;
        if (error) {
            MailBoxLogError("read", *error);
            // A mail the server says has nothing attached is still the
            // player's to read or delete; only the list is refreshed.
            if (error->errorType == ErrorType::NO_ATTACHMENT_EXISTS) self->RequestMailData();
            return;
        }
        // The reload is only sent here, so the popup opens from the captured copy without waiting
        // for the new list.
        self->RequestMailData();
        self->NoticeMail(mail);
    });
}

void ZuUIL_MailBox::Delete(const Mail& mail) {
    pf::Ref<ZuUIL_MailBox> self(this);
    MailBoxSend<MailApi::MailsResult>(MailApi::delete_(mail.mailNum),
                                      [self](std::optional<RequestDelegateError> error,
                                             std::optional<MailApi::MailsResult>) {
                                          if (!self) return;
                                          // A failed delete is only logged; the rows stay as they
                                          // were, since nothing is removed before the server
                                          // agrees.
                                          if (error) {
                                              MailBoxLogError("delete", *error);
                                              return;
                                          }
                                          self->RequestMailData();
                                      });
}

void ZuUIL_MailBox::RecvAttachment(const Mail& mail) {
    pf::Ref<ZuUIL_MailBox> self(this);
    MailBoxSend<MailApi::RecvAttachmentResult>(
        MailApi::recvAttachment(mail.mailNum),
        [self, mail](std::optional<RequestDelegateError> error, std::optional<MailApi::RecvAttachmentResult> result) {
            // On an error nothing is granted and the list is not reloaded, so the mail stays in
            // the list.
            if (error) {
                MailBoxLogError("received", *error);
                return;
            }
            // The goods are the player's whether or not the screen is still there.
            ApplyProvideResult(result ? &result->provideResult : nullptr);
            if (!self) return;
            self->RequestMailData();
            // A reply that grants nothing (an attachment taken before) announces nothing.
            if (result && MailBoxGrantsAnything(result->provideResult)) self->ShowReceivedRewardPopup(mail);
        });
}

void ZuUIL_MailBox::ApplyProvideResult(const ProvideResult* result) {
    // Null is allowed because a reply can come without a result; the caller passes it on
    // unchecked.
    if (!result) return;
    // Nested results are applied first, so where both carry the same character or skin the outer
    // one is applied last. Each level also refreshes the goods bar: an outer result with two plain
    // nested ones refreshes it three times.
    for (const ProvideResult& nested : result->results) ApplyProvideResult(&nested);
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (player) {
        if (result->invenGoods && player->p_invenManager) player->p_invenManager->Update(*result->invenGoods, true);
        if (result->character) player->ChangeCharacterData(*result->character);
        if (result->characterSkin) player->ChangeCharacterSkinData(*result->characterSkin);
    }
    // Comes after the player has been updated, so the bar is refreshed against the new data.
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = MailBoxNaviBar()) bar->GoodsListRefresh();
}

void ZuUIL_MailBox::ShowReceivedRewardPopup(const Mail& mail) {
    // The text is built from the mail's attachment, not from the server's result, so without an
    // attachment there is nothing to announce.
    if (!mail.attachment) return;
    auto* popup = ZuUIPopupManager::Instance().p_reward<ZuUIL_RewardPopup>();
    if (!popup) return;
    const auto& goods = mail.attachment->goods;
    ZuUIL_RewardPopup::ZuRewardInfo info;
    const GoodsType type = goods.goodsType();
    // Characters and skins are announced by name alone with one fixed icon; other goods add their
    // amount and use their own sprite.
    if (type == GoodsType::CHARACTER || type == GoodsType::CHARACTER_SKIN) {
        // The particle is chosen after the name has been filled in, because in Korean its form
        // depends on the final sound of the word before it.
        info.description =
            Korean::ReplaceJosa(LocalizationDB::StringFormat("상품을받았습니다", GoodsTexts::GetName(goods)));
        info.spriteName = "Lobby_Shop_Characterpack_Icon";
        info.atlas = "LobbyUI_4th";
    } else {
        // The amount goes into its unit's format ("{0}개" -> "100개"); the
        // bare format would show its placeholder.
        const std::string named = pf::Format("{0} {1}", GoodsTexts::GetName(goods), GoodsTexts::GetAmount(goods));
        info.description = Korean::ReplaceJosa(LocalizationDB::StringFormat("상품을받았습니다", named));
        info.spriteName = GoodsTexts::GetSpriteName(goods).value_or(std::string());
        if (const auto atlas = GoodsTexts::GetSpriteAtlas(goods)) info.atlas = PfEnumTable(*atlas).ToString(*atlas);
    }
    // The popup receives a std::any, so the stored type has to stay exactly ZuRewardInfo; a cast
    // to another type would not match.
    popup->SetData(std::any(std::move(info)));
}

void ZuUIL_MailBox::FollowNoticeLink(const Mail& mail) {
    // A notice without a web link is shown from the support desk by its publishId. If no desk is
    // registered, nothing happens.
    if (mail.webLink.empty()) {
        if (auto* desk = dw::RoleOf<dw::CoreSupportDesk>()) desk->ShowSingleFAQ(mail.publishId);
        return;
    }
    // A refused link is logged and opens nothing; there is no fallback to the support desk.
    if (!MailBoxIsHttps(mail.webLink)) {
        ZuLogger::LogWarning("[MailBox] notice link refused (not https): " + mail.webLink);
        return;
    }
    pf::Application::OpenURL(mail.webLink);
}

void ZuUIL_MailBox::NoticeMail(const Mail& mail) {
    auto* popup = ZuUIPopupManager::Instance().p_mailBoxReward<ZuUIL_MailBoxRewardPopup>();
    if (!popup) return;
    const ZuMailBoxTexts::MailPopupContent content = ZuMailBoxTexts::PopupContentOf(mail);
    ZuUIL_MailBoxRewardPopup::ZuMailBoxRewardInfo info;
    info.p_title = content.title;
    info.p_desc = content.desc;
    info.p_count = content.count;
    info.p_sprName = content.spriteName;
    info.p_atlasType = content.atlas;
    pf::Ref<ZuUIL_MailBox> self(this);
    // Binds an action to this mail. The popup can outlive both the row and the screen, so each
    // closure owns a copy of the mail, and those that need the screen test self first. The link
    // closure holds no self and works without the screen. None gives an empty std::function, which
    // throws if it is called without a test.
    auto actionOf = [self, mail](ZuMailBoxTexts::MailAction action) -> std::function<void()> {
        switch (action) {
        case ZuMailBoxTexts::MailAction::FollowNoticeLink: return [mail] { FollowNoticeLink(mail); };
        case ZuMailBoxTexts::MailAction::Receive:
            return [self, mail] {
                if (self) self->RecvAttachment(mail);
            };
        case ZuMailBoxTexts::MailAction::Delete:
            return [self, mail] {
                if (self) self->Delete(mail);
            };
        case ZuMailBoxTexts::MailAction::None: break;
        }
        return {};
    };
    info.p_call_1 = actionOf(content.first);
    // Filled only for a patch notice, the one kind whose content names a second action.
    info.p_call_2 = actionOf(content.second);
    // Leaving the popup may still take a reward, never delete a mail.
    info.p_closeRunsFirst = content.first == ZuMailBoxTexts::MailAction::Receive;
    popup->SetData(std::any(std::move(info)));
}

// Shares the popup with notices; PopupContentOf() tells them apart by the mail's type and
// attachment.
void ZuUIL_MailBox::RewardMail(const Mail& mail) { NoticeMail(mail); }

// ---------------------------------------------------------------- cell

void ZuUIL_MailBox_Item::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    // Ten less than the row height, which leaves a gap between neighbouring rows.
    root.AddComponent<pf::ui::Sprite>()->SetDimensions(900, static_cast<int>(ZuUIL_MailBox::ROW_HEIGHT) - 10);
    Caption(root, "Label_Title", -100, 30, 8);
    Caption(root, "Label_Type", -300, 30, 8);
    Caption(root, "Label_Create", -100, -10, 8);
    Caption(root, "Label_Expired", -100, -40, 8);
    Place(root, "Icon", -380, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(7);
    Place(root, "Sprite_IsNew", -430, 40)->AddComponent<pf::ui::Sprite>()->SetDepth(9);
    Button(root, "Btn_Confirm", 350, 0, 10);
    root.AddComponent<ZuUIL_MailBox_Item>();
}

void ZuUIL_MailBox_Item::_Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Label_Title", _title, false);
    ZuObjectFinder::FindComponent(go, "Label_Type", _type, false);
    ZuObjectFinder::FindComponent(go, "Label_Create", _create, false);
    ZuObjectFinder::FindComponent(go, "Label_Expired", _expired, false);
    ZuObjectFinder::FindComponent(go, "Icon", _icon, false);
    _isNew = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_IsNew"));
    pf::Ref<ZuUIL_MailBox_Item> self(this);
    // The label is set only if the button was found. The handler holds a reference to the row, not
    // a raw pointer, so a click after the row is destroyed does nothing.
    if (pf::SceneObject* button = ZuUIButton::EventClick(go, "Btn_Confirm", [self] {
            if (self) self->OnClickConfirm();
        }))
        ZuUIComponent::SetLabel(button->transform(), "Label", LocalizationDB::Dynamic("확인"));
}

void ZuUIL_MailBox_Item::SetData(const std::any& data) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing, and such a row
    // is blanked.
    const auto* mail = std::any_cast<Mail>(&data);
    if (!mail) {
        Empty();
        return;
    }
    _info = *mail;
    _bound = true;
    // Read once, so the arrival and expiry texts of a row are measured from the same moment.
    const pf::DateTime now = pf::DateTime::UtcNow();
    // The mark is hidden for READ alone; any other status shows it.
    if (pf::SceneObject* isNew = _isNew.Get()) isNew->SetActive(mail->status != MailStatus::READ);
    ZuUIComponent::SetLabel(_type.Get(), Duskwarden::Model::MailTypeExtension::GetMailTypeLabel(mail->type));
    ZuUIComponent::SetLabel(_create.Get(), ZuMailBoxTexts::CreateTimeText(*mail, now));
    ZuUIComponent::SetLabel(_expired.Get(), ZuMailBoxTexts::ExpireTimeText(*mail, now));
    ZuUIComponent::SetLabel(_title.Get(), mail->GetTitle());
    pf::ui::Sprite* icon = _icon.Get();
    if (!icon) return;
    // Rows are reused, and Empty() may have switched the icon off for the previous data.
    icon->SetEnabled(true);
    const auto atlas = mail->GetAtlas();
    auto* resources = dw::RoleOf<dw::CoreResources>();
    // Null when there is no resource role, no atlas for this mail or a failed load; the sprite
    // name is then set without changing the atlas.
    pf::ui::Atlas* loaded = resources && atlas ? resources->LoadAtlas(PfEnumTable(*atlas).ToString(*atlas)) : nullptr;
    if (loaded)
        ZuUIComponent::SetSprite(icon, loaded, mail->GetSpriteName(), false);
    else
        ZuUIComponent::SetSprite(icon, mail->GetSpriteName(), false);
    // Runs after the sprite is set, since it measures that sprite. The width is fixed and the
    // height follows the aspect: a 200 x 100 sprite has aspect 2 and gets half the standard size
    // as height. The zero checks protect both divisions.
    if (mail->IsExistDimension())
        if (const pf::ui::SpriteData* sprite = icon->GetAtlasSprite(); sprite && sprite->width > 0 && sprite->height > 0) {
            const float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
            icon->SetDimensions(ICON_STANDARD_SIZE, static_cast<int>(ICON_STANDARD_SIZE / aspect));
        }
}

void ZuUIL_MailBox_Item::Empty() {
    _info = Mail{};
    // Without this a click on a blanked row would act on an empty mail, as OnClickConfirm() relies
    // on the flag.
    _bound = false;
    if (pf::SceneObject* isNew = _isNew.Get()) isNew->SetActive(false);
    for (const pf::Ref<pf::ui::Label>* label : {&_type, &_create, &_expired, &_title})
        ZuUIComponent::SetLabel(label->Get(), std::string());
    if (pf::ui::Sprite* icon = _icon.Get()) icon->SetEnabled(false);
}

void ZuUIL_MailBox_Item::OnClickConfirm() {
    if (!_bound) return;
    // Drops the click while the lobby reports that it is waiting, before any request or popup is
    // started.
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    ZuUIL_MailBox* box = ZuUIManager::Instance().p_mailbox<ZuUIL_MailBox>();
    if (!box) return;
    switch (_info.type) {
    case MailType::PATCH_NOTICE:
    case MailType::ETC_NOTICE:
        // An unread notice is first reported to the server, and Read() opens the popup once the
        // reply is in. One already read opens at once without a request.
        if (_info.status == MailStatus::UNREAD)
            box->Read(_info);
        else
            box->NoticeMail(_info);
        return;
    case MailType::NONE: return;
    // Other kinds open the popup directly and send no read request; the server first hears of them
    // when a popup button is used.
    default: box->RewardMail(_info); return;
    }
}
