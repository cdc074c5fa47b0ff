// The scenario picture methods on the manual game clock: where img takes a
// picture from and how it sizes and places it, the screen capture, the
// tweens, imgSize's blend over its own duration, noise, and what the
// release of an img job does to the pool.
#include "tests/tutorial/ScenarioStage.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Shader.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UiRoot.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tutorial/scenario/JobQueue.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/ScenarioRegistration.h"
#include "tutorial/scenario/UITexturePool.h"
#include "tutorial/scenario/methods/ImageMethods.h"

namespace {

using pf::ui::TextureWidget;
using Scenario::JobQueue;
using Scenario::ScenarioManager;
using Scenario::UITexturePool;

// Runs the picture methods against a small hand-built scene and fake loaders that record each
// request. The expected frame counts fit a step of 125 ms: a 500 ms job ends four frames after the
// one that starts it.
class ScenarioImageMethodsTest : public ScenarioStage {
protected:
    void SetUp() override {
        ScenarioStage::SetUp();
        pf::SceneManager::RegisterScene(1, "Scenario", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        pf::Screen::SetSize(1280, 720);
        RegisterScenario();
        // The loaders live in doubles that outlast the test, so the previous ones are kept here
        // for TearDown to put back.
        savedLoad = dwtest::CoreRoles().Resources().loadTexture;
        savedLoad2D = dwtest::CoreRoles().Resources().loadTexture2D;
        // Both fakes hand out the same picture and differ only in the flag they record, which is
        // how a test tells which loader was asked. They read the member when called, so it may be
        // created further down.
        dwtest::CoreRoles().Resources().loadTexture = [this](const std::string& name, bool) -> pf::Texture* {
            loads.emplace_back(name, false);
            return picture;
        };
        dwtest::CoreRoles().Resources().loadTexture2D = [this](const std::string& name, bool) -> pf::Texture2D* {
            loads.emplace_back(name, true);
            return picture;
        };
        // Twice as wide as it is high, so a percentage taken from the wrong side gives a wrong
        // number: 50 percent is 512 by 256.
        picture = pf::Texture2D::Create(1024, 512);

        // The interpreter with its pool of three widgets and the markers.
        root = pf::SceneObject::Create("Scenario");
        pf::SceneObject* imgPool = pf::CreateChild(*root, "ImgPool");
        // The children are complete before the pool component is added, so it can find them
        // however early it looks.
        for (int i = 0; i < 3; ++i) {
            pf::SceneObject* child = pf::CreateChild(*imgPool, "Img" + std::to_string(i));
            child->AddComponent<TextureWidget>();
            // Starts disabled so that it does not drive the alpha before a method asks for a fade.
            child->AddComponent<pf::ui::TweenAlpha>()->SetEnabled(false);
        }
        capture = imgPool->AddComponent<Scenario::ScreenCapture>();
        pool = imgPool->AddComponent<UITexturePool>();
        pf::SceneObject* markers = pf::CreateChild(*root, "ObjectPosition");
        // The marker for target='Left'. Expected positions add x to -300 and subtract y from 40.
        pf::CreateChild(*markers, "Left")->transform()->SetLocalPosition({-300.f, 40.f, 0.f});
        // Added last, when the pool, the capture and the markers it works with are already in the
        // scene.
        manager = root->AddComponent<ScenarioManager>();
    }
    void TearDown() override {
        // The fakes capture this fixture, so they must be gone before it is destroyed; a later
        // load would otherwise call into a dead object.
        dwtest::CoreRoles().Resources().loadTexture = savedLoad;
        dwtest::CoreRoles().Resources().loadTexture2D = savedLoad2D;
        ScenarioStage::TearDown();
    }


    // Declared from the doubles' own fields, so the saved copies keep matching if a loader's
    // signature changes.
    decltype(dwtest::CoreResourcesDouble::loadTexture) savedLoad;
    decltype(dwtest::CoreResourcesDouble::loadTexture2D) savedLoad2D;
    std::vector<std::pair<std::string, bool>> loads; // name, as a 2D image
    pf::Texture2D* picture = nullptr;
    pf::SceneObject* root = nullptr;
    Scenario::ScreenCapture* capture = nullptr;
    UITexturePool* pool = nullptr;
};

// The part before the first underscore picks the loader and the name. CharFull, MobFull, Resource
// and Scenario ask for the whole source, while ResourceMat and Background drop the prefix, so
// Background_Street asks for Street. An unknown prefix, or CharFull with nothing after it, asks
// for nothing.
TEST_F(ScenarioImageMethodsTest, ImgTakesEachSourceAsWrittenAndLeavesOthersWithoutAPicture) {
    struct Case {
        const char* src;
        const char* loaded; // nullptr: nothing loaded
        bool twoD;
    };
    const Case cases[] = {
        {"CharFull_12", "CharFull_12", true},       {"CharFull_007", "CharFull_007", true},
        {"MobFull_3", "MobFull_3", true},           {"Resource_Title", "Resource_Title", false},
        {"ResourceMat_Glow", "Glow", false},        {"Background_Street", "Street", true},
        {"Scenario_Cut_4", "Scenario_Cut_4", true}, {"Logo_Any", "Duskwarden_Logo_English", true},
        {"Unknown_Thing", nullptr, false},          {"CharFull", nullptr, false},
    };
    // Only the logo row depends on this: its name is built from the language, not from the text
    // after the underscore.
    LocalizationDB::language = SupportLanguage::English;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.src);
        loads.clear();
        const std::string id = "pic" + std::to_string(n++);
        // Fixed pixels and ms='0' keep size and fade out of the way, so one frame is enough to see
        // which picture was taken.
        Play("<img id='" + id + "' src='" + c.src + "' absolute='true' width='10' height='10' a='1' ms='0'/>");
        Frames(1);
        TextureWidget* widget = pool->GetTexture(id);
        if (c.loaded) {
            ASSERT_EQ(loads.size(), 1u);
            EXPECT_EQ(loads[0].first, c.loaded);
            EXPECT_EQ(loads[0].second, c.twoD);
            EXPECT_EQ(widget->MainTexture(), picture);
        } else {
            EXPECT_TRUE(loads.empty());
            EXPECT_EQ(widget->MainTexture(), nullptr);
        }
        // There are ten cases and three widgets, so each case gives its widget back. The last two
        // rows also need it to return without its picture, or the null check would see the one
        // from an earlier case.
        pool->ReleaseAllTexture();
    }
}

