#pragma once
// The character table: the playable characters' rows with their stat
// blocks, skills and texts, the characters' diaries, and the skin and grade
// catalogues of the client XML files "CharacterSkinData.xml" and
// "CharacterGradeData.xml". The game-data loader builds it from the server
// table "character" (GameDB::character). Lookups scan their lists in order
// and the first match wins; a missing key answers none, 0, false, an empty
// list or the empty text.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/records/Character.h"
#include "data/tables/CharacterGradeData.h"
#include "data/tables/CharacterSkinData.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

struct SkillData;
namespace Duskwarden::Model {
struct CharacterAbility; // data/model/CharacterAbility.h
} // namespace Duskwarden::Model
namespace pf {
class Texture;
class Texture2D;
} // namespace pf

namespace Duskwarden::Model {

// The four sections of a character's document.
PF_ENUM(RecordName, std::int32_t, (NONE, 0), (PATTERN, 1), (WEAKNESS, 2), (LIKE, 3), (INTERVIEW, 4));
struct RecordeNameExtension {
    // The section's title text; empty for NONE and undefined values.
    static std::string GetName(RecordName record);
};

PF_ENUM(DiaryActionType, std::int32_t, (NONE, 0), (WOUND, 1), (MAKE, 2), (DAMAGE, 3), (HUNT, 4),
        (WEAPON_BROKEN, 5), (FIND, 6), (USE, 7), (GET, 8), (USE_SKILL, 9), (WEAPON_HALF_BROKEN, 10),
        (ACTIVE_EFFECT, 11));
PF_ENUM(DiaryTargetType, std::int32_t, (NONE, 0), (CHARACTER, 1), (MONSTER, 2), (ITEM, 3), (USER, 4), (RECOVER, 5),
        (SKILL, 6));
PF_ENUM(CharacterDifficulty, std::int32_t, (None, 0), (Very_Weak, 1), (Weak, 2), (Normal, 3), (Strong, 4),
        (Very_Strong, 5));

// Weapon types with their familiarity, in insertion order (the order the
// rules below give).
using MasteryMap = std::vector<std::pair<ZuE_WEAPON_TYPE, float>>;

// One stat block of a character row (entry i is level i + 1).
struct CharacterStat {
    float health = 0;     // "hea"
    float stamina = 0;    // "sta"
    float maxHealth = 0;  // "mht"
    float maxStamina = 0; // "msm"
    float offence = 0;    // "off"
    float defence = 0;    // "def"
    std::int32_t level = 0; // "lvl"
    float exp = 0;          // "exp"
    float gunFamiliarity = 0;   // "gfa"
    float bladeFamiliarity = 0; // "bfa"
    float throwFamiliarity = 0; // "tfa"
    float punchFamiliarity = 0; // "pfa"
    float bowFamiliarity = 0;   // "wfa"
    float bluntFamiliarity = 0; // "lfa"
    float stabFamiliarity = 0;  // "sfa"
    float additionalFamiliarity = 0; // "afy": bonus for the row's randomMasteryType weapons
    float levelUpMaxHealthIncr = 0;  // "inch"
    float levelUpMaxStaminaIncr = 0; // "incs"
    float levelUpOffenceIncr = 0;    // "inca"
    float levelUpDefenceIncr = 0;    // "incd"
    // Level-ups counted by the maximum values; not transmitted.
    std::int32_t MAX_LEVEL_COUNT = 17;

