/*
 * Gives two tabs one shared behaviour, asking the room to show the tab named by the template
 * argument, and registers both tab types and their templates. Each template is a root with just
 * the tab component, as the tabs have no widgets of their own.
 */
#include "features/shop/research/ZuUIL_TechnologyPart_SeasonAndZovuza.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/ZuUIScene.h"

template <ZuE_UI_PART Tab>
void ZuUIL_TechnologyPart_Draw<Tab>::_ChangePart() {
    if (auto* room = dynamic_cast<ZuResearchRoom*>(p_scene())) room->RequestShow(Tab);
}

// The member's body lives in this source file, so both kinds are instantiated here for other files
// to link against. A further tab needs its own line.
template class ZuUIL_TechnologyPart_Draw<ZuE_UI_PART::L_Technology_Season>;
template class ZuUIL_TechnologyPart_Draw<ZuE_UI_PART::L_Technology_Zovuza>;

void RegisterSeasonAndZovuzaTabs() {
    pf::TypeRegistry::Register<ZuUIL_TechnologyPart_Season>("ZuUIL_TechnologyPart_Season");
    pf::TypeRegistry::Register<ZuUIL_TechnologyPart_Zovuza>("ZuUIL_TechnologyPart_Zovuza");
    pf::RegisterTemplate(
        ZuUIL_TechnologyPart_Season::TEMPLATE_NAME,
        [](pf::SceneObject& root) { root.AddComponent<ZuUIL_TechnologyPart_Season>(); }, pf::TemplateRoot::UI);
    pf::RegisterTemplate(
        ZuUIL_TechnologyPart_Zovuza::TEMPLATE_NAME,
        [](pf::SceneObject& root) { root.AddComponent<ZuUIL_TechnologyPart_Zovuza>(); }, pf::TemplateRoot::UI);
}
