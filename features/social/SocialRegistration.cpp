/*
 * Registers the social screens, popups, pages and list items with the platform at start-up, so
 * that each type can be found by its string name and each template by its name constant.
 * RegisterFeaturesSocial is the entry point and works section by section: types go to the
 * TypeRegistry, and templates go in as pointers to static build functions, so registering a
 * template builds no scene object. The lobby banners have a helper of their own, because nearly
 * all of them follow one pattern. The function also installs the object through which the pass
 * manager reaches the quest screen's pass page.
 */
#include "features/social/SocialRegistration.h"

#include <memory>

#include "core/app/Roles.h"
#include "core/ui/ZuUIManager.h"
#include "features/shop/pass/PassQuestPage.h"
#include "features/social/popups/ZuUIL_Quest_Help_Popup.h"
#include "features/social/community/ZuUIL_Community.h"
#include "features/social/events/ZuEventPopupBase.h"
#include "features/social/events/ZuUIL_EventPopup.h"
#include "features/social/events/ZuUIL_EventPopup_Attendance.h"
#include "features/social/events/ZuUIL_EventPopup_Attendance_Item.h"
#include "features/social/events/ZuUIL_EventPopup_Attendance_Tidewatch.h"
#include "features/social/events/ZuUIL_EventPopup_FirstInapp.h"
#include "features/social/events/ZuUIL_EventPopup_UseGem.h"
#include "features/social/events/ZuUIL_MockTest.h"
#include "features/social/events/ZuUIL_Lobby_EventBanner.h"
#include "features/social/events/ZuUIL_Lobby_EventBannerPopup.h"
#include "features/social/events/ZuUIL_Lobby_EventBannerPopupViewer.h"
#include "features/social/events/ZuUIL_Lobby_EventBannerViewer.h"
#include "features/social/popups/ZuUIL_NickChangePopup.h"
#include "features/social/popups/ZuUIL_RecordDetailPopup.h"
#include "features/social/popups/ZuUIL_SeasonReviewPopup.h"
#include "features/social/popups/ZuUIL_RewardPopup.h"
#include "features/social/profile/ZuUIL_Profile.h"
#include "features/social/profile/ZuUIL_ProfilePart.h"
#include "features/social/profile/RadarChart.h"
#include "features/social/profile/ZuUIL_ProfilePart_LeagueInfo.h"
#include "features/social/profile/ZuUIL_ProfilePart_RankRecord.h"
#include "features/social/profile/ZuUIL_ProfilePart_Profile.h"
#include "features/social/profile/ZuUIL_ProfilePart_RecentGames.h"
#include "features/social/profile/ZuUIL_ProfilePart_SeasonRankStatistics.h"
#include "features/social/mail/ZuUIL_MailBox.h"
#include "features/social/mail/ZuUIL_MailBoxRewardPopup.h"
#include "features/social/mail/ZuUIL_NoticePopup.h"
#include "features/social/quests/ZuUIL_Quest.h"
#include "features/social/ranking/ZuUIL_Ranking.h"
#include "features/social/quests/ZuUIL_QuestPart_Growth.h"
#include "features/social/quests/ZuUIL_QuestPart_Zovuza.h"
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
    // The screen is looked up anew on each call and no pointer to it is kept, so this object can
    // outlive any number of quest screens. With no screen, or a screen without its pass part, the
    // record is dropped here and nothing is queued for a screen opened later.
    void SetIsmPassProgress(const Duskwarden::Model::ZovuzaPassProgress& progress) override {
        ZuUIL_Quest* screen = ZuUIManager::Instance().p_quest();
        // The screen is tested before its part is asked for, because p_quest() can give null while
        // the screen does not exist. The part gets its own test on the next line.
        ZuUIL_QuestPart_Zovuza* page = screen ? screen->p_partZovuza() : nullptr;
        if (page) page->p_ismPassProgress = progress;
    }
};

// Handles the common banner case: one type registered without a base or bound methods, and one
// template under the UI root. T must offer a static TEMPLATE_NAME and a BuildTemplate that fits
// RegisterTemplate. The type's name is passed as text because the language gives a template no
// portable way to spell its argument's name.
template <class T>
void RegisterEventBannerTemplate(const char* typeName) {
    // The registration object that Register returns is dropped here, so a banner with a method to
    // be called by name cannot come through this helper. It has to be registered by hand and chain
    // Method, as the strip viewer does.
    pf::TypeRegistry::Register<T>(typeName);
    pf::RegisterTemplate(T::TEMPLATE_NAME, &T::BuildTemplate, pf::TemplateRoot::UI);
}

