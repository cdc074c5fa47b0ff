#include "data/player/ZuPlayerInfo.h"

#include "core/app/EngineReset.h"

ZuPlayerInfo& ZuPlayerInfo::Create() {
    // The player's state belongs to one engine's run, like the managers.
    static const bool resets = (dw::OnEngineReset(&ZuPlayerInfo::Clear), true);
    (void)resets;
    instance_ = std::make_unique<ZuPlayerInfo>();
    return *instance_;
}

void ZuPlayerInfo::SetSelectPerkPreset(const PerkApi::PerkPreset& preset) {
    if (!preset.GetPerkData() || !preset.GetPerkData_NormalFirst() || !preset.GetPerkData_NormalSecond()) return;
    // Every row exists now, so the list of their ids is complete.
    std::vector<std::int32_t> ids = preset.GetPerkIdList();
    selectPerkPreset_ = preset;
    perkList_ = std::move(ids);
}
