// The download manager and its content root, against the development
// server's /cdn/ paths (devserver/routes/content.py), frame by frame on the
// manual clock.
#include "startup/ZuDownloadManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/HttpTransport.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"

namespace {

// Drives ZuDownloadManager through engine frames against a local HTTP server and judges it by its
// callbacks, its log lines and the server's own hit counts. A request is a ZuDownInfo whose
// callback adds to the fixture's answers; AddDown or AddDownQueue hands it over, and stepping the
// engine moves it along. The content address, the base addresses and the current instance are
// static, so SetUp sets them anew for each test. Expected addresses spell the version out as
// 1.4.2, so they must change together with kVersion.
constexpr const char* kVersion = "1.4.2";

// One call of a request's callback. The shared pointer lets a test compare which record was handed
// back, not just what it holds.
struct DownloadAnswer {
    std::shared_ptr<ZuDownInfo> info;
    bool error = false;
};

class ZuDownloadManagerTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Application::SetVersion(kVersion);
        // These four are statics and would carry over from the test before; one test below points
        // _amazonCDN at the server and later empties it.
        ZuDownloadManager::CDN_URL.clear();
        ZuDownloadManager::_tolvanezCDN = "https://own.example/cdn";
        ZuDownloadManager::_amazonCDN = "https://bucket.example";
        ZuDownloadManager::_chinaCDN = "https://mirror.example";
        manager = ZuDownloadManager::Create();
        engine().Step(0.016f);
    }
    void TearDown() override {
        // The scene list is global as well, and the instance test registers a scene in it.
        pf::SceneManager::ClearBuildList();
        ZuDownloadManager::CDN_URL.clear();
    }
    static pf::Engine& engine() { return pf::Engine::Require(); }

    // A request whose answers are kept in `answers`.
    std::shared_ptr<ZuDownInfo> Request(const std::string& name, const std::string& base) {
        // The record is taken from the callback's argument because it need not be the one created
        // here: a repeated name is answered with the first request's record. The plain `this`
        // means no answer may arrive after the fixture is gone.
        return std::make_shared<ZuDownInfo>(name, base, [this](const std::shared_ptr<ZuDownInfo>& info, bool error) {
            answers.push_back({info, error});
        });
    }
    // Steps frames until `count` answers came (bounded by wall time; the
    // worker runs by itself, the frames only poll it).
    void StepUntilAnswers(std::size_t count) {
        // The frames advance the manual clock, while the transfer takes real time, so the number
        // of frames needed is not fixed and only wall time can bound the loop.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (answers.size() < count && std::chrono::steady_clock::now() < until) {
            engine().Step(0.016f);
            std::this_thread::yield();
        }
        // Equality also catches an answer too many. A fatal failure here returns from this helper
        // only, not from the test that called it.
        ASSERT_EQ(answers.size(), count);
    }
    static int Hits(const std::string& path) {
        const pf::HttpResult r = pf::HttpGetSync(server->url("/cdn-hits/" + path));
        // A failed query gives -1, so it cannot pass for the count of 0 that several tests expect.
        return r.ok() ? std::stoi(r.body) : -1;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // A content root on the server, unique to the test so hit counts start at 0.
    static std::string Root() {
        return std::string("t-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    dw::test::CapturedLog log;
    // Belongs to its scene object, not to the fixture; it must not be used once that object has
    // been destroyed.
    ZuDownloadManager* manager = nullptr;
    std::vector<DownloadAnswer> answers;
};

TEST_F(ZuDownloadManagerTest, ContentRootFollowsThePickerOrTheAssetAddress) {
    // `pick` is false in the first case only: there the picker is not called and CDN_URL is still
    // empty when the asset address arrives.
    struct Case {
        ZuE_CDN_Type type;
        ZuE_CDN_PATH_TYPE path;
        bool pick;
        std::string afterPick;  // CDN_URL right after the picker's call
        std::string afterAsset; // CDN_URL after SetCDNPath("https://assets.example/eu")
    };
    const std::vector<Case> cases = {
        {ZuE_CDN_Type::NONE, ZuE_CDN_PATH_TYPE::NONE, false, "", "https://assets.example/eu/1.4.2/"},
        {ZuE_CDN_Type::AWS, ZuE_CDN_PATH_TYPE::LIVE, true, "https://bucket.example/LIVE/1.4.2/",
         "https://bucket.example/LIVE/1.4.2/"},
        {ZuE_CDN_Type::TOLVANEZ, ZuE_CDN_PATH_TYPE::DEV, true, "https://own.example/cdn/DEV/1.4.2/",
         "https://own.example/cdn/DEV/1.4.2/"},
        {ZuE_CDN_Type::CHINA, ZuE_CDN_PATH_TYPE::REVIEW, true, "https://mirror.example/REVIEW/1.4.2/",
         "https://mirror.example/REVIEW/1.4.2/"},
        {ZuE_CDN_Type::AWS, ZuE_CDN_PATH_TYPE::BETA, true, "https://bucket.example/BETA/1.4.2/",
         "https://bucket.example/BETA/1.4.2/"},
        // Half a choice is no choice: the asset address wins.
        {ZuE_CDN_Type::NONE, ZuE_CDN_PATH_TYPE::LIVE, true, "/LIVE/1.4.2/", "https://assets.example/eu/1.4.2/"},
        {ZuE_CDN_Type::AWS, ZuE_CDN_PATH_TYPE::NONE, true, "https://bucket.example/NONE/1.4.2/",
         "https://assets.example/eu/1.4.2/"},
    };
    for (const Case& c : cases) {
        ZuDownloadManager::CDN_URL.clear();
        // The address and the manager are both renewed for each case, so the choice made in the
        // case before cannot decide this one.
        auto* fresh = ZuDownloadManager::Create();
        log.Clear();
        if (c.pick) fresh->SetCDNPath(c.type, c.path);
        EXPECT_EQ(ZuDownloadManager::CDN_URL, c.afterPick) << c.afterAsset;
        fresh->SetCDNPath("https://assets.example/eu");
        EXPECT_EQ(ZuDownloadManager::CDN_URL, c.afterAsset);
        // The download path is the content root plus the platform folder, whichever of the two
        // calls set the root.
        EXPECT_EQ(ZuDownloadManager::DownloadPath(), c.afterAsset + "Android/");
        EXPECT_EQ(log.Texts().back(), "<================================ ZuDownloadManager CDN_URL - " + c.afterAsset);
    }
}

TEST_F(ZuDownloadManagerTest, TheNewestManagerIsTheInstanceAndOutlivesSceneLoads) {
    EXPECT_EQ(ZuDownloadManager::Instance(), manager);
    EXPECT_EQ(manager->gameObject()->Name(), "DownLoader");
    auto* second = ZuDownloadManager::Create();
    // The new manager takes over at once, before any frame runs.
    EXPECT_EQ(ZuDownloadManager::Instance(), second);
    engine().Step(0.016f);

    // The scene's builder is empty, so nothing in it could supply a manager: if Instance() still
    // returns `second` afterwards, the object itself has survived the load.
    pf::SceneManager::RegisterScene(1, "Next", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(1);
    engine().Step(0.016f);
    engine().Step(0.016f);
    EXPECT_TRUE(pf::IsValid(second));
    EXPECT_EQ(ZuDownloadManager::Instance(), second);

    pf::Destroy(second->gameObject());
    engine().Step(0.016f);
    // The instance becomes null; it neither keeps the destroyed manager nor falls back to the one
    // made in SetUp.
    EXPECT_EQ(ZuDownloadManager::Instance(), nullptr);
}

TEST_F(ZuDownloadManagerTest, LocalFoldersEndInASlash) {
    pf::Application::SetPersistentDataPath("/data/persist");
    pf::Application::SetStreamingAssetsPath("/data/streaming");
    EXPECT_EQ(ZuDownloadManager::GetLocalPath(), "/data/persist/");
    EXPECT_EQ(ZuDownloadManager::StreamingPath(), "/data/streaming/");
}

TEST_F(ZuDownloadManagerTest, AFileIsFetchedFromTheEnvironmentAndVersionFolder) {
    const std::string root = Root();
    // The base has to be replaced before SetCDNPath, which builds CDN_URL during the call.
    ZuDownloadManager::_amazonCDN = server->url("/cdn/" + root);
    manager->SetCDNPath(ZuE_CDN_Type::AWS, ZuE_CDN_PATH_TYPE::LIVE);
    auto request = Request("Android.txt", ZuDownloadManager::DownloadPath());
    const std::string url = server->url("/cdn/" + root + "/LIVE/1.4.2/Android/Android.txt");
    ASSERT_EQ(request->GetURL(), url);

    manager->AddDown(request);
    // Nothing runs before the manager's next update.
    EXPECT_FALSE(manager->IsDown());
    // QueuedCount covers requests that wait, IsDown the one being transferred, so a request just
    // added shows in the first only.
    EXPECT_EQ(manager->QueuedCount(), 1u);
    StepUntilAnswers(1);
    EXPECT_EQ(answers[0].info, request);
    EXPECT_FALSE(answers[0].error);
    // The server writes the requested path into the body, so the text proves which address was
    // really fetched.
    const std::string body = "content " + root + "/LIVE/1.4.2/Android/Android.txt\n";
    EXPECT_EQ(request->_dataText, body);
    EXPECT_EQ(request->_dataByte, std::vector<std::uint8_t>(body.begin(), body.end()));
    EXPECT_EQ(request->_url, url);
    ASSERT_NE(request->_down, nullptr);
    EXPECT_EQ(request->_down->status, 200);
    EXPECT_TRUE(request->_down->error.empty());
    EXPECT_FALSE(manager->IsDown());
    // Only the file name is the key of the store; the address plays no part in it.
    EXPECT_EQ(manager->StoredResult("Android.txt"), request);
    const auto lines = log.Texts();
    // The number in this line tells the constructors apart: 1 is the form without save key and
    // version, 2 the form with them.
    EXPECT_TRUE(Has(lines, "ZuDownInfo 1- Android.txt"));
    EXPECT_TRUE(Has(lines, "_UpdateDown - " + url));
    EXPECT_TRUE(Has(lines, "Complete down! - " + url));
    EXPECT_TRUE(log.Errors().empty());

    // The version check's asset address: no environment folder.
    ZuDownloadManager::_amazonCDN.clear();
    // A new manager is needed because the first one has a full pick, after which an asset address
    // would be ignored.
    auto* plain = ZuDownloadManager::Create();
    engine().Step(0.016f);
    plain->SetCDNPath(server->url("/cdn/" + root + "-eu"));
    auto list = Request("BundleList.txt", ZuDownloadManager::DownloadPath());
    plain->AddDown(list);
    StepUntilAnswers(2);
    EXPECT_FALSE(answers[1].error);
    EXPECT_EQ(list->_dataText, "content " + root + "-eu/1.4.2/Android/BundleList.txt\n");
}

TEST_F(ZuDownloadManagerTest, ARepeatedNameIsAnsweredFromTheStoreAsSuccess) {
    const std::string base = server->url("/cdn/" + Root() + "/");
    auto first = Request("Android.txt", base);
    manager->AddDown(first);
    StepUntilAnswers(1);
    ASSERT_FALSE(answers[0].error);

    // Same file-name part, another folder and other capitals: answered at
    // once, before any frame, with the first record.
    auto again = Request("sub/ANDROID.TXT", base);
    manager->AddDown(again);
    ASSERT_EQ(answers.size(), 2u);
    // The callback gets the first record, and `again` itself stays empty, as checked below. Code
    // that uses a download must therefore read the callback's argument, not the request it
    // created.
    EXPECT_EQ(answers[1].info, first);
    EXPECT_FALSE(answers[1].error);
    EXPECT_EQ(manager->QueuedCount(), 0u);
    // Gives a request that was queued by mistake the frames to go out before the hits are counted.
    for (int i = 0; i < 5; ++i) engine().Step(0.016f);
    EXPECT_EQ(Hits(Root() + "/Android.txt"), 1);
    EXPECT_EQ(Hits(Root() + "/sub/ANDROID.TXT"), 0);
    EXPECT_TRUE(again->_dataText.empty());

    // AddDownQueue always fetches; the store keeps the first record.
    auto forced = Request("Android.txt", base);
    manager->AddDownQueue(forced);
    StepUntilAnswers(3);
    // A forced fetch reports its own record, unlike the answer from the store above.
    EXPECT_EQ(answers[2].info, forced);
    EXPECT_FALSE(answers[2].error);
    EXPECT_EQ(Hits(Root() + "/Android.txt"), 2);
    EXPECT_EQ(manager->StoredResult("ANDROID.TXT"), first);
}

TEST_F(ZuDownloadManagerTest, AFailureIsReportedLoggedAndFetchedAgainLater) {
    const std::string base = server->url("/cdn/" + Root() + "/");
    auto missing = Request("missing.txt", base);
    manager->AddDown(missing);
    StepUntilAnswers(1);
    EXPECT_TRUE(answers[0].error);
    EXPECT_EQ(answers[0].info, missing);
    EXPECT_EQ(missing->_url, base + "missing.txt");
    ASSERT_NE(missing->_down, nullptr);
    EXPECT_EQ(missing->_down->status, 404);
    // The body of an error answer is still kept, so text in _dataText is no sign of success; the
    // callback's flag is.
    EXPECT_EQ(missing->_dataText, "no such content file");
    // Failures are not stored, which is why the next request for this name reaches the server
    // again and the count below is 2.
    EXPECT_EQ(manager->StoredResult("missing.txt"), nullptr);
    // Each failure logs two lines in this order: the cause with its address, then the closing
    // line.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Down error - HTTP status 404(" + base + "missing.txt)",
                                                      "Error down! - " + base + "missing.txt"}));

    // Logging off: the failure is still reported, quietly.
    log.Clear();
    auto quiet = Request("missing.txt", base);
    // The switch is on after construction, so it has to be turned off before the request is handed
    // over.
    quiet->_errorLog = false;
    manager->AddDown(quiet);
    StepUntilAnswers(2);
    EXPECT_TRUE(answers[1].error);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(Hits(Root() + "/missing.txt"), 2);

    // A name that failed once is fetched again by the next AddDown, and its
    // success is then stored.
    manager->AddDown(Request("flaky.txt", base));
    StepUntilAnswers(3);
    EXPECT_TRUE(answers[2].error);
    EXPECT_EQ(answers[2].info->_down->status, 503);
    auto retry = Request("flaky.txt", base);
    manager->AddDown(retry);
    StepUntilAnswers(4);
    EXPECT_FALSE(answers[3].error);
    EXPECT_EQ(retry->_dataText, "content " + Root() + "/flaky.txt\n");
    EXPECT_EQ(manager->StoredResult("flaky.txt"), retry);
    EXPECT_EQ(Hits(Root() + "/flaky.txt"), 2);
}

