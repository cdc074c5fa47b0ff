// The publisher plugin's demo screens over the Java bridge's stand-in, frame
// by frame on the manual clock: results become toasts shown one after
// another for a little over three seconds each, a login result keeps the
// account only where the channel says so and still sets the tracking id,
// an exit result quits, the buttons reach the plugin and the tracking
// demo's scene and back, and no account or device data reaches the log or
// the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/Bridge.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Gui.h"
#include "platform/engine/SceneManager.h"
#include "settings/bridges/UIMain.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

using pf::android::AndroidJavaObject;
using pf::android::Bridge;
using pf::android::JavaCall;
using pf::android::JavaValue;

class PublisherDemoTest : public ::testing::Test {
protected:
    PublisherDemoTest() {
        // The exit answer quits: each test starts from an application that has not.
        pf::Application::Reset();
        dwtest::StartInEmptyScene();
        Bridge::Reset();
        Bridge::SetDeviceMode(true);
        pf::GuiRecorder::Reset();
        // The account is kept in static state of the demo, so it is cleared before the scene loads
        // and again in the destructor.
        UIMain::ResetDemo();
        for (const char* method : {"init", "login", "logout", "exit", "openUserCenter", "setUid", "track"}) {
            // `method` is copied as a pointer, which stays valid because it points to a string
            // literal. The handlers record the call and return an empty value; results are sent
            // later through Answer.
            Bridge::RegisterStatic(QJSDKHelper::HELPER_CLASS, method, [this, method](JavaCall& call) {
                calls.push_back({method, call.args});
                return JavaValue();
            });
        }
        Bridge::RegisterStatic(QJSDKHelper::HELPER_CLASS, "query", [this](JavaCall& call) {
            const std::string key = call.args.at(0).AsString();
            // The answers are looked up when the demo asks, so a test can change them between
            // clicks. A key without an entry gives an empty string.
            return JavaValue(answers.count(key) ? answers[key] : std::string());
        });
        RegisterPublisherDemoScenes(40, 41);
        // Loaded by name, so the demo's scenes have to be registered first.
        pf::SceneManager::LoadScene(UIMain::SCENE_NAME);
        Frame(); // the demo starts and asks the plugin to initialise
        // The second frame lets the posted init call reach its handler, so each test body finds it
        // already recorded.
        Frame();
    }
    ~PublisherDemoTest() override {
        // The handlers point into this fixture, so the bridge is reset while `calls` and `answers`
        // still exist.
        Bridge::Reset();
        UIMain::ResetDemo();
        pf::Application::Reset();
    }

    void Frame(float dt = 1.f / 60) { pf::Engine::Require().Step(dt); }
    // The plugin answering through the proxy of its first call of `method`.
    template <class Code>
    void Answer(const std::string& method, Code request, int result, const std::string& data) {
        // The request may be a number or a string, and the template passes either through to the
        // matching callback form. Because the first call is used, a test that repeats a request
        // has to remove the old record before it answers the new one.
        for (const auto& c : calls)
            if (c.first == method) {
                AndroidJavaObject::Wrap(c.second.back().AsObject()).Call("onQJSDKResult", request, result, data);
                return;
            }
        // Marks the test as failed but lets it continue, so later checks can fail as a result of
        // this one.
        ADD_FAILURE() << "the plugin was not asked for " << method;
    }
    std::vector<pf::android::JavaArgs> CallsOf(const std::string& method) const {
        std::vector<pf::android::JavaArgs> out;
        for (const auto& c : calls)
            if (c.first == method) out.push_back(c.second);
        return out;
    }
    std::string Toast() const {
        // The toast is taken to be the first box drawn in the last GUI pass; with no box the
        // result is empty, which the tests read as no toast.
        for (const pf::GuiCall& call : pf::GuiRecorder::LastPass())
            if (call.kind == pf::GuiCallKind::Box) return call.text;
        return {};
    }
    // Looks at the toast now on screen and at all log lines so far. A toast that has already gone
    // is no longer covered.
    bool Shows(const std::string& fragment) const {
        const auto lines = log.Texts();
        return Toast().find(fragment) != std::string::npos ||
               std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
    }
    void Click(const std::string& label) {
        pf::GuiRecorder::InjectClick(label);
        // This frame lets the button see the injected click and make its request.
        Frame();
        Frame(); // the plugin's call runs on the UI thread's turn
    }

    dw::test::CapturedLog log; // holds the engine
    std::vector<std::pair<std::string, pf::android::JavaArgs>> calls;
    std::map<std::string, std::string> answers;
};

