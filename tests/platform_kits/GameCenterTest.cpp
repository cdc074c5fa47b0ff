#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/kits/GameCenter.h"
#include "platform/kits/Kits.h"
#include "platform/kits/PublisherKits.h"

using namespace pf::kits;

namespace {

class GameCenterTest : public ::testing::Test {
protected:
    void SetUp() override { pf::SetLogEcho(false); }
    void TearDown() override {
        Kits::ResetToDefaults();
        pf::SetLogEcho(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0f / 30.0f);
    }
    struct Answer {
        std::string error;
        IdentitySignature signature;
    };
    std::vector<Answer> answers;
    IdentitySignatureCallback Record() {
        return [this](const std::string& e, const IdentitySignature& s) { answers.push_back({e, s}); };
    }
    pf::Engine engine;
};

TEST_F(GameCenterTest, DefaultsSayNotAvailable) {
    GameCenter& gc = Kits::GameService();
    EXPECT_FALSE(gc.IsAuthenticated());
    EXPECT_EQ(gc.PlayerId(), "");
    gc.RequestTrackingAuthorization();
    gc.GenerateIdentityVerificationSignature(Record());
    ASSERT_EQ(answers.size(), 1u); // at once, no frame needed
    EXPECT_EQ(answers[0].error, "Game Center is not available here");
    EXPECT_EQ(answers[0].signature.publicKeyUrl, "");
    gc.GenerateIdentityVerificationSignature(nullptr); // a null callback is no crash

    PublisherLibrary& pub = Kits::Publisher();
    EXPECT_FALSE(pub.Login("{}"));
    EXPECT_FALSE(pub.SetLoginListener("Pandrel_Handler", "OnLogin"));
    EXPECT_FALSE(pub.GetData("uin", "").has_value());
    ExpansionDownloader& obb = Kits::Expansion();
    EXPECT_FALSE(obb.RunningOnAndroid());
    EXPECT_FALSE(obb.ExpansionFolder().has_value());
    EXPECT_FALSE(obb.MainExpansionFile("/sdcard/Android/obb").has_value());
    EXPECT_FALSE(obb.StartDownload());
}

TEST_F(GameCenterTest, ScriptedDoubleAnswersOnceAfterItsDelay) {
    auto gc = std::make_shared<ScriptedGameCenter>();
    gc->signature = {"https://static.gc.example/public-key/gc-prod-9.cer", "c2lnbmF0dXJl", "c2FsdA==",
                     1700000000123, ""};
    gc->delayFrames = 2;
    Kits::SetGameService(gc);

    Kits::GameService().GenerateIdentityVerificationSignature(Record());
    gc->signature.salt = "changed"; // an answer on its way keeps its values
    Frames(1);
    EXPECT_TRUE(answers.empty());
    Frames(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].error, "");
    EXPECT_EQ(answers[0].signature.publicKeyUrl, "https://static.gc.example/public-key/gc-prod-9.cer");
    EXPECT_EQ(answers[0].signature.salt, "c2FsdA==");
    EXPECT_EQ(answers[0].signature.timestamp, 1700000000123);
    EXPECT_EQ(answers[0].signature.playerId, "G:0000000001"); // filled from the player
    Frames(3);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(gc->signatureRequests, 1);

    Kits::GameService().RequestTrackingAuthorization();
    EXPECT_EQ(gc->trackingRequests, 1);
    // Installing null puts the default back.
    Kits::SetGameService(nullptr);
    EXPECT_FALSE(Kits::GameService().IsAuthenticated());
}

TEST_F(GameCenterTest, ScriptedFailuresCarryNoSignature) {
    struct Case {
        bool authenticated;
        const char* error;
        const char* expected;
    };
    const Case cases[] = {
        {true, "The requested operation could not be completed", "The requested operation could not be completed"},
        {false, "", ScriptedGameCenter::kNotAuthenticated},
        {false, "other", ScriptedGameCenter::kNotAuthenticated},
    };
    for (const Case& c : cases) {
        answers.clear();
        ScriptedGameCenter gc;
        gc.authenticated = c.authenticated;
        gc.error = c.error;
        gc.signature.signature = "c2lnbmF0dXJl";
        gc.GenerateIdentityVerificationSignature(Record());
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].error, c.expected);
        EXPECT_EQ(answers[0].signature.signature, "");
        EXPECT_EQ(answers[0].signature.playerId, "");
        EXPECT_EQ(gc.PlayerId(), c.authenticated ? "G:0000000001" : "");
    }
}

} // namespace
