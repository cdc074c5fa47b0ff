/*
 * Keeps one static shared pointer per table and expands a single (class, field) list twice: once
 * into public getters and setters, once into the private fields behind them. A new table therefore
 * takes one row in DW_GAMEDB_TABLES plus the body of its setter, and the declarations cannot drift
 * apart. A load takes its table descriptors from ServerTables and its client-side job from
 * LoadScenario, while readers go through the getters, which return null as long as the field is
 * empty. The getters take no lock, so the caller has to order setting and reading, for example by
 * doing both on one thread.
 */
#pragma once
// The holder of the game-data tables. Each is none until it is set (the
// game-data loader sets them once per start-up; a new load replaces them)
// and none again after the engine's static reset. Readers use the tables in
// place.
#include <memory>
#include <vector>

// --- AttendanceEventDB ---
#include "data/tables/AttendanceEventDB.h"
// ---
#include "data/tables/BattleDB.h"
#include "data/tables/CharacterDB.h"
// --- CollectionDB ---
#include "data/tables/CollectionDB.h"
// ---
#include "data/tables/ExpeditionTables.h"
// --- ExpeditionAreaDB, ExpeditionCardDB, ExpeditionSkillDB, ExpeditionEventDB ---
#include "data/tables/ExpeditionAreaDB.h"
#include "data/tables/ExpeditionCardDB.h"
// ---
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDBTable.h"
// --- ItemDB ---
#include "data/tables/ItemDB.h"
// --- LeagueDB ---
#include "data/tables/LeagueDB.h"
#include "data/tables/MiniLeagueDB.h"
// ---
#include "data/tables/MonsterDB.h"
#include "data/tables/PerkDB.h"
#include "data/tables/ProductDB.h"
// --- QuestDB ---
#include "data/tables/QuestDB.h"
// --- RadarChartDB, ResearchLevelDB ---
#include "data/tables/RadarChartDB.h"
#include "data/tables/ResearchLevelDB.h"
// ---
#include "data/tables/ScenarioDB.h"
#include "data/tables/SignatureDB.h"
#include "data/tables/SkillDB.h"
#include "data/tables/VoteDB.h"
// --- SnsDB, TutorialDB, AvatarBonusDB, ConstantsDB, NavigationDB ---
#include "data/tables/AvatarBonusDB.h"
#include "data/tables/ConstantsDB.h"
#include "data/tables/NavigationDB.h"
#include "data/tables/SnsDB.h"
#include "data/tables/TutorialDB.h"
// --- ZovuzaPassDB ---
#include "data/tables/ZovuzaPassDB.h"

// (class, field) of every table the holder keeps.
#define DW_GAMEDB_TABLES(X)                                                                                            \
    X(BattleDB, battle)                                                                                                \
    X(ItemDB, item)                                                                                                    \
    X(CharacterDB, character)                                                                                          \
    X(MonsterDB, monster)                                                                                              \
    X(FieldTypeDB, fieldType)                                                                                          \
    X(LeagueDB, league)                                                                                                \
    X(ScenarioDB, scenario)                                                                                            \
    X(NavigationDB, navigation)                                                                                        \
    X(ProductDB, product)                                                                                              \
    X(QuestDB, quest)                                                                                                  \
    X(SkillDB, skill)                                                                                                  \
    X(AttendanceEventDB, attendanceEvent)                                                                              \
    X(ResearchLevelDB, researcherLevel)                                                                                \
    X(MiniLeagueDB, miniLeague)                                                                                        \
    X(ConstantsDB, constants)                                                                                          \
    X(SnsDB, sns)                                                                                                      \
    X(ZovuzaPassDB, zovuzaPass)                                                                                        \
    X(PerkDB, perk)                                                                                                    \
    X(RadarChartDB, radarChart)                                                                                        \
    X(TutorialDB, tutorial)                                                                                            \
    X(CollectionDB, collection)                                                                                        \
    X(VoteDB, vote)                                                                                                    \
    X(LevelExpTableDB, levelExpTable)                                                                                  \
    X(SignatureDB, signature)                                                                                          \
    X(ExpeditionSkillDB, expeditionSkill)                                                                              \
    X(ExpeditionCardDB, expeditionCard)                                                                                \
    X(ExpeditionUnitDB, expeditionUnit)                                                                                \
    X(ExpeditionEventDB, expeditionEvent)                                                                              \
    X(ExpeditionAreaDB, expeditionArea)                                                                                \
    X(ExpeditionMasteryDB, expeditionMastery)                                                                          \
    X(EnemyGroupDB, enemyGroup)                                                                                        \
    X(AvatarBonusDB, avatarBonus)

// The data members are all static, so the process has one set of tables and no object has to be
// created. The holder shares ownership, but a getter lends a bare pointer that keeps nothing
// alive: once the last shared_ptr to a table is dropped, a pointer fetched earlier dangles. Code
// that runs across a reload has to call the getter again afterwards, and test the result for null.
class GameDB {
public:
// The row X(BattleDB, battle) gives static BattleDB* battle() and static void
// set_battle(std::shared_ptr<BattleDB> table). The getter can use battle_ although that field is
// declared further down, because member function bodies are compiled with the whole class in view.
// The setter takes its pointer by value, so a caller may hand over its own share with std::move or
// keep one.
#define DW_GAMEDB_ACCESSORS_(Type, field)                                                                              \
    static Type* field() { return field##_.get(); }                                                                    \
    static void set_##field(std::shared_ptr<Type> table);
    // The helper macro is undefined right after this expansion so that it does not leak into files
    // that include the header; DW_GAMEDB_TABLES itself stays defined for them.
    DW_GAMEDB_TABLES(DW_GAMEDB_ACCESSORS_)
#undef DW_GAMEDB_ACCESSORS_

    // Set false when the lobby sends its start-up requests; nothing reads it.
    inline static bool isSpeedMode = false;

    // The 30 tables of the game-data service, in the order the loader
    // queues them: key, row lists and the field each fills.
    static std::vector<dw::GameDBTable> ServerTables();
    // The table the loader makes on the client: the scenario table.
    static void LoadScenario();

    // Every table none again.
    static void Clear();

private:
    // Only GameDB's own members can name this; code outside the class that wants the tables
    // dropped calls Clear.
    static void ResetWithEngine();

// The row X(ItemDB, item) becomes item_, and the trailing underscore keeps the field apart from
// the getter item(). Being inline static, each field has a single definition however many source
// files include this header. An empty shared_ptr is constant-initialised, so a getter called while
// other statics are still being set up returns null and not an unset value.
#define DW_GAMEDB_FIELDS_(Type, field) inline static std::shared_ptr<Type> field##_;
    DW_GAMEDB_TABLES(DW_GAMEDB_FIELDS_)
#undef DW_GAMEDB_FIELDS_
};
