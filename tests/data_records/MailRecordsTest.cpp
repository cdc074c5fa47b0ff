// Mails, notices and scenario tasks: decoded from replies in the short keys,
// with the icons, texts and studio letters the mailbox shows.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/text/LocalizationDB.h"
#include "data/records/MailRecords.h"
#include "platform/lib/Json.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/RecordRoleDoubles.h"

namespace {

using namespace Duskwarden::Model;

// The tests build mails, notices and task records, from JSON or by setting fields, and compare
// what their getters answer with literal values. SetUp puts lambdas into the shared RecordRoles()
// tables that echo the goods code, so an expected text such as "sprite of 1-GOLD" proves which
// goods the record passed on. Other texts come from LocalizationDB, which a test must fill before
// it calls the getter that reads them. Both stores outlive a test, so TearDown empties them.
class MailRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The goods texts of the data model, as fakes that show what they were asked.
        dwtest::RecordGameTablesDouble& tables = dwtest::RecordRoles().Tables();
        tables.goodsSpriteName = [](const Goods& goods) -> std::optional<std::string> {
            return "sprite of " + goods.goodsCode;
        };
        // LobbyUI_3rd differs from the LobbyUI and Common atlases that the other mails give, so a
        // row expecting it shows that the table was asked.
        tables.goodsSpriteAtlas = [](const Goods&) -> std::optional<ZuE_ATLAS_TYPE> {
            return ZuE_ATLAS_TYPE::LobbyUI_3rd;
        };
        tables.goodsMailTypeDesc = [](const Goods& goods) { return "mail text of " + goods.goodsCode; };
        // "Advanced" differs from the enumerator's own name PRACTICE, so the task test can tell a
        // localised act name from a plain one.
        tables.actTypeName = [](ActType type) { return type == ActType::PRACTICE ? "Advanced" : "Tutorial"; };
    }
    // GoogleTest runs this also after a failed ASSERT has left the test body, so fakes and texts
    // do not leak into the next test.
    void TearDown() override {
        dwtest::RecordRoles().Reset();
        LocalizationDB::ResetForTests();
    }

    static Mail WithAttachment(MailType type, const std::string& code) {
        Mail mail;
        mail.type = type;
        // The code is pasted into the JSON text as it is, so it must hold no quote or backslash.
        // No expectation on these mails reads the numbers 7 and 9.
        mail.attachment = MailAttachment{7, 9, pf::FromJson<Goods>(R"({"c":")" + code + R"(","a":1})")};
        return mail;
    }
    static Mail Letter(const std::string& content) {
        Mail mail;
        // The title VP001 marks a mail as a studio letter; the content then carries the letter's
        // number instead of a text to show.
        mail.title = "VP001";
        mail.content = content;
        return mail;
    }

    dw::test::CapturedLog log;
};

TEST_F(MailRecordsTest, AMailDecodesFromItsShortKeysAndKeepsDefaultsForWhatIsMissing) {
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. A decoder that
    // went through double would yield ...992 and fail here. The attachment's key is spelled
    // "attachement" and has to match to the letter, while the member "unknown" must be skipped
    // without an error.
    const Mail mail = pf::FromJson<Mail>(R"({"mnm":9007199254740993,"typ":1,"tit":"Gift","ctt":"For you","sts":1,
        "snm":3,"snk":"GM","enm":12,"cdt":1767225600000,"rdt":null,
        "attachement":{"man":5,"mnm":9007199254740993,"gs":{"c":"1-GOLD","a":300}},
        "epd":1767830400000,"lnk":"77","sbt":"second","wlnk":"https://example.invalid/","unknown":[1]})");
    EXPECT_EQ(mail.mailNum, 9007199254740993);
    EXPECT_EQ(mail.type, MailType::REWARD);
    EXPECT_EQ(mail.status, MailStatus::UNREAD);
    EXPECT_EQ(mail.senderNickname, "GM");
    // This fixture sets no time zone, so the expected value goes through ToLocalTime as well and
    // the check holds in whatever zone the machine runs.
    EXPECT_EQ(mail.createDtm, pf::DateTime::FromUnixTimeMilliseconds(1767225600000).ToLocalTime());
    EXPECT_EQ(mail.readDtm, pf::DateTime()) << "null keeps the default";
    ASSERT_TRUE(mail.attachment.has_value());
    // The number before the dash in "1-GOLD" names the goods type, here 1 for ASSET.
    EXPECT_EQ(mail.attachment->goods.goodsType(), GoodsType::ASSET);
    EXPECT_EQ(mail.attachment->goods.amount, 300);
    EXPECT_EQ(mail.publishId, "77");
    EXPECT_EQ(mail.webLink, "https://example.invalid/");

    const Mail bare = pf::FromJson<Mail>(R"({"mnm":1})");
    EXPECT_FALSE(bare.attachment.has_value());
    EXPECT_EQ(bare.type, MailType::NONE);
    EXPECT_EQ(bare.GetSpriteName(), "Common_Mail_Icon_01");
}

