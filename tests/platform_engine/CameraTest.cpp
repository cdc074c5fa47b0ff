/*
 * Checks cameras by numbers and by pixels: points are mapped between world, viewport and screen in
 * both directions, and rendered colours are read back from textures. Results depend on the static
 * screen size, so the fixture resets it and tests that need a size set their own. MakeCamera
 * places a camera, and the tests adjust the rest. For the image passes, RecordingEffect joins the
 * chain, keeps what it was given and blits it on.
 */
#include "platform/engine/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include "tests/platform_engine/MathExpect.h"

namespace pf {
namespace {

using mathexpect::ExpectNear;

class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        SetLogEcho(false);
        Time::Reset();
        Screen::Reset();
        Application::Reset();
        engine = std::make_unique<Engine>();
        Graphics::ResetCounters();
    }
    ~CameraTest() override {
        engine.reset();
        Resources::ResetForTests();
        Screen::Reset();
        Time::Reset();
        SetLogEcho(true);
    }

    static Camera* MakeCamera(const std::string& name, Vector3 position, bool orthographic) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetPosition(position);
        Camera* c = o->AddComponent<Camera>();
        c->SetOrthographic(orthographic);
        return c;
    }

    std::unique_ptr<Engine> engine;
};

TEST_F(CameraTest, ProjectionsMapATableOfPointsBothWays) {
    Screen::SetSize(1920, 1080);
    Camera* ortho = MakeCamera("Ortho", {0, 0, -10}, true);
    ortho->SetOrthographicSize(5);
    Camera* persp = MakeCamera("Persp", {0, 0, 0}, false);
    persp->SetFieldOfView(60);
    Camera* turned = MakeCamera("Turned", {1, 2, 3}, true);
    turned->transform()->SetRotation(Quaternion::Euler(0, 90, 0)); // looks along +x
    turned->SetOrthographicSize(2);

    const float aspect = 1920.f / 1080.f;
    // At depth d the 60 degree view reaches d * tan(30) above its axis, so a point at height 10 *
    // t30 and depth 10 lands on the top edge, 1080.
    const float t30 = std::tan(30.f * 3.14159265f / 180.f);
    // The z of a screen point is the distance along the view direction. For ortho at z = -10 a
    // world z of 5 gives 15; turned looks along +x from x = 1, so x = 11 gives 10, and its right
    // side is -z.
    struct Case {
        Camera* camera;
        Vector3 world;
        Vector3 screen;
    } cases[] = {
        {ortho, {0, 0, 0}, {960, 540, 10}},
        {ortho, {5 * aspect, 5, 0}, {1920, 1080, 10}},
        {ortho, {-5 * aspect, -5, 5}, {0, 0, 15}},
        {ortho, {2.5f * aspect, -2.5f, -10}, {1440, 270, 0}},
        {persp, {0, 0, 10}, {960, 540, 10}},
        {persp, {0, 10 * t30, 10}, {960, 1080, 10}},
        {persp, {-20 * t30 * aspect, -20 * t30, 20}, {0, 0, 20}},
        {persp, {2 * t30 * aspect, 0, 4}, {1440, 540, 4}},
        {turned, {11, 2, 3}, {960, 540, 10}},
        {turned, {4, 4, 3 - 2 * aspect}, {1920, 1080, 3}},
    };
    for (const Case& c : cases) {
        std::string what = c.camera->Name() + " world (" + std::to_string(c.world.x) + ", " +
                           std::to_string(c.world.y) + ", " + std::to_string(c.world.z) + ")";
        ExpectNear(c.camera->WorldToScreenPoint(c.world), c.screen, 2e-3f, what + " to screen");
        ExpectNear(c.camera->ScreenToWorldPoint(c.screen), c.world, 2e-3f, what + " from screen");
        Vector3 viewport{c.screen.x / 1920.f, c.screen.y / 1080.f, c.screen.z};
        ExpectNear(c.camera->WorldToViewportPoint(c.world), viewport, 1e-5f, what + " to viewport");
        ExpectNear(c.camera->ViewportToWorldPoint(viewport), c.world, 2e-3f, what + " from viewport");
        ExpectNear(c.camera->ScreenToViewportPoint(c.screen), viewport, 1e-6f, what + " screen to viewport");
    }
}

