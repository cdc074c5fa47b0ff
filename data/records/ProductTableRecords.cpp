/*
 * Turns draw grades and reward types into what the screens show, adds up draw ratios and fixes the
 * expiry of potential skills. A grade text is first parsed to a grade, then mapped to one of three
 * appearance bands, and the colours and the name depend on the band alone; a change to that
 * mapping therefore moves them all together. The reward type helpers are plain mappings. Only the
 * potential skill changes its own state, when its expiry is set.
 */
#include "data/records/ProductTableRecords.h"

#include <limits>

#include "core/app/Roles.h"
#include "core/config/ZuConstants.h"
#include "core/text/LocalizationDB.h"
#include "data/records/RecordGameTables.h"
#include "data/records/ZuEnum.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/TimeSpan.h"

namespace Duskwarden::Model {

namespace {

using Colors = ZuConstants::Colors;

// There is no default case: a number that names no grade drops out of the switch and gives NONE.
// GetGradeType relies on this to reject such numbers, so a new grade without a case here would be
// treated as no grade at all.
ZuE_GachaAppearanceGrade BandOf(ZuE_RouletteGoodsGrade grade) {
    switch (grade) {
        case ZuE_RouletteGoodsGrade::D:
        case ZuE_RouletteGoodsGrade::C:
        case ZuE_RouletteGoodsGrade::B: return ZuE_GachaAppearanceGrade::RARE;
        case ZuE_RouletteGoodsGrade::A: return ZuE_GachaAppearanceGrade::EPIC;
        case ZuE_RouletteGoodsGrade::S:
        case ZuE_RouletteGoodsGrade::SS: return ZuE_GachaAppearanceGrade::LEGEND;
        case ZuE_RouletteGoodsGrade::NONE: break;
    }
    return ZuE_GachaAppearanceGrade::NONE;
}

// Goes through GetGradeType, which itself uses the overload for the enum; that one calls nothing
// back, so there is no recursion.
ZuE_GachaAppearanceGrade BandOf(const RouletteGoodsGradeData& data) {
    return BandOf(RouletteGoodsGradeExtend::GetGradeType(data));
}

} // namespace

ZuE_RouletteGoodsGrade RouletteGoodsGradeExtend::GetGradeType(const RouletteGoodsGradeData& data) {
    // For example, the text "99" can come out as a grade value of 99, which has no band and so
    // ends as NONE below.
    const auto grade = ZuEnum::Convert<ZuE_RouletteGoodsGrade>(data.grade);
    // A decimal text parses to its number, declared or not: only D..SS count.
    return BandOf(grade) == ZuE_GachaAppearanceGrade::NONE ? ZuE_RouletteGoodsGrade::NONE : grade;
}

std::int32_t RouletteGoodsGradeExtend::GetOrder(const RouletteGoodsGradeData& data) {
    const ZuE_RouletteGoodsGrade grade = GetGradeType(data);
    // Puts an entry without a grade below D, which has order 0. Compare orders rather than
    // subtracting them, as a difference with this minimum can overflow.
    if (grade == ZuE_RouletteGoodsGrade::NONE) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(grade) - static_cast<std::int32_t>(ZuE_RouletteGoodsGrade::D);
}

// Each band borrows the colour of one of its grades: D and C glow like B, and S like SS.
pf::Color32 RouletteGoodsGradeExtend::GetGlowColor(const RouletteGoodsGradeData& data) {
    switch (BandOf(data)) {
        case ZuE_GachaAppearanceGrade::RARE: return Colors::B_GLOW_COLOR;
        case ZuE_GachaAppearanceGrade::EPIC: return Colors::A_GLOW_COLOR;
        case ZuE_GachaAppearanceGrade::LEGEND: return Colors::SS_GLOW_COLOR;
        case ZuE_GachaAppearanceGrade::NONE: break;
    }
    return Colors::DEFAULT_GLOW_COLOR;
}

// Must keep to the same band choice as the glow, so that the border and glow of one entry match.
pf::Color32 RouletteGoodsGradeExtend::GetBorderColor(const RouletteGoodsGradeData& data) {
    switch (BandOf(data)) {
        case ZuE_GachaAppearanceGrade::RARE: return Colors::B_BORDER_COLOR;
        case ZuE_GachaAppearanceGrade::EPIC: return Colors::A_BORDER_COLOR;
        case ZuE_GachaAppearanceGrade::LEGEND: return Colors::SS_BORDER_COLOR;
        case ZuE_GachaAppearanceGrade::NONE: break;
    }
    return Colors::DEFAULT_BORDER_COLOR;
}

pf::Color32 RouletteGoodsGradeExtend::GetLabelColor(const RouletteGoodsGradeData& data) {
    switch (BandOf(data)) {
        case ZuE_GachaAppearanceGrade::RARE: return Colors::B_LABEL_COLOR;
        case ZuE_GachaAppearanceGrade::EPIC: return Colors::A_LABEL_COLOR;
        case ZuE_GachaAppearanceGrade::LEGEND: return Colors::SS_LABEL_COLOR;
        case ZuE_GachaAppearanceGrade::NONE: break;
    }
    // Labels without a band are plain white; glow and border have default colours of their own.
    return Colors::WHITE;
}

// The literals are lookup keys, so editing one breaks its link to the text table. An entry without
// a band still gets a name, through the last key.
std::string RouletteGoodsGradeExtend::GetGradeName(const RouletteGoodsGradeData& data) {
    switch (BandOf(data)) {
        case ZuE_GachaAppearanceGrade::RARE: return LocalizationDB::Dynamic("희귀");
        case ZuE_GachaAppearanceGrade::EPIC: return LocalizationDB::Dynamic("영웅");
        case ZuE_GachaAppearanceGrade::LEGEND: return LocalizationDB::Dynamic("전설");
        case ZuE_GachaAppearanceGrade::NONE: break;
    }
    return LocalizationDB::Dynamic("일반");
}

RouletteGoods::RouletteGoods(GoodsType goodsType, std::string subType, std::int32_t amount,
                             RouletteGoodsGradeData grade, bool seasonLimit)
    : Goods(goodsType, std::move(subType), amount), rouletteGoodsGrade(std::move(grade)), seasonLimit(seasonLimit) {}

// Ratios of 5, 0, -1 and 2.5 give 7.5, as zero and negative entries are left out. The sum is 0 for
// an empty list, so test it before dividing by it.
double RouletteData::DrawnRatioSum() const {
    double sum = 0;
    for (const RoulettePmf& entry : pmf)
        if (entry.ratio > 0) sum += entry.ratio;
    return sum;
}

// NONE shares the picture of the supply boxes. Only a number outside the enum reaches the empty
// text at the end.
std::string RouletteRewardExtension::GetSpriteName(RouletteRewardType type) {
    switch (type) {
        case RouletteRewardType::NONE:
        case RouletteRewardType::OFFENSIVE_SUPPLY_BOX:
        case RouletteRewardType::DEFFENSIVE_SUPPLY_BOX:
        case RouletteRewardType::ICE_BOX:
        case RouletteRewardType::LIGHT_LUNCH_BOX: return "Lobby_StartOpt_Icon_item";
        case RouletteRewardType::GOLD: return "Lobby_Shop_Item_GDGM002";
        case RouletteRewardType::GEM: return "Lobby_Shop_Item_GMIP002";
        case RouletteRewardType::CHARACTER: return "Lobby_Shop_Characterpack_Icon";
    }
    return {};
}

// The {0} in the keys stands for the amount and is not filled in here; the caller has to format
// the result. CHARACTER has no such text and comes back empty.
std::string RouletteRewardExtension::StringFormatProductName(RouletteRewardType type) {
    switch (type) {
        case RouletteRewardType::NONE:
        case RouletteRewardType::OFFENSIVE_SUPPLY_BOX:
        case RouletteRewardType::DEFFENSIVE_SUPPLY_BOX:
        case RouletteRewardType::ICE_BOX:
        case RouletteRewardType::LIGHT_LUNCH_BOX: return LocalizationDB::Dynamic("보급상자 3종 각 {0}개씩");
        case RouletteRewardType::GOLD: return LocalizationDB::Dynamic("금화 {0}개");
        case RouletteRewardType::GEM: return LocalizationDB::Dynamic("보석 {0}개");
        case RouletteRewardType::CHARACTER: break;
    }
    return {};
}

// The remaining time is counted from the moment of this call: 60000 ms at 12:00:00 gives 12:01:00.
// Call it once, right after the record is read, since a later call with the same remainTime pushes
// the expiry back.
void UserPotentialSkill::SetExpiredTime() {
    // Read outside the try block because the handler needs its kind, so that a clamped expiry has
    // the same kind as a computed one.
    const pf::DateTime now = pf::DateTime::Now();
    try {
        expiredTime_ = now + pf::TimeSpan::FromMilliseconds(static_cast<double>(remainTime));
    } catch (const pf::Exception&) {
        // A remaining time past either end of the calendar (a corrupt reply)
        // holds the expiry at that end instead of failing the whole list.
        expiredTime_ = pf::DateTime::SpecifyKind(remainTime > 0 ? pf::DateTime::MaxValue : pf::DateTime::MinValue,
                                                 now.Kind());
    }
}

// Null when the tables are not there yet or hold no row for the skill, so callers have to test it.
const SkillData* UserPotentialSkill::GetSkillData() const {
    const auto* tables = dw::RoleOf<dw::RecordGameTables>();
    return tables ? tables->FindSkill(skillId) : nullptr;
}

} // namespace Duskwarden::Model
