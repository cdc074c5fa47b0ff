#pragma once
// What the enemy-group table reads of the expedition, which lives above this
// module: its weighted draw (ZuChoose) and its tuning constants
// (ZuPvEGlobalConstantDB). Without a player a weighted draw yields nothing
// and a constant reads 0.
#include <cstddef>
#include <optional>
#include <vector>

namespace dw {

class EnemyGroupRolls {
public:
    // The expedition constants the table reads.
    enum class Constant {
        EQUIP_IDX_EASY,
        EQUIP_IDX_NORMAL,
        EQUIP_IDX_HARD,
        EQUIP_IDX_EASY_START,
        EQUIP_IDX_NORMAL_START,
        EQUIP_IDX_HARD_START
    };

    virtual ~EnemyGroupRolls() = default;
    // ZuChoose's weighted choice of one entry, the weights in list order: the
    // index of the entry drawn, none when no entry qualifies.
    virtual std::optional<std::size_t> Choose(const std::vector<float>& weights) const = 0;
    // ZuPvEGlobalConstantDB.FindContantData of that constant.
    virtual float ConstantValue(Constant constant) const = 0;
};

} // namespace dw
