#include "data/records/MailRecords.h"

#include <string_view>

#include "core/app/Roles.h"
#include "core/text/LocalizationControl.h"
#include "core/text/LocalizationDB.h"
#include "data/records/RecordGameTables.h"
#include "platform/lib/Format.h"
#include "platform/lib/NumberParse.h"
#include "platform/lib/Utf16.h"

namespace Duskwarden::Model {

namespace {

// The attachment's goods is of goods type ASSET. A malformed goods code from
// the server counts as no asset rather than failing the mailbox.
bool IsAssetGoods(const Goods& goods) {
    try {
        return goods.goodsType() == GoodsType::ASSET;
    } catch (const pf::Exception&) {
        return false;
    }
}

// The UTF-16 units a letter's content carries before its number.
constexpr std::size_t kLetterPrefixUnits = 4;

// The part of `text` between the index-th "_" and the next one (or the end);
// none when the text has fewer than `index` underscores.
std::optional<std::string_view> UnderscorePart(std::string_view text, std::size_t index) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        const std::size_t found = text.find('_', start);
        if (found == std::string_view::npos) return std::nullopt;
        start = found + 1;
    }
    const std::size_t end = text.find('_', start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// The letter's text of the text database: its title key and body joined by "_".
std::optional<std::string> LetterText(const Mail& mail) {
    const std::optional<std::int32_t> number = mail.GetLetterNumber();
    if (!number) return std::nullopt;
    return LocalizationControl::GetTextData(eTextPath_01::Mail, eTextPath_02::Mail_Sender_Letter,
                                            pf::Format("{0:D3}", *number));
}

} // namespace

void Mail::SetMailNoticeType() {
    if (type == MailType::PATCH_NOTICE && publishId == "0") type = MailType::ETC_NOTICE;
}

bool Mail::HasRewardAttachment() const { return type == MailType::REWARD && attachment.has_value(); }

std::string Mail::GetSpriteName() const {
    if (!HasRewardAttachment()) return "Common_Mail_Icon_01";
    if (IsAssetGoods(attachment->goods)) {
        const auto* tables = dw::RoleOf<dw::RecordGameTables>();
        std::optional<std::string> name = tables ? tables->GoodsSpriteName(attachment->goods) : std::nullopt;
        return name ? std::move(*name) : std::string();
    }
    return "Lobby_Mail_Icon_Giftbox";
}

std::optional<ZuE_ATLAS_TYPE> Mail::GetAtlas() const {
    if (!HasRewardAttachment()) return ZuE_ATLAS_TYPE::LobbyUI;
    if (IsAssetGoods(attachment->goods)) {
        const auto* tables = dw::RoleOf<dw::RecordGameTables>();
        return tables ? tables->GoodsSpriteAtlas(attachment->goods) : std::nullopt;
    }
    return ZuE_ATLAS_TYPE::Common;
}

bool Mail::IsExistDimension() const {
    return HasRewardAttachment() && IsAssetGoods(attachment->goods);
}

std::string Mail::GetMailTypeDesc() const {
    if (!attachment) return LocalizationDB::Dynamic("메일공지");
    const auto* tables = dw::RoleOf<dw::RecordGameTables>();
    if (!tables) return std::string();
    try {
        return tables->GoodsMailTypeDesc(attachment->goods);
    } catch (const pf::Exception&) {
        return std::string(); // a malformed goods code has no mail text
    }
}

std::optional<std::int32_t> Mail::GetLetterNumber() const {
    if (title != SystemLetterTitle) return std::nullopt;
    if (pf::Utf16Length(content) <= kLetterPrefixUnits) return std::nullopt;
    try {
        // A surrogate pair split by the cut gives no number either.
        const std::string rest = pf::Utf16Substring(content, kLetterPrefixUnits);
        std::int32_t number = 0;
        if (!pf::TryParseInt32(rest, number)) return std::nullopt;
        return number;
    } catch (const pf::Exception&) {
        return std::nullopt;
    }
}

std::string Mail::GetTitle() const {
    const std::optional<std::string> letter = LetterText(*this);
    if (!letter) return title;
    return LocalizationControl::GetTextData(eTextPath_01::Mail, eTextPath_02::Mail_Title, *UnderscorePart(*letter, 0));
}

std::string Mail::GetContent() const {
    const std::optional<std::string> letter = LetterText(*this);
    if (!letter) return content;
    return std::string(UnderscorePart(*letter, 1).value_or(std::string_view()));
}

std::string MailTypeExtension::GetMailTypeLabel(MailType mailType) {
    std::string_view last;
    switch (mailType) {
    case MailType::REWARD: last = "Reward"; break;
    case MailType::PATCH_NOTICE:
    case MailType::ETC_NOTICE: last = "GM"; break;
    default: return std::string();
    }
    return LocalizationControl::GetTextData(eTextPath_01::Lobby_LUI, eTextPath_02::Mail, last);
}

std::string MailTypeExtension::GetMailTypeButtonLabel(MailType mailType) {
    return LocalizationDB::Dynamic(mailType == MailType::PATCH_NOTICE ? "상세보기" : "확인");
}

std::string TaskSummary::GetTaskName() const {
    return pf::Format("{0} {1}", PfEnumTable(actType).ToString(actType), LocalizationDB::StringFormat("{0}장", actNum));
}

std::string TaskSummary::GetTaskNameStartTerm() const {
    const auto* tables = dw::RoleOf<dw::RecordGameTables>();
    const std::string name = tables ? tables->ActTypeName(startTermActType) : std::string();
    return pf::Format("{0} {1}", name, LocalizationDB::StringFormat("{0}장", actNum));
}

std::string TaskInfo::GetTitle() const { return LocalizationDB::Dynamic(pf::Format("Game_Practice/{0}/Title", taskNum)); }
std::string TaskInfo::GetDesc() const { return LocalizationDB::Dynamic(pf::Format("Game_Practice/{0}/Desc", taskNum)); }
std::string TaskInfo::GetGoal() const { return LocalizationDB::Dynamic(pf::Format("Game_Practice/{0}/Goal", taskNum)); }

} // namespace Duskwarden::Model