// The id is compared as text: "00" is zero as a number too, yet the notice keeps its type. The
// last row shows that the id alone is not enough, since a reward with "0" stays a reward.
TEST_F(MailRecordsTest, OnlyAGeneralPatchNoticeBecomesAnOtherNotice) {
    const struct {
        MailType type;
        const char* publishId;
        MailType after;
    } table[] = {
        {MailType::PATCH_NOTICE, "0", MailType::ETC_NOTICE},
        {MailType::PATCH_NOTICE, "00", MailType::PATCH_NOTICE},
        {MailType::PATCH_NOTICE, "12", MailType::PATCH_NOTICE},
        {MailType::REWARD, "0", MailType::REWARD},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.publishId);
        Mail mail;
        mail.type = row.type;
        mail.publishId = row.publishId;
        // The call rewrites the mail's type in place, so each row starts from a fresh Mail.
        mail.SetMailNoticeType();
        EXPECT_EQ(mail.type, row.after);
    }
}

// Two questions decide the result: is the mail a REWARD, and is the attached goods an asset.
// "1-GOLD" on a reward passes both and gets the table's sprite; "2-3" passes only the first and
// gets the gift box; the patch notice fails the first and keeps the common icon although it
// carries gold.
TEST_F(MailRecordsTest, AnAttachmentShowsOnlyOnARewardMail) {
    const struct {
        const char* what;
        Mail mail;
        std::string sprite;
        // The atlas is optional because the goods table may have no answer, as the last lines of
        // this test show.
        std::optional<ZuE_ATLAS_TYPE> atlas;
        bool dimension;
    } table[] = {
        {"no attachment", Mail{}, "Common_Mail_Icon_01", ZuE_ATLAS_TYPE::LobbyUI, false},
        {"patch notice with an asset", WithAttachment(MailType::PATCH_NOTICE, "1-GOLD"), "Common_Mail_Icon_01",
         ZuE_ATLAS_TYPE::LobbyUI, false},
        {"reward of an asset", WithAttachment(MailType::REWARD, "1-GOLD"), "sprite of 1-GOLD",
         ZuE_ATLAS_TYPE::LobbyUI_3rd, true},
        {"reward of a character", WithAttachment(MailType::REWARD, "2-3"), "Lobby_Mail_Icon_Giftbox",
         ZuE_ATLAS_TYPE::Common, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.mail.GetSpriteName(), row.sprite);
        EXPECT_EQ(row.mail.GetAtlas(), row.atlas);
        EXPECT_EQ(row.mail.IsExistDimension(), row.dimension);
    }

    // A malformed goods code (decoded in place: a copy of such a goods fails)
    // is no asset, and asking never fails.
    Mail malformed;
    malformed.type = MailType::REWARD;
    malformed.attachment.emplace();
    // "x" is not a number, so no goods type can be read, and the mail takes the same gift box
    // branch as a reward that is not an asset.
    malformed.attachment->goods.goodsCode = "x-GOLD";
    EXPECT_EQ(malformed.GetSpriteName(), "Lobby_Mail_Icon_Giftbox");
    EXPECT_EQ(malformed.GetAtlas(), ZuE_ATLAS_TYPE::Common);
    EXPECT_FALSE(malformed.IsExistDimension());

    // Without the data model's goods texts an asset has no sprite or atlas.
    dwtest::RecordRoles().Reset();
    const Mail asset = WithAttachment(MailType::REWARD, "1-GOLD");
    // The goods is still an asset, so the getters stay on the asset branch and pass on the lack of
    // an answer: an empty name and no atlas, not the gift box.
    EXPECT_EQ(asset.GetSpriteName(), "");
    EXPECT_EQ(asset.GetAtlas(), std::nullopt);
}

TEST_F(MailRecordsTest, TheMailTextIsTheGoodsTextOrTheNoticeText) {
    // The Korean text is itself the database key. Without this entry the getter would show the
    // key, as a missing text does.
    LocalizationDB::localData.Set("메일공지", "Notice");
    EXPECT_EQ(Mail{}.GetMailTypeDesc(), "Notice");
    // Any attachment counts here, also on a notice.
    EXPECT_EQ(WithAttachment(MailType::PATCH_NOTICE, "1-GEM").GetMailTypeDesc(), "mail text of 1-GEM");
}

