// The engine UI manager started with the other services: configured and
// stock panels made once per kind, lookups by kind and by template name,
// render settings, the UI toggle with its click-through panel, and panels
// destroyed by their owners.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/Transform.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/ui/ClickThroughPanel.h"
#include "story/actors/ui/ManagedUIKinds.h"
#include "story/actors/ui/ScriptableUIBehaviour.h"
#include "story/actors/ui/DefaultUITemplates.h"
#include "story/actors/ui/UIManager.h"
#include "story/engine/Engine.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/StoryEngineRegistration.h"
#include "story/engine/input/InputManager.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/TempDir.h"

namespace Kestrova::uimanagertest {

// Panels are made by their templates and have no link to the fixture, so the count and the switch
// below are globals that SetUp puts back for each test.
int initializedPanels = 0;
bool failInitialization = false;

// A panel that is none of the stock kinds. The other probes derive from it, so the counter covers
// them all.
class PlainPanelProbe : public KestroCommon::ScriptableUIBehaviour {
public:
    pf::Task<void> InitializeAsync() override {
        ++initializedPanels;
        // The co_return below makes this a coroutine, so the exception becomes the fault of the
        // returned task. The panel is already counted by then.
        if (failInitialization) throw pf::InvalidOperationException("panel start-up failed");
        co_return;
    }
};
// Adds nothing of its own; it exists so that a lookup by the base class has a derived panel to
// match.
class DerivedPanelProbe : public PlainPanelProbe {};
class TitlePanelProbe : public PlainPanelProbe, public ITitleUI {};
// The interface is what makes this a save and load panel to the manager; the mode is merely
// stored.
class SaveLoadPanelProbe : public PlainPanelProbe, public ISaveLoadUI {
public:
    SaveLoadUIPresentationMode PresentationMode() const override { return mode; }
    void SetPresentationMode(SaveLoadUIPresentationMode value) override { mode = value; }
    SaveLoadUIPresentationMode GetLastLoadMode() const override { return SaveLoadUIPresentationMode::Load; }
    SaveLoadUIPresentationMode mode = SaveLoadUIPresentationMode::Save;
};

// A UI template: a canvas of sorting order 10, a canvas group, the panel,
// and a child object.
template <class Panel>
void RegisterPanelTemplate(const std::string& path) {
    // The function runs when the template is instantiated, not here. Canvas and group are added
    // before the panel and so exist by the time it arrives.
    pf::RegisterTemplate(
        path,
        [](pf::SceneObject& root) {
            // The configured offset is added to this 10, which is where the 11 and the 15 expected
            // in the tests come from.
            root.AddComponent<pf::canvas::Canvas>()->SetSortingOrder(10);
            root.AddComponent<pf::canvas::CanvasGroup>();
            root.AddComponent<Panel>();
            pf::CreateChild(root, "Content", pf::TemplateRoot::UI);
        },
        pf::TemplateRoot::UI);
}

// Unlike a fixture that starts the engine in SetUp, this one leaves it to the test, because
// templates and configuration have to be registered before the manager starts and reads them. A
// test therefore registers, calls Start, and only then uses the services.
class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Application::SetPersistentDataPath(data.path());
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        ServiceTable::Clear();
        initializedPanels = 0;
        failInitialization = false;
        engine.Step(0.1f);
    }
    // The log listener points into this fixture, so it is taken off before the fixture ends.
    void TearDown() override {
        Engine::Destroy();
        ServiceTable::Clear();
        ZuFirebase::SetLineView({});
        pf::Resources::ResetForTests();
        pf::Application::Reset();
    }
    // Puts the JSON where the configuration of that type is looked up. It has to be called before
    // the start; without it the defaults apply.
    void Configure(const std::string& json, const std::string& type = "UIConfiguration") {
        pf::Resources::Register("Kestrova/Configuration/" + type, pf::TextAsset::Create(type, json));
    }
    // Hands back the finished task whether it succeeded or faulted, so that a test can look at a
    // failed start.
    pf::Task<void> StartEngine() {
        RegisterStoryEngine();
        RegisterStoryActors();
        auto start = RuntimeInitializer::InitializeAsync();
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // task, hence EXPECT.
        EXPECT_TRUE(dwtest::StepUntilReal(engine, [&] { return start.IsCompleted(); }));
        return start;
    }
    void Start() { ASSERT_TRUE(StartEngine().IsCompletedSuccessfully()); }
    // Like the two accessors below, dereferences the service unchecked and so needs a successful
    // start.
    static UIManager& Manager() { return *Engine::GetService<UIManager>(); }
    static InputManager& Input() { return *Engine::GetService<InputManager>(); }
    static CameraManager& Camera() { return *Engine::GetService<CameraManager>(); }
    // The template names in the order the manager keeps its entries. Entries whose object has been
    // destroyed are included.
    static std::vector<std::string> Registered() {
        std::vector<std::string> names;
        for (const auto& ui : Manager().ManagedUIs()) names.push_back(ui.TemplateName);
        return names;
    }

    dwtest::TempDir data;
    pf::Engine engine;
    std::vector<std::string> errors;
};

