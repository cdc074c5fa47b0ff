// The story camera: its scale and fit, the view's tweens, the UI switch,
// thumbnails and the camera's record in game saves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/engine/common/ProxyBehaviour.h"
#include "story/engine/state/StateMap.h"
#include "tests/story_actors/StageTestSupport.h"

namespace Kestrova::cameratest {

// Starts the engine with a camera manager as its first service. The behaviour and the service
// start-up come from the shared stage fixture, so the tests here differ mainly in the
// configurations they pass in.
class CameraManagerTest : public stagetest::StageTest {
protected:
    // Returns a reference to a service whose ownership has moved into the vector given to Start. A
    // test that destroys the engine must not use the reference afterwards. Tests that start a
    // second camera therefore bind a new one.
    CameraManager& StartCamera(CameraConfiguration config = {}, EngineConfiguration engineConfig = {},
                               std::vector<std::unique_ptr<IEngineService>> more = {}) {
        behaviour = RuntimeBehaviour::Create();
        auto camera = std::make_unique<CameraManager>(config, *behaviour);
        // The plain pointer is taken before the move below, because the unique_ptr is empty after
        // it.
        CameraManager* service = camera.get();
        std::vector<std::unique_ptr<IEngineService>> services;
        services.push_back(std::move(camera));
        for (auto& other : more) services.push_back(std::move(other));
        Start(std::move(services), engineConfig);
        return *service;
    }
};

// A script component another part of the game puts on the story camera.
class CameraProbeEffect : public pf::ScriptBehaviour {};

// The scale comes from the reference resolution alone. The largest orthographic size is half the
// reference height at 100 pixels per unit: 1080 / 2 / 100 = 5.4, 1536 / 2 / 100 = 7.68. The
// reference size is both sides divided by 100, so 2048 x 1536 gives 20.48 x 15.36.
TEST(CameraScaleTest, FollowsTheReferenceResolution) {
    struct Case {
        pf::Vector2Int reference;
        float maxOrthoSize;
        pf::Vector2 referenceSize;
    };
    const Case cases[] = {
        {{1920, 1080}, 5.4f, {19.2f, 10.8f}},
        {{2048, 1536}, 7.68f, {20.48f, 15.36f}},
        {{1080, 1920}, 9.6f, {10.8f, 19.2f}},
    };
    for (const Case& c : cases) {
        CameraConfiguration config;
        config.ReferenceResolution = c.reference;
        // The manager is built here without an engine, and its getters are read straight after
        // construction. The stub therefore has nothing to provide: no root object, and routines
        // that are never run.
        struct NoBehaviour : IEngineBehaviour {
            pf::SceneObject* GetRootObject() override { return nullptr; }
            void AddChildObject(pf::SceneObject*) override {}
            void Destroy() override {}
            pf::RoutineHandle StartRoutine(pf::Routine) override { return {}; }
            void StopRoutine(const pf::RoutineHandle&) override {}
        } behaviour;
        CameraManager camera(config, behaviour);
        SCOPED_TRACE(c.reference.x);
        EXPECT_FLOAT_EQ(camera.MaxOrthoSize(), c.maxOrthoSize);
        EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 100.0f);
        EXPECT_FLOAT_EQ(camera.ReferenceSize().x, c.referenceSize.x);
        EXPECT_FLOAT_EQ(camera.ReferenceSize().y, c.referenceSize.y);
    }
}

