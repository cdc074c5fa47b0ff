#pragma once
// The mailbox (mails with an optional goods attachment), the notices and
// promotion banners, and the scenario tasks with their rewards, as the REST
// replies carry them, with the helpers that give a mail its icon, title and
// texts and a task its texts.
//
// What a mail shows of its attachment (sprite, atlas, mail text) belongs to
// the goods texts of the data model; it is asked through the role
// dw::RecordGameTables (data/records/RecordGameTables.h), so without a
// player the answer is none or an empty text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/ActType.h"
#include "data/records/Goods.h"
#include "data/records/ReplyChecks.h"
#include "data/records/ZuAtlasType.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

PF_ENUM(MailType, std::int32_t, (NONE, 0), (REWARD, 1), (PATCH_NOTICE, 2), (ETC_NOTICE, 3));
PF_ENUM(MailStatus, std::int32_t, (NONE, 0), (UNREAD, 1), (READ, 2));
PF_ENUM(NoticeType, int, (NONE, 0), (NORMAL, 1), (URGENT, 2), (PROMOTION, 3), (GACHA, 4), (VOTE, 5), (ZOVUZA_PASS, 6));
PF_ENUM(NoticeStatus, std::int32_t, (NONE, 0), (ACTIVE, 1), (SUSPEND, 2));

struct MailAttachment {
    std::int64_t mailAttachmentNum = 0;
    std::int64_t mailNum = 0;
    Goods goods;
};
// An attachment's goods code is split when the mail is shown; one that does
// not start with a number, or an amount below 0, fails its mail as it is
// read, so the list leaves that mail out with a line instead of the mailbox
// failing on it (or showing it) later.
struct JsonMailGoods {
    static void Read(pf::JsonReader& r, Goods& out) {
        pf::JsonRead(r, out);
        if (out.amount < 0) r.Fail("an attachment amount cannot be negative (" + std::to_string(out.amount) + ")");
        try {
            (void)out.goodsType();
        } catch (const pf::FormatException& e) {
            r.Fail(e.what());
        }
    }
    static void Write(pf::JsonWriter& w, const Goods& v) { pf::JsonWrite(w, v); }
};
PF_JSON_FIELDS(MailAttachment, PF_JSON_KEY(mailAttachmentNum, "man"), PF_JSON_KEY(mailNum, "mnm"),
               PF_JSON_WITH(goods, "gs", JsonMailGoods));

class Mail {
public:
    std::int64_t mailNum = 0;
    MailType type = MailType::NONE;
    std::string title;   // the title, or "VP001" for a letter of the studio
    std::string content; // the body, or (after four characters) a letter's number
    MailStatus status = MailStatus::NONE;
    std::int32_t senderNum = 0;
    std::string senderNickname;
    std::int32_t eventNum = 0;
    pf::DateTime createDtm;
    pf::DateTime readDtm;
    std::optional<MailAttachment> attachment;
    pf::DateTime expireDtm; // when the server deletes it
    std::string publishId;  // "0" marks a general notice
    std::string subTitle;
    std::string webLink;

    // A PATCH_NOTICE whose publishing id is "0" becomes ETC_NOTICE.
    void SetMailNoticeType();

    // The attachment counts only on a REWARD mail.
    bool HasRewardAttachment() const;
    // No counted attachment: "Common_Mail_Icon_01"; an ASSET attachment: the
    // goods' own sprite (empty when it has none); any other attachment:
    // "Lobby_Mail_Icon_Giftbox".
    std::string GetSpriteName() const;
    // The atlas the sprite above lives in: LobbyUI, the goods' own atlas
    // (none when it has none), or Common.
    // Decided: this answers which fixed atlas to load; the screen loads it
    // through the resource manager, which stands above the records.
    std::optional<ZuE_ATLAS_TYPE> GetAtlas() const;
    // A REWARD mail whose attachment is of goods type ASSET.
    bool IsExistDimension() const;
    // With an attachment the goods' mail text, without one the text of "메일공지".
    std::string GetMailTypeDesc() const;

