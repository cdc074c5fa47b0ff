#pragma once
// The mailbox screen (L_MailBox, template "UIL_MailBox"): the mails the
// server holds, unread first, one cell each ("UIL_MailBox_Item"); a mail
// opens in the mail popup, from which a notice's link is followed, a reward
// received or the mail deleted. The last list keeps the player's new-mail
// flag; closing the screen refreshes the navigation bar's red dots.
//
// Decided: the mail popup's back key never deletes a mail (only its delete
// button does), and a read refused with NO_ATTACHMENT_EXISTS (9240) is
// logged and refreshes the list instead of deleting the mail; a notice's web
// address opens only when it is an https address.
#include <any>
#include <string>
#include <vector>

#include "data/records/MailRecords.h"
#include "data/records/ProvideResult.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIScene.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ZuUIScrollView;
namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

class ZuUIL_MailBox : public ZuUIScene {
public:
    using Mail = Duskwarden::Model::Mail;

    static constexpr const char* TEMPLATE_NAME = "UIL_MailBox";
    static constexpr const char* ITEM_TEMPLATE = "UIL_MailBox_Item";
    // One mail row of the recycling list, its cell 10 shorter.
    static constexpr float ROW_HEIGHT = 130.f;
    static constexpr const char* COMMON_ICON_DOCUMENT = "Common_Icon_Document";
    static constexpr const char* COMMON_MAIL_ICON = "Common_Mail_Icon_01";
    static constexpr const char* ICON_GIFTBOX = "Lobby_Mail_Icon_Giftbox";
    static void BuildTemplate(pf::SceneObject& root);

    void RequestMailData();
    void Read(const Mail& mail);
    void Delete(const Mail& mail);
    void RecvAttachment(const Mail& mail);
    // Opens the mail popup for a notice or a reward.
    void NoticeMail(const Mail& mail);
    void RewardMail(const Mail& mail);
    // The granted goods reach the player's state, nested results first.
    static void ApplyProvideResult(const Duskwarden::Model::ProvideResult* result);
    void ShowReceivedRewardPopup(const Mail& mail);
    // A patch notice's link: its https web address in the browser, else the
    // support desk's FAQ entry.
    static void FollowNoticeLink(const Mail& mail);

    const std::vector<Mail>& p_mailList() const { return _mailList; }
    pf::ui::Label* p_emptyLabel() const { return _emptyLabel.Get(); }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

protected:
    void _OnCreate() override;
    void _ChangeScene(ZuE_UI_PART part) override;
    void _CloseScene() override;
    bool _OnBack() override { return false; }

private:
    void UpdateMails(std::vector<Mail> mails);

    pf::Ref<pf::ui::Label> _emptyLabel;
    pf::Ref<ZuUIScrollView> _scrollView;
    std::vector<Mail> _mailList;
};

// One mail cell: kind, arrival and expiry texts, title, icon, the "new"
// mark and the confirm button.
class ZuUIL_MailBox_Item : public ZuUIScrollViewItem {
public:
    static constexpr int ICON_STANDARD_SIZE = 70;

    ZuUIL_MailBox_Item() = default;
    ZuUIL_MailBox_Item(const ZuUIL_MailBox_Item& other) : ZuUIScrollViewItem(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    // Shows a Mail; anything else empties the cell, whose button then acts
    // on nothing.
    void SetData(const std::any& data) override;
    void OnClickConfirm();

    const Duskwarden::Model::Mail& p_info() const { return _info; }

protected:
    void _Init() override;
    void _Clear() override { Empty(); }

private:
    void Empty();

    Duskwarden::Model::Mail _info;
    bool _bound = false;
    pf::Ref<pf::ui::Label> _title;
    pf::Ref<pf::ui::Label> _type;
    pf::Ref<pf::ui::Label> _create;
    pf::Ref<pf::ui::Label> _expired;
    pf::Ref<pf::ui::Sprite> _icon;
    pf::Ref<pf::SceneObject> _isNew;
};