TEST_F(MailRecordsTest, AStudioLetterReadsItsTitleAndBodyByItsNumber) {
    // For "LTR_12" the first four characters are cut, "12" is read as 12 and padded to "012",
    // which gives this key. The text found is split at "_": the first part, "Welcome", names the
    // title's key under Mail/Mail_Title, the second is the body, and a third part is dropped.
    LocalizationDB::localData.Set("Mail/Mail_Sender_Letter/012", "Welcome_Thanks for playing._ignored");
    LocalizationDB::localData.Set("Mail/Mail_Title/Welcome", "Welcome aboard");
    LocalizationDB::localData.Set("Mail/Mail_Sender_Letter/007", "Short_Body");
    LocalizationDB::localData.Set("Mail/Mail_Title/Short", "A short one");
    // Padding to three digits is a minimum, so 1234 keeps its four digits in the key.
    LocalizationDB::localData.Set("Mail/Mail_Sender_Letter/1234", "Long_Four digits");
    LocalizationDB::localData.Set("Mail/Mail_Title/Long", "A long one");
    LocalizationDB::localData.Set("Mail/Mail_Sender_Letter/005", "NoBody");
    LocalizationDB::localData.Set("Mail/Mail_Title/NoBody", "Title only");

    const struct {
        // Some literals are written in two pieces because a hex escape takes in all hex digits
        // that follow: "\xAEab7" would be read as one escape. The emoji counts as two units, so
        // with "ab" four are cut and "7" remains; after "abc" the cut leaves half of the pair
        // before "12".
        const char* content;
        // Empty means that no number was read. 99999999999 is all digits but lies above the int
        // limit of 2147483647, so it counts as unreadable too.
        std::optional<int> number;
        const char* title;
        const char* body;
    } table[] = {
        {"LTR_12", 12, "Welcome aboard", "Thanks for playing."},
        {"LTR_ 7 ", 7, "A short one", "Body"}, // int.Parse takes blanks around
        {"LTR_1234", 1234, "A long one", "Four digits"},
        // The four skipped characters are UTF-16 units: Korean letters are one
        // unit each, a character outside the basic plane two.
        {"편지번호12", 12, "Welcome aboard", "Thanks for playing."},
        {"\xF0\x9F\x93\xAE" "ab7", 7, "A short one", "Body"},
        {"LTR_5", 5, "Title only", ""}, // a letter text without "_" is all title
        // Unreadable numbers: the mail's own title and content.
        {"LTR_", std::nullopt, "VP001", "LTR_"},
        {"LTR", std::nullopt, "VP001", "LTR"},
        {"LTR_x1", std::nullopt, "VP001", "LTR_x1"},
        {"LTR_99999999999", std::nullopt, "VP001", "LTR_99999999999"},
        {"abc\xF0\x9F\x93\xAE" "12", std::nullopt, "VP001", "abc\xF0\x9F\x93\xAE" "12"}, // the cut splits a pair
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.content);
        const Mail letter = Letter(row.content);
        // In these rows title and body fall back to the mail's own fields exactly when there is no
        // number. An empty body, as for "LTR_5", is a real result and not a reason to fall back.
        EXPECT_EQ(letter.GetLetterNumber(), row.number);
        EXPECT_EQ(letter.GetTitle(), row.title);
        EXPECT_EQ(letter.GetContent(), row.body);
    }
}

TEST_F(MailRecordsTest, EveryOtherMailShowsItsOwnTitleAndContent) {
    Mail mail;
    mail.title = "vp001"; // the letter mark is exact
    // The content is a readable letter number, so only the lower-case title keeps this mail from
    // being shown as letter 12.
    mail.content = "LTR_12";
    EXPECT_EQ(mail.GetLetterNumber(), std::nullopt);
    EXPECT_EQ(mail.GetTitle(), "vp001");
    EXPECT_EQ(mail.GetContent(), "LTR_12");
}

