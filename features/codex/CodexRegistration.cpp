#include "features/codex/CodexRegistration.h"

#include <memory>

#include "core/app/Roles.h"
#include "data/player/PlayerRoomFurniture.h"
#include "features/codex/ZuFurnitureManager.h"
#include "features/codex/ZuUIL_Dictionary_ItemView.h"
#include "features/codex/ZuUIL_Dictionary_ItemView_Item.h"
#include "features/codex/dictionary/ZuUIL_Dictionary.h"
#include "features/codex/dictionary/ZuUIL_Dictionary_AreaDetailPopup.h"
#include "features/codex/dictionary/ZuUIL_Dictionary_DetailViews.h"
#include "features/codex/dictionary/ZuUIL_Dictionary_ItemDetailPopup.h"
#include "features/codex/dictionary/ZuUIL_DictionaryParts.h"
#include "features/codex/dictionary/ZuUIL_Dictionary_WildAnimalsPopup.h"
#include "lobby/LobbyItemCatalogue.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

namespace {

// The item grid that the lobby's screens borrow.
class CodexItemCatalogue final : public dw::LobbyItemCatalogue {
public:
    dw::IItemCatalogueView* AddItemView(pf::SceneObject& object) override {
        return object.AddComponent<ZuUIL_Dictionary_ItemView>();
    }
};

// The rooms' furniture manager, made fresh for each login.
class CodexRoomFurniture final : public dw::PlayerRoomFurniture {
public:
    std::shared_ptr<dw::IFurnitureManager> MakeFurnitureManager() const override {
        return std::make_shared<ZuFurnitureManager>();
    }
};

} // namespace

void RegisterFeaturesCodex() {
    dw::SetRole<dw::LobbyItemCatalogue>(std::make_unique<CodexItemCatalogue>());
    dw::SetRole<dw::PlayerRoomFurniture>(std::make_unique<CodexRoomFurniture>());
    // The item grid, added at run time to the screens that list items.
    pf::TypeRegistry::Register<ZuUIL_Dictionary_ItemView>("ZuUIL_Dictionary_ItemView");
    pf::TypeRegistry::Register<ZuUIL_Dictionary_ItemView_Item>("ZuUIL_Dictionary_ItemView_Item");

    // The dictionary screen, its parts, its item cell and its reading pages.
    pf::TypeRegistry::Register<ZuUIL_Dictionary>("ZuUIL_Dictionary");
    pf::TypeRegistry::Register<ZuUIL_DictionaryPart_Item>("ZuUIL_DictionaryPart_Item");
    pf::TypeRegistry::Register<ZuUIL_DictionaryPart_Area>("ZuUIL_DictionaryPart_Area");
    pf::TypeRegistry::Register<ZuUIL_DictionaryPart_WildAnimals>("ZuUIL_DictionaryPart_WildAnimals");
    pf::TypeRegistry::Register<ZuUIL_DictionaryPart_Guide>("ZuUIL_DictionaryPart_Guide");
    pf::TypeRegistry::Register<ZuUIL_DictionaryPart_ResearchBackground>("ZuUIL_DictionaryPart_ResearchBackground");
    pf::TypeRegistry::Register<ZuUIL_DictionaryPart_SearchItem, ZuUIL_Dictionary_ItemView_Item>(
        "ZuUIL_DictionaryPart_SearchItem");
    pf::TypeRegistry::Register<ZuUIL_Dictionary_DetailRow>("ZuUIL_Dictionary_DetailRow");
    pf::TypeRegistry::Register<ZuUIL_Dictionary_GuideDetailView>("ZuUIL_Dictionary_GuideDetailView");
    pf::TypeRegistry::Register<ZuUIL_Dictionary_ResearchBackgroundDetailView>(
        "ZuUIL_Dictionary_ResearchBackgroundDetailView");
    pf::TypeRegistry::Register<ZuUIL_Dictionary_ItemDetailPopup>("ZuUIL_Dictionary_ItemDetailPopup");
    pf::TypeRegistry::Register<ZuUIL_Dictionary_EquipmentPopup_TreeItem>("ZuUIL_Dictionary_EquipmentPopup_TreeItem");
    pf::TypeRegistry::Register<ZuUIL_Dictionary_EquipmentPopup_HighRankItem, ZuUIScrollViewItem>(
        "ZuUIL_Dictionary_EquipmentPopup_HighRankItem");
    pf::RegisterTemplate(ZuUIL_Dictionary_ItemDetailPopup::TEMPLATE_NAME,
                         &ZuUIL_Dictionary_ItemDetailPopup::BuildTemplate, pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<ZuUIL_Dictionary_AreaDetailPopup>("ZuUIL_Dictionary_AreaDetailPopup");
    pf::TypeRegistry::Register<ZuUIL_Dictionary_AreaDetailPopup::CategoryItem>(
        "ZuUIL_Dictionary_AreaDetailPopup+CategoryItem");
    pf::TypeRegistry::Register<ZuUIL_Dictionary_AreaDetailPopup_Item>("ZuUIL_Dictionary_AreaDetailPopup_Item");
    pf::RegisterTemplate(ZuUIL_Dictionary_AreaDetailPopup::TEMPLATE_NAME,
                         &ZuUIL_Dictionary_AreaDetailPopup::BuildTemplate, pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<ZuUIL_Dictionary_WildAnimalsPopup>("ZuUIL_Dictionary_WildAnimalsPopup");
    pf::TypeRegistry::Register<ZuUIL_Dictionary_WildAnimalsPopup_Item, ZuUIScrollViewItem>(
        "ZuUIL_Dictionary_WildAnimalsPopup_Item");
    pf::RegisterTemplate(ZuUIL_Dictionary_WildAnimalsPopup::TEMPLATE_NAME,
                         &ZuUIL_Dictionary_WildAnimalsPopup::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_Dictionary::TEMPLATE_NAME, &ZuUIL_Dictionary::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_DictionaryPart_Item::SUB_TAB_TEMPLATE, &ZuUIL_DictionaryPart_Item::BuildSubTabTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_DictionaryPart_SearchItem::TEMPLATE_NAME,
                         &ZuUIL_DictionaryPart_SearchItem::BuildTemplate, pf::TemplateRoot::UI);
}
