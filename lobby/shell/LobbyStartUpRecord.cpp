// The lobby record's filling, step by step in the order the lobby relies on:
// play flags, the player state, owned goods, the user record, events and
// quests, the rooms, skins and products, the screens, music and voices, the
// season pass, the caches and the client tables, the support desk.
#include <string>

#include "battle/facade/BattleTutorial.h"
#include "core/app/Roles.h"
#include "core/app/SlotCalls.h"
#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuSocialManager.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuCharacterVoiceManager.h"
#include "core/sound/ZuSoundManager.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "lobby/LobbyCodex.h"
#include "lobby/LobbyExpedition.h"
#include "lobby/LobbyPlatformServices.h"
#include "lobby/LobbyShop.h"
#include "lobby/LobbySocial.h"
#include "lobby/shell/ZuLobbySceneObject.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "lobby/shell/ZuUIL_LobbyBackground.h"
#include "lobby/shell/ZuUIL_LobbyCharacter.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "ui/widgets/TouchGesture.h"

namespace {

using dw::Call;

// Copies the record's plain values into the player and refills the inventory. It has to run before
// the other steps of FillLobbyRecord, because it guarantees that p_invenManager exists by the time
// the lobby music is chosen from it.
void FillPlayer(ZuPlayerInfo& player, const LobbyApi::LobbyInitResult& r) {
    player.p_dormantAccount = r.dormantAccount;
    player.p_dormantAccountDays = r.dormantAccountDays;
    player.p_enterCharacter = r.activeCharacter;
    // A missing active character is logged and nothing more: the empty value has already been
    // stored and the filling goes on.
    if (!r.activeCharacter) ZuLogger::LogWarning("[ZuLobbySceneObject] the lobby record carries no active character");
    player.p_isExsitBanCharacter = r.existBanCharacter;
    player.p_isExsitBanMode = r.existBanMode;
    player.p_isAdmin = r.isAdmin;
    player.p_isDefaultPerk = r.isDefaultPerk;
    player.p_carnivorousTenPlay = r.carnivorousTenPlay;
    player.p_attendanceEventRecords = r.attendanceEventRecords;
    player.p_upgradeLeagueInfo = r.upgradeLeagueInfo;
    player.p_presetGroups = r.navPresetGroups;
    player.p_buffs = r.bonusRewardEvents;

    // Created on the first fill only. Later fills replace the contents of the same manager, so a
    // pointer to it stays good from one lobby load to the next.
    if (!player.p_invenManager) player.p_invenManager = std::make_shared<ZuInvenManager>();
    player.p_invenManager->Replace(r.invenGoodsList);
    player.p_invenManager->UpdateLabList(r.labList);

    // The record held now: a later user-settings reply brings its own values.
    if (const auto& user = player.p_user()) {
        // These three values live in the user record itself and are written in place. With no user
        // record they are dropped, while the rest of the player is still filled.
        user->leaguePoint = r.rankPoint;
        user->activatedPotentialSkillId = r.activatedPotentialSkillId;
        user->newPostArrived = r.newPostArrived;
    }

    player.p_pickUpEvents = r.pickUpEvents;
    player.p_userPickUpEvents = r.userPickUpEvents;
    player.questProgress = r.questProgress;
    player.questMaxProgress = r.questMaxProgress;
    player.isSpecialQuest = r.isSpecialQuest;
}

// Each screen is looked up on its own, and a missing parent gives a null child. Without the
// overlay, for example, the background and the bar are skipped but the character is still
// requested. None of these calls is handed the record, so they come after the player and quest
// data are stored.
void FillScreens() {
    ZuUIManager& ui = ZuUIManager::Instance();
    auto* overlay = ui.p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    if (ZuUIL_LobbyBackground* background = overlay ? overlay->p_lobbyBackground() : nullptr)
        background->InitBackground();
    auto* lobby = ui.p_lobbyUI<ZuUIL_Lobby>();
    if (ZuUIL_LobbyCharacter* character = lobby ? lobby->p_lobbyCharacter() : nullptr)
        character->RequestActiveCharacter();
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay ? overlay->p_lobbyNaviBar() : nullptr) {
        bar->SetPlayerProfile();
        bar->GoodsListRefresh();
    }
}

} // namespace

// Runs inside the reply to the first start-up task, before that task reports, so the group cannot
// complete on a half-filled record. The roles are looked up once at the top; a role nobody plays
// is null, and just its own steps are skipped.
void ZuLobbySceneObject::FillLobbyRecord(const LobbyApi::LobbyInitResult& r) {
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    dw::LobbySocial* social = dw::RoleOf<dw::LobbySocial>();
    dw::LobbyShop* shop = dw::RoleOf<dw::LobbyShop>();
    dw::LobbyCodex* codex = dw::RoleOf<dw::LobbyCodex>();
    dw::LobbyExpedition* expedition = dw::RoleOf<dw::LobbyExpedition>();

    // The gesture lock is static and the win flag sits in a singleton, so both outlive a scene
    // change. They are reset here so that a value left by a battle does not carry over into the
    // lobby.
    if (auto* tutorial = dw::RoleOf<dw::BattleTutorial>()) tutorial->ClearRunning();
    TouchGesture::gestureLock = false;
    ZuNetworkManager::Instance().isGameWin = false;

    FillPlayer(player, r);
    ZuSocialManager::Instance().UpdateUI();
    if (social)
        social->UpdateQuest(r.dailyQuestClear, r.weeklyQuestClear, r.tutorialQuestClear, r.dailyEventQuestClear,
                            r.ismPassQuestClear, r.isExistExpiredReward);
    if (codex) codex->InitThemeFurniture();
    player.p_characterSkins = r.ownSkins;
    if (shop) {
        shop->UpdateTodayPurchaseHistory(r.todaysPurchaseHistory);
        shop->SetUserPromotions(r.userPromotions);
    }
    // The reset must stay ahead of the refresh; the other way round it would undo the list just
    // built from progressList.
    if (social) {
        social->ResetQuestList();
        social->RefreshQuests(r.progressList);
    }

    FillScreens();
    // The manager is used without a null check because FillPlayer has just ensured it. The music
    // also depends on that call, since it is picked after the goods were replaced.
    ZuSoundManager::Instance().PlayBgm(player.p_invenManager->LobbyBGM());
    ZuCharacterVoiceManager::Instance().GameDBLoad();

    // The pass cache is cleared before the new active pass is set, so that the clearing cannot
    // touch the value from this record.
    if (shop) {
        shop->ClearZovuzaPassCaching();
        shop->SetActiveZovuzaPass(r.activeZovuzaPass);
    }

    if (social) social->ClearStatisticsCaching();
    if (expedition) {
        expedition->ClearStatisticsCaching();
        expedition->ClearCalculateCaching();
    }
    // From here the banner, codex and skill loads take nothing from the record.
    if (shop) shop->LoadBannerConfig();
    if (codex) codex->LoadCodex();
    if (expedition) {
        expedition->LoadSkillDetailDB();
        expedition->LoadItemSkillDB();
    }

    // The user details go in before the unread count is requested. The user number is passed as
    // text, 1234 becoming "1234". Without a user record the details are left out and the count is
    // still requested.
    if (auto* support = dw::RoleOf<dw::LobbyPlatformServices>()) {
        if (const auto& user = player.p_user())
            support->SetSupportUserInfo(std::to_string(user->userNum), user->nickname, std::string());
        support->RequestUnreadMessagesCount(0);
    }
}
