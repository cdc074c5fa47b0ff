/*
 * Builds the broadcast and ready-room records, screens streamer-entered addresses before they are
 * opened, and translates between language numbers, codes and display texts. The text language and
 * the two directory enumerations number their members separately, so conversions between them go
 * through a member name or an app code, not by casting the number across. Input is tested with
 * ZuEnum before it is cast or converted, and what fails the test mostly ends in an "etc" value:
 * ETC_CODE, ETC_LANGUAGE or the Etc member, depending on the return type.
 */
#include "data/records/BroadcastRecords.h"

#include <string>
#include <string_view>
#include <utility>

#include "core/text/LocalizationDB.h"
#include "data/records/ZuEnum.h"
#include "platform/lib/TextUtil.h"

namespace Duskwarden::Model {

// Inside the parentheses a name means the parameter, not the member, so the strings are moved out
// of the by-value arguments. The list follows the declaration order of the struct, which is the
// order the members are initialized in.
BroadcastRoom::BroadcastRoom(std::string nickname, std::string langCode, std::string platformType, std::string title,
                             std::string webAddress, pf::DateTime startDtm, pf::DateTime endDtm, bool isBanner,
                             std::int64_t userNum, std::int32_t RankPoint, std::string conceptTags)
    : isBanner(isBanner), userNum(userNum), nickname(std::move(nickname)), rankPoint(RankPoint),
      title(std::move(title)), langCode(std::move(langCode)), platformType(std::move(platformType)),
      webAddress(std::move(webAddress)), concept_(std::move(conceptTags)), startDtm(startDtm), endDtm(endDtm) {}

BroadcastRoom BroadcastRoom::CopyBroadcastRoom() const {
    // One reading of the clock serves both times, so the end lies exactly two hours after the
    // start: 22:30 gives 00:30 of the next day.
    const pf::DateTime now = pf::DateTime::Now();
    return BroadcastRoom(nickname, langCode, platformType, title, webAddress, now, now.AddHours(2), isBanner, userNum,
                         rankPoint, concept_);
}

std::string BroadcastRoom::GetOpenableAddress() const {
    std::string_view rest;
    if (pf::StartsWithOrdinalIgnoreCase(webAddress, "https://")) rest = std::string_view(webAddress).substr(8);
    else if (pf::StartsWithOrdinalIgnoreCase(webAddress, "http://")) rest = std::string_view(webAddress).substr(7);
    else return {};
    // A host must follow the scheme: "https:///x" or "http://?a" name none.
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#' || rest.front() == '\\')
        return {};
    // White space and control characters are no part of an address; an opener
    // may cut or reinterpret the text at them.
    for (const char c : webAddress) {
        // Plain char may be signed; without the cast the bytes of non-ASCII UTF-8 text would be
        // negative, pass as <= 0x20 and get the address refused.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return {};
    }
    // The text goes out unchanged, with the scheme in the case it was typed in.
    return webAddress;
}

// The parameter order differs from the order of the members. maxCapacity comes before curCapacity
// and both have the same type, so swapped arguments would still compile.
BroadcastReadyRoom::BroadcastReadyRoom(std::string roomKey, std::string battleServerHost, std::string title,
                                       std::int64_t hostUserNum, std::string hostUserNick, bool hostObserver,
                                       std::string password, PlayMode playMode, std::int32_t leaguePoint,
                                       std::map<std::int32_t, std::int32_t> prizeMap, bool enablePrize, bool isSelect,
                                       std::int64_t createdAT, std::int32_t maxCapacity, std::int32_t curCapacity)
    : isSelect(isSelect), roomKey(std::move(roomKey)), createdAT(createdAT),
      battleServerHost(std::move(battleServerHost)), maxCapacity(maxCapacity), curCapacity(curCapacity),
      title(std::move(title)), leaguePoint(leaguePoint), hostUserNum(hostUserNum),
      hostUserNick(std::move(hostUserNick)), playMode(playMode), hostObserver(hostObserver),
      enablePrize(enablePrize), prizeMap(std::move(prizeMap)), password(std::move(password)) {}

namespace {

// Guards the casts from int to SupportLanguage in the conversions below.
bool IsSupportLanguage(int language) { return ZuEnum::IsDefinedInt<SupportLanguage>(language); }

std::string AllText() { return LocalizationDB::LoadText(BroadcastTypeExtension::ALL_DESC_KEY); }
std::string EtcText() { return LocalizationDB::LoadText(BroadcastTypeExtension::ETC_DESC_KEY); }

} // namespace

bool BroadcastTypeExtension::IsConceptType(std::string_view conceptCode) {
    return ZuEnum::IsDefined<ZuE_YVLIVE_CONCEPT_TYPE>(conceptCode);
}

std::string BroadcastTypeExtension::FromDesc(int conceptType) {
    return LocalizationDB::LoadText("VOZU_YVLive_BCSetting_Tag_" + std::to_string(conceptType));
}

std::string BroadcastTypeExtension::FromDesc(ZuE_BROADCAST_LANGUAGE language) {
    const int number = static_cast<int>(language);
    // Korean to Vietnamese are matched to the text language by member name, since the two
    // enumerations need not share numbers: 3 becomes "ChineseSimplified", which is then looked up
    // in SupportLanguage.
    if (number >= 1 && number <= 7) {
        const std::string name = PfEnumTable(language).ToString(language);
        if (ZuEnum::IsDefined<SupportLanguage>(name))
            return SupportLanguageExtension::FromDesc(ZuEnum::Convert<SupportLanguage>(name));
        // Without a text language of that name, the bare member name is shown.
        return name;
    }
    if (language == ZuE_BROADCAST_LANGUAGE::All) return AllText();
    if (language == ZuE_BROADCAST_LANGUAGE::Etc) return EtcText();
    return PfEnumTable(language).ToString(language);
}

bool BroadcastTypeExtension::IsBroadcastLanguage(std::string_view appLanguage) {
    return ZuEnum::IsDefined<BroadcastLanguage>(appLanguage) || ZuEnum::IsDefined<SupportLanguage>(appLanguage);
}

int BroadcastTypeExtension::ConvertAppLanguageCode(std::string_view languageCode) {
    // Must come before the lookup, which can only return a SupportLanguage and so has no answer
    // for "another language".
    if (languageCode == ETC_CODE) return ETC_LANGUAGE;
    return static_cast<int>(SupportLanguageExtension::FromAppLanguageCode(languageCode));
}

std::string BroadcastTypeExtension::ConvertLanguageDesc(int language) {
    // The numbers 0 and 99 reach the texts below only as long as SupportLanguage defines no member
    // with them.
    if (IsSupportLanguage(language))
        return SupportLanguageExtension::FromDesc(static_cast<SupportLanguage>(language));
    return language == 0 ? AllText() : EtcText();
}

std::string BroadcastTypeExtension::ConvertLanguageDesc(std::string_view languageCode) {
    return ConvertLanguageDesc(ConvertAppLanguageCode(languageCode));
}

std::string BroadcastTypeExtension::ConvertAppLanguage(int language) {
    if (!IsSupportLanguage(language)) return std::string(ETC_CODE);
    return SupportLanguageExtension::FromAppLanguage(static_cast<SupportLanguage>(language));
}

int BroadcastTypeExtension::ConvertBroadcastLanguage(int language) {
    // Lets ETC_LANGUAGE pass through as 99.
    if (!IsSupportLanguage(language)) return language;
    const std::string code = SupportLanguageExtension::FromAppLanguage(static_cast<SupportLanguage>(language));
    // Exact member names only: an app code is never a number, and a number
    // must not parse as a value here.
    if (!ZuEnum::IsDefined<BroadcastLanguage>(code)) return ETC_LANGUAGE;
    // The app code is the link between the two enumerations: the text language with code "ja"
    // gives 2, whatever its own number is. A language that is not listed has already left with 99,
    // not with the 8 of the etc member.
    return static_cast<int>(ZuEnum::Convert<BroadcastLanguage>(code));
}

int BroadcastTypeExtension::ConvertBroadcastLanguage(std::string_view langCode) {
    return ConvertBroadcastLanguage(static_cast<int>(SupportLanguageExtension::FromAppLanguageCode(langCode)));
}

ZuE_BROADCAST_LANGUAGE BroadcastTypeExtension::ToBroadCastLanguage(SupportLanguage language) {
    // A value cast from an undefined number has no member name to match, so it is answered before
    // the name is taken.
    if (!ZuEnum::IsDefined<SupportLanguage>(language)) return ZuE_BROADCAST_LANGUAGE::Etc;
    return ConvertBroadCastLanguage(PfEnumTable(language).ToString(language));
}

std::string BroadcastTypeExtension::ToAppLanguage(ZuE_BROADCAST_LANGUAGE language) {
    if (!ZuEnum::IsDefined<ZuE_BROADCAST_LANGUAGE>(language)) return std::string(ETC_CODE);
    const std::string name = PfEnumTable(language).ToString(language);
    // All and Etc are defined directory members but name no text language, so they need this
    // second test.
    if (!ZuEnum::IsDefined<SupportLanguage>(name)) return std::string(ETC_CODE);
    return SupportLanguageExtension::FromAppLanguage(ZuEnum::Convert<SupportLanguage>(name));
}

ZuE_BROADCAST_LANGUAGE BroadcastTypeExtension::ConvertBroadCastLanguage(std::string_view text) {
    // Only a member name passes: "Thai" gives 6, while "6" gives Etc.
    if (!ZuEnum::IsDefined<ZuE_BROADCAST_LANGUAGE>(text)) return ZuE_BROADCAST_LANGUAGE::Etc;
    return ZuEnum::Convert<ZuE_BROADCAST_LANGUAGE>(text);
}

} // namespace Duskwarden::Model
