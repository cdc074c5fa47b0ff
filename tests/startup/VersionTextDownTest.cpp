// The version text file step on the start screen the game builds (its other
// steps are the fixture's fakes): version comparison, the minimum version,
// what the unsigned file may change, and the download of "ver.txt" and of a
// per-version file from the development server's static content
// (content/static/vertext*/).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "net/api/ApiConstants.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "startup/ZuDownloadManager.h"
#include "startup/ZuUIS_Step_VersionTextDown.h"
#include "tests/startup/StartSceneFixture.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/DevServer.h"
#include "tests/support/TempDir.h"

namespace {

using UpdateKind = ZuUIS_Step_VersionTextDown::ZuE_CLIENT_UPDATE_TYPE;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

constexpr const char* kForced = "새로운 버전으로 업데이트가 필요합니다.";
constexpr const char* kOffer = "새로운 버전이 있습니다.\\n업데이트 하시겠습니까?";

// Puts a real version text step on a screen of fakes. The step is not part of the screen's queue,
// so the tests start it themselves. Tests with several rounds call TearDown before SetUp, because
// gtest has already run SetUp once before the body.
class VersionTextDownTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        savedRoot = ApiConstants::apiRoot;
        savedType = ApiConstants::GetServerType();
        savedCdn = ZuDownloadManager::CDN_URL;
        pf::Application::Reset();
        pf::Application::SetPersistentDataPath(dir.path());
        // The running version that tests compare against unless they set another. Since each SetUp
        // puts it back, a different version has to be set after SetUp and before the text is
        // loaded.
        Running("1.2.3");
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        fixture.RegisterStartScene();
        fixture.LoadStartScene();
        Frames(2);
        // The screen has to be loaded first, as it becomes the parent. The pointer kept in step
        // belongs to this round and is replaced by the next SetUp.
        pf::SceneObject* object = pf::SceneObject::Create("Step_VersionTextDown");
        object->transform()->SetParent(fixture.screen()->transform(), false);
        step = object->AddComponent<ZuUIS_Step_VersionTextDown>();
    }
    void TearDown() override {
        if (HasFailure())
            for (const std::string& line : log.Texts()) std::printf("  log: %s\n", line.c_str());
        // Limits a printed log to the lines noted since the previous TearDown when a test runs
        // several rounds.
        log.Clear();
        fixture.UnregisterStartScene();
        ApiConstants::SetServerType(savedType);
        ApiConstants::apiRoot = savedRoot;
        ZuDownloadManager::CDN_URL = savedCdn;
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        pf::Application::Reset();
    }
    static void Running(const char* version) { pf::Application::SetVersion(version); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) pf::Engine::Require().Step(0.05f);
    }
    bool StepUntil(const std::function<bool()>& done) {
        // The limit is real time, for the sockets, while the frames advance the manual clock.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done() && std::chrono::steady_clock::now() < until) {
            pf::Engine::Require().Step(0.05f);
            std::this_thread::yield();
        }
        return done();
    }
    // Reads the text as the step would a downloaded file.
    void Load(const std::string& text) {
        // Execute comes first to give the step its screen. LoadInfo then works on the text at
        // once, so tests can check the result without stepping a frame.
        step->Execute(fixture.screen());
        step->LoadInfo(text, "ver.txt");
    }
    // Here the end is read from the step's own object, which the step switches off; there is no
    // following step to look for.
    bool Ended() const { return !step->gameObject()->ActiveSelf(); }
    const dwtest::RecordingMessageBox::Shown* Box() const {
        // Null means no box has been shown. The pointer leads into the recorder's list, so it
        // should be fetched again after a new box and not kept.
        return fixture.box()->shown.empty() ? nullptr : &fixture.box()->shown.back();
    }

    dwtest::TempDir dir;
    dw::test::CapturedLog log; // and the engine
    dwtest::StartSceneFixture fixture;
    ZuUIS_Step_VersionTextDown* step = nullptr;
    std::string savedRoot, savedCdn;
    ServerType savedType{};
};