TEST_F(ZuDownloadManagerTest, NoServerIsAFailureWithItsErrorText) {
    // A port nobody listens on: the development server's own port once it
    // is gone is not knowable, so use the discard port on loopback.
    auto request = Request("Android.txt", "http://127.0.0.1:9/");
    manager->AddDown(request);
    StepUntilAnswers(1);
    EXPECT_TRUE(answers[0].error);
    ASSERT_NE(request->_down, nullptr);
    // Status 0 means that no HTTP answer came at all; the reason is then in the error text.
    EXPECT_EQ(request->_down->status, 0);
    EXPECT_FALSE(request->_down->error.empty());
    ASSERT_FALSE(log.Errors().empty());
    // A test for the start of the line only, since the wording after it comes from the failed
    // connection and may differ between systems.
    EXPECT_EQ(log.Errors()[0].rfind("Down error - ", 0), 0u);
}

TEST_F(ZuDownloadManagerTest, RequestsRunOneAfterAnotherInQueueOrder) {
    const std::string root = Root();
    const std::string base = server->url("/cdn/" + root + "/");
    // The middle name fails on purpose, to show that a failure does not hold up the requests
    // behind it.
    const std::vector<std::string> names = {"a.txt", "missing-b.txt", "c.txt"};
    std::vector<std::string> order;
    for (const auto& name : names) {
        // `name` is captured by copy because the loop variable's reference ends with each round;
        // the locals taken by reference last until all three answers are in.
        manager->AddDown(std::make_shared<ZuDownInfo>(
            name, base, [&, name](const std::shared_ptr<ZuDownInfo>&, bool error) {
                // The running mark is cleared before the callback, and the
                // requests after this one have not been sent.
                EXPECT_FALSE(manager->IsDown());
                for (auto later = std::find(names.begin(), names.end(), name) + 1; later != names.end(); ++later)
                    EXPECT_EQ(Hits(root + "/" + *later), 0) << *later;
                order.push_back(name + (error ? " error" : " ok"));
                // Only the number of answers matters here, as StepUntilAnswers waits for it; the
                // order is kept in `order`.
                answers.push_back({nullptr, error});
            }));
    }
    engine().Step(0.016f);
    // One frame starts only the first; on a quick loopback its answer may
    // already have come within that frame.
    EXPECT_TRUE(manager->IsDown() || answers.size() == 1u);
    // Of three requests the first has left the queue, whether or not its answer is already in.
    EXPECT_EQ(manager->QueuedCount(), 2u);
    StepUntilAnswers(3);
    EXPECT_EQ(order, (std::vector<std::string>{"a.txt ok", "missing-b.txt error", "c.txt ok"}));
}

