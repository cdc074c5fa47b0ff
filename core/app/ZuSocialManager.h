#pragma once
// Links the player's game account to an account of the login provider the
// network manager names (p_mobteckProvider), or switches the client to the
// game account already linked to that provider account.
//
// - A guest whose provider account is new is linked in place (log-in with
//   the guest's own user number). A guest whose provider account already
//   belongs to another game account gives up the guest's progress after
//   typing a shown four-digit code, then logs in as that account.
// - A non-guest logs in as the game account linked to the provider account,
//   or is told that none is linked.
// - Every path ends in a message box; a successful log-in saves the new
//   encrypted user number and restarts the client at the start scene.
// - While a link runs, touch is blocked with the loading overlay and new
//   attempts are refused. The overlay's own 10 s time-out does not end that.
//
// The acquirers (dw::CoreTokenAcquirers), the signed-in player's provider
// (dw::CorePlayerData) and the two requests (dw::CoreServer) are roles; the per-frame
// waits run as routines on the persistent host (ZuGlobalObject).
//
// Decided: a failed log-in request is sent again after 1 s, at most
// kMaxLoginAttempts times in all. Each attempt fetches a fresh token and
// waits for its reply, so five attempts keep the player behind the blocked
// screen for several seconds at the least; a server that fails that often in
// a row is not a passing blip, and retrying without end would keep touch
// blocked for good. The last failure ends the attempt with the token failure
// box, which tells the player to restart and try again.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/app/ZuSingleton.h"
#include "core/config/ModelEnums.h"
#include "platform/engine/Routine.h"

namespace pf::kits {
class LoginToken;
class TokenAcquirer;
} // namespace pf::kits
namespace dw {
struct SocialLoginReply;
}

class ZuSocialManager : public ZuSingleton<ZuSocialManager> {
public:
    using AuthProvider = Duskwarden::Model::AuthProvider;
    using UpdateSocialHandler = std::function<void(AuthProvider provider)>;

    // The log-in request is sent at most this many times per attempt.
    static constexpr int kMaxLoginAttempts = 5;
    // Seconds between a failed log-in request and the next one.
    static constexpr float kLoginRetryDelay = 1.0f;

    // Starts a link when IsConnectable allows it.
    void ConnectSocial();
    // False, after the matchmaking box, while matchmaking waits; false,
    // quietly, while a link runs.
    bool IsConnectable();
    bool IsGuest() const;

    void StartAssignSocialAccount(std::shared_ptr<pf::kits::TokenAcquirer> auth);
    void CheckEmail(AuthProvider provider, std::shared_ptr<const pf::kits::LoginToken> token);
    void RemoveGuestData(AuthProvider provider);
    // userNum 0: none (a log-in as the linked game account).
    void RequestLogin(AuthProvider provider, std::int64_t userNum);
    void DelayRequestLogin(AuthProvider provider, std::int64_t userNum, float delay);

    void BlockingTouch(bool isBlockingOn);
    bool p_isBlockEventState() const { return _isBlockEventState; }
    // Blocks and unblocks touch, refreshes the account buttons, then calls
    // back (when given); it waits for nothing.
    void WaitForSignOut(std::function<void()> callback = {});
    // Raises OnUpdateSocial with the signed-in player's provider (NONE
    // before sign-in).
    void UpdateUI();
    void UpdateSocial(AuthProvider provider);

    // OnUpdateSocial: the returned key removes the handler again.
    int AddOnUpdateSocial(UpdateSocialHandler handler);
    void RemoveOnUpdateSocial(int key);

    // Starts the routine on the persistent host.
    static pf::RoutineHandle RoutineDelegate(pf::Routine routine, std::string name = {});

private:
    friend class ZuSingleton<ZuSocialManager>;
    ZuSocialManager() = default;

    void RequestLogin(AuthProvider provider, std::int64_t userNum, int attempt);
    void DelayRequestLogin(AuthProvider provider, std::int64_t userNum, float delay, int attempt);
    void ShowTokenFailed(const std::string& error);
    void OnLoginReplied(const dw::SocialLoginReply& reply);
    static pf::Routine WaitForSignOutRoutine(std::function<void()> callback);
    static pf::Routine DelayRoutine(AuthProvider provider, std::int64_t userNum, float delay, int attempt);

    bool _isBlockEventState = false;
    int _nextHandlerKey = 0;
    std::map<int, UpdateSocialHandler> _onUpdateSocial;
};
