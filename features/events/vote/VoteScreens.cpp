/*
 * Makes the vote feature's classes known to the engine by name and hands it the functions that
 * build their templates. Everything happens in one pass of a single function, which keeps no state
 * and branches on nothing. Each template's class is registered before the template itself, and the
 * template's name comes from the class's own TEMPLATE_NAME constant. Method entries tie a string
 * to a member function, which is how the string-named events of the animation clips find the code
 * to run. Screens and popups are registered with the UI root; row templates are registered without
 * one.
 */
#include "features/events/vote/VoteScreens.h"

#include "features/events/vote/Award_Master.h"
#include "features/events/vote/Vote_Animation.h"
#include "features/events/vote/ZuUIL_Vote.h"
#include "features/events/vote/ZuUIL_Vote_Item.h"
#include "features/events/vote/ZuUIL_Vote_PreliminaryResultsPopup.h"
#include "features/events/vote/ZuUIL_Vote_Result.h"
#include "features/events/vote/ZuUIL_Vote_Privilege.h"
#include "features/events/vote/ZuUIL_Vote_Ranking.h"
#include "features/events/vote/ZuUIL_Vote_Schedule.h"
#include "features/events/vote/ZuUIL_Vote_Shop.h"
#include "features/events/vote/ZuUIL_Vote_SituationBoard.h"
#include "features/events/vote/ZuUIL_Vote_Voting.h"
#include "features/events/vote/ZuUIL_Vote_Voting_Popup.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

