/*
 * Registers the research screen, its perk and potential parts, the perk page editor, the editor's
 * selection popup and the family mark. The two parts get a type name but no template, since the
 * screen's own builder creates them as children. Several strings here are one half of a pair whose
 * other half sits in the class that looks the name up, so both have to change together.
 */
#include "lobby/registration/LobbyRegistrationParts.h"
#include "lobby/research/ResearchMark.h"
#include "lobby/research/ZuUIL_Experiment.h"
#include "lobby/research/ZuUIL_Experiment_Perk_Edit.h"
#include "lobby/research/ZuUIL_Experiment_Perk_Edit_Select_Popup.h"
#include "lobby/research/ZuUIL_ExperimentPart_Perk.h"
#include "lobby/research/ZuUIL_ExperimentPart_Potential.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterLobbyResearch() {
    pf::TypeRegistry::Register<ZuUIL_Experiment>("ZuUIL_Experiment");
    pf::TypeRegistry::Register<ZuUIL_ExperimentPart_Perk>("ZuUIL_ExperimentPart_Perk");
    pf::TypeRegistry::Register<ZuUIL_ExperimentPart_Potential>("ZuUIL_ExperimentPart_Potential");
    pf::TypeRegistry::Register<ZuUIL_Experiment_PerkItem>("ZuUIL_Experiment_PerkItem");
    pf::TypeRegistry::Register<ZuUIL_Experiment_PotentialItem>("ZuUIL_Experiment_PotentialItem");
    // The two screens pass TemplateRoot::UI; the items, the popup and the mark leave that argument
    // at its default.
    pf::RegisterTemplate("UIL_Experiment", ZuUIL_Experiment::BuildTemplate, pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<ZuUIL_Experiment_Perk_Edit>("ZuUIL_Experiment_Perk_Edit");
    pf::RegisterTemplate("UIL_Experiment_Perk_Edit", ZuUIL_Experiment_Perk_Edit::BuildTemplate, pf::TemplateRoot::UI);
    // ZuUIL_ExperimentPart_Perk creates its page slots by this same string, held there as
    // kItemTemplate; with a different name here it would get no slots.
    pf::RegisterTemplate("UIL_Experiment_PerkItem", ZuUIL_Experiment_PerkItem::BuildTemplate);
    pf::RegisterTemplate("UIL_Experiment_PotentialItem", ZuUIL_Experiment_PotentialItem::BuildTemplate);
    // The editor's selection popup and its choices; the mark's family clips
    // call its placements by name.
    pf::TypeRegistry::Register<ZuUIL_Experiment_Perk_Edit_Select_Popup>("ZuUIL_Experiment_Perk_Edit_Select_Popup");
    pf::TypeRegistry::Register<ZuUIL_Experiment_Perk_Edit_Select_Item, ZuUIScrollViewItem>(
        "ZuUIL_Experiment_Perk_Edit_Select_Item");
    pf::RegisterTemplate("UIL_Experiment_Perk_Edit_Select_Popup", ZuUIL_Experiment_Perk_Edit_Select_Popup::BuildTemplate);
    pf::RegisterTemplate(ZuUIL_Experiment_Perk_Edit_Select_Popup::kItemTemplate,
                         ZuUIL_Experiment_Perk_Edit_Select_Item::BuildTemplate);
    // Each string must equal the event name that MarkController builds from the family name plus
    // "pos": the clip for "red" fires "redpos". If the two differ, that family's animation plays
    // without placing the drawing.
    pf::TypeRegistry::Register<ResearchMark>("ResearchMark")
        .Method("redpos", &ResearchMark::redpos)
        .Method("bluepos", &ResearchMark::bluepos)
        .Method("purplepos", &ResearchMark::purplepos)
        .Method("greenpos", &ResearchMark::greenpos)
        .Method("pinkpos", &ResearchMark::pinkpos);
    pf::RegisterTemplate(ZuUIL_Experiment_Perk_Edit::kMarkTemplate, ResearchMark::BuildTemplate);
}
