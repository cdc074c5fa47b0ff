#include "data/model/GoodsCatalog.h"

#include "core/app/EngineReset.h"

namespace dw {

GoodsCatalog& GoodsCatalog::Get() { return ResetWithEngineInstance<GoodsCatalog>(); }

std::optional<std::string> GoodsCatalog::CharacterName(std::int32_t characterClass) {
    const auto& slot = Get().characterName;
    return slot ? slot(characterClass) : std::nullopt;
}

std::string GoodsCatalog::SkinName(std::int32_t skinCode) {
    const auto& slot = Get().skinName;
    return slot ? slot(skinCode) : std::string();
}

std::optional<GoodsCatalog::PotentialSkill> GoodsCatalog::FindPotentialSkill(const std::string& key) {
    const auto& slot = Get().potentialSkill;
    return slot ? slot(key) : std::nullopt;
}

std::optional<GoodsCatalog::Pack> GoodsCatalog::FindPack(const std::string& key) {
    const auto& slot = Get().pack;
    return slot ? slot(key) : std::nullopt;
}

std::optional<GoodsCatalog::Row> GoodsCatalog::FindRow(Duskwarden::Model::GoodsType type, const std::string& key) {
    const auto& slot = Get().row;
    return slot ? slot(type, key) : std::nullopt;
}

} // namespace dw
