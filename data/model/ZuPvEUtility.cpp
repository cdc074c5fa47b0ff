#include "data/model/ZuPvEUtility.h"

#include "core/log/RandomGenerator.h"

namespace Duskwarden::Model {

std::string ZuPvEUtility::GenerateFieldItemCode(std::int32_t itemCode) {
    return std::to_string(itemCode) + "-" + RandomGenerator::MakeRandomKey(12);
}

} // namespace Duskwarden::Model
