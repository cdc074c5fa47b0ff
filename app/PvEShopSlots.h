#pragma once
// The expedition shop sits beside the lobby's shop and cannot see its purchase
// history: the application, which links both, hands it over.
namespace app {

void WirePvEShopSlots();

} // namespace app