// Registers the strip viewer by hand and the rest through the helper. The strip viewer differs
// because its ShowNextBanner must be bound to AUTO_SHOW_METHOD, the name the delayed call uses.
// Without that binding the name would lead to no method, and the strip would stay on one banner.
void RegisterLobbyEventBanners() {
    // The strip advances itself by a delayed call.
    pf::TypeRegistry::Register<ZuUIL_Lobby_EventBannerViewer>("ZuUIL_Lobby_EventBannerViewer")
        .Method(ZuUIL_Lobby_EventBannerViewer::AUTO_SHOW_METHOD, &ZuUIL_Lobby_EventBannerViewer::ShowNextBanner);
    pf::RegisterTemplate(ZuUIL_Lobby_EventBannerViewer::TEMPLATE_NAME, &ZuUIL_Lobby_EventBannerViewer::BuildTemplate,
                         pf::TemplateRoot::UI);
    // The compiler does not check that the text matches the type in the angle brackets. When
    // adding a banner by copying a line, change both, or the new class is registered under the
    // copied banner's name.
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBanner_Normal>("ZuUIL_Lobby_EventBanner_Normal");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBanner_PromotionPack>("ZuUIL_Lobby_EventBanner_PromotionPack");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBanner_SkinPack>("ZuUIL_Lobby_EventBanner_SkinPack");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBanner_ConfirmedPickUp>("ZuUIL_Lobby_EventBanner_ConfirmedPickUp");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBanner_FirstInAppPack>("ZuUIL_Lobby_EventBanner_FirstInAppPack");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBanner_GemAccumulateEvent>(
        "ZuUIL_Lobby_EventBanner_GemAccumulateEvent");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBanner_Vote>("ZuUIL_Lobby_EventBanner_Vote");
    // The popup viewer, unlike the strip viewer, binds no method by name, so the helper is enough
    // for it.
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBannerPopupViewer>("ZuUIL_Lobby_EventBannerPopupViewer");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBannerPopup_PromotionPack>(
        "ZuUIL_Lobby_EventBannerPopup_PromotionPack");
    // FirstInApp and FirstInAppPack are two separate classes with names that differ only in the
    // ending. Both registrations are needed, and neither stands in for the other.
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBannerPopup_FirstInApp>("ZuUIL_Lobby_EventBannerPopup_FirstInApp");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBannerPopup_FirstInAppPack>(
        "ZuUIL_Lobby_EventBannerPopup_FirstInAppPack");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBannerPopup_SkinPack>("ZuUIL_Lobby_EventBannerPopup_SkinPack");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBannerPopup_DailyPack>("ZuUIL_Lobby_EventBannerPopup_DailyPack");
    RegisterEventBannerTemplate<ZuUIL_Lobby_EventBannerPopup_GemAccumulateEvent>(
        "ZuUIL_Lobby_EventBannerPopup_GemAccumulateEvent");
}

} // namespace

