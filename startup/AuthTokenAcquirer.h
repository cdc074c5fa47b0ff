#pragma once
// The game's login token source for one provider, over the login kit's
// acquirer. Create gives none where the kit has no acquirer (GOOGLE here).
//
// Decided: it is itself a pf::kits::TokenAcquirer that hands each request to
// the kit's acquirer, so the core (which links the kits) drives it through
// the same calls whatever module made it.
#include <memory>

#include "core/config/ModelEnums.h"
#include "platform/kits/LoginToken.h"

class AuthTokenAcquirer final : public pf::kits::TokenAcquirer {
public:
    static std::shared_ptr<AuthTokenAcquirer> Create(Duskwarden::Model::AuthProvider provider);

    explicit AuthTokenAcquirer(std::unique_ptr<pf::kits::TokenAcquirer> kit);
    bool IsAuthenticated() const override;

protected:
    void AuthenticateInternal(pf::kits::AuthenticateCallback callback) override;
    void FetchTokenInternal(Answer answer) override;

private:
    std::shared_ptr<pf::kits::TokenAcquirer> kit_;
};
