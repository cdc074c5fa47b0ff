#include "data/records/LeagueRecords.h"

#include <algorithm>
#include <string_view>

#include "core/app/Roles.h"
#include "core/text/LocalizationControl.h"
#include "core/text/LocalizationDB.h"
#include "data/records/RecordGameTables.h"
#include "platform/lib/Format.h"

namespace Duskwarden::Model {

namespace {

constexpr std::string_view kIconPrefix = "Common_Main_League_Loading_Result_Icon_";

// The animal sprites by LeagueTypeDetail value (0 the placement sprite).
// Some sprite names carry their artists' spellings ("holse", "elipent").
constexpr std::string_view kAnimalIcons[] = {"Placement", "mouse", "rabbit", "holse", "cow",   "elipent",
                                             "fox",       "wolf",  "lion",   "bear",  "dragon"};

std::string AnimalIcon(int animal) { return std::string(kIconPrefix) + std::string(kAnimalIcons[animal]); }

// The declared name of the value; empty for one outside the enumeration.
template <class E>
std::string_view NameOf(E value) {
    return PfEnumTable(value).NameOf(value).value_or(std::string_view());
}

} // namespace

// ---- LeagueExtension ----

int LeagueExtension::RewardGoldPercent(League league) {
    const int value = static_cast<int>(league);
    if (value > 25) return 100;
    return std::max(0, 4 * value - 4);
}

std::string LeagueExtension::ToLeagueGroup(League league) {
    // League names are ASCII, so a byte is one character here.
    const std::string_view name = NameOf(league);
    if (name.size() < 2) return std::string(name);
    return std::string(name.substr(0, name.size() - 1));
}

League LeagueExtension::NextLeague(League league) {
    return static_cast<League>(std::min(static_cast<int>(league) + 1, static_cast<int>(TopLeague)));
}

League LeagueExtension::NextPromotionLeague(League league) {
    const int value = static_cast<int>(league);
    if (value < 1 || value > 45) return League::DRAGON5;
    return static_cast<League>(((value - 1) / 5 + 1) * 5 + 1);
}

std::string LeagueExtension::GetIconName(League league) {
    const int value = static_cast<int>(league);
    if (value < 0 || value > 50) return {};
    return AnimalIcon(value == 0 ? 0 : (value - 1) / 5 + 1);
}

std::string LeagueExtension::GetLevelMarkSpriteName(League league) {
    const auto* tables = dw::RoleOf<dw::RecordGameTables>();
    return tables ? tables->LeagueLevelMarkSprite(league) : std::string();
}

std::string LeagueExtension::GetLocalizationName(League league) {
    if (league == League::NONE) return "NONE";
    const std::string_view name = NameOf(league);
    if (name.empty()) return {};
    return LocalizationControl::GetTextData(eTextPath_01::Lobby_LUI, eTextPath_02::League, ToLeagueGroup(league)) +
           name.back();
}

std::vector<NormalMatchingMode> LeagueExtension::GetDifficulty(League league) {
    const int value = static_cast<int>(league);
    if (value <= 2) return {NormalMatchingMode::Normal1};
    if (value <= 5) return {NormalMatchingMode::Normal2};
    if (value <= 10) return {NormalMatchingMode::Normal2, NormalMatchingMode::Normal3};
    if (value <= 20) return {NormalMatchingMode::Normal3, NormalMatchingMode::Normal4};
    if (value <= 25) return {NormalMatchingMode::Normal4, NormalMatchingMode::Normal5};
    return {NormalMatchingMode::Normal5};
}

// ---- LeagueTypeDetailExtension ----

std::string LeagueTypeDetailExtension::GetIconName(LeagueTypeDetail detail) {
    const int value = static_cast<int>(detail);
    if (value < 0 || value > 10) return {};
    return AnimalIcon(value);
}

std::string LeagueTypeDetailExtension::GetLocalizationName(LeagueTypeDetail detail) {
    if (detail == LeagueTypeDetail::NONE) return "NONE";
    const std::string_view name = NameOf(detail);
    if (name.empty()) return {};
    return LocalizationControl::GetTextData(eTextPath_01::Lobby_LUI, eTextPath_02::League, name);
}

League LeagueTypeDetailExtension::GetLeague(LeagueTypeDetail detail) {
    const int value = static_cast<int>(detail);
    if (value < 1 || value > 10) return League::NONE;
    return static_cast<League>(value * 5 - 4);
}

std::vector<League> LeagueTypeDetailExtension::GetPromotionLeagues(LeagueTypeDetail detail) {
    std::vector<League> leagues;
    const std::string_view animal = NameOf(detail);
    if (animal.empty()) return leagues; // no name: nothing contains it
    for (League league : PfEnumTable(League{}).SortedValues())
        if (NameOf(league).find(animal) != std::string_view::npos) leagues.push_back(league);
    return leagues;
}

// ---- LeagueBorderExtension ----

std::string LeagueBorderExtension::GetName(LeagueBorder border) {
    return LocalizationDB::LoadText("Lobby_LUI/League/" + PfEnumTable(border).ToString(border));
}

std::string LeagueBorderExtension::GetSpriteName(LeagueBorder border) {
    std::string name = PfEnumTable(border).ToString(border);
    std::transform(name.begin(), name.end(), name.begin(), [](char c) { return pf::ascii::ToLower(c); });
    return std::string(kIconPrefix) + name;
}

League LeagueBorderExtension::GetConvertLeague(LeagueBorder border) {
    const int value = static_cast<int>(border);
    if (value < 1 || value > 5) return League::DRAGON1;
    return static_cast<League>(value * 5 + 25);
}

// ---- the mini league ----

bool MiniLeagueGroup::IsExistReward() const { return getExpireDtmInUTC() < pf::DateTime::UtcNow(); }

MiniLeagueStatus MiniLeagueEntry::GetMiniLeagueStatus(MiniLeagueTier tier) const {
    const auto* tables = dw::RoleOf<dw::RecordGameTables>();
    return tables ? tables->MiniLeagueRankStatus(tier, rank) : MiniLeagueStatus::NONE;
}

std::string MiniLeagueTierExtension::GetName(MiniLeagueTier tier) {
    return LocalizationDB::LoadText(pf::Format("MiniLeagueTier_{0}", static_cast<int>(tier)));
}

std::string MiniLeagueTierExtension::GetSpriteName(MiniLeagueTier tier) {
    return pf::Format("Common_MiniLeague_Icon_{0}", static_cast<int>(tier));
}

std::string MiniLeagueTierExtension::GetStepDesc(MiniLeagueTier tier) {
    const int step = static_cast<int>(tier) - 1;
    const std::string word = LocalizationDB::LoadText("단계");
    const std::string_view format =
        LocalizationDB::language == SupportLanguage::English ? "{1}{0} : {2}" : "{0}{1} : {2}";
    return pf::Format(format, step, word, GetName(tier));
}

std::string MiniLeagueStatusExtension::GetName(MiniLeagueStatus status) {
    return LocalizationDB::LoadText(pf::Format("MiniLeagueStatus_{0}", static_cast<int>(status)));
}

pf::Color MiniLeagueStatusExtension::GetColor(MiniLeagueStatus status) {
    switch (status) {
    case MiniLeagueStatus::PROMOTION: return pf::Color::FromColor32({0xFF, 0xB8, 0x5C, 0xFF});
    case MiniLeagueStatus::KEEP: return pf::Color::FromColor32({0x95, 0xD3, 0xE7, 0xFF});
    case MiniLeagueStatus::RELEGATION: return pf::Color::FromColor32({0xE3, 0x6C, 0x6C, 0xFF});
    default: return pf::Color{1, 1, 1, 1};
    }
}

} // namespace Duskwarden::Model
