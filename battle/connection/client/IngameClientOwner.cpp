/*
 * Records an owner and its role together in one LiveSlot. Newest reads what the last SetNewest
 * stored, so a later registration takes the place of an earlier one.
 */
#include "battle/connection/client/IngameClientOwner.h"

#include "core/app/EngineReset.h"
#include "core/app/LiveSlot.h"

namespace {

struct NewestIngameClientOwner {
    dw::LiveSlot<dw::IngameClientOwner> slot;
};

} // namespace

dw::IngameClientOwner* dw::IngameClientOwner::Newest() {
    return dw::ResetWithEngineInstance<NewestIngameClientOwner>().slot.Get();
}

void dw::IngameClientOwner::SetNewest(pf::Object* owner, IngameClientOwner* role) {
    dw::ResetWithEngineInstance<NewestIngameClientOwner>().slot = dw::LiveSlot<IngameClientOwner>(owner, role);
}
