#pragma once
// The network side of the player's session that outlives single screens: the
// login token source, whether a signed-in session exists, the win flag of the
// last match, the previous play mode, the key of a private room and the users
// of the team room. The battle's pushed notifications wait in the battle
// client's own queue only.
// It also holds the checks and set-ups the lobby's game-ready and tournament
// screens run before a match: whether matching already runs, whether the
// chosen potential skill may be used, whether a mode or the server is open,
// the battle options sent with a match request, and the creation of the two
// socket objects.
//
// What it needs of the modules above the core (the requests, the player's
// potential skills and the skill table, the sockets, the battle options) are
// roles (dw::CoreServer, dw::CorePlayerData, dw::CoreBattleSockets, the
// socket's template through dw::CoreResources); without a player a request
// answers as a failed one or as "none". Message boxes are the UI
// manager's global message box (p_messageBox), the loading overlay its
// p_loading.
//
// Decided:
// - The sockets' classes live in battle_connection; CreateMatchingSocket and
//   CreateSocket are member templates defaulting to them, as the UI manager's
//   accessors are (`CreateMatchingSocket()` is a MatchingSocket* where the
//   caller sees the class). The core's own code names pf::Component.
// - CreateSocket with no "Ingame_Socket" template logs and returns none; an
//   instance that carries no battle socket is destroyed, logged, and none is
//   returned, so a broken template leaves no object behind.
// - CheckModeEnable with no signed-in player reports false, as a failed
//   check does (the slot sends nothing then).
// - GetBattleOption without the battle connection (empty slot) is none.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/Callbacks.h"
#include "core/app/ZuSingleton.h"
#include "core/config/ModelEnums.h"

// Defined by the modules above: the team room's user (data/records/MatchingUser.h),
// the two socket components (battle_connection),
// the login provider's token source (startup) and the battle options record
// (data/records/BattleOptionParam.h).
struct MatchingUser;
class MatchingSocket;
class Ingame_Socket;
class AuthTokenAcquirer;
namespace Duskwarden::Model {
struct BattleOptionParam;
}
namespace pf {
class Component;
}

class ZuNetworkManager : public ZuSingleton<ZuNetworkManager> {
public:
    using PlayMode = Duskwarden::Model::PlayMode;
    using AuthProvider = Duskwarden::Model::AuthProvider;
    using BattleOptionParam = Duskwarden::Model::BattleOptionParam;

    // Set by the start-up flow once a session has been signed in.
    bool isSigninSession = false;
    // Set by the battle flow when the player's side won; cleared by the
    // change into a battle scene.
    bool isGameWin = false;
    PlayMode previousPlayMode = PlayMode::NONE;
    // The key of the private room being created or joined.
    std::string secretRoomKey;

    // Emptied at every scene change.
    std::vector<std::shared_ptr<MatchingUser>>& p_teamRoomUserList() { return _teamRoomUserList; }
    void set_p_teamRoomUserList(std::vector<std::shared_ptr<MatchingUser>> list) {
        _teamRoomUserList = std::move(list);
    }
    const std::shared_ptr<AuthTokenAcquirer>& p_tokenAcquirer() const { return _tokenAcquirer; }
    void set_p_tokenAcquirer(std::shared_ptr<AuthTokenAcquirer> acquirer) { _tokenAcquirer = std::move(acquirer); }
    // The provider chosen on the SMS-provider login screen.
    void set_p_mobteckProvider(AuthProvider provider) { _mobteckProvider = provider; }
    AuthProvider GetAuthProvider() const { return _mobteckProvider; }

    // The live matchmaking socket (after the error line "MatchingSocket is
    // exist"), else a new one on a new object "MatchingSocket". None without
    // the battle connection.
    template <class T = MatchingSocket>
    T* CreateMatchingSocket() {
        return dynamic_cast<T*>(CreateMatchingSocketComponent());
    }
    // Destroys the battle socket that exists (at the end of this frame), then
    // instantiates "Ingame_Socket", names the instance `name` and returns its
    // battle socket component.
    template <class T = Ingame_Socket>
    T* CreateSocket(const std::string& name) {
        return dynamic_cast<T*>(CreateSocketComponent(name));
    }

    // True, after a box saying so, while the waiting room waits for a match.
    bool CheckMatching();
    // True, after a box saying so, when the selected potential skill is one
    // of team matches (battle mode 40).
    bool IsActivatedTeamPotential();
    // Makes the selected potential skill the active one on the server, then
    // calls back; calls back at once when the skill table lacks it.
    void ChangeActivatedPotentialSkill(Callback callback);
    // Asks the server whether the user has a running battle (its reply is the
    // error handler's: BATTLE_RESUME rejoins it).
    void CheckingUserStatus();
    // Whether the server lets the player enter the mode; a closed mode shows
    // the maintenance text first. A failed check reports false quietly.
    void CheckModeEnable(PlayMode playMode, Callbcak_Bool callback);
    // Runs the continuation when the server is neither in nor about to enter
    // maintenance; otherwise shows the maintenance box, whose buttons quit or
    // open the community page. A failed check is logged only.
    void CheckServerEnable(Callback callback);
    std::shared_ptr<BattleOptionParam> GetBattleOption();

private:
    friend class ZuSingleton<ZuNetworkManager>;
    ZuNetworkManager() = default;

    pf::Component* CreateMatchingSocketComponent();
    pf::Component* CreateSocketComponent(const std::string& name);

    std::vector<std::shared_ptr<MatchingUser>> _teamRoomUserList;
    std::shared_ptr<AuthTokenAcquirer> _tokenAcquirer;
    AuthProvider _mobteckProvider = AuthProvider::NONE;
};
