/*
 * Checks the downloaded signature rows and enhancement steps, then answers lookups over the rows
 * that passed and builds their display texts. Construction is the only point where rows are
 * dropped, so later code can take kinds, states and option effects as defined values. Single-row
 * lookups go through Find or FindTable, list lookups through All and the shared filters. Both hand
 * out pointers into the table's constant vectors, which stay valid only while the SignatureDB
 * object exists.
 */
#include "data/tables/SignatureDB.h"

#include <algorithm>
#include <utility>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/records/ZuEnum.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "platform/lib/MathUtil.h"

using ZuScript::GameDB::ZuE_SignatureOptionType;
using ZuScript::GameDB::ZuE_SignatureStateType;
using ZuScript::GameDB::ZuE_SignatureType;

namespace dw {

// The digits go straight from the JSON text to the decimal without passing through a binary float,
// which could not hold a value such as 0.29 exactly. A number in quotes is refused, and the Float
// style also admits an exponent, as in 1e-2.
void JsonDecimal::Read(pf::JsonReader& r, pf::Decimal& out) {
    if (r.Type() != pf::JsonType::Number) r.Fail("a decimal must be a number");
    const std::string text = r.ReadRawText();
    if (!pf::Decimal::TryParse(text, out, pf::NumberStyles::Float)) r.Fail("'" + text + "' is not a decimal in range");
}

// Written as raw text so that the value remains a JSON number; in quotes, Read would refuse it.
void JsonDecimal::Write(pf::JsonWriter& w, const pf::Decimal& v) { w.RawText(v.ToString()); }

} // namespace dw

namespace {

// These effects store a fraction, which GetValueText turns into a percentage. An effect not listed
// here is shown as a plain number, so a new rate effect has to be added.
bool IsPercentage(ZuE_SignatureOptionType type) {
    switch (type) {
    case ZuE_SignatureOptionType::LV1_HP_DRAIN_RATE:
    case ZuE_SignatureOptionType::LV1_HP_DRAIN_RATE_2:
    case ZuE_SignatureOptionType::LV1_CD_RATE:
    case ZuE_SignatureOptionType::LV12_HP_DRAIN_RATE:
    case ZuE_SignatureOptionType::LV12_HP_DRAIN_RATE_2:
    case ZuE_SignatureOptionType::LV12_CD_RATE: return true;
    default: return false;
    }
}

template <class E>
bool SignatureEnumDefined(E value) {
    return PfEnumTable(value).IsDefined(value);
}

// One undefined option effect rejects the whole signature, not just that option. A signature
// without options passes, as it may carry reward sub types instead.
bool RowIsWhole(const SignatureData& row) {
    if (!SignatureEnumDefined(row.signatureType) || !SignatureEnumDefined(row.signatureStateType)) return false;
    if (!ZuEnum::IsDefinedInt<Duskwarden::Model::ZuE_CharacterClass>(row.characterClass)) return false;
    return std::all_of(row.signatureOptionList.begin(), row.signatureOptionList.end(),
                       [](const SignatureOptionData& option) { return SignatureEnumDefined(option.type); });
}

// Keeps the order of the rows, which matters because single-row lookups answer the first match.
std::vector<SignatureData> CheckedSignatures(std::vector<SignatureData> rows) {
    std::vector<SignatureData> kept;
    kept.reserve(rows.size());
    for (SignatureData& row : rows) {
        if (!RowIsWhole(row)) {
            // State and kind are logged as integers, since a value that is not defined has no name
            // to print. The row is still intact here; only kept rows are moved from.
            ZuLogger::LogError(pf::Format("[SignatureDB] signature {0} skipped: class {1}, state {2}, kind {3} or an "
                                          "option effect is not defined",
                                          row.code, row.characterClass, static_cast<int>(row.signatureStateType),
                                          static_cast<int>(row.signatureType)));
            continue;
        }
        kept.push_back(std::move(row));
    }
    return kept;
}

// Only the kind is checked; level, start and end values are taken as they come.
std::vector<SignatureOptionTable> CheckedSteps(std::vector<SignatureOptionTable> rows) {
    std::vector<SignatureOptionTable> kept;
    kept.reserve(rows.size());
    for (SignatureOptionTable& row : rows) {
        if (!SignatureEnumDefined(row.signatureType)) {
            ZuLogger::LogError(pf::Format("[SignatureDB] option table {0} skipped: kind {1} is not defined", row.code,
                                          static_cast<int>(row.signatureType)));
            continue;
        }
        kept.push_back(std::move(row));
    }
    return kept;
}

// Null entries are skipped before the match runs, so the match may dereference its row freely. The
// result holds the same pointers in the same order, which lets filters be chained.
template <class Match>
SignatureList Filter(const SignatureList& list, Match match) {
    SignatureList out;
    for (const SignatureData* row : list)
        if (row && match(*row)) out.push_back(row);
    return out;
}

} // namespace

