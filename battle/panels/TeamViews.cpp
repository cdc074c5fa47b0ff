/*
 * Connects the team's mates to their HUD entries. InitPlayer fills the entries by position, and
 * from then on updates find their data by the nickname an entry holds, so a changed order of the
 * team list does no harm. The session and team game are looked up on each call and not kept;
 * without them the status and slayer updates do nothing. AllTeamView holds the same entries a
 * second time under their fuller type, for logs, revive times and tooltips.
 */
#include "battle/panels/TeamViews.h"

#include <algorithm>
#include <utility>

#include "battle/panels/TeamAlert.h"
#include "battle/panels/TeamPlayerViewEntries.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/TeamContexts.h"
#include "data/model/BattleNotifications.h"
#include "data/model/EnemyRecords.h"
#include "battle/session/state/PlayerContext.h"
#include "data/tables/CharacterDB.h"

namespace {
// A vector of derived references does not convert to a vector of base references, so each is
// copied over. Order and count stay the same, which keeps the positions equal in both lists.
std::vector<pf::Ref<TeamPlayerStatusViewEntry>> StatusEntries(const std::vector<pf::Ref<TeamPlayerViewEntry>>& entries) {
    std::vector<pf::Ref<TeamPlayerStatusViewEntry>> base;
    base.reserve(entries.size());
    for (const auto& entry : entries) base.emplace_back(entry.Get());
    return base;
}

const TeamGameContext* TeamGame() {
    const Ingame* session = Ingame::inst();
    // The cast gives null for a game of another kind and for a session with no game, so callers
    // need only one check.
    return session ? dynamic_cast<const TeamGameContext*>(session->game.get()) : nullptr;
}
} // namespace

TeamViewParent::TeamViewParent(std::vector<pf::Ref<TeamPlayerStatusViewEntry>> entries,
                               const std::vector<Duskwarden::Model::TeamPlayer>& players)
    : playerViewEntries_(std::move(entries)) {
    InitPlayer(players);
}

void TeamViewParent::InitPlayer(const std::vector<Duskwarden::Model::TeamPlayer>& players) {
    // Clearing first keeps mates of a longer former list from staying on screen. With four entries
    // and two mates, entries 0 and 1 are filled and the others stay cleared; mates beyond the last
    // entry are not shown.
    Clear();
    const std::size_t shown = std::min(playerViewEntries_.size(), players.size());
    for (std::size_t i = 0; i < shown; ++i) {
        TeamPlayerStatusViewEntry* entry = playerViewEntries_[i].Get();
        if (!entry) continue;
        const auto& mate = players[i];
        entry->SetProfile(mate.userNumber, mate.nickName, CharacterDB::GetEventStatTexture(mate.activeSkinType),
                          mate.level, mate.fieldType, mate.weaponType, static_cast<int>(mate.veteranGrade), mate.hp,
                          mate.totalHp, mate.isSlayer, mate.equipments ? &*mate.equipments : nullptr);
    }
}

void TeamViewParent::Clear() {
    for (const auto& ref : playerViewEntries_)
        if (TeamPlayerStatusViewEntry* entry = ref.Get(); entry && entry->IsDirty()) entry->Clear();
}

void TeamViewParent::UpdateTeamPlayerStatus() {
    const TeamGameContext* team = TeamGame();
    if (!team) return;
    for (const auto& ref : playerViewEntries_) {
        TeamPlayerStatusViewEntry* entry = ref.Get();
        // Entries out of use, and those whose nickname is no longer in the team, are passed over
        // and keep what they last showed.
        if (!entry || !entry->IsDirty() || !team->IsMyTeamPlayer(entry->UserNickName())) continue;
        if (const auto* mate = team->GetTeamPlayer(entry->UserNickName()))
            entry->UpdateStatus(mate->hp, mate->totalHp, mate->level, mate->fieldType, mate->weaponType,
                                static_cast<int>(mate->veteranGrade), mate->equipments ? &*mate->equipments : nullptr);
    }
}

void TeamViewParent::UpdateSlayer() {
    const TeamGameContext* team = TeamGame();
    if (!team) return;
    for (const auto& ref : playerViewEntries_) {
        TeamPlayerStatusViewEntry* entry = ref.Get();
        if (!entry || !entry->IsDirty() || !team->IsMyTeamPlayer(entry->UserNickName())) continue;
        // The slayer state is taken from the enemy record under the mate's nickname, not from the
        // team record; with no such record the tag goes off.
        const auto* enemy = team->GetEnemyInfomation(entry->UserNickName());
        entry->SetSlayer(enemy && enemy->isSlayer);
    }
}

void TeamViewParent::UpdateTeamSameField(int myFieldType) {
    for (const auto& ref : playerViewEntries_)
        if (TeamPlayerStatusViewEntry* entry = ref.Get(); entry && entry->IsDirty()) entry->UpdateSameField(myFieldType);
}

// --- the team players view ---

AllTeamView::AllTeamView(std::vector<pf::Ref<TeamPlayerViewEntry>> entries,
                         const std::vector<Duskwarden::Model::TeamPlayer>& players, ItemToolTip* tooltip)
    : TeamViewParent(StatusEntries(entries), players), viewEntries_(std::move(entries)) {
    // The base class is built before viewEntries_, so StatusEntries copied the list before it was
    // moved. The parameter is spent by now, and only the member may be used.
    InitItemTooltip(tooltip);
}

bool AllTeamView::IsLocalPlayer(const std::string& nickName) {
    const Ingame* session = Ingame::inst();
    // Without a session or a player nobody counts as local, so the answer is false.
    return session && session->player && session->player->GetMyNickname() == nickName;
}

void AllTeamView::InitItemTooltip(ItemToolTip* tooltip) {
    for (const auto& ref : viewEntries_)
        if (TeamPlayerViewEntry* entry = ref.Get()) entry->SetItemTooltip(tooltip);
}

TeamPlayerViewEntry* AllTeamView::EntryOf(const std::string& nickName) const {
    // An entry out of use is skipped even if its nickname matches; the first match wins.
    for (const auto& ref : viewEntries_)
        if (TeamPlayerViewEntry* entry = ref.Get(); entry && entry->IsDirty() && entry->IsSamePlayer(nickName)) return entry;
    return nullptr;
}

void AllTeamView::ShowTeamPlayerLog(const Duskwarden::Model::TeamPlayerLog& log) {
    if (TeamPlayerViewEntry* entry = EntryOf(log.nickName)) entry->ShowLog(log);
}

void AllTeamView::ShowReviveTime(const Duskwarden::Model::TeamPlayerLog& log) {
    // The local player's own revive is not counted down here.
    if (IsLocalPlayer(log.nickName)) return;
    TeamPlayerViewEntry* entry = EntryOf(log.nickName);
    if (!entry) return;
    // A description that yields no seconds starts nothing.
    if (const auto seconds = TeamAlertTypeExtension::ReviveSeconds(log.desc)) entry->ShowReviveTime(*seconds);
}

void AllTeamView::ClearTeamPlayerLog() {
    for (const auto& ref : viewEntries_) {
        TeamPlayerViewEntry* entry = ref.Get();
        if (!entry) continue;
        // Unlike Clear, this does not ask IsDirty: every existing entry is cleared, with its alert
        // lane first.
        if (PanelTeamAlert* lane = entry->Alert()) lane->Clear();
        entry->Clear();
    }
}