// Runs straight through with no condition and no result to check. A new screen needs its type
// registered here, and a template too if it is to be created by template name. The sections are
// grouped by screen, but a few classes have their type in one section and their template in a
// later one.
void RegisterFeaturesSocial() {
    // --- the community screen ---
    pf::TypeRegistry::Register<ZuUIL_Community>("ZuUIL_Community");
    // The three parts are registered as types only, while the screen itself and the three list
    // items also get templates. The quest screen and the profile screen treat their parts the same
    // way.
    pf::TypeRegistry::Register<ZuUIL_CommunityPart_Friend>("ZuUIL_CommunityPart_Friend");
    pf::TypeRegistry::Register<ZuUIL_CommunityPart_Request>("ZuUIL_CommunityPart_Request");
    pf::TypeRegistry::Register<ZuUIL_CommunityPart_AddFriend>("ZuUIL_CommunityPart_AddFriend");
    pf::RegisterTemplate(ZuUIL_Community::TEMPLATE_NAME, &ZuUIL_Community::BuildTemplate, pf::TemplateRoot::UI);
    // The second type argument passes ZuUIScrollViewItem along with the item's own type. The list
    // items of the quest, ranking, mini league and mailbox screens are registered in the same
    // form, so a new scrolling row should name the base as well.
    pf::TypeRegistry::Register<ZuUIL_Community_FriendItem, ZuUIScrollViewItem>("ZuUIL_Community_FriendItem");
    pf::TypeRegistry::Register<ZuUIL_Community_RequestItem, ZuUIScrollViewItem>("ZuUIL_Community_RequestItem");
    pf::TypeRegistry::Register<ZuUIL_Community_AddFriendItem, ZuUIScrollViewItem>("ZuUIL_Community_AddFriendItem");
    // These item templates leave out TemplateRoot::UI and take the default of RegisterTemplate,
    // unlike the screen above them, which asks for the UI root.
    pf::RegisterTemplate(ZuUIL_Community_FriendItem::TEMPLATE_NAME, &ZuUIL_Community_FriendItem::BuildTemplate);
    pf::RegisterTemplate(ZuUIL_Community_RequestItem::TEMPLATE_NAME, &ZuUIL_Community_RequestItem::BuildTemplate);
    pf::RegisterTemplate(ZuUIL_Community_AddFriendItem::TEMPLATE_NAME, &ZuUIL_Community_AddFriendItem::BuildTemplate);

    // --- the reward popup ---
    pf::TypeRegistry::Register<ZuUIL_RewardPopup>("ZuUIL_RewardPopup");
    pf::RegisterTemplate(ZuUIL_RewardPopup::TEMPLATE_NAME, &ZuUIL_RewardPopup::BuildTemplate, pf::TemplateRoot::UI);
    // --- the nickname change popup ---
    pf::TypeRegistry::Register<ZuUIL_NickChangePopup>("ZuUIL_NickChangePopup");
    pf::RegisterTemplate(ZuUIL_NickChangePopup::TEMPLATE_NAME, &ZuUIL_NickChangePopup::BuildTemplate,
                         pf::TemplateRoot::UI);
    // --- the quest screen ---
    pf::TypeRegistry::Register<ZuUIL_Quest>("ZuUIL_Quest");
    pf::TypeRegistry::Register<ZuUIL_QuestPart_Daily>("ZuUIL_QuestPart_Daily");
    pf::TypeRegistry::Register<ZuUIL_QuestPart_Weekly>("ZuUIL_QuestPart_Weekly");
    pf::TypeRegistry::Register<ZuUIL_QuestPart_Zovuza>("ZuUIL_QuestPart_Zovuza");
    pf::TypeRegistry::Register<ZuUIL_QuestPart_Growth>("ZuUIL_QuestPart_Growth");
    pf::TypeRegistry::Register<ZuUIL_Quest_Item, ZuUIScrollViewItem>("ZuUIL_Quest_Item");
    pf::RegisterTemplate(ZuUIL_Quest::TEMPLATE_NAME, &ZuUIL_Quest::BuildTemplate, pf::TemplateRoot::UI);
    // The row's template name is a constant of the screen, while the build function belongs to the
    // row class. Searching for a TEMPLATE_NAME of ZuUIL_Quest_Item will therefore not lead here.
    // The mailbox's rows are set up the same way.
    pf::RegisterTemplate(ZuUIL_Quest::ITEM_TEMPLATE, &ZuUIL_Quest_Item::BuildTemplate);
    // --- the quest pages' own views and the growth help ---
    pf::TypeRegistry::Register<ZuUIL_QuestWeekly_Award_Item>("ZuUIL_QuestWeekly_Award_Item");
    // The growth row and the pass row both name the scroll item base, but only the pass row gets a
    // template in this section. The weekly award item above is a plain type without that base.
    pf::TypeRegistry::Register<ZuUIL_QuestGrowth_Item, ZuUIScrollViewItem>("ZuUIL_QuestGrowth_Item");
    pf::TypeRegistry::Register<ZuUIL_QuestZovuza_Item, ZuUIScrollViewItem>("ZuUIL_QuestZovuza_Item");
    pf::RegisterTemplate(ZuUIL_QuestZovuza_Item::TEMPLATE_NAME, &ZuUIL_QuestZovuza_Item::BuildTemplate);
    pf::TypeRegistry::Register<ZuUIL_Quest_Help_Popup>("ZuUIL_Quest_Help_Popup");
    pf::RegisterTemplate(ZuUIL_Quest_Help_Popup::TEMPLATE_NAME, &ZuUIL_Quest_Help_Popup::BuildTemplate,
                         pf::TemplateRoot::UI);
    // --- the lobby's banner strip and its dimmed popups ---
    RegisterLobbyEventBanners();
    // The role takes ownership of the object through the unique_ptr. It is stored under the
    // interface PassQuestPage, so code using the role needs no knowledge of the quest screen. The
    // object holds no state and looks the screen up when called, so it can be installed before any
    // quest screen exists.
    dw::SetRole<dw::PassQuestPage>(std::make_unique<QuestScreenPassPage>());
    // --- the event popup and its pages ---
    pf::TypeRegistry::Register<ZuUIL_EventPopup>("ZuUIL_EventPopup");
    // The common base is registered as a type in its own right, ahead of the pages that name it as
    // their second type argument.
    pf::TypeRegistry::Register<ZuEventPopupBase>("ZuEventPopupBase");
    pf::TypeRegistry::Register<ZuUIL_EventPopup_Attendance, ZuEventPopupBase>("ZuUIL_EventPopup_Attendance");
    // The repeat and Tidewatch pages name ZuEventPopupBase as their base here, just as the plain
    // attendance page does, and not the attendance page itself.
    pf::TypeRegistry::Register<ZuUIL_EventPopup_Attendance_Repeat, ZuEventPopupBase>(
        "ZuUIL_EventPopup_Attendance_Repeat");
    pf::TypeRegistry::Register<ZuUIL_EventPopup_Attendance_Tidewatch, ZuEventPopupBase>(
        "ZuUIL_EventPopup_Attendance_Tidewatch");
    pf::TypeRegistry::Register<ZuUIL_EventPopup_FirstInapp, ZuEventPopupBase>("ZuUIL_EventPopup_FirstInapp");
    pf::TypeRegistry::Register<ZuUIL_EventPopup_UseGem, ZuEventPopupBase>("ZuUIL_EventPopup_UseGem");
    // Of the three item types only the gem-use item names the scroll item base. The attendance and
    // first-purchase items are registered as plain types.
    pf::TypeRegistry::Register<ZuUIL_EventPopup_Attendance_Item>("ZuUIL_EventPopup_Attendance_Item");
    pf::TypeRegistry::Register<ZuUIL_EventPopup_FirstInapp_Item>("ZuUIL_EventPopup_FirstInapp_Item");
    pf::TypeRegistry::Register<ZuUIL_EventPopup_UseGem_Item, ZuUIScrollViewItem>("ZuUIL_EventPopup_UseGem_Item");
    pf::RegisterTemplate(ZuUIL_EventPopup::TEMPLATE_NAME, &ZuUIL_EventPopup::BuildTemplate, pf::TemplateRoot::UI);
    // The names of the page templates are constants of the popup, while each build function comes
    // from the page class. A new page therefore needs a constant in ZuUIL_EventPopup, a type
    // registration naming ZuEventPopupBase, and a line here that ties the two together.
    pf::RegisterTemplate(ZuUIL_EventPopup::ATTENDANCE_TEMPLATE, &ZuUIL_EventPopup_Attendance::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_EventPopup::REPEAT_TEMPLATE, &ZuUIL_EventPopup_Attendance_Repeat::BuildTemplate,
                         pf::TemplateRoot::UI);
    // One class supplies two templates, so it has two build functions with names of their own in
    // place of the usual BuildTemplate. The page and its skin reward view are registered under
    // different constants and must not be swapped, since both functions fit the same parameter.
    pf::RegisterTemplate(ZuUIL_EventPopup::TIDEWATCH_TEMPLATE,
                         &ZuUIL_EventPopup_Attendance_Tidewatch::BuildTidewatchTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_EventPopup::SKIN_REWARD_TEMPLATE,
                         &ZuUIL_EventPopup_Attendance_Tidewatch::BuildSkinRewardTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_EventPopup::FIRST_INAPP_TEMPLATE, &ZuUIL_EventPopup_FirstInapp::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_EventPopup::USE_GEM_TEMPLATE, &ZuUIL_EventPopup_UseGem::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_EventPopup_Attendance_Item::TEMPLATE_NAME,
                         &ZuUIL_EventPopup_Attendance_Item::BuildTemplate, pf::TemplateRoot::UI);
    // This row names the scroll item base and still asks for the UI root, unlike the community,
    // quest and mailbox rows. The base in the type registration does not settle the root, so check
    // both when copying a row's lines.
    pf::RegisterTemplate(ZuUIL_EventPopup_UseGem::ITEM_TEMPLATE, &ZuUIL_EventPopup_UseGem_Item::BuildTemplate,
                         pf::TemplateRoot::UI);
    // --- the ranked top 100 ---
    pf::TypeRegistry::Register<ZuUIL_Ranking>("ZuUIL_Ranking");
    pf::TypeRegistry::Register<ZuUIL_Ranking_Item, ZuUIScrollViewItem>("ZuUIL_Ranking_Item");
    pf::RegisterTemplate(ZuUIL_Ranking::TEMPLATE_NAME, &ZuUIL_Ranking::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_Ranking_Item::TEMPLATE_NAME, &ZuUIL_Ranking_Item::BuildTemplate);
    // --- the mini league ---
    pf::TypeRegistry::Register<ZuUIL_MockTest>("ZuUIL_MockTest");
    // The step and reward items are types only. The two ranking rows below also name the scroll
    // item base and get templates of their own.
    pf::TypeRegistry::Register<ZuUIL_MockTest_Step_Item>("ZuUIL_MockTest_Step_Item");
    pf::TypeRegistry::Register<ZuUIL_MockTest_Reward_Item>("ZuUIL_MockTest_Reward_Item");
    pf::TypeRegistry::Register<ZuUIL_MockTest_RankingCategoryItem, ZuUIScrollViewItem>(
        "ZuUIL_MockTest_RankingCategoryItem");
    pf::TypeRegistry::Register<ZuUIL_MockTest_RankingItem, ZuUIScrollViewItem>("ZuUIL_MockTest_RankingItem");
    pf::RegisterTemplate(ZuUIL_MockTest::TEMPLATE_NAME, &ZuUIL_MockTest::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_MockTest_RankingCategoryItem::TEMPLATE_NAME,
                         &ZuUIL_MockTest_RankingCategoryItem::BuildTemplate);
    pf::RegisterTemplate(ZuUIL_MockTest_RankingItem::TEMPLATE_NAME, &ZuUIL_MockTest_RankingItem::BuildTemplate);
    // --- the profile screen and its pages ---
    pf::TypeRegistry::Register<ZuUIL_Profile>("ZuUIL_Profile");
    pf::TypeRegistry::Register<ZuUIL_ProfilePart_Profile>("ZuUIL_ProfilePart_Profile");
    pf::TypeRegistry::Register<ZuUIL_ProfilePart_LeagueInfo>("ZuUIL_ProfilePart_LeagueInfo");
    pf::TypeRegistry::Register<ZuUIL_ProfilePart_RecentGames>("ZuUIL_ProfilePart_RecentGames");
    pf::TypeRegistry::Register<ZuUIL_ProfilePart_RankRecord>("ZuUIL_ProfilePart_RankRecord");
    pf::TypeRegistry::Register<ZuUIL_ProfilePart_SeasonRankStatistics>("ZuUIL_ProfilePart_SeasonRankStatistics");
    pf::TypeRegistry::Register<ZuUIL_ProfileRecordItem>("ZuUIL_ProfileRecordItem");
    pf::RegisterTemplate(ZuUIL_Profile::TEMPLATE_NAME, &ZuUIL_Profile::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_ProfileRecordItem::TEMPLATE_NAME, &ZuUIL_ProfileRecordItem::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<ZuUIL_ProfileLeagueItem>("ZuUIL_ProfileLeagueItem");
    // The chart's type is registered here beside the league views, while its template follows
    // further down with the rank record page. Removing or renaming the chart means changing both
    // places.
    pf::TypeRegistry::Register<RadarChart>("RadarChart");
    pf::TypeRegistry::Register<ZuUIL_ProfileLeagueStatisticsDetail>("ZuUIL_ProfileLeagueStatisticsDetail");
    pf::TypeRegistry::Register<ZuUIL_ProfileLeagueHistory>("ZuUIL_ProfileLeagueHistory");
    pf::RegisterTemplate(ZuUIL_ProfileLeagueItem::TEMPLATE_NAME, &ZuUIL_ProfileLeagueItem::BuildTemplate,
                         pf::TemplateRoot::UI);
    // --- the mailbox and its mail popup ---
    pf::TypeRegistry::Register<ZuUIL_MailBox>("ZuUIL_MailBox");
    pf::TypeRegistry::Register<ZuUIL_MailBox_Item, ZuUIScrollViewItem>("ZuUIL_MailBox_Item");
    pf::TypeRegistry::Register<ZuUIL_MailBoxRewardPopup>("ZuUIL_MailBoxRewardPopup");
    pf::RegisterTemplate(ZuUIL_MailBox::TEMPLATE_NAME, &ZuUIL_MailBox::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(ZuUIL_MailBox::ITEM_TEMPLATE, &ZuUIL_MailBox_Item::BuildTemplate);
    pf::RegisterTemplate(ZuUIL_MailBoxRewardPopup::TEMPLATE_NAME, &ZuUIL_MailBoxRewardPopup::BuildTemplate,
                         pf::TemplateRoot::UI);
    // --- the promotion notices popup ---
    pf::TypeRegistry::Register<ZuUIL_NoticePopup>("ZuUIL_NoticePopup");
    pf::RegisterTemplate(ZuUIL_NoticePopup::TEMPLATE_NAME, &ZuUIL_NoticePopup::BuildTemplate, pf::TemplateRoot::UI);
    // --- the rank record page and the record popups ---
    pf::TypeRegistry::Register<ZuUIL_ProfileCharacterRankItem, ZuUIScrollViewItem>("ZuUIL_ProfileCharacterRankItem");
    pf::RegisterTemplate(ZuUIL_ProfileCharacterRankItem::TEMPLATE_NAME, &ZuUIL_ProfileCharacterRankItem::BuildTemplate);
    // The chart has a template of its own besides its type, so it can also be created by template
    // name, not just added as a component.
    pf::RegisterTemplate(RadarChart::TEMPLATE_NAME, &RadarChart::BuildTemplate, pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<ZuUIL_RecordDetailPopup>("ZuUIL_RecordDetailPopup");
    pf::RegisterTemplate(ZuUIL_RecordDetailPopup::TEMPLATE_NAME, &ZuUIL_RecordDetailPopup::BuildTemplate,
                         pf::TemplateRoot::UI);
    pf::TypeRegistry::Register<ZuUIL_SeasonReviewPopup>("ZuUIL_SeasonReviewPopup");
    pf::RegisterTemplate(ZuUIL_SeasonReviewPopup::TEMPLATE_NAME, &ZuUIL_SeasonReviewPopup::BuildTemplate,
                         pf::TemplateRoot::UI);
    // --- the recent games page's items ---
    pf::TypeRegistry::Register<ZuUIL_ProfileRecentItem>("ZuUIL_ProfileRecentItem");
    pf::TypeRegistry::Register<ZuUIL_ProfileRecentItemExtension>("ZuUIL_ProfileRecentItemExtension");
    pf::TypeRegistry::Register<ZuUIL_ProfileEquipmentItem>("ZuUIL_ProfileEquipmentItem");
    // A static call on the class, needing no instance. It comes after the extension's type is
    // registered and before the recent game template is, so the property is known by the time that
    // template can be used.
    ZuUIL_ProfileRecentItemExtension::RegisterAnimatedProperty();
    pf::RegisterTemplate(ZuUIL_ProfileRecentItem::TEMPLATE_NAME, &ZuUIL_ProfileRecentItem::BuildTemplate,
                         pf::TemplateRoot::UI);
    // This item's constant is BIG_TEMPLATE_NAME, not TEMPLATE_NAME, so a helper written like the
    // banner one would not compile for it.
    pf::RegisterTemplate(ZuUIL_ProfileEquipmentItem::BIG_TEMPLATE_NAME, &ZuUIL_ProfileEquipmentItem::BuildTemplate,
                         pf::TemplateRoot::UI);
}
