/*
 * Keeps the state of a team match: the local team's number, both scores, the shared inventory, the
 * winner and the list of mates. Players live in two stores looked up by nickname, the enemy book,
 * which can also hold mates and the local player, and teamPlayers, which Create fills with the
 * mates alone. Incoming notices change one or both stores and then raise the matching hub event,
 * so the two must be kept in step. The team player adds its death state at the start and hands its
 * refreshed record to the game context, which copies it into the book.
 */
#include "battle/session/state/TeamContexts.h"

#include <algorithm>

#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/log/ZuLogger.h"
#include "data/model/BattleNotifications.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/SurvivorEnums.h"

using namespace Duskwarden::Model;

namespace {

constexpr int Red = static_cast<int>(TeamNumber::RED);
constexpr int Blue = static_cast<int>(TeamNumber::BLUE);

bool IsPlayingTeam(int number) { return number == Red || number == Blue; }

// Changes the book's entry of that nickname through `edit` and stores it
// back; false, with nothing changed, when the book lacks the name. A lookup
// by a notice that names the player warns of an unknown name.
template <class Edit>
bool EditKnown(AllEnemyInfomation& book, const std::string& nickname, bool warnUnknown, Edit edit) {
    const EnemyInfomation* known = nullptr;
    if (warnUnknown) {
        known = book.GetEnemyInfomation(nickname);
    } else {
        const auto found = book.enemyInfos().find(nickname);
        if (found != book.enemyInfos().end()) known = &found->second;
    }
    if (!known) return false;
    // The lookup gives read-only access, so the entry is copied, edited and stored back whole.
    // Fields that the edit leaves alone keep their values.
    EnemyInfomation entry = *known;
    edit(entry);
    book.SetEnemyInfomation(entry);
    return true;
}

// What a mate's record can take from an enemy-book entry; the level, skill
// and last search stay the server's to send.
TeamPlayer MateFrom(const EnemyInfomation& info) {
    // Fields not set below stay at the defaults of a new TeamPlayer.
    TeamPlayer mate;
    mate.nickName = info.userNickname;
    mate.userNumber = static_cast<std::int32_t>(info.userNumber);
    mate.hp = info.health;
    mate.totalHp = info.maxHealth;
    mate.fieldType = info.lastEncounteredFieldType;
    mate.activeSkinType = info.activeCharacterSkinType;
    mate.exp = info.exp;
    mate.weaponType = info.weaponType;
    mate.veteranGrade = info.veteranGrade;
    mate.isSlayer = info.isSlayer;
    mate.equipments = info.equipments;
    return mate;
}

} // namespace

TeamGameContext::TeamGameContext(IngameEventManager& hub) : GameContext(hub) {}

TeamGameContext::TeamGameContext(IngameEventManager& hub, const MyInfoData& myInfoData) : GameContext(hub) {
    Create(myInfoData);
}

// The team number has to be set before the loop, which picks mates by comparing with it.
void TeamGameContext::Create(const MyInfoData& myInfoData) {
    Update(myInfoData);
    teamNumber = myInfoData.teamNumber;
    // A record without a team inventory gives an empty one.
    teamInventory = myInfoData.teamInventory.value_or(TeamInventory{});
    scoreRed = myInfoData.scoreRed;
    scoreBlue = myInfoData.scoreBlue;
    endResult = TeamResult::PLAYING;
    for (const EnemyInfomation& info : myInfoData.allInformations) {
        // The local player is left out by user number, so teamPlayers holds only the others of the
        // team.
        if (info.teamNumber != teamNumber || info.userNumber == myInfoData.userNum) continue;
        ZuLogger::DebugHighlight("[TeamGameContext] ADD Team : name = {0} / fieldType = {1}", info.userNickname,
                                 info.currentFildType);
        teamPlayers.Set(info.userNickname, MateFrom(info));
    }
    // The list is already stored; the call is made to announce it. It gets a copy so that its
    // argument is not the very member it assigns to.
    const std::vector<TeamInvenBox> items = teamInventory.items;
    UpdateTeamInventory(items);
}

void TeamGameContext::Update(const MyInfoData& myInfoData) { ApplyRecord(myInfoData, false, MapType::SEOUL); }

void TeamGameContext::UpdateMe(const FieldCharacter& fieldCharacter) {
    // The lookup is silent, and without an entry for the local player nothing is changed or
    // announced.
    const bool known = EditKnown(allEnemyInfos, fieldCharacter.userNickname, false, [&](EnemyInfomation& me) {
        me.isSlayer = fieldCharacter.isSlayer;
        me.characterKillCount = fieldCharacter.characterKillCount;
        me.assistKillCount = fieldCharacter.assistKillCount;
        me.deadCount = fieldCharacter.deadCount;
        // Ability and equipment are optional parts of the record; when one is missing, the book
        // keeps its former values for it.
        if (fieldCharacter.characterAbility) me.level = fieldCharacter.characterAbility->level;
        if (fieldCharacter.equipments) {
            // Kind and grade are both taken from the weapon equipped in this record, so they
            // always match the equipment stored with them.
            const ZuE_WEAPON_TYPE weapon = fieldCharacter.GetEquipedWeaponType();
            me.equipments = fieldCharacter.equipments;
            me.weaponType = static_cast<std::int32_t>(weapon);
            me.veteranGrade = fieldCharacter.GetVeteranGradeByWeaponType(weapon);
        }
    });
    if (known) eventManager.EnemyUpdated();
}

