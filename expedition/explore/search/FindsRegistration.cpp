#include "expedition/explore/search/FindsRegistration.h"

#include <utility>

#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/search/ZuUIP_SearchUI.h"
#include "expedition/explore/search/ZuUIP_Search_AlliancePopupUI.h"
#include "expedition/explore/search/ZuUIP_Search_BagUI.h"
#include "expedition/explore/search/ZuUIP_Search_FoundItemRows.h"
#include "expedition/explore/search/ZuUIP_Search_ItemChangePopup.h"
#include "expedition/session/ExpeditionHooks.h"
#include "platform/engine/TypeRegistry.h"

namespace {

using Duskwarden::PvE::ZuUIP_SceneUI;
using Duskwarden::PvE::ZuUIP_Search_ItemChangePopup;

ZuUIP_Search_ItemChangePopup* FindsChangePopup(ZuUIP_SceneUI& ui) {
    return dynamic_cast<ZuUIP_Search_ItemChangePopup*>(
        ZuUIP_SceneUI::FindByTypeName(ui.transform(), "ZuUIP_Search_ItemChangePopup"));
}

} // namespace

void RegisterSearchFinds() {
    pf::TypeRegistry::Register<ZuUIP_Search_ItemChangePopup, ZuUIComponent>("ZuUIP_Search_ItemChangePopup");
    pf::TypeRegistry::Register<Duskwarden::PvE::ZuUIP_Search_ItemSelect_ItemUI, ZuUIComponent>(
        "ZuUIP_Search_ItemSelect_ItemUI");
    pf::TypeRegistry::Register<Duskwarden::PvE::ZuUIP_Search_SelectedItem_HighRankItemUI, ZuUIComponent>(
        "ZuUIP_Search_SelectedItem_HighRankItemUI");
    pf::TypeRegistry::Register<Duskwarden::PvE::ZuUIP_Search_AlliancePopupUI_SkillItem, ZuUIComponent>(
        "ZuUIP_Search_AlliancePopupUI_SkillItem");
    pf::TypeRegistry::Register<Duskwarden::PvE::ZuUIP_Search_BagItem, ZuUIScrollViewItem>("ZuUIP_Search_BagItem");

    dw::ExpeditionHooks& hooks = dw::ExpeditionHooks::Get();
    hooks.itemChangePopupOpen = [](ZuUIP_SceneUI& ui, const Duskwarden::Model::FieldItem& item,
                                   dw::ExpeditionHooks::ItemChangeAction onSelect) {
        if (ZuUIP_Search_ItemChangePopup* popup = FindsChangePopup(ui)) popup->Open(&item, std::move(onSelect));
    };
}
