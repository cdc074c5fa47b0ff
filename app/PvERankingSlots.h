#pragma once
// The expedition ranking screen sits beside the lobby and cannot see its
// difficulty buttons: the application, which links both, hands them over.
namespace app {

void WirePvERankingSlots();

} // namespace app
