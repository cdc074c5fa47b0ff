// The observer's end and result panels: the end panel asks the battle peer
// for the final statuses once and shows the winner or nobody, the confirm
// hands over to the result panel once, and the way back leaves the room once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/connection/client/IngameClient.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/presentation/EndGameAnimation.h"
#include "battle/presentation/result/Ingame_Result_Players.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "core/app/BackKeyControl.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "data/model/ActionResults.h"
#include "data/model/MatchSideRecords.h"
#include "features/spectator/SpectatorRegistration.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/core/SpectatorLogProcess.h"
#include "features/spectator/views/Observer_EndEffect.h"
#include "features/spectator/views/SpectatorViewsRegistration.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/NamedPictures.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"

namespace {

using Duskwarden::Model::BattleStatusResult;
using Duskwarden::Model::FieldCharacterStatus;

// Sets just the nickname and the rank; the other fields keep their defaults. The rank is what
// decides the outcome in the table below.
FieldCharacterStatus EndStatus(const std::string& nick, int rank) {
    FieldCharacterStatus status;
    status.userNickname = nick;
    status.rank = rank;
    return status;
}

// The scene's views under the main camera, as the scene Observer places
// them, with the pictures the panels load named after what they asked for;
// the battle socket connected to the peer when a test asks.
class ObserverEndPanelsTest : public dwtest::DevServerSuite {
protected:
    // Builds the scene in dependency order: the tagged main camera has to exist before the views
    // are placed under it, and a frame has to run before their instances are read.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterFeaturesSpectator();
        dwtest::AnswerPingsAtOnce();
        pf::SceneObject* camera = pf::SceneObject::Create("Camera");
        camera->AddComponent<pf::Camera>();
        camera->SetTag("MainCamera");
        BuildSpectatorViews(*camera);
        // A frame without any time passing, which lets the new views come up without moving a
        // timer.
        engine.Step(0.f);
        end = Observer_EndEffect::inst();
        result = Observer_Result::inst();
        ASSERT_NE(end, nullptr);
        ASSERT_NE(result, nullptr);
    }
    // The spectator singletons are static and would otherwise carry over into the next test. The
    // closing frame runs while the engine member is still alive.
    void TearDown() override {
        Spectator::Destroy();
        SpectatorLogProcess::Destroy();
        engine.Step(0.f);
    }
    // Takes a scenario so that a test can script the peer's answers; the default plays the
    // recorded match.
    void Connect(nlohmann::json scenario = {{"observerMatch", {{"matchFile", "battle/observer/recordedMatch.json"}}}}) {
        client = pf::SceneObject::Create("Ingame_Socket")->AddComponent<IngameClient>();
        client->gameObject()->AddComponent<Ingame_Socket>();
        engine.Step(0.f);
        // Loaded before the client connects, so that the first request already meets the scripted
        // answers.
        peer.Load(scenario);
        bool called = false;
        client->Connect(peer.Address(), [&] { called = true; });
        // The peer answers over a real connection, so the frames are stepped in real time until
        // the callback runs. The callback alone does not prove success, hence the check of the
        // state after it.
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return called; }));
        ASSERT_EQ(client->State(), IngameClientStates::Connected);
    }
    // Counts what the peer received, not what the client meant to send, so a doubled request shows
    // up as 2.
    std::size_t Sent(const std::string& method) const {
        const auto methods = peer.RequestMethods();
        return static_cast<std::size_t>(std::count(methods.begin(), methods.end(), method));
    }
    void OpenEnd() {
        IngamePanelManager::Instance().openPanel(end);
        engine.Step(0.f);
    }
    // The animator is checked first, so a panel without one reads as not started.
    bool Started() const { return end->anim && end->anim->GetBool("Start"); }

    // Members are destroyed in reverse order of declaration: the peer goes before the engine, and
    // the pictures outlast both. The pointers below refer to scene objects and own nothing.
    dwtest::NamedPictures pictures;
    pf::Engine engine;
    dwtest::BattlePeer peer{*server};
    IngameClient* client = nullptr;
    Observer_EndEffect* end = nullptr;
    Observer_Result* result = nullptr;
};