TEST_F(VersionTextDownTest, UpdateTypeByMajorMinorAndPatch) {
    // Versions are compared from the major number down. 1.2.3 to 1.2.5 differs in the patch only
    // and is advice; a higher minor or major makes the update necessary. 2.0.0 against 1.9.9 gives
    // none, since the major number decides before the larger 9s are looked at. Fewer than three
    // numbers or a letter also give none, and a fourth number is ignored.
    struct Case {
        const char* running;
        const char* latest;
        UpdateKind kind;
    } cases[] = {
        {"1.2.3", "1.2.5", UpdateKind::Advice},    {"1.2.3", "1.3.0", UpdateKind::Necessary},
        {"1.2.3", "2.0.0", UpdateKind::Necessary}, {"1.2.3", "1.2.3", UpdateKind::None},
        {"1.2.3", "1.1.9", UpdateKind::None},      {"2.0.0", "1.9.9", UpdateKind::None},
        {"1.2", "1.3.0", UpdateKind::None},        {"1.2.x", "1.3.0", UpdateKind::None},
        {"1.2.3.7", "1.2.4", UpdateKind::Advice},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZuUIS_Step_VersionTextDown::UpdateType(c.running, c.latest), c.kind) << c.running << " " << c.latest;
}

TEST_F(VersionTextDownTest, AMinimumPatchAboveTheRunningOneForcesTheUpdate) {
    struct Case {
        const char* running;
        const char* box;
        ZuE_MESSAGE_BOX_TYPE type;
    } cases[] = {
        {"1.2.3", kForced, ZuE_MESSAGE_BOX_TYPE::ERROR_OK},
        {"1.2.4", kOffer, ZuE_MESSAGE_BOX_TYPE::ERROR_YES_NO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.running);
        TearDown();
        SetUp();
        Running(c.running);
        // The latest version is only a patch ahead of both running versions, which alone would
        // give an offer. 1.2.3 lies below the minimum 1.2.4 and gets the forced box; 1.2.4 equals
        // the minimum and keeps the offer.
        Load("min_version=android,1.2.4\nversion=android,1.2.5\n");
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->message, c.box);
        EXPECT_EQ(Box()->title, "알림");
        EXPECT_EQ(Box()->type, c.type);
        // The step stays active for as long as its box is unanswered.
        EXPECT_FALSE(Ended());
    }
}

TEST_F(VersionTextDownTest, TheOfferEndsOnNoAndQuitsThroughTheStoreOnYes) {
    Load("version=android,1.2.5");
    ASSERT_NE(Box(), nullptr);
    fixture.box()->AnswerLast(Confirm::CANCEL);
    EXPECT_TRUE(Ended());
    EXPECT_FALSE(pf::Application::IsQuitRequested());
    TearDown();
    SetUp();
    // 1.3.0 raises the minor number, so the box answered here is the forced one and not the offer
    // of the first half.
    Load("version=android,1.3.0");
    fixture.box()->AnswerLast(Confirm::ERROR_OK);
    EXPECT_TRUE(pf::Application::IsQuitRequested());
}

