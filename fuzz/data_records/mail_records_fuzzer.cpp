// Server bytes decoded as the mailbox, notice, task, quest-progress and event
// records, and as the content of a studio letter. Whatever the bytes:
// decoding either succeeds or fails with a JSON error, and every helper of a
// decoded record answers without failing.
#include "data/records/ModelRecords.h"
#include "fuzz/FuzzDecode.h"
#include "platform/lib/Json.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace Duskwarden::Model;

using dwfuzz::Decode;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The bytes as a studio letter's content: its number, title and body.
    Mail letter;
    letter.title = Mail::SystemLetterTitle;
    letter.content = text;
    (void)letter.GetLetterNumber();
    (void)letter.GetTitle();
    (void)letter.GetContent();

    Mail mail;
    if (Decode(text, mail)) {
        mail.SetMailNoticeType();
        (void)mail.GetSpriteName();
        (void)mail.GetAtlas();
        (void)mail.IsExistDimension();
        (void)mail.GetMailTypeDesc();
        (void)mail.GetTitle();
        (void)mail.GetContent();
        (void)MailTypeExtension::GetMailTypeLabel(mail.type);
        (void)MailTypeExtension::GetMailTypeButtonLabel(mail.type);
    }
    Notice notice;
    (void)Decode(text, notice);
    TaskSummary task;
    if (Decode(text, task)) {
        (void)task.GetTaskName();
        (void)task.GetTaskNameStartTerm();
    }
    TaskInfo info;
    if (Decode(text, info)) (void)info.GetGoal();
    QuestProgress progress;
    if (Decode(text, progress)) {
        (void)progress.GetCompareFactor();
        (void)progress.IsPaidIsmpassQuest();
    }
    AttendanceEventRecord record;
    if (Decode(text, record)) {
        (void)record.IsExpired();
        (void)record.GetEventID();
    }
    BonusRewardEvent bonus;
    if (Decode(text, bonus)) {
        (void)bonus.IsExpired();
        (void)bonus.GetDesc();
        (void)BounusRewardEventExtension::GetIconName(bonus.type, bonus.target);
    }
    return 0;
}