// The fitted size is the smaller of 5.4 and half the reference width divided by the screen's
// aspect. At 2400 x 1080 that is 9.6 / 2.2222 = 4.32. At 1440 x 1080 it would be 9.6 / 1.3333 =
// 7.2, so 5.4 stays. The zoom then scales the result by one minus the zoom, held between 0 and
// 0.99: 5.4 * 0.01 = 0.054 is the smallest size here, and -0.5 acts as 0.
TEST_F(CameraManagerTest, FitsTheScreenAndClampsTheZoom) {
    struct Case {
        int width, height;
        float zoom;
        float cameraSize;
    };
    // Wider than the reference: the full width shows; narrower: the full height.
    const Case cases[] = {
        {1920, 1080, 0, 5.4f},      {2400, 1080, 0, 4.32f},     {2160, 1080, 0, 4.8f},
        {1440, 1080, 0, 5.4f},      {1920, 1080, 0.5f, 2.7f},   {1920, 1080, 0.99f, 0.054f},
        {1920, 1080, 1.0f, 0.054f}, {1920, 1080, 3.0f, 0.054f}, {1920, 1080, -0.5f, 5.4f},
    };
    // One camera serves all the rows. Each row sets both the screen size and the zoom, so nothing
    // carries over from the row before.
    CameraManager& camera = StartCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " zoom " + std::to_string(c.zoom));
        pf::Screen::SetSize(c.width, c.height);
        // The manager notices a new screen size during a frame, not inside SetSize, so the refit
        // needs this frame before the size is read.
        Frames(1);
        camera.SetZoom(c.zoom);
        EXPECT_NEAR(camera.Camera()->OrthographicSize(), c.cameraSize, 1e-5f);
        // The clamp applies to the camera's size and leaves the property alone: a zoom of 3 reads
        // back as 3 while the view uses 0.99. Exact equality is right because no arithmetic
        // touches the stored value.
        EXPECT_EQ(camera.Zoom(), c.zoom) << "stored as given";
    }
}

// With the default configuration both cameras are made in code, without templates. This pins the
// settings that other tests take as their starting point, such as the position at z -10 and the
// split of layers.
TEST_F(CameraManagerTest, BuildsTheTwoCamerasAtTheInitialPosition) {
    CameraManager& camera = StartCamera();
    pf::Camera* scene = camera.Camera();
    pf::Camera* ui = camera.UICamera();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(scene->gameObject()->Name(), "CameraManager");
    EXPECT_EQ(ui->gameObject()->Name(), "UICamera");
    EXPECT_EQ(scene->transform()->parent()->gameObject(), Engine::RootObject());
    EXPECT_TRUE(scene->Orthographic());
    EXPECT_EQ(scene->Depth(), 0);
    EXPECT_EQ(ui->Depth(), 1);
    EXPECT_TRUE(scene->AllowHDR()) << "on when a UI camera draws the UI";
    EXPECT_FALSE(ui->AllowHDR());
    EXPECT_EQ(scene->BackgroundColor(), (pf::Color{0, 0, 0, 1}));
    EXPECT_EQ(ui->ClearFlags(), pf::CameraClearFlags::Depth);
    // The two masks are complements: layer 5 goes to the UI camera and the remaining layers to the
    // scene camera. No object is drawn by both, and none is missed by both.
    EXPECT_EQ(scene->CullingMask(), ~(1u << 5));
    EXPECT_EQ(ui->CullingMask(), 1u << 5);
    EXPECT_EQ(scene->transform()->Position(), pf::Vector3(0, 0, -10));
    EXPECT_EQ(ui->transform()->Position(), pf::Vector3(0, 0, -10));
    // The proxy component sits on the camera's own object, which is why it also turns up in the
    // list of saved components further down.
    EXPECT_NE(scene->gameObject()->GetComponent<ProxyBehaviour>(), nullptr);
}

