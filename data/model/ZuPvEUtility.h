#pragma once
// The expedition's per-item skill state and its item-instance keys, in the
// least form the inventory records use; the expedition fills in the rest.
#include <cstdint>
#include <string>

namespace Duskwarden::Model {

// One item's expedition skill state; empty when made.
struct ZuPvEItemSkillData {
    bool isPermanentEffect = false;
    std::int32_t offenceAdd = 0;
    float cumulativeDamage = 0;
    std::int32_t useCardCount = 0;
    std::int32_t elapsedTurnCount = 0;
};

class ZuPvEUtility {
public:
    ZuPvEUtility() = delete;
    // A new instance key: the item code in decimal, a hyphen and twelve
    // random letters and digits ("301101-Ab3...").
    static std::string GenerateFieldItemCode(std::int32_t itemCode);
};

} // namespace Duskwarden::Model
