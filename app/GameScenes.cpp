#include "app/GameScenes.h"

#include <string>

#include "battle/presentation/IntroEffect.h"
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/session/BattleSceneBuild.h"
#include "core/app/GameSceneTypes.h"
#include "core/log/ZuLogger.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Sprite.h"
#include "startup/StartSceneBuild.h"

namespace app {

namespace {

// Stands in for a scene's root until its subsystem brings the real one: it
// only says, once, that the scene was reached.
class TutorialSceneRoot : public pf::ScriptBehaviour {
public:
    void Start() override { ZuLogger::Log("PrologueTutorial: tutorial root started"); }
};

std::string NameOf(ZuE_GAMESCENE_TYPE type) { return PfEnumTable(type).ToString(type); }

} // namespace

void RegisterGameScenes() {
    using Scene = ZuE_GAMESCENE_TYPE;
    pf::SceneManager::RegisterScene(static_cast<int>(Scene::StartScene), NameOf(Scene::StartScene), BuildStartScene);
    // The lobby scene is the lobby's own (RegisterLobbyStartUp).
    pf::SceneManager::RegisterScene(static_cast<int>(Scene::Ingame), NameOf(Scene::Ingame), [](pf::Scene& scene) {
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
                                    [](pf::Scene&) { pf::SceneObject::CreateWith<TutorialSceneRoot>("TutorialRoot"); });
    // --- the expedition scene ---
    pf::SceneManager::RegisterScene(static_cast<int>(Scene::PvE), NameOf(Scene::PvE), BuildExpeditionScene);
}

} // namespace app