TEST_F(CameraManagerTest, TemplatesGiveTheCamerasAndOneWithoutACameraIsReplaced) {
    // A depth of -3 marks the template. A camera built in code has depth 0, so reading -3 back
    // shows that the manager did not write its own settings over those of the template.
    pf::RegisterTemplate("Story/SceneCamera",
                         [](pf::SceneObject& root) { root.AddComponent<pf::Camera>()->SetDepth(-3); });
    pf::RegisterTemplate("Story/Empty", [](pf::SceneObject&) {});
    CameraConfiguration config;
    config.CustomCameraTemplate = "Story/SceneCamera";
    // This template makes an object without a Camera component, so the manager has nothing to use
    // from it. It warns once and builds a camera in code under the usual name.
    config.CustomUICameraTemplate = "Story/Empty";
    CameraManager& camera = StartCamera(config);
    EXPECT_EQ(camera.Camera()->Depth(), -3) << "the template's settings stand";
    // Parent and position are still set by the manager, even for a camera that came from a
    // template.
    EXPECT_EQ(camera.Camera()->transform()->parent()->gameObject(), Engine::RootObject());
    EXPECT_EQ(camera.Camera()->transform()->Position(), pf::Vector3(0, 0, -10));
    ASSERT_NE(camera.UICamera(), nullptr);
    EXPECT_EQ(camera.UICamera()->gameObject()->Name(), "UICamera");
    EXPECT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(Engine::RootObject()->transform()->Find("Empty(Clone)"), nullptr) << "the empty copy is not left behind";
}

// Two switches give four masks. Overriding the layer narrows the scene camera to layer 8, that is
// 1 << 8 = 256. Without a UI camera the scene camera must draw the UI too, so bit 5 is added: 256
// + 32 = 288. With a UI camera and no override, bit 5 is taken out of the full mask.
TEST_F(CameraManagerTest, CullingMasksFollowTheEngineLayerAndTheUICamera) {
    struct Case {
        bool overrideLayer;
        bool useUICamera;
        std::uint32_t sceneMask;
    };
    // Read from a fresh camera instead of written as a number, because the last row expects the
    // manager to leave the platform's mask untouched.
    const std::uint32_t platformDefault = pf::Camera().CullingMask();
    const Case cases[] = {
        {true, true, 1u << 8},
        {true, false, (1u << 8) | (1u << 5)},
        {false, true, ~(1u << 5)},
        {false, false, platformDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.overrideLayer) + std::to_string(c.useUICamera));
        CameraConfiguration config;
        config.UseUICamera = c.useUICamera;
        EngineConfiguration engineConfig;
        engineConfig.OverrideObjectsLayer = c.overrideLayer;
        engineConfig.ObjectsLayer = 8;
        CameraManager& camera = StartCamera(config, engineConfig);
        EXPECT_EQ(camera.Camera()->CullingMask(), c.sceneMask);
        EXPECT_EQ(camera.UICamera() != nullptr, c.useUICamera);
        EXPECT_EQ(camera.Camera()->AllowHDR(), c.useUICamera);
        // Each row starts an engine of its own, so the previous one is destroyed first and two
        // frames run before the next start.
        Engine::Destroy();
        Frames(2);
    }
}

// RenderUI has two ways to work. With a UI camera it enables or disables that camera; without one
// it sets or clears bit 5 in the scene camera's mask. The getter must agree with the setter in
// both setups.
TEST_F(CameraManagerTest, RenderUISwitchesTheUICameraOrTheUILayer) {
    CameraManager& withUICamera = StartCamera();
    EXPECT_TRUE(withUICamera.RenderUI());
    withUICamera.SetRenderUI(false);
    EXPECT_FALSE(withUICamera.UICamera()->Enabled());
    EXPECT_FALSE(withUICamera.RenderUI());
    withUICamera.SetRenderUI(true);
    EXPECT_TRUE(withUICamera.UICamera()->Enabled());
    Engine::Destroy();
    Frames(2);

    CameraConfiguration config;
    config.UseUICamera = false;
    EngineConfiguration engineConfig;
    engineConfig.OverrideObjectsLayer = true;
    engineConfig.ObjectsLayer = 8;
    CameraManager& alone = StartCamera(config, engineConfig);
    EXPECT_TRUE(alone.RenderUI());
    alone.SetRenderUI(false);
    EXPECT_EQ(alone.Camera()->CullingMask(), 1u << 8);
    // Switching off twice must change nothing the second time. If the bit were flipped instead of
    // cleared, this call would turn 256 back into 288 and show the UI again.
    alone.SetRenderUI(false);
    EXPECT_EQ(alone.Camera()->CullingMask(), 1u << 8);
    alone.SetRenderUI(true);
    // Switching back on restores the UI layer beside the engine's layer, without widening the mask
    // to anything else.
    EXPECT_EQ(alone.Camera()->CullingMask(), (1u << 8) | (1u << 5));
}