    // Base + gain per level-up x MAX_LEVEL_COUNT, in single precision.
    float MaxHeath() const;
    float MaxStamina() const;
    float MaxOffence() const;
    float MaxDefence() const;
    // Blade, bow, blunt, gun, stab, punch, throw.
    std::vector<float> Familiarities() const;
    // PUNCH, BLUNT, BLADE, STAB, GUN, BOW, THROW with their familiarities.
    MasteryMap GetMastery() const;
    MasteryMap GetMastery(const std::vector<ZuE_WEAPON_TYPE>& ignoreTypes) const;
    // The entries for which the condition holds; an empty condition keeps none.
    MasteryMap GetMastery(const std::function<bool(ZuE_WEAPON_TYPE, float)>& condition) const;
    // The weapons tied for the highest familiarity, in the fixed order.
    MasteryMap GetTopMastery() const;
    // All seven weapon types, highest familiarity first, ties in the fixed order.
    std::vector<ZuE_WEAPON_TYPE> GetSortingMastery() const;
    // A fresh ability with this block's values; its maxHealth stays 0.
    CharacterAbility CreateCharacterAbility() const;
};
PF_JSON_FIELDS(CharacterStat, PF_JSON_KEY(health, "hea"), PF_JSON_KEY(stamina, "sta"), PF_JSON_KEY(maxHealth, "mht"),
               PF_JSON_KEY(maxStamina, "msm"), PF_JSON_KEY(offence, "off"), PF_JSON_KEY(defence, "def"),
               PF_JSON_KEY(level, "lvl"), PF_JSON_KEY(exp, "exp"), PF_JSON_KEY(gunFamiliarity, "gfa"),
               PF_JSON_KEY(bladeFamiliarity, "bfa"), PF_JSON_KEY(throwFamiliarity, "tfa"),
               PF_JSON_KEY(punchFamiliarity, "pfa"), PF_JSON_KEY(bowFamiliarity, "wfa"),
               PF_JSON_KEY(bluntFamiliarity, "lfa"), PF_JSON_KEY(stabFamiliarity, "sfa"),
               PF_JSON_KEY(additionalFamiliarity, "afy"), PF_JSON_KEY(levelUpMaxHealthIncr, "inch"),
               PF_JSON_KEY(levelUpMaxStaminaIncr, "incs"), PF_JSON_KEY(levelUpOffenceIncr, "inca"),
               PF_JSON_KEY(levelUpDefenceIncr, "incd"));

// One diary entry.
struct CharacterDairy {
    std::int32_t characterClass = 0;      // "csc"
    std::int32_t diary = 0;               // "d": the RecordName section; 0 is the character's selection
    std::int32_t researcherDairyType = 0; // "dt": the record type, picks the record title text
    std::int32_t objectType = 0;          // "ot": a DiaryTargetType value
    std::int32_t objectData = 0;          // "od": the monster, item or skill code
    std::int32_t factor = 0;              // "f": the count asked for

    // The name of the monster, item or skill the entry names; empty for
    // other targets and for codes their table lacks.
    std::string GetObjectString() const;
    // The entry's text (the record title, or the selection line for diary 0).
    std::string GetRecordString() const;
};
PF_JSON_FIELDS(CharacterDairy, PF_JSON_KEY(characterClass, "csc"), PF_JSON_KEY(diary, "d"),
               PF_JSON_KEY(researcherDairyType, "dt"), PF_JSON_KEY(objectType, "ot"),
               PF_JSON_KEY(objectData, "od"), PF_JSON_KEY(factor, "f"));

// The diary entries of one character.
struct CharacterDiaryData {
    std::int32_t code = 0;                       // "cod": class code
    std::vector<CharacterDairy> characterDiaries; // "spc"
    std::int32_t size = 0;                       // "siz": the count as the server states it

    // The section title of the first entry of that section; empty without one.
    std::string GetDiaryName(std::int32_t recodeType) const;
};
PF_JSON_FIELDS(CharacterDiaryData, PF_JSON_KEY(code, "cod"), PF_JSON_KEY(characterDiaries, "spc"),
               PF_JSON_KEY(size, "siz"));

// A help row; no table holds it.
struct CharacterHelpData {
    std::int32_t code = 0;     // "cod"
    std::int32_t item1 = 0;    // "ito"
    std::int32_t subItem1 = 0; // "sio"
    std::int32_t item2 = 0;    // "itt"
    std::int32_t subItem2 = 0; // "sit"
    std::int32_t field1 = 0;   // "fio"
    std::int32_t field2 = 0;   // "fit"
    CharacterDifficulty earlyPhase = CharacterDifficulty::None;  // "eps"
    CharacterDifficulty middlePhase = CharacterDifficulty::None; // "mps"
    CharacterDifficulty latePhase = CharacterDifficulty::None;   // "lps"
    std::int32_t help_box1 = 0; // "hbo"
    std::int32_t help_box2 = 0; // "hbt"
    std::vector<std::string> invenUrl; // "civ"
};
PF_JSON_FIELDS(CharacterHelpData, PF_JSON_KEY(code, "cod"), PF_JSON_KEY(item1, "ito"), PF_JSON_KEY(subItem1, "sio"),
               PF_JSON_KEY(item2, "itt"), PF_JSON_KEY(subItem2, "sit"), PF_JSON_KEY(field1, "fio"),
               PF_JSON_KEY(field2, "fit"), PF_JSON_KEY(earlyPhase, "eps"), PF_JSON_KEY(middlePhase, "mps"),
               PF_JSON_KEY(latePhase, "lps"), PF_JSON_KEY(help_box1, "hbo"), PF_JSON_KEY(help_box2, "hbt"),
               PF_JSON_KEY(invenUrl, "civ"));

} // namespace Duskwarden::Model

// One character row.
class CharacterClassData {
public:
    static constexpr std::int32_t CharacterClass_None = 0;
    static constexpr std::int32_t CharacterSkinType_None = 0;

