// The bundle download against the development server's built content
// (devserver/bundles.py, served under /cdn/game/ by devserver/routes/content.py,
// with its fault variants), frame by frame on the manual clock, with the
// engine's bundle cache in a folder of the test.
#include "startup/ZuResourceDownloadManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/BundleCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Time.h"
#include "platform/lib/Files.h"
#include "platform/lib/HttpTransport.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Texture.h"
#include "startup/StartupRegistration.h"
#include "startup/ZuDownloadManager.h"
#include "startup/ZuResourceManager.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempDir.h"

namespace {

using BoxType = ZuE_MESSAGE_BOX_TYPE;
using BoxAnswer = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

// The bundles the development server builds from content/bundles.
const std::vector<std::string> kBundles = {"gametext.assetbundle", "lobby_common.assetbundle", "scenario.assetbundle",
                                          "sound.assetbundle",    "story.assetbundle",        "ui_start.assetbundle"};
// The "\\n" is a backslash followed by an n, two characters and not a line break. The box is
// expected to show this text unchanged, so it must match character for character.
const std::string kFailKey = "리소스 다운로드에 실패했습니다.\\n네트워크 연결을 확인해주세요.";

// A run starts with Start, which makes both managers and requests the manifest, and finishes in
// one of two ways: a message box is recorded in box->shown, or the end callback raises `ended`.
// Tests step frames until either happens and then check which one it was. Hit counts on the server
// show what was really fetched, and CacheState shows what was kept.
class ZuResourceDownloadManagerTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        ResetApplication();
        pf::Application::SetVersion("1.4.2");
        pf::Application::SetInternetReachability(pf::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The cache lies in the test's own folder, so every test begins without cached bundles.
        pf::Caching::SetCacheFolder(cache.path());
        pf::SystemInfo::Reset();
        // Both limits are statics that one test lowers or raises, so they are set back for each
        // test.
        ZuResourceDownloadManager::MaxBundleTries = 3;
        ZuResourceDownloadManager::RetryDelaySeconds = 1.0f;
        // Stands in for the real message box: it records the boxes with their handlers, and a test
        // calls a handler in the player's place.
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager& ui = ZuUIManager::Instance();
        ui.RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ui.set_p_s_messageBox(box);
    }
    void TearDown() override {
        // The captured log is printed only for a test that has failed, where it shows how far the
        // run came.
        if (HasFailure())
            for (const std::string& line : log.Texts()) std::printf("  log: %s\n", line.c_str());
        // Loaded bundles, the player's data, the scene list and the content address are global and
        // would reach into the next test.
        pf::AssetBundle::UnloadAllAssetBundles(true);
        ZuPlayerInfo::Clear();
        pf::SceneManager::ClearBuildList();
        ZuDownloadManager::CDN_URL.clear();
        ResetApplication();
        pf::SystemInfo::Reset();
    }
    static pf::Engine& engine() { return pf::Engine::Require(); }
    // The application's state as at a launch, with its writable folder in
    // the test's own folder (a quit saves the preferences there).
    void ResetApplication() {
        // The reset has to come first, since it would undo the folder and the version set after
        // it. It also takes back a requested quit.
        pf::Application::Reset();
        pf::Application::SetPersistentDataPath(cache / "persistent");
        pf::Application::SetVersion("1.4.2");
    }