// ---- SignatureOptionData -------------------------------------------------------

std::string SignatureOptionData::GetTypeText() const {
    return LocalizationDB::Dynamic(pf::Format("SIGNATURE/OPTION/{0}", type));
}

std::string SignatureOptionData::GetValueText(int level, int maxLevel) const {
    if (level < 0) level = 0;
    if (level > maxLevel) level = maxLevel;
    if (level == 0) return {};
    // 64 bits, so that the multiplications by 2 and 5 below cannot overflow for any int level.
    const std::int64_t lv = level;
    try {
        pf::Decimal amount;
        switch (type) {
        case ZuE_SignatureOptionType::CREATE_CREDIT_1:
            // The top level gives a flat 10 whatever the value; below it each level after the
            // first adds 2. With value 1, level 3 gives 1 + 6 - 2 = 5.
            amount = level == maxLevel ? pf::Decimal(10) : value + pf::Decimal(lv * 2 - 2);
            break;
        // Each level after the first adds 5: with value 5, level 4 gives 5 + 20 - 5 = 20.
        case ZuE_SignatureOptionType::CREATE_GEM_1: amount = value + pf::Decimal(lv * 5 - 5); break;
        default: amount = value * pf::Decimal(lv); break;
        }
        // For 0.0125 per level at level 3 the amount is 0.0375; times 1000 is 37.5, cut to 37, and
        // divided by 10 gives 3.7%. Formatting 3.75 directly would risk rounding it up. Amounts of
        // 1 or more are capped at 100%.
        if (IsPercentage(type)) {
            // A fraction shown as a percentage truncated (not rounded) to one decimal.
            const pf::Decimal percent = amount >= pf::Decimal(1)
                                            ? pf::Decimal(100)
                                            : (amount * pf::Decimal(1000)).Truncate() / pf::Decimal(10);
            return pf::Format("{0:N1}%", percent);
        }
        return pf::Format("{0:###.#}", amount);
    } catch (const pf::OverflowException&) {
        // Downloaded data whose amount leaves the decimal range shows nothing
        // rather than taking the screen down.
        ZuLogger::LogError(pf::Format("[SignatureOptionData.GetValueText] amount out of range: {0} at level {1}",
                                      value, level));
        return {};
    }
}

// ---- SignatureData -------------------------------------------------------------

std::string SignatureData::GetAppearanceLevel(int level) const {
    // The lower limit is applied last, so even a negative maxLevel yields "0". With maxLevel 10,
    // level 12 gives "10" and level -3 gives "0".
    const int top = pf::TruncateToInt(maxLevel);
    return std::to_string(std::max(0, std::min(level, top)));
}

