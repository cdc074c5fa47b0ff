/*
 * Connects the shop to the rest of the program at start-up. Small adapter classes implement the
 * interfaces that the lobby, core, network, player and record code call, and pass each call on to
 * the product manager, the product configuration, the player data or a popup. RegisterFeaturesShop
 * installs one instance of each adapter as a role, sets the lobby's hook for the pass detail
 * screen, and registers the component types and templates under the names by which they are looked
 * up. The adapters hold no fields, so the state they show is whatever the singletons hold at the
 * moment of the call.
 */
#include "features/shop/ShopRegistration.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/app/CoreShop.h"
#include "core/app/Roles.h"
#include "features/shop/pass/PassQuestPage.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/PlayerShopSkins.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ProductTableRecords.h"
#include "data/records/RecordShopProducts.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "features/shop/NicknameRequests.h"
#include "features/shop/ZuProductManager.h"
// --- purchase popups ---
#include "features/shop/ZuUIL_Purchase_Popup.h"
#include "features/shop/ZuUIL_Simple_Purchase_Popup.h"
#include "features/shop/store/ExpeditionShopSender.h"
#include "features/shop/store/ZuUIL_PvE_Purchase_Popup.h"
// --- shop screen ---
#include "features/shop/screens/ShopScreensRegistration.h"
// --- the draw ---
#include "features/shop/research/ResearchRegistration.h"
#include "lobby/LobbyShopScreens.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "ui/ZuUIPopup.h"
// --- season pass ---
#include "features/shop/pass/VP_Random_Number.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassItemReviewPopup.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassPaidPopup.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassYVPassPopup.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassPaidReward.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassReward.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassRewardItem.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassStepItem.h"
#include "features/shop/pass/VP_SceneEffect.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "core/app/Roles.h"
#include "net/api/NetShopState.h"
// --- the season pass screens ---
#include "features/shop/pass/ZuUIL_ZovuzaPassCompensation.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassDetail.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassArchive.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassArchivePopup.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassPreviewPopup.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassStoryArchivePopup.h"
#include "features/shop/pass/ZuUIL_ZovuzaPassStoryPopup.h"
#include "features/shop/share/ZuUIB_Share.h"
#include "lobby/LobbyHooks.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace {

// Joins two sources: the configuration gives the product id and the sprite, the product table
// gives the price and the purchase method. It answers nullopt when the id is empty, when there is
// no product table, or when the table has no such product, so a caller must be ready to offer no
// change at all.
std::optional<dw::NicknameChangeProduct> NicknameChangeProduct() {
    using Duskwarden::Model::ZuProductConfig;
    using Duskwarden::Model::ProductName;
    // The function shares its name with the struct it returns, which is why the struct is written
    // with dw:: throughout.
    const std::string productId = ZuProductConfig::GetProductId(ProductName::NICKNAME_CHANGE);
    if (productId.empty()) return std::nullopt;
    const ProductDB* table = GameDB::product();
    // A missing table and a missing row both end as a null product, so one check below covers the
    // two.
    const Duskwarden::Model::Product* product = table ? table->Find(productId) : nullptr;
    if (!product) return std::nullopt;
    // The purchase method leaves as a plain int, so the receiver must convert it back before
    // comparing it with the enum's values.
    return dw::NicknameChangeProduct{product->productId, product->price, static_cast<int>(product->purchaseMethod),
                                     ZuProductConfig::GetSpriteName(ProductName::NICKNAME_CHANGE)};
}

// The shop's popups the lobby's screens open. The message-only opening is
// the simple purchase popup without a picture.
class ShopLobbyScreens final : public dw::LobbyShopScreens {
public:
    void OpenSimplePurchase(const std::string& message, Duskwarden::Model::PurchaseMethod method,
                            const std::string& priceText, std::function<void()> onConfirm) override {
        // Without a popup the request is dropped silently and onConfirm never runs. The data
        // travels in a std::any, which must hold exactly the type the popup casts to; a change of
        // PopupData's type compiles here and shows only at run time.
        if (auto* popup = ZuUIPopupManager::Instance().p_simplePurchase())
            popup->SetData(std::any(
                ZuUIL_Simple_Purchase_Popup::PopupData{message, "", "", method, priceText, std::move(onConfirm)}));
    }
};

