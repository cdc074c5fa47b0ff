#include "app/GameScenes.h"

#include <string>

#include "battle/presentation/DoorAnimationManager.h"
#include "battle/presentation/IntroEffect.h"
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/session/BattleSceneBuild.h"
#include "battle/session/state/Ingame.h"
#include "core/app/GameSceneTypes.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "features/spectator/core/SpectatorUIManager.h"
#include "features/spectator/views/SpectatorViewsRegistration.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/DevConsole.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "startup/StartSceneBuild.h"
#include "story/commands/mode/ZovuzaStoryTool.h"
#include "tutorial/scenario/ScenarioRoot.h"
#include "ui/UiRegistration.h"

namespace app {

namespace {

// The prologue scene's root: the scripted battle on it belongs to the
// tutorial, which the tutorial manager finds by this scene; the root only
// says, once, that the scene was reached.
class TutorialSceneRoot : public pf::ScriptBehaviour {
public:
    void Start() override { ZuLogger::Log("PrologueTutorial: tutorial root started"); }
};

// The battle scene of a scripted battle with no server: the HUD and the
// panels, the area picture and the effect layer, but no battle intro, which
// would wait for the server's players. Its door is the current door at once,
// as the intro would make it.
void BuildScriptedBattle(pf::Scene& scene) {
    BuildBattleScene(scene);
    if (pf::SceneObject* camera = pf::SceneObject::FindWithTag("MainCamera"))
        if (pf::Transform* door = camera->transform()->Find("Ingame_Door"))
            if (auto* manager = door->gameObject()->GetComponent<DoorAnimationManager>())
                DoorAnimationManager::set_inst(manager);
    BuildBackgroundObjects();
}

void BuildPrologueScene(pf::Scene& scene) {
    BuildScriptedBattle(scene);
    pf::SceneObject::CreateWith<TutorialSceneRoot>("TutorialRoot");
}

// The controls the scenario's pointer taps, each at the marker the scenario
// names its place by: the pointer hands its tap on by screen point, at the
// marker. The island map lays its areas apart itself, and the pointer goes
// to the lighthouse where the map shows it.
struct PointedControl {
    const char* marker; // the scenario's marker of its place
    const char* path;   // below the battle camera
};
constexpr PointedControl kPointedControls[] = {
    {"fieldBtn1", "Ingame_Basic/FieldCommand/Button_01"},
    {"rest", "Ingame_Basic/FieldCommand/Button_02"},
    {"attack", "Ingame_Basic/CombatCommand/Button_01"},
    {"inven", "Ingame_Basic/Inventory"},
};
// The field panel's other buttons go aside, off the search area in the
// middle, where the pointer taps the search.
constexpr const char* kAsideControls[] = {"Ingame_Basic/FieldCommand/Buttons", "Ingame_Basic/FieldCommand/Skill",
                                          "Ingame_Basic/FieldCommand/Potential"};
constexpr pf::Vector3 kAside{-250.f, -300.f, 0.f};

void PlacePointedControls(pf::SceneObject& camera) {
    pf::Transform* view = camera.transform();
    pf::Transform* markers = view->Find("Scenario/ObjectPosition");
    for (const PointedControl& control : kPointedControls) {
        pf::Transform* part = view->Find(control.path);
        if (!part) continue;
        if (pf::Transform* marker = markers ? markers->Find(control.marker) : nullptr)
            part->SetPosition(marker->Position());
    }
    for (const char* path : kAsideControls)
        if (pf::Transform* part = view->Find(path)) part->SetLocalPosition(kAside);
}

// The scenario-driven battle (a scenario's sceneLoad of the battle scene,
// with the scenario state in place of a server's): the scripted battle, and
// the interpreter beside the door, which plays the queued scenarios.
void BuildScenarioBattleScene(pf::Scene& scene) {
    BuildScriptedBattle(scene);
    pf::SceneObject* camera = pf::SceneObject::FindWithTag("MainCamera");
    if (!camera) {
        Scenario::BuildScenarioRoot(*pf::SceneObject::Create("ScenarioBattle"));
        return;
    }
    Scenario::BuildScenarioRoot(*camera);
    PlacePointedControls(*camera);
}

// The spectator's scene: a main camera the spectator's views and the battle
// panels hang under, the door the log poller counts down on (the current
// door at once), and the spectator's UI root. The views and the poller's
// start come with the spectator's bar.
void BuildObserverScene(pf::Scene&) {
    pf::SceneObject* uiRoot = pf::SceneObject::Create("UI_Root");
    pf::SceneObject* camera = BuildUiRoot(*uiRoot);
    ZuUIManager::Instance().set_p_goUIRoot(uiRoot);
    if (const auto* door = pf::Resources::Load<pf::Template>("UI/Ingame_Door")) {
        pf::SceneObject* object = pf::BuildTemplate(door, camera);
        object->SetName("Ingame_Door");
        if (auto* manager = object->GetComponent<DoorAnimationManager>()) DoorAnimationManager::set_inst(manager);
    } else {
        ZuLogger::LogError("[Observer] the template UI/Ingame_Door is not registered");
    }
    SpectatorUIManager::BuildTemplate(*pf::CreateChild(*camera, "SpectatorUIManager", pf::TemplateRoot::UI));
    // The bar among the views starts the spectating once the scene runs.
    BuildSpectatorViews(*camera);
}

std::string NameOf(ZuE_GAMESCENE_TYPE type) { return PfEnumTable(type).ToString(type); }

// The story writers' scene, past the game's numbers: the story tool's menu
// and its player, and nothing of the game.
constexpr int kStoryToolSceneIndex = 9;
constexpr const char* kStoryToolSceneName = "StoryTool";

void BuildStoryToolScene(pf::Scene&) {
    if (const auto* tool = pf::Resources::Load<pf::Template>(ZovuzaStoryTool::TemplatePath)) {
        pf::BuildTemplate(tool)->SetName("ZovuzaStoryTool");
    } else {
        ZuLogger::LogError(std::string("[StoryTool] the template ") + ZovuzaStoryTool::TemplatePath +
                           " is not registered");
    }
}

// Only a development build has the writers' scene, and the console's
// "storytool" opens it as the console's other commands open their panels:
// over the scene that runs, which the console needs a story engine in, so
// unloading that scene would end the story and take the game elsewhere.
void RegisterStoryToolScene() {
    if (!pf::Application::IsDevelopmentBuild()) return;
    pf::SceneManager::RegisterScene(kStoryToolSceneIndex, kStoryToolSceneName, BuildStoryToolScene);
    pf::DevConsole::RegisterCommand(
        "storytool",
        [](const std::string&) {
            if (pf::SceneManager::GetSceneByName(kStoryToolSceneName)) return; // open already
            pf::SceneManager::LoadScene(kStoryToolSceneName, pf::LoadSceneMode::Additive);
        },
        "open the story tool's scene");
}

} // namespace

void RegisterGameScenes() {
    using Scene = ZuE_GAMESCENE_TYPE;
    pf::SceneManager::RegisterScene(static_cast<int>(Scene::StartScene), NameOf(Scene::StartScene), BuildStartScene);
    // The lobby scene is the lobby's own (RegisterLobbyStartUp).
    pf::SceneManager::RegisterScene(static_cast<int>(Scene::Ingame), NameOf(Scene::Ingame), [](pf::Scene& scene) {
        // A scenario's battle (its session made before the scene change) is
        // played by the interpreter beside the HUD, with no intro.
        if (const Ingame* session = Ingame::inst(); session && session->p_isScenario()) {
            BuildScenarioBattleScene(scene);
            return;
        }
        BuildBattleScene(scene);
        // The intro finds the door beside it, under the main camera, and its
        // shade below it; the shade covers the screen until the intro fades it.
        pf::SceneObject* camera = pf::SceneObject::FindWithTag("MainCamera");
        pf::SceneObject* intro = camera ? pf::CreateChild(*camera, "IntroEffect", pf::TemplateRoot::UI)
                                        : pf::SceneObject::Create("IntroEffect");
        pf::CreateChild(*intro, "Spr_Shade", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>()->SetAlpha(1.f);
        intro->AddComponent<IntroEffect>();
        // --- the area picture and the effect layer ---
        BuildBackgroundObjects();
    });
    // The season-pass stories' scene: only a root of its own; the story engine
    // makes its root object there when the story starts.
    pf::SceneManager::RegisterScene(static_cast<int>(Scene::ZovuzaStory), NameOf(Scene::ZovuzaStory),
                                    [](pf::Scene&) { pf::SceneObject::Create("ZovuzaStoryRoot"); });
    pf::SceneManager::RegisterScene(static_cast<int>(Scene::PrologueTutorial), NameOf(Scene::PrologueTutorial),
                                    BuildPrologueScene);
    pf::SceneManager::RegisterScene(static_cast<int>(Scene::Observer), NameOf(Scene::Observer), BuildObserverScene);
    // --- the expedition scene ---
    pf::SceneManager::RegisterScene(static_cast<int>(Scene::PvE), NameOf(Scene::PvE), BuildExpeditionScene);
    RegisterStoryToolScene();
}

} // namespace app
