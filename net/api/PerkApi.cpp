#include "net/api/PerkApi.h"

#include "core/text/LocalizationDB.h"
#include "net/Hooks.h"
#include "platform/lib/Exceptions.h"

namespace {

const PerkData* FindPerk(std::int32_t id) {
    const auto& hook = dw::NetHooks::Get().perkData;
    return hook ? hook(id) : nullptr;
}

} // namespace

PerkApi::PerkPreset::PerkPreset(std::int64_t num, std::int64_t userNum, std::string name, std::int32_t category,
                                std::int32_t baseFirst, std::int32_t baseSecond)
    : num(num), userNum(userNum), name(std::move(name)), category(category), baseFirst(baseFirst),
      baseSecond(baseSecond) {}

std::string PerkApi::PerkPreset::GetName() const {
    return name == "DEFAULT" ? LocalizationDB::Dynamic("SB_PERK_22") : name;
}

const PerkData* PerkApi::PerkPreset::GetPerkData() const { return FindPerk(category); }
const PerkData* PerkApi::PerkPreset::GetPerkData_NormalFirst() const { return FindPerk(baseFirst); }
const PerkData* PerkApi::PerkPreset::GetPerkData_NormalSecond() const { return FindPerk(baseSecond); }

std::vector<std::int32_t> PerkApi::PerkPreset::GetPerkIdList() const {
    const auto& idOf = dw::NetHooks::Get().perkDataId;
    std::vector<std::int32_t> ids;
    for (std::int32_t id : {category, baseFirst, baseSecond}) {
        const PerkData* row = FindPerk(id);
        if (!row || !idOf)
            throw pf::InvalidOperationException("[PerkApi.PerkPreset.GetPerkIdList] no perk row for id " +
                                                std::to_string(id));
        ids.push_back(idOf(*row));
    }
    return ids;
}