// The offset is added to the initial position, so (1, 0) on (0, 0, -10) gives (1, 0, -10) and the
// depth is kept. The UI camera has to stay still, or the interface would slide and turn with the
// scene.
TEST_F(CameraManagerTest, OffsetMovesAndRotationTurnsTheSceneCameraOnly) {
    CameraManager& camera = StartCamera();
    camera.SetOffset({1, 0});
    camera.SetRotation(90);
    EXPECT_EQ(camera.Camera()->transform()->Position(), pf::Vector3(1, 0, -10));
    EXPECT_NEAR(camera.Camera()->transform()->EulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(camera.UICamera()->transform()->Position(), pf::Vector3(0, 0, -10));
    EXPECT_NEAR(camera.UICamera()->transform()->EulerAngles().z, 0, 1e-3f);
}

// The property takes the target as soon as a tween starts, while the camera itself moves over the
// following frames. Code that reads Zoom or Offset during a tween therefore sees where the view is
// going, not where it is.
TEST_F(CameraManagerTest, TweensStoreTheTargetAtOnceAndFollowScaledTime) {
    CameraManager& camera = StartCamera();
    pf::Task<void> zoom = camera.ChangeZoomAsync(0.5f, 2.0f);
    pf::Task<void> offset = camera.ChangeOffsetAsync({2, 1}, 2.0f);
    EXPECT_EQ(camera.Zoom(), 0.5f);
    EXPECT_EQ(camera.Offset(), pf::Vector2(2, 1));
    Frames(10); // one second
    EXPECT_FALSE(zoom.IsCompleted());
    const float halfway = camera.Camera()->OrthographicSize();
    // Ten frames are half of the two seconds. The checks ask just for a value strictly between
    // start and target, so they hold for different easing curves.
    EXPECT_GT(halfway, 2.7f);
    EXPECT_LT(halfway, 5.4f);
    EXPECT_GT(camera.Camera()->transform()->Position().x, 0.0f);
    EXPECT_LT(camera.Camera()->transform()->Position().x, 2.0f);

    GameStateMap saved;
    // Saving in the middle of a tween must not freeze a half-way view into the record, since a
    // load applies the stored values without a tween.
    Finish(camera.SaveServiceStateAsync(saved));
    const auto record = saved.DeserializeObject<CameraManager::GameState>();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->Zoom, 0.5f) << "the target, not the value on screen";
    EXPECT_EQ(record->Offset, pf::Vector2(2, 1));

    // Skip mode's time scale finishes the rest ten times faster.
    pf::Time::SetTimeScale(10);
    Finish(zoom, 5); // at time scale 1 it would take ten more frames
    Finish(offset, 1);
    EXPECT_NEAR(camera.Camera()->OrthographicSize(), 2.7f, 1e-5f);
    EXPECT_EQ(camera.Camera()->transform()->Position(), pf::Vector3(2, 1, -10));
    // Back to normal speed before the rotation tween. At scale 10 its one second could pass within
    // the two frames below, and the write would no longer interrupt anything.
    pf::Time::SetTimeScale(1);

    // A change or a write during a tween lands the old target first.
    pf::Task<void> turn = camera.ChangeRotationAsync(40, 1.0f);
    Frames(2);
    // The write ends the running tween first and then sets its own angle. The old target 40 lands
    // before 10 does, so the final angle is 10 and the tween cannot overwrite it on a later frame.
    camera.SetRotation(10);
    Finish(turn, 3); // completed at once, its awaiter resumed on a later frame
    EXPECT_NEAR(camera.Camera()->transform()->EulerAngles().z, 10, 1e-3f);
    EXPECT_TRUE(camera.ChangeRotationAsync(25, 0).IsCompleted()) << "no duration: at once";
    EXPECT_NEAR(camera.Camera()->transform()->EulerAngles().z, 25, 1e-3f);
}

