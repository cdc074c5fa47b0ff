// The bundle backend frame by frame on the manual clock: the registry, the
// asynchronous queue served one request at a time, its meeting with
// synchronous loads and the preload store, and the bundle download's start.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "startup/ZuDownloadManager.h"
#include "startup/ZuResourceManager.h"
#include "startup/ZuResourcesAssetBundles.h"
#include "tests/startup/ResourceBundles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/TempDir.h"

namespace {

using Kind = ZuE_PRELOAD_TYPE;

// One callback's call: the name, the asset and the parameter as text.
struct Call {
    std::string name;
    pf::Asset* obj;
    std::string param;
    // Assets are compared by address, so two calls are equal only when they received the very same
    // object.
    bool operator==(const Call&) const = default;
};

class ZuResourcesAssetBundlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        pf::AssetLoader::SetLoadFrames(2); // every asynchronous load takes two frames
        resources().Init();
        // The pointer is kept for the whole test, which relies on the backend not being replaced
        // by a scene load or a later Init; two of the tests check exactly that.
        backend = resources().p_bundleBackend();
        dwtest::OpenAndRegister(dir, "main", {{"Assets/A.png", "Texture2D", dwtest::Png(1, 1)},
                                              {"Assets/B.png", "Texture2D", dwtest::Png(1, 1)},
                                              {"Assets/C.bytes", "TextAsset", "c"}});
    }
    void TearDown() override {
        ZuFirebase::ResetForTests();
        pf::AssetBundle::UnloadAllAssetBundles(true);
        pf::SceneManager::ClearBuildList();
        // The address and the download hooks are static and outlast the fixture. Hooks set by a
        // test capture its local variables by reference, so one left in place would reach dead
        // variables when called from a later test.
        ZuDownloadManager::CDN_URL.clear();
        ZuResourcesAssetBundles::p_bundleDownload() = {};
        pf::Time::Reset();
    }
    ZuResourceManager& resources() { return ZuResourceManager::Instance(); }
    // One step is one frame for the queue and the loader alike. Loads are measured in frames here,
    // so the 16 milliseconds do not decide when one ends.
    void Frame() { engine.Step(0.016f); }
    // The callback holds the vector by reference, so the vector must live as long as a queued
    // request may still call it. The pointer form of any_cast gives null instead of throwing, so
    // an empty parameter or one of another type is recorded as "-".
    LoadAsyncCallback Recorder(std::vector<Call>& into) {
        return [&into](const std::string& name, pf::Asset* obj, const std::any& param) {
            const auto* text = std::any_cast<std::string>(&param);
            into.push_back({name, obj, text ? *text : "-"});
        };
    }
    // Compares whole lines, so a leading space in a log text is part of what a test must pass.
    bool Logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    pf::Engine engine;
    dwtest::TempDir dir;
    ZuResourcesAssetBundles* backend = nullptr;
    std::vector<std::string> lines;
};

TEST_F(ZuResourcesAssetBundlesTest, ASynchronousLoadOfAWaitingNameGivesNoneUntilTheAsynchronousOneFinished) {
    std::vector<Call> calls;
    // Requested as "a.png" and loaded as "A.png": the waiting entry is matched without regard to
    // case, and the callback later reports the upper-case name.
    resources().AddAsyncLoadData("a.png", Recorder(calls), std::string("p"), false);
    EXPECT_EQ(resources().Load("A.png", Kind::None, false), nullptr) << "waiting";
    EXPECT_NE(resources().Load("B.png", Kind::None, false), nullptr) << "another name loads";
    Frame(); // taken from the queue, request started
    ASSERT_NE(backend->p_currentAsyncInfo(), nullptr);
    EXPECT_TRUE(backend->p_asyncLoadList().empty());
    EXPECT_NE(resources().Load("A.png", Kind::None, false), nullptr)
        << "with no entry waiting, the one being served is not consulted";
    Frame();
    EXPECT_TRUE(calls.empty()) << "the request takes two frames";
    // The third frame in all: the first takes the entry and starts the request, and the load then
    // needs two more.
    Frame();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "A.PNG");
    EXPECT_EQ(calls[0].param, "p");
    ASSERT_NE(calls[0].obj, nullptr);
    EXPECT_TRUE(resources().IsPreload("A.PNG")) << "held under None";
    // The finished asset was put in the preload store, so the synchronous load now returns that
    // same object.
    EXPECT_EQ(resources().Load("a.png", Kind::None, false), calls[0].obj);
}