// German and Traditional Chinese have no logo of their own here and take the English one. For
// Simplified Chinese the requested 100 by 40 is ignored, absolute or not, and the picture's 1024
// by 512 is used.
TEST_F(ScenarioImageMethodsTest, TheLogoFollowsTheTextLanguageAndTheChineseOneKeepsItsOwnPixelSize) {
    struct Case {
        SupportLanguage language;
        const char* loaded;
        int width, height;
    };
    const Case cases[] = {
        {SupportLanguage::Korean, "Duskwarden_Logo_Korean", 100, 40},
        {SupportLanguage::German, "Duskwarden_Logo_English", 100, 40},
        {SupportLanguage::ChineseTraditional, "Duskwarden_Logo_English", 100, 40},
        {SupportLanguage::ChineseSimplified, "Duskwarden_Logo_ChineseSimplified", 1024, 512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loaded);
        LocalizationDB::language = c.language;
        loads.clear();
        Play("<img id='logo' src='Logo_Main' absolute='true' width='100' height='40' a='1' ms='0'/>");
        Frames(1);
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].first, c.loaded);
        TextureWidget* widget = pool->GetTexture("logo");
        EXPECT_EQ(widget->Width(), c.width);
        EXPECT_EQ(widget->Height(), c.height);
    }
    // The language is static and outlives the test, so it is set back to the enum's zero value.
    LocalizationDB::language = SupportLanguage{};
}

