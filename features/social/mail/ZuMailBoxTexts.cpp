/*
 * Turns mail records into what the mailbox displays, without touching a widget. Sorting works in
 * place on the caller's list, the two time texts take the current time as a parameter so that one
 * list can be drawn against one clock, and the popup content names its buttons as MailAction
 * values for the screen to bind to real calls.
 */
#include "features/social/mail/ZuMailBoxTexts.h"

#include <algorithm>

#include "core/text/LocalizationDB.h"
#include "data/model/GoodsTexts.h"
#include "platform/lib/Format.h"
#include "platform/lib/TimeSpan.h"

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Mail;
using Duskwarden::Model::MailType;

namespace ZuMailBoxTexts {

void SortMails(std::vector<Mail>& mails) {
    std::stable_sort(mails.begin(), mails.end(), [](const Mail& a, const Mail& b) {
        // Status outranks time: an unread mail that arrived at second 100 stands before a read one
        // from second 200.
        if (a.status != b.status) return static_cast<int>(a.status) < static_cast<int>(b.status);
        return a.createDtm.ToUnixTimeSeconds() > b.createDtm.ToUnixTimeSeconds();
    });
}

std::string CreateTimeText(const Mail& mail, pf::DateTime now) {
    // A creation time ahead of now gives a negative age, which passes none of the checks below and
    // ends as "Soon".
    const pf::TimeSpan age = now - mail.createDtm;
    const std::string desc = mail.GetMailTypeDesc();
    // The total picks the unit and a whole number is printed: 50 hours is about 2.08 days and
    // shows 2, while 90 minutes is 1.5 hours and shows 1.
    if (age.TotalDays() > 1)
        return pf::Format("{0}{1}  {2}", static_cast<int>(age.TotalDays()), LocalizationDB::MailCreateTime("Day"), desc);
    if (age.TotalHours() > 1)
        return pf::Format("{0}{1}  {2}", age.Hours(), LocalizationDB::MailCreateTime("Hour"), desc);
    if (age.TotalMinutes() > 1)
        return pf::Format("{0}{1}  {2}", age.Minutes(), LocalizationDB::MailCreateTime("Min"), desc);
    return pf::Format("{0}  {1}", LocalizationDB::MailCreateTime("Soon"), desc);
}

std::string ExpireTimeText(const Mail& mail, pf::DateTime now) {
    const pf::TimeSpan left = mail.expireDtm - now;
    // Here the localized text is itself the format and holds the place for the number, whereas the
    // arrival text joins number and unit.
    if (left.TotalDays() > 1)
        return pf::Format(LocalizationDB::MailExpireTime("Day"), static_cast<int>(left.TotalDays()));
    if (left.TotalHours() > 1) return pf::Format(LocalizationDB::MailExpireTime("Hour"), left.Hours());
    if (left.TotalMinutes() > 1) return pf::Format(LocalizationDB::MailExpireTime("Min"), left.Minutes());
    return LocalizationDB::MailExpireTime("Soon");
}

MailPopupContent PopupContentOf(const Mail& mail) {
    MailPopupContent content;
    content.title = mail.GetTitle();
    content.desc = mail.GetContent();
    content.atlas = ZuE_ATLAS_TYPE::LobbyUI;
    switch (mail.type) {
    // The only kind with two buttons; in the other cases second stays None.
    case MailType::PATCH_NOTICE:
        content.count = mail.subTitle;
        content.spriteName = "Common_Icon_Document";
        content.first = MailAction::FollowNoticeLink;
        content.second = MailAction::Receive;
        return content;
    case MailType::ETC_NOTICE:
        content.count = mail.subTitle;
        content.spriteName = "Common_Icon_Document";
        content.first = MailAction::Delete;
        return content;
    default: break;
    }
    // Nothing can be received without an attachment, so the one button offered is Delete. This
    // check also guards the dereference below.
    if (!mail.attachment) {
        content.count = mail.subTitle;
        content.first = MailAction::Delete;
        return content;
    }
    const auto& goods = mail.attachment->goods;
    content.count = GoodsTexts::GetNameWithAmount(goods);
    content.first = MailAction::Receive;
    // Compares the raw title field, not the GetTitle() text that the popup displays.
    if (mail.title == Mail::SystemLetterTitle) {
        content.spriteName = GoodsTexts::GetSpriteName(goods).value_or(std::string());
        return content;
    }
    content.spriteName = goods.goodsType() == GoodsType::ASSET
                             ? GoodsTexts::GetSpriteName(goods).value_or(std::string())
                             : std::string("Lobby_Mail_Icon_Giftbox");
    content.atlas = GoodsTexts::GetSpriteAtlas(goods);
    return content;
}

} // namespace ZuMailBoxTexts
