/*
 * Registers the starting-set popup with its table rows and the grid cells, pairing each type with
 * a template builder. The local aliases only shorten the long class names; the strings are what
 * lookups by name depend on.
 */
#include "lobby/registration/LobbyRegistrationParts.h"

#include "lobby/loadout/ZuUIL_GameReadySetting_StartingSet_Items.h"
#include "lobby/loadout/ZuUIL_GameReadySetting_StartingSet_Popup.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterLobbyStartingSets() {
    using Popup = ZuUIL_GameReadySetting_StartingSet_Popup;
    using Row = ZuUIL_GameReadySetting_StartingSetTableItem;
    using Cell = ZuUIL_GameReadySetting_StartingItem;
    pf::TypeRegistry::Register<Popup>("ZuUIL_GameReadySetting_StartingSet_Popup");
    pf::TypeRegistry::Register<Row, ZuTableItem>("ZuUIL_GameReadySetting_StartingSetTableItem");
    pf::TypeRegistry::Register<Cell, ZuGridItem>("ZuUIL_GameReadySetting_StartingItem");
    pf::RegisterTemplate("UIL_GameReadySetting_StartingSet_Popup", Popup::BuildTemplate);
    pf::RegisterTemplate("UIL_GameReadySetting_StartingSetTableItem", Row::BuildTemplate);
    // This template name ends in "StartingSetItem" while the type above is registered as
    // "StartingItem", so neither string can be derived from the other.
    pf::RegisterTemplate("UIL_GameReadySetting_StartingSetItem", Cell::BuildTemplate);
}
