#pragma once
// What the lobby screens are to the lobby tutorials: the few operations of
// the research, game-ready and collection screens that a tutorial performs
// itself instead of through a focus copy's click. Everything else the
// tutorials reach by the names of the screens' objects. The application
// plays it; without a player these steps end the tutorial as a missing
// control does.
#include <functional>

namespace pf {
class SceneObject;
}

namespace dw {

class TutorialLobbyScreens {
public:
    virtual ~TutorialLobbyScreens() = default;

    // --- the research screen ---
    // The object of the research screen's perk-set part; none while the
    // screen is not loaded.
    virtual pf::SceneObject* PerkSetPart() = 0;
    // How many perk sets the part listed last.
    virtual int ListedPerkSetCount() = 0;
    // Lists the player's perk sets on the part, selecting the last one, and
    // opens the editor on a new set. False when the screen is not loaded.
    virtual bool ListPerkSetsAndEditNew() = 0;
    // The editor's choice of its first (1) or second (2) normal perk.
    virtual bool OpenNormalPerkChoice(int slot) = 0;
    // Gives the perk row on the object its own perk again, unlocked, so the
    // player can choose it. False when the object is no perk row.
    virtual bool UnlockPerkRow(pf::SceneObject& row) = 0;

    // --- the game-ready screen ---
    // The object of the game-ready screen's loadout panel; none while the
    // screen is not loaded.
    virtual pf::SceneObject* LoadoutPanel() = 0;
    // Refreshes the game-ready screen component on the object (a copy of the
    // screen) from the player's selections. False when it carries none.
    virtual bool RefreshGameReady(pf::SceneObject& screen) = 0;

    // --- the lobby shell ---
    // The navigation bar's object; none outside the lobby.
    virtual pf::SceneObject* NavigationBar() = 0;

    // --- the collection screen ---
    // Scrolls the collection to the first entry whose goods are of the
    // product name and calls back with that entry's item object. False (and
    // no call) when the screen is not loaded or no entry matches.
    virtual bool MoveCollectionTo(int productName, std::function<void(pf::SceneObject*)> callback) = 0;
};

} // namespace dw
