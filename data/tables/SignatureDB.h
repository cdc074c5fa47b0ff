#pragma once
// The signature table: every character's signatures (personal equipment
// effects of four kinds, A to D, in a growth and a fixed form) and their
// enhancement steps. The game-data loader fills it from the server table
// "signature" (GameDB::signature); it is read-only afterwards. Lookups scan
// in server order and the first match wins; list results are new lists of
// the table's own rows.
//
// Decided:
// - The try forms that answer a list are true when the list holds at least
//   one row, for every filter alike: a try form that is always true tells its
//   caller nothing.
// - A row whose kind, state or option effect is no defined value is left out
//   at construction with one log line naming the table and the row's code.
// - Option amounts are .NET decimals ("val" read from its exact digits), so
//   0.29 per level at level 1 is 29.0%, not 28.9%.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/records/SignatureEnums.h"
#include "platform/lib/Decimal.h"
#include "platform/lib/Json.h"

namespace dw {
// A decimal member read from the JSON number's own digits (so 0.0125 stays
// exactly 0.0125) and written as its decimal text.
struct JsonDecimal {
    static void Read(pf::JsonReader& r, pf::Decimal& out);
    static void Write(pf::JsonWriter& w, const pf::Decimal& v);
};
} // namespace dw

// One effect of a signature: its amount per level.
struct SignatureOptionData {
    ZuScript::GameDB::ZuE_SignatureOptionType type = ZuScript::GameDB::ZuE_SignatureOptionType::NONE;
    pf::Decimal value;

    // The text of "SIGNATURE/OPTION/" and the type's name; the key itself
    // when missing.
    std::string GetTypeText() const;
    // The amount at the level (limited to 0..maxLevel; 0 gives the empty
    // text): percentages truncated to one decimal with "{0:N1}%", others with
    // "{0:###.#}".
    std::string GetValueText(int level, int maxLevel) const;
};
PF_JSON_FIELDS(SignatureOptionData, PF_JSON_KEY(type, "caot"), PF_JSON_WITH(value, "val", dw::JsonDecimal));

// One signature.
struct SignatureData {
    std::int32_t code = 0;
    std::int32_t characterClass = 0; // class code of the owning character
    ZuScript::GameDB::ZuE_SignatureStateType signatureStateType =
        ZuScript::GameDB::ZuE_SignatureStateType::UNAVAILABLE;
    ZuScript::GameDB::ZuE_SignatureType signatureType = ZuScript::GameDB::ZuE_SignatureType::NONE;
    std::vector<SignatureOptionData> signatureOptionList; // effects per level
    std::vector<std::string> rewardSubType;                // ZuE_SignatureRewardType names
    float maxLevel = 0;
    std::string goodsSubType; // sub type of the DNA goods that creates and enhances it

    using TextPair = std::pair<std::string, std::string>;

    // The level limited to 0..maxLevel (its fraction dropped), in decimal.
    std::string GetAppearanceLevel(int level) const;
    // (label, value) per option; without options, per reward sub type, each
    // built from the first reward sub type; empty when the signature has
    // neither.
    std::vector<TextPair> GetValueTextList(int level) const;
    // The text of "SIGNATURE/ABILITY/DESC/" and the first reward sub type;
    // empty below level 1 or when the key is missing.
    std::string GetRewardText(int level) const;
};
PF_JSON_FIELDS(SignatureData, PF_JSON_KEY(code, "cod"), PF_JSON_KEY(characterClass, "cc"),
               PF_JSON_KEY(signatureStateType, "ats"), PF_JSON_KEY(signatureType, "att"),
               PF_JSON_KEY(signatureOptionList, "atol"), PF_JSON_KEY(rewardSubType, "rst"),
               PF_JSON_KEY(maxLevel, "ml"), PF_JSON_KEY(goodsSubType, "gs"));

