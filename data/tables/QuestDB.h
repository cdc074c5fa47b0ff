#pragma once
// The quest table: every quest with its type, two parameters, the needed
// count, its renewal, target and rewards, and the rules that turn a quest
// into its title and progress label. The game-data loader fills it from the
// server table "quest" (GameDB::quest); it is read-only afterwards. The
// user's progress on a quest is QuestProgress (data/records/QuestRecords.h).
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/Goods.h"
#include "data/records/QuestRecords.h"
#include "platform/lib/Json.h"

class FieldTypeDB;
class CharacterDB;
class PerkDB;
class MonsterDB;
class SkillDB;
class ItemDB;

// One quest row.
class QuestData {
public:
    std::int32_t questId = 0;
    std::int32_t groupId = 0;
    Duskwarden::Model::QuestType type{};
    std::int32_t param1 = 0; // an area, a character class, an item grade, a skill ... by the type
    std::int32_t param2 = 0;
    std::int32_t count = 0; // how often or how much; 0 for a single act
    Duskwarden::Model::QuestRenewalType questRenewalType = Duskwarden::Model::QuestRenewalType::NONE;
    Duskwarden::Model::QuestTarget questTarget = Duskwarden::Model::QuestTarget::NONE;
    Duskwarden::Model::Goods rewardGoods;
    Duskwarden::Model::QuestSceneType questScenetype = Duskwarden::Model::QuestSceneType::NONE;
    Duskwarden::Model::QuestGroupName questGroupName = Duskwarden::Model::QuestGroupName::NONE;
    Duskwarden::Model::QuestDifficulty questDifficulty = Duskwarden::Model::QuestDifficulty::NONE;
    Duskwarden::Model::Goods bonusGoods;

    // The text of "Quest_{type}" (or its "_1" / "_6" form) formatted with the
    // type's two values, or with the count alone for the currency and vote
    // amounts. The names it shows (areas, characters, perks, wild animals,
    // skills, items) are read from GameDB's tables when asked; a name whose
    // table is not loaded is an empty text.
    std::string getQuestProgressLabel() const;
    // The label and, when count is 1 or more, " (reached/count)".
    std::string getQuestProgressLabel(std::int32_t curCount) const;
    // The text of "QuestTitle_{type}" formatted with param1.
    std::string getQuestTypeTitle() const;
};
PF_JSON_FIELDS(QuestData, PF_JSON_KEY(questId, "qid"), PF_JSON_KEY(groupId, "gid"), PF_JSON_KEY(type, "t"),
               PF_JSON_KEY(param1, "p1"), PF_JSON_KEY(param2, "p2"), PF_JSON_KEY(count, "cnt"),
               PF_JSON_KEY(questRenewalType, "rt"), PF_JSON_KEY(questTarget, "qt"), PF_JSON_KEY(rewardGoods, "rgs"),
               PF_JSON_KEY(questScenetype, "st"), PF_JSON_KEY(questGroupName, "qgn"),
               PF_JSON_KEY(questDifficulty, "qd"), PF_JSON_KEY(bonusGoods, "bgs"));

class QuestDB {
public:
    struct Model {
        std::vector<QuestData> questData;
    };

    // The tables a row's parameters are checked against; a table left none
    // is not checked.
    struct References {
        const FieldTypeDB* fields = nullptr;
        const CharacterDB* characters = nullptr;
        const PerkDB* perks = nullptr;
        const MonsterDB* monsters = nullptr;
        const SkillDB* skills = nullptr;
        const ItemDB* items = nullptr;
    };

    QuestDB() = default;
    // Checks the rows against GameDB's tables as they stand.
    explicit QuestDB(Model model);
    // A row with a value its enumeration lacks, or whose parameters name an
    // area, character, perk, wild animal, skill or item the given tables
    // lack, is left out with one "[QuestDB]" error line naming it; the other
    // rows stay.
    QuestDB(Model model, const References& tables);

    // The first row with that id; none when there is none.
    const QuestData* Find(std::int32_t questId) const;
    // The progress's quest label, with " (progress/count)" when asked;
    // "quest data not found" when the table lacks the quest.
    std::string GetQuestProgressLabel(const Duskwarden::Model::QuestProgress& questProgress,
                                      bool isIncludeCount) const;
    // The progress's quest title (logged with the row's renewal, difficulty
    // and group); "quest data not found" when the table lacks the quest.
    std::string GetQuestTypeTitle(const Duskwarden::Model::QuestProgress& questProgress) const;
    // NONE when the table lacks the quest.
    Duskwarden::Model::QuestRenewalType GetQuestRenewalType(std::int32_t questId) const;
    // The sprite of the row's reward goods; empty when the table lacks the
    // quest or the goods has no sprite.
    std::string GetQuestRewardBoxSprite(std::int32_t questId) const;

    static constexpr const char* NotFoundText = "quest data not found";

    const std::vector<QuestData> questData{};
};
PF_JSON_FIELDS(QuestDB::Model, questData);
