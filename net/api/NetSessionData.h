#pragma once
// What the signed-in player's state (ZuPlayerInfo, data) answers the network
// layer: who is signed in, the balances the reply headers carry, the session
// record of the session header, and the switches and values the error
// handling reads and resets. Without a player nobody is signed in, every
// switch is off and the writes change nothing.
#include <cstdint>
#include <optional>
#include <string>

#include "data/records/AssetType.h"
#include "data/records/User.h"

namespace dw {

class NetSessionData {
public:
    virtual ~NetSessionData() = default;
    // Signed in once the login stored its user.
    virtual bool IsSignedIn() const = 0;
    // The signed-in user record and its number ("own" of the paths); none
    // before sign-in.
    virtual std::optional<Duskwarden::Model::User> SignedInUser() const = 0;
    virtual std::optional<std::int64_t> SignedInUserNum() const = 0;
    // The session record's JSON text for the "X-Yv-Session" header; none
    // before the session exists.
    virtual std::optional<std::string> SessionJson() const = 0;
    // A balance of the signed-in user (0 before sign-in), its change, and the
    // changed user handed to the player state again.
    virtual std::int64_t CurrencyAmount(AssetType type) const = 0;
    virtual void SetCurrencyAmount(AssetType type, std::int32_t amount) = 0;
    virtual void RefreshUserData() = 0;
    // ZuPlayerInfo.p_PlayMode, the play mode number an invitation names.
    virtual std::int32_t PlayMode() const = 0;
    // ZuPlayerInfo.IsRetryRequestPopup: the server's switch for the retry
    // dialog, set from the start-up reply.
    virtual bool IsRetryRequestPopup() const = 0;
    // ZuPlayerInfo.p_isAdmin.
    virtual bool IsAdmin() const = 0;
    // Code 9262: p_Invited = false and p_invitationRegion = none.
    virtual void ClearInvitation() = 0;
    // ZuPlayerInfo.p_selectPotentialSkillId.
    virtual void SetSelectPotentialSkillId(std::int32_t skillId) = 0;
};

} // namespace dw
