/*
 * Checks ZuUIManager's screen measuring, its scaling for tablets and backgrounds, and its helpers
 * that find a widget below an object and fill it. The fixture gives each test a manual clock, a
 * tagged main camera and an asset lookup answered from a map, and collects the error lines logged
 * through ZuFirebase. Shape tests set pf::Screen and then call the manager directly or step the
 * engine, since a size change is only taken up on the next frame. Widget tests build small object
 * trees by hand and compare returned pointers, so a helper that picks the wrong object fails even
 * when the text is right.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ZuGlobalObject.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UiRoot.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

// A new fixture is made for each test, so assets and errors start empty. The engine is a member
// and therefore exists before SetUp creates the first scene object.
class UIMetricsTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            // Lower levels are dropped, so a test can demand an exact number of errors without
            // counting warnings or plain lines.
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        mainCamera = pf::SceneObject::Create("Main Camera");
        // The tag makes this the main camera, whose aspect the shape tests depend on.
        mainCamera->SetTag("MainCamera");
        mainCamera->AddComponent<pf::Camera>();
        // Names arrive with their extension, such as "Hero.png" or "Glow.mat". A name that was not
        // put in the map yields null, which is how a test stages a missing asset.
        dwtest::CoreRoles().Resources().loadAsset = [this](const std::string& name) -> pf::Asset* {
            auto it = assets.find(name);
            return it == assets.end() ? nullptr : it->second;
        };
    }
    void TearDown() override {
        ZuFirebase::ResetForTests();
        pf::Screen::Reset();
        pf::Time::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(0.1f);
    }
    // The kit's UI root with its orthographic camera of size 1, as the
    // content's "UI_Root" carries them.
    void AddUiRoot() {
        pf::SceneObject* root = pf::SceneObject::Create("UI_Root");
        root->AddComponent<pf::ui::UiRoot>();
        pf::SceneObject* cameraObject = pf::SceneObject::Create("Camera");
        cameraObject->transform()->SetParent(root->transform(), false);
        auto* camera = cameraObject->AddComponent<pf::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(1.0f);
    }
    // Returns the child so that calls nest: Child(Child(panel, "Box"), "Title") builds panel > Box
    // > Title.
    static pf::SceneObject* Child(pf::SceneObject* parent, const std::string& name) {
        pf::SceneObject* child = pf::SceneObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    ZuUIManager& ui() { return ZuUIManager::Instance(); }

    pf::Engine engine;
    pf::SceneObject* mainCamera = nullptr;
    std::map<std::string, pf::Asset*> assets;
    std::vector<std::string> errors;
};

TEST_F(UIMetricsTest, DirectionPositionsSitBesideTheTargetWithTheirMargins) {
    // Half of this size is 50 by 20, and the margins below are 5 and 3. Top gives y = 20 + 3 = 23
    // and Left gives x = -(50 + 5) = -55. On the axis a side does not use, the margin is a plain
    // offset, so Top and Bottom keep x = 5 while Left and Right keep y = 3.
    const pf::Vector2 size{100.0f, 40.0f};
    struct Case {
        E_DIRECTION dir;
        float x, y;
    };
    // The corners push out on both axes. The last row casts 42 to show that a value without a case
    // of its own gives the origin, as Center and None do.
    const Case cases[] = {
        {E_DIRECTION::Top, 5, 23},           {E_DIRECTION::Bottom, 5, -23},       {E_DIRECTION::Left, -55, 3},
        {E_DIRECTION::Right, 55, 3},         {E_DIRECTION::TopLeft, -55, 23},     {E_DIRECTION::TopRight, 55, 23},
        {E_DIRECTION::BottomLeft, -55, -23}, {E_DIRECTION::BottomRight, 55, -23}, {E_DIRECTION::Center, 0, 0},
        {E_DIRECTION::None, 0, 0},           {static_cast<E_DIRECTION>(42), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        const pf::Vector2 at = ZuUIManager::GetDirectionPos(c.dir, size, 5.0f, 3.0f);
        EXPECT_FLOAT_EQ(at.x, c.x);
        EXPECT_FLOAT_EQ(at.y, c.y);
    }
    // Center ignores the margins and the size, even a huge or negative one, so the result is
    // compared exactly.
    const pf::Vector2 center = ZuUIManager::GetDirectionPos(E_DIRECTION::Center, {1e6f, -3.0f}, 9.0f, 9.0f);
    EXPECT_EQ(center.x, 0.0f);
    EXPECT_EQ(center.y, 0.0f);
}

TEST_F(UIMetricsTest, TightDimensionsKeepTheDesignSizeAndSquareATabletsHeight) {
    struct Case {
        int width, height;
        bool pad;
        int tightWidth, tightHeight;
    };
    // 1024x600 lies below the design size and rises to 1280x720. On the tablet shape the height
    // follows the screen's own width: 1024x768 gives a width raised to 1280 but a height of 1024,
    // not 1280. 1280x719 is one pixel short and rises to 720.
    const Case cases[] = {
        {1920, 1080, false, 1920, 1080}, {1024, 600, false, 1280, 720}, {1024, 768, true, 1280, 1024},
        {2048, 1536, true, 2048, 2048},  {1280, 719, false, 1280, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        pf::Screen::SetSize(c.width, c.height);
        ui().SetScreenCamera(); // the main camera's aspect decides the tablet shape
        EXPECT_EQ(ui().p_isPadScreen(), c.pad);
        EXPECT_EQ(ui().GetTightDimensions(), std::make_pair(c.tightWidth, c.tightHeight));
    }
}

TEST_F(UIMetricsTest, AScreenSizeChangeRecomputesTheShapeAndTheUISizeOnTheNextFrame) {
    AddUiRoot();
    ZuGlobalObject::EnsureHost();
    // The UI size is measured during a frame, so one has to pass before the first reading.
    Frames(1);
    EXPECT_FALSE(ui().p_isPadScreen());
    EXPECT_FLOAT_EQ(ui().p_uiScreenSize().x, 1280.0f);
    EXPECT_FLOAT_EQ(ui().p_uiScreenSize().y, 720.0f);

    pf::Screen::SetSize(2400, 1080);
    EXPECT_FLOAT_EQ(ui().p_uiScreenSize().x, 1280.0f) << "not before the frame";
    Frames(1);
    // The height stays at the design's 720 and the width follows the screen: 720 * 2400 / 1080 =
    // 1600. The increase read below is the part beyond the design size, 1600 - 1280 = 320.
    EXPECT_FLOAT_EQ(ui().p_uiScreenSize().x, 1600.0f);
    EXPECT_FLOAT_EQ(ui().p_uiScreenSize().y, 720.0f);
    const pf::Vector3 increase = ui().GetIncreaseUIScreenSizeForRootSize();
    EXPECT_FLOAT_EQ(increase.x, 320.0f);
    EXPECT_FLOAT_EQ(increase.y, 0.0f);

    // Only a change of the screen's size triggers it.
    mainCamera->GetComponent<pf::Camera>()->SetAspect(1.2f);
    // A frame passes with the new camera aspect but the old screen size, so nothing is recomputed
    // and the tablet flag stays false.
    Frames(1);
    EXPECT_FALSE(ui().p_isPadScreen());
    pf::Screen::SetSize(1024, 768);
    Frames(1);
    EXPECT_TRUE(ui().p_isPadScreen());
    // 720 * 1024 / 768 = 960. The aspect of 1.2 set on the main camera would have given 864, so
    // the width does not come from that value.
    EXPECT_FLOAT_EQ(ui().p_uiScreenSize().x, 960.0f);
}

TEST_F(UIMetricsTest, WithoutAUIRootTheUISizeIsTheDesignSize) {
    pf::Screen::SetSize(2400, 1080);
    // The same 2400x1080 screen gave a width of 1600 with a UI root. Initialize measures at once,
    // so no frame is needed here.
    ui().Initialize();
    EXPECT_FLOAT_EQ(ui().p_uiScreenSize().x, 1280.0f);
    EXPECT_FLOAT_EQ(ui().p_uiScreenSize().y, 720.0f);
}

TEST_F(UIMetricsTest, PadSkinSizeOnlyOnATablet) {
    pf::SceneObject* target = pf::SceneObject::Create("Skin");
    target->transform()->SetLocalPosition(pf::Vector3{0.0f, 10.0f, 0.0f});
    // The flag is set by hand, which keeps this test independent of the screen's size and the
    // camera.
    ui().set_p_isPadScreen(false);
    ui().PadSkinSize(target, 0.8f, 5.0f);
    EXPECT_FLOAT_EQ(target->transform()->LocalScale().x, 1.0f);
    ui().set_p_isPadScreen(true);
    ui().PadSkinSize(target, 0.8f, 5.0f);
    // A null target has to be accepted without effect or crash.
    ui().PadSkinSize(nullptr, 0.8f, 5.0f);
    EXPECT_FLOAT_EQ(target->transform()->LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(target->transform()->LocalScale().z, 1.0f);
    // 10 + 5 = 15: the offset was added once, so the earlier call with the flag off moved nothing.
    EXPECT_FLOAT_EQ(target->transform()->LocalPosition().y, 15.0f);
}

TEST_F(UIMetricsTest, ABackgroundIsScaledToCoverTheScreen) {
    struct Case {
        int width, height;
        float sx, sy;
        float x, y;
    };
    // In the row notes rw is 1280 / width and rh is 720 / height. The smaller ratio picks the axis
    // that grows: x when rw < rh, y when rw > rh, and the other keeps its scale. For 800x600, rw =
    // 1.6 and rh = 1.2, so y = 1 + 2 * 0.2 = 1.4. Rows with ceil round up to a tenth: 1.25 becomes
    // 1.3.
    const Case cases[] = {
        {1280, 720, 1.2f, 1.3f, 1.2f, 1.3f},  // rw = rh = 1
        {1000, 1000, 1.0f, 1.0f, 1.0f, 2.1f}, // square, rh < 1: ceil((1 + 1.5 * 0.72) * 10) / 10
        {500, 500, 1.0f, 0.5f, 1.0f, 1.6f},   // square, rh >= 1: ceil((0.5 + 0.75 * 1.44) * 10) / 10
        {2560, 1080, 1.0f, 1.0f, 1.3f, 1.0f}, // rw < rh, rw < 1: ceil((1 + 0.5 * 0.5) * 10) / 10
        {1000, 500, 1.0f, 1.0f, 1.56f, 1.0f}, // rw < rh, rw in (1, 1.5]: 1 + 2 * 0.28
        {800, 360, 1.0f, 1.0f, 1.3f, 1.0f},   // rw < rh, rw > 1.5: 1 + 0.5 * 0.6
        {1280, 600, 1.5f, 1.0f, 1.5f, 1.0f},  // rw < rh, rw = 1
        {960, 1080, 1.0f, 1.0f, 1.0f, 1.4f},  // rw > rh, rh < 1: ceil((1 + 0.5 * 0.667) * 10) / 10
        {800, 600, 1.0f, 1.0f, 1.0f, 1.4f},   // rw > rh, rh in (1, 1.5): 1 + 2 * 0.2
        {640, 480, 1.0f, 1.0f, 1.0f, 1.25f},  // rw > rh, rh >= 1.5: 1 + 0.5 * 0.5
        {1000, 720, 1.0f, 1.5f, 1.0f, 1.5f},  // rw > rh, rh = 1
    };
    pf::SceneObject* target = pf::SceneObject::Create("Background");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        pf::Screen::SetSize(c.width, c.height);
        // The result is computed from the current scale, so it is set again for each row;
        // otherwise the rows would build on each other. z starts at 7 to show that the call itself
        // writes 1.
        target->transform()->SetLocalScale(pf::Vector3{c.sx, c.sy, 7.0f});
        ui().ObjectSizeUpToMatchScreen(target);
        const pf::Vector3 scale = target->transform()->LocalScale();
        EXPECT_FLOAT_EQ(scale.x, c.x);
        EXPECT_FLOAT_EQ(scale.y, c.y);
        EXPECT_FLOAT_EQ(scale.z, 1.0f);
    }
}

TEST_F(UIMetricsTest, LabelsTakeTheirTextOrItsGameTextLookup) {
    pf::SceneObject* panel = pf::SceneObject::Create("Panel");
    // This label sits on the searched object itself, to show later that the search starts below
    // it.
    auto* own = panel->AddComponent<pf::ui::Label>();
    // Two levels down, so a lookup limited to direct children would miss it.
    auto* title = Child(Child(panel, "Box"), "Title")->AddComponent<pf::ui::Label>();

    EXPECT_EQ(ui().SetUILabel(panel, "Title", "Hello", false), title);
    EXPECT_EQ(title->Text(), "Hello");
    ui().SetUILabel(panel, "Title", "Lobby_LUI/Common/None", true);
    // The expected text comes from the same lookup, so the test does not depend on the wording in
    // the text table.
    EXPECT_EQ(title->Text(), LocalizationDB::Dynamic("Lobby_LUI/Common/None"));
    // Box has a label beneath it and still gives null: the named object must carry the label
    // itself.
    EXPECT_EQ(ui().SetUILabel(panel, "Box", "x", false), nullptr) << "no label on that child";
    EXPECT_EQ(ui().SetUILabel(nullptr, "Title", "x", false), nullptr);

    ui().SetUILabel(panel, "First", false);
    EXPECT_EQ(title->Text(), "First") << "the first label below the object";
    EXPECT_EQ(own->Text(), "");
}

TEST_F(UIMetricsTest, ASpriteChangeKeepsTheObjectsScale) {
    pf::SceneObject* icon = pf::SceneObject::Create("Icon");
    auto* sprite = icon->AddComponent<pf::ui::Sprite>();
    icon->transform()->SetLocalScale(pf::Vector3{0.5f, 0.5f, 1.0f});
    EXPECT_EQ(ui().SetSprite(icon, "Icon_Gold"), sprite);
    EXPECT_EQ(sprite->SpriteName(), "Icon_Gold");
    EXPECT_FLOAT_EQ(icon->transform()->LocalScale().x, 0.5f);

    pf::SceneObject* parent = pf::SceneObject::Create("Parent");
    icon->transform()->SetParent(parent->transform(), false);
    // With three arguments the second names a child and the third the sprite. The two-argument
    // form looks only at the object it is given, which is why the last call below finds nothing
    // although the child has a sprite.
    EXPECT_EQ(ui().SetSprite(parent, "Icon", "Icon_Silver"), sprite);
    EXPECT_EQ(sprite->SpriteName(), "Icon_Silver");
    EXPECT_EQ(ui().SetSprite(parent, "Missing", "Icon_Silver"), nullptr);
    EXPECT_EQ(ui().SetSprite(parent, "Icon_Silver"), nullptr) << "no sprite on the parent";
}

TEST_F(UIMetricsTest, TexturesFallBackToTheMarkAndMaterialsAreLoggedWhenMissing) {
    pf::Texture2D* hero = pf::Texture2D::Create(4, 4);
    pf::Texture2D* mark = pf::Texture2D::Create(2, 2);
    assets["Hero.png"] = hero;
    pf::SceneObject* frame = pf::SceneObject::Create("Frame");
    auto* widget = Child(frame, "Picture")->AddComponent<pf::ui::TextureWidget>();

    EXPECT_EQ(ui().CreateTexture(frame, "Picture", "Hero"), widget);
    EXPECT_EQ(widget->MainTexture(), hero);
    // The lookup tries "Nobody.png" and then "UI_Mark.png". With neither present the earlier
    // picture is cleared instead of being left in place.
    ui().CreateTexture(widget, "Nobody");
    EXPECT_EQ(widget->MainTexture(), nullptr) << "neither the picture nor the mark";
    assets["UI_Mark.png"] = mark;
    ui().CreateTexture(widget, "Nobody");
    EXPECT_EQ(widget->MainTexture(), mark);
    ui().CreateTexture(widget, "");
    EXPECT_EQ(widget->MainTexture(), mark) << "an empty name changes nothing";

    pf::SceneObject* picture = widget->gameObject();
    ui().ChangeMaterial(picture, "Glow");
    // Exactly one error also shows that the missing textures above logged none. The assertion
    // stops the test before errors[0] could be read from an empty vector.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Loading fail. Material");
    pf::Material* glow = pf::Material::Create(pf::Shader::Find("Unlit/Texture"));
    assets["Glow.mat"] = glow;
    ui().ChangeMaterial(picture, "Glow");
    EXPECT_EQ(widget->GetMaterial(), glow);
}

TEST_F(UIMetricsTest, SceneObjectActiveFindsTheChildAndSetsItsFlag) {
    pf::SceneObject* root = pf::SceneObject::Create("Root");
    pf::SceneObject* badge = Child(Child(root, "Top"), "Badge");
    EXPECT_EQ(ZuUIManager::SetSceneObjectActive(root, "Badge", false), badge);
    EXPECT_FALSE(badge->ActiveSelf());
    // The badge is inactive by now, so the search has to reach inactive children; otherwise
    // nothing could be switched on again by name.
    EXPECT_EQ(ZuUIManager::SetSceneObjectActive(root, "Badge", true), badge);
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_EQ(ZuUIManager::SetSceneObjectActive(root, "None", true), nullptr);
    EXPECT_EQ(ZuUIManager::SetSceneObjectActive(nullptr, "Badge", true), nullptr);
}

TEST_F(UIMetricsTest, CreateUINamesTheInstanceAfterItsTemplateUnderTheParent) {
    struct Item : pf::ScriptBehaviour {};
    pf::RegisterTemplate("UIL_Item", [](pf::SceneObject& root) { root.AddComponent<Item>(); });
    // CreateUI obtains its instances through this hook. An unknown template gives null here, and
    // CreateUI passes that on as null.
    dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
        auto* source = pf::Resources::Load<pf::Template>(name);
        return source ? pf::Instantiate(source) : nullptr;
    };
    pf::SceneObject* list = pf::SceneObject::Create("List");
    pf::SceneObject* item = ui().CreateUI(list->transform(), "UIL_Item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Name(), "UIL_Item");
    EXPECT_EQ(item->Parent(), list);
    EXPECT_EQ(ui().CreateUI(list, "UIL_Missing"), nullptr);
    EXPECT_NE(ui().CreateUI<Item>(list, "UIL_Item", false), nullptr);
    // Three calls were made but only two children exist: the missing template left nothing under
    // the list.
    EXPECT_EQ(list->ChildCount(), 2);
}

} // namespace
