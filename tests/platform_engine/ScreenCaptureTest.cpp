/*
 * Takes screenshots through whole engine frames on a 40 by 20 screen and checks the resulting
 * pictures, files and error log. A request only joins a pending list; a later Step renders and
 * writes it, so the tests count frames between the call and the file. The texture variant needs no
 * frame and reads the last rendered picture at once. Time, Application, Screen and the log
 * handlers are process-wide, so the fixture sets them up before the engine exists and resets them
 * after it is gone.
 */
#include "platform/engine/ScreenCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/lib/Files.h"
#include "platform/lib/Image.h"
#include "tests/support/TempDir.h"

namespace pf {
namespace {

class ScreenCaptureTest : public ::testing::Test {
protected:
    ScreenCaptureTest() {
        SetLogEcho(false);
        Time::Reset();
        Application::Reset();
        Screen::Reset();
        Screen::SetSize(40, 20);
        Application::SetPersistentDataPath(dir.path());
        engine = std::make_unique<Engine>();
        // The handler captures this and writes to the errors member, so it has to be removed
        // before the fixture is destroyed.
        logId = AddLogHandler([this](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Error) errors.push_back(text);
        });
    }
    ~ScreenCaptureTest() override {
        // The engine goes first, while the handler and the global screen, time and path state it
        // was created with are still in place.
        engine.reset();
        RemoveLogHandler(logId);
        Resources::ResetForTests();
        Screen::Reset();
        Application::Reset();
        Time::Reset();
        SetLogEcho(true);
    }

    // A camera clearing the left half of the screen to a colour.
    Camera* LeftHalf(Color color) {
        Camera* c = SceneObject::Create("Cam")->AddComponent<Camera>();
        c->SetClearFlags(CameraClearFlags::SolidColor);
        c->SetBackgroundColor(color);
        // The rect is in fractions of the screen, so a width of 0.5 covers columns 0 to 19 of 40.
        c->SetRect({0, 0, 0.5f, 1});
        return c;
    }

    dwtest::TempDir dir;
    std::unique_ptr<Engine> engine;
    LogHandlerId logId = 0;
    std::vector<std::string> errors;
};

TEST_F(ScreenCaptureTest, TheFileAppearsAFrameAfterTheCallWithTheRenderedPicture) {
    LeftHalf({1, 0, 0, 1});
    engine->Step(0.02f);
    ScreenCapture::CaptureScreenshot("shot.jpg");
    std::string path = dir / "shot.jpg";
    EXPECT_EQ(ScreenCapture::ResolvePath("shot.jpg"), path);
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(ScreenCapture::PendingCount(), 1u);

    engine->Step(0.02f);
    ASSERT_TRUE(Files::Exists(path));
    EXPECT_EQ(ScreenCapture::PendingCount(), 0u);
    std::vector<std::uint8_t> bytes = Files::ReadAllBytes(path);
    EXPECT_EQ(ImageCodec::Probe(bytes).format, ImageFormat::Jpeg);
    Image picture = ImageCodec::Decode(bytes, RowOrder::BottomUp);
    ASSERT_EQ(picture.width, 40);
    ASSERT_EQ(picture.height, 20);
    // Left half red, right half the black of a screen no camera cleared (JPEG is lossy).
    std::size_t left = picture.Offset(5, 10), right = picture.Offset(35, 10);
    // Column 5 lies in the cleared half and column 35 outside it. The byte after the red one is
    // green, and its low value tells red from white.
    EXPECT_GT(picture.rgba[left], 200);
    EXPECT_LT(picture.rgba[left + 1], 60);
    EXPECT_LT(picture.rgba[right], 60);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ScreenCaptureTest, CapturesAskedForInsideAFrameWaitForTheNextOne) {
    LeftHalf({0, 0, 1, 1});
    std::string path = dir / "later.png";
    // The hook runs inside frame 1, so the request arrives when that frame is already under way;
    // the frame check keeps it to a single request.
    engine->AddPhaseHook(FramePhase::Routines, [&] {
        if (Time::FrameCount() == 1) ScreenCapture::CaptureScreenshot(path, 2);
    });
    engine->Step(0.02f);
    EXPECT_FALSE(Files::Exists(path));
    engine->Step(0.02f);
    ASSERT_TRUE(Files::Exists(path));
    Image picture = ImageCodec::Decode(Files::ReadAllBytes(path), RowOrder::BottomUp);
    // The second argument, 2, multiplies both sides: 40 by 20 becomes 80 by 40.
    EXPECT_EQ(picture.width, 80);
    EXPECT_EQ(picture.height, 40);
    std::size_t left = picture.Offset(1, 1);
    // PNG is lossless, so blue and alpha can be compared exactly here, unlike in the JPEG test.
    EXPECT_EQ(picture.rgba[left + 2], 255);
    EXPECT_EQ(picture.rgba[left + 3], 255);
}

TEST_F(ScreenCaptureTest, AnUnwritableFileIsLoggedAndDropped) {
    ScreenCapture::CaptureScreenshot("missing-folder/shot.jpg");
    ScreenCapture::CaptureScreenshot("");
    engine->Step(0.02f);
    engine->Step(0.02f);
    EXPECT_EQ(ScreenCapture::PendingCount(), 0u);
    ASSERT_EQ(errors.size(), 2u);
    // The empty name was asked for second but is logged first, ahead of the path whose folder does
    // not exist.
    EXPECT_NE(errors[0].find("empty"), std::string::npos);
    EXPECT_NE(errors[1].find("missing-folder/shot.jpg"), std::string::npos);
    // One more frame adds no error, which shows that a failed request is not tried again.
    engine->Step(0.02f);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(ScreenCaptureTest, AsTextureReadsTheLastRenderedPicture) {
    Texture2D* before = ScreenCapture::CaptureScreenshotAsTexture();
    // With no frame rendered yet, the picture is opaque black.
    EXPECT_EQ(before->GetPixel(0, 0), (Color{0, 0, 0, 1}));
    LeftHalf({0, 1, 0, 1});
    engine->Step(0.02f);
    Texture2D* shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(shot->Width(), 40);
    EXPECT_EQ(shot->Format(), TextureFormat::RGB24);
    // Row 19 is the top row and column 3 is in the green half; column 39 was cleared by no camera
    // and stays black.
    EXPECT_EQ(shot->GetPixel(3, 19), (Color{0, 1, 0, 1}));
    EXPECT_EQ(shot->GetPixel(39, 0), (Color{0, 0, 0, 1}));
}

} // namespace
} // namespace pf
