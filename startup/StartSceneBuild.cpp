#include "startup/StartSceneBuild.h"

#include <string>

#include "core/log/ZuLogger.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "startup/ZuStartSceneObject.h"
#include "startup/ZuUIS_ProgressMessage.h"
#include "startup/ZuUIS_AccessTerms.h"
#include "startup/ZuUIS_StartSceneUI.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIG_Loading.h"

namespace {

constexpr const char* kStartGameText = "StartGameText";

// The child, made from the template of that name when one is registered
// (the start scene's overlays share the global screens' trees), else empty.
pf::SceneObject* ChildFromTemplate(pf::SceneObject& root, const std::string& childName,
                                   const std::string& templateName) {
    if (const auto* source = pf::Resources::Load<pf::Template>(templateName)) {
        pf::SceneObject* child = pf::BuildTemplate(source, &root);
        child->SetName(childName);
        return child;
    }
    return pf::CreateChild(root, childName, pf::TemplateRoot::UI);
}

void AddByName(pf::SceneObject& object, const char* className) {
    if (!object.AddComponent(className))
        ZuLogger::LogWarning(std::string("[BuildStartScreen] no component type ") + className + " for " +
                             object.Name());
}

} // namespace

void BuildStartScreen(pf::SceneObject& root) {
    using Screen = ZuUIS_StartSceneUI;
    pf::CreateChild(root, Screen::kStateLabel, pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, Screen::kGameVersionLabel, pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::SceneObject* bar = pf::CreateChild(root, Screen::kProgressBar, pf::TemplateRoot::UI);
    bar->AddComponent<pf::ui::Slider>();
    pf::CreateChild(*bar, Screen::kProgressLabel, pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(*bar, Screen::kDownMessageLabel, pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();

    pf::SceneObject* progress = pf::CreateChild(root, "ProgressMessage", pf::TemplateRoot::UI);
    pf::CreateChild(*progress, "ProgressMessage_Label", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(*progress, "ProgressLoading_Label", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    progress->AddComponent<ZuUIS_ProgressMessage>();

    // The boxes come with their steps; their classes are found by name.
    pf::SceneObject* terms = pf::CreateChild(root, Screen::kAccessTerms, pf::TemplateRoot::UI);
    BuildAccessTermsBox(*terms);
    AddByName(*terms, "ZuUIS_AccessTerms");
    AddByName(*pf::CreateChild(root, Screen::kSelectBox, pf::TemplateRoot::UI), "ZuUIS_MobTechLoginBox_SelectBox");
    AddByName(*pf::CreateChild(root, Screen::kInputSMSBox, pf::TemplateRoot::UI),
              "ZuUIS_MobTechLoginBox_InputSMSBox");

    // The start scene's own overlays, which the UI manager hands out while
    // the scene is loaded.
    pf::SceneObject* loading = ChildFromTemplate(root, "UIS_Loading", "UIG_Loading");
    if (!loading->GetComponent<ZuUIG_Loading>()) loading->AddComponent<ZuUIG_Loading>();
    ChildFromTemplate(root, "UIS_MessageBox", "UIS_MessageBox");
    ChildFromTemplate(root, "UIS_FadeInOut", "UIG_FadeInOut");

    for (const Screen::StepChild& step : Screen::kFullQueue)
        AddByName(*pf::CreateChild(root, step.childName), step.className);

    // The start texts the scene carries: the text asset "StartGameText"
    // when the build has one (without it the start-up shows keys until the
    // game texts load).
    ZuUIS_StartSceneUI* screen = root.AddComponent<ZuUIS_StartSceneUI>();
    screen->_startGameText = pf::Resources::Load<pf::TextAsset>(kStartGameText);
}

void BuildStartScene(pf::Scene& /*scene*/) {
    pf::SceneObject::CreateWith<ZuStartSceneObject>("StartSceneObject");
    pf::SceneObject* uiRoot = pf::SceneObject::Create("UI_Root");
    // The player answers the start-up's boxes (the terms, the sign-in
    // choice, the SMS form) with a finger: the root's camera reads them.
    BuildUiRoot(*uiRoot);
    if (const auto* screen = pf::Resources::Load<pf::Template>("UIS_StartSceneUI"))
        pf::BuildTemplate(screen, uiRoot)->SetName("UIS_StartSceneUI");
    else
        ZuLogger::LogError("[BuildStartScene] the template UIS_StartSceneUI is not registered");
}
