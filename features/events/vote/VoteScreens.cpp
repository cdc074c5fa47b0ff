#include "features/events/vote/VoteScreens.h"

#include "features/events/vote/ZuUIL_Vote.h"
#include "features/events/vote/ZuUIL_Vote_Item.h"
#include "features/events/vote/ZuUIL_Vote_PreliminaryResultsPopup.h"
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

void RegisterVoteScreens() {
    // --- the main screen, its board and rows ---
    pf::TypeRegistry::Register<ZuUIL_Vote>("ZuUIL_Vote");
    pf::TypeRegistry::Register<ZuUIL_Vote_SituationBoard>("ZuUIL_Vote_SituationBoard");
    pf::TypeRegistry::Register<ZuUIL_Vote_Item, ZuUIScrollViewItem>("ZuUIL_Vote_Item");
    pf::TypeRegistry::Register<ZuUIL_Vote_Schedule>("ZuUIL_Vote_Schedule");
    pf::TypeRegistry::Register<ZuUIL_Vote_Schedule_Item>("ZuUIL_Vote_Schedule_Item");
    pf::RegisterTemplate(ZuUIL_Vote::TEMPLATE_NAME, &ZuUIL_Vote::BuildTemplate, pf::TemplateRoot::UI);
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
    // --- the counted ranking ---
    pf::TypeRegistry::Register<ZuUIL_Vote_Ranking>("ZuUIL_Vote_Ranking");
    pf::TypeRegistry::Register<ZuUIL_Vote_Ranking_Item, ZuUIScrollViewItem>("ZuUIL_Vote_Ranking_Item");
    pf::TypeRegistry::Register<ZuUIL_Vote_Ranking_InfoItem, ZuUIScrollViewItem>("ZuUIL_Vote_Ranking_InfoItem");
    pf::RegisterTemplate(ZuUIL_Vote_Ranking::TEMPLATE_NAME, &ZuUIL_Vote_Ranking::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_Vote_Ranking_Item::TEMPLATE_NAME, &ZuUIL_Vote_Ranking_Item::BuildTemplate);
    pf::RegisterTemplate(ZuUIL_Vote_Ranking_InfoItem::TEMPLATE_NAME, &ZuUIL_Vote_Ranking_InfoItem::BuildTemplate);
    // --- the privileges ---
    pf::TypeRegistry::Register<ZuUIL_Vote_Privilege>("ZuUIL_Vote_Privilege");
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
    pf::TypeRegistry::Register<ZuUIL_Vote_Shop_CategoryItem, ZuUIScrollViewItem>("ZuUIL_Vote_Shop_CategoryItem");
    pf::TypeRegistry::Register<ZuUIL_Vote_Shop_Item, ZuUIScrollViewItem>("ZuUIL_Vote_Shop_Item");
    pf::RegisterTemplate(ZuUIL_Vote_Shop::TEMPLATE_NAME, &ZuUIL_Vote_Shop::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_Vote_Shop_CategoryItem::TEMPLATE_NAME, &ZuUIL_Vote_Shop_CategoryItem::BuildTemplate);
    pf::RegisterTemplate(ZuUIL_Vote_Shop_Item::TEMPLATE_NAME, &ZuUIL_Vote_Shop_Item::BuildTemplate);
}
