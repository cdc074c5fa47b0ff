#include "battle/panels/TeamViews.h"

#include <algorithm>
#include <utility>

#include "battle/panels/TeamPlayerViewEntries.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/TeamContexts.h"
#include "data/model/BattleNotifications.h"
#include "data/model/EnemyRecords.h"
#include "data/tables/CharacterDB.h"

namespace {
const TeamGameContext* TeamGame() {
    const Ingame* session = Ingame::inst();
    return session ? dynamic_cast<const TeamGameContext*>(session->game.get()) : nullptr;
}
} // namespace

TeamViewParent::TeamViewParent(std::vector<pf::Ref<TeamPlayerStatusViewEntry>> entries,
                               const std::vector<Duskwarden::Model::TeamPlayer>& players)
    : playerViewEntries_(std::move(entries)) {
    InitPlayer(players);
}

void TeamViewParent::InitPlayer(const std::vector<Duskwarden::Model::TeamPlayer>& players) {
    Clear();
    const std::size_t shown = std::min(playerViewEntries_.size(), players.size());
    for (std::size_t i = 0; i < shown; ++i) {
        TeamPlayerStatusViewEntry* entry = playerViewEntries_[i].Get();
        if (!entry) continue;
        const auto& mate = players[i];
        entry->SetProfile(mate.userNumber, mate.nickName, CharacterDB::GetEventStatTexture(mate.activeSkinType),
                          mate.level, mate.fieldType, mate.weaponType, static_cast<int>(mate.veteranGrade), mate.hp,
                          mate.totalHp, mate.isSlayer);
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
        if (!entry || !entry->IsDirty() || !team->IsMyTeamPlayer(entry->UserNickName())) continue;
        if (const auto* mate = team->GetTeamPlayer(entry->UserNickName()))
            entry->UpdateStatus(mate->hp, mate->totalHp, mate->level, mate->fieldType, mate->weaponType,
                                static_cast<int>(mate->veteranGrade));
    }
}

void TeamViewParent::UpdateSlayer() {
    const TeamGameContext* team = TeamGame();
    if (!team) return;
    for (const auto& ref : playerViewEntries_) {
        TeamPlayerStatusViewEntry* entry = ref.Get();
        if (!entry || !entry->IsDirty() || !team->IsMyTeamPlayer(entry->UserNickName())) continue;
        const auto* enemy = team->GetEnemyInfomation(entry->UserNickName());
        entry->SetSlayer(enemy && enemy->isSlayer);
    }
}

void TeamViewParent::UpdateTeamSameField(int myFieldType) {
    for (const auto& ref : playerViewEntries_)
        if (TeamPlayerStatusViewEntry* entry = ref.Get(); entry && entry->IsDirty()) entry->UpdateSameField(myFieldType);
}