    // A letter of the studio ("VP001") reads its title and body from the text
    // database by its letter number; every other mail answers its own.
    // Decided: a letter whose number cannot be read (content of four
    // characters or fewer, or no integer after them) answers its own title
    // and content, so the mailbox still shows the mail; a letter text
    // without "_" is all title and has an empty body.
    std::string GetTitle() const;
    std::string GetContent() const;

    // The letter number: the content from its fifth UTF-16 unit on, read as
    // .NET's int.Parse does; none for a mail that is no letter or whose
    // number cannot be read.
    std::optional<std::int32_t> GetLetterNumber() const;

    static constexpr const char* SystemLetterTitle = "VP001";
};
PF_JSON_FIELDS(Mail, PF_JSON_KEY(mailNum, "mnm"), PF_JSON_KEY(type, "typ"), PF_JSON_KEY(title, "tit"),
               PF_JSON_KEY(content, "ctt"), PF_JSON_KEY(status, "sts"), PF_JSON_KEY(senderNum, "snm"),
               PF_JSON_KEY(senderNickname, "snk"), PF_JSON_KEY(eventNum, "enm"),
               PF_JSON_WITH(createDtm, "cdt", JsonEpochMsNotNegative),
               PF_JSON_WITH(readDtm, "rdt", JsonEpochMsNotNegative), PF_JSON_KEY(attachment, "attachement"),
               PF_JSON_WITH(expireDtm, "epd", JsonEpochMsNotNegative),
               PF_JSON_KEY(publishId, "lnk"), PF_JSON_KEY(subTitle, "sbt"), PF_JSON_KEY(webLink, "wlnk"));

// Every mail of a list carries its number; a mail without one is left out
// of the list with a line (ReplyChecks.h), as is one dated before 1970.
struct MailKeys {
    static constexpr std::string_view names[] = {"mnm"};
};
using JsonMailList = JsonCheckedList<Mail, MailKeys>;

struct MailTypeExtension {
    // Lobby_LUI/Mail/Reward for REWARD, Lobby_LUI/Mail/GM for both notice
    // kinds; an empty text for any other type.
    static std::string GetMailTypeLabel(MailType mailType);
    // "상세보기" (details) for PATCH_NOTICE, "확인" (confirm) for every other type.
    static std::string GetMailTypeButtonLabel(MailType mailType);
};

// A notice or promotion banner. The buttons on its image are placed by the
// given width, height and position in pixels of the image.
struct Notice {
    // Decided: the three fields the texture loader reads come first, in this
    // order, so a notice can be written as {locale, image, hash}.
    std::string locale; // language code of the notice
    std::string bigSizeImage; // image name or address
    std::string imageHash;
    // The promotion step renumbers the promotion notices by position.
    std::int32_t id = 0;
    NoticeType type = NoticeType::NONE;
    std::string title;
    std::string content;
    std::int32_t buttonValue = 0;
    std::string linkInformationButtonFirst;
    std::string linkInformationButtonSecond;
    std::string firstButtonInText;
    std::string secondButtonInText;
    std::int32_t widthButtonFirst = 0;
    std::int32_t hightButtonFirst = 0;
    std::int32_t widthButtonSecond = 0;
    std::int32_t hightButtonSecond = 0;
    std::int32_t posXButtonFirst = 0;
    std::int32_t posYButtonFirst = 0;
    std::int32_t posXButtonSecond = 0;
    std::int32_t posYButtonSecond = 0;
    std::string subType;
    pf::DateTime createDtm;
};
PF_JSON_FIELDS(Notice, PF_JSON_KEY(locale, "loc"), PF_JSON_KEY(bigSizeImage, "bsi"), PF_JSON_KEY(imageHash, "ihs"), id,
               PF_JSON_KEY(type, "typ"), PF_JSON_KEY(title, "tit"), PF_JSON_KEY(content, "ctt"),
               PF_JSON_KEY(buttonValue, "bvl"), PF_JSON_KEY(linkInformationButtonFirst, "lif"),
               PF_JSON_KEY(linkInformationButtonSecond, "lis"), PF_JSON_KEY(firstButtonInText, "fbt"),
               PF_JSON_KEY(secondButtonInText, "sbt"), PF_JSON_KEY(widthButtonFirst, "wfp"),
               PF_JSON_KEY(hightButtonFirst, "hfp"), PF_JSON_KEY(widthButtonSecond, "wsp"),
               PF_JSON_KEY(hightButtonSecond, "hwp"), PF_JSON_KEY(posXButtonFirst, "pxp"),
               PF_JSON_KEY(posYButtonFirst, "pyf"), PF_JSON_KEY(posXButtonSecond, "pxs"),
               PF_JSON_KEY(posYButtonSecond, "pys"), PF_JSON_KEY(subType, "styp"),
               PF_JSON_WITH(createDtm, "cdt", pf::JsonEpochMs));

