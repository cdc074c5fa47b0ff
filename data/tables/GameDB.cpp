/*
 * Keeps the game's tables in static slots and describes which server tables fill them. The setters
 * and the resets in Clear are generated from one macro list, so a table in that list gets both.
 * Each setter first makes sure that Clear is hooked to the engine reset, then stores the table.
 * ServerTables pairs server table names with their row lists and with the setter that takes the
 * finished table, while the scenario table is created locally and stored through its own setter.
 */
#include "data/tables/GameDB.h"

#include <utility>

#include "core/app/EngineReset.h"

// Registers Clear once, however many setters run, because a function-local static is initialised
// only on the first pass. The comma expression makes the call and leaves true for the static to
// hold; the cast to void keeps the compiler from warning about an unused variable.
void GameDB::ResetWithEngine() {
    // The tables belong to one engine's run, like the managers.
    static const bool resets = (dw::OnEngineReset(&GameDB::Clear), true);
    (void)resets;
}

// Writes one setter per pair: FieldTypeDB with fieldType becomes set_fieldType, which fills
// fieldType_. The hook comes before the store, so a table set this way is already covered by the
// reset. The table it replaces lives on only while some other shared_ptr holds it, and a null
// argument empties the slot.
#define DW_GAMEDB_SETTERS_(Type, field)                                                                                \
    void GameDB::set_##field(std::shared_ptr<Type> table) {                                                            \
        ResetWithEngine();                                                                                             \
        field##_ = std::move(table);                                                                                   \
    }
// A table added to DW_GAMEDB_TABLES gets its setter here and its reset in Clear; an entry in
// ServerTables still has to be written by hand.
DW_GAMEDB_TABLES(DW_GAMEDB_SETTERS_)
#undef DW_GAMEDB_SETTERS_

void GameDB::Clear() {
// Each reset gives up only the share held here, so code still holding a table keeps it. The
// speed-mode flag is not part of the macro list and is put back separately.
#define DW_GAMEDB_CLEAR_(Type, field) field##_.reset();
    DW_GAMEDB_TABLES(DW_GAMEDB_CLEAR_)
#undef DW_GAMEDB_CLEAR_
    isSpeedMode = false;
}