// A load sets the view without a tween. The first half saves a zoom whose tween is unfinished,
// resets the view and loads: the size becomes 5.4 * (1 - 0.5) = 2.7, the target's size.
TEST_F(CameraManagerTest, LoadAppliesTheRecordAtOnceAndKeepsTheSizeWithoutOne) {
    CameraManager& camera = StartCamera();
    pf::Task<void> zoom = camera.ChangeZoomAsync(0.5f, 2.0f);
    Frames(10);
    GameStateMap saved;
    Finish(camera.SaveServiceStateAsync(saved));
    camera.SetZoom(0);
    camera.SetOffset({});

    Finish(camera.LoadServiceStateAsync(saved));
    EXPECT_NEAR(camera.Camera()->OrthographicSize(), 2.7f, 1e-5f);
    Finish(zoom, 3); // the load completed the running tween

    struct Case {
        const char* what;
        std::string record; // empty: no record in the map
        float size;
    };
    // A saved size counts only when it is above zero. With -1, with 0 or without a record the
    // camera keeps its current 5.4. A saved 4 with zoom 0.5 gives 4 * 0.5 = 2.
    const Case cases[] = {
        {"no record", "", 5.4f},
        {"an unfitted size", R"({"OrthoSize": -1, "Zoom": 0})", 5.4f},
        {"a zero size", R"({"OrthoSize": 0})", 5.4f},
        {"a saved size", R"({"OrthoSize": 4, "Zoom": 0.5})", 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Size and zoom are put back for each row, so that a kept size can be told from one left
        // by an earlier load.
        camera.SetOrthoSize(5.4f);
        camera.SetZoom(0);
        GameStateMap map;
        // The record is stored under the type's full name, the key that the load looks up. A row
        // with no text leaves the map without that key.
        if (!c.record.empty()) map.Set(std::string(CameraManager::GameState::FullTypeName), c.record);
        Finish(camera.LoadServiceStateAsync(map));
        EXPECT_NEAR(camera.Camera()->OrthographicSize(), c.size, 1e-5f);
    }
}

TEST_F(CameraManagerTest, SavedComponentsSwitchOnlyScriptComponentsOfTheCamera) {
    CameraManager& camera = StartCamera();
    auto* effect = camera.Camera()->gameObject()->AddComponent<CameraProbeEffect>();
    GameStateMap saved;
    Finish(camera.SaveServiceStateAsync(saved));
    const auto record = saved.DeserializeObject<CameraManager::GameState>();
    ASSERT_TRUE(record.has_value());
    std::vector<std::string> names;
    for (const auto& component : record->CameraComponents) names.push_back(component.TypeName);
    // The manager's own proxy comes first because it was added before the effect. Camera and
    // Transform are on the same object but are not listed, as they are not script components.
    EXPECT_EQ(names, (std::vector<std::string>{"ProxyBehaviour", "CameraProbeEffect"}));

    GameStateMap map;
    // One of the four entries can be applied. Camera and Transform exist but are not script
    // components, and NoSuchEffect is not on the object, so these three are skipped with a warning
    // each and the load goes on.
    map.Set(std::string(CameraManager::GameState::FullTypeName),
            R"({"CameraComponents": [{"TypeName": "CameraProbeEffect", "Enabled": false},
                {"TypeName": "Camera", "Enabled": false}, {"TypeName": "Transform", "Enabled": false},
                {"TypeName": "NoSuchEffect", "Enabled": true}]})");
    // Clears what was logged so far, so that the count of three warnings below covers the load
    // alone.
    lines.clear();
    Finish(camera.LoadServiceStateAsync(map));
    EXPECT_FALSE(effect->Enabled());
    EXPECT_TRUE(camera.Camera()->Enabled()) << "not a script component: not switched by a save";
    EXPECT_EQ(Warnings().size(), 3u);
}

