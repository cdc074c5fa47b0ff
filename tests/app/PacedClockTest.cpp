// The paced clock (--speed) while a request is out: the frames' clock times
// the request's no-progress watch, so it must not outrun the real time the
// reply takes. Against the development server on loopback, whose reply is
// held until the test has seen the frames it waits for.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/ClientApp.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "tests/support/DevControl.h"
#include "tests/support/DevServer.h"
#include "tests/support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;
using Tolvane::Http::HttpRequest;
using Tolvane::Http::HttpRequestFactory;
using Tolvane::Http::HttpRequestStatesExtensions;

// Frames of 1/60 s the held reply waits: a second and a half of frame time,
// a quarter of a second of real time at six times real time.
constexpr long kHeldFrames = 90;

struct HeldReply {
    const dwtest::DevServer* server = nullptr;
    std::shared_ptr<HttpRequest> request;
    long sentAt = -1;
    Clock::time_point sent;
    std::optional<double> heldSeconds;  // real time of the held frames
    std::optional<Tolvane::Http::HttpResultStates> result;
};
HeldReply* held = nullptr;

// Sends the request on its first frame, lets the reply go once the frames
// it waits for have run and the server holds it, and quits at its end.
class HeldRequestSender : public pf::ScriptBehaviour {
public:
    void Update() override {
        HeldReply& h = *held;
        ++frame;
        if (!h.request) {
            h.request = HttpRequestFactory::Get(h.server->url("/test/held"));
            h.sentAt = frame;
            h.sent = Clock::now();
            return;
        }
        if (!h.heldSeconds && frame - h.sentAt >= kHeldFrames &&
            dwtest::DevControl(*h.server, "/_dev/test/held").find("\"waiting\": 1") != std::string::npos) {
            h.heldSeconds = std::chrono::duration<double>(Clock::now() - h.sent).count();
            dwtest::DevControl(*h.server, "/_dev/test/release", "{}");
        }
        if (!h.result && HttpRequestStatesExtensions::IsFinal(h.request->State())) {
            h.result = h.request->ResultState();
            pf::Application::Quit(0);
        }
    }

private:
    long frame = 0;
};

class PacedClockTest : public ::testing::Test {
protected:
    PacedClockTest() {
        pf::Application::Reset();
        HttpRequestFactory::ResetForTests();
        held = &state;
        state.server = &server;
    }
    ~PacedClockTest() override {
        held = nullptr;
        HttpRequestFactory::ResetForTests();
        pf::Application::Reset();
        pf::SetLogEcho(true);
    }

    dwtest::DevServer server;
    dwtest::TempDir dir;
    HeldReply state;
};

TEST_F(PacedClockTest, WhileAReplyIsOutTheFramesKeepToRealTimeAndItsWatchWaitsForIt) {
    app::Options options;
    options.speed = 6;
    options.dataDir = dir.path();
    options.view = "none";
    // A guard only: the run ends when the request does.
    options.frames = 20'000;
    std::ostringstream out;
    app::RunFrames(options, out, [] {
        pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {
            pf::SceneObject::CreateWith<HeldRequestSender>("HeldRequestSender");
        });
    });

    ASSERT_TRUE(state.heldSeconds.has_value()) << out.str();
    // Each frame with the request out lasted a frame of real time at least
    // (less the one the request was sent in): a loaded machine only makes
    // the real time longer.
    EXPECT_GE(*state.heldSeconds, (kHeldFrames - 1) / 60.0) << "the frames ran ahead of the held reply";
    ASSERT_TRUE(state.result.has_value()) << out.str();
    EXPECT_EQ(*state.result, Tolvane::Http::HttpResultStates::OK) << state.request->ExceptionText();
}

} // namespace
