#include "data/ZuPlayerInfo.h"

#include "core/app/EngineReset.h"

ZuPlayerInfo& ZuPlayerInfo::Create() {
    // The player's state belongs to one engine's run, like the managers.
    static const bool resets = (dw::OnEngineReset(&ZuPlayerInfo::Clear), true);
    (void)resets;
    instance_ = std::make_unique<ZuPlayerInfo>();
    return *instance_;
}