    // A start of the client: a fresh file download manager (an empty result
    // store, as after a launch), the bundles of an earlier start unloaded,
    // and the bundle backend's first request, the manifest.
    void Start(const std::string& variants = "") {
        pf::AssetBundle::UnloadAllAssetBundles(true);
        pf::Application::SetVersion("1.4.2");
        // Destroyed at once and not at the end of a frame, so the instance read below can only be
        // the new one.
        if (auto* old = ZuResourceDownloadManager::Instance()) pf::DestroyImmediate(old->gameObject());
        files = ZuDownloadManager::Create();
        // The variant becomes part of the content root, for example
        // "/cdn/game/t-Name/fault-size-ui_start". It selects the server's fault and at the same
        // time gives the run hit counts of its own.
        files->SetCDNPath(server->url("/cdn/game/" + Root() + variants));
        ended = 0;
        ZuResourceDownloadManager::Create([this] { ++ended; });
        manager = ZuResourceDownloadManager::Instance();
        ASSERT_NE(manager, nullptr);
        progress.clear();
        downMessages.clear();
        // The listeners go in before the manifest is requested, so they are there for everything
        // the run reports.
        manager->changeProgress.Add([this](float p) { progress.push_back(p); });
        manager->changeDownloadMessage.Add([this](const std::string& m) { downMessages.push_back(m); });
        files->AddDown(std::make_shared<ZuDownInfo>(
            "Android.txt", ZuDownloadManager::DownloadPath(),
            [](const std::shared_ptr<ZuDownInfo>& info, bool error) {
                // A failed manifest download is passed on as well; SetManifestData is given the
                // flag together with the record.
                ZuResourceDownloadManager::Instance()->SetManifestData(info, error);
            }));
    }
    // Steps frames until the condition holds (bounded by wall time: the
    // transfers run by themselves, the frames only poll them).
    bool StepUntil(const std::function<bool()>& done, float dt = 0.05f) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine().Step(dt);
            // Sampled after each frame, so `peak` is the highest number of loads seen running at a
            // frame's end.
            peak = std::max(peak, manager ? manager->currentDownloadCount : 0);
            std::this_thread::yield();
        }
        // Asks once more, so a condition met by the very last frame still counts.
        return done();
    }
    bool BoxOrEnd() { return !box->shown.empty() || ended > 0; }
    // Answers the download question with yes and runs to the end or a box.
    void AgreeAndRun() {
        ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
        ASSERT_EQ(box->shown.size(), 1u);
        ASSERT_EQ(box->shown[0].type, BoxType::ERROR_YES_NO);
        // The handler is copied and the list emptied before the call. The old box would otherwise
        // satisfy BoxOrEnd at once, and a new box could not be told from it.
        auto handler = box->shown[0].handler;
        box->shown.clear();
        handler(BoxAnswer::ERROR_OK);
        ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
    }
    static std::string Root() {
        return std::string("t-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    static std::string Path(const std::string& variants, const std::string& file) {
        // The same folders as in the address the client builds: root with variant, version,
        // platform, file.
        return "game/" + Root() + variants + "/1.4.2/Android/" + file;
    }
    static int Hits(const std::string& variants, const std::string& file) {
        const pf::HttpResult r = pf::HttpGetSync(server->url("/cdn-hits/" + Path(variants, file)));
        return r.ok() ? std::stoi(r.body) : -1;
    }
    // Every cached version of each bundle, as hash texts.
    static std::vector<std::vector<std::string>> CacheState() {
        // The outer index follows kBundles, so index 1 is lobby_common. Comparing two results
        // shows whether any version of any bundle was added or dropped.
        std::vector<std::vector<std::string>> out;
        for (const std::string& name : kBundles) {
            std::vector<std::string> versions;
            for (const pf::Hash128& h : pf::Caching::GetCachedVersions(name)) versions.push_back(h.ToString());
            out.push_back(versions);
        }
        return out;
    }
    bool LoggedError(const std::string& prefix) const {
        for (const std::string& line : log.Errors())
            if (line.rfind(prefix, 0) == 0) return true;
        return false;
    }
    bool Logged(const std::string& line) const {
        const auto texts = log.Texts();
        return std::find(texts.begin(), texts.end(), line) != texts.end();
    }
    // The failure box was shown; answering it quits.
    void ExpectFailureBox(const std::string& cause) {
        ASSERT_EQ(box->shown.size(), 1u);
        EXPECT_EQ(box->shown[0].message, kFailKey);
        EXPECT_EQ(box->shown[0].title, "알림");
        EXPECT_EQ(box->shown[0].type, BoxType::ERROR_OK);
        EXPECT_FALSE(pf::Application::IsQuitRequested()) << "the player reads the box first";
        // The quit request stays set in the application, so a test that goes on with another start
        // has to reset it.
        box->shown[0].handler(BoxAnswer::ERROR_OK);
        EXPECT_TRUE(pf::Application::IsQuitRequested());
        EXPECT_TRUE(Logged("Error!!!! BundleList download failded.   : " + cause));
        // A failed run must not call the end callback. This relies on Start having set the counter
        // to 0.
        EXPECT_EQ(ended, 0);
        EXPECT_FALSE(manager->p_hasEndCall());
        // The callback, the waiting loads, the running loads and the open bundles must all be
        // gone, as the next start would otherwise inherit them.
        EXPECT_EQ(manager->QueuedLoadCount(), 0u);
        EXPECT_EQ(manager->currentDownloadCount, 0);
        EXPECT_TRUE(pf::AssetBundle::GetAllLoadedAssetBundles().empty()) << "nothing of the failed run stays loaded";
    }

    dw::test::CapturedLog log;
    // Holds the bundle cache and the application's writable folder. As a member it outlasts
    // TearDown, which still points the application at it.
    dwtest::TempDir cache;
    dwtest::RecordingMessageBox* box = nullptr;
    ZuDownloadManager* files = nullptr;
    ZuResourceDownloadManager* manager = nullptr;
    int ended = 0;
    int peak = 0;
    std::vector<float> progress;
    std::vector<std::string> downMessages;
};