// Percentages are cut to whole pixels: 33 percent of 1024 is 337.92 and gives 337, 10 percent of
// 512 is 51.2 and gives 51. Only the exact text "true" means pixels, so "True" with 100 gives the
// full 1024 by 512.
TEST_F(ScenarioImageMethodsTest, ImgPlacesSizesAndFadesItsPictureIn) {
    struct Case {
        const char* what;
        std::string attributes;
        int width, height;
    };
    const Case cases[] = {
        {"percent of the picture's own size", "width='50' height='50'", 512, 256},
        {"percent, integer arithmetic", "width='33' height='10'", 337, 51},
        {"pixels", "absolute='true' width='300' height='120'", 300, 120},
        {"absolute in another case is percent", "absolute='True' width='100' height='100'", 1024, 512},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string id = "size" + std::to_string(n++);
        Play("<img id='" + id + "' src='CharFull_1' target='Left' x='20' y='15' z='7' a='0.8' ms='500' " +
             c.attributes + "/>");
        Frames(1);
        TextureWidget* widget = pool->GetTexture(id);
        EXPECT_EQ(widget->Width(), c.width);
        EXPECT_EQ(widget->Height(), c.height);
        EXPECT_EQ(widget->Depth(), 7);
        // From the marker at (-300, 40) with x 20 and y 15: -300 + 20 = -280 and 40 - 15 = 25.
        const pf::Vector3 at = widget->transform()->LocalPosition();
        EXPECT_FLOAT_EQ(at.x, -280.f);
        EXPECT_FLOAT_EQ(at.y, 25.f) << "y grows downward";
        // Two frames after the start, 250 of the 500 ms have passed and the fade is under way; two
        // more reach the end of the job.
        Frames(2);
        EXPECT_GT(widget->Alpha(), 0.f);
        EXPECT_LT(widget->Alpha(), 0.8f) << "fading in";
        EXPECT_TRUE(Running());
        Frames(2);
        EXPECT_FALSE(Running()) << "done after its ms";
        Frames(1); // the alpha tween samples from the frame after it begins
        EXPECT_NEAR(widget->Alpha(), 0.8f, 1e-4f);
        pool->ReleaseAllTexture();
    }

    // No picture and a percentage: the size stays; a missing marker is (0, 0).
    dwtest::CoreRoles().Resources().loadTexture2D = [](const std::string&, bool) -> pf::Texture2D* { return nullptr; };
    TextureWidget* bare = pool->GetTexture("bare");
    // A size that nothing else in the test uses, so finding it again shows that a percentage
    // without a picture to measure was skipped.
    bare->SetDimensions(40, 30);
    Play("<img id='bare' src='CharFull_1' target='Nowhere' x='5' width='50' height='50' a='1' ms='0'/>");
    Frames(1);
    EXPECT_EQ(bare->Width(), 40);
    EXPECT_EQ(bare->Height(), 30);
    EXPECT_FLOAT_EQ(bare->transform()->LocalPosition().x, 5.f);
}

// Scenario_4 lacks the middle part that Scenario_Cut_4 has. The job logs the source and stops
// before asking any loader, so neither size nor position is touched and the 1000 ms are not waited
// for.
TEST_F(ScenarioImageMethodsTest, AScenarioSourceWithoutItsPictureChangesNothingAndEndsAtOnce) {
    // Asking for the id first ties a widget to it, so the job will work on this one and the
    // planted size and position can be compared afterwards.
    TextureWidget* widget = pool->GetTexture("cut");
    widget->SetDimensions(64, 64);
    widget->transform()->SetLocalPosition({9.f, 9.f, 0.f});
    Play("<img id='cut' src='Scenario_4' width='50' height='50' a='1' ms='1000'/>");
    Frames(1);
    EXPECT_TRUE(LoggedError("Scenario_4"));
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(widget->Width(), 64);
    EXPECT_FLOAT_EQ(widget->transform()->LocalPosition().x, 9.f);
    EXPECT_FALSE(Running());
}

// The job and the capture finish separately: the job is over within its frame, and the texture
// arrives when that frame ends. Both have happened by the time Frames(1) returns.
TEST_F(ScenarioImageMethodsTest, TheScreenSourceShowsACaptureOfTheScreenOnTheNoiseShader) {
    Play("<img id='shot' src='Screen_Now' target='Left' z='3' a='1'/>");
    Frames(1);
    TextureWidget* widget = pool->GetTexture("shot");
    EXPECT_EQ(capture->width, 1280) << "every img sets the capture size to the screen";
    EXPECT_EQ(capture->height, 720);
    EXPECT_EQ(widget->Depth(), 3);
    EXPECT_FLOAT_EQ(widget->Alpha(), 1.f);
    EXPECT_FLOAT_EQ(widget->transform()->LocalPosition().x, -300.f);
    EXPECT_FALSE(Running()) << "the job does not wait for the capture";
    ASSERT_NE(widget->MainTexture(), nullptr) << "the capture lands at the end of the frame";
    EXPECT_EQ(widget->MainTexture()->Width(), 1280);
    EXPECT_EQ(widget->MainTexture()->Height(), 720);
    ASSERT_NE(widget->GetMaterial(), nullptr);
    EXPECT_EQ(widget->GetMaterial()->GetShader()->Name(), "Shader/Ovik_Noise");
    // The shader draws from its own texture slot, so the capture has to be set on the material as
    // well as on the widget.
    EXPECT_EQ(widget->GetMaterial()->GetTexture("_MainTex"), widget->MainTexture());
    EXPECT_EQ(widget->Width(), 1280) << "no UI root: 1280 wide";
    EXPECT_EQ(widget->Height(), 720);
}