// One enhancement step: from `level` to the next.
struct SignatureOptionTable {
    std::int32_t code = 0;
    ZuScript::GameDB::ZuE_SignatureType signatureType = ZuScript::GameDB::ZuE_SignatureType::NONE;
    std::int32_t level = 0;
    float startValue = 0;
    float endValue = 0;
    bool hasNext = false; // a next level exists

    // endValue - startValue with the fraction dropped: the DNA goods the step needs.
    int GetRequiredLevelValue() const;
};
PF_JSON_FIELDS(SignatureOptionTable, PF_JSON_KEY(code, "cod"), PF_JSON_KEY(signatureType, "stt"),
               PF_JSON_KEY(level, "lv"), PF_JSON_KEY(startValue, "sv"), PF_JSON_KEY(endValue, "ev"),
               PF_JSON_KEY(hasNext, "hn"));

using SignatureList = std::vector<const SignatureData*>;

// The class, state and kind filters over any list of signatures.
struct SignatureDataListExtension {
    static SignatureList GetCharacterMatch(const SignatureList& list, int characterCode);
    static SignatureList GetCharacterMatch(const SignatureList& list,
                                           Duskwarden::Model::ZuE_CharacterClass characterClass);
    static SignatureList GetStateMatch(const SignatureList& list, ZuScript::GameDB::ZuE_SignatureStateType stateType);
    static SignatureList GetTypeMatch(const SignatureList& list, ZuScript::GameDB::ZuE_SignatureType signatureType);
};

class SignatureDB {
public:
    using ZuE_SignatureType = ZuScript::GameDB::ZuE_SignatureType;
    using ZuE_SignatureStateType = ZuScript::GameDB::ZuE_SignatureStateType;

    struct Model {
        std::vector<SignatureData> signatureList;
        std::vector<SignatureOptionTable> signatureOptionTableList;
    };

    SignatureDB() = default;
    explicit SignatureDB(Model model);

    const SignatureData* Find(const std::function<bool(const SignatureData&)>& match) const;
    // The rows of the class.
    SignatureList GetSignatureData(int characterClass) const;
    bool TryGetSignatureData(int characterClass, SignatureList& signatureList) const;
    bool TryGetSignatureData(Duskwarden::Model::ZuE_CharacterClass characterClass, SignatureList& signatureList) const;
    // The first row of the class with that kind; none after an error line.
    const SignatureData* GetSignatureData(int characterClass, ZuE_SignatureType type) const;
    bool TryGetSignatureData(int characterClass, ZuE_SignatureType type, const SignatureData*& signatureData) const;
    // The class read in any case (as written, title case, upper case), the
    // kind by its exact name; false (and none) when either names nothing.
    bool TryGetSignatureData(std::string_view characterClass, std::string_view type,
                             const SignatureData*& signatureData) const;
    // The first row whose DNA goods sub type is exactly the text; none after
    // an error line.
    const SignatureData* GetSignatureData(std::string_view subType) const;
    bool TryGetSignatureData(std::string_view subType, const SignatureData*& signatureData) const;
    SignatureList GetSignatureData(ZuE_SignatureStateType stateType) const;
    bool TryGetSignatureData(ZuE_SignatureStateType stateType, SignatureList& signatureList) const;
    SignatureList GetSignatureData(ZuE_SignatureType signatureType) const;
    bool TryGetSignatureData(ZuE_SignatureType signatureType, SignatureList& signatureList) const;

    const SignatureOptionTable* FindTable(const std::function<bool(const SignatureOptionTable&)>& match) const;
    // The first step of the kind at that level; none after a trace line.
    const SignatureOptionTable* GetOptionTable(ZuE_SignatureType signatureType, int level) const;
    bool TryGetOptionTable(ZuE_SignatureType signatureType, int level, const SignatureOptionTable*& table) const;

    const std::vector<SignatureData> signatureList{};
    const std::vector<SignatureOptionTable> signatureOptionTableList{};

private:
    SignatureList All() const;
};
PF_JSON_FIELDS(SignatureDB::Model, signatureList, signatureOptionTableList);