TEST_F(PublisherDemoTest, ThreeQuickResultsShowThreeToastsOneAfterAnother) {
    ASSERT_EQ(CallsOf("init").size(), 1u);
    // All three results go through the init proxy with no frame in between, so they have to queue.
    // The request shown in each toast comes from the result and not from the call that the proxy
    // belonged to.
    Answer("init", QJSDKConst::REQ_LOGOUT, QJSDKConst::RET_OK, "first-secret");
    Answer("init", QJSDKConst::REQ_CID, QJSDKConst::RET_OK, "second-secret");
    Answer("init", std::string("realName"), QJSDKConst::RET_FAIL, "third-secret");
    std::vector<std::string> shown;
    // 30 steps of half a second make 15 seconds, enough for three toasts of at most 4 seconds each
    // and some empty frames after them.
    for (int frame = 0; frame < 30; ++frame) {
        Frame(0.5f);
        shown.push_back(Toast());
    }
    // Runs of the same toast, in order.
    std::vector<std::pair<std::string, int>> runs;
    // Counts equal neighbours: A, A, B becomes (A, 2), (B, 1).
    for (const std::string& text : shown)
        if (runs.empty() || runs.back().first != text) runs.push_back({text, 1});
        else ++runs.back().second;
    // Three toasts and the empty end. An empty frame before the first toast or between two of them
    // would add a run, so this also checks that they follow without a gap.
    ASSERT_EQ(runs.size(), 4u);
    // The toast gives the length of the data in place of its text: "first-secret" has 12
    // characters.
    EXPECT_EQ(runs[0].first, "request:4, result:0, Data:<12 characters>");
    EXPECT_EQ(runs[1].first, "request:6, result:0, Data:<13 characters>");
    EXPECT_EQ(runs[2].first, "request:realName, result:1, Data:<12 characters>");
    EXPECT_EQ(runs[3].first, "") << "then none";
    for (int i = 0; i < 3; ++i) {
        // In half-second steps, the two limits allow 6 to 8 frames for each toast.
        EXPECT_GE(runs[i].second * 0.5f, 3.0f) << "three seconds at least";
        EXPECT_LE(runs[i].second * 0.5f, 4.0f);
    }
    EXPECT_FALSE(Shows("secret"));
}

TEST_F(PublisherDemoTest, ALoginKeepsTheAccountOnlyWhereTheChannelSaysSoAndSetsTheTrackingId) {
    struct Case {
        const char* channel;
        const char* uid;
        const char* uname;
    };
    // Both passes receive the same login result, so what is kept depends on the channel's answer
    // alone.
    for (const Case& c : {Case{"false", "", ""}, Case{"true", "A1", "Pat Doe"}}) {
        SCOPED_TRACE(c.channel);
        UIMain::ResetDemo();
        answers["qj_channelId"] = c.channel;
        // The calls pile up over both passes, so each one is measured by how many it adds.
        const std::size_t before = CallsOf("setUid").size();
        Click("Login");
        Answer("login", QJSDKConst::REQ_LOGIN, QJSDKConst::RET_OK, R"({"accountid":"A1","account":"Pat Doe"})");
        Frame();
        // The first frame delivers the login result, and the second lets the setUid call that
        // follows from it reach the plugin.
        Frame();
        EXPECT_EQ(UIMain::uid(), c.uid);
        EXPECT_EQ(UIMain::uname(), c.uname);
        const auto setUid = CallsOf("setUid");
        ASSERT_EQ(setUid.size(), before + 1);
        // The tracking id is the uid that was kept: "" in the first pass, even though the login
        // result carried "A1".
        EXPECT_EQ(setUid.back().at(0).AsString(), c.uid);
        EXPECT_FALSE(Shows("Pat Doe"));
        // Answer uses the first recorded login, so the old record has to go or the second pass
        // would answer the first pass's proxy.
        calls.erase(std::remove_if(calls.begin(), calls.end(), [](auto& x) { return x.first == "login"; }),
                    calls.end());
    }
    answers["imei"] = "860000000000001";
    // A successful init result makes the demo ask for the device values, so the answer has to be
    // in place before it is sent.
    Answer("init", QJSDKConst::REQ_INIT, QJSDKConst::RET_OK, "");
    Frame();
    EXPECT_TRUE(Shows("imei: <15 characters>"));
    EXPECT_FALSE(Shows("860000000000001"));
}

TEST_F(PublisherDemoTest, AnExitResultQuits) {
    Click("exit");
    ASSERT_EQ(CallsOf("exit").size(), 1u);
    // Pressing the button only asks the plugin; the application must not quit before the plugin
    // has answered.
    EXPECT_FALSE(pf::Application::IsQuitRequested());
    Answer("exit", QJSDKConst::REQ_EXIT, QJSDKConst::RET_OK, "");
    Frame();
    EXPECT_TRUE(pf::Application::IsQuitRequested());
}

TEST_F(PublisherDemoTest, TheButtonsReachThePluginAndTheTrackingDemoAndBack) {
    Click("openUserCenterPhone");
    ASSERT_EQ(CallsOf("openUserCenter").size(), 1u);
    EXPECT_EQ(CallsOf("openUserCenter")[0].at(0).AsString(), R"({"areaId":"101","page":"phone"})");

    Click("log");
    // The change of scene is given a few frames before the active one is checked. The two log
    // buttons below belong to the scene it leads to.
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_EQ(pf::SceneManager::GetActiveScene()->Name(), QJLog::SCENE_NAME);
    Click("ups log");
    Click("fps log");
    const auto tracked = CallsOf("track");
    ASSERT_EQ(tracked.size(), 2u);
    EXPECT_EQ(tracked[0].at(0).AsString(), "ups_delay");
    // Just the number of entries is checked: 19 for this event and 10 for the other, so adding or
    // dropping a field in the demo means changing the number here.
    EXPECT_EQ(Bridge::HashMapEntries(tracked[0].at(1).AsObject()).size(), 19u);
    EXPECT_EQ(tracked[1].at(0).AsString(), "ups_fps");
    EXPECT_EQ(Bridge::HashMapEntries(tracked[1].at(1).AsObject()).size(), 10u);

    // Leaves through the tracking demo's own button, so the way back is tested as well as the way
    // in.
    Click("Back");
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(pf::SceneManager::GetActiveScene()->Name(), UIMain::SCENE_NAME);
}

} // namespace