TEST_F(ZuResourceDownloadManagerTest, AFirstStartAsksFetchesEveryBundleAndASecondStartFetchesNothing) {
    Start();
    ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
    ASSERT_EQ(box->shown.size(), 1u);
    // The question names the size of what is to be fetched (texts are keys
    // here: the text database is empty).
    std::int64_t total = 0;
    // The sizes are read through another content root, "any", so these requests do not count as
    // hits on the test's own root, which must still be 0 below.
    for (const std::string& name : kBundles)
        total += static_cast<std::int64_t>(
            pf::HttpGetSync(server->url("/cdn/game/any/Android/" + name)).body.size());
    EXPECT_EQ(box->shown[0].message, "추가 리소스 다운로드를 시작합니다.\n\n전체크기: [E82C0C]" +
                                         ZuResourceDownloadManager::GetTransFileSize(total) + "[-]");
    EXPECT_EQ(box->shown[0].title, "알림");
    EXPECT_EQ(Hits("", kBundles[0]), 0) << "nothing is fetched before the player agrees";
    AgreeAndRun();
    ASSERT_TRUE(box->shown.empty());
    EXPECT_EQ(ended, 1);
    for (const std::string& name : kBundles) EXPECT_EQ(Hits("", name), 1) << name;
    EXPECT_EQ(downMessages.front(), "리소스 다운로드 중입니다.");
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 1.0f);
    // The order is checked from the second value on, so the first one reported may be higher than
    // those that follow; equal neighbours are allowed.
    EXPECT_TRUE(std::is_sorted(progress.begin() + 1, progress.end())) << "progress never goes back within a list";
    EXPECT_EQ(manager->currentDownloadCount, 0);
    EXPECT_FALSE(manager->p_hasEndCall()) << "cleared after the run";
    const auto cached = CacheState();
    for (const auto& versions : cached) EXPECT_EQ(versions.size(), 1u);

    // The next start: every bundle comes from the cache, without a question.
    Start();
    ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
    EXPECT_TRUE(box->shown.empty());
    EXPECT_EQ(ended, 1);
    for (const std::string& name : kBundles) EXPECT_EQ(Hits("", name), 1) << name << " fetched again";
    // A load from the cache reports a different text than a download, once for each bundle.
    EXPECT_EQ(downMessages, std::vector<std::string>(kBundles.size(), "게임 정보를 불러오고 있습니다."));
    EXPECT_EQ(CacheState(), cached);
    EXPECT_EQ(pf::AssetBundle::GetAllLoadedAssetBundles().size(), kBundles.size());
}

TEST_F(ZuResourceDownloadManagerTest, TheAnswerToTheQuestionDecidesAndTheHideSwitchSkipsIt) {
    Start();
    ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
    ASSERT_EQ(box->shown.size(), 1u);
    box->shown[0].handler(BoxAnswer::CANCEL);
    EXPECT_TRUE(pf::Application::IsQuitRequested());
    // Frames in which a download could still start after the refusal; none may.
    for (int i = 0; i < 10; ++i) engine().Step(0.05f);
    EXPECT_EQ(Hits("", kBundles[0]), 0);

    // Clears the quit that the refusal requested, which the last check of this test depends on.
    ResetApplication();
    ZuPlayerInfo::Get().IsHideDownload = true;
    box->shown.clear();
    // A different path, so that this half does not share its root with the refused run.
    Start("/hidden");
    ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
    EXPECT_TRUE(box->shown.empty());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(pf::Application::IsQuitRequested());
}