// The save-and-load menu as the camera sees it, journaling its calls.
class JournalSaveLoadUI : public ISaveLoadUI {
public:
    // Records the call as well as the state. The journal shows the order of calls, which the final
    // value of the flag alone would not.
    void Show() override {
        journal.push_back("show");
        visible = true;
    }
    void Hide() override {
        journal.push_back("hide");
        visible = false;
    }
    bool IsVisible() const override { return visible; }
    SaveLoadUIPresentationMode PresentationMode() const override { return SaveLoadUIPresentationMode::Save; }
    void SetPresentationMode(SaveLoadUIPresentationMode) override {}
    SaveLoadUIPresentationMode GetLastLoadMode() const override { return SaveLoadUIPresentationMode::Load; }
    // Public so that a test can open the menu without adding a "show" entry to the journal.
    bool visible = false;
    std::vector<std::string> journal;
};

// Both an engine service and a UI manager: the first lets it be handed over with the camera at
// start-up, the second lets the camera find the menu through it.
class JournalUIManager : public IEngineService, public IUIManager {
public:
    pf::Task<void> InitializeServiceAsync() override { co_return; }
    void ResetService() override {}
    void DestroyService() override {}
    // Runs the caller's predicate on the single menu, so the answer depends on what the caller
    // looks for. The pointer is to a member and stays valid as long as this service does.
    IManagedUI* FindUI(const std::function<bool(IManagedUI&)>& matches) override {
        return matches(menu) ? &menu : nullptr;
    }
    JournalSaveLoadUI menu;
};

// Taking a thumbnail changes shared state for a moment: the menu, the UI and the camera's target
// texture. Each has to be put back, or the player would see the change on screen after a save.
TEST_F(CameraManagerTest, ThumbnailsLeaveOutTheSaveMenuAndOptionallyTheUI) {
    CameraConfiguration config;
    config.ThumbnailResolution = {320, 180};
    config.HideUIInThumbnails = true;
    std::vector<std::unique_ptr<IEngineService>> more;
    auto uis = std::make_unique<JournalUIManager>();
    JournalUIManager* ui = uis.get();
    more.push_back(std::move(uis));
    CameraManager& camera = StartCamera(config, {}, std::move(more));

    pf::Texture2D* hidden = camera.CaptureThumbnail();
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->Width(), 320);
    EXPECT_EQ(hidden->Height(), 180);
    EXPECT_TRUE(ui->menu.journal.empty()) << "a hidden menu is left alone";
    EXPECT_TRUE(camera.RenderUI()) << "the UI comes back after the capture";
    EXPECT_EQ(camera.Camera()->TargetTexture(), nullptr) << "the camera draws to the screen again";

    // The flag is set directly, so the journal is still empty and will hold just what the capture
    // does: hide before rendering, show after it.
    ui->menu.visible = true;
    const int uiRenders = camera.UICamera()->RenderCount();
    camera.CaptureThumbnail();
    EXPECT_EQ(ui->menu.journal, (std::vector<std::string>{"hide", "show"}));
    EXPECT_EQ(camera.UICamera()->RenderCount(), uiRenders) << "the UI was left out";

    // The setting is changed on the running manager and takes effect at the next capture, because
    // it is read then and not copied at start-up.
    camera.config.HideUIInThumbnails = false;
    camera.CaptureThumbnail();
    // One more render of the UI camera than before: the UI is now part of the picture, while the
    // save menu is still hidden for the capture and shown again.
    EXPECT_EQ(camera.UICamera()->RenderCount(), uiRenders + 1);
    EXPECT_TRUE(ui->menu.visible);
}