// The product state and the paid nickname change as the views below the shop
// read and send them.
class ShopCoreProducts final : public dw::CoreShop {
public:
    bool IsExistPromotion(const std::string& productId) const override {
        return ZuProductManager::Instance().IsExistPromotion(productId);
    }
    // An optional price lets the caller tell a product without a sale price from one whose sale
    // price is 0.
    std::optional<int> PromotionSalePrice(const std::string& productId) const override {
        return ZuProductManager::Instance().GetSalePrice(productId);
    }
    bool IsActiveLive2D(int skinType) const override { return ZuProductManager::Instance().IsActiveLive2D(skinType); }
    std::optional<dw::NicknameChangeProduct> NicknameProduct() const override { return NicknameChangeProduct(); }
    // No signed-in user gives nullopt rather than 0, so a caller can tell a missing player from
    // one who owns no gems.
    std::optional<std::int64_t> SignedInGems() const override {
        ZuPlayerInfo* player = ZuPlayerInfo::Instance();
        if (!player || !player->p_user()) return std::nullopt;
        return player->p_user()->gem;
    }
    // This is a plain forward and no coroutine itself: the caller receives the very routine that
    // the shop function creates, and abandoning it has the effects described there.
    pf::Routine CheckExistNickName(std::string name, std::function<void(dw::NicknameCheckAnswer)> answer) override {
        return shop::CheckExistNickName(std::move(name), std::move(answer));
    }
    void ModifyShopNickName(const std::string& name,
                            std::function<void(const dw::NicknameBuyAnswer&)> answer) override {
        // The shop:: prefix is needed. Inside this class the bare name finds this method, which
        // would then call itself without end.
        shop::ModifyShopNickName(name, std::move(answer));
    }
};

// The shop's product state as the replies update it. The avatar-room
// purchase popup is not built in this client: its follow-up does nothing.
class ShopNetState : public dw::NetShopState {
public:
    void UpdateAllProduct(const CharacterProductFields& fields) override {
        ZuProductManager::Instance().UpdateAllProduct(fields);
    }
    void SetAllSkinList(const std::vector<Duskwarden::Model::CharacterSkin>& skins) override {
        // The assignment replaces the whole list, so a skin that the new reply leaves out is gone
        // from the cache. Changes to a single skin go through SkinChanged below instead.
        ZuProductManager::Instance().cacheAllSkinList = skins;
    }
    void UpdateDailyProductList(const std::vector<Duskwarden::Model::UserDailyProduct>& list) override {
        ZuProductManager::Instance().UpdateDailyProductList(list);
    }
    void UpdatePromotions() override { ZuProductManager::Instance().UpdatePromotions(nullptr); }
    // Only a pass popup that is showing closes; none is made for it.
    void CloseZovuzaPassPurchasePopup() override {
        ZuUIPopupManager& popups = ZuUIPopupManager::Instance();
        // The check must come before the popup is asked for by its accessor, since the accessor is
        // the call that could make one.
        if (!popups.GetActivePopup<ZuUIL_ZovuzaPassYVPassPopup>()) return;
        if (auto* popup = popups.p_zovuzaPassYVPass()) popup->Close();
    }
    // The avatar room's message popup takes its five values as a tuple, so
    // the shop opens it without knowing the room's class.
    void ShowSDRoomPurchasePopup(const std::string& message, const std::string& title, std::function<void()> confirm,
                                 std::function<void()> cancel, const std::string& buttonText) override {
        using Data = std::tuple<std::string, std::string, std::function<void()>, std::function<void()>, std::string>;
        // The tuple's element types and their order are an agreement with the popup that the
        // compiler cannot check. std::any_cast needs the exact type, so exchanging a std::string
        // for a string view, for example, would make the cast fail at run time. When no popup
        // comes back, neither confirm nor cancel is called.
        if (auto* popup = ZuUIPopupManager::Instance().p_sdRoom<ZuUIPopup>())
            popup->SetData(std::any(Data{message, title, std::move(confirm), std::move(cancel), buttonText}));
    }
};

// The list of all skins as the player state tells it of a new skin; in the
// lobby the bar's red dots follow, since a skin may complete a collection.
class ShopPlayerSkins final : public dw::PlayerShopSkins {
public:
    void SkinChanged(const Duskwarden::Model::CharacterSkin& skin) override {
        // The list is changed before the bar refreshes, so dots worked out from that list already
        // take the new skin into account.
        ZuProductManager::Instance().ChangeSkin(skin);
        // The lobby's overlay is none outside the lobby scene.
        auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
        // Either the overlay or its bar may be absent; in both cases the skin is still stored and
        // only the red dots are left alone.
        if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay ? overlay->p_lobbyNaviBar() : nullptr) bar->RefreshRedDot();
    }
};

