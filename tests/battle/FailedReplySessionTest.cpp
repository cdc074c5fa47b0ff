// What a failed battle reply reaches of the session: its action-log line
// and failed animation on the session's event hub, and the main collider's
// closing of the open popups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/facade/IngameFailureEffects.h"
#include "battle/facade/IngameRequestFailed.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/panels/Ingame_Panel.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Panel.h"
#include "tests/support/EmptyScene.h"

namespace {

// Runs IngameRequestFailed::Handle with the default effects against a live session and records, in
// order, what arrives at the session's event hub. Log lines and animation clips go into one list,
// so their order relative to each other is checked too. The small popup type here gives the main
// collider something open to close.
class Popup : public Ingame_Panel<Popup> {
protected:
    void _OnCreate() override { SetOption(Options::Closable | Options::FadeOff); }
};

class FailedReplySessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene and the panel type are registered before the scene loads, and the
        // subscriptions follow InitScenario because the hub belongs to the session it makes.
        dwtest::StartInEmptyScene();
        pf::SceneManager::RegisterScene(2, "Ingame", [](pf::Scene&) {});
        RegisterBattleSession();
        RegisterIngamePanel<Popup>("Test.Popup");
        pf::SceneManager::LoadScene(2);
        engine.Step(0.02f);
        session = Ingame::InitScenario();
        session->eventManager->OnActionLog.Subscribe(
            [this](AllLogType type, const std::string& message, const std::string& emoji) {
                // One entry is the kind, the text and the emoji run together, as in "LOG:" plus
                // the message with an empty emoji.
                seen.push_back((type == AllLogType::LOG ? "LOG:" : "EMOJI:") + message + emoji);
            });
        session->eventManager->OnAnimationUpdate.Subscribe(
            [this](const std::string& clip) { seen.push_back("clip:" + clip); });
    }
    pf::Engine engine;
    Ingame* session = nullptr;
    std::vector<std::string> seen;
};

TEST_F(FailedReplySessionTest, LinesAndTheFailedAnimationReachTheHub) {
    IngameRequestFailed::Handle(DefaultEffects(), nullptr, 4016, "gone", "Attack");
    // Code 4016 raises the clip before the line, and the reply's own "gone" does not appear in the
    // text.
    EXPECT_EQ(seen, (std::vector<std::string>{"clip:E_failed", "LOG:쳇 도망갔군."}));
}

TEST_F(FailedReplySessionTest, AMissingItemClosesTheOpenPopups) {
    pf::SceneObject* colliderObject = pf::SceneObject::CreateUI("MainCollider");
    colliderObject->AddComponent<Ingame_MainCollider>();
    pf::SceneObject* popupObject = pf::SceneObject::CreateUI("Popup");
    popupObject->AddComponent<pf::ui::Panel>();
    Popup* popup = popupObject->AddComponent<Popup>();
    popup->openPopup();
    ASSERT_TRUE(popup->IsOpened());
    IngameRequestFailed::Handle(DefaultEffects(), nullptr, 4017, "", "PickUp");
    EXPECT_FALSE(popup->IsOpened());
    // Code 4017 writes its line without a failed clip.
    EXPECT_EQ(seen, std::vector<std::string>{"LOG:아이템이 존재하지 않습니다."});
}

} // namespace