// A UI manager is optional. Without one there is no menu to hide, and the capture must neither
// fail nor log an error. The expected 240 x 140 is the default thumbnail size.
TEST_F(CameraManagerTest, WithoutAUIManagerThumbnailsAreTakenQuietly) {
    CameraManager& camera = StartCamera();
    pf::Texture2D* thumbnail = camera.CaptureThumbnail();
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->Width(), 240);
    EXPECT_EQ(thumbnail->Height(), 140);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(CameraManagerTest, ResizingRefitsOnTheNextLateFrameOnce) {
    CameraManager& camera = StartCamera();
    std::vector<float> aspects;
    camera.OnAspectChanged.Add([&](float aspect) { aspects.push_back(aspect); });
    // Frames at an unchanged size must raise no event, the first frames after start-up included.
    Frames(2);
    EXPECT_TRUE(aspects.empty());
    pf::Screen::SetSize(2400, 1080);
    // Three frames pass after one change, yet one event is expected: the manager remembers the
    // size it last handled and compares against that.
    Frames(3);
    ASSERT_EQ(aspects.size(), 1u);
    EXPECT_FLOAT_EQ(aspects[0], 2400.0f / 1080.0f);
    // The fitted size is 9.6 / (2400 / 1080) = 4.32. Zoom is 0, so the camera shows the same size.
    EXPECT_NEAR(camera.OrthoSize(), 4.32f, 1e-5f);
    EXPECT_NEAR(camera.Camera()->OrthographicSize(), 4.32f, 1e-5f);

    pf::SceneObject* sceneObject = camera.Camera()->gameObject();
    Engine::Destroy();
    // A different size after the engine is gone would raise a second event if the monitoring
    // routine were still running. The handler is still subscribed, so the count would show it.
    pf::Screen::SetSize(1440, 1080);
    Frames(2);
    EXPECT_EQ(aspects.size(), 1u) << "no monitoring after the service is destroyed";
    (void)sceneObject;
}

// These functions are static and work on the screen's global state, so no engine is started. The
// state is reset before and after to keep other tests apart from it.
TEST(CameraResolutionTest, PicksTheNearestSupportedResolutionTheLaterOfEquals) {
    pf::Screen::Reset();
    struct Case {
        pf::Resolution current;
        int index;
    };
    pf::Screen::SetResolutions({{1280, 720, 60}, {1920, 1080, 60}, {1920, 1080, 30}, {2400, 1080, 60}});
    // Size and refresh rate both count. 2000 x 1000 is 80 off on each side from 1920 x 1080 but
    // 400 and 80 off from 2400 x 1080, so index 1 wins. Sizes beyond either end of the list get
    // the closest entry instead of an error.
    const Case cases[] = {
        {{1920, 1080, 60}, 1}, {{1920, 1080, 30}, 2}, {{1920, 1080, 45}, 2}, // 15 from both: the later wins
        {{2000, 1000, 60}, 1}, {{3000, 2000, 60}, 3}, {{100, 100, 60}, 0},
    };
    for (const Case& c : cases) {
        pf::Screen::SetResolution(c.current.width, c.current.height, pf::FullScreenMode::Windowed,
                                  c.current.refreshRate);
        EXPECT_EQ(CameraManager::GetCurrentResolutionIndex(), c.index)
            << c.current.width << "@" << c.current.refreshRate;
    }
    // The list holds 1280 x 720 at 60 but not at 30. The rate reads back as 30, so the request is
    // passed on as given and not snapped to a listed entry.
    CameraManager::SetResolution({1280, 720}, pf::FullScreenMode::ExclusiveFullScreen, 30);
    EXPECT_EQ(CameraManager::Resolution(), pf::Vector2Int(1280, 720));
    EXPECT_EQ(CameraManager::ScreenMode(), pf::FullScreenMode::ExclusiveFullScreen);
    EXPECT_EQ(CameraManager::RefreshRate(), 30);
    pf::Screen::Reset();
}

} // namespace Kestrova::cameratest
