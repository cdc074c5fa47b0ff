#pragma once
// The text database: every text shown to a user, by key, in the current text
// language only. Texts come in two stages: the start text shipped with the
// application (read before any download) and the full table from the bundles
// ("LocalizationData"). A key the start text holds keeps its start value when
// the full table arrives; within one source the first record of a key wins.
//
// Text lines (start text, Merge): CR LF and CR become LF; fields split at
// U+2503; field 0 is the key, fields 1..15 the languages by SupportLanguage
// value. Fewer than 16 fields: skipped silently; more: the rest is ignored;
// no trimming, quoting or escapes.
//
// Decided:
// - Bytes that are not UTF-8 in a start text or a merged text become U+FFFD
//   (the runtime's decoding), so the line still loads; a leading byte-order
//   mark is dropped rather than becoming part of the first key.
// - StringFormat of a missing key returns the key itself unformatted (after
//   the particle fix-up), as Dynamic would.
// - Logged lines that carry a key are formatted here and handed to the
//   logger's plain forms, so the debugging view shows them.
// - DiscoverText of a character the table does not know formats with an
//   empty code text.
// - The resource manager and the character table live above the core; the
//   modules that own them play the core's roles (dw::CoreGameTexts'
//   LoadGameText and LoadTemplate, dw::CorePlayerData::CharacterCode; tests
//   set doubles).
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/text/LocalizationData.h"
#include "core/text/SupportLanguage.h"
#include "platform/engine/Font.h"
#include "platform/engine/Object.h"
#include "platform/engine/TextAsset.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Format.h"
#include "platform/lib/OrderedMap.h"

class LocalizationDB {
public:
    LocalizationDB() = delete;

    using Args = std::span<const pf::FormatArg>;

    static constexpr int CODE_NONE = 0;
    static constexpr int MAX_READ_COUNT = 10;

    // ---- static state, read directly by other subsystems ----
    static inline SupportLanguage language{};
    static inline SupportLanguage voiceLanguage{};
    static inline pf::Ref<pf::Font> arialFont;
    static inline pf::Ref<pf::Font> languageFont;
    static inline pf::Ref<pf::Font> googleFont;
    static inline pf::Ref<pf::Font> japaneseFont;
    static inline pf::Ref<pf::Font> defaultFont;
    static inline pf::Ref<pf::Font> thaiFont;
    static inline bool isMerging = false;
    static inline bool isGameTextLoadComplete = false;
    static inline std::vector<std::string> _tempStartTextList;
    static inline pf::Ref<pf::TextAsset> _startGameText;
    static inline pf::OrderedMap<std::string, std::string> localData;

    // ---- loading and language ----
    static void StartTextLoad(pf::TextAsset* startText);
    static void GameTextLoad();
    static void ResetGameText();
    static void SetLanguage(SupportLanguage newLanguage);
    static void SetVoiceLanguage(SupportLanguage newLanguage);
    static pf::Font* AppLanguageFont();
    static bool NeedConvertLanguage();
    static bool IsBetaService(pf::SystemLanguage deviceLanguage);
    static SupportLanguage DetermineLanguage();
    static void DetermineVoiceLanguage(SupportLanguage textLanguage);
    static void LoadDB(SupportLanguage forLanguage, const std::vector<LocalizationDataRawData>& records);
    static void Merge(std::string_view text);

    // Lines of a text, CR LF and CR turned into LF first, each without its end.
    static void ReadTextAssetLineByLine(const pf::TextAsset& asset, const std::function<void(std::string_view)>& onLine);
    static void ReadTextAssetLineByLine(std::string_view text, const std::function<void(std::string_view)>& onLine);
    // The records of a text in the line format.
    static std::vector<LocalizationDataRawData> ReadRecords(std::string_view text);

    // ---- lookups ----
    static std::string LoadText(std::string_view key);
    static std::string Dynamic(std::string_view key);
    static std::string Label(std::string_view key);
    static std::string IgnoreDynamic(std::string_view key);
    static std::string StringFormat(std::string_view key);
    static std::string StringFormat(std::string_view key, Args args);
    template <class A0, class... A>
    static std::string StringFormat(std::string_view key, const A0& first, const A&... rest) {
        const std::array<pf::FormatArg, 1 + sizeof...(A)> list{pf::FormatArg(first), pf::FormatArg(rest)...};
        return StringFormat(key, Args(list));
    }
    // No list: raw. A list (also an empty one): formatted, raw when that fails.
    static std::string FindProgressiveData(std::string_view path, std::string_view subpath, std::string_view key,
                                           std::optional<Args> args = std::nullopt);

    // ---- other operations ----
    static std::string FindKey(std::string_view fragment);
    static std::string GetTextFromDB_Force(SupportLanguage forLanguage, std::string_view key);
    static std::string ParsingString(std::string_view text, std::string_view start, std::string_view end);
    static std::string GetNumberComma(std::int64_t number);