std::vector<SignatureData::TextPair> SignatureData::GetValueTextList(int level) const {
    std::vector<TextPair> pairs;
    // Options take precedence: when there is at least one, the reward sub types are not looked at.
    if (!signatureOptionList.empty()) {
        for (const SignatureOptionData& option : signatureOptionList)
            pairs.emplace_back(option.GetTypeText(), option.GetValueText(level, pf::TruncateToInt(maxLevel)));
        return pairs;
    }
    if (rewardSubType.empty()) return pairs;
    // Every pair comes from the first reward sub type; callers rely on one
    // pair per entry.
    const std::string& reward = rewardSubType.front();
    // Stays a pair of empty texts when the first reward sub type is empty or the level is below 1.
    TextPair pair;
    if (!reward.empty() && level >= 1) {
        ZuE_SignatureRewardType kind{};
        if (!ZuEnum::TryGetValueAllCase(reward, kind))
            ZuLogger::LogError("[SignatureData.GetValueTextList] not a ZuE_SignatureRewardType: " + reward);
        // The level goes into the text key as given, not limited to maxLevel as it is for options:
        // level 3 asks for "SIGNATURE_DATA_NOVEL_TITLE_3".
        switch (kind) {
        case ZuE_SignatureRewardType::SIGNATURE_NOVEL:
            pair = {LocalizationDB::LoadText("SIGNATURE_DATA_UNLOCK_NOVEL_LABEL_01"),
                    LocalizationDB::LoadText(pf::Format("SIGNATURE_DATA_NOVEL_TITLE_{0}", level))};
            break;
        case ZuE_SignatureRewardType::SIGNATURE_VOICE:
            pair = {LocalizationDB::LoadText("SIGNATURE_DATA_UNLOCK_VOICE_LABEL_01"),
                    LocalizationDB::LoadText(pf::Format("Character_Detail_Voice_Signature_{0}", level))};
            break;
        default: break;
        }
    }
    // Three reward sub types give three equal pairs, and at level 0 three empty ones rather than
    // an empty list.
    pairs.assign(rewardSubType.size(), pair);
    return pairs;
}

std::string SignatureData::GetRewardText(int level) const {
    // From level 1 the lookup runs even without reward sub types, with the bare prefix as its key.
    if (level < 1) return {};
    return LocalizationDB::LoadText("SIGNATURE/ABILITY/DESC/" + (rewardSubType.empty() ? "" : rewardSubType.front()));
}

// The subtraction is done first and the difference truncated: from 10 to 25.5 needs 15.
int SignatureOptionTable::GetRequiredLevelValue() const { return pf::TruncateToInt(endValue - startValue); }

// ---- SignatureDataListExtension ------------------------------------------------

SignatureList SignatureDataListExtension::GetCharacterMatch(const SignatureList& list, int characterCode) {
    return Filter(list, [characterCode](const SignatureData& row) { return row.characterClass == characterCode; });
}

SignatureList SignatureDataListExtension::GetCharacterMatch(const SignatureList& list,
                                                            Duskwarden::Model::ZuE_CharacterClass characterClass) {
    // Rows store the class as an integer code, so the enum form converts and shares the integer
    // comparison.
    return GetCharacterMatch(list, static_cast<int>(characterClass));
}

SignatureList SignatureDataListExtension::GetStateMatch(const SignatureList& list, ZuE_SignatureStateType stateType) {
    return Filter(list, [stateType](const SignatureData& row) { return row.signatureStateType == stateType; });
}

SignatureList SignatureDataListExtension::GetTypeMatch(const SignatureList& list, ZuE_SignatureType signatureType) {
    return Filter(list, [signatureType](const SignatureData& row) { return row.signatureType == signatureType; });
}

// ---- SignatureDB ---------------------------------------------------------------

SignatureDB::SignatureDB(Model model)
    : signatureList(CheckedSignatures(std::move(model.signatureList))),
      signatureOptionTableList(CheckedSteps(std::move(model.signatureOptionTableList))) {}

// The rows are pointed at, not copied. The vector is constant after construction, so it cannot
// reallocate and leave these pointers dangling.
SignatureList SignatureDB::All() const {
    SignatureList all;
    all.reserve(signatureList.size());
    for (const SignatureData& row : signatureList) all.push_back(&row);
    return all;
}

const SignatureData* SignatureDB::Find(const std::function<bool(const SignatureData&)>& match) const {
    // Calling an empty std::function would throw, so a missing condition is answered as no match.
    if (!match) return nullptr;
    for (const SignatureData& row : signatureList)
        if (match(row)) return &row;
    return nullptr;
}

SignatureList SignatureDB::GetSignatureData(int characterClass) const {
    return SignatureDataListExtension::GetCharacterMatch(All(), characterClass);
}

bool SignatureDB::TryGetSignatureData(int characterClass, SignatureList& list) const {
    // The caller's list is replaced, not extended, even when the answer is false.
    list = GetSignatureData(characterClass);
    return !list.empty();
}

bool SignatureDB::TryGetSignatureData(Duskwarden::Model::ZuE_CharacterClass characterClass, SignatureList& list) const {
    return TryGetSignatureData(static_cast<int>(characterClass), list);
}