// ---- team and score queries ----

int TeamGameContext::GetOtherTeamNumber() const { return teamNumber == Blue ? Red : Blue; }

int TeamGameContext::GetTeamNumber(const std::string& nickname) const {
    const auto& book = allEnemyInfos.enemyInfos();
    const auto found = book.find(nickname);
    // 0 stands for a nickname the book does not hold.
    return found == book.end() ? 0 : found->second.teamNumber;
}

// Any team number other than Red reads the blue score as its own, and GetOtherTeamScore mirrors
// this.
int TeamGameContext::GetMyTeamScore() const { return teamNumber == Red ? scoreRed : scoreBlue; }

int TeamGameContext::GetOtherTeamScore() const { return teamNumber == Red ? scoreBlue : scoreRed; }

TeamGameContext::TeamResult TeamGameContext::GetTeamResult(int number) const {
    // Equality is tested first, so only a team that did not win reaches the range test. With a
    // winTeamNumber of -1, asking for team 1 gives DRAW.
    if (number == winTeamNumber) return TeamResult::WIN;
    if (winTeamNumber < 0 || winTeamNumber > Blue) return TeamResult::DRAW;
    return TeamResult::LOSE;
}

// ---- mates ----

const TeamPlayer* TeamGameContext::GetTeamPlayer(const std::string& nickname) const {
    return teamPlayers.Find(nickname);
}

const TeamPlayer* TeamGameContext::GetTeamPlayer(std::int64_t userNum) const {
    // The mates are keyed by nickname, so a search by user number walks through all of them. The
    // answer points at the held entry, not at a copy.
    for (const auto& [nickname, mate] : teamPlayers)
        if (mate.userNumber == userNum) return &mate;
    return nullptr;
}

std::optional<std::vector<TeamPlayer>> TeamGameContext::GetTeamPlayers() const {
    // No mates is answered with nullopt, never with an empty list; getTeamPlayerInField answers an
    // empty list instead.
    if (teamPlayers.empty()) return std::nullopt;
    std::vector<TeamPlayer> mates;
    for (const auto& [nickname, mate] : teamPlayers) mates.push_back(mate);
    return mates;
}

std::vector<TeamPlayer> TeamGameContext::getTeamPlayerInField(std::int32_t fieldType) const {
    std::vector<TeamPlayer> mates;
    for (const auto& [nickname, mate] : teamPlayers)
        if (mate.fieldType == fieldType) mates.push_back(mate);
    return mates;
}

// ---- changes ----

void TeamGameContext::SetWinTeamNumber(int number) {
    winTeamNumber = number;
    // Follows the same rules as GetTeamResult for the local team: its own number wins, another
    // number from 0 to Blue loses, and anything outside that range is a draw.
    if (number == teamNumber) endResult = TeamResult::WIN;
    else if (number >= 0 && number <= Blue) endResult = TeamResult::LOSE;
    else endResult = TeamResult::DRAW;
}

void TeamGameContext::UpdateTeamScore(int red, int blue) {
    scoreRed = red;
    scoreBlue = blue;
    // The event takes the local team's score first. With red 3 and blue 5, a blue player's hub
    // gets (5, 3) and a red player's (3, 5).
    if (teamNumber == Blue) eventManager.UpdateTeamScore(scoreBlue, scoreRed);
    else eventManager.UpdateTeamScore(scoreRed, scoreBlue);
}

void TeamGameContext::UpdateTeamInventory(const std::vector<TeamInvenBox>& items) {
    teamInventory.items = items;
    eventManager.UpdateTeamInventory(teamInventory.items);
}

bool TeamGameContext::IsAddableTeamItem(std::int32_t itemCode, std::int64_t localUserNum) {
    auto& boxes = teamInventory.items;
    auto box = std::find_if(boxes.begin(), boxes.end(), [&](const TeamInvenBox& b) { return b.userNum == localUserNum; });
    // Asking can change the inventory: a player without a box gets an empty one, which stays in
    // the list without an event. The iterator is taken from insert because growing the vector
    // invalidates the old one.
    if (box == boxes.end()) box = boxes.insert(boxes.end(), TeamInvenBox(localUserNum));
    return box->IsAddable(itemCode);
}

