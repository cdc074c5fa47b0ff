/*
 * Makes the shop's classes and templates known to the engine by name, all from one function. A
 * TypeRegistry entry ties a class to a string, and a RegisterTemplate entry ties a template name
 * to the static function that builds its object tree. Every class registered here gets both,
 * except the ZuUIL_ShopPart classes, which get the class entry alone. The icon template comes last
 * and is registered only when a lookup of its name finds nothing.
 */
#include "features/shop/screens/ShopScreensRegistration.h"

#include "features/shop/screens/ZuUIL_Shop.h"
#include "features/shop/screens/ZuUIL_ShopBannerViewer.h"
#include "features/shop/screens/ZuUIL_ShopCategoryItem.h"
#include "features/shop/screens/ZuUIL_ShopItem.h"
#include "features/shop/screens/ZuUIL_ShopPackageItem.h"
#include "features/shop/screens/ZuUIL_ShopPart.h"
#include "features/shop/screens/ZuUIL_Shop_RandomPurchasePopup.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/widgets/ZuUIL_Dna_Icon.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace {

// The signature icon the daily DNA tiles carry: the parts ZuUIL_Dna_Icon
// finds by name.
void BuildDnaIconTemplate(pf::SceneObject& root) { ZuUIL_Dna_Icon::Build(root, 24); }

} // namespace

void RegisterShopScreens() {
    // The names are literals written out by hand, so renaming a class does not change its string;
    // both must be edited together.
    pf::TypeRegistry::Register<ZuUIL_Shop>("ZuUIL_Shop");
    pf::TypeRegistry::Register<ZuUIL_ShopPart_Recommend>("ZuUIL_ShopPart_Recommend");
    pf::TypeRegistry::Register<ZuUIL_ShopPart_Package>("ZuUIL_ShopPart_Package");
    pf::TypeRegistry::Register<ZuUIL_ShopPart_IAP>("ZuUIL_ShopPart_IAP");
    pf::TypeRegistry::Register<ZuUIL_ShopPart_Item>("ZuUIL_ShopPart_Item");
    pf::TypeRegistry::Register<ZuUIL_ShopPart_Skin>("ZuUIL_ShopPart_Skin");
    pf::TypeRegistry::Register<ZuUIL_ShopPart_VoicePack>("ZuUIL_ShopPart_VoicePack");
    pf::TypeRegistry::Register<ZuUIL_ShopPart_Potential>("ZuUIL_ShopPart_Potential");
    pf::TypeRegistry::Register<ZuUIL_ShopCategoryItem>("ZuUIL_ShopCategoryItem");
    // The wrap list copies its tiles: registered under the item base so the
    // copies keep their class.
    pf::TypeRegistry::Register<ZuUIL_ShopItem, ZuUIScrollViewItem>("ZuUIL_ShopItem");
    // Package tiles name the same base as the plain tiles above. A further tile class meant for
    // the copying list needs this second template argument too.
    pf::TypeRegistry::Register<ZuUIL_ShopPackageItem, ZuUIScrollViewItem>("ZuUIL_ShopPackageItem");

    // Template names come from each class's own TEMPLATE_NAME, so registration here and any lookup
    // through that constant stay in step when the text changes.
    pf::RegisterTemplate(ZuUIL_Shop::TEMPLATE_NAME, &ZuUIL_Shop::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_ShopCategoryItem::TEMPLATE_NAME, &ZuUIL_ShopCategoryItem::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_ShopItem::TEMPLATE_NAME, &ZuUIL_ShopItem::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_ShopPackageItem::TEMPLATE_NAME, &ZuUIL_ShopPackageItem::BuildTemplate,
                         pf::TemplateRoot::UI);
    // The banner carousel pages itself by a delayed call of its cursor.
    pf::TypeRegistry::Register<ZuUIL_ShopBannerViewer, ZuUIL_ShopCategoryItem>("ZuUIL_ShopBannerViewer")
        .Method("OnClickRightCursor", &ZuUIL_ShopBannerViewer::OnClickRightCursor);
    // The three banner items pass no base class, unlike the viewer above, which is registered
    // under ZuUIL_ShopCategoryItem and also exposes OnClickRightCursor by name. Renaming that
    // method means changing its string as well, or the delayed call no longer finds it.
    pf::TypeRegistry::Register<ZuUIL_ShopBannerItem_Normal>("ZuUIL_ShopBannerItem_Normal");
    pf::TypeRegistry::Register<ZuUIL_ShopBannerItem_SkinPack>("ZuUIL_ShopBannerItem_SkinPack");
    pf::TypeRegistry::Register<ZuUIL_ShopBannerItem_FirstInAppPack>("ZuUIL_ShopBannerItem_FirstInAppPack");
    pf::RegisterTemplate(ZuUIL_ShopBannerViewer::TEMPLATE_NAME, &ZuUIL_ShopBannerViewer::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_ShopBannerItem_Normal::TEMPLATE_NAME, &ZuUIL_ShopBannerItem_Normal::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_ShopBannerItem_SkinPack::TEMPLATE_NAME, &ZuUIL_ShopBannerItem_SkinPack::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_ShopBannerItem_FirstInAppPack::TEMPLATE_NAME,
                         &ZuUIL_ShopBannerItem_FirstInAppPack::BuildTemplate, pf::TemplateRoot::UI);
    // The popup is registered like the screen itself, with no list item base.
    pf::TypeRegistry::Register<ZuUIL_Shop_RandomPurchasePopup>("ZuUIL_Shop_RandomPurchasePopup");
    pf::RegisterTemplate(ZuUIL_Shop_RandomPurchasePopup::TEMPLATE_NAME, &ZuUIL_Shop_RandomPurchasePopup::BuildTemplate,
                         pf::TemplateRoot::UI);
    // The signature screens may ship the icon's template first.
    if (!pf::Resources::Load<pf::Template>(ZuUIL_ShopItem::DNA_ICON_TEMPLATE))
        pf::RegisterTemplate(ZuUIL_ShopItem::DNA_ICON_TEMPLATE, &BuildDnaIconTemplate, pf::TemplateRoot::UI);
}
