#pragma once
// The data of the battle's supply-drone widget and the two supply records it
// is made of. The records carry the fields of the battle server's supply
// schedule; the game constants build one fallback box from them, which is why
// they live in the core. The battle records reuse these types.
#include <cstdint>
#include <utility>
#include <vector>

// One supply window.
// Decided: seconds as floats, the type the battle server sends; the fallback
// box's whole seconds (0 and 120) are exact in it.
struct SupplyTime {
    float beginSec = 0.f;
    float durationSec = 0.f;
};

// One supply item of the schedule; `step` is the index of its window.
struct SupplyItemData {
    std::int32_t code = 0;
    std::int32_t category = 0;
    std::int32_t itemId = 0;
    std::int32_t count = 0;
    std::int32_t step = 0;
};

class ZuSupplyBoxInfo {
public:
    ZuSupplyBoxInfo(std::int32_t supplyStep_, ::SupplyTime supplyTime_, std::vector<::SupplyItemData> supplyDataList_)
        : supplyStep(supplyStep_), supplyTime(supplyTime_), supplyDataList(std::move(supplyDataList_)) {}

    std::int32_t supplyStep = 0;
    ::SupplyTime supplyTime;
    std::vector<::SupplyItemData> supplyDataList;
};