TEST_F(UIManagerTest, TheStockFolderGivesOnePanelPerKindInItsOrderPlacedAndInitialised) {
    RegisterPanelTemplate<TitlePanelProbe>("Kestrova/DefaultUI/TitleMenu");
    RegisterPanelTemplate<SaveLoadPanelProbe>("Kestrova/DefaultUI/SaveLoadMenu");
    // A second panel of a kind that is already served: it has to be missing from the list below.
    RegisterPanelTemplate<SaveLoadPanelProbe>("Kestrova/DefaultUI/SecondSaveLoadMenu");
    // The stock panels as the application registers them, the click-through one among them.
    RegisterDefaultUITemplates();
    pf::RegisterTemplate(
        "Kestrova/DefaultUI/Decoration", [](pf::SceneObject&) {}, pf::TemplateRoot::UI);
    Start();
    // SecondSaveLoadMenu is left out because its kind has a panel already, Decoration because
    // there is no UI on it.
    EXPECT_EQ(Registered(), (std::vector<std::string>{"TitleMenu", "SaveLoadMenu", "ConfirmationUI", "ClickThroughPanel",
                                                      "LoadingUI", "MovieUI", "VariableInputUI", "Backlog"}));
    // Only the title and the first save and load panel are probes. A third count would mean that
    // the second save and load panel had been started as well.
    EXPECT_EQ(initializedPanels, 2);
    // The id is the template name followed by the panel's class in angle brackets, with dots
    // between the namespaces.
    EXPECT_EQ(Manager().ManagedUIs()[1].Id, "SaveLoadMenu<Kestrova.uimanagertest.SaveLoadPanelProbe>");

    IManagedUI* saveLoad = Manager().GetUI<ISaveLoadUI>();
    ASSERT_NE(saveLoad, nullptr);
    EXPECT_EQ(saveLoad, Manager().GetUI("SaveLoadMenu"));
    // Names are matched with their case, and the id is not accepted in place of the name. A failed
    // lookup gives null and logs no error.
    EXPECT_EQ(Manager().GetUI("saveloadmenu"), nullptr);
    EXPECT_EQ(Manager().GetUI(Manager().ManagedUIs()[1].Id), nullptr);
    EXPECT_EQ(Manager().GetUI("Decoration"), nullptr);
    EXPECT_EQ(Manager().GetUI<ISettingsUI>(), nullptr);
    // The template's 10 plus the default offset of 1.
    EXPECT_EQ(saveLoad->SortingOrder(), 11);
    EXPECT_EQ(saveLoad->RenderMode(), pf::canvas::RenderMode::ScreenSpaceCamera);

    pf::SceneObject* instance = Manager().ManagedUIs()[1].SceneObject.Get();
    EXPECT_EQ(instance->Name(), "SaveLoadMenu");
    EXPECT_EQ(instance->transform()->parent()->gameObject(), Engine::RootObject());
    EXPECT_EQ(instance->Layer(), 5);
    // The layer is set on the children too, not just on the top object; otherwise a camera that
    // draws only this layer would miss the panel's content.
    EXPECT_EQ(instance->transform()->Find("Content")->gameObject()->Layer(), 5);
    EXPECT_TRUE(errors.empty());
}

TEST_F(UIManagerTest, TheHeadlessViewListsThePanelsAndWhetherTheyAreSeen) {
    RegisterPanelTemplate<TitlePanelProbe>("Kestrova/DefaultUI/TitleMenu");
    RegisterPanelTemplate<SaveLoadPanelProbe>("Kestrova/DefaultUI/SaveLoadMenu");
    pf::canvas::RegisterCanvasTypes();
    Start();
    // One panel is hidden and the other left alone, so the view has to tell them apart. No frame
    // runs before rendering: hiding sets the group's alpha to 0 at once, and the panel stays
    // listed.
    Manager().GetUI<ISaveLoadUI>()->SetIsVisible(false);
    const std::string view = pf::HeadlessView::Render();
    EXPECT_NE(view.find("TitleMenu: Canvas | CanvasGroup alpha 1 | TitlePanelProbe visible"), std::string::npos)
        << view;
    EXPECT_NE(view.find("SaveLoadMenu: Canvas | CanvasGroup alpha 0 | SaveLoadPanelProbe hidden"), std::string::npos)
        << view;
}

