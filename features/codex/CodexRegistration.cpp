/*
 * Connects the codex and its rooms to the rest of the program at start-up. Two small adapters fill
 * roles through which other code obtains the item grid and the furniture manager without including
 * codex headers. RegisterFeaturesCodex then registers component types under string names and
 * templates under the constants of their classes, screen by screen. The avatar room is registered
 * before the panels that join its template, so that order has to stay. Two further roles are only
 * announced as expected, because the codex popup uses them but does not supply them.
 */
#include "features/codex/CodexRegistration.h"

#include <memory>

#include "core/app/Roles.h"
#include "data/player/PlayerRoomFurniture.h"
#include "features/codex/ZuFurnitureManager.h"
#include "features/codex/ZuUIL_Dictionary_ItemView.h"
#include "features/codex/ZuUIL_Dictionary_ItemView_Item.h"
#include "features/codex/rooms/BackgroundPopup.h"
#include "features/codex/rooms/FurniturePopup.h"
#include "features/codex/rooms/Live2DPopup.h"
#include "features/codex/rooms/ZuUIL_Live2dViewer.h"
#include "features/codex/rooms/ZuUIL_ResearchRoom.h"
#include "features/codex/rooms/ZuUIL_ResearchRoomItemViewer.h"
#include "features/codex/rooms/ZuUIL_SDRoom.h"
#include "features/codex/rooms/ZuUIL_SDRoom_LabPanels.h"
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionPanels.h"
#include "features/codex/codex/CodexCutScene.h"
#include "features/codex/codex/CodexPassArchive.h"
#include "features/codex/codex/ZuUIL_CodexPopup.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup_Item.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Wiki_Items.h"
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
    // Adds the grid component to the caller's object and hands it back as the interface, so the
    // lobby code needs to know only dw::IItemCatalogueView.
    dw::IItemCatalogueView* AddItemView(pf::SceneObject& object) override {
        return object.AddComponent<ZuUIL_Dictionary_ItemView>();
    }
};

// The rooms' furniture manager, made fresh for each login.
class CodexRoomFurniture final : public dw::PlayerRoomFurniture {
public:
    // Keeps no copy: each call makes a new manager, and the returned shared_ptr is its first
    // owner.
    std::shared_ptr<dw::IFurnitureManager> MakeFurnitureManager() const override {
        return std::make_shared<ZuFurnitureManager>();
    }
};

} // namespace

