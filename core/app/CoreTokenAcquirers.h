#pragma once
// What start-up's sign-in (startup) is to the account link (ZuSocialManager):
// the maker of each provider's token acquirer.
//
// Decided: the acquirer is the login kit's pf::kits::TokenAcquirer (core
// links the kits), made by startup's AuthTokenAcquirer.Create, so the core
// drives IsAuthenticated and FetchToken itself and only the choice of
// acquirer lives above it. Without a player no provider has an acquirer.
#include <memory>

namespace pf::kits {
class TokenAcquirer;
} // namespace pf::kits

namespace dw {

class CoreTokenAcquirers {
public:
    virtual ~CoreTokenAcquirers() = default;
    // The acquirer of an AuthProvider value; none for a provider without one.
    virtual std::shared_ptr<pf::kits::TokenAcquirer> Create(int authProvider) = 0;
};

} // namespace dw
