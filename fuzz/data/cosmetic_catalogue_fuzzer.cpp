// The cosmetic catalogues and the products' presentation file from arbitrary
// bytes: the input is served under every file name, so its root element
// decides which catalogue reads it. Loading never raises (a bad file, key,
// attribute or number leaves rows out), and every row read answers its own
// lookup.
#include "core/Hooks.h"
#include "data/tables/CosmeticCatalogues.h"
#include "data/tables/ProductData.h"
#include "tests/support/CoreRoleDoubles.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Duskwarden::Model::ZuProductConfig;
    const std::vector<std::uint8_t> bytes(data, data + size);
    dwtest::CoreRoles().Resources().loadTextAsset = [&](const std::string&) { return std::optional(bytes); };
    CosmeticCatalogues catalogues;
    try {
        catalogues.LoadCatalogues();
        ZuProductConfig::LoadData();
    } catch (...) {
        __builtin_trap(); // a catalogue must never fail the product table
    }
    for (const FurnitureType& row : catalogues.furnitureList())
        if (catalogues.FindFurniture(row.p_type()) == nullptr) __builtin_trap();
    for (const BackgroundType& row : catalogues.backgroundList())
        if (catalogues.FindBackground(row.p_type()) == nullptr) __builtin_trap();
    for (const AvatarType& row : catalogues.avatarList())
        if (catalogues.FindAvatar(row.p_type()) == nullptr) __builtin_trap();
    for (const CharacterVoiceType& row : catalogues.characterVoiceList())
        if (catalogues.FindCharacterVoiceBySkinCode(row.p_skinCode()) == nullptr) __builtin_trap();
    for (const Duskwarden::Model::MonologueType& row : catalogues.monologueList())
        if (catalogues.FindMonologueBySkinType(row._characterSkinType) == nullptr) __builtin_trap();
    for (const ResearcherTitleType& row : catalogues.researcherTitleList())
        (void)row.GetTitleLabelSpriteName();
    for (const MatchingCardType& row : catalogues.matchingCardList())
        if (catalogues.FindMatchingCard(row.p_type()) == nullptr) __builtin_trap();
    for (const auto& [name, meta] : ZuProductConfig::Entries()) {
        if (ZuProductConfig::MetaFind(name).productId != meta.productId) __builtin_trap();
        if (!meta.productId.empty() && !ZuProductConfig::IsMatchingProductId(ZuProductConfig::GetProductName(meta.productId), meta.productId))
            __builtin_trap();
        (void)ZuProductConfig::GetLocalizationPopupTooltipKey(name);
    }
    dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
    return 0;
}
