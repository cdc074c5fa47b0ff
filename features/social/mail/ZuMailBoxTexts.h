#pragma once
// What the mailbox shows of a mail apart from its widgets: the list order,
// the arrival and expiry texts, and the content of the mail popup for each
// kind of mail. Kept apart from the screen so the rules read (and test)
// without a scene.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/records/MailRecords.h"
#include "platform/lib/DateTime.h"

namespace ZuMailBoxTexts {

// Unread before read (status ascending), then newest arrival first. The
// sort is stable, so mails that arrived in the same second keep the
// server's order.
void SortMails(std::vector<Duskwarden::Model::Mail>& mails);

// "{n}{unit}  {desc}" for an age of more than a day, an hour or a minute
// (whole days, else the hours part, else the minutes part), otherwise
// "{soon}  {desc}"; desc is the mail's kind text.
std::string CreateTimeText(const Duskwarden::Model::Mail& mail, pf::DateTime now);
// The expiry text formatted with whole days, the hours part or the minutes
// part of the time left; "Soon" under a minute and for an expired mail.
std::string ExpireTimeText(const Duskwarden::Model::Mail& mail, pf::DateTime now);

// The mail popup's buttons as the mailbox wires them.
enum class MailAction { None, FollowNoticeLink, Receive, Delete };

struct MailPopupContent {
    std::string title;
    std::string desc;
    std::string count;
    std::string spriteName;
    std::optional<ZuE_ATLAS_TYPE> atlas;
    MailAction first = MailAction::None;
    MailAction second = MailAction::None;
};

// The popup content of a mail by its kind (the patch notice with its link
// and receive buttons, the etc notice, a reward with or without goods).
MailPopupContent PopupContentOf(const Duskwarden::Model::Mail& mail);

} // namespace ZuMailBoxTexts