TEST_F(MailRecordsTest, MailTypeLabelsAndButtons) {
    LocalizationDB::localData.Set("Lobby_LUI/Mail/Reward", "Reward");
    LocalizationDB::localData.Set("Lobby_LUI/Mail/GM", "From the team");
    LocalizationDB::localData.Set("상세보기", "Details");
    LocalizationDB::localData.Set("확인", "OK");
    // Both notice types share one label, but only PATCH_NOTICE gets the "Details" button. NONE and
    // the undeclared value 9 have an empty label and still get "OK".
    const struct {
        MailType type;
        const char* label;
        const char* button;
    } table[] = {
        {MailType::NONE, "", "OK"},
        {MailType::REWARD, "Reward", "OK"},
        {MailType::PATCH_NOTICE, "From the team", "Details"},
        {MailType::ETC_NOTICE, "From the team", "OK"},
        {static_cast<MailType>(9), "", "OK"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(static_cast<int>(row.type));
        EXPECT_EQ(MailTypeExtension::GetMailTypeLabel(row.type), row.label);
        EXPECT_EQ(MailTypeExtension::GetMailTypeButtonLabel(row.type), row.button);
    }
}

TEST_F(MailRecordsTest, ANoticeDecodesItsButtonsFromTheShortKeys) {
    // The eight sizes and positions all differ, so a key bound to the wrong field breaks one of
    // the pairs below. The keys follow no single pattern: the height is "hfp" for the first button
    // but "hwp" for the second.
    const Notice notice = pf::FromJson<Notice>(R"({"id":41,"typ":3,"loc":"ko","tit":"Sale","ctt":"Now",
        "bsi":"banner.png","bvl":2,"lif":"shop","lis":"event","fbt":"Go","sbt":"Later","wfp":200,"hfp":60,
        "wsp":180,"hwp":50,"pxp":10,"pyf":20,"pxs":230,"pys":25,"ihs":"ab12","styp":"sale","cdt":1767225600000})");
    EXPECT_EQ(notice.id, 41);
    EXPECT_EQ(notice.type, NoticeType::PROMOTION);
    EXPECT_EQ(notice.locale, "ko");
    EXPECT_EQ(notice.bigSizeImage, "banner.png");
    EXPECT_EQ(notice.imageHash, "ab12");
    EXPECT_EQ(notice.secondButtonInText, "Later");
    // The extra parentheses are needed because braces do not shield a comma from the preprocessor,
    // which would split the pair into separate macro arguments.
    EXPECT_EQ((std::pair{notice.widthButtonFirst, notice.hightButtonFirst}), (std::pair{200, 60}));
    EXPECT_EQ((std::pair{notice.widthButtonSecond, notice.hightButtonSecond}), (std::pair{180, 50}));
    EXPECT_EQ((std::pair{notice.posXButtonFirst, notice.posYButtonFirst}), (std::pair{10, 20}));
    EXPECT_EQ((std::pair{notice.posXButtonSecond, notice.posYButtonSecond}), (std::pair{230, 25}));
    EXPECT_EQ(notice.subType, "sale");

    // A type sent by name, as the development server does.
    EXPECT_EQ(pf::FromJson<Notice>(R"({"typ":"GACHA"})").type, NoticeType::GACHA);
}

TEST_F(MailRecordsTest, TaskRecordsDecodeAndNameTheirChapter) {
    // The placeholder {0} is filled with the act number, so act 3 reads "chapter 3".
    LocalizationDB::localData.Set("{0}장", "chapter {0}");
    LocalizationDB::localData.Set("Game_Practice/12/Title", "Dodge");
    LocalizationDB::localData.Set("Game_Practice/12/Desc", "Dodge the blow.");

    const TaskSummary task = pf::FromJson<TaskSummary>(
        R"({"unm":77,"tnm":12,"anm":3,"atp":2,"ptp":1,"ptn":11,"pab":true,"crd":false,"cct":4})");
    EXPECT_EQ(task.GetActNum(), 3);
    EXPECT_EQ(task.GetActType(), ActType::PRACTICE);
    EXPECT_EQ(task.startTermTaskNum, 11);
    EXPECT_TRUE(task.playable);
    EXPECT_EQ(task.clearedCount, 4);
    // This name starts with the enumerator's own name; with the table's text it would read
    // "Advanced chapter 3". The start term's name does go through the table, with an act type
    // other than this task's PRACTICE.
    EXPECT_EQ(task.GetTaskName(), "PRACTICE chapter 3");
    EXPECT_EQ(task.GetTaskNameStartTerm(), "Tutorial chapter 3") << "the localised name of the preceding term";

    // The task number arrives as "tsn" here and as "tnm" in the summary. It becomes the middle
    // part of the text keys, as in Game_Practice/12/Title.
    const TaskInfo info = pf::FromJson<TaskInfo>(
        R"({"tsn":12,"gld":100,"gem":5,"obx":1,"dbx":2,"ibx":3,"lbx":4,"rpt":20,"cct":1})");
    EXPECT_EQ(info.deffensiveSupplyBox, 2);
    EXPECT_EQ(info.lightSupplyBox, 4);
    EXPECT_EQ(info.GetTitle(), "Dodge");
    EXPECT_EQ(info.GetDesc(), "Dodge the blow.");
    EXPECT_EQ(info.GetGoal(), "Game_Practice/12/Goal") << "a missing text shows its key";

    // "gem" is left out of this reply, so the reward must keep zero for it.
    const TaskReward reward = pf::FromJson<TaskReward>(R"({"tsn":12,"gld":100,"rpt":20})");
    EXPECT_EQ(reward.gold, 100);
    EXPECT_EQ(reward.gem, 0);
    EXPECT_EQ(reward.rankPoint, 20);
}

} // namespace
