// The share card's quest report against the development server: the first
// share of a card object is reported ("/quest/shareGameResult") before the
// picture is taken, later shares are not; taps before the answer each ask
// again but start one capture; a report that fails starts nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ui/ZuUIManager.h"
#include "features/shop/share/ZuUI_Share.h"
#include "net/api/ApiConstants.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/kits/Kits.h"
#include "platform/kits/Pictures.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/WallClock.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/features_shop/RegisteredLoading.h"
#include "ui/UiRegistration.h"
#include "tests/support/TempDir.h"

namespace {

// Taps a share card whose report goes to the development server while scripted picture services
// stand in for the platform's. SetUp() puts the scene, data folder, pictures, message box and
// loading overlay in place before the card is added and shown. The tests then step the engine and
// compare three things: the reports received, the card's two flags and the list of shared
// pictures.
class ShareReportCard : public ZuUI_Share {};

class ShareCardReportTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        dwtest::RestSessionTest::SetUp();
        dwtest::StartInEmptyScene();
        pf::Application::SetPersistentDataPath(folder.path());
        pictures = std::make_shared<pf::kits::ScriptedPictures>();
        pf::kits::Kits::SetPictureServices(pictures);
        RegisterUi();
        pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        // The same box is set in both places, so a message is recorded whichever of them the card
        // uses.
        ZuUIManager::Instance().set_p_s_messageBox(box);
        shoptest::InstallRegisteredLoading();
        pf::SceneObject* root = pf::SceneObject::Create("UIL_Share");
        // The buttons carry the names ZuUI_Share defines and hang under the root before the card
        // is added, so they exist when it is shown.
        for (const char* name : {ZuUI_Share::BUTTON_CLOSE, ZuUI_Share::BUTTON_SHARE, ZuUI_Share::BUTTON_CAPTURE})
            pf::SceneObject::Create(name)->SetParentObject(root);
        card = root->AddComponent<ShareReportCard>();
        card->Show();
    }
    void TearDown() override {
        pf::Application::Reset();
        dwtest::RestSessionTest::TearDown();
    }
    // Steps until the card's capture has ended and the pictures were shared.
    bool SharedUntil(std::size_t count) {
        // The count alone could be reached while the capture is still running, and a tap at that
        // moment would be refused. It accepts more than count, so a test that needs an exact
        // number checks it separately.
        return StepUntil([&] { return pictures->shared.size() >= count && !card->p_calledCaptureScreenshot(); });
    }

    dwtest::TempDir folder;
    // Stands still until a test advances it, whatever time the engine steps through.
    pf::ManualWallClock clock{pf::DateTime(2027, 5, 6, 7, 8, 9, pf::DateTimeKind::Local)};
    std::shared_ptr<pf::kits::ScriptedPictures> pictures;
    dwtest::RecordingMessageBox* box = nullptr;
    ShareReportCard* card = nullptr;
};

TEST_F(ShareCardReportTest, TheFirstShareIsReportedOnceAndTapsBeforeTheAnswerCaptureOnce) {
    SignInFreshUser();
    MarkRequests();
    card->OnClick_Share();
    card->OnClick_Share();
    // Both taps are in but no frame has run, so no answer can have been handled yet.
    EXPECT_FALSE(card->p_calledCaptureScreenshot()) << "the capture waits for the report's answer";
    ASSERT_TRUE(SharedUntil(1));
    EXPECT_TRUE(card->p_isSended());
    EXPECT_EQ(Received("/quest/shareGameResult"), 2) << "each tap before the answer asks";
    // Let a second answer arrive too: it must not start another capture.
    dwtest::StepUntilReal(engine, [] { return false; }, 1.0);
    EXPECT_EQ(pictures->shared.size(), 1u);

    // Picture names carry the time down to the second, so one second gives the next capture a name
    // of its own.
    clock.Advance(pf::TimeSpan::FromSeconds(1));
    card->OnClick_Share();
    EXPECT_TRUE(card->p_calledCaptureScreenshot()) << "a reported card captures at once";
    ASSERT_TRUE(SharedUntil(2));
    // The count still includes the first two reports, so an unchanged 2 means the third tap sent
    // none.
    EXPECT_EQ(Received("/quest/shareGameResult"), 2);
}

TEST_F(ShareCardReportTest, AFailedReportStartsNoCaptureAndTheNextTapAsksAgain) {
    SignInFreshUser();
    const std::string root = ApiConstants::apiRoot;
    // Points the requests at a local port where the development server does not listen, so the
    // report fails.
    ApiConstants::apiRoot = "http://127.0.0.1:9/";
    card->OnClick_Share();
    // The condition is never true, so this steps for its whole limit and gives a wrongly started
    // capture time to show itself.
    dwtest::StepUntilReal(engine, [] { return false; }, 1.0);
    EXPECT_FALSE(card->p_isSended());
    EXPECT_FALSE(card->p_calledCaptureScreenshot());
    EXPECT_TRUE(pictures->shared.empty());

    // apiRoot is static and outlives the test. The checks above are EXPECTs, so this line is
    // reached even when one of them fails.
    ApiConstants::apiRoot = root;
    card->OnClick_Share();
    ASSERT_TRUE(SharedUntil(1));
    EXPECT_TRUE(card->p_isSended());
}

} // namespace