// The player's purchases and the products' presentation as the shop's records
// read them: the histories of the last characters or skins reply, and the
// presentation entry of the product's name in the product file.
class ShopRecordProducts final : public dw::RecordShopProducts {
public:
    std::int32_t PurchaseHistoryCount(const std::string& productId) const override {
        // The count is the size of the product's history, narrowed from the container's size type
        // to the 32 bits the records use.
        return static_cast<std::int32_t>(ZuProductManager::Instance().GetPurchaseHistory(productId).size());
    }
    bool IsPurchasedProduct(const std::string& productId) const override {
        return ZuProductManager::Instance().IsPurchasedProduct(productId);
    }
    std::string PresentationText(const std::string& productId, ProductText which) const override {
        using Duskwarden::Model::ZuProductConfig;
        // The configuration is keyed by product name and not by id, so the id is translated once
        // here and each case below uses the result.
        const Duskwarden::Model::ProductName name = ZuProductConfig::GetProductName(productId);
        // There is no default label, so a compiler that checks enum switches can report a newly
        // added ProductText value that has no case.
        switch (which) {
        case ProductText::Name: return ZuProductConfig::GetLocalizationName(name);
        case ProductText::Desc: return ZuProductConfig::GetLocalizationDesc(name);
        case ProductText::PopupDesc: return ZuProductConfig::GetLocalizationPopupDesc(name);
        case ProductText::PopupTooltip: return ZuProductConfig::GetLocalizationPopupTooltip(name);
        case ProductText::PopupTooltipKey: return ZuProductConfig::GetLocalizationPopupTooltipKey(name);
        case ProductText::SpriteName: return ZuProductConfig::GetSpriteName(name);
        }
        // Reached only with a value outside the listed cases; the caller then gets an empty text.
        return std::string();
    }
    pf::ui::Atlas* PresentationAtlas(const std::string& productId) const override {
        using Duskwarden::Model::ZuProductConfig;
        // Takes the same way as the texts: first from id to product name, then to that name's
        // entry.
        return ZuProductConfig::GetAtlas(ZuProductConfig::GetProductName(productId));
    }
};

} // namespace