// The file is unsigned: it may pick an https content address and a defined
// server type, nothing else.
TEST_F(VersionTextDownTest, OnlyAnHttpsContentAddressAndADefinedServerTypeAreTaken) {
    ZuDownloadManager::CDN_URL = "https://kept.duskwarden.net/1.2.3/";
    ApiConstants::SetServerType(ServerType::REAL);
    // Both settings are refused, the address for its http scheme and the type for its unknown
    // name, and the earlier values stay. The version line is still used.
    Load("version=android,1.2.3\ncdn=http://cdn.example.org\nauth=NOPE\n");
    EXPECT_EQ(ZuDownloadManager::CDN_URL, "https://kept.duskwarden.net/1.2.3/");
    EXPECT_EQ(ApiConstants::GetServerType(), ServerType::REAL);
    EXPECT_TRUE(Ended()) << "the running version is the latest";

    TearDown();
    SetUp();
    ApiConstants::SetServerType(ServerType::REAL);
    // A comment, an empty line, a line without an equals sign and a key without a value are passed
    // over, and the carriage return after the version does no harm.
    Load("; comment\n\nnoequals\ntrailing=\nversion=android,1.2.3\r\ncdn=https://cdn.duskwarden.net/v\nauth=STAGE\n");
    EXPECT_EQ(ZuDownloadManager::CDN_URL, "https://cdn.duskwarden.net/v/1.2.3/");
    EXPECT_EQ(ApiConstants::GetServerType(), ServerType::STAGE);
    EXPECT_TRUE(Ended());

    TearDown();
    SetUp();
    ApiConstants::SetServerType(ServerType::REAL);
    Load("version=android,1.2.3\n");
    EXPECT_EQ(ApiConstants::GetServerType(), ServerType::REAL) << "no auth line keeps the server type";
}

TEST_F(VersionTextDownTest, AFileWithoutUsableVersionsEndsTheStep) {
    // No text at all, another platform only, no number, and a number with two parts: each leaves
    // nothing to compare, so the step ends without troubling the player.
    for (const char* text : {"", "version=ios,1.2.5\n", "version=android\n", "version=android,1.2\n"}) {
        SCOPED_TRACE(text);
        TearDown();
        SetUp();
        Load(text);
        EXPECT_TRUE(Ended());
        EXPECT_EQ(Box(), nullptr);
    }
}

TEST_F(VersionTextDownTest, DownloadsVerTxtFromTheContentAddress) {
    ZuDownloadManager::CDN_URL = server->url("/static/vertext/");
    ApiConstants::SetServerType(ServerType::REAL);
    step->Execute(fixture.screen());
    // Also stops when the step ends without a box, so that outcome fails at the next line and not
    // after the full time limit.
    ASSERT_TRUE(StepUntil([&] { return Box() != nullptr || Ended(); }));
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->message, kOffer) << "1.2.3 against 1.2.5; the ios line does not count";
    EXPECT_EQ(ApiConstants::GetServerType(), ServerType::STAGE);
    // The address from the file is completed with the running version 1.2.3, not with the latest
    // 1.2.5.
    EXPECT_EQ(ZuDownloadManager::CDN_URL, "https://cdn.duskwarden.net/ver/1.2.3/");
}

// ver.txt names ver_123.txt for 1.2.3; that file gives the latest 1.3.0 and
// names ver.txt back, which is not read again.
TEST_F(VersionTextDownTest, ThePerVersionFileIsReadNextAndNotInALoop) {
    ZuDownloadManager::CDN_URL = server->url("/static/vertext_follow/");
    step->Execute(fixture.screen());
    ASSERT_TRUE(StepUntil([&] { return Box() != nullptr || Ended(); }));
    // The list keeps the reading order, and a second reading of ver.txt would show up as a third
    // entry.
    EXPECT_EQ(step->_readFiles, (std::vector<std::string>{"ver.txt", "ver_123.txt"}));
    ASSERT_NE(Box(), nullptr);
    // The forced text shows that the per-version file decided: 1.3.0 is a minor number ahead of
    // 1.2.3.
    EXPECT_EQ(Box()->message, kForced);
}

TEST_F(VersionTextDownTest, AMissingFileEndsTheStep) {
    ZuDownloadManager::CDN_URL = server->url("/static/nothing-here/");
    step->Execute(fixture.screen());
    // A failed download must not hold up the start, so the step ends by itself and no box appears.
    ASSERT_TRUE(StepUntil([&] { return Ended(); }));
    EXPECT_EQ(Box(), nullptr);
}

} // namespace
