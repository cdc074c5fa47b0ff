#pragma once
// The spectator's survivor list: the battle's survivor list filled from the
// spectated players instead of the battle's own book: every player, the
// living first, up to ten rows, with the alive count above. The common bar
// opens it as a popup; while open it follows every model update.
//
// Decided:
// - The rows show the observer's record of each player (the mute toggle and
//   the slayer tag hidden, the last-met label empty); the players' order
//   within the living and within the dead is not promised.
// - The classic header shows in every play mode, team modes included.
#include <vector>

#include "battle/panels/Ingame_AliveList.h"

class SpectatorPlayerInformation;

class Spectator_AliveList : public Ingame_AliveList {
public:
    // The battle's survivor list tree with this component in place of the
    // battle's own.
    static void BuildTemplate(pf::SceneObject& root);

    void AutoUpdateUI() override;
    void SetAllPlayer(std::vector<SpectatorPlayerInformation*> players);
    // Negative puts x first: the living before the dead.
    static int ComparePlayer(const SpectatorPlayerInformation& x, const SpectatorPlayerInformation& y);

protected:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    void _OnRemove() override;

private:
    void Unsubscribe();
};