// Meant to run once at start-up, before a screen asks for one of these names or roles. A new shop
// component needs its type registered here, and a prefab-like screen or list row also needs its
// template.
void RegisterFeaturesShop() {
    // The pass manager hands the running episode's records to the quest
    // screen's pass page, which the social module plays.
    dw::ExpectRole<dw::PassQuestPage>("dw::PassQuestPage");
    // As with the quest page above, this function sets no implementation for the role; it must be
    // supplied elsewhere.
    dw::ExpectRole<dw::ExpeditionShopSender>("dw::ExpeditionShopSender");
    // --- the season pass screens (the detail screen, its track and story list, the lobby's slot) ---
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassDetail>("ZuUIL_ZovuzaPassDetail");
    // Registered as a type only: no template for this component is registered in this function.
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassCompensation>("ZuUIL_ZovuzaPassCompensation");
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassStoryArchivePopup>("ZuUIL_ZovuzaPassStoryArchivePopup");
    // List rows name ZuUIScrollViewItem as a second type, as the archive, preview, step and reward
    // rows below also do. A new row class for a scroll list should follow the same pattern.
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassStoryItem, ZuUIScrollViewItem>("ZuUIL_ZovuzaPassStoryItem");
    // The template name comes from the class's own constant, so the name registered and the name
    // the class uses cannot drift apart. Type names given as literals have no such tie and must be
    // kept in step by hand.
    pf::RegisterTemplate(ZuUIL_ZovuzaPassDetail::TEMPLATE_NAME, &ZuUIL_ZovuzaPassDetail::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_ZovuzaPassStoryArchivePopup::TEMPLATE_NAME,
                         &ZuUIL_ZovuzaPassStoryArchivePopup::BuildTemplate, pf::TemplateRoot::UI);
    // The row's template name belongs to the popup that shows the rows, while the builder belongs
    // to the row class. Renaming the constant therefore concerns the popup, and changing the row's
    // layout concerns the item.
    pf::RegisterTemplate(ZuUIL_ZovuzaPassStoryArchivePopup::ITEM_TEMPLATE, &ZuUIL_ZovuzaPassStoryItem::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassArchive>("ZuUIL_ZovuzaPassArchive");
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassArchiveItem, ZuUIScrollViewItem>("ZuUIL_ZovuzaPassArchiveItem");
    pf::RegisterTemplate(ZuUIL_ZovuzaPassArchive::TEMPLATE_NAME, &ZuUIL_ZovuzaPassArchive::BuildTemplate,
                         pf::TemplateRoot::UI);
    // Same split as for the story rows: the archive screen owns the name and the item class builds
    // the row.
    pf::RegisterTemplate(ZuUIL_ZovuzaPassArchive::ITEM_TEMPLATE, &ZuUIL_ZovuzaPassArchiveItem::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassPreviewPopup>("ZuUIL_ZovuzaPassPreviewPopup");
    // The four preview pages are registered as types only. The popup's template below is the one
    // registered for them all, so a fifth page would need its own type line here.
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassPreviewPopup_Preview_1>("ZuUIL_ZovuzaPassPreviewPopup_Preview_1");
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassPreviewPopup_Preview_2>("ZuUIL_ZovuzaPassPreviewPopup_Preview_2");
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassPreviewPopup_Preview_3>("ZuUIL_ZovuzaPassPreviewPopup_Preview_3");
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassPreviewPopup_Preview_4>("ZuUIL_ZovuzaPassPreviewPopup_Preview_4");
    pf::RegisterTemplate(ZuUIL_ZovuzaPassPreviewPopup::TEMPLATE_NAME, &ZuUIL_ZovuzaPassPreviewPopup::BuildTemplate,
                         pf::TemplateRoot::UI);
    // Unlike PreviewItem below, this item is registered without the scroll view type and without a
    // template of its own.
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassPreviewPopup_Preview_2Item>("ZuUIL_ZovuzaPassPreviewPopup_Preview_2Item");
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassPreviewPopup_PreviewItem, ZuUIScrollViewItem>(
        "ZuUIL_ZovuzaPassPreviewPopup_PreviewItem");
    pf::RegisterTemplate(ZuUIL_ZovuzaPassPreviewPopup_PreviewItem::TEMPLATE_NAME,
                         &ZuUIL_ZovuzaPassPreviewPopup_PreviewItem::BuildTemplate, pf::TemplateRoot::UI);
    // The story popup and the archive popup each need both steps, the type and the template, and
    // each pair is kept together.
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassStoryPopup>("ZuUIL_ZovuzaPassStoryPopup");
    pf::RegisterTemplate(ZuUIL_ZovuzaPassStoryPopup::TEMPLATE_NAME, &ZuUIL_ZovuzaPassStoryPopup::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassArchivePopup>("ZuUIL_ZovuzaPassArchivePopup");
    pf::RegisterTemplate(ZuUIL_ZovuzaPassArchivePopup::TEMPLATE_NAME, &ZuUIL_ZovuzaPassArchivePopup::BuildTemplate,
                         pf::TemplateRoot::UI);
    // The lambda captures nothing and looks the screen up at each call, since the screen need not
    // exist yet when the hook is set. Passing only numbers and flags lets the lobby open the
    // detail without knowing its class. If the manager gives no screen, the call does nothing.
    dw::LobbyHooks::Get().zovuzaPassDetailSetData = [](std::int32_t episode, std::int32_t status, bool isForce,
                                                       bool isShowYVPassPopup, bool isGoLastStep,
                                                       bool isShowStroyPopup) {
        if (ZuUIL_ZovuzaPassDetail* detail = ZuUIManager::Instance().p_zovuzaPassDetail())
            detail->SetData(episode, status, isForce, isShowYVPassPopup, isGoLastStep, isShowStroyPopup);
    };
    // Each role takes over its adapter through the unique_ptr, so nothing here keeps a pointer to
    // it. The adapters' constructors touch no manager, which makes the order of the SetRole calls
    // unimportant among themselves.
    dw::SetRole<dw::LobbyShopScreens>(std::make_unique<ShopLobbyScreens>());
    dw::SetRole<dw::CoreShop>(std::make_unique<ShopCoreProducts>());

    // Through this role the network layer stores replies in the product manager without including
    // any shop class.
    dw::SetRole<dw::NetShopState>(std::make_unique<ShopNetState>());
    dw::SetRole<dw::PlayerShopSkins>(std::make_unique<ShopPlayerSkins>());
    // The records reach purchase histories and product texts by this role; a record asked before
    // this line has run would not find the shop's adapter.
    dw::SetRole<dw::RecordShopProducts>(std::make_unique<ShopRecordProducts>());
    // --- purchase popups ---
    pf::TypeRegistry::Register<ZuUIL_Purchase_Popup>("ZuUIL_Purchase_Popup");
    // The popup that ShopLobbyScreens opens; its template follows two lines below.
    pf::TypeRegistry::Register<ZuUIL_Simple_Purchase_Popup>("ZuUIL_Simple_Purchase_Popup");
    pf::RegisterTemplate(ZuUIL_Purchase_Popup::TEMPLATE_NAME, &ZuUIL_Purchase_Popup::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_Simple_Purchase_Popup::TEMPLATE_NAME, &ZuUIL_Simple_Purchase_Popup::BuildTemplate,
                         pf::TemplateRoot::UI);
    // The PvE purchase popup has a type and a template separate from those of the two popups
    // above.
    pf::TypeRegistry::Register<ZuUIL_PvE_Purchase_Popup>("ZuUIL_PvE_Purchase_Popup");
    pf::RegisterTemplate(ZuUIL_PvE_Purchase_Popup::TEMPLATE_NAME, &ZuUIL_PvE_Purchase_Popup::BuildTemplate,
                         pf::TemplateRoot::UI);
    // --- shop screen ---
    RegisterShopScreens();
    // --- the draw ---
    RegisterResearchScreens();
    // --- season pass ---
    VP_SceneEffect::RegisterType();
    // These two effect components register themselves through a static method, so their type names
    // stay inside their own classes.
    VP_Random_Number::RegisterType();
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassReward>(ZuUIL_ZovuzaPassReward::TYPE_NAME);
    // Names ZuUIL_ZovuzaPassReward as the second type, so the paid reward is registered together
    // with the plain one it goes with.
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassPaidReward, ZuUIL_ZovuzaPassReward>(ZuUIL_ZovuzaPassPaidReward::TYPE_NAME);
    // The step and reward rows take their type names from class constants, where most rows above
    // use literals.
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassStepItem, ZuUIScrollViewItem>(ZuUIL_ZovuzaPassStepItem::TYPE_NAME);
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassRewardItem, ZuUIScrollViewItem>(ZuUIL_ZovuzaPassRewardItem::TYPE_NAME);
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassItemReviewPopup>("ZuUIL_ZovuzaPassItemReviewPopup");
    pf::RegisterTemplate(ZuUIL_ZovuzaPassStepItem::TEMPLATE_NAME, &ZuUIL_ZovuzaPassStepItem::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_ZovuzaPassRewardItem::TEMPLATE_NAME, &ZuUIL_ZovuzaPassRewardItem::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_ZovuzaPassItemReviewPopup::TEMPLATE_NAME,
                         &ZuUIL_ZovuzaPassItemReviewPopup::BuildTemplate, pf::TemplateRoot::UI);
    // The paid popup and the YV pass popup are separate types with separate templates. The second
    // is the one that ShopNetState closes after a purchase.
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassPaidPopup>("ZuUIL_ZovuzaPassPaidPopup");
    pf::TypeRegistry::Register<ZuUIL_ZovuzaPassYVPassPopup>("ZuUIL_ZovuzaPassYVPassPopup");
    pf::RegisterTemplate(ZuUIL_ZovuzaPassPaidPopup::TEMPLATE_NAME, &ZuUIL_ZovuzaPassPaidPopup::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_ZovuzaPassYVPassPopup::TEMPLATE_NAME, &ZuUIL_ZovuzaPassYVPassPopup::BuildTemplate,
                         pf::TemplateRoot::UI);
    // --- the battle result share card (the battle scene's, the result screen's share slots) ---
    ZuUIB_Share::RegisterType();
    pf::RegisterTemplate(ZuUIB_Share::TEMPLATE_NAME, &ZuUIB_Share::BuildTemplate, pf::TemplateRoot::UI);
    // Comes last, after the share card's type and template are registered, so the slots filled
    // here can rely on both names.
    ZuUIB_Share::FillResultScreenSlots();
}
