#include <gtest/gtest.h>

#include "net/websocket/WebSocketUpdater.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"

using Tolvane::WebSocket::WebSocketUpdater;

namespace {

class WebSocketUpdaterTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "First", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(1, "Second", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(0);
        engine.Step(0.016f);
    }
    void TearDown() override {
        pf::SceneManager::ClearBuildList();
        pf::SetLogEcho(true);
    }
    pf::Engine engine;
};

} // namespace

TEST_F(WebSocketUpdaterTest, OneUpdaterOutlivesSceneLoadsAndCountsPauses) {
    WebSocketUpdater* updater = WebSocketUpdater::Instance();
    ASSERT_NE(updater, nullptr);
    EXPECT_EQ(updater->gameObject()->Name(), "WebSocketUpdater");
    EXPECT_EQ(WebSocketUpdater::Instance(), updater);

    pf::SceneManager::LoadScene(1);
    engine.Step(0.016f);
    engine.Step(0.016f);
    EXPECT_EQ(WebSocketUpdater::Instance(), updater) << "the updater's object is persistent";

    engine.SendApplicationPause(true);
    engine.SendApplicationPause(false);
    EXPECT_EQ(updater->PauseCount, 2);

    // A second updater made by hand gives way to the registered one.
    pf::SceneObject* extra = pf::SceneObject::Create("AnotherUpdater");
    extra->AddComponent<WebSocketUpdater>();
    engine.Step(0.016f);
    EXPECT_EQ(extra->GetComponent<WebSocketUpdater>(), nullptr);
    EXPECT_EQ(WebSocketUpdater::Instance(), updater);
}
