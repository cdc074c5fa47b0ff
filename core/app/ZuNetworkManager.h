#pragma once
// The network side of the player's session, in the least form the scene flow
// needs: the team-room user list and the two session flags. The rest comes
// with the network session manager.
#include <memory>
#include <vector>

#include "core/app/ZuSingleton.h"

// One user of the team room; defined by the data model (data/records/MatchingUser.h).
struct MatchingUser;

class ZuNetworkManager : public ZuSingleton<ZuNetworkManager> {
public:
    // Set by the start-up flow once a session has been signed in.
    bool isSigninSession = false;
    // Set by the battle flow when the player's side won; cleared by the
    // change into a battle scene.
    bool isGameWin = false;

    std::vector<std::shared_ptr<MatchingUser>>& p_teamRoomUserList() { return _teamRoomUserList; }
    void set_p_teamRoomUserList(std::vector<std::shared_ptr<MatchingUser>> list) {
        _teamRoomUserList = std::move(list);
    }

private:
    friend class ZuSingleton<ZuNetworkManager>;
    ZuNetworkManager() = default;
    std::vector<std::shared_ptr<MatchingUser>> _teamRoomUserList;
};
