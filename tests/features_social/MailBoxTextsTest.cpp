// The mailbox's order, its arrival and expiry texts, and which popup each
// kind of mail opens, with the text table empty (keys read as themselves).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "features/social/mail/ZuMailBoxTexts.h"
#include "platform/lib/DateTime.h"

namespace {

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::Mail;
using Duskwarden::Model::MailAttachment;
using Duskwarden::Model::MailStatus;
using Duskwarden::Model::MailType;
using ZuMailBoxTexts::MailAction;

// A fixed present that is handed to the text functions, so the ages and the times left in the
// tables are exact and do not depend on when the test runs.
const pf::DateTime kMailTextsNow = pf::DateTime::FromUnixTimeSeconds(1'800'000'000);

// Builds a notice that arrived the given number of seconds before the fixed present. It also
// expires at that present, so a test about expiry has to set its own date.
Mail MailAt(std::int64_t num, MailStatus status, std::int64_t secondsAgo) {
    Mail mail;
    mail.mailNum = num;
    mail.type = MailType::ETC_NOTICE;
    mail.status = status;
    mail.createDtm = kMailTextsNow.AddSeconds(-static_cast<double>(secondsAgo));
    mail.expireDtm = kMailTextsNow;
    return mail;
}

class MailBoxTextsTest : public ::testing::Test {
protected:
    // The table is static, so it is emptied on both sides of a test; the expected texts below are
    // the bare keys.
    void SetUp() override { LocalizationDB::localData.clear(); }
    void TearDown() override { LocalizationDB::localData.clear(); }
};

TEST_F(MailBoxTextsTest, UnreadMailsComeFirstAndEachGroupNewestFirst) {
    // The unread mails are 2, 4 and 5, aged 500, 20 and 20 seconds, and the read ones are 1 and 3,
    // aged 10 and 5. Sorted by age within each group that gives 4, 5, 2 and then 3, 1. Keeping 4
    // before 5 needs a stable sort.
    std::vector<Mail> mails = {MailAt(1, MailStatus::READ, 10),   MailAt(2, MailStatus::UNREAD, 500),
                               MailAt(3, MailStatus::READ, 5),    MailAt(4, MailStatus::UNREAD, 20),
                               MailAt(5, MailStatus::UNREAD, 20)};
    ZuMailBoxTexts::SortMails(mails);
    std::vector<std::int64_t> order;
    for (const Mail& mail : mails) order.push_back(mail.mailNum);
    // 4 and 5 arrived in the same second: the server's order stays.
    EXPECT_EQ(order, (std::vector<std::int64_t>{4, 5, 2, 3, 1}));
}

TEST_F(MailBoxTextsTest, TheArrivalTextTakesTheLargestUnitPastOne) {
    // The text for the kind of mail that MailAt makes. It follows the arrival text after two
    // spaces and, like the other keys, reads as itself.
    const std::string desc = "메일공지";
    // Each unit counts whole and begins just past one: 61 s is 1 minute, 3599 s is 59 minutes,
    // 10920 s is 3 hours. A day exactly does not count as more than one, so it stays with the
    // hours, whose part beside the full day is 0; 25 hours is past it and reads 1 day.
    const std::vector<std::tuple<std::int64_t, std::string>> cases = {
        {30, "Lobby_LUI/Mail/Arrived_Soon  " + desc},
        {60, "Lobby_LUI/Mail/Arrived_Soon  " + desc},  // exactly a minute is not more than one
        {61, "1Lobby_LUI/Mail/Arrived_Min  " + desc},
        {3599, "59Lobby_LUI/Mail/Arrived_Min  " + desc},
        {3 * 3600 + 120, "3Lobby_LUI/Mail/Arrived_Hour  " + desc},
        {86400, "0Lobby_LUI/Mail/Arrived_Hour  " + desc}, // exactly a day: the hours part of 1.00:00
        {25 * 3600, "1Lobby_LUI/Mail/Arrived_Day  " + desc},
        {10 * 86400 + 5, "10Lobby_LUI/Mail/Arrived_Day  " + desc},
    };
    for (const auto& [ago, text] : cases)
        EXPECT_EQ(ZuMailBoxTexts::CreateTimeText(MailAt(1, MailStatus::UNREAD, ago), kMailTextsNow), text) << ago;
}

TEST_F(MailBoxTextsTest, TheExpiryTextCountsTheTimeLeftAndSaysSoonOnceExpired) {
    // The expected texts are the keys without a number, so these cases check which unit is chosen.
    // A date 3600 s in the past falls together with one 30 s ahead.
    const std::vector<std::tuple<std::int64_t, std::string>> cases = {
        {2 * 86400 + 10, "Lobby_LUI/Mail/Expired_Day"},
        {5 * 3600, "Lobby_LUI/Mail/Expired_Hour"},
        {90, "Lobby_LUI/Mail/Expired_Min"},
        {30, "Lobby_LUI/Mail/Expired_Soon"},
        {-3600, "Lobby_LUI/Mail/Expired_Soon"},
    };
    for (const auto& [left, text] : cases) {
        Mail mail = MailAt(1, MailStatus::UNREAD, 0);
        mail.expireDtm = kMailTextsNow.AddSeconds(static_cast<double>(left));
        EXPECT_EQ(ZuMailBoxTexts::ExpireTimeText(mail, kMailTextsNow), text) << left;
    }
}

TEST_F(MailBoxTextsTest, EachKindOfMailGetsItsButtons) {
    Mail patch = MailAt(1, MailStatus::READ, 0);
    patch.type = MailType::PATCH_NOTICE;
    patch.subTitle = "v2";
    Mail etc = MailAt(2, MailStatus::READ, 0);
    etc.subTitle = "note";
    Mail emptyReward = MailAt(3, MailStatus::READ, 0);
    emptyReward.type = MailType::REWARD;
    // Copied from the reward without goods, so apart from its number the attachment is the one
    // difference. That alone turns the action from Delete to Receive and brings in the gift box
    // icon.
    Mail gift = emptyReward;
    gift.mailNum = 4;
    gift.attachment = MailAttachment{9, 4, Goods(GoodsType::BOOSTER, "", 3)};

    struct Case {
        const char* name;
        Mail mail;
        MailAction first, second;
        std::string sprite, count;
    };
    // The patch notice is the one kind here with two actions. A reward with nothing attached gets
    // the delete action of an etc notice, but neither icon nor count.
    const std::vector<Case> cases = {
        {"patch notice", patch, MailAction::FollowNoticeLink, MailAction::Receive, "Common_Icon_Document", "v2"},
        {"etc notice", etc, MailAction::Delete, MailAction::None, "Common_Icon_Document", "note"},
        {"reward without goods", emptyReward, MailAction::Delete, MailAction::None, "", ""},
        {"reward with goods", gift, MailAction::Receive, MailAction::None, "Lobby_Mail_Icon_Giftbox", ""},
    };
    for (const Case& c : cases) {
        const auto content = ZuMailBoxTexts::PopupContentOf(c.mail);
        EXPECT_EQ(content.first, c.first) << c.name;
        EXPECT_EQ(content.second, c.second) << c.name;
        EXPECT_EQ(content.spriteName, c.sprite) << c.name;
        // An empty count in the table means that the count is not compared for that case.
        if (!c.count.empty()) {
            EXPECT_EQ(content.count, c.count) << c.name;
        }
    }
}

} // namespace
