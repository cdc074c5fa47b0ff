// The timed-action bars' ends as the battle peer hears them: a rest closed
// early or a load run out ends through the facade's rest end, a potential
// closed early is cancelled and one that runs out is not, and the hacking
// bar's warning goes out as a chat line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/skills/PanelHacking.h"
#include "core/config/ModelEnums.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/battle/RestPanelFixture.h"

namespace {

using nlohmann::json;
using Duskwarden::Model::CastingType;

// The HUD's casting overlay beside a facade on the battle peer, which
// answers every request with an empty success.
class CastingBarsPeerTest : public dwtest::BattlePopupSuite {
protected:
    void SetUp() override {
        BattlePopupSuite::SetUp();
        Connect({{"default", {{"cod", 200}, {"rst", json::object()}}}});
        casting = scene.casting;
    }
    // Manual-clock frames of `dt` seconds.
    void Steps(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    IngameUIManager* Overlays() {
        pf::SceneObject* object = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/IngameUIManager"));
        return object->GetComponentInChildren<IngameUIManager>(true);
    }
    // The chat lines the peer received ("message chatType chatSubType"),
    // once every request sent has its reply.
    std::vector<std::string> Chats() {
        Settle();
        std::vector<std::string> lines;
        for (const json& request : peer.Requests())
            if (request["mtd"] == "chat")
                lines.push_back(request["prm"].value("message", "") + " " +
                                std::to_string(request["prm"].value("chatType", -1)) + " " +
                                std::to_string(request["prm"].value("chatSubType", -1)));
        return lines;
    }
    static std::string Text(pf::Component* c, const char* path) {
        return c->gameObject()->transform()->Find(path)->gameObject()->GetComponent<pf::ui::Label>()->Text();
    }
    // The methods the peer received, once every request sent has its reply.
    std::vector<std::string> Heard() {
        Settle();
        return Methods();
    }

    CastingUI* casting = nullptr;
};

TEST_F(CastingBarsPeerTest, ARestClosedEarlyAsksTheServerAndEndsOnItsReplyWithoutTheCallback) {
    int timeUp = 0;
    casting->ShowUI(CastingType::HP_CURE, 30.f, [&] { ++timeUp; }, nullptr);
    Steps(5);
    casting->Close();
    EXPECT_FALSE(casting->IsOpened());
    // Still resting until the server answers.
    EXPECT_TRUE(casting->GetRestStatus(false));
    ASSERT_TRUE(StepUntil([&] { return !casting->GetRestStatus(false); }));
    EXPECT_EQ(Heard(), std::vector<std::string>{"suspendRest"});
    Steps(400);
    EXPECT_EQ(timeUp, 0);
    EXPECT_EQ(Heard(), std::vector<std::string>{"suspendRest"});
}

TEST_F(CastingBarsPeerTest, ALoadThatRunsOutEndsOnTheClientAndTheServerHearsOfTheEnd) {
    int timeUp = 0;
    casting->ShowUI(CastingType::ARROW_LOAD, 2.f, [&] { ++timeUp; }, nullptr);
    Steps(25);
    EXPECT_EQ(timeUp, 1);
    EXPECT_FALSE(casting->GetRestStatus(false));
    EXPECT_FALSE(casting->IsOpened());
    // The load ends on the client; the overlay's close tells the server.
    EXPECT_EQ(Heard(), std::vector<std::string>{"suspendRest"});
}

TEST_F(CastingBarsPeerTest, APotentialClosedEarlyIsCancelledOnTheServerAndOneThatRunsOutIsNot) {
    casting->ShowPotentialUI(10.f, "Potential_01");
    EXPECT_TRUE(casting->IsPotentialCast());
    Steps(20);
    casting->Close();
    EXPECT_FALSE(casting->GetRestStatus(false));
    EXPECT_EQ(Heard(), std::vector<std::string>{"potentialDeactivate"});

    const auto sent = SentBy([&] {
        casting->ShowPotentialUI(1.f, "Potential_01");
        Steps(15);
        EXPECT_FALSE(casting->GetRestStatus(false));
    });
    for (const json& request : sent) EXPECT_NE(request["mtd"], "potentialDeactivate");
}

TEST_F(CastingBarsPeerTest, ByDayTheHackingWarningAndItsChatGoOutOnTheFirstFrame) {
    IngameUIManager* overlays = Overlays();
    scene.session->game->mode = static_cast<int>(Duskwarden::Model::PlayMode::NORMAL);
    scene.session->player->currentFieldType = 12;
    int done = 0;
    overlays->ShowHackingUI([&] { ++done; });
    PanelHacking* hacking = overlays->panelHacking();
    EXPECT_FLOAT_EQ(hacking->p_duration(), 70.f);
    EXPECT_FALSE(hacking->p_isSentWarningMessage());
    Steps(1, 0.02f);
    EXPECT_TRUE(hacking->p_isSentWarningMessage());
    EXPECT_EQ(Chats(), std::vector<std::string>{"HackMsg2 7 12"});
    Steps(800);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Text(hacking, "LabelCount"), "0초");
    EXPECT_EQ(Chats().size(), 1u);
}

TEST_F(CastingBarsPeerTest, AtNightTheHackingWarningComesAfter35Seconds) {
    IngameUIManager* overlays = Overlays();
    scene.session->game->mode = static_cast<int>(Duskwarden::Model::PlayMode::NORMAL);
    scene.session->game->isNight = true;
    scene.session->player->currentFieldType = 0;
    overlays->ShowHackingUI({});
    PanelHacking* hacking = overlays->panelHacking();
    Steps(349); // 34.9 s
    EXPECT_FALSE(hacking->p_isSentWarningMessage());
    EXPECT_EQ(Text(hacking, "LabelCount"), "35초");
    Steps(2);
    EXPECT_TRUE(hacking->p_isSentWarningMessage());
    EXPECT_EQ(Chats(), std::vector<std::string>{"HackMsg1 7 0"});
}

} // namespace