    std::int32_t characterNum = 0;                                 // "cod": class code
    std::vector<Duskwarden::Model::CharacterStat> ability;         // "cta": entry i is level i + 1
    std::int32_t defaultSkinCode = 0;                              // "dcs"
    std::vector<std::int32_t> skins;                               // "acs"
    std::vector<std::int32_t> skills;                              // "skil": skill row ids
    std::int32_t strategyType = 0;                                 // "ist"
    std::vector<Duskwarden::Model::ZuE_WEAPON_TYPE> randomMasteryType; // "rmt"

    // Texts of "Character/<path>/<code, three digits>"; empty when missing,
    // and for the row of code 0 (Story is looked up for it too).
    std::string Name() const;
    std::string Code() const;
    std::string FullName() const;
    std::string Story() const;
    std::string Profile() const;
    // Split at every "_"; none for the row of code 0.
    std::optional<std::vector<std::string>> Guide_against() const;
    std::optional<std::vector<std::string>> Guide_play() const;
    // None for the row of code 0.
    std::optional<std::string> Title() const;
    std::string GuideLink() const;

    // The profile picture of the default skin (GameDB's table).
    pf::Texture* ProfileTexture() const;
    // The full-body picture of the default skin; none for code 0.
    pf::Texture* DefaultSkin() const;
    // The class; a number that is no defined class gives None.
    Duskwarden::Model::ZuE_CharacterClass CharacterClassType() const;

    // Entry level - 1 of the stat blocks; none (logged) outside 1 to their count.
    const Duskwarden::Model::CharacterStat* GetSelectLevelAbilityData(std::int32_t level) const;
    const Duskwarden::Model::CharacterStat* GetSelectLevelAbilityData(Duskwarden::Model::CharacterGrade grade) const;
    // The skill rows of the skill ids in order, skipping ids the skill table lacks.
    std::vector<const SkillData*> FindSkillData() const;
    // The same, keeping the skills whose log type is Cast_Effect.
    std::vector<const SkillData*> FindExistEffectSkills() const;
    // The top weapons of the first stat block that reach 60 with the
    // block's bonus, highest first, valued without the bonus; empty without
    // stat blocks.
    Duskwarden::Model::MasteryMap FindMainFamiliarities() const;
};
PF_JSON_FIELDS(CharacterClassData, PF_JSON_KEY(characterNum, "cod"), PF_JSON_KEY(ability, "cta"),
               PF_JSON_KEY(defaultSkinCode, "dcs"), PF_JSON_KEY(skins, "acs"), PF_JSON_KEY(skills, "skil"),
               PF_JSON_KEY(strategyType, "ist"), PF_JSON_KEY(randomMasteryType, "rmt"));

class CharacterDB {
public:
    using ZuE_GRADE = CharacterSkinData::ZuE_GRADE;

    // The download. The server's copies of the skin and grade catalogues are
    // not read: both come from the client XML files.
    struct Model {
        std::vector<CharacterClassData> characters;
        std::vector<Duskwarden::Model::CharacterDiaryData> characterDairy;
    };

    // An empty table; reads no file.
    CharacterDB() = default;
    // Keeps the rows and diaries (a row of an undefined class code or
    // weapon type is skipped with one log line naming it), then loads the
    // skin and grade catalogues from the bundles (DataLoad).
    explicit CharacterDB(Model model);

    // ---- rows ----
    const CharacterClassData* Find(std::int32_t characterCode) const;
    const CharacterClassData* Find(Duskwarden::Model::ZuE_CharacterClass classType) const;
    bool TryFind(std::int32_t characterCode, const CharacterClassData*& data) const;
    bool TryFind(Duskwarden::Model::ZuE_CharacterClass classType, const CharacterClassData*& data) const;
    const CharacterClassData* FindClassDataBySkinType(std::int32_t skinType, bool showLog) const;
    bool IsDefaultSkin(std::int32_t characterSkinType) const;
    std::int32_t GetDefaultSkinType(std::int32_t characterClass) const;
    // The row's skill list itself; none without the row.
    const std::vector<std::int32_t>* GetCharacterSkills(std::int32_t characterCode) const;
    std::vector<const SkillData*> FindSkillData(std::int32_t characterClass) const;
    const Duskwarden::Model::CharacterDiaryData* FindDiaryData(std::int32_t characterCode) const;
    // Rows minus one.
    std::int32_t GetCharacterCount() const;
    const std::vector<CharacterClassData>& GetCharacterClassDataList() const { return characterClasses; }

    // ---- names ----
    std::string GetCharacterName(std::int32_t characterClass) const;
    std::string GetCharacterName(std::string_view characterClass) const;
    bool TryGetCharacterName(std::string_view characterClass, std::string& name) const;
    std::string GetCharacterColorName(std::int32_t characterClass) const;