// The player's state of one scenario task.
class TaskSummary {
public:
    std::int64_t userNum = 0;
    std::int32_t taskNum = 0;
    std::int32_t actNum = 0; // the chapter
    ActType actType = ActType::NONE;
    ActType startTermActType = ActType::NONE; // the kind of the preceding term
    std::int32_t startTermTaskNum = 0;
    bool playable = false;
    bool cleared = false;
    std::int32_t clearedCount = 0;

    std::int32_t GetActNum() const { return actNum; }
    ActType GetActType() const { return actType; }
    // "{0} {1}": the member name of the kind (PRACTICE) and the chapter text
    // ("{0}장" formatted with the chapter).
    std::string GetTaskName() const;
    // The same with the localised name of the preceding term's kind.
    std::string GetTaskNameStartTerm() const;
};
PF_JSON_FIELDS(TaskSummary, PF_JSON_KEY(userNum, "unm"), PF_JSON_KEY(taskNum, "tnm"), PF_JSON_KEY(actNum, "anm"),
               PF_JSON_KEY(actType, "atp"), PF_JSON_KEY(startTermActType, "ptp"),
               PF_JSON_KEY(startTermTaskNum, "ptn"), PF_JSON_KEY(playable, "pab"), PF_JSON_KEY(cleared, "crd"),
               PF_JSON_KEY(clearedCount, "cct"));

// One scenario task with its rewards.
class TaskInfo {
public:
    std::int32_t taskNum = 0;
    std::int32_t gold = 0;
    std::int32_t gem = 0;
    std::int32_t offensiveSupplyBox = 0;
    std::int32_t deffensiveSupplyBox = 0;
    std::int32_t iceBox = 0;
    std::int32_t lightSupplyBox = 0;
    std::int32_t rankPoint = 0;
    std::int32_t clearedCount = 0;

    // The texts of Game_Practice/{task}/Title, .../Desc and .../Goal.
    std::string GetTitle() const;
    std::string GetDesc() const;
    std::string GetGoal() const;
};
PF_JSON_FIELDS(TaskInfo, PF_JSON_KEY(taskNum, "tsn"), PF_JSON_KEY(gold, "gld"), PF_JSON_KEY(gem, "gem"),
               PF_JSON_KEY(offensiveSupplyBox, "obx"), PF_JSON_KEY(deffensiveSupplyBox, "dbx"),
               PF_JSON_KEY(iceBox, "ibx"), PF_JSON_KEY(lightSupplyBox, "lbx"), PF_JSON_KEY(rankPoint, "rpt"),
               PF_JSON_KEY(clearedCount, "cct"));

// The reward of a cleared task.
struct TaskReward {
    std::int32_t taskNum = 0;
    std::int32_t gold = 0;
    std::int32_t gem = 0;
    std::int32_t rankPoint = 0;
};
PF_JSON_FIELDS(TaskReward, PF_JSON_KEY(taskNum, "tsn"), PF_JSON_KEY(gold, "gld"), PF_JSON_KEY(gem, "gem"),
               PF_JSON_KEY(rankPoint, "rpt"));

} // namespace Duskwarden::Model
