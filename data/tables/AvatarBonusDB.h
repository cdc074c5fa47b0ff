#pragma once
// The bonuses each avatar of the avatar room grants (battle asset bonus,
// daily supply bonus, DNA production in the labs): the game-data table
// "avatarBonus" (GameDB::avatarBonus), built once per load and read-only
// afterwards. Lookups take the first row in table order and answer none on
// a miss.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/OwnedGoods.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

class CosmeticCatalogues;

class AvatarBonusData {
public:
    PF_ENUM_IN_CLASS(BonusType, int, (None, 0), (BATTLE_ASSET_BONUS, 1), (DAILY_SUPPLY_BONUS, 2), (DNA_PRODUCTION, 3));

    const std::string& productId() const { return productId_; }   // the product that sells the avatar
    const std::string& avatarType() const { return avatarType_; } // the AvatarType text of the avatar catalogue

    // A new list of the goods of that kind: empty when the row has none of
    // it; changing it leaves the row as it is.
    std::vector<Duskwarden::Model::Goods> GetBonusGoods(BonusType bonusType) const;

private:
    friend class AvatarBonusDB;

    std::string productId_;
    std::string avatarType_;
    // Travels as an object whose member names are the kinds' names.
    std::map<BonusType, std::vector<Duskwarden::Model::Goods>> bonusGoods_;

    PF_JSON_FIELDS_IN_CLASS(AvatarBonusData, PF_JSON_KEY(productId_, "pid"), PF_JSON_KEY(avatarType_, "avt"),
                            PF_JSON_KEY(bonusGoods_, "bgl"));
};

class AvatarBonusDB {
public:
    struct Model {
        // The rows as the service sent them; the table reads each one.
        std::optional<std::vector<pf::JsonValue>> avatarBonus;
    };

    AvatarBonusDB() : data_(std::vector<AvatarBonusData>{}) {}
    // A model without a list logs "Failed to load AvatarBonusDB." as an
    // error and keeps no rows. A row that does not read as a bonus row (a
    // kind that is no BonusType, a malformed field) is skipped with one log
    // line naming it.
    explicit AvatarBonusDB(Model model);

    const AvatarBonusData* Find(const std::function<bool(const AvatarBonusData&)>& match) const;
    // Exact text comparison.
    const AvatarBonusData* FindByProductId(std::string_view productId) const;
    const AvatarBonusData* FindByAvatarType(std::string_view avatarType) const;
    // The row of the avatar an owned goods entry holds: its sub type names
    // the avatar in the product table's avatar catalogue (FindAvatar, which
    // logs its own miss), whose type names the row. Each miss answers none
    // and logs an error: "InvenGoods is null.", "AvatarType[<sub type>] is
    // null.", "AvatarBonusData[<avatar type>] is null.".
    const AvatarBonusData* FindByInvenGoods(const Duskwarden::Model::InvenGoods* invenGoods,
                                            const CosmeticCatalogues& catalogues) const;

private:
    // Decided: a table built without a list keeps none, and its lookups
    // answer none, as an empty table's do.
    std::optional<std::vector<AvatarBonusData>> data_;
};
PF_JSON_FIELDS(AvatarBonusDB::Model, avatarBonus);