// The strings are the server's names and need not match the slot: "field" fills fieldType,
// "expTable" fills levelExpTable. For "field", the list names are the member names of
// FieldTypeDB::Model, and "cod" is the JSON key of FieldTypeData's code, so a rename on one side
// must be carried to the other. The order of entries does not settle the order in which tables are
// built, so a table must not count on an earlier entry being in place.
std::vector<dw::GameDBTable> GameDB::ServerTables() {
    using dw::GameDBTable;
    using Lists = std::vector<GameDBTable::RowList>;
    // Row keys: the code or id every lookup of the table goes by.
    return {
        // --- ItemDB ---
        GameDBTable::Of<ItemDB>(
            "item", Lists{{"items", "cod"}, {"itemCombination", "cod"}, {"itemOptionColor", ""}, {"startingItems", ""}},
            &set_item),
        GameDBTable::Of<BattleDB>("battle", Lists{{"battleData.sts", "sst"}, {"battleData.mts", "mid"}}, &set_battle),
        // --- CharacterDB ---
        GameDBTable::Of<CharacterDB>("character", Lists{{"characters", "cod"}, {"characterDairy", ""}},
                                     &set_character),
        GameDBTable::Of<MonsterDB>("monster", Lists{{"monsters", "cod"}}, &set_monster),
        GameDBTable::Of<FieldTypeDB>("field", Lists{{"fields", "cod"}, {"restrictFieldTimes", ""}}, &set_fieldType),
        // --- LeagueDB ---
        GameDBTable::Of<LeagueDB>("league", Lists{{"leaguers", ""}}, &set_league),
        // --- ProductDB ---
        GameDBTable::Of<ProductDB>("product",
                                   Lists{{"products", "pid"},
                                         {"roulettes", "t"},
                                         {"rouletteGrades", "grd"},
                                         {"potentialSkills", "t"},
                                         {"packs", "t"},
                                         {"tickets", "t"},
                                         {"offlines", "t"}},
                                   &set_product),
        // --- QuestDB ---
        GameDBTable::Of<QuestDB>("quest", Lists{{"questData", "qid"}}, &set_quest),
        GameDBTable::Of<SkillDB>("skill", Lists{{"skillData", "rid"}}, &set_skill),
        // --- AttendanceEventDB ---
        GameDBTable::Of<AttendanceEventDB>("attendanceEvent", Lists{{"attendanceEvent", "eid"}},
                                           &set_attendanceEvent),
        // --- ResearchLevelDB ---
        GameDBTable::Of<ResearchLevelDB>("researcherLevel", Lists{{"researcherLevels", "l"}}, &set_researcherLevel),
        // --- MiniLeagueDB ---
        GameDBTable::Of<MiniLeagueDB>("miniLeague", Lists{{"tier", "c"}, {"rewards", "t"}}, &set_miniLeague),
        // --- ConstantsDB, SnsDB ---
        GameDBTable::Of<ConstantsDB, ConstantsDB>("constants", Lists{}, &set_constants),
        GameDBTable::Of<SnsDB>("sns", Lists{{"snsLinks", ""}}, &set_sns),
        // --- ZovuzaPassDB ---
        GameDBTable::Of<ZovuzaPassDB>("zovuzaPass", Lists{{"zovuzaPass", "ep"}}, &set_zovuzaPass),
        GameDBTable::Of<PerkDB>("perk", Lists{{"perkData", "rid"}}, &set_perk),
        // --- RadarChartDB ---
        GameDBTable::Of<RadarChartDB>("radarMinMax", Lists{{"radarMinMax", ""}}, &set_radarChart),
        // --- CollectionDB ---
        GameDBTable::Of<CollectionDB>("collection", Lists{{"skinCollectionList", "cod"}}, &set_collection),
        // --- VoteDB ---
        GameDBTable::Of<VoteDB>("vote", Lists{}, &set_vote),
        // ---
        GameDBTable::Of<LevelExpTableDB>("expTable", Lists{{"tableList", "lv"}}, &set_levelExpTable),
        // --- TutorialDB ---
        GameDBTable::Of<TutorialDB>("tutorial", Lists{{"tutorial", "cod"}}, &set_tutorial),
        // ---
        GameDBTable::Of<SignatureDB>(
            "signature", Lists{{"signatureList", "cod"}, {"signatureOptionTableList", "cod"}}, &set_signature),
        GameDBTable::Of<ExpeditionSkillDB>("expeditionSkill", Lists{{"expeditionSkill", "sid"}}, &set_expeditionSkill),
        GameDBTable::Of<ExpeditionCardDB>("expeditionCard", Lists{{"expeditionCard", "cid"}}, &set_expeditionCard),
        GameDBTable::Of<ExpeditionUnitDB>("expeditionUnit", Lists{{"expeditionUnit", "uc"}, {"unitClass", "cod"}},
                                         &set_expeditionUnit),
        GameDBTable::Of<ExpeditionEventDB>("expeditionEvent", Lists{{"expeditionEvent", ""}}, &set_expeditionEvent),
        GameDBTable::Of<ExpeditionAreaDB>(
            "expeditionArea", Lists{{"expeditionArea", "ftp"}, {"expeditionGlobalInfo", "cod"}}, &set_expeditionArea),
        GameDBTable::Of<ExpeditionMasteryDB>("expeditionMastery", Lists{{"expeditionMastery", "code"}},
                                            &set_expeditionMastery),
        GameDBTable::Of<EnemyGroupDB>(
            "expeditionEnemyGroup", Lists{{"expeditionEnemyGroup", "cod"}, {"expeditionEquipTemplate", "cod"}},
            &set_enemyGroup),
        // --- AvatarBonusDB ---
        GameDBTable::Of<AvatarBonusDB>("avatarBonus", Lists{{"avatarBonus", "pid"}}, &set_avatarBonus),
    };
}

// The scenario table has no entry in ServerTables, so this call is what fills it. Going through
// the setter also hooks up the reset; after a Clear it has to be called again, and a repeated call
// replaces the table with a new one.
void GameDB::LoadScenario() { set_scenario(std::make_shared<ScenarioDB>()); }
