/*
 * Passes the tracking request on to the kits' current game service.
 */
#include "startup/OvikIosGameCenter.h"

#include "platform/kits/GameCenter.h"
#include "platform/kits/Kits.h"

void OvikIosGameCenter::RequestTrackingAuth() { pf::kits::Kits::GameService().RequestTrackingAuthorization(); }