    // ---- typed getters ----
    static std::string DeadReason(std::string_view path, std::string_view key);
    static std::string Character(std::string_view path, std::int64_t code);
    static std::vector<std::string> CharacterLongText(std::string_view path, std::int64_t code);
    static std::string CharacterTitle(std::int64_t code);
    static std::string SkillName(std::int64_t code);
    static std::string SkillIgnoreName(std::int64_t code);
    static std::string CaseByCaseSkillName(std::int64_t code);
    static std::string SkillDesc(std::int64_t code);
    static std::string SkillDescAdd(std::int64_t code);
    static std::string SkillBroadcastDesc(std::int64_t code);
    static std::string SkillActionLog(std::int64_t code);
    static std::string CharacterSkinName(std::int64_t skin);
    static std::string CharacterSkinSlotName(std::int64_t skin);
    static std::string CharacterMatchingName(std::int64_t skin);

    // The enumerations of the data model come from above the core: any
    // enumeration with a name table will do (MonsterClass, FieldType, ...).
    template <class E>
        requires pf::HasEnumTable<E>
    static std::string Monster(std::string_view path, E monsterClass) {
        return Formatted("Concept", path, NameOf(monsterClass));
    }
    template <class E>
        requires pf::HasEnumTable<E>
    static std::string MonsterName(E monsterClass) {
        return Formatted("Concept", "Monster_Name", NameOf(monsterClass));
    }
    template <class E>
        requires pf::HasEnumTable<E>
    static std::string MonsterWatchEvent(E monsterClass) {
        return Formatted("Game_Event", "Monster_WatchWord", NameOf(monsterClass));
    }
    template <class E>
        requires pf::HasEnumTable<E>
    static std::string MonsterWeaponName(E type) {
        if (static_cast<long long>(type) == 0) return Dynamic("Lobby_LUI/Common/None");
        return Formatted("Game_Event", "Monster", NameOf(type));
    }
    template <class E>
        requires pf::HasEnumTable<E>
    static std::string FieldName(E code) {
        return Formatted("Concept", "Map_Name", NameOf(code));
    }
    template <class E>
        requires pf::HasEnumTable<E>
    static std::string NaviFieldName(E code) {
        return Formatted("Concept", "Navi_Name", NameOf(code));
    }
    template <class E>
        requires pf::HasEnumTable<E>
    static std::string LeagueName(E league) {
        return LeagueNameOf(NameOf(league));
    }
    // "skill_passive" when the sequence is UsePassive (4), else "skill_field".
    template <class S, class K>
    static std::string BattleActionLogger(S sequence, const K& key, Args args) {
        return BattleActionLoggerOf(static_cast<long long>(sequence) == 4, pf::FormatValue(key), args);
    }
    template <class R>
        requires pf::HasEnumTable<R>
    static std::string GetCharacterContent(int characterId, R recordType) {
        return CharacterContentOf(characterId, NameOf(recordType));
    }

    static std::string ItemName(std::int64_t code);
    static std::string DicItemName(std::int64_t code);
    static std::string ItemDesc(std::int64_t code);
    static std::string ItemConditionDesc(std::int64_t code);
    static std::string MailCreateTime(std::string_view unit);
    static std::string MailExpireTime(std::string_view unit);
    static std::string ZuzedSpeech(std::string_view key, std::optional<Args> args);
    static std::string DiscoverText(int characterNum);
    static std::string RewardBoxText(int count);
    static std::vector<std::string> GetScenarioSelect(std::string_view menu);
    static std::vector<std::string> GetRuleBookText(std::string_view kind, int n);
    static std::vector<std::string> GetRuleBookTitles(int n);
    static std::vector<std::string> GetRuleBookPages(int n);
    static std::vector<std::string> GetRuleBookImages(int n);
    static std::vector<std::string> GetBackGroundStoryText(int n);
    static std::string ScenarioTitle(std::string_view menu);
    static std::string RecordTitle(int type, std::optional<Args> args);
    static std::string GetGuideText(int n);

    // Tests: forgets every text, language, font, flag and hook.
    static void ResetForTests();

private:
    template <class E>
    static std::string NameOf(E value) {
        return PfEnumTable(value).ToString(value);
    }
    static std::string Formatted(std::string_view path, std::string_view subpath, std::string_view key);
    static std::string Raw(std::string_view path, std::string_view subpath, std::string_view key);
    static std::string LeagueNameOf(const std::string& name);
    static std::string BattleActionLoggerOf(bool passive, const std::string& key, Args args);
    static std::string CharacterContentOf(int characterId, const std::string& recordName);
    static void SetFonts();
    static const std::string* Find(std::string_view key);
    static std::unordered_set<std::string>& StartKeys();
};
