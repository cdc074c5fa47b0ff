#include "platform/engine/VideoPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"

namespace pf {
namespace {

class VideoPlayerTest : public ::testing::Test {
protected:
    VideoPlayerTest() {
        SetLogEcho(false);
        Time::Reset();
        Application::Reset();
        engine = std::make_unique<Engine>();
        logId = AddLogHandler([this](const std::string& text, const std::string&, LogType) { logs.push_back(text); });
    }
    ~VideoPlayerTest() override {
        engine.reset();
        RemoveLogHandler(logId);
        Resources::ResetForTests();
        Time::Reset();
        SetLogEcho(true);
    }
    VideoPlayer* MakePlayer(double length) {
        auto* p = SceneObject::Create("Movie")->AddComponent<VideoPlayer>();
        p->SetPlayOnAwake(false);
        p->SetClip(VideoClip::Create("intro", length, 25.0));
        p->prepareCompleted().Add([this](VideoPlayer*) { events.push_back("prepared"); });
        p->started().Add([this](VideoPlayer*) { events.push_back("started"); });
        p->loopPointReached().Add([this](VideoPlayer*) { events.push_back("end"); });
        return p;
    }
    std::unique_ptr<Engine> engine;
    LogHandlerId logId = 0;
    std::vector<std::string> logs;
    std::vector<std::string> events;
};

using Strings = std::vector<std::string>;

TEST_F(VideoPlayerTest, PreparedAFrameLaterThenPlaysToItsEndOnce) {
    VideoPlayer* p = MakePlayer(0.5);
    RenderTexture* target = RenderTexture::Create(64, 64);
    p->SetRenderMode(VideoRenderMode::RenderTexture);
    p->SetTargetTexture(target);
    EXPECT_EQ(p->Texture(), target);
    EXPECT_DOUBLE_EQ(p->Length(), 0.5);
    EXPECT_EQ(p->FrameCount(), 13u);

    engine->Step(0.1f);
    p->Prepare();
    EXPECT_FALSE(p->IsPrepared());
    engine->Step(0.1f);
    EXPECT_TRUE(p->IsPrepared());
    EXPECT_EQ(events, Strings{"prepared"});

    p->Play();
    EXPECT_TRUE(p->IsPlaying());
    Time::SetTimeScale(0.f); // the video clock is not game time
    for (int i = 0; i < 4; ++i) engine->Step(0.1f);
    EXPECT_EQ(events, (Strings{"prepared", "started"}));
    EXPECT_NEAR(p->Time(), 0.4, 1e-6);
    engine->Step(0.2f);
    EXPECT_EQ(events, (Strings{"prepared", "started", "end"}));
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_DOUBLE_EQ(p->Time(), 0.5);
    engine->Step(0.2f);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(VideoPlayerTest, LoopingWrapsPlayBeforePrepareAndStopResets) {
    VideoPlayer* p = MakePlayer(0.3);
    p->SetIsLooping(true);
    p->Play(); // prepares first
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_FALSE(p->IsPrepared());
    engine->Step(0.1f);
    EXPECT_TRUE(p->IsPrepared());
    EXPECT_DOUBLE_EQ(p->Time(), 0.0);
    for (int i = 0; i < 4; ++i) engine->Step(0.1f);
    EXPECT_EQ(events, (Strings{"prepared", "started", "end"}));
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_NEAR(p->Time(), 0.1, 1e-6);

    p->Pause();
    engine->Step(0.1f);
    EXPECT_TRUE(p->IsPaused());
    EXPECT_NEAR(p->Time(), 0.1, 1e-6);
    p->Stop();
    EXPECT_FALSE(p->IsPrepared());
    EXPECT_EQ(p->Time(), 0.0);
    EXPECT_EQ(p->Frame(), -1);
}

TEST_F(VideoPlayerTest, APIOnlyPlayersOwnATextureOfTheClipsSizeOncePrepared) {
    VideoPlayer* p = MakePlayer(1.0);
    p->SetClip(VideoClip::Create("wide", 1.0, 25.0, 640, 360));
    p->SetRenderMode(VideoRenderMode::APIOnly);
    EXPECT_EQ(p->AspectRatio(), VideoAspectRatio::FitHorizontally);
    p->Prepare();
    EXPECT_EQ(p->Texture(), nullptr);
    engine->Step(0.1f);
    ASSERT_NE(p->Texture(), nullptr);
    EXPECT_EQ(p->Texture()->Width(), 640);
    EXPECT_EQ(p->Texture()->Height(), 360);
    Ref<RenderTexture> first = p->Texture();

    p->Stop();
    EXPECT_EQ(p->Texture(), nullptr); // no picture until prepared again
    p->Prepare();
    engine->Step(0.1f);
    EXPECT_EQ(p->Texture(), first.Get()); // same size: kept
    p->SetClip(VideoClip::Create("square", 1.0, 25.0, 64, 64));
    p->Prepare();
    engine->Step(0.1f);
    ASSERT_NE(p->Texture(), nullptr);
    EXPECT_EQ(p->Texture()->Width(), 64);
    EXPECT_FALSE(first);

    Ref<RenderTexture> last = p->Texture();
    DestroyImmediate(p->gameObject());
    engine->Step(0.1f);
    EXPECT_FALSE(last);
}

TEST_F(VideoPlayerTest, NothingToPrepareRaisesAnErrorAndPlayOnAwakeStarts) {
    auto* empty = SceneObject::Create("Empty")->AddComponent<VideoPlayer>();
    std::string reason;
    empty->errorReceived().Add([&](VideoPlayer*, const std::string& r) { reason = r; });
    empty->Prepare();
    EXPECT_EQ(reason, "no video clip to prepare");
    EXPECT_FALSE(empty->IsPlaying());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("Empty"), std::string::npos);

    SceneObject* o = SceneObject::Create("Auto");
    o->SetActive(false);
    auto* p = o->AddComponent<VideoPlayer>();
    p->SetSource(VideoSource::Url);
    p->SetUrl("file:///movie.mp4");
    o->SetActive(true);
    EXPECT_TRUE(p->IsPlaying());
    engine->Step(0.1f);
    engine->Step(5.f);
    EXPECT_TRUE(p->IsPlaying()); // no known length: plays until stopped
    o->SetActive(false);
    EXPECT_FALSE(p->IsPlaying());
}

} // namespace
} // namespace pf