// Adding a screen takes up to three matching entries here: its type, the methods its clips name,
// and its template if it is built on its own. The type name is a plain string, so renaming a class
// does not update it and the compiler will not report a mismatch.
void RegisterVoteScreens() {
    // --- the main screen, its board and rows ---
    pf::TypeRegistry::Register<ZuUIL_Vote>("ZuUIL_Vote");
    pf::TypeRegistry::Register<ZuUIL_Vote_SituationBoard>("ZuUIL_Vote_SituationBoard");
    // The second type argument names the scroll-view row base the class is registered with. In
    // this function every type given that base also has a row template.
    pf::TypeRegistry::Register<ZuUIL_Vote_Item, ZuUIScrollViewItem>("ZuUIL_Vote_Item");
    pf::TypeRegistry::Register<ZuUIL_Vote_Schedule>("ZuUIL_Vote_Schedule");
    pf::TypeRegistry::Register<ZuUIL_Vote_Schedule_Item>("ZuUIL_Vote_Schedule_Item");
    // The builder is passed by address, so this line does not call it; what the template contains
    // is decided in BuildTemplate.
    pf::RegisterTemplate(ZuUIL_Vote::TEMPLATE_NAME, &ZuUIL_Vote::BuildTemplate, pf::TemplateRoot::UI);
    // With no root argument the default applies, as for the other rows, which are not screens
    // under the UI root.
    pf::RegisterTemplate(ZuUIL_Vote_Item::TEMPLATE_NAME, &ZuUIL_Vote_Item::BuildTemplate);
    // --- voting ---
    pf::TypeRegistry::Register<ZuUIL_Vote_Voting>("ZuUIL_Vote_Voting");
    pf::TypeRegistry::Register<ZuUIL_Vote_Voting_Item, ZuUIScrollViewItem>("ZuUIL_Vote_Voting_Item");
    pf::TypeRegistry::Register<ZuUIL_Vote_Voting_Popup>("ZuUIL_Vote_Voting_Popup");
    pf::RegisterTemplate(ZuUIL_Vote_Voting::TEMPLATE_NAME, &ZuUIL_Vote_Voting::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_Vote_Voting_Item::TEMPLATE_NAME, &ZuUIL_Vote_Voting_Item::BuildTemplate);
    pf::RegisterTemplate(ZuUIL_Vote_Voting_Popup::TEMPLATE_NAME, &ZuUIL_Vote_Voting_Popup::BuildTemplate,
                         pf::TemplateRoot::UI);
    // --- a phase's counted standings ---
    pf::TypeRegistry::Register<ZuUIL_Vote_PreliminaryResultsPopup>("ZuUIL_Vote_PreliminaryResultsPopup");
    pf::TypeRegistry::Register<ZuUIL_Vote_PreliminaryResultsPopup_Item, ZuUIScrollViewItem>(
        "ZuUIL_Vote_PreliminaryResultsPopup_Item");
    pf::RegisterTemplate(ZuUIL_Vote_PreliminaryResultsPopup::TEMPLATE_NAME,
                         &ZuUIL_Vote_PreliminaryResultsPopup::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_Vote_PreliminaryResultsPopup_Item::TEMPLATE_NAME,
                         &ZuUIL_Vote_PreliminaryResultsPopup_Item::BuildTemplate);
    // --- the final result show ---
    pf::TypeRegistry::Register<ZuUIL_Vote_Result>("ZuUIL_Vote_Result")
        .Method("votestart", &ZuUIL_Vote_Result::votestart)
        .Method("soundfx", &ZuUIL_Vote_Result::soundfx)
        .Method("loopfx", &ZuUIL_Vote_Result::loopfx)
        .Method("playfx", &ZuUIL_Vote_Result::playfx)
        .Method("playvoice", &ZuUIL_Vote_Result::playvoice)
        .Method("ring", &ZuUIL_Vote_Result::ring)
        .Method("ringring", &ZuUIL_Vote_Result::ringring);
    // This type and the three after it have no Method entries, so this table gives clip events no
    // name to call on them.
    pf::TypeRegistry::Register<ZuUIL_Vote_Result_CharacterItem>("ZuUIL_Vote_Result_CharacterItem");
    pf::TypeRegistry::Register<ZuUIL_Vote_Result_Days>("ZuUIL_Vote_Result_Days");
    pf::TypeRegistry::Register<ZuUIL_Vote_Result_TotalCount>("ZuUIL_Vote_Result_TotalCount");
    pf::TypeRegistry::Register<ZuUIL_Vote_Result_WinnerGraph>("ZuUIL_Vote_Result_WinnerGraph");
    // The shared show clips name their events ring, soundfx, votestart, ringring, playfx and
    // playvoice. An entry above must keep that exact spelling for a clip to reach its method.
    pf::RegisterTemplate(ZuUIL_Vote_Result::TEMPLATE_NAME, &ZuUIL_Vote_Result::BuildTemplate, pf::TemplateRoot::UI);
    // --- the older three-card result panel ---
    Award_Master::RegisterPanelType("Award_Master")
        .Method("votestart", &Award_Master::votestart)
        .Method("soundfx", &Award_Master::soundfx)
        .Method("loopfx", &Award_Master::loopfx)
        .Method("playfx", &Award_Master::playfx)
        .Method("playvoice", &Award_Master::playvoice)
        .Method("ring", &Award_Master::ring)
        .Method("ringring", &Award_Master::ringring)
        .Method("skip", &Award_Master::skip);
    pf::TypeRegistry::Register<Award_Character>("Award_Character");
    pf::TypeRegistry::Register<Award_Days>("Award_Days");
    pf::TypeRegistry::Register<Award_TotalVote>("Award_TotalVote").Method("totalvalue", &Award_TotalVote::totalvalue);
    pf::TypeRegistry::Register<Award_EndGraph>("Award_EndGraph").Method("graphanimation", &Award_EndGraph::graphanimation);
    pf::TypeRegistry::Register<Award_Font>("Award_Font");
    // The older panel binds skip as well as the seven names the final result screen binds, so the
    // two lists have to be edited separately.
    pf::RegisterTemplate(Award_Master::TEMPLATE_NAME, &Award_Master::BuildTemplate, pf::TemplateRoot::UI);
    // --- the single character's reveal ---
    pf::TypeRegistry::Register<Vote_Animation>("Vote_Animation")
        .Method("ChangeFakeCharacter1", &Vote_Animation::ChangeFakeCharacter1)
        .Method("ChangeFakeCharacter2", &Vote_Animation::ChangeFakeCharacter2)
        .Method("SetSelectedCharacter", &Vote_Animation::SetSelectedCharacter)
        .Method("charafill", &Vote_Animation::charafill)
        .Method("charawhite", &Vote_Animation::charawhite)
        .Method("whitebg", &Vote_Animation::whitebg)
        .Method("countvote", &Vote_Animation::countvote)
        .Method("soundplay", &Vote_Animation::soundplay)
        .Method("skip", &Vote_Animation::skip);
    // Each method bound above is named by an event in the Start, Open or Skip clip of
    // VoteAnimController: for example, Open calls charafill at 0 s and countvote at 0.8 s.
    // Dropping an entry cuts that step out of the reveal.
    pf::RegisterTemplate(Vote_Animation::TEMPLATE_NAME, &Vote_Animation::BuildTemplate, pf::TemplateRoot::UI);
    // --- the counted ranking ---
    pf::TypeRegistry::Register<ZuUIL_Vote_Ranking>("ZuUIL_Vote_Ranking");
    pf::TypeRegistry::Register<ZuUIL_Vote_Ranking_Item, ZuUIScrollViewItem>("ZuUIL_Vote_Ranking_Item");
    pf::TypeRegistry::Register<ZuUIL_Vote_Ranking_InfoItem, ZuUIScrollViewItem>("ZuUIL_Vote_Ranking_InfoItem");
    pf::RegisterTemplate(ZuUIL_Vote_Ranking::TEMPLATE_NAME, &ZuUIL_Vote_Ranking::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_Vote_Ranking_Item::TEMPLATE_NAME, &ZuUIL_Vote_Ranking_Item::BuildTemplate);
    pf::RegisterTemplate(ZuUIL_Vote_Ranking_InfoItem::TEMPLATE_NAME, &ZuUIL_Vote_Ranking_InfoItem::BuildTemplate);
    // --- the privileges ---
    pf::TypeRegistry::Register<ZuUIL_Vote_Privilege>("ZuUIL_Vote_Privilege");
    // This item has a row template below but no scroll-view base, whereas the popup's item has
    // both.
    pf::TypeRegistry::Register<ZuUIL_Vote_Privilege_Item>("ZuUIL_Vote_Privilege_Item");
    pf::TypeRegistry::Register<ZuUIL_Vote_Privilege_Popup>("ZuUIL_Vote_Privilege_Popup");
    pf::TypeRegistry::Register<ZuUIL_Vote_Privilege_Popup_Item, ZuUIScrollViewItem>("ZuUIL_Vote_Privilege_Popup_Item");
    pf::RegisterTemplate(ZuUIL_Vote_Privilege::TEMPLATE_NAME, &ZuUIL_Vote_Privilege::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_Vote_Privilege_Item::TEMPLATE_NAME, &ZuUIL_Vote_Privilege_Item::BuildTemplate);
    pf::RegisterTemplate(ZuUIL_Vote_Privilege_Popup::TEMPLATE_NAME, &ZuUIL_Vote_Privilege_Popup::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_Vote_Privilege_Popup_Item::TEMPLATE_NAME, &ZuUIL_Vote_Privilege_Popup_Item::BuildTemplate);
    // --- the shop ---
    pf::TypeRegistry::Register<ZuUIL_Vote_Shop>("ZuUIL_Vote_Shop");
    // The shop has two row types, and both are registered with the scroll-view base and a template
    // of their own.
    pf::TypeRegistry::Register<ZuUIL_Vote_Shop_CategoryItem, ZuUIScrollViewItem>("ZuUIL_Vote_Shop_CategoryItem");
    pf::TypeRegistry::Register<ZuUIL_Vote_Shop_Item, ZuUIScrollViewItem>("ZuUIL_Vote_Shop_Item");
    pf::RegisterTemplate(ZuUIL_Vote_Shop::TEMPLATE_NAME, &ZuUIL_Vote_Shop::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_Vote_Shop_CategoryItem::TEMPLATE_NAME, &ZuUIL_Vote_Shop_CategoryItem::BuildTemplate);
    pf::RegisterTemplate(ZuUIL_Vote_Shop_Item::TEMPLATE_NAME, &ZuUIL_Vote_Shop_Item::BuildTemplate);
}
