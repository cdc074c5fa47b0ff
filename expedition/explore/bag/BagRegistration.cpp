/*
 * Makes the bag popup, its two kinds of list row and the developer unit panel known to the engine
 * by name. The popup and its rows also register the functions that build their object trees, under
 * the same TEMPLATE constants the popup passes to its scroll views. The unit panel gets type names
 * only, with no template.
 */
#include "expedition/explore/bag/BagRegistration.h"

#include "expedition/explore/admin/ZuUIP_AdminUnit.h"
#include "expedition/explore/bag/ZuUIP_Expedition_BagPopUp.h"
#include "expedition/explore/bag/ZuUIP_Expedition_BagPopUp_TopItem.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

void RegisterExpeditionBag() {
    using namespace Duskwarden::PvE;
    // The second type argument names the base class; both row types go in as scroll view items,
    // the popup as a plain component.
    pf::TypeRegistry::Register<ZuUIP_Expedition_BagPopUp, ZuUIComponent>("ZuUIP_Expedition_BagPopUp");
    pf::TypeRegistry::Register<ZuUIP_Expedition_BagPopUp_Item, ZuUIScrollViewItem>("ZuUIP_Expedition_BagPopUp_Item");
    pf::TypeRegistry::Register<ZuUIP_Expedition_BagPopUp_TopItem, ZuUIScrollViewItem>(
        "ZuUIP_Expedition_BagPopUp_TopItem");
    // The map makes the popup from its template; the popup's lists make their rows from theirs.
    pf::RegisterTemplate(ZuUIP_Expedition_BagPopUp::TEMPLATE, ZuUIP_Expedition_BagPopUp::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIP_Expedition_BagPopUp_Item::TEMPLATE, ZuUIP_Expedition_BagPopUp_Item::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIP_Expedition_BagPopUp_TopItem::TEMPLATE, ZuUIP_Expedition_BagPopUp_TopItem::BuildTemplate,
                         pf::TemplateRoot::UI);
    // Registered in every build; outside developer builds the panel removes
    // itself when initialised.
    pf::TypeRegistry::Register<ZuUIP_AdminUnit, ZuUIComponent>("ZuUIP_AdminUnit");
    // A nested class is registered as outer name, plus sign, inner name.
    pf::TypeRegistry::Register<ZuUIP_AdminUnit::UnitClasssItem, ZuUIComponent>("ZuUIP_AdminUnit+UnitClasssItem");
}
