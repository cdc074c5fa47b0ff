/*
 * Reads the avatar bonus rows one by one from raw JSON and serves lookups over those that passed.
 * The constructor fills data_, and the lookups by product, avatar type and owned goods all end in
 * Find, which scans it from the front. Returned pointers point into data_, so they must not
 * outlive the table.
 */
#include "data/tables/AvatarBonusDB.h"

#include <exception>

#include "core/log/ZuLogger.h"
#include "data/tables/CosmeticCatalogues.h"
#include "platform/lib/Exceptions.h"

std::vector<Duskwarden::Model::Goods> AvatarBonusData::GetBonusGoods(BonusType bonusType) const {
    // Uses find because operator[] would insert a missing kind and cannot be called on a const
    // map.
    auto it = bonusGoods_.find(bonusType);
    if (it == bonusGoods_.end()) return {};
    return it->second;
}

AvatarBonusDB::AvatarBonusDB(Model model) {
    // Returning here leaves data_ without a value, unlike the default constructor's empty list,
    // which is why Find tests it first.
    if (!model.avatarBonus) {
        ZuLogger::LogException(pf::Exception("Failed to load AvatarBonusDB."));
        return;
    }
    data_.emplace();
    data_->reserve(model.avatarBonus->size());
    for (std::size_t i = 0; i < model.avatarBonus->size(); ++i) {
        const pf::JsonValue& value = (*model.avatarBonus)[i];
        // The label is built outside the try, so a value that is no object or has no text pid must
        // not throw here: the fourth such row becomes "row 3 (pid ?)".
        const pf::JsonValue pid = value.IsObject() ? value.Get("pid") : pf::JsonValue();
        const std::string name = "row " + std::to_string(i) + " (pid " + (pid.IsString() ? pid.AsString() : "?") + ")";
        try {
            AvatarBonusData row = pf::FromJsonValue<AvatarBonusData>(value);
            // A kind given by digits reads as that number, declared or not.
            for (const auto& [kind, goods] : row.bonusGoods_) {
                (void)goods;
                // A member named "7" would read as kind 7, outside the declared 0 to 3; the throw
                // lands in the catch below and drops the whole row, its valid kinds included.
                if (!PfEnumTable(kind).IsDefined(kind))
                    throw pf::FormatException("bonus kind " + std::to_string(static_cast<int>(kind)) +
                                              " is no BonusType");
            }
            // Reached after all kinds have passed, so no partly checked row enters the table.
            data_->push_back(std::move(row));
        } catch (const std::exception& error) {
            ZuLogger::LogError("[AvatarBonusDB] " + name + " skipped: " + error.what());
        }
    }
}

const AvatarBonusData* AvatarBonusDB::Find(const std::function<bool(const AvatarBonusData&)>& match) const {
    if (!data_) return nullptr;
    for (const AvatarBonusData& row : *data_)
        if (match(row)) return &row;
    return nullptr;
}

const AvatarBonusData* AvatarBonusDB::FindByProductId(std::string_view productId) const {
    return Find([&](const AvatarBonusData& row) { return row.productId() == productId; });
}

const AvatarBonusData* AvatarBonusDB::FindByAvatarType(std::string_view avatarType) const {
    return Find([&](const AvatarBonusData& row) { return row.avatarType() == avatarType; });
}

const AvatarBonusData* AvatarBonusDB::FindByInvenGoods(const Duskwarden::Model::InvenGoods* invenGoods,
                                                       const CosmeticCatalogues& catalogues) const {
    if (!invenGoods) {
        ZuLogger::LogException(pf::Exception("InvenGoods is null."));
        return nullptr;
    }
    std::string subType;
    try {
        subType = invenGoods->subType();
    } catch (const pf::FormatException& error) {
        // A goods code that does not start with its type number names no
        // avatar; it is logged like any other miss.
        ZuLogger::LogException(error);
    }
    const AvatarType* avatar = catalogues.FindAvatar(subType);
    if (!avatar) {
        ZuLogger::LogException(pf::Exception("AvatarType[" + subType + "] is null."));
        return nullptr;
    }
    // The catalogue entry links the two tables: the goods' sub type finds the avatar, and the
    // avatar's type text finds the bonus row.
    const AvatarBonusData* row = FindByAvatarType(avatar->p_type());
    if (!row) ZuLogger::LogException(pf::Exception("AvatarBonusData[" + avatar->p_type() + "] is null."));
    return row;
}