TEST_F(ObserverEndPanelsTest, TheEndAsksTheStatusesOnceAndShowsTheWinner) {
    Connect();
    OpenEnd();
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
    EXPECT_TRUE(end->IsOpened()) << "closing every panel leaves the end panel itself open";
    // The answer arrives some frames after opening. A kept list is the sign that it has been
    // handled, so the picture and the text are read after this wait.
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return end->FieldCharacterStatus().has_value(); }));
    EXPECT_EQ(Sent("playerStatus"), 1u);
    EXPECT_TRUE(Started());
    EXPECT_EQ(dwtest::NamedPictures::NameOf(end->result_texture->MainTexture()), Observer_EndEffect::WIN_PICTURE);
    EXPECT_EQ(end->result_message->Text(), "실험체가 생존에 성공하였습니다.");
    EXPECT_EQ(end->char_subjecCode->Text(), "???") << "the winner's skin has no class row";
    EXPECT_EQ(end->FieldCharacterStatus()->size(), 3u);
}

TEST_F(ObserverEndPanelsTest, TheRegisteredPanelLoadsBothPicturesAndAnEmptyAnswerIsTheDraw) {
    EXPECT_EQ(dwtest::NamedPictures::NameOf(end->win.Get()), Observer_EndEffect::WIN_PICTURE);
    EXPECT_EQ(dwtest::NamedPictures::NameOf(end->draw.Get()), Observer_EndEffect::DRAW_PICTURE);
    // The scripted answer carries a list with no entries, which differs from carrying no list: the
    // optional gets a value and the outcome is a draw.
    Connect({{"methods", {{"playerStatus", {{"rst", {{"fieldCharacterStatus", nlohmann::json::array()}}}}}}}});
    OpenEnd();
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return end->FieldCharacterStatus().has_value(); }));
    EXPECT_TRUE(end->FieldCharacterStatus()->empty());
    EXPECT_TRUE(Started());
    EXPECT_EQ(dwtest::NamedPictures::NameOf(end->result_texture->MainTexture()), Observer_EndEffect::DRAW_PICTURE);
    EXPECT_EQ(end->result_message->Text(), "모든 실험체가 사망하였습니다.");
}

TEST_F(ObserverEndPanelsTest, AnAnswerWithoutAListChangesNothingAndKeepsNone) {
    Connect({{"methods", {{"playerStatus", {{"rst", nlohmann::json::object()}}}}}});
    // A marker text, so that a panel that wrote anything at all would be noticed.
    end->result_message->SetText("before");
    OpenEnd();
    // Waits for the animation and not for the statuses, because this answer never yields a list to
    // keep.
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return Started(); }));
    EXPECT_EQ(Sent("playerStatus"), 1u);
    EXPECT_FALSE(end->FieldCharacterStatus().has_value()) << "no list is not the empty list";
    EXPECT_EQ(end->result_texture->MainTexture(), nullptr) << "neither the win nor the draw";
    EXPECT_EQ(end->result_message->Text(), "before");
}