TEST_F(ScenarioImageMethodsTest, WithAUiRootTheCaptureCoversTheScreenInTheRootsUnits) {
    pf::SceneObject* eye = pf::SceneObject::Create("Main Camera");
    // The tag is what makes this the main camera, the one the capture is expected to draw.
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<pf::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(360.f);
    pf::SceneObject* uiRoot = pf::SceneObject::Create("UI Root");
    uiRoot->AddComponent<pf::ui::UiRoot>();
    uiRoot->transform()->SetLocalScale({0.5f, 0.25f, 1.f});
    Play("<img id='shot' src='Screen_Now' a='1'/>");
    Frames(1);
    TextureWidget* widget = pool->GetTexture("shot");
    ASSERT_NE(widget->MainTexture(), nullptr);
    // Read back after the frame instead of reusing 0.5 and 0.25, so the expectation follows the
    // scale the root really has. With those two values the widget would be 1280 / 0.5 = 2560 wide
    // and 720 / 0.25 = 2880 high.
    const pf::Vector3 scale = uiRoot->transform()->LocalScale();
    EXPECT_EQ(widget->Width(), static_cast<int>(1280.f / scale.x));
    EXPECT_EQ(widget->Height(), static_cast<int>(720.f / scale.y));
    EXPECT_GE(camera->RenderCount(), 1) << "the main camera was drawn into the capture";
}

// The three jobs run side by side: all are over after 500 ms, where running in turn would take
// 1500.
TEST_F(ScenarioImageMethodsTest, TheTweensReachTheirTargetsInTheirTime) {
    TextureWidget* widget = pool->GetTexture("hero");
    Play("<imgColor id='hero' r='255' g='0' b='0' ms='500'/>"
         "<imgMove id='hero' target='Left' x='100' y='-60' z='4' ms='500'/>"
         "<imgRotate id='hero' r='90' ms='500'/>");
    Frames(1);
    EXPECT_EQ(widget->Depth(), 4);
    Frames(2);
    EXPECT_GT(widget->GetColor().a, 0.f);
    EXPECT_LT(widget->GetColor().a, 1.f) << "a transparent picture fades in as it turns red";
    EXPECT_TRUE(Running());
    Frames(2);
    EXPECT_FALSE(Running());
    Frames(1);
    const pf::Color color = widget->GetColor();
    EXPECT_NEAR(color.r, 1.f, 1e-4f);
    EXPECT_NEAR(color.g, 0.f, 1e-4f);
    EXPECT_NEAR(color.b, 0.f, 1e-4f);
    EXPECT_NEAR(color.a, 1.f, 1e-4f) << "opaque red";
    // From the marker at (-300, 40): -300 + 100 = -200, and 40 - (-60) = 100, because a negative y
    // moves the picture up.
    const pf::Vector3 at = widget->transform()->LocalPosition();
    EXPECT_NEAR(at.x, -200.f, 1e-3f);
    EXPECT_NEAR(at.y, 100.f, 1e-3f);
    // Engine angles grow counterclockwise, so a clockwise turn of 90 reads as 360 - 90 = 270.
    EXPECT_NEAR(widget->transform()->LocalRotation().EulerAngles().z, 270.f, 1e-2f) << "positive r turns clockwise";

    Play("<imgAlpha id='hero' a='0.25' ms='250'/>");
    Frames(4);
    EXPECT_NEAR(widget->Alpha(), 0.25f, 1e-4f);
    EXPECT_FALSE(Running());
}

