/*
 * Connects the scenario code to the rest of the program through tables of names, factories and
 * callbacks. Method classes go into ScenarioMethodGroups, where a manager later finds them by
 * group; components and templates go into the engine's registries under text names; the result
 * screen, the room exits and the catalogue get callbacks or an object to call. Registering a
 * method class stores a factory without running it: the first object is made when a manager adds
 * the group. RegisterScenario therefore has to run before the first ScenarioManager wakes, or its
 * Init finds no stock group.
 */
#include "tutorial/scenario/ScenarioRegistration.h"

#include <memory>
#include <string>
#include <vector>

#include "battle/facade/IngameActionHooks.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "data/tables/ScenarioDB.h"
#include "data/tables/ScenarioRequestFailures.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "tutorial/scenario/DebugLinkDebugger.h"
#include "tutorial/scenario/MethodLoader.h"
#include "tutorial/scenario/ScenarioLoader.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/UITexturePool.h"
#include "tutorial/scenario/intro/CreateNickname.h"
#include "tutorial/scenario/intro/CreateNicknameUI.h"
#include "tutorial/scenario/intro/GameHookMethods.h"
#include "tutorial/scenario/intro/IntroMethods.h"
#include "tutorial/scenario/intro/IntroUI.h"
#include "tutorial/scenario/intro/SkipUI.h"
#include "tutorial/scenario/methods/EffectMethods.h"
#include "tutorial/scenario/methods/ImageMethods.h"
#include "tutorial/scenario/methods/DialogueMethods.h"
#include "tutorial/scenario/methods/FlowMethods.h"
#include "tutorial/scenario/tutorial/ContextMethods.h"
#include "tutorial/scenario/tutorial/HudControlMethods.h"
#include "tutorial/scenario/tutorial/IngameLoad.h"
#include "tutorial/scenario/tutorial/SearchResultMethod.h"
#include "tutorial/scenario/tutorial/Cursor.h"
#include "tutorial/scenario/tutorial/CursorUI.h"
#include "tutorial/scenario/tutorial/Explain.h"
#include "tutorial/scenario/tutorial/ExplainUI.h"
#include "tutorial/scenario/tutorial/Introduce.h"
#include "tutorial/scenario/tutorial/IntroduceUI.h"
#include "ui/popup/PopUpControl.h"

namespace {

// Shows a catalogue request failure to the player as a popup. It holds no state and looks the
// popup control up at each call, so it can be installed before a popup control exists.
class ScenarioPopups final : public dw::ScenarioRequestFailures {
public:
    void ShowRequestFailure(const std::string& title, const std::string& message) override {
        PopUpControl* popup = PopUpControl::inst();
        // Without a popup control the title and message go to the error log, so the failure still
        // leaves a trace.
        if (!popup) {
            ZuLogger::LogError("[ScenarioInfo.SetClear] no popup for: " + title + " " + message);
            return;
        }
        // A one-button error popup; both button captions are passed all the same, and the last two
        // arguments are left empty.
        popup->CustomSimplePopup(PopUpControl::ButtonCountType::ONE, PopUpControl::PopupTitleType::ERROR, title,
                                 message, "확인", "취소", {}, {});
    }
};

} // namespace