    // ---- skin and grade catalogues ----
    const std::vector<CharacterSkinData>& GetCharacterSkinList() const { return characterSkins; }
    const std::vector<CharacterSkinData>& GetCharacterDefaultSkinList() const { return characterDefaultSkins; }
    const CharacterSkinData* FindSkinData(std::int32_t skinCode) const;
    std::vector<CharacterSkinData> FindSkinDatas(std::int32_t characterClass) const;
    const CharacterSkinData* FindDefaultSkinData(std::int32_t characterClass) const;
    bool ExistLive2D(std::int32_t skintype) const;
    const CharacterGradeData* GetCharacterGradeData(Duskwarden::Model::CharacterGrade characterGrade) const;

    // ---- skin grades and their sprites ----
    bool IsSkinGradeOverCommon(std::int32_t skinCode, bool isActiveLive2D) const;
    std::string GetSkinGradeBgSprite(std::int32_t skinCode, bool isActiveLive2D) const;
    std::string GetSkinGradeLineSprite(std::int32_t skinCode, bool isActiveLive2D) const;
    static std::string GetSkinGradeBgSprite(ZuE_GRADE skinGrade);
    static std::string GetSkinGradeLineSprite(ZuE_GRADE skinGrade);
    static std::string GetSkinGradeBigBgSprite(ZuE_GRADE skinGrade);

    // ---- skin texts ("Concept/<path>/<skin code, five digits>") ----
    static std::string GetSkinName(std::int32_t skinCode);
    static std::string GetSkinSlotName(std::int32_t skinCode);
    static std::string GetMatchingSkinName(std::int32_t skinCode);

    // ---- skin pictures (the resource manager; codes in five digits) ----
    static pf::Texture* GetProfileSprite(std::int32_t skinTypeCode);
    static pf::Texture* GetSkinProfileTexture(std::int32_t skinCode);
    static pf::Texture* GetEventStatTexture(std::int32_t skinTypeCode);
    static pf::Texture* GetSkinTexture(std::int32_t skinCode, bool isOverlay);
    static pf::Texture* GetUnknownTextue();
    pf::Texture* GetDefaultProfileSprite(std::int32_t characterClass) const;
    pf::Texture* GetDefaultSkinTexture(std::int32_t characterClass) const;
    pf::Texture* GetDefaultSkinTextureToSkinCode(std::int32_t skinCode) const;
    pf::Texture* GetDefaultEventStateTexture(std::int32_t characterCode) const;
    pf::Texture* GetDefaultEventStateTexture(Duskwarden::Model::ZuE_CharacterClass characterClass) const;
    // The pieces 0 to 7 of the full-body picture that exist; none for skin 0.
    static std::optional<std::map<std::int32_t, pf::Texture2D*>> GetSkinTexturePieces(std::int32_t skinCode,
                                                                                      bool isOverlay);

    // ---- the matching card ----
    using TextureInfo = std::pair<pf::Texture*, pf::Rect>;
    TextureInfo GetMatchingCardTextureInfo(const Duskwarden::Model::Character& character) const;
    bool TryGetMatchingCardTextureInfo(const Duskwarden::Model::Character& character, TextureInfo& info) const;

    // ---- crops of a skin's full-body picture (texture coordinates) ----
    // Each reads the skin's full-body pivot on GameDB's table (0 without an
    // entry), divided by 512, in single precision.
    static pf::Rect GetMatchingCharacterRect(std::int32_t skinCode);
    static pf::Rect GetCharacterObserverDetailListRect(std::int32_t skinCode);
    static pf::Rect GetStoryCharacterRect(std::int32_t skinCode);
    static pf::Rect GetCharacterItemRect(std::int32_t skinCode);
    static pf::Rect GetLobbyCharacterItemRect(std::int32_t skinCode);
    static pf::Rect GetSkillEffectPosition(std::int32_t skinCode);
    static pf::Rect GetRectCharacterTeamView(std::int32_t skinCode);
    static pf::Rect GetRectTeamPlayer(std::int32_t skinCode);
    static pf::Rect GetCharacterCollectionRect(std::int32_t skinCode);
    static pf::Rect GetVoteVotingItemRect(std::int32_t skinCode);
    static pf::Vector3 GetLocalPosSeasonReview(std::int32_t skinCode, std::int32_t widgetSize);

private:
    void DataLoad();

    std::vector<CharacterClassData> characterClasses;
    std::vector<Duskwarden::Model::CharacterDiaryData> characterDairy;
    std::vector<CharacterSkinData> characterSkins;
    std::vector<CharacterGradeData> characterGradeDatas;
    std::vector<CharacterSkinData> characterDefaultSkins;
};
PF_JSON_FIELDS(CharacterDB::Model, characters, characterDairy);
