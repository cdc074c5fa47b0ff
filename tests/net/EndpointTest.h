#pragma once
// Fixture of the endpoint tests: the REST peer (tests/net/endpoint_peer.py)
// once per suite, a fresh engine, header table and error handler per test,
// the REST root on the peer, a signed-in user number, and a fake loading
// overlay that notes what it was asked.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/Hooks.h"
#include "core/ui/ZuUIManager.h"
#include "tests/support/NetRoleDoubles.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "tests/net/EndpointPeer.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/RecordingMessageBox.h"

namespace dwtest {

// The UI manager's message box, noting each box among a test's events as
// "box MESSAGE | TITLE | TYPE", or "box key KEY | TYPE" for a game text.
class EndpointNotingBox : public RecordingMessageBox {
public:
    std::vector<std::string>* events = nullptr;

protected:
    void OnShown(const Shown& s) override {
        const std::string type = std::to_string(static_cast<int>(s.type));
        if (s.call == Call::Message) events->push_back("box " + s.message + " | " + s.title + " | " + type);
        else events->push_back("box key " + s.message + " | " + type);
    }
};

class EndpointTest : public ::testing::Test {
public:
    // The signed-in user's number: past 2^53 and 2^31, so a number that lost bits would show.
    static constexpr std::int64_t Own = 9007199254740993;

protected:
    // The global loading overlay as the UI manager holds it: a component.
    class FakeLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
    public:
        void Show(bool show, float closeTime) override {
            showing_ = show;
            events_->push_back(std::string(show ? "loading show " : "loading hide ") +
                              std::to_string(static_cast<int>(closeTime)));
        }
        bool p_isLoading() const override { return showing_; }

        std::vector<std::string>* events_ = nullptr;

    private:
        bool showing_ = false;
    };

    static void SetUpTestSuite() { peer = new EndpointPeer(); }
    static void TearDownTestSuite() {
        delete peer;
        peer = nullptr;
    }
    void SetUp() override {
        pf::SetLogEcho(false);
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        ApiErrorHandler::ResetForTests();
        savedRoot = ApiConstants::apiRoot;
        Root("/ok/");
        dwtest::NetRoles().Session().signedInUserNum = []() -> std::optional<std::int64_t> { return Own; };
        loading = pf::SceneObject::Create("Loading")->AddComponent<FakeLoading>();
        loading->events_ = &events;
        // Both overlays: the start scene's own serves while no other scene is loaded.
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        ZuUIManager::Instance().set_p_s_loading(loading);
    }
    void TearDown() override {
        ApiConstants::apiRoot = savedRoot;
        ApiErrorHandler::ResetForTests();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        pf::SetLogEcho(true);
    }

    // The REST root: the peer's reply-choosing prefix ("/ok/", "/status/500/",
    // "/code/9351/0/"), under which the endpoint's path follows.
    static void Root(const std::string& prefix) { ApiConstants::apiRoot = peer->url(prefix); }

    // Real sockets need real time: steps frames until the condition holds,
    // a few seconds at most.
    bool StepUntil(const std::function<bool()>& done, double capSeconds = 10.0) {
        return dwtest::StepUntilReal(engine, done, capSeconds);
    }
    // A few more frames, so a call that should not come has its chance.
    void Settle() {
        for (int i = 0; i < 20; ++i) {
            engine.Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    bool Saw(const std::string& event) const {
        for (const std::string& e : events)
            if (e == event) return true;
        return false;
    }

    // The REST wrappers' boxes noted among the events.
    void NoteBoxes() {
        auto* box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<EndpointNotingBox>();
        box->events = &events;
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
    }

    static inline EndpointPeer* peer = nullptr;
    pf::Engine engine;
    std::vector<std::string> events;
    FakeLoading* loading = nullptr;
    std::string savedRoot;
};

} // namespace dwtest