// Logs an error when nothing matches; the try form below runs the same search silently and suits
// callers for whom absence is normal.
const SignatureData* SignatureDB::GetSignatureData(int characterClass, ZuE_SignatureType type) const {
    const SignatureData* row = Find([&](const SignatureData& r) {
        return r.characterClass == characterClass && r.signatureType == type;
    });
    if (!row)
        ZuLogger::SimpleTraceError(pf::Format("{0} is Null || {1} = {2} || {3} = {4}", "outData", "characterClass",
                                              characterClass, "type", type));
    return row;
}

bool SignatureDB::TryGetSignatureData(int characterClass, ZuE_SignatureType type,
                                      const SignatureData*& signatureData) const {
    // Written on failure as well, so the caller's pointer becomes null and does not keep an
    // earlier row.
    signatureData = Find([&](const SignatureData& r) {
        return r.characterClass == characterClass && r.signatureType == type;
    });
    return signatureData != nullptr;
}

bool SignatureDB::TryGetSignatureData(std::string_view characterClass, std::string_view type,
                                      const SignatureData*& signatureData) const {
    // Cleared first because the return for an unreadable name comes before the lookup that would
    // set it.
    signatureData = nullptr;
    Duskwarden::Model::ZuE_CharacterClass cls{};
    ZuE_SignatureType kind{};
    if (!ZuEnum::TryGetValueAllCase(characterClass, cls) || !ZuEnum::TryGetValue(type, kind)) return false;
    return TryGetSignatureData(static_cast<int>(cls), kind, signatureData);
}

const SignatureData* SignatureDB::GetSignatureData(std::string_view subType) const {
    // An empty text is compared like any other and matches the first row whose goodsSubType is
    // empty.
    const SignatureData* row = Find([subType](const SignatureData& r) { return r.goodsSubType == subType; });
    if (!row) ZuLogger::SimpleTraceError("outData is Null || subType = " + std::string(subType));
    return row;
}

bool SignatureDB::TryGetSignatureData(std::string_view subType, const SignatureData*& signatureData) const {
    signatureData = Find([subType](const SignatureData& r) { return r.goodsSubType == subType; });
    return signatureData != nullptr;
}

SignatureList SignatureDB::GetSignatureData(ZuE_SignatureStateType stateType) const {
    return SignatureDataListExtension::GetStateMatch(All(), stateType);
}

bool SignatureDB::TryGetSignatureData(ZuE_SignatureStateType stateType, SignatureList& list) const {
    list = GetSignatureData(stateType);
    return !list.empty();
}

SignatureList SignatureDB::GetSignatureData(ZuE_SignatureType signatureType) const {
    return SignatureDataListExtension::GetTypeMatch(All(), signatureType);
}

bool SignatureDB::TryGetSignatureData(ZuE_SignatureType signatureType, SignatureList& list) const {
    list = GetSignatureData(signatureType);
    return !list.empty();
}

const SignatureOptionTable* SignatureDB::FindTable(const std::function<bool(const SignatureOptionTable&)>& match) const {
    // Same contract as Find, over the enhancement steps.
    if (!match) return nullptr;
    for (const SignatureOptionTable& row : signatureOptionTableList)
        if (match(row)) return &row;
    return nullptr;
}

const SignatureOptionTable* SignatureDB::GetOptionTable(ZuE_SignatureType signatureType, int level) const {
    const SignatureOptionTable* table;
    // TryGetOptionTable sets the pointer on both outcomes, so it needs no initial value. A missing
    // step is written as a trace, not as an error.
    if (!TryGetOptionTable(signatureType, level, table))
        ZuLogger::SimpleTrace(pf::Format("{0} is Null || {1} = {2} || {3} = {4}", "outData", "signatureType",
                                         signatureType, "level", level));
    return table;
}

bool SignatureDB::TryGetOptionTable(ZuE_SignatureType signatureType, int level,
                                    const SignatureOptionTable*& table) const {
    // Kind and level must both match; hasNext plays no part, so a caller that cares about a
    // further step has to read it from the row.
    table = FindTable([&](const SignatureOptionTable& r) { return r.signatureType == signatureType && r.level == level; });
    return table != nullptr;
}
