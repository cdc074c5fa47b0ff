// The continue save: what a district search keeps on the device so that an
// interrupted run resumes where it stopped. Nothing is stored yet.
#include "expedition/session/run/ZuPvEGameManager.h"

namespace Duskwarden::PvE {

void ZuPvEGameManager::Set(KEY, const std::string&) {}
bool ZuPvEGameManager::Get(KEY, std::string&) { return false; }
bool ZuPvEGameManager::HasKey(KEY) { return false; }
void ZuPvEGameManager::Delete(KEY) {}
void ZuPvEGameManager::DeleteAll() {}
void ZuPvEGameManager::Save_SelectDistrict(const std::string&, std::int32_t, std::int32_t, std::int32_t,
                                           std::int32_t) {}
void ZuPvEGameManager::Save_UserTeam(const ZuPvETeam&) {}
void ZuPvEGameManager::Save_BattleUser(const ZuPvETeam&) {}
void ZuPvEGameManager::Save_BattleEnemy(const ZuPvETeam&) {}
void ZuPvEGameManager::Save_Inventory(KEY, const Duskwarden::Model::Inventory&) {}
void ZuPvEGameManager::Save_Enemies(const std::vector<std::shared_ptr<ZuPvETeam>>*) {}
void ZuPvEGameManager::Save_DropItems(const ExpeditionAreaDB::DropItems*) {}
void ZuPvEGameManager::Save_KillCount(const Duskwarden::Model::ZuPvEKillCounts&) {}
void ZuPvEGameManager::Save_Log(const Duskwarden::PvE::Log::DamageLog&, const Duskwarden::PvE::Log::DamageLog&,
                                const std::vector<Duskwarden::PvE::Log::FieldItemLog>&) {}
std::optional<ZuPvEGameManager::SelectedDistrictData> ZuPvEGameManager::Load_SelectDistrict() { return std::nullopt; }

} // namespace Duskwarden::PvE