// The width follows elapsed time over duration, cut to whole pixels. At frame 15 of 16 it is 100 +
// 200 * 15 / 16 = 287.5, which gives 287; the last frame lands exactly on 300. With ms 0 the
// target is set in the starting frame.
TEST_F(ScenarioImageMethodsTest, ImgSizeBlendsOverItsOwnDurationAndEndsAtItsTarget) {
    struct Case {
        int ms;
        std::vector<std::pair<int, int>> widths; // frame after the start, width
        int endFrame;
    };
    // From 100 x 50 to 300 x 150 (absolute).
    const Case cases[] = {
        {2000, {{0, 100}, {4, 150}, {8, 200}, {12, 250}, {15, 287}, {16, 300}}, 16},
        {500, {{0, 100}, {1, 150}, {2, 200}, {3, 250}, {4, 300}}, 4},
        {0, {{0, 300}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        TextureWidget* widget = pool->GetTexture("grow");
        // The same id serves all the cases, so each begins by undoing the size the previous one
        // reached.
        widget->SetDimensions(100, 50);
        Play("<imgSize id='grow' absolute='true' width='300' height='150' ms='" + std::to_string(c.ms) + "'/>");
        std::map<int, int> seen;
        // Holds the first frame at which nothing runs. It stays -1 if the job never ends, which
        // matches no case, and the loop runs well past the longest one at frame 16.
        int ended = -1;
        for (int frame = 0; frame <= 25; ++frame) {
            Frames(1);
            seen[frame] = widget->Width();
            if (ended < 0 && !Running()) ended = frame;
        }
        for (const auto& [frame, width] : c.widths) EXPECT_EQ(seen[frame], width) << "frame " << frame;
        EXPECT_EQ(ended, c.endFrame);
        EXPECT_EQ(widget->Height(), 150);
    }

    // Percent of the picture, as img reads it.
    TextureWidget* widget = pool->GetTexture("pct");
    // imgSize has no source of its own, so a percentage is measured on the picture the widget
    // already shows: 25 percent of 1024 and 50 percent of 512 are both 256.
    widget->SetMainTexture(picture);
    widget->SetDimensions(10, 10);
    Play("<imgSize id='pct' width='25' height='50' ms='100'/>");
    Frames(3);
    EXPECT_EQ(widget->Width(), 256);
    EXPECT_EQ(widget->Height(), 256);
}

TEST_F(ScenarioImageMethodsTest, NoiseGreysAndScrollsACaptureForItsDurationAndThenRestoresIt) {
    TextureWidget* widget = pool->GetTexture("shot");
    // noise writes to the material the widget already has. No Screen image was played here, so the
    // test supplies one with the shader that has these properties.
    pf::Material* material = pf::Material::Create(pf::Shader::Find("Shader/Ovik_Noise"));
    widget->SetMaterial(material);
    Play("<noise id='shot' speed='0.5' level='2' ms='1000'/>");
    Frames(1);
    EXPECT_FLOAT_EQ(material->GetFloat("_GrayScale"), 1.f);
    Frames(4);
    // Four frames after the start is half of the 1000 ms. The scroll is speed 0.5 times 0.5 s =
    // 0.25, and the noise is half of level 2, so 1.
    EXPECT_NEAR(widget->UvRect().y, 0.5f * 0.5f, 1e-4f);
    EXPECT_NEAR(material->GetFloat("_Noise"), 0.5f * 2.f, 1e-4f);
    EXPECT_TRUE(Running());
    Frames(4);
    EXPECT_FALSE(Running());
    // The end must undo what the job changed: colour, noise and scroll all go back, so the picture
    // looks as it did before.
    EXPECT_FLOAT_EQ(material->GetFloat("_GrayScale"), 0.f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Noise"), 0.f);
    EXPECT_FLOAT_EQ(widget->UvRect().y, 0.f);
    EXPECT_FLOAT_EQ(widget->UvRect().width, 1.f);
}

// The 5000 ms fade is still running when the context is cleared, so this covers a job that is cut
// off, not one that ends by itself. Its release empties the pool, and the id no longer leads to
// the old widget state.
TEST_F(ScenarioImageMethodsTest, AStoppedImgReleasesThePoolAndAKnownIdStartsAgainFromNothing) {
    Play("<img id='hero' src='CharFull_1' width='50' height='50' a='1' ms='5000'/>");
    Frames(2);
    TextureWidget* widget = pool->GetTexture("hero");
    EXPECT_EQ(widget->Width(), 512);
    manager->ClearContext();
    EXPECT_FALSE(Running());
    EXPECT_EQ(widget->Alpha(), 0.f);
    EXPECT_EQ(widget->gameObject()->Name(), "free") << "every id forgotten";

    // imgAlpha sets neither picture nor size, so whatever the widget shows afterwards is the state
    // a reused id starts from.
    Play("<imgAlpha id='hero' a='1' ms='200'/>");
    Frames(1);
    TextureWidget* fresh = pool->GetTexture("hero");
    EXPECT_EQ(fresh->MainTexture(), nullptr);
    // Compared with the minimum width rather than with 0, because a widget does not shrink below
    // its minimum; the earlier 512 would fail.
    EXPECT_LE(fresh->Width(), fresh->MinWidth()) << "the zero state, not the old size";
    EXPECT_FLOAT_EQ(fresh->GetColor().r, 0.f);
}

} // namespace
