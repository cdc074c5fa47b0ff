/*
 * Registers the item-change popup, the row and skill item classes and the bag row with the
 * engine's type registry, each under a string equal to its class name and with its base class, so
 * that they can be looked up by name.
 */
#include "expedition/explore/search/FindsRegistration.h"

#include <utility>

#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/search/ZuUIP_SearchUI.h"
#include "expedition/explore/search/ZuUIP_Search_AlliancePopupUI.h"
#include "expedition/explore/search/ZuUIP_Search_BagUI.h"
#include "expedition/explore/search/ZuUIP_Search_FoundItemRows.h"
#include "expedition/explore/search/ZuUIP_Search_ItemChangePopup.h"
#include "platform/engine/TypeRegistry.h"

void RegisterSearchFinds() {
    pf::TypeRegistry::Register<Duskwarden::PvE::ZuUIP_Search_ItemChangePopup, ZuUIComponent>(
        "ZuUIP_Search_ItemChangePopup");
    pf::TypeRegistry::Register<Duskwarden::PvE::ZuUIP_Search_ItemSelect_ItemUI, ZuUIComponent>(
        "ZuUIP_Search_ItemSelect_ItemUI");
    pf::TypeRegistry::Register<Duskwarden::PvE::ZuUIP_Search_SelectedItem_HighRankItemUI, ZuUIComponent>(
        "ZuUIP_Search_SelectedItem_HighRankItemUI");
    pf::TypeRegistry::Register<Duskwarden::PvE::ZuUIP_Search_AlliancePopupUI_SkillItem, ZuUIComponent>(
        "ZuUIP_Search_AlliancePopupUI_SkillItem");
    // The bag row names ZuUIScrollViewItem as its base where the others name ZuUIComponent,
    // because it is an item of a scroll view.
    pf::TypeRegistry::Register<Duskwarden::PvE::ZuUIP_Search_BagItem, ZuUIScrollViewItem>("ZuUIP_Search_BagItem");
}
