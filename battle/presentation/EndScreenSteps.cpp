/*
 * Helper steps for the end screens: questions about the running match, and actions that stop the
 * fight or fill in portraits. Each call reads the current session afresh and keeps nothing between
 * calls. Without a session or game, the queries on mode, status and team context answer with
 * false, NONE, None or null, so callers need no check of their own before asking.
 */
#include "battle/presentation/EndScreenSteps.h"

#include <utility>

#include "battle/connection/client/ConnectionTutorial.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/panels/ZuSupplyService.h"
#include "battle/facade/BattleTutorial.h"
#include "core/app/Roles.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/TeamContexts.h"
#include "core/sound/ZuSoundManager.h"
#include "data/model/BattleNotifications.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"

namespace endscreen {

bool InTeamMode() {
    const Ingame* session = Ingame::inst();
    return session && session->game &&
           Duskwarden::Model::PlayModeExtension::IsTeamMode(
               static_cast<Duskwarden::Model::PlayMode>(session->game->mode));
}

Duskwarden::Model::PlayMode CurrentMode() {
    const Ingame* session = Ingame::inst();
    return session && session->game ? static_cast<Duskwarden::Model::PlayMode>(session->game->mode)
                                    : Duskwarden::Model::PlayMode::NONE;
}

// Null covers three cases: no session, no game, or a game that is not a team game. The session's
// game keeps ownership, so the pointer must not outlive it.
const TeamGameContext* TeamContext() {
    const Ingame* session = Ingame::inst();
    return session && session->game ? dynamic_cast<const TeamGameContext*>(session->game.get()) : nullptr;
}

GameContext::IngameStatus GameStatus() {
    const Ingame* session = Ingame::inst();
    return session && session->game ? session->game->gameStatus : GameContext::IngameStatus::None;
}

// The dw:: is needed: unqualified, the name would resolve to this function and call itself without
// end.
bool TutorialRunning() { return dw::TutorialRunning(); }

void SetText(pf::ui::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void ShowOwnCharacter(pf::ui::TextureWidget* pic, pf::ui::Label* code) {
    const Ingame* session = Ingame::inst();
    if (!session || !session->player) return;
    const int skin = session->player->SkinType();
    if (pic) pic->SetMainTexture(CharacterDB::GetSkinProfileTexture(skin));
    const CharacterDB* characters = GameDB::character();
    const CharacterClassData* row = characters ? characters->FindClassDataBySkinType(skin, false) : nullptr;
    SetText(code, row ? row->Code() : "???");
}

void ForceEndFight() {
    // Outside the Battle status nothing happens, so a call before the fight or after its end has
    // no effect.
    if (GameStatus() != GameContext::IngameStatus::Battle) return;
    if (BattleManager* fight = BattleManager::Live()) fight->ForceEndBattle();
}

void StopBattleRunning(bool releaseScenario) {
    if (ZuBattleUIService* service = ZuBattleUIService::inst())
        service->CloseUI(ZuBattleUIService::Group::BATTLE_END_CLOSE);
    if (ZuSupplyService* supplies = ZuSupplyService::Instance()) supplies->StopSchedule();
    ZuSoundManager::Instance().StopSkillEffect();
    // The interface, supply and sound steps above run in any case; passing false spares just the
    // tutorial's scenario.
    if (!releaseScenario) return;
    if (auto* tutorial = dw::RoleOf<dw::BattleTutorial>()) tutorial->ReleaseScenario();
}

void ShowTeamMates(const std::vector<pf::Ref<pf::ui::TextureWidget>>& slots) {
    const Ingame* session = Ingame::inst();
    const TeamGameContext* team = TeamContext();
    // A non-null team context proves the session exists too, which is why session is used below
    // without a test. Without one, the slots stay as they are.
    if (!team) return;
    std::vector<Duskwarden::Model::TeamPlayer> mates = team->GetTeamPlayers().value_or(
        std::vector<Duskwarden::Model::TeamPlayer>{});
    const std::string me = session->player ? session->player->GetMyNickname() : std::string();
    // The player is recognized by nickname and removed, so the slots hold the others. With a team
    // of three and four slots, the first two show mates and the last two are hidden.
    std::erase_if(mates, [&](const auto& mate) { return mate.nickName == me; });
    for (std::size_t i = 0; i < slots.size(); ++i) {
        pf::ui::TextureWidget* slot = slots[i].Get();
        // A missing slot still uses up its index, so the mate at that position is not moved to the
        // next slot.
        if (!slot) continue;
        const bool shown = i < mates.size();
        slot->gameObject()->SetActive(shown);
        if (shown) slot->SetMainTexture(CharacterDB::GetSkinProfileTexture(mates[i].activeSkinType));
    }
}

// Any team number other than red, and also a missing team context, reads the blue score.
std::int32_t OwnTeamScore(const Duskwarden::Model::WinTeamNoti& notice) {
    const TeamGameContext* team = TeamContext();
    const bool red = team && team->teamNumber == static_cast<int>(Duskwarden::Model::TeamNumber::RED);
    return red ? notice.scoreRed : notice.scoreBlue;
}

} // namespace endscreen
