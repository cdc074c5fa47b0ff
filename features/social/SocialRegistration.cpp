#include "features/social/SocialRegistration.h"

#include <memory>

#include "core/app/Roles.h"
#include "core/ui/ZuUIManager.h"
#include "features/shop/pass/PassQuestPage.h"
#include "features/social/events/ZuUIL_Lobby_EventBanner.h"
#include "features/social/events/ZuUIL_Lobby_EventBannerPopup.h"
#include "features/social/events/ZuUIL_Lobby_EventBannerPopupViewer.h"
#include "features/social/events/ZuUIL_Lobby_EventBannerViewer.h"
#include "features/social/popups/ZuUIL_RewardPopup.h"
#include "features/social/quests/ZuUIL_Quest.h"
#include "features/social/quests/ZuUIL_QuestParts.h"
#include "features/social/quests/ZuUIL_Quest_Item.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace {

// The quest screen's pass page as the pass manager sees it: while the
// screen exists, the running episode's newer record goes to its page.
class QuestScreenPassPage final : public dw::PassQuestPage {
public:
    void SetIsmPassProgress(const Duskwarden::Model::ZovuzaPassProgress& progress) override {
        ZuUIL_Quest* screen = ZuUIManager::Instance().p_quest();
        ZuUIL_QuestPart_Zovuza* page = screen ? screen->p_partZovuza() : nullptr;
        if (page) page->p_ismPassProgress = progress;
    }
};

template <class T>
void RegisterEventBannerTemplate(const char* typeName) {
    pf::TypeRegistry::Register<T>(typeName);
    pf::RegisterTemplate(T::TEMPLATE_NAME, &T::BuildTemplate, pf::TemplateRoot::UI);
}

void RegisterLobbyEventBanners() {
    // The strip advances itself by a delayed call.
    pf::TypeRegistry::Register<ZuUIL_Lobby_EventBannerViewer>("ZuUIL_Lobby_EventBannerViewer")
        .Method(ZuUIL_Lobby_EventBannerViewer::AUTO_SHOW_METHOD, &ZuUIL_Lobby_EventBannerViewer::ShowNextBanner);
    pf::RegisterTemplate(ZuUIL_Lobby_EventBannerViewer::TEMPLATE_NAME, &ZuUIL_Lobby_EventBannerViewer::BuildTemplate,
                         pf::TemplateRoot::UI);
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBanner_Normal>("ZuUIL_Lobby_EventBanner_Normal");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBanner_PromotionPack>("ZuUIL_Lobby_EventBanner_PromotionPack");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBanner_SkinPack>("ZuUIL_Lobby_EventBanner_SkinPack");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBanner_ConfirmedPickUp>("ZuUIL_Lobby_EventBanner_ConfirmedPickUp");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBanner_FirstInAppPack>("ZuUIL_Lobby_EventBanner_FirstInAppPack");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBanner_GemAccumulateEvent>(
        "ZuUIL_Lobby_EventBanner_GemAccumulateEvent");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBanner_Vote>("ZuUIL_Lobby_EventBanner_Vote");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBannerPopupViewer>("ZuUIL_Lobby_EventBannerPopupViewer");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBannerPopup_PromotionPack>(
        "ZuUIL_Lobby_EventBannerPopup_PromotionPack");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBannerPopup_FirstInApp>("ZuUIL_Lobby_EventBannerPopup_FirstInApp");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBannerPopup_FirstInAppPack>(
        "ZuUIL_Lobby_EventBannerPopup_FirstInAppPack");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBannerPopup_SkinPack>("ZuUIL_Lobby_EventBannerPopup_SkinPack");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBannerPopup_DailyPack>("ZuUIL_Lobby_EventBannerPopup_DailyPack");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBannerPopup_GemAccumulateEvent>(
        "ZuUIL_Lobby_EventBannerPopup_GemAccumulateEvent");
}

} // namespace

void RegisterFeaturesSocial() {
    // --- the reward popup ---
    pf::TypeRegistry::Register<ZuUIL_RewardPopup>("ZuUIL_RewardPopup");
    pf::RegisterTemplate(ZuUIL_RewardPopup::TEMPLATE_NAME, &ZuUIL_RewardPopup::BuildTemplate, pf::TemplateRoot::UI);
    // --- the quest screen ---
    pf::TypeRegistry::Register<ZuUIL_Quest>("ZuUIL_Quest");
    pf::TypeRegistry::Register<ZuUIL_QuestPart_Daily>("ZuUIL_QuestPart_Daily");
    pf::TypeRegistry::Register<ZuUIL_QuestPart_Weekly>("ZuUIL_QuestPart_Weekly");
    pf::TypeRegistry::Register<ZuUIL_QuestPart_Zovuza>("ZuUIL_QuestPart_Zovuza");
    pf::TypeRegistry::Register<ZuUIL_QuestPart_Growth>("ZuUIL_QuestPart_Growth");
    pf::TypeRegistry::Register<ZuUIL_Quest_Item, ZuUIScrollViewItem>("ZuUIL_Quest_Item");
    pf::RegisterTemplate(ZuUIL_Quest::TEMPLATE_NAME, &ZuUIL_Quest::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_Quest::ITEM_TEMPLATE, &ZuUIL_Quest_Item::BuildTemplate);
    // --- the lobby's banner strip and its dimmed popups ---
    RegisterLobbyEventBanners();
    dw::SetRole<dw::PassQuestPage>(std::make_unique<QuestScreenPassPage>());
}