TEST_F(ZuResourceDownloadManagerTest, ParallelLoadsFollowTheDeviceMemory) {
    struct Case {
        int megabytes;
        int loads;
    };
    // Each limit is tried on both sides: 3999 MB still gives 3 loads and 4000 gives 5. The limits
    // are round thousands, not multiples of 1024.
    const std::vector<Case> cases = {{1999, 1}, {2000, 3}, {3999, 3}, {4000, 5}, {7999, 5},
                                     {8000, 10}, {15999, 10}, {16000, 15}};
    for (const Case& c : cases) {
        pf::SystemInfo::SetSystemMemorySize(c.megabytes);
        EXPECT_EQ(ZuResourceDownloadManager::GetDownloadCount(), c.loads) << c.megabytes;
    }
    // One load at a time: the next starts only once the running one ended.
    pf::SystemInfo::SetSystemMemorySize(1999);
    ZuPlayerInfo::Get().IsHideDownload = true;
    Start();
    // Only the run that follows is to be measured.
    peak = 0;
    ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(peak, 1);
    // The size is cut to whole gigabytes: 1999 MB is logged as 1GB, not rounded up to 2.
    EXPECT_TRUE(Logged("<=========================== Memory Size : 1GB"));
    EXPECT_TRUE(Logged("<=========================== Resource down thread size : 1"));
}

TEST_F(ZuResourceDownloadManagerTest, FileSizesShowInBytesKilobytesAndMegabytes) {
    // The two limits differ. 1024 itself is still shown in bytes, and kilobytes begin at 1025
    // (1025 / 1024 gives 1.0), but 1048576 is already a megabyte. One byte less is 1023.999 KB and
    // rounds to "1024.0KB".
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "0Bytes"},      {1024, "1024Bytes"},       {1025, "1.0KB"},          {1536, "1.5KB"},
        {1048575, "1024.0KB"}, {1048576, "1.0MB"},     {5452595, "5.2MB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(ZuResourceDownloadManager::GetTransFileSize(bytes), text) << bytes;
}

TEST_F(ZuResourceDownloadManagerTest, ABundleThatArrivesBrokenIsFetchedAgainAndTheRunCompletes) {
    struct Case {
        std::string variant;
        std::string logged; // part of the logged cause of the first try
    };
    // The digit at the end is the number of broken answers before the server sends the bundle
    // whole.
    const std::vector<Case> cases = {
        {"/fault-drop-lobby_common-1", ""},
        {"/fault-hash-lobby_common-1", "is not the manifest's hash"},
        {"/fault-notzip-lobby_common-2", "not a bundle"},
    };
    ZuPlayerInfo::Get().IsHideDownload = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        log.Clear();
        // The case before has left a good copy in the cache, and with it nothing would be fetched.
        pf::Caching::ClearCache();
        Start(c.variant);
        ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
        EXPECT_TRUE(box->shown.empty());
        EXPECT_EQ(ended, 1);
        // Broken answers plus the good one: "-2" gives 2 + 1 = 3 tries, exactly the limit from
        // SetUp. A variant ending in 3 would end in the failure box.
        const int tries = c.variant.back() - '0' + 1;
        EXPECT_EQ(Hits(c.variant, "lobby_common.assetbundle"), tries);
        // Only the broken bundle is fetched again, not the whole list.
        EXPECT_EQ(Hits(c.variant, "ui_start.assetbundle"), 1);
        bool found = false;
        for (const std::string& line : log.Errors())
            found = found || (line.rfind("Bundle downloading error1 - ", 0) == 0 && line.find(c.logged) != std::string::npos);
        EXPECT_TRUE(found) << [&] { std::string all; for (const auto& l : log.Errors()) all += l + "\n"; return all; }();
        // What stays loaded and cached is the listed bundle.
        const auto loaded = pf::AssetBundle::GetAllLoadedAssetBundles();
        const auto lobby = std::find_if(loaded.begin(), loaded.end(), [](pf::AssetBundle* b) {
            return b->BundleName() == "lobby_common.assetbundle";
        });
        ASSERT_NE(lobby, loaded.end());
        EXPECT_TRUE((*lobby)->Contains("LobbyBG_01.png"));
        EXPECT_FALSE((*lobby)->Contains("Other.png"));
        // The broken tries must leave no version of their own beside the good one.
        EXPECT_EQ(CacheState()[1].size(), 1u);
    }
}

