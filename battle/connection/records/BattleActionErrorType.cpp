/*
 * Turns a numeric battle error code into its name in the enum's table.
 */
#include "battle/connection/records/BattleActionErrorType.h"

std::string BattleActionErrorName(std::int32_t code) {
    const auto value = static_cast<BattleActionErrorType>(code);
    return std::string(PfEnumTable(value).ToString(value));
}
