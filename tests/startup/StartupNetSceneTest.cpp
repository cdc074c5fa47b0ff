// The start-up as the network layer's error handling reaches it: a failed
// identification signs the SMS login out on this device.
#include <gtest/gtest.h>

#include "core/app/Roles.h"
#include "core/app/ZuNetworkManager.h"
#include "core/config/ZuUserConfig.h"
#include "net/api/NetStartScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "startup/StartupRegistration.h"
#include "startup/ZuMobtechManager.h"

TEST(StartupNetSceneTest, TheSmsLogoutForgetsTheTypedNumberAndTheStoredAccount) {
    pf::SetLogEcho(false);
    pf::Engine engine;
    RegisterStartup();
    dw::NetStartScene* start = dw::RoleOf<dw::NetStartScene>();
    ASSERT_NE(start, nullptr);
    ZuMobtechManager::Instance().InputSMSInfo("86", "13800000000", "1234");
    ZuUserConfig::Instance().SaveEncryptedUserNum("enc-7");
    ZuUserConfig::Instance().SaveMobtechSMS_Token("sms-token");
    ZuNetworkManager::Instance().isSigninSession = false;
    start->MobtechLogout();
    EXPECT_FALSE(ZuMobtechManager::Instance().p_inputSMSInfo().has_value());
    EXPECT_EQ(ZuUserConfig::Instance().GetEncryptedUserNum(), "");
    EXPECT_EQ(ZuUserConfig::Instance().GetMobtechSMS_Token(), "");
    EXPECT_FALSE(ZuNetworkManager::Instance().isSigninSession) << "the error box, not a new sign-in, follows";
    start->MobtechLogout(); // nothing left to forget
    EXPECT_EQ(ZuUserConfig::Instance().GetEncryptedUserNum(), "");
}
