#include "startup/AuthTokenAcquirer.h"

#include <utility>

#include "platform/kits/Kits.h"

std::shared_ptr<AuthTokenAcquirer> AuthTokenAcquirer::Create(Duskwarden::Model::AuthProvider provider) {
    std::unique_ptr<pf::kits::TokenAcquirer> kit = pf::kits::Kits::Login().Create(
        static_cast<pf::kits::AuthProvider>(static_cast<int>(provider)));
    if (!kit) return nullptr;
    return std::make_shared<AuthTokenAcquirer>(std::move(kit));
}

AuthTokenAcquirer::AuthTokenAcquirer(std::unique_ptr<pf::kits::TokenAcquirer> kit)
    : pf::kits::TokenAcquirer(kit->Provider()), kit_(std::move(kit)) {}

bool AuthTokenAcquirer::IsAuthenticated() const { return kit_->IsAuthenticated(); }

void AuthTokenAcquirer::AuthenticateInternal(pf::kits::AuthenticateCallback callback) {
    kit_->Authenticate(std::move(callback));
}

void AuthTokenAcquirer::FetchTokenInternal(Answer answer) {
    // The kit's acquirer is shared with the pending request, so an answer
    // after this wrapper is gone still finds it.
    kit_->FetchToken([kit = kit_, answer](const std::string& error, pf::kits::AuthProvider, pf::kits::TokenPtr token) {
        answer(error, std::move(token));
    });
}
