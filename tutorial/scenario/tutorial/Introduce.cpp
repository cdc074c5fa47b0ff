/*
 * Keeps a single IntroduceUI screen in static references and lets the introduction jobs take turns
 * with it. The constructor makes the screen, Start passes the job's type and target to ShowType,
 * and Update polls Finished until the screen has been closed. Release drops the screen for every
 * method object at once, and the next one constructed makes a new screen.
 */
#include "tutorial/scenario/tutorial/Introduce.h"

#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "tutorial/scenario/JobContext.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/tutorial/IntroduceUI.h"

namespace Scenario::ScenarioMethods::Tutorial {

Introduce::Introduce() { EnsureScreen(); }

void Introduce::EnsureScreen() {
    // The reference is static, so a second method object reuses the screen of the first.
    if (screen_) return;
    ScenarioManager* manager = ScenarioManager::Instance();
    if (!manager) return;
    pf::SceneObject* made = ZuUIManager::Instance().CreateUI(manager->gameObject(), IntroduceUI::kTemplate);
    if (!made) {
        ZuLogger::LogError(std::string("[Introduce] the template ") + IntroduceUI::kTemplate + " did not load");
        return;
    }
    made->SetName(kScreenName);
    made->transform()->SetLocalScale({1.f, 1.f, 1.f});
    made->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    screenObject_ = pf::Ref<pf::SceneObject>(made);
    screen_ = pf::Ref<IntroduceUI>(made->GetComponent<IntroduceUI>());
    ZuLogger::Debug(made->Name());
    manager->AddManaged(made);
}

IntroduceUI* Introduce::Screen() { return screen_.Get(); }

void Introduce::Start(JobContext& context) {
    IntroduceUI* screen = screen_.Get();
    const std::string type = context.GetValue("type").value_or(std::string());
    if (!screen) {
        ZuLogger::LogError("[Introduce] no introduction screen for " + type);
        return;
    }
    screen->ShowType(type, context.GetValue("target").value_or(std::string()));
}

bool Introduce::Update(JobContext&) {
    // Looked up again on each poll, because the screen can be destroyed after Start.
    IntroduceUI* screen = screen_.Get();
    if (!screen) {
        ZuLogger::LogError("[Introduce] the introduction screen is gone: the step ends");
        return true;
    }
    return screen->Finished();
}

void Introduce::Release() {
    // Destroy needs the object, so it comes before the references are cleared.
    if (pf::SceneObject* object = screenObject_.Get()) pf::Destroy(object);
    screenObject_.Reset();
    screen_.Reset();
}

} // namespace Scenario::ScenarioMethods::Tutorial
