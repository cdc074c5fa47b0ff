// The battle screen's small panels: text alerts, monologues, the clue
// answers, the rest popup, the remembered items and the start weapon and
// equipment offers. Their types and templates, and the slots of the
// failed-reply handling and the search sequence that lead to them.
#include <utility>

#include "battle/session/panels/Ingame_Choices.h"
#include "battle/session/panels/Ingame_GameStartMonologue.h"
#include "battle/session/panels/Ingame_Monologue.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/panels/Ingame_Rest.h"
#include "battle/session/panels/Ingame_StartEquip.h"
#include "battle/session/panels/PanelStartWeapon.h"
#include "battle/session/panels/PanelTextAlert.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/skills/SearchHooks.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/ZuUIComponent.h"

namespace {

void RegisterTypesAndTemplates() {
    RegisterIngamePanel<PanelTextAlert>("PanelTextAlert");
    RegisterIngamePanel<Ingame_Choices>("Ingame_Choices");
    RegisterIngamePanel<Ingame_Rest>("Ingame_Rest");
    RegisterIngamePanel<Ingame_RememberBox>("Ingame_RememberBox");
    RegisterIngamePanel<PanelStartWeapon>("PanelStartWeapon");
    RegisterIngamePanel<Ingame_StartEquip>("Ingame_StartEquip");
    pf::TypeRegistry::Register<StartWeaponView, pf::ScriptBehaviour>("StartWeaponView");
    pf::TypeRegistry::Register<Ingame_Monologue, pf::ScriptBehaviour>("Ingame_Monologue");
    pf::TypeRegistry::Register<Ingame_GameStartMonologue, ZuUIComponent>("Ingame_GameStartMonologue");
    pf::RegisterTemplate("UI/PanelTextAlert", &PanelTextAlert::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI/Ingame_Choices", &Ingame_Choices::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI/Ingame_Rest", &Ingame_Rest::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI/Ingame_RememberBox", &Ingame_RememberBox::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI/PanelStartWeapon", &PanelStartWeapon::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI/Ingame_StartEquip", &Ingame_StartEquip::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI/Ingame_Monologue", &Ingame_Monologue::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI/Ingame_GameStartMonologue", &Ingame_GameStartMonologue::BuildTemplate,
                         pf::TemplateRoot::UI);
}

} // namespace

void RegisterSessionPanels() {
    RegisterTypesAndTemplates();

    // --- What the search sequence shows: monologues and the clue answers ---
    auto& search = dw::SearchHooks::Get();
    search.monologueShowMoveMap = [](int fieldType, float lifeTime) {
        if (Ingame_Monologue* mono = Ingame_Monologue::Instance()) mono->ShowMonologue_MoveMap(fieldType, lifeTime);
    };
    search.monologueShow = [](int type) {
        if (Ingame_Monologue* mono = Ingame_Monologue::Instance()) mono->ShowMonoLogueByType(type);
    };
    search.choicePanelOpen = [](const std::vector<dw::SearchHooks::Question>& questions) {
        Ingame_Choices* choices = Ingame_Choices::inst();
        if (!choices) return;
        // Answers the search leaves out are empty: hidden, doing nothing.
        for (int i = 0; i < Ingame_Choices::kAnswerCount; ++i) {
            const auto* question = i < static_cast<int>(questions.size()) ? &questions[static_cast<std::size_t>(i)] : nullptr;
            choices->SetupClueQuestion(i, question ? question->text : std::string(),
                                       static_cast<Ingame_Choices::ClueType>(question ? question->clueType : 0));
        }
        choices->openPopup();
    };
}