TEST_F(CameraTest, ScreenRaysStartOnTheNearPlane) {
    Screen::SetSize(800, 600);
    Camera* ortho = MakeCamera("Ortho", {0, 0, -10}, true);
    // Pixel 800 is the right edge and 300 the middle height. With the default half height of 5 the
    // edge is at 5 * 800 / 600 = 6.67, and the default near plane at 0.3 puts the origin at z =
    // -9.7.
    Ray r = ortho->ScreenPointToRay({800, 300, 0});
    ExpectNear(r.Origin(), {5.f * 800 / 600, 0, -10 + 0.3f}, 1e-4f, "ortho origin");
    ExpectNear(r.Direction(), {0, 0, 1}, 1e-6f, "ortho direction");

    Camera* persp = MakeCamera("Persp", {0, 1, 0}, false);
    persp->SetFieldOfView(90);
    persp->SetNearClipPlane(1);
    // At 90 degrees the near plane at distance 1 reaches 1 up, so the top middle pixel maps to y =
    // 1 + 1 = 2 and z = 1, with a ray rising at 45 degrees.
    Ray p = persp->ScreenPointToRay({400, 600, 0});
    ExpectNear(p.Origin(), {0, 2, 1}, 1e-4f, "persp origin");
    ExpectNear(p.Direction(), Vector3(0, 1, 1).Normalized(), 1e-5f, "persp direction");
}

TEST_F(CameraTest, PixelRectAndAspectFollowTheViewportTheTargetAndTheOverride) {
    Screen::SetSize(1920, 1080);
    Camera* c = MakeCamera("Cam", {}, true);
    c->SetRect({0.5f, 0.f, 0.5f, 1.f});
    EXPECT_EQ(c->PixelRect(), Rect(960, 0, 960, 1080));
    EXPECT_NEAR(c->Aspect(), 960.f / 1080.f, 1e-6f);
    // The viewport is cut to the unit square.
    c->SetRect({-0.5f, 0.5f, 1.f, 1.f});
    // x runs from -0.5 to 0.5 and keeps 0 to 0.5, or 960 pixels; y runs from 0.5 to 1.5 and keeps
    // 0.5 to 1, or 540.
    EXPECT_EQ(c->PixelRect(), Rect(0, 540, 960, 540));

    c->SetRect({0, 0, 1, 1});
    RenderTexture* target = RenderTexture::Create(256, 128);
    // From here the 256 by 128 target replaces the screen as the base, giving an aspect of 2. A
    // set aspect hides that value until ResetAspect.
    c->SetTargetTexture(target);
    EXPECT_EQ(c->PixelWidth(), 256);
    EXPECT_FLOAT_EQ(c->Aspect(), 2.f);
    c->SetAspect(1.25f);
    EXPECT_FLOAT_EQ(c->Aspect(), 1.25f);
    c->ResetAspect();
    EXPECT_FLOAT_EQ(c->Aspect(), 2.f);
    // A pointer over a camera with an empty rect maps to 0, not NaN.
    c->SetRect({0.2f, 0.2f, 0.f, 0.f});
    Vector3 v = c->ScreenToViewportPoint({10, 10, 1});
    EXPECT_EQ(v.x, 0.f);
    EXPECT_EQ(v.y, 0.f);
    EXPECT_EQ(c->Aspect(), 0.f);
}

TEST_F(CameraTest, MainCameraAndLayerLookupSkipDisabledAndInactiveCameras) {
    Camera* ui = MakeCamera("UI", {}, true);
    // ui sees only layer 5 and world everything else, so a layer lookup has one right answer
    // between them. other keeps the default mask.
    ui->SetCullingMask(1u << 5);
    Camera* world = MakeCamera("World", {}, false);
    world->SetCullingMask(~(1u << 5));
    world->gameObject()->SetTag("MainCamera");
    Camera* other = MakeCamera("Other", {}, false);
    other->gameObject()->SetTag("MainCamera");

    EXPECT_EQ(Camera::Main(), world);
    EXPECT_EQ(Camera::AllCamerasCount(), 3);
    EXPECT_EQ(Camera::FindCameraForLayer(5), ui);
    EXPECT_EQ(Camera::FindCameraForLayer(0), world);
    // The mask has bits for layers 0 to 31, so 32 and -1 belong to no camera.
    EXPECT_EQ(Camera::FindCameraForLayer(32), nullptr);
    EXPECT_EQ(Camera::FindCameraForLayer(-1), nullptr);

    world->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), other);
    ui->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::FindCameraForLayer(5), other); // it sees every layer
    EXPECT_EQ(Camera::FindCameraForLayer(0), other);
    // Enabled again: it goes to the end of the enable order.
    world->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), other);
    // Takes other off the list at once, and ui is still inactive, so world is the only camera
    // left.
    DestroyImmediate(other->gameObject());
    EXPECT_EQ(Camera::Main(), world);
    EXPECT_EQ(Camera::AllCameras(), std::vector<Camera*>{world});
}