TEST_F(ZuDownloadManagerTest, NamesThatLeaveTheirFolderAreRefusedUnfetched) {
    const std::string root = Root();
    // The base lies one folder below the test's root, so a "../" that got through would show as a
    // hit on the root's secret.txt.
    const std::string base = server->url("/cdn/" + root + "/inner/");
    // Covers empty names, dot parts, doubled, leading and trailing slashes, backslashes, schemes,
    // queries, fragments, percent signs and control characters. The last name needs its length
    // given, since the text would otherwise end at the zero byte.
    const std::vector<std::string> refused = {
        "",         "../secret.txt", "a/../../secret.txt", "./a.txt",   "/cdn/x.txt", "http://evil.example/x",
        "c:x.txt",  "a\\..\\b.txt",  "a//b.txt",           "dir/",      "a.txt?x=1",  "a.txt#frag",
        "%2e%2e/x", "..",            std::string("a\n.txt"), std::string("a\0b", 3),
    };
    for (const auto& name : refused) {
        answers.clear();
        log.Clear();
        manager->AddDown(Request(name, base));
        // AddDownQueue passes by the store but not the name check, so both ways in are tried.
        manager->AddDownQueue(Request(name, base));
        // Both refusals are answered inside the calls, without a frame in between.
        ASSERT_EQ(answers.size(), 2u) << name;
        EXPECT_TRUE(answers[0].error && answers[1].error) << name;
        EXPECT_EQ(manager->QueuedCount(), 0u) << name;
        EXPECT_EQ(log.Errors().size(), 2u) << name;
    }
    for (int i = 0; i < 5; ++i) engine().Step(0.016f);
    EXPECT_FALSE(manager->IsDown());
    EXPECT_EQ(Hits(root + "/secret.txt"), 0);
    EXPECT_EQ(Hits(root + "/inner/../secret.txt"), 0);

    // Names inside the folder, dots and folders included, go through.
    const std::vector<std::string> accepted = {"Android.txt", "sub/dir/file.txt", "a.b.c", "dir/a:b.txt", "..a"};
    // Two dots count only as a whole path part, so "..a" passes. A colon is accepted behind a
    // slash, as in "dir/a:b.txt", while "c:x.txt" above is refused.
    for (const auto& name : accepted) EXPECT_TRUE(ZuDownloadManager::IsSafeFileName(name)) << name;
    answers.clear();
    manager->AddDown(Request("sub/dir/file.txt", base));
    StepUntilAnswers(1);
    EXPECT_FALSE(answers[0].error);
}