TEST_F(ZuResourcesAssetBundlesTest, AnAddedRequestForAWaitingNameLoadsOnceAndCallsBothInOrder) {
    std::vector<Call> calls;
    resources().AddAsyncLoadData("A.png", Recorder(calls), std::string("first"), true);
    resources().AddAsyncLoadData("a.PNG", Recorder(calls), std::string("second"), true);
    // An empty std::function throws when called, so a request without a callback must be left out
    // when the callbacks run; hence two calls for three requests.
    resources().AddAsyncLoadData("A.png", {}, std::string("no callback"), true);
    EXPECT_EQ(backend->p_asyncLoadList().size(), 1u);
    // One load ends in the third frame; the fourth leaves room for a stray extra call to show up.
    for (int i = 0; i < 4; ++i) Frame();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].param, "first");
    EXPECT_EQ(calls[1].param, "second");
    EXPECT_EQ(calls[0].obj, calls[1].obj);

    // isAdd false always queues a new entry.
    resources().ClearAllPrelad();
    resources().AddAsyncLoadData("B.png", Recorder(calls), std::string("x"), false);
    resources().AddAsyncLoadData("B.png", Recorder(calls), std::string("y"), false);
    EXPECT_EQ(backend->p_asyncLoadList().size(), 2u);
}

TEST_F(ZuResourcesAssetBundlesTest, OneRequestRunsAtATimeInQueueOrder) {
    std::vector<Call> calls;
    for (const char* name : {"A.png", "B.png", "C.bytes"}) resources().AddAsyncLoadData(name, Recorder(calls), {}, false);
    std::vector<std::string> finishedByFrame;
    // Seven frames are just enough: A is taken in frame 1 and ends in 3, B runs from 3 to 5, and C
    // from 5 to 7.
    for (int frame = 1; frame <= 7; ++frame) {
        Frame();
        // A request is waiting, being served or finished. If one were counted in two of these
        // places, the sum could rise above the three that were queued.
        EXPECT_LE(backend->p_asyncLoadList().size() + (backend->p_currentAsyncInfo() ? 1 : 0) + calls.size(), 3u);
        finishedByFrame.push_back(std::to_string(calls.size()));
    }
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "A.PNG");
    EXPECT_EQ(calls[1].name, "B.PNG");
    EXPECT_EQ(calls[2].name, "C.BYTES");
    // Two frames a request, the next one starting in the frame the last ended.
    EXPECT_EQ(finishedByFrame, (std::vector<std::string>{"0", "0", "1", "1", "2", "2", "3"}));
}

TEST_F(ZuResourcesAssetBundlesTest, AHeldOrUnregisteredNameIsSettledInTheFrameItIsTaken) {
    pf::Texture2D* held = pf::Texture2D::Create(1, 1);
    // No bundle holds this name, so the asset can only come from the preload store. It is stored
    // under the upper-case key that "held.png" is turned into.
    resources().SetPreload("HELD.PNG", Kind::Texture, held);
    std::vector<Call> calls;
    resources().AddAsyncLoadData("held.png", Recorder(calls), std::string("1"), false);
    resources().AddAsyncLoadData("held.png", Recorder(calls), std::string("2"), true);
    resources().AddAsyncLoadData("Nowhere.png", Recorder(calls), std::string("3"), false);
    Frame();
    // The second request was added to the first one's entry, so both callbacks run in one frame
    // and in order. The unregistered name has its own entry and waits for the next frame, though
    // nothing had to be loaded.
    EXPECT_EQ(calls, (std::vector<Call>{{"HELD.PNG", held, "1"}, {"HELD.PNG", held, "2"}}));
    Frame();
    ASSERT_EQ(calls.size(), 3u);
    // A name that cannot be found still gets its callback, with a null asset and its own
    // parameter, so the requester learns that the wait is over.
    EXPECT_EQ(calls[2], (Call{"NOWHERE.PNG", nullptr, "3"}));
    EXPECT_TRUE(Logged(" Not Found File!!! : NOWHERE.PNG"));
    EXPECT_EQ(backend->p_currentAsyncInfo(), nullptr);
}

TEST_F(ZuResourcesAssetBundlesTest, ClearingTheQueueDropsTheWaitingEntriesButNotTheOneRunning) {
    std::vector<Call> calls;
    resources().AddAsyncLoadData("A.png", Recorder(calls), {}, false);
    resources().AddAsyncLoadData("B.png", Recorder(calls), {}, false);
    // After one frame A is being served and B is still waiting, so the two lookups below cover
    // both places GetAsyncInfo searches.
    Frame();
    ASSERT_NE(resources().p_bundleBackend()->GetAsyncInfo("a.png"), nullptr) << "being served";
    ASSERT_NE(resources().p_bundleBackend()->GetAsyncInfo("b.PNG"), nullptr) << "waiting";
    resources().ClearAsyncList();
    EXPECT_EQ(resources().p_bundleBackend()->GetAsyncInfo("B.png"), nullptr);
    // Four frames are enough to expose a B that was not dropped: with the frame above they make
    // five, and B would start when A ends in frame 3 and finish in frame 5.
    for (int i = 0; i < 4; ++i) Frame();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "A.PNG");
}