TEST_F(UIManagerTest, AConfiguredTemplateSuppressesTheStockOneOfItsKind) {
    RegisterPanelTemplate<SaveLoadPanelProbe>("Custom/MySaveLoad");
    RegisterPanelTemplate<SaveLoadPanelProbe>("Kestrova/DefaultUI/SaveLoadMenu");
    RegisterPanelTemplate<TitlePanelProbe>("Kestrova/DefaultUI/TitleMenu");
    // Render mode 0 is the screen space overlay, and the offset of 5 on the template's 10 gives
    // 15.
    Configure(R"({"CustomUI": ["Custom/MySaveLoad"], "SortingOffset": 5, "RenderMode": 0})");
    Start();
    // The configured panel comes first. The stock title panel is still made, since a configured
    // panel replaces only its own kind here.
    EXPECT_EQ(Registered(), (std::vector<std::string>{"MySaveLoad", "TitleMenu"}));
    EXPECT_EQ(Manager().GetUI<ISaveLoadUI>(), Manager().GetUI("MySaveLoad"));
    EXPECT_EQ(Manager().GetUI<ISaveLoadUI>()->SortingOrder(), 15);
    EXPECT_EQ(Manager().GetUI<ISaveLoadUI>()->RenderMode(), pf::canvas::RenderMode::ScreenSpaceOverlay);
}

TEST_F(UIManagerTest, APlainConfiguredPanelSuppressesTheClickThroughPanelSoHidingShowsNone) {
    RegisterPanelTemplate<PlainPanelProbe>("Custom/Plain");
    RegisterDefaultUITemplates();
    Configure(R"({"CustomUI": ["Custom/Plain"]})");
    Start();
    EXPECT_EQ(Registered(),
              (std::vector<std::string>{"Plain", "ConfirmationUI", "LoadingUI", "MovieUI", "VariableInputUI", "Backlog"}))
        << "every stock panel but the click-through one";
    Manager().SetUIVisible(false);
    EXPECT_FALSE(Manager().UIVisible());
    // Hiding works without the click-through panel too, but then Continue stays free, as there is
    // no panel whose tap could bring the UI back.
    EXPECT_FALSE(Input().IsBlocked("Continue"));
}

TEST_F(UIManagerTest, LookupsByClassMatchDerivedClassesInCreationOrder) {
    RegisterPanelTemplate<DerivedPanelProbe>("Custom/Derived");
    RegisterPanelTemplate<PlainPanelProbe>("Custom/Plain");
    Configure(R"({"CustomUI": ["Custom/Derived", "Custom/Plain"]})");
    Start();
    // Both panels match the base class, and the one listed first in the configuration was made
    // first and wins.
    EXPECT_EQ(Manager().GetUI<PlainPanelProbe>(), Manager().GetUI("Derived"));
    EXPECT_EQ(Manager().GetUI<DerivedPanelProbe>(), Manager().GetUI("Derived"));
}

TEST_F(UIManagerTest, TheToggleHidesTheUIBehindABlockingClickThroughPanelAndATapBringsItBack) {
    RegisterDefaultUITemplates();
    Start();
    auto* panel = Manager().GetUI<KestroCommon::ClickThroughPanel>();
    ASSERT_NE(panel, nullptr);
    // Hidden beforehand, so that finding it visible below can be due only to the toggle.
    panel->SetIsVisible(false);
    Input().ToggleUI()->OnStart.Raise(); // the toggle key
    EXPECT_FALSE(Manager().UIVisible());
    EXPECT_TRUE(panel->IsVisible());
    // Continue is held back while the UI is hidden, but ToggleUI has to stay free, or the key
    // could not bring the UI back.
    EXPECT_TRUE(Input().IsBlocked("Continue"));
    EXPECT_FALSE(Input().IsBlocked("Submit"));
    EXPECT_FALSE(Input().IsBlocked("ToggleUI"));

    pf::canvas::PointerEventData tap;
    // The handler is called directly, as a tap on the panel would do: it shows the UI, hides the
    // panel and lifts the block in one go.
    panel->OnPointerClick(tap);
    EXPECT_TRUE(Manager().UIVisible());
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(Input().IsBlocked("Continue"));

    // Hidden twice: still shown, registered once, so one showing lifts it.
    Manager().SetUIVisible(false);
    Manager().SetUIVisible(false);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_TRUE(Input().IsBlocked("Continue"));
    Manager().ToggleUI();
    EXPECT_TRUE(Manager().UIVisible());
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(Input().IsBlocked("Continue"));
}

