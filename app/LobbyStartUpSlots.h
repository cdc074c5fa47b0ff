#pragma once
// The lobby's hooks that the social screens fill from the application, which
// links both: the home screen's banner strip and its dimmed popups. The lobby
// hands its own records (the banner type and product name as numbers, the
// source entry's index); here they become the screens' records, with the
// banner table's entry, the product row and the player's event record.
namespace app {

void FillLobbyStartUpSlots();

} // namespace app