TEST_F(ZuResourceDownloadManagerTest, ABundleThatKeepsFailingEndsInTheErrorBoxAndLeavesTheCacheAsItWas) {
    ZuPlayerInfo::Get().IsHideDownload = true;
    // A complete run first, so that the cache holds the listed version of every bundle before the
    // faults begin.
    Start();
    ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
    ASSERT_EQ(ended, 1);
    const pf::Hash128 old = pf::Hash128::Parse("11111111111111111111111111111111");

    struct Case {
        std::string variant;
        std::string file; // the bundle that is fetched MaxBundleTries times
    };
    const std::vector<Case> cases = {
        {"/fault-hash-lobby_common-always", "lobby_common.assetbundle"},
        {"/fault-size-ui_start", "ui_start.assetbundle"},
        {"/fault-missing-gametext", "gametext.assetbundle"},
        {"/fault-drop-gametext-always", "gametext.assetbundle"},
        {"/fault-notzip-ui_start-always", "ui_start.assetbundle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        // The broken bundle is not cached, so it must be fetched; each bundle
        // also has an older version that only a successful load may drop.
        pf::Caching::ClearAllCachedVersions(c.file);
        // After this the broken bundle has one cached version, the old one, and each other bundle
        // has two: the listed one and the old one. The three bytes are no real bundle; only their
        // presence counts.
        for (const std::string& name : kBundles) pf::Caching::Store(name, old, {'o', 'l', 'd'});
        const auto state = CacheState();
        box->shown.clear();
        ResetApplication();
        Start(c.variant);
        ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
        // Every variant has its own root, so the count starts at 0 and shows the tries of this run
        // alone.
        EXPECT_EQ(Hits(c.variant, c.file), ZuResourceDownloadManager::MaxBundleTries);
        ExpectFailureBox("Down Bundle Error 02");
        // Bundles that loaded well in the failed run keep their old version too: dropping old
        // versions has to wait until the whole run succeeds.
        EXPECT_EQ(CacheState(), state);

        // A start with the content whole again fetches the one bundle and
        // drops the older versions.
        box->shown.clear();
        Start();
        ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
        ASSERT_EQ(ended, 1);
        // One version each is also the state the next case builds on.
        for (const auto& versions : CacheState()) EXPECT_EQ(versions.size(), 1u);
    }
}

TEST_F(ZuResourceDownloadManagerTest, RetriesWaitBetweenTriesAndAreBounded) {
    ZuPlayerInfo::Get().IsHideDownload = true;
    // The limit counts all tries and not just the repeats, so 2 means one fetch and one more.
    ZuResourceDownloadManager::MaxBundleTries = 2;
    ZuResourceDownloadManager::RetryDelaySeconds = 2.0f;
    const std::string variant = "/fault-hash-gametext-always";
    Start(variant);
    // The pause begins with the first failure, so the frames below are counted from its log line.
    ASSERT_TRUE(StepUntil([this] { return LoggedError("Bundle downloading error1 - "); }));
    // While the pause runs no second try goes out.
    for (int i = 0; i < 30; ++i) engine().Step(0.05f); // 1.5 s of the 2 s pause
    EXPECT_EQ(Hits(variant, "gametext.assetbundle"), 1);
    // The pause runs on the manual clock, so the missing half second takes about ten more frames
    // of 0.05 s and no real waiting.
    ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
    EXPECT_EQ(Hits(variant, "gametext.assetbundle"), 2);
    ExpectFailureBox("Down Bundle Error 02");
}

TEST_F(ZuResourceDownloadManagerTest, WithoutNetworkAFailedLoadEndsAtOnce) {
    ZuPlayerInfo::Get().IsHideDownload = true;
    const std::string variant = "/fault-hash-gametext-always";
    Start(variant);
    ASSERT_TRUE(StepUntil([&] { return manager->QueuedLoadCount() == 0; }));
    // Only the reported reachability changes; the local server still answers. The run must
    // therefore go by this report when it decides whether to try again.
    pf::Application::SetInternetReachability(pf::NetworkReachability::NotReachable);
    ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
    // One fetch although three tries are allowed.
    EXPECT_EQ(Hits(variant, "gametext.assetbundle"), 1);
    // The logged cause ends in 01 here and in 02 when the tries are used up, so the log tells the
    // two endings apart.
    ExpectFailureBox("Down Bundle Error 01");
}

// A load's request opens its bundle before the load's routine steps again to
// take it: a failure that comes in between (here right after the frame's
// loads were handed back, before any routine stepped) closes that bundle at
// once, and the loads still running never open theirs.
TEST_F(ZuResourceDownloadManagerTest, AFailureClosesABundleOpenedBeforeItsLoadTookIt) {
    ZuPlayerInfo::Get().IsHideDownload = true;
    Start();
    ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
    ASSERT_EQ(ended, 1);
    // The next start reads every bundle from the cache, one load begun a frame.
    Start();
    std::size_t openAtFailure = 0;
    bool failed = false;
    bool closedAtOnce = false;
    // The hook runs inside the frame, at a point StepUntil cannot reach, since it looks at the
    // state only between whole frames.
    const auto hook = engine().AddPhaseHook(pf::FramePhase::Input, [&] {
        // Does nothing until the first bundle is open, and nothing more once the failure has been
        // raised.
        if (failed || pf::AssetBundle::GetAllLoadedAssetBundles().empty()) return;
        failed = true;
        openAtFailure = pf::AssetBundle::GetAllLoadedAssetBundles().size();
        manager->ShowErrorMessageBox("Injected failure");
        // Read inside the hook, right after the call, so that later frames cannot have done the
        // closing.
        closedAtOnce = pf::AssetBundle::GetAllLoadedAssetBundles().empty();
    });
    const bool reached = StepUntil([&] { return failed; });
    // Lets the loads that were still running come to their end, so that a bundle opened late would
    // be found by the check below.
    for (int i = 0; i < 10; ++i) engine().Step(0.05f);
    // The hook refers to local variables, so it is removed before the first assertion that could
    // leave the test.
    engine().RemovePhaseHook(hook);
    ASSERT_TRUE(reached);
    EXPECT_GE(openAtFailure, 1u);
    EXPECT_TRUE(closedAtOnce) << "a bundle opened for the failed run stayed loaded";
    EXPECT_TRUE(pf::AssetBundle::GetAllLoadedAssetBundles().empty()) << "a load of the failed run opened later";
    ExpectFailureBox("Injected failure");
    // Nothing of the failed run is left in the way of the next start.
    box->shown.clear();
    ResetApplication();
    Start();
    ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
    EXPECT_TRUE(box->shown.empty());
    EXPECT_EQ(ended, 1);
}

TEST_F(ZuResourceDownloadManagerTest, BadListsEndInTheErrorBoxBeforeAnythingIsFetchedAndARetrySucceeds) {
    ZuPlayerInfo::Get().IsHideDownload = true;
    struct Case {
        std::string variant;
        std::string cause;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"/fault-manifest-truncated", "Down Manifest", "Bundle manifest refused - Android.txt line 19: 6 bundles announced, the lines end after 5"},
        {"/fault-list-missing", "Down BundleList",
         "Bundle list names a bundle the manifest lacks - not_in_manifest.assetbundle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        box->shown.clear();
        ResetApplication();
        log.Clear();
        // Taken before the start, so that a refused list can be shown to have left the cache
        // alone.
        const auto state = CacheState();
        Start(c.variant);
        ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
        EXPECT_TRUE(Logged(c.logged));
        // Both lists are read and compared before the first bundle is requested, so even the
        // bundles that are listed correctly have no hits.
        for (const std::string& name : kBundles) EXPECT_EQ(Hits(c.variant, name), 0) << name;
        ExpectFailureBox(c.cause);
        EXPECT_EQ(CacheState(), state);
    }
    // The next start, with the content whole again, succeeds.
    box->shown.clear();
    Start();
    ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
    EXPECT_TRUE(box->shown.empty());
    EXPECT_EQ(ended, 1);
}

TEST_F(ZuResourceDownloadManagerTest, AManifestWithoutBundlesEndsTheRun) {
    Start("/fault-manifest-empty");
    ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
    // The hide switch is not set in this test: with nothing to fetch, no question is asked.
    EXPECT_TRUE(box->shown.empty());
    EXPECT_EQ(ended, 1);
    // An empty list still has to report full progress, or a display that follows the value would
    // never fill.
    EXPECT_EQ(progress.back(), 1.0f);
}

TEST_F(ZuResourceDownloadManagerTest, ACachedBundleChangedOnDiskIsFetchedAgain) {
    ZuPlayerInfo::Get().IsHideDownload = true;
    Start();
    ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
    ASSERT_EQ(ended, 1);
    const auto versions = pf::Caching::GetCachedVersions("ui_start.assetbundle");
    ASSERT_EQ(versions.size(), 1u);
    const std::string path = pf::Caching::CachedPath("ui_start.assetbundle", versions[0]);
    auto bytes = pf::Files::ReadAllBytes(path);
    // Still a zip that opens, one stored byte of a file's data changed.
    bytes[bytes.size() / 2] ^= 0x01;
    pf::Files::WriteAllBytes(path, bytes);

    Start();
    ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
    EXPECT_TRUE(box->shown.empty());
    EXPECT_EQ(ended, 1);
    // The first start's fetch and one more for the damaged copy. The untouched bundle below stays
    // at one.
    EXPECT_EQ(Hits("", "ui_start.assetbundle"), 2);
    EXPECT_EQ(Hits("", "lobby_common.assetbundle"), 1);
    // The new copy is stored under the same hash, in place of the damaged one.
    EXPECT_EQ(pf::Caching::GetCachedVersions("ui_start.assetbundle"), versions);
}

TEST_F(ZuResourceDownloadManagerTest, ARunOnTheSameFileManagerTakesTheStoredListsAsSuccess) {
    ZuPlayerInfo::Get().IsHideDownload = true;
    Start();
    ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
    ASSERT_EQ(ended, 1);
    // A second run in the same launch: the file download manager answers both
    // lists from its store, which must not read as a failure.
    pf::AssetBundle::UnloadAllAssetBundles(true);
    ended = 0;
    // Only the bundle manager is made anew. Start would also replace the file manager, and with it
    // the store this test is about.
    ZuResourceDownloadManager::Create([this] { ++ended; });
    files->AddDown(std::make_shared<ZuDownInfo>(
        "Android.txt", ZuDownloadManager::DownloadPath(),
        [](const std::shared_ptr<ZuDownInfo>& info, bool error) {
            ZuResourceDownloadManager::Instance()->SetManifestData(info, error);
        }));
    ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
    EXPECT_TRUE(box->shown.empty());
    EXPECT_EQ(ended, 1);
    // One hit for each list over both runs: the second run took them from the store and still
    // reached its end.
    EXPECT_EQ(Hits("", "Android.txt"), 1);
    EXPECT_EQ(Hits("", "BundleList.txt"), 1);
}

TEST_F(ZuResourceDownloadManagerTest, TheResourceManagersListRegistersEveryListedAssetByItsUpperCaseName) {
    RegisterStartup();
    ZuResourceManager& resources = ZuResourceManager::Instance();
    resources.Init();
    ZuPlayerInfo::Get().IsHideDownload = true;
    pf::Application::SetVersion("1.4.2");
    files = ZuDownloadManager::Create();
    // The content address has to be known before SetResourceList, which sets off the run and
    // requests the lists itself.
    files->SetCDNPath(server->url("/cdn/game/" + Root()));
    resources.SetResourceList([this] { ++ended; });
    // SetResourceList has created this manager, so the pointer can be taken only now.
    manager = ZuResourceDownloadManager::Instance();
    ASSERT_TRUE(StepUntil([this] { return BoxOrEnd(); }));
    ASSERT_TRUE(box->shown.empty());
    ASSERT_EQ(ended, 1);
    for (const char* name : {"GAMETEXT.STRINGS.BYTES", "LOBBYTIPS.TXT", "ICON_GEM.PNG", "LOBBYBG_01.PNG",
                             "UIS_STARTSCENE.PREFAB", "LOGOCORVAN.PNG", "STARTBG.PNG"})
        EXPECT_TRUE(resources.IsExistResource(name)) << name;
    EXPECT_FALSE(resources.IsExistResource("BUNDLE.JSON")) << "the bundle's own listing is no asset";
    // The name is given in mixed case although it is registered in upper case, so the lookup does
    // not depend on the caller's spelling.
    EXPECT_NE(resources.LoadTexture2D("LobbyBG_01.png", false), nullptr);
    auto* tips = dynamic_cast<pf::TextAsset*>(resources.Load("lobbytips.txt", ZuE_PRELOAD_TYPE::None, false));
    // The cast gives null both when nothing was loaded and when the asset is of another kind, so
    // this one check covers both.
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->Text(), "welcome to the lobby\n");

    // The registry is complete for the run: a second request answers at once.
    resources.SetResourceList([this] { ++ended; });
    // No frame is stepped in between: the callback ran inside the call.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(Hits("", "Android.txt"), 1);
}

} // namespace