// Within a group the order of the Add calls is the order in which AddMethodGroup registers the
// classes. That matters when two classes give the same id: the earlier one stays registered, the
// later one throws, and the classes after it are not reached. A new class therefore needs an id
// that no other class in its group, or in a group loaded beside it, already uses.
void RegisterScenario() {
    using namespace Scenario;
    // methodLoader has to be in the stock group: Init loads that group by itself, and this method
    // is how scenario text reaches the ".Intro" and ".Tutorial" groups below.
    ScenarioMethodGroups::Add<ScenarioMethods::MethodLoader>(std::string(ScenarioMethodGroups::kBaseGroup));
    {
        using namespace ScenarioMethods;
        // Classes added under this name are usable from a scenario's first element, with no
        // methodLoader before them.
        const std::string base(ScenarioMethodGroups::kBaseGroup);
        ScenarioMethodGroups::Add<Img>(base);
        ScenarioMethodGroups::Add<ImgAlpha>(base);
        ScenarioMethodGroups::Add<ImgColor>(base);
        ScenarioMethodGroups::Add<ImgMove>(base);
        ScenarioMethodGroups::Add<ImgRotate>(base);
        ScenarioMethodGroups::Add<ImgSize>(base);
        ScenarioMethodGroups::Add<Noise>(base);
        ScenarioMethodGroups::Add<FadeIn>(base);
        ScenarioMethodGroups::Add<FadeOut>(base);
        ScenarioMethodGroups::Add<FogAlpha>(base);
        ScenarioMethodGroups::Add<FogColor>(base);
        ScenarioMethodGroups::Add<Shake>(base);
        ScenarioMethodGroups::Add<Door>(base);
        ScenarioMethodGroups::Add<Bgm>(base);
        ScenarioMethodGroups::Add<BgmOff>(base);
        ScenarioMethodGroups::Add<Se>(base);
        // With the namespace written out, a type of the same name visible from another namespace
        // cannot make the call ambiguous.
        ScenarioMethodGroups::Add<ScenarioMethods::Wait>(base);
        ScenarioMethodGroups::Add<ScenarioMethods::Sync>(base);
        ScenarioMethodGroups::Add<ScenarioMethods::Switch>(base);
        ScenarioMethodGroups::Add<ScenarioMethods::Condition>(base);
        ScenarioMethodGroups::Add<ScenarioMethods::Loop>(base);
        ScenarioMethodGroups::Add<ScenarioMethods::Parallel>(base);
        ScenarioMethodGroups::Add<ScenarioMethods::End>(base);
        ScenarioMethodGroups::Add<ScenarioMethods::ScenarioLoad>(base);
        ScenarioMethodGroups::Add<ScenarioMethods::SceneLoad>(base);
        ScenarioMethodGroups::Add<ScenarioMethods::Dialogue>(base);
        ScenarioMethodGroups::Add<ScenarioMethods::Conversation>(base);
        ScenarioMethodGroups::Add<ScenarioMethods::Choice>(base);
        // --- the game hooks: skip button, back key, title card, battle end, analytics ---
        ScenarioMethodGroups::Add<ScenarioMethods::Skip>(base);
        ScenarioMethodGroups::Add<ScenarioMethods::KeyControl>(base);
        ScenarioMethodGroups::Add<ScenarioMethods::IntroControl>(base);
        ScenarioMethodGroups::Add<ScenarioMethods::GameResult>(base);
        ScenarioMethodGroups::Add<ScenarioMethods::EventTracker>(base);
    }
    // --- the intro's group: caption, map, supporter, nickname ---
    {
        using namespace ScenarioMethods;
        // Scenario text can use this group once a methodLoader element with `namespace` "Intro"
        // has run; before that, CreateMethod throws pf::KeyNotFoundException for these ids.
        // kBaseGroup is a string_view, hence the conversion to std::string before the suffix is
        // joined.
        const std::string intro = std::string(ScenarioMethodGroups::kBaseGroup) + ".Intro";
        ScenarioMethodGroups::Add<EffectText>(intro);
        ScenarioMethodGroups::Add<MiniMap>(intro);
        ScenarioMethodGroups::Add<SupporterZuzed>(intro);
        ScenarioMethodGroups::Add<CreateNickname>(intro);
        // Template names are plain text that the compiler does not check against the places using
        // them, so a rename has to be made on both sides. Upper and lower case differ from name to
        // name, as in "intro_MiniMap" and "EffectLabel".
        pf::RegisterTemplate("EffectLabel", &IntroTemplates::BuildEffectLabel, pf::TemplateRoot::UI);
        pf::RegisterTemplate("intro_MiniMap", &IntroTemplates::BuildMiniMap, pf::TemplateRoot::UI);
        pf::RegisterTemplate("SupporterZuzed", &IntroTemplates::BuildSupporterZuzed, pf::TemplateRoot::UI);
        pf::RegisterTemplate("CreateNicknameUI", &CreateNicknameUI::BuildTemplate, pf::TemplateRoot::UI);
        // The type is registered under a text name too, here with the prefix "Scenario."; renaming
        // the C++ class does not change that string.
        pf::TypeRegistry::Register<SkipUI>("Scenario.SkipUI");
        pf::TypeRegistry::Register<IntroUI>("Scenario.IntroUI");
        pf::TypeRegistry::Register<CreateNicknameUI>("Scenario.CreateNicknameUI");
    }

    // --- the group "Tutorial": the scripted battle's state, searches and HUD ---
    {
        using namespace ScenarioMethods::Tutorial;
        // This name is built again further down, and both blocks fill the same group: the nine
        // classes here come first, then the four of the later block, and one methodLoader element
        // with `namespace` "Tutorial" loads all thirteen.
        const std::string tutorial = std::string(ScenarioMethodGroups::kBaseGroup) + ".Tutorial";
        ScenarioMethodGroups::Add<ActionLog>(tutorial);
        ScenarioMethodGroups::Add<ClickBlock>(tutorial);
        ScenarioMethodGroups::Add<ContextWait>(tutorial);
        ScenarioMethodGroups::Add<FieldTimer>(tutorial);
        ScenarioMethodGroups::Add<IngameContextControl>(tutorial);
        ScenarioMethodGroups::Add<IngameLoad>(tutorial);
        ScenarioMethodGroups::Add<ScenarioMethods::Tutorial::SearchResult>(tutorial);
        ScenarioMethodGroups::Add<IngameUIControl>(tutorial);
        ScenarioMethodGroups::Add<TutoAssertEffect>(tutorial);
        pf::TypeRegistry::Register<AssertUI>("Scenario.AssertUI");
        // In these two calls the builder belongs to the method class itself, not to a separate UI
        // component.
        pf::RegisterTemplate("ClickBlock", &ClickBlock::BuildTemplate, pf::TemplateRoot::UI);
        pf::RegisterTemplate("Assert", &TutoAssertEffect::BuildTemplate, pf::TemplateRoot::UI);
    }

    // These components are registered whichever method groups a scenario loads, since type
    // registration is separate from the method registry.
    pf::TypeRegistry::Register<ScenarioManager>("Scenario.ScenarioManager");
    pf::TypeRegistry::Register<UITexturePool>("Scenario.UITexturePool");
    pf::TypeRegistry::Register<ScreenCapture>("Scenario.ScreenCapture");
    pf::TypeRegistry::Register<FadeUI>("Scenario.FadeUI");
    pf::TypeRegistry::Register<FogUI>("Scenario.FogUI");
    pf::TypeRegistry::Register<DialogueUI>("Scenario.DialogueUI");
    pf::TypeRegistry::Register<ConversationUI>("Scenario.ConversationUI");
    pf::TypeRegistry::Register<ChoiceUI>("Scenario.ChoiceUI");
    // --- the development aids a scene may carry: the debug link and the XML test player ---
    pf::TypeRegistry::Register<ScenarioDebugger>("Scenario.ScenarioDebugger");
    pf::TypeRegistry::Register<ScenarioTest>("Scenario.ScenarioTest");

    // --- the tutorial cursor, explanation boxes and HUD introduction ---
    {
        using namespace ScenarioMethods::Tutorial;
        // Must stay the same text as in the earlier Tutorial block; a different spelling would
        // make a second group that `namespace` "Tutorial" does not load.
        const std::string tutorial = std::string(ScenarioMethodGroups::kBaseGroup) + ".Tutorial";
        ScenarioMethodGroups::Add<Cursor>(tutorial);
        ScenarioMethodGroups::Add<Explain>(tutorial);
        ScenarioMethodGroups::Add<Advice>(tutorial);
        ScenarioMethodGroups::Add<Introduce>(tutorial);
        pf::TypeRegistry::Register<CursorUI>("Scenario.CursorUI");
        pf::TypeRegistry::Register<ExplainUI>("Scenario.ExplainUI");
        pf::TypeRegistry::Register<AdviceUI>("Scenario.AdviceUI");
        pf::TypeRegistry::Register<IntroduceUI>("Scenario.IntroduceUI");
        // The name comes from the component's own kTemplate constant, so code that uses the
        // constant follows a change of the text.
        pf::RegisterTemplate(CursorUI::kTemplate, &CursorUI::BuildTemplate, pf::TemplateRoot::UI);
        pf::RegisterTemplate(ExplainUI::kTemplate, &ExplainUI::BuildTemplate, pf::TemplateRoot::UI);
        pf::RegisterTemplate(AdviceUI::kTemplate, &AdviceUI::BuildTemplate, pf::TemplateRoot::UI);
        pf::RegisterTemplate(IntroduceUI::kTemplate, &IntroduceUI::BuildTemplate, pf::TemplateRoot::UI);
    }

    // --- the battle's result screen and room exits: the scenarios just played ---
    ResultScreenHooks& result = ResultScreenHooks::Get();
    // Gives the result screen a list of its own with just the id and goal of each record, in the
    // loader's order. The records are dereferenced unchecked, which relies on AddScenario refusing
    // null.
    result.scenarioLoaderGetScenarioData = [] {
        std::vector<ResultScenario> played;
        for (const std::shared_ptr<ScenarioInfo>& info : ScenarioLoader::Instance().GetScenarioData())
            played.push_back({info->id, info->goal});
        return played;
    };
    // The id is looked up when the hook is called, so a scenario has to be marked cleared before
    // the loader is emptied; afterwards the call just logs an error.
    result.scenarioInfoSetClear = [](const std::string& id) {
        if (const std::shared_ptr<ScenarioInfo> info = ScenarioLoader::Instance().Find(id))
            info->SetClear();
        else
            ZuLogger::LogError("[ScenarioInfo.SetClear] the scenario " + id + " is not loaded");
    };
    // The lambda captures nothing and asks for the loader when it runs, so it holds no pointer
    // that could go stale. Clearing drops the loader's references; a record that someone else
    // still holds stays alive.
    dw::IngameActionHooks::Get().scenarioLoaderClear = [] { ScenarioLoader::Instance().Clear(); };

    // --- the catalogue: a failed task-list refresh ---
    dw::SetRole<dw::ScenarioRequestFailures>(std::make_unique<ScenarioPopups>());
}