void TeamGameContext::EnemySlayerUpdated(const std::string& nickname, bool isSlayer, const std::string& text) {
    // Only the flag depends on the name being known; the update event and the text go out either
    // way.
    EditKnown(allEnemyInfos, nickname, true, [&](EnemyInfomation& entry) { entry.isSlayer = isSlayer; });
    eventManager.EnemyUpdated();
    eventManager.SendNotiMsg(text);
}

void TeamGameContext::EnemyEquipmentsUpdated(const std::string& nickname, const Equipments* equipments,
                                             int weaponType, int veteranGrade) {
    const auto grade = static_cast<VeteranGrade>(veteranGrade);
    const bool known = EditKnown(allEnemyInfos, nickname, true, [&](EnemyInfomation& entry) {
        // Null equipment means that it is unchanged; weapon kind and grade are still taken over.
        if (equipments) entry.equipments = *equipments;
        entry.weaponType = weaponType;
        entry.veteranGrade = grade;
    });
    if (known) eventManager.EnemyUpdated();
    // The mate list is searched separately from the book, so a mate is updated even when the book
    // lacks the name.
    if (TeamPlayer* mate = teamPlayers.Find(nickname)) {
        if (equipments) mate->equipments = *equipments;
        mate->weaponType = weaponType;
        mate->veteranGrade = grade;
        eventManager.UpdateTamPlayerStatus();
    }
}

void TeamGameContext::UpdateTeamPlayer(const EnemyInfomation& mate) {
    TeamPlayer* held = teamPlayers.Find(mate.userNickname);
    // An unknown name is ignored, so this call never adds a mate.
    if (!held) return;
    *held = MateFrom(mate);
    eventManager.UpdateTamPlayerStatus();
}

void TeamGameContext::UpdateTeamPlayer(const std::vector<TeamPlayer>& mates) {
    const std::string me = LocalNickname();
    for (const TeamPlayer& mate : mates) {
        if (TeamPlayer* held = teamPlayers.Find(mate.nickName)) *held = mate;
        // The local player's own line is passed on as a health event, but only while the local
        // health is above 0. LocalHealth() also gives 0 without a session or player, so no event
        // is raised then.
        if (!me.empty() && mate.nickName == me && LocalHealth() > 0)
            eventManager.UpdateCharacterHealth(mate.totalHp - mate.hp, mate.hp, mate.totalHp);
        // The book takes just these five values from a mate's line; its health and equipment stay
        // as they were.
        EditKnown(allEnemyInfos, mate.nickName, false, [&](EnemyInfomation& entry) {
            entry.level = mate.level;
            entry.weaponType = mate.weaponType;
            entry.veteranGrade = mate.veteranGrade;
            entry.lastEncounteredFieldType = mate.fieldType;
            entry.isSlayer = mate.isSlayer;
        });
    }
    // Both events follow the loop, so listeners are told once per list and find every line already
    // applied.
    eventManager.UpdateTamPlayerStatus();
    eventManager.EnemyUpdated();
}

void TeamGameContext::EnemyUpdatedTeam(const std::vector<EnemyInfomation>& enemies) {
    for (const EnemyInfomation& info : enemies) {
        // Entries that belong to neither playing team are skipped.
        if (!IsPlayingTeam(info.teamNumber)) continue;
        if (info.teamNumber == teamNumber) {
            // For the local team the notice replaces both the mate's record and the book entry.
            UpdateTeamPlayer(info);
            allEnemyInfos.SetEnemyInfomation(info);
            continue;
        }
        // For the other team only the counts and the slayer flag are taken. Health, area and
        // equipment in the notice are not copied, so the book keeps what it knew before.
        EditKnown(allEnemyInfos, info.userNickname, false, [&](EnemyInfomation& entry) {
            entry.characterKillCount = info.characterKillCount;
            entry.deadCount = info.deadCount;
            entry.assistKillCount = info.assistKillCount;
            entry.isSlayer = info.isSlayer;
        });
    }
    eventManager.EnemyUpdated();
}

float TeamGameContext::LocalHealth() const {
    Ingame* session = Ingame::inst();
    // Answers 0 when there is no session or player, which callers cannot tell from a dead player.
    return session && session->player ? session->player->GetHealth() : 0.f;
}

// ---- the team player ----

TeamPlayerContext::TeamPlayerContext(IngameEventManager& hub, std::shared_ptr<MyInfoData> myInfoData)
    : PlayerContext(hub, std::move(myInfoData)) {
    // The base constructor has already set fieldCharacter, using an empty record if the join
    // record had none, so it can be read here without a test.
    isDead = fieldCharacter->isDead;
    deadReasonResult = fieldCharacter->deadReasonResult;
}

void TeamPlayerContext::Update(const std::shared_ptr<MyInfoData>& myInfoData) {
    // The base update goes first because it brings in the record that UpdateMe then copies from.
    // Outside a session game is null and only the base update runs.
    PlayerContext::Update(myInfoData);
    if (game) game->UpdateMe(*fieldCharacter);
}