// Feeds answers straight into ShowStatus without a peer, so each row tests the choice between win,
// draw and unchanged on its own.
TEST_F(ObserverEndPanelsTest, WhatAStatusAnswerShows) {
    struct Row {
        const char* name;
        // False passes a null pointer in place of an answer.
        bool answer;
        std::vector<FieldCharacterStatus> statuses;
        const char* picture; // "win", "draw" or "" (unchanged)
        std::string text;
        bool kept;
    };
    const std::vector<Row> rows = {
        {"a rank 1 is the winner",
         true,
         {EndStatus("Ash", 2), EndStatus("Fox", 1)},
         "win",
         "실험체가 생존에 성공하였습니다.",
         true},
        {"no rank 1 is a draw",
         true,
         {EndStatus("Ash", 2), EndStatus("Fox", 3)},
         "draw",
         "모든 실험체가 사망하였습니다.",
         true},
        {"an empty list names nobody: the draw", true, {}, "draw", "모든 실험체가 사망하였습니다.", true},
        {"a negative rank is left out",
         true,
         {EndStatus("Ash", -1), EndStatus("Fox", 2)},
         "draw",
         "모든 실험체가 사망하였습니다.",
         true},
        {"no answer changes nothing", false, {}, "", "before", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one panel, so picture and text are reset first; otherwise the result of
        // the row before could pass for this one.
        end->result_texture->SetMainTexture(nullptr);
        end->result_message->SetText("before");
        BattleStatusResult answer;
        answer.fieldCharacterStatus = row.statuses;
        end->ShowStatus(row.answer ? &answer : nullptr);
        const std::string expected = std::string(row.picture) == "win"    ? Observer_EndEffect::WIN_PICTURE
                                     : std::string(row.picture) == "draw" ? Observer_EndEffect::DRAW_PICTURE
                                                                          : "";
        EXPECT_EQ(dwtest::NamedPictures::NameOf(end->result_texture->MainTexture()), expected);
        EXPECT_EQ(end->result_message->Text(), row.text);
        // The row without an answer skips this check, because the panel may still hold the list of
        // an earlier row.
        if (row.kept) {
            ASSERT_TRUE(end->FieldCharacterStatus().has_value());
            std::size_t valid = 0;
            // Negative ranks are not kept: the ranks -1 and 2 leave one entry, while 2 and 1 leave
            // two.
            for (const FieldCharacterStatus& status : row.statuses) valid += status.rank >= 0 ? 1 : 0;
            EXPECT_EQ(end->FieldCharacterStatus()->size(), valid);
        }
    }
}

// Connect() is not called, so there is nobody to ask. The start of the animation must not depend
// on a status answer.
TEST_F(ObserverEndPanelsTest, WithoutASocketTheAnimationStillStarts) {
    OpenEnd();
    EXPECT_TRUE(Started());
    EXPECT_FALSE(end->FieldCharacterStatus().has_value());
}

TEST_F(ObserverEndPanelsTest, TheConfirmOpensTheResultOnceAndTheWayBackLeavesOnce) {
    Connect();
    OpenEnd();
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return end->FieldCharacterStatus().has_value(); }));

    // The animation's result step and the back key in the same frame.
    end->endGameAnimation->result();
    // A second route into the same confirm, with no frame between the two calls, so the panel's
    // own guard has to stop the second hand-over.
    BackKeyControl::p_target(dw::BackKeyTarget::ObserverEndEffect)->OnBackKey(dw::BackKeyTarget::ObserverEndEffect);
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_TRUE(end->IsClickedBtnEnd());
    EXPECT_FALSE(end->IsOpened());
    EXPECT_TRUE(result->IsOpened());
    EXPECT_TRUE(result->IsStaticPanel());
    Ingame_Result_Players* list = Ingame_Result_Players::inst();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsOpened());
    EXPECT_EQ(list->FieldCharacterCount(), 3) << "the kept statuses fill the result list";

    // Creates the instance whose absence at the end shows that the way back has torn the spectator
    // down.
    Spectator::Init();
    result->OnClickLeft();
    // The second click falls within the delay of the first and must not start another leave.
    result->OnClickLeft();
    // Stops at 0.4 s, short of the half second. The 0.1 s step further down completes it and lets
    // the request go out.
    engine.Step(0.4f);
    engine.Step(0.f);
    EXPECT_EQ(Sent("leftRoom"), 0u) << "the way back waits half a second";
    engine.Step(0.1f);
    ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return Sent("leftRoom") >= 1; }));
    // Another second of frames gives a second leave request the chance to appear. Checking the
    // count right after the wait could miss a late one.
    for (int i = 0; i < 10; ++i) engine.Step(0.1f);
    EXPECT_EQ(Sent("leftRoom"), 1u);
    EXPECT_EQ(Spectator::inst(), nullptr);
}

} // namespace
