/*
 * Makes the lobby's scripted tutorials available under two names each: a component type, entered
 * as a kind of ZuTutorialUI, and the UI template that builds it. The research tutorial brings its
 * own template builder, while the other guides share BuildGuide, instantiated once for each class.
 */
#include "tutorial/scripted/ScriptedTutorials.h"

#include "core/app/Roles.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Panel.h"
#include "tutorial/scripted/TutorialLobbyScreens.h"
#include "tutorial/scripted/ZuTutorialUI_AdvancedGuides.h"
#include "tutorial/scripted/ZuTutorialUI_FeatureGuides.h"
#include "tutorial/scripted/ZuTutorialUI_Research.h"

namespace {

// A guide's template: its panel, the step root and, last (it wakes once its
// children exist), the guide's component.
template <class T>
void BuildGuide(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    pf::CreateChild(root, "StepObject", pf::TemplateRoot::UI);
    root.AddComponent<T>();
}

// A guide needs both strings: one names the component class, the other the object that carries it.
// The builder is passed as a function pointer with T already fixed, so the template
// "TutorialUI_PVEGuide" gets a ZuTutorialUI_PVEGuide and no other guide.
template <class T>
void RegisterGuide(const char* type, const char* templateName) {
    pf::TypeRegistry::Register<T, ZuTutorialUI>(type);
    pf::RegisterTemplate(templateName, &BuildGuide<T>, pf::TemplateRoot::UI);
}

} // namespace

void RegisterScriptedLobbyTutorials() {
    // The nickname-ticket guide asks for this role in its third step and ends early when nobody
    // plays it.
    dw::ExpectRole<dw::TutorialLobbyScreens>("dw::TutorialLobbyScreens");
    pf::TypeRegistry::Register<ZuTutorialUI_Research, ZuTutorialUI>("ZuTutorialUI_Research");
    pf::RegisterTemplate("TutorialUI_Research", &ZuTutorialUI_Research::BuildTemplate, pf::TemplateRoot::UI);
    RegisterGuide<ZuTutorialUI_Advanced_FirstClassGuide>("ZuTutorialUI_Advanced_FirstClassGuide",
                                                         "TutorialUI_Advanced_FirstClassGuide");
    RegisterGuide<ZuTutorialUI_Advanced_SecondClassGuide>("ZuTutorialUI_Advanced_SecondClassGuide",
                                                          "TutorialUI_Advanced_SecondClassGuide");
    RegisterGuide<ZuTutorialUI_NickNameItemGuide>("ZuTutorialUI_NickNameItemGuide", "TutorialUI_NickNameItemGuide");
    RegisterGuide<ZuTutorialUI_PVEGuide>("ZuTutorialUI_PVEGuide", "TutorialUI_PVEGuide");
    RegisterGuide<ZuTutorialUI_CombatTrainingGuide>("ZuTutorialUI_CombatTrainingGuide",
                                                    "TutorialUI_CombatTrainingGuide");
}
