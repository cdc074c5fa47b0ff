#pragma once
// A goods entry: a kind (GoodsType), a sub type that names the concrete thing
// of that kind, and an amount. Owned entries: data/records/OwnedGoods.h.
//
// Replies carry only the code "c" (the type's number, "-", the sub type:
// "1-GOLD") and the amount "a"; the first read of the type or the sub type
// splits the code, once for each code it holds. Written, an entry carries
// "goodsType" (its number) and "subType" beside "c" and "a"; "goodsType" is
// never read back.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/config/ModelEnums.h"
#include "data/records/AssetType.h"
#include "data/records/GoodsSubTypes.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"

namespace Duskwarden::Model {

class Goods {
public:
    Goods() = default;
    // Stores the three and builds the code "{type number}-{subType}".
    Goods(GoodsType goodsType, std::string subType, std::int32_t amount);
    Goods(const Goods& other);
    Goods(Goods&& other) noexcept = default;
    Goods& operator=(const Goods& other) = default;
    Goods& operator=(Goods&& other) noexcept = default;

    // 0 until split out of the code: the split runs when the stored type is
    // NONE and this code has not been split yet. A code whose part before "-"
    // is not a decimal integer is pf::FormatException.
    GoodsType goodsType() const;
    // Empty until split out of the code: the split runs when it is empty and
    // this code has not been split yet. The reference stays good until the
    // code or the sub type is set again: reading the type never replaces it,
    // even when the type the code names is NONE ("0-...").
    const std::string& subType() const;
    void set_subType(std::string value) { subType_ = std::move(value); }

    std::string goodsCode;
    std::int32_t amount = 0;

    // Does nothing; the reply decoder needs no preparation.
    void Init() {}

    // The sub type as a 32-bit integer (.NET's int.Parse: blanks around, a
    // sign); one that is not a number logs "Error || <the parse error> ||
    // <sub type>" and gives 0.
    std::int32_t GetIntSubType() const;
    // DNA whose sub type contains "SAMPLE".
    bool IsValidSampleType() const;
    // DNA that is not a sample.
    bool IsDnaType() const;
    // Any DNA.
    bool IsDnaCategory() const;
    // ASSET whose sub type, read as an AssetType name (exact case; a failed
    // read is logged and counts as NONE), is the target.
    bool IsTargetAssetType(AssetType target) const;
    // CHARACTER_SKIN, LIVE2D_SKIN or BGM: the rewards the season pass shows apart.
    bool IsZovuzaPassSpecialReward() const;
    // For DNA, the sub type's first and last part between "-" ("Zividu" and
    // "A_GROWTH" of "Zividu-A_GROWTH"); a sub type of one part gives two empty
    // texts. Any other type logs "Wrong Call || subType == <sub type>" and
    // gives two empty texts.
    std::pair<std::string, std::string> GetExtractSubType() const;
    // GetExtractSubType; true when either part is not empty.
    bool TryGetExtractSubType(std::pair<std::string, std::string>& parts) const;
    // The two parts read as a character class and a signature type, each
    // name in any letter case (ZuEnum.ConvertAllCase: a name of neither
    // enumeration reads as 0); true when either is not 0.
    bool TryGetConvertExtractSubType(std::pair<ZuE_CharacterClass, ZuScript::GameDB::ZuE_SignatureType>& parts) const;

private:
    // Splits goodsCode at the first "-"; without one, changes nothing. A code
    // already split is not split again.
    void extractFromCode() const;
    // "goodsType" is written, never read.
    void ReadGoodsType(GoodsType) {}

    mutable GoodsType goodsType_ = GoodsType::NONE;
    mutable std::string subType_;
    // The code the type and sub type were last split from.
    mutable std::optional<std::string> splitCode_;

    PF_JSON_FIELDS_IN_CLASS(Goods, PF_JSON_PROPERTY("goodsType", goodsType, ReadGoodsType),
                            PF_JSON_PROPERTY("subType", subType, set_subType), PF_JSON_KEY(goodsCode, "c"),
                            PF_JSON_KEY(amount, "a"));
};

} // namespace Duskwarden::Model