TEST_F(UIManagerTest, HidingAndShowingTheUISwitchesTheCamerasUIRendering) {
    RegisterDefaultUITemplates();
    Start();
    ASSERT_NE(Camera().UICamera(), nullptr);
    Manager().SetUIVisible(false);
    EXPECT_FALSE(Camera().UICamera()->Enabled());
    Manager().ToggleUI();
    EXPECT_TRUE(Camera().UICamera()->Enabled());
    // The switch is the camera's: set there, the manager and its toggle follow it.
    Camera().SetRenderUI(false);
    // The manager reads the camera's state and does not go by a flag of its own. With such a flag
    // the toggle below would hide the UI instead of showing it.
    EXPECT_FALSE(Manager().UIVisible());
    Manager().ToggleUI();
    EXPECT_TRUE(Camera().RenderUI());
    EXPECT_FALSE(Manager().GetUI<KestroCommon::ClickThroughPanel>()->IsVisible());
}

TEST_F(UIManagerTest, WithoutAUICameraHidingTheUITakesTheManagersLayerOffTheSceneCamera) {
    Configure(R"({"UseUICamera": false})", "CameraConfiguration");
    Configure(R"({"ObjectsLayer": 7})");
    Start();
    // The layer configured for the UI manager reaches the camera manager, which needs it to know
    // which bit to switch.
    EXPECT_EQ(Camera().UILayer(), 7);
    ASSERT_NE(Camera().Camera(), nullptr);
    Manager().SetUIVisible(false);
    // With no UI camera to disable, the scene camera stops drawing layer 7: bit 7 of its mask,
    // value 128, is cleared, and showing the UI sets it again.
    EXPECT_EQ(Camera().Camera()->CullingMask() & (1u << 7), 0u);
    EXPECT_FALSE(Manager().UIVisible());
    Manager().ToggleUI();
    EXPECT_NE(Camera().Camera()->CullingMask() & (1u << 7), 0u);
    EXPECT_TRUE(Manager().UIVisible());
}

TEST_F(UIManagerTest, AUIIsDrawnByTheUICameraElseTheSceneCameraElseNone) {
    RegisterPanelTemplate<TitlePanelProbe>("Kestrova/DefaultUI/TitleMenu");
    RegisterPanelTemplate<PlainPanelProbe>("Custom/Late");
    Start();
    // Instantiated by hand later on, so that panels are made after the cameras they would have
    // used are gone.
    const pf::Template* late = pf::Resources::Load<pf::Template>("Custom/Late");
    ASSERT_NE(Camera().UICamera(), nullptr);
    EXPECT_EQ(Manager().GetUI<ITitleUI>()->RenderCamera(), Camera().UICamera());
    // The UI camera draws layer 5 and nothing else: the mask is 1 << 5 = 32.
    EXPECT_EQ(Camera().UICamera()->CullingMask(), 1u << 5);

    // Destroyed at once and not at the end of the frame, so the next panel already has to fall
    // back to the scene camera.
    pf::DestroyImmediate(Camera().UICamera()->gameObject());
    IManagedUI* second = Manager().InstantiateUITemplate(late);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->RenderCamera(), Camera().Camera());

    pf::DestroyImmediate(Camera().Camera()->gameObject());
    IManagedUI* third = Manager().InstantiateUITemplate(late);
    ASSERT_NE(third, nullptr);
    // With both cameras gone the panel is made all the same, only without a camera.
    EXPECT_EQ(third->RenderCamera(), nullptr);
}

TEST_F(UIManagerTest, WithoutAUICameraAUIIsDrawnByTheSceneCamera) {
    RegisterPanelTemplate<TitlePanelProbe>("Kestrova/DefaultUI/TitleMenu");
    // Here the UI camera is absent from the start by configuration, not destroyed later on.
    Configure(R"({"UseUICamera": false})", "CameraConfiguration");
    Start();
    EXPECT_EQ(Camera().UICamera(), nullptr);
    ASSERT_NE(Camera().Camera(), nullptr);
    EXPECT_EQ(Manager().GetUI<ITitleUI>()->RenderCamera(), Camera().Camera());
}