TEST_F(ZuResourcesAssetBundlesTest, TheFirstRegistrationOfANameStays) {
    // The bundle is opened without being registered, so the test can make the clashing
    // registration itself and check the logged line.
    pf::AssetBundle* second =
        dwtest::OpenBundle(dir, "second", {{"Assets/Other/A.png", "TextAsset", "not the picture"}});
    ASSERT_NE(second, nullptr);
    resources().AddResource("A.PNG", ZuAssetInfo("A.PNG", "second", second));
    EXPECT_TRUE(Logged(" Error !!!!!! (Overlap asset A.PNG)(bundle:second)"));
    EXPECT_EQ(backend->p_dicResDatas().at("A.PNG").strBundleName, "main");
    // The two bundles hold different types under one name, so getting a Texture2D proves that the
    // asset came from "main" and not from the text entry.
    EXPECT_NE(dynamic_cast<pf::Texture2D*>(resources().Load("A.png", Kind::None, false)), nullptr);
}

TEST_F(ZuResourcesAssetBundlesTest, TheBackendSurvivesSceneLoadsWithItsRegistry) {
    pf::SceneManager::RegisterScene(1, "Scene1", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(1);
    Frame();
    // Comparing with the pointer from SetUp checks that the object itself was kept; the lookup
    // below checks that names registered before the scene change are still in it.
    ASSERT_EQ(resources().p_bundleBackend(), backend);
    EXPECT_TRUE(resources().IsExistResource("c.bytes"));
}

TEST_F(ZuResourcesAssetBundlesTest, TheResourceListComesFromTheBundleDownloadOnce) {
    ZuDownloadManager::CDN_URL = "http://127.0.0.1:9/1.0.0/"; // the discard port: the fetch fails at once
    ZuDownloadManager::Create();
    Callback downloadEnd;
    std::vector<std::string> manifests;
    // The hook stores the end callback instead of calling it, so the test decides when the
    // download counts as finished.
    ZuResourcesAssetBundles::p_bundleDownload().Create = [&](Callback end) { downloadEnd = std::move(end); };
    ZuResourcesAssetBundles::p_bundleDownload().SetManifestData = [&](const std::shared_ptr<ZuDownInfo>& info,
                                                                       bool error) {
        manifests.push_back(info->GetURL() + (error ? " failed" : ""));
    };
    int ended = 0;
    resources().SetResourceList([&] { ++ended; });
    EXPECT_TRUE(Logged("Bundle Download Path : http://127.0.0.1:9/1.0.0/Android/"));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The fetch makes a real connection attempt, so the number of frames it takes is not fixed.
    // The limit uses the steady clock because the engine's time moves only with the steps, and it
    // keeps a missing answer from hanging the test.
    while (manifests.empty() && std::chrono::steady_clock::now() < until) {
        Frame();
        std::this_thread::yield();
    }
    EXPECT_EQ(manifests, std::vector<std::string>{"http://127.0.0.1:9/1.0.0/Android/Android.txt failed"});
    ASSERT_TRUE(downloadEnd);
    // The manifest has already been reported as failed, yet that does not end the step; the
    // callback handed to Create does.
    EXPECT_EQ(ended, 0);
    downloadEnd(); // the bundle download registered everything
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(backend->p_isResourceLoadComplete());

    // From here on a call to Create fails the test. The completed state alone has to answer, and
    // it does so before SetResourceList returns.
    ZuResourcesAssetBundles::p_bundleDownload().Create = [](Callback) { FAIL() << "not fetched again"; };
    resources().SetResourceList([&] { ++ended; });
    EXPECT_EQ(ended, 2) << "answered at once";
    resources().Init();
    // An empty callback must be accepted too, even though the completed backend would answer at
    // once.
    resources().SetResourceList({});
    EXPECT_TRUE(backend->p_isResourceLoadComplete()) << "a later Init keeps the backend";
}

// The download hooks are empty here, so there is nothing to start. The end callback stays
// uncalled, and the log line is what tells the reason.
TEST_F(ZuResourcesAssetBundlesTest, WithoutABundleDownloadNothingIsFetched) {
    int ended = 0;
    resources().SetResourceList([&] { ++ended; });
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(Logged("[ZuResourcesAssetBundles.SetResourceList] no bundle download"));
}

} // namespace