void RegisterFeaturesCodex() {
    // Each role is stored under its interface type, not under the adapter's type, because that is
    // the type a reader asks for; ZuCodexManager does the same with
    // dw::RoleOf<dw::CorePlayerData>. The unique_ptr passes ownership of the adapter on.
    dw::SetRole<dw::LobbyItemCatalogue>(std::make_unique<CodexItemCatalogue>());
    dw::SetRole<dw::PlayerRoomFurniture>(std::make_unique<CodexRoomFurniture>());
    // The item grid, added at run time to the screens that list items.
    pf::TypeRegistry::Register<ZuUIL_Dictionary_ItemView>("ZuUIL_Dictionary_ItemView");
    // The cell of the item grid. It is also the second type given for
    // ZuUIL_DictionaryPart_SearchItem further down.
    pf::TypeRegistry::Register<ZuUIL_Dictionary_ItemView_Item>("ZuUIL_Dictionary_ItemView_Item");
    // The avatar room screen, its avatars and their slot; its panels join
    // its template after it.
    ZuUIL_SDRoom::Register();
    // The lab panels: production display, rewards, drop-down and lab info.
    RegisterSDRoomLabPanels();
    // The furniture viewer the avatar room shares with the research room.
    ZuUIL_SDRoom::AddPanelBuilder(
        [](pf::SceneObject& root) { ZuUIL_ResearchRoomItemViewer::BuildPanel(root, -420, 0, 20); });
    // The research room, its item viewer and motion viewer.
    pf::TypeRegistry::Register<ZuUIL_ResearchRoom>("ZuUIL_ResearchRoom");
    // The avatar room's panel builder above uses this viewer as well; one registration of the type
    // serves both rooms.
    pf::TypeRegistry::Register<ZuUIL_ResearchRoomItemViewer>("ZuUIL_ResearchRoomItemViewer");
    // Many list rows in this function pass ZuUIScrollViewItem as a second type. Keep it when
    // adding a row of that kind by copying a line.
    pf::TypeRegistry::Register<ZdUIL_ResearchRoomViewerItem, ZuUIScrollViewItem>("ZdUIL_ResearchRoomViewerItem");
    pf::TypeRegistry::Register<ZuUIL_BackgroundViewerItem>("ZuUIL_BackgroundViewerItem");
    pf::TypeRegistry::Register<ZuUIL_Live2dViewer>("ZuUIL_Live2dViewer");
    // The stand-alone theme, furniture and motion popups, for templates that
    // offer them.
    pf::TypeRegistry::Register<BackgroundPopup>("BackgroundPopup");
    pf::TypeRegistry::Register<BackgroundItem>("BackgroundItem");
    // The popup, its row and the item in the row are three component types, and each one needs its
    // own name here.
    pf::TypeRegistry::Register<FurniturePopup>("FurniturePopup");
    pf::TypeRegistry::Register<FurnitureItemRow>("FurnitureItemRow");
    pf::TypeRegistry::Register<FurnitureItem>("FurnitureItem");
    pf::TypeRegistry::Register<Live2DPopup>("Live2DPopup");
    // Passes the address of the static builder, not a finished object. The name comes from a
    // constant of the class, so the code that opens the template and this line cannot drift apart
    // in spelling.
    pf::RegisterTemplate(ZuUIL_ResearchRoom::TEMPLATE_NAME, &ZuUIL_ResearchRoom::BuildTemplate, pf::TemplateRoot::UI);
    // The template name belongs to the viewer that lists the items, while the builder belongs to
    // the item itself, so the two arguments come from different classes.
    pf::RegisterTemplate(ZuUIL_ResearchRoomItemViewer::ITEM_TEMPLATE, &ZdUIL_ResearchRoomViewerItem::BuildTemplate,
                         pf::TemplateRoot::UI);
    // Its production display, reward, production and bonus panels.
    RegisterSDRoomProductionPanels();
    // --- the codex popup ---
    // The timeline replays the opening's scenes and links to the pass archive.
    dw::ExpectRole<dw::CodexCutScene>("dw::CodexCutScene");
    // Unlike the SetRole calls at the top, ExpectRole supplies no object. The string spells out
    // the interface type and has to follow it if the interface is renamed.
    dw::ExpectRole<dw::CodexPassArchive>("dw::CodexPassArchive");
    pf::TypeRegistry::Register<ZuUIL_CodexPopup>("ZuUIL_CodexPopup");
    pf::RegisterTemplate(ZuUIL_CodexPopup::TEMPLATE_NAME, &ZuUIL_CodexPopup::BuildTemplate, pf::TemplateRoot::UI);
    // The app popup's rows, copied by its lists and category headers.
    pf::TypeRegistry::Register<ZuUIL_CodexPopup_Home_Popup_Item, ZuUIScrollViewItem>(
        "ZuUIL_CodexPopup_Home_Popup_Item");
    // The app popup has two kinds of row, items and category headers. Each kind has both a type
    // and a template of its own, so a new kind needs both lines.
    pf::TypeRegistry::Register<ZuUIL_CodexPopup_Home_Popup_CategoryItem, ZuUIScrollViewItem>(
        "ZuUIL_CodexPopup_Home_Popup_CategoryItem");
    pf::RegisterTemplate(ZuUIL_CodexPopup_Home_Popup_Item::TEMPLATE_NAME,
                         &ZuUIL_CodexPopup_Home_Popup_Item::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_CodexPopup_Home_Popup_CategoryItem::TEMPLATE_NAME,
                         &ZuUIL_CodexPopup_Home_Popup_CategoryItem::BuildTemplate, pf::TemplateRoot::UI);
    // The wiki's rows.
    pf::TypeRegistry::Register<ZuUIL_CodexPopup_Wiki_CategoryItem, ZuUIScrollViewItem>(
        "ZuUIL_CodexPopup_Wiki_CategoryItem");
    // Wiki folders and files come in a normal and a small row; together with the category row that
    // makes three types, matched by the three templates that follow.
    pf::TypeRegistry::Register<ZuUIL_CodexPopup_Wiki_FileItem, ZuUIScrollViewItem>("ZuUIL_CodexPopup_Wiki_FileItem");
    pf::TypeRegistry::Register<ZuUIL_CodexPopup_Wiki_FileSmallItem, ZuUIScrollViewItem>(
        "ZuUIL_CodexPopup_Wiki_FileSmallItem");
    pf::RegisterTemplate(ZuUIL_CodexPopup_Wiki_CategoryItem::TEMPLATE_NAME,
                         &ZuUIL_CodexPopup_Wiki_CategoryItem::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_CodexPopup_Wiki_FileItem::TEMPLATE_NAME, &ZuUIL_CodexPopup_Wiki_FileItem::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_CodexPopup_Wiki_FileSmallItem::TEMPLATE_NAME,
                         &ZuUIL_CodexPopup_Wiki_FileSmallItem::BuildTemplate, pf::TemplateRoot::UI);

    // The dictionary screen, its parts, its item cell and its reading pages.
    pf::TypeRegistry::Register<ZuUIL_Dictionary>("ZuUIL_Dictionary");
    // These parts are registered as types only. The two templates registered under constants of
    // part classes, at the end of this function, are for the item part's sub-tab and the search
    // cell.
    pf::TypeRegistry::Register<ZuUIL_DictionaryPart_Item>("ZuUIL_DictionaryPart_Item");
    pf::TypeRegistry::Register<ZuUIL_DictionaryPart_Area>("ZuUIL_DictionaryPart_Area");
    pf::TypeRegistry::Register<ZuUIL_DictionaryPart_WildAnimals>("ZuUIL_DictionaryPart_WildAnimals");
    pf::TypeRegistry::Register<ZuUIL_DictionaryPart_Guide>("ZuUIL_DictionaryPart_Guide");
    pf::TypeRegistry::Register<ZuUIL_DictionaryPart_ResearchBackground>("ZuUIL_DictionaryPart_ResearchBackground");
    // The second type here is the item grid's cell rather than ZuUIScrollViewItem, as the search
    // result is a variant of that cell.
    pf::TypeRegistry::Register<ZuUIL_DictionaryPart_SearchItem, ZuUIL_Dictionary_ItemView_Item>(
        "ZuUIL_DictionaryPart_SearchItem");
    pf::TypeRegistry::Register<ZuUIL_Dictionary_DetailRow>("ZuUIL_Dictionary_DetailRow");
    pf::TypeRegistry::Register<ZuUIL_Dictionary_GuideDetailView>("ZuUIL_Dictionary_GuideDetailView");
    pf::TypeRegistry::Register<ZuUIL_Dictionary_ResearchBackgroundDetailView>(
        "ZuUIL_Dictionary_ResearchBackgroundDetailView");
    pf::TypeRegistry::Register<ZuUIL_Dictionary_ItemDetailPopup>("ZuUIL_Dictionary_ItemDetailPopup");
    // The equipment tree node and the high-rank row get a type but no template in this function;
    // only the detail popup itself has one.
    pf::TypeRegistry::Register<ZuUIL_Dictionary_EquipmentPopup_TreeItem>("ZuUIL_Dictionary_EquipmentPopup_TreeItem");
    pf::TypeRegistry::Register<ZuUIL_Dictionary_EquipmentPopup_HighRankItem, ZuUIScrollViewItem>(
        "ZuUIL_Dictionary_EquipmentPopup_HighRankItem");
    pf::RegisterTemplate(ZuUIL_Dictionary_ItemDetailPopup::TEMPLATE_NAME,
                         &ZuUIL_Dictionary_ItemDetailPopup::BuildTemplate, pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<ZuUIL_Dictionary_AreaDetailPopup>("ZuUIL_Dictionary_AreaDetailPopup");
    // A nested class: the registered name joins outer and inner class with a plus sign, as .NET
    // type names do, where C++ writes two colons. A lookup by string has to use the plus form.
    pf::TypeRegistry::Register<ZuUIL_Dictionary_AreaDetailPopup::CategoryItem>(
        "ZuUIL_Dictionary_AreaDetailPopup+CategoryItem");
    pf::TypeRegistry::Register<ZuUIL_Dictionary_AreaDetailPopup_Item>("ZuUIL_Dictionary_AreaDetailPopup_Item");
    pf::RegisterTemplate(ZuUIL_Dictionary_AreaDetailPopup::TEMPLATE_NAME,
                         &ZuUIL_Dictionary_AreaDetailPopup::BuildTemplate, pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<ZuUIL_Dictionary_WildAnimalsPopup>("ZuUIL_Dictionary_WildAnimalsPopup");
    // As with the area popup, the row is registered by type and only the popup gets a template
    // here.
    pf::TypeRegistry::Register<ZuUIL_Dictionary_WildAnimalsPopup_Item, ZuUIScrollViewItem>(
        "ZuUIL_Dictionary_WildAnimalsPopup_Item");
    pf::RegisterTemplate(ZuUIL_Dictionary_WildAnimalsPopup::TEMPLATE_NAME,
                         &ZuUIL_Dictionary_WildAnimalsPopup::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_Dictionary::TEMPLATE_NAME, &ZuUIL_Dictionary::BuildTemplate, pf::TemplateRoot::UI);
    // Builds one sub-tab of the item part, not the part itself, hence the separate name constant
    // and builder function.
    pf::RegisterTemplate(ZuUIL_DictionaryPart_Item::SUB_TAB_TEMPLATE, &ZuUIL_DictionaryPart_Item::BuildSubTabTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_DictionaryPart_SearchItem::TEMPLATE_NAME,
                         &ZuUIL_DictionaryPart_SearchItem::BuildTemplate, pf::TemplateRoot::UI);
}