TEST_F(UIManagerTest, AUIMadeAfterSetRenderModeTakesTheConfiguredModeAndTheNewCamera) {
    RegisterPanelTemplate<PlainPanelProbe>("Custom/Late");
    RegisterPanelTemplate<TitlePanelProbe>("Kestrova/DefaultUI/TitleMenu");
    Start();
    auto* camera = pf::SceneObject::Create("StoryUICamera")->AddComponent<pf::Camera>();
    // Changes the mode and the camera of the panels that exist now.
    Manager().SetRenderMode(pf::canvas::RenderMode::WorldSpace, camera);
    EXPECT_EQ(Manager().GetUI<ITitleUI>()->RenderMode(), pf::canvas::RenderMode::WorldSpace);
    EXPECT_EQ(Manager().GetUI<ITitleUI>()->RenderCamera(), camera);
    IManagedUI* late = Manager().InstantiateUITemplate(pf::Resources::Load<pf::Template>("Custom/Late"));
    ASSERT_NE(late, nullptr);
    // The mode given to SetRenderMode was for the panels of that moment, so a later one takes the
    // configured mode. The camera is remembered and does carry over.
    EXPECT_EQ(late->RenderMode(), pf::canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(late->RenderCamera(), camera);
    EXPECT_EQ(Registered().back(), "Late");
}

TEST_F(UIManagerTest, APanelDestroyedByItsOwnerIsNeverReturnedOrWalked) {
    RegisterPanelTemplate<PlainPanelProbe>("Custom/PrinterPanel");
    RegisterPanelTemplate<PlainPanelProbe>("Custom/Other");
    Start();
    IManagedUI* printer = Manager().InstantiateUITemplate(pf::Resources::Load<pf::Template>("Custom/PrinterPanel"));
    ASSERT_EQ(Manager().GetUI<PlainPanelProbe>(), printer);
    // The object is destroyed behind the manager's back, as an owner of the panel might do it.
    pf::DestroyImmediate(Manager().ManagedUIs().back().SceneObject.Get());
    // The entry stays in the list with its name; the lookups below have to pass over it.
    EXPECT_EQ(Registered(), (std::vector<std::string>{"PrinterPanel"}));
    EXPECT_EQ(Manager().GetUI("PrinterPanel"), nullptr);
    EXPECT_EQ(Manager().GetUI<PlainPanelProbe>(), nullptr);
    // Goes through the entries, the one with the destroyed object included, and must not touch
    // that panel.
    Manager().SetRenderMode(pf::canvas::RenderMode::WorldSpace, nullptr);
    IManagedUI* other = Manager().InstantiateUITemplate(pf::Resources::Load<pf::Template>("Custom/Other"));
    // The dead entry stands before this one in the list, so the search has to go on past it.
    EXPECT_EQ(Manager().GetUI<PlainPanelProbe>(), other);
    Manager().DestroyService();
    EXPECT_TRUE(Manager().ManagedUIs().empty());
}

TEST_F(UIManagerTest, ATemplateWithoutAUIStaysUnregisteredAndOutlivesTheService) {
    pf::RegisterTemplate(
        "Custom/Decoration", [](pf::SceneObject&) {}, pf::TemplateRoot::UI);
    Start();
    EXPECT_EQ(Manager().InstantiateUITemplate(pf::Resources::Load<pf::Template>("Custom/Decoration")), nullptr);
    // The object stays in the scene under the root even though the call gave back null. This
    // reference turns false once its object is destroyed.
    pf::Ref<pf::SceneObject> decoration = Engine::RootObject()->transform()->Find("Decoration")->gameObject();
    ASSERT_TRUE(decoration);
    Manager().DestroyService();
    // A destruction put off to the end of the frame would take effect here, so the object is
    // checked only afterwards.
    engine.Step(0.1f);
    EXPECT_TRUE(decoration);
    // An entry cannot be built without a UI, which is why a plain template never gets into the
    // list.
    EXPECT_THROW(UIManager::ManagedUI("Decoration", decoration.Get(), nullptr), pf::NullReferenceException);
}

TEST_F(UIManagerTest, AFailedPanelStartUpFailsTheEngineStart) {
    RegisterPanelTemplate<TitlePanelProbe>("Kestrova/DefaultUI/TitleMenu");
    RegisterDefaultUITemplates();
    // Set after SetUp has cleared it and before the start, when the panels are initialised.
    failInitialization = true;
    // Start would assert success, so the task itself is taken here. One panel's exception has to
    // travel up and fail the whole engine start.
    pf::Task<void> start = StartEngine();
    EXPECT_TRUE(start.IsFaulted());
}

} // namespace Kestrova::uimanagertest