TEST_F(ZuDownloadManagerTest, AManagerDestroyedMidRequestCallsNothingBack) {
    const std::string base = server->url("/cdn/" + Root() + "/");
    manager->AddDown(Request("slow-a.txt", base));
    manager->AddDown(Request("b.txt", base));
    engine().Step(0.016f);
    // The test makes sense only while the first transfer is still running, so it stops here if
    // that answer has already come.
    ASSERT_TRUE(manager->IsDown());
    pf::Destroy(manager->gameObject());
    // Time for a late answer or for the queued second request to show itself; neither a callback
    // nor a fetch may follow.
    for (int i = 0; i < 20; ++i) engine().Step(0.016f);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Hits(Root() + "/b.txt"), 0);
}

TEST_F(ZuDownloadManagerTest, DownInfoFormsAndAddresses) {
    // The arguments are save key, file name, version, base address and callback. No callback is
    // needed here, as neither record is handed to a manager.
    ZuDownInfo second("SaveKey", "dir/File.txt", "7", "https://h.example/", nullptr);
    EXPECT_EQ(second._saveKey, "SaveKey");
    EXPECT_EQ(second._ver, "7");
    EXPECT_EQ(second.GetURL(), "https://h.example/dir/File.txt");
    EXPECT_TRUE(second._errorLog);
    EXPECT_EQ(log.Texts().back(), "ZuDownInfo 2- dir/File.txt");
    second.SetURL("https://other.example/", "x.txt");
    EXPECT_EQ(second.GetURL(), "https://other.example/x.txt");
    ZuDownInfo first("f.txt", "", nullptr);
    EXPECT_TRUE(first._ver.empty() && first._saveKey.empty());
    // Folders are cut off and the rest is upper-cased, which is why "sub/ANDROID.TXT" met the
    // record of "Android.txt" in the store test.
    EXPECT_EQ(ZuDownloadManager::KeyOf("a/b/Android.txt"), "ANDROID.TXT");
    EXPECT_EQ(ZuDownloadManager::KeyOf("android.TXT"), "ANDROID.TXT");
}

} // namespace