// Records each pass and blits through a material, as a screen filter does.
class RecordingEffect : public Behaviour, public ImageEffect {
public:
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        seen.push_back({source, destination});
        // Read before the blit, and only when there is a source, so it holds the picture as this
        // pass received it.
        if (source) sourceColor = source->PixelAt(0, 0);
        // Passes the picture on. Without it the next pass would get a texture that this one never
        // wrote.
        Graphics::Blit(source, destination, material);
    }
    struct Pass {
        RenderTexture* source;
        RenderTexture* destination;
    };
    std::vector<Pass> seen;
    Color32 sourceColor{};
    Material* material = nullptr;
};

TEST_F(CameraTest, TheRenderPhaseRendersEnabledCamerasInDepthOrderAndRunsTheirImagePasses) {
    Screen::SetSize(64, 32);
    Camera* late = MakeCamera("Late", {}, true);
    late->SetDepth(1);
    Camera* early = MakeCamera("Early", {}, true);
    early->SetDepth(-1);
    early->SetClearFlags(CameraClearFlags::SolidColor);
    early->SetBackgroundColor({1, 0, 0, 1});
    RenderTexture* target = RenderTexture::Create(8, 8);
    early->SetTargetTexture(target);
    Camera* off = MakeCamera("Off", {}, true);
    off->SetEnabled(false);

    // The total is static and may carry over from other tests, so only the difference is compared
    // at the end.
    int totalBefore = Camera::TotalRenderCount();
    auto* effectA = late->gameObject()->AddComponent<RecordingEffect>();
    auto* effectB = late->gameObject()->AddComponent<RecordingEffect>();
    effectB->material = Material::Create(Shader::Find("Ovik_Shader/Blur"));
    late->SetClearFlags(CameraClearFlags::SolidColor);
    late->SetBackgroundColor({0, 1, 0, 1});

    engine->Step(0.02f);
    EXPECT_EQ(early->RenderCount(), 1);
    EXPECT_EQ(late->RenderCount(), 1);
    EXPECT_EQ(off->RenderCount(), 0);
    EXPECT_EQ(target->PixelAt(3, 3), (Color32{255, 0, 0, 255}));

    // Two passes chained: the first gets the camera's picture, the last writes the screen.
    ASSERT_EQ(effectA->seen.size(), 1u);
    ASSERT_EQ(effectB->seen.size(), 1u);
    EXPECT_EQ(effectA->sourceColor, (Color32{0, 255, 0, 255}));
    EXPECT_EQ(effectA->seen[0].destination, effectB->seen[0].source);
    EXPECT_NE(effectA->seen[0].destination, nullptr);
    EXPECT_EQ(effectB->seen[0].destination, nullptr);
    EXPECT_EQ(effectB->sourceColor, (Color32{0, 255, 0, 255}));
    // effectB runs last, in the order the components were added, so its material is the last one
    // used.
    EXPECT_EQ(Graphics::LastBlitMaterial(), effectB->material);

    // A disabled pass is skipped; a disabled camera still renders on demand.
    effectA->SetEnabled(false);
    engine->Step(0.02f);
    EXPECT_EQ(effectA->seen.size(), 1u);
    EXPECT_EQ(effectB->seen.size(), 2u);
    off->Render();
    EXPECT_EQ(off->RenderCount(), 1);
    // Two cameras in each of two steps make 4, and the direct Render of the disabled camera makes
    // 5.
    EXPECT_EQ(Camera::TotalRenderCount() - totalBefore, 5);
}

TEST_F(CameraTest, DepthOnlyAndNothingLeaveTheTargetAsItWas) {
    RenderTexture* target = RenderTexture::Create(4, 4);
    target->Fill({1, 2, 3, 4});
    Camera* c = MakeCamera("Cam", {}, true);
    c->SetTargetTexture(target);
    // White differs from the filled colour, so any clear would show in the pixel.
    c->SetBackgroundColor({1, 1, 1, 1});
    for (CameraClearFlags flags : {CameraClearFlags::Depth, CameraClearFlags::Nothing}) {
        c->SetClearFlags(flags);
        c->Render();
        EXPECT_EQ(target->PixelAt(0, 0), (Color32{1, 2, 3, 4}));
    }
    c->SetClearFlags(CameraClearFlags::Skybox);
    // The rect covers a quarter of the 4 by 4 target, pixels 2 and 3 each way. Pixel (3, 3) is
    // cleared to the background and (0, 0) keeps its old value.
    c->SetRect({0.5f, 0.5f, 0.5f, 0.5f});
    c->Render();
    EXPECT_EQ(target->PixelAt(0, 0), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(target->PixelAt(3, 3), (Color32{255, 255, 255, 255}));
}

} // namespace
} // namespace pf
