// The login token source over the login kit, as startup fills it into the
// core's slot for the account link.
#include "startup/AuthTokenAcquirer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Hooks.h"
#include "platform/engine/Engine.h"
#include "platform/kits/Kits.h"
#include "startup/StartupRegistration.h"

namespace {

using pf::kits::AuthProvider;

class AuthTokenAcquirerTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit = std::make_shared<pf::kits::ScriptedTokenAcquirerFactory>();
        pf::kits::Kits::SetLogin(kit);
        RegisterStartup();
    }
    void TearDown() override { pf::kits::Kits::SetLogin(nullptr); }

    pf::Engine engine;
    std::shared_ptr<pf::kits::ScriptedTokenAcquirerFactory> kit;
};

TEST_F(AuthTokenAcquirerTest, TheSlotHandsOutTheKitsAcquirerAndItsToken) {
    pf::kits::ScriptedTokenAcquirer::Script script;
    script.token = std::make_shared<pf::kits::SimpleLoginToken>("steam-1", pf::kits::AttributeMap{});
    script.authenticated = false;
    kit->SetScript(AuthProvider::STEAM, script);

    auto acquirer = dw::CoreHooks::Get().createTokenAcquirer(static_cast<int>(AuthProvider::STEAM));
    ASSERT_TRUE(acquirer);
    EXPECT_EQ(acquirer->Provider(), AuthProvider::STEAM);
    EXPECT_FALSE(acquirer->IsAuthenticated());
    int answers = 0;
    acquirer->FetchToken([&](const std::string& error, AuthProvider provider, pf::kits::TokenPtr token) {
        ++answers;
        EXPECT_TRUE(error.empty());
        EXPECT_EQ(provider, AuthProvider::STEAM);
        ASSERT_TRUE(token);
        EXPECT_EQ(token->GetPlayerId(), "steam-1");
    });
    acquirer.reset(); // the answer still comes once the wrapper is gone
    for (int i = 0; i < 3; ++i) engine.Step(0.016f);
    EXPECT_EQ(answers, 1);
}

TEST_F(AuthTokenAcquirerTest, AProviderWithoutAKitAcquirerHasNone) {
    EXPECT_FALSE(dw::CoreHooks::Get().createTokenAcquirer(static_cast<int>(AuthProvider::GOOGLE)));
    EXPECT_FALSE(AuthTokenAcquirer::Create(Duskwarden::Model::AuthProvider::GOOGLE));
}

} // namespace
