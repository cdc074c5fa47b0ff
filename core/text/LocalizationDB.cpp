/*
 * Keeps the texts of one language in localData, keyed by slash-separated paths, and answers
 * lookups from it. StartTextLoad comes first: it settles fonts, text language and voice language
 * and loads the start texts. GameTextLoad then adds the game texts in that language, and Merge can
 * overwrite entries afterwards. Changing the language runs both loads again. Dynamic and
 * StringFormat log a missing key and use the key as text, while IgnoreDynamic and
 * FindProgressiveData give an empty string; the typed getters build a key and go through one of
 * these.
 */
#include "core/text/LocalizationDB.h"

#include <exception>

#include "core/Hooks.h"
#include "core/app/CoreGameTexts.h"
#include "core/app/Roles.h"
#include "core/app/CorePlayerData.h"
#include "core/log/ZuLogger.h"
#include "core/text/Korean.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/TextUtil.h"
#include "platform/lib/Utf16.h"

namespace {

constexpr std::string_view kFieldSeparator = "\xE2\x94\x83"; // U+2503
constexpr std::string_view kPrefLanguage = "YvLanguage";
constexpr std::string_view kPrefVoiceLanguage = "YvVoiceLanguage";
constexpr std::string_view kPrefBetaLanguage = "YvBetaLang";

// Empty fields are kept, so column positions hold: "a┃┃b" gives "a", "" and "b". The results are
// views into line and last no longer than its text.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t at = line.find(kFieldSeparator, start);
        if (at == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, at - start));
        start = at + kFieldSeparator.size();
    }
}

// Replaces in one pass and does not search the inserted text again. The searched string must not
// be empty, since the position would then stop advancing.
std::string RemoveAll(std::string text, std::string_view what, std::string_view with) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(what, start);
        if (at == std::string::npos) break;
        out.append(text, start, at - start);
        out.append(with);
        start = at + what.size();
    }
    out.append(text, start, std::string::npos);
    return out;
}

// A mark inside skill and item names; the name getters drop it or turn it into a line break,
// depending on the language.
constexpr std::string_view kReferenceMark = "※";

// The record's text for a language; a record shorter than the language list
// (a table built elsewhere) or a language outside it is a failure of that record.
const std::string& TextFor(const LocalizationDataRawData& record, SupportLanguage language) {
    // Language values count from 1 and the columns from 0: language 1 reads value[0], and language
    // 0 gives -1 and throws.
    int index = static_cast<int>(language) - 1;
    if (index < 0 || index >= static_cast<int>(record.value.size()))
        throw pf::IndexOutOfRangeException("[LocalizationDB] no text for language " +
                                           std::to_string(static_cast<int>(language)) + " in key " + record.key);
    return record.value[static_cast<std::size_t>(index)];
}

std::string Select(int n) { return "select_" + std::to_string(n); }

} // namespace

// The keys that came from the start texts. LoadDB skips them, so the game texts cannot replace a
// start text.
std::unordered_set<std::string>& LocalizationDB::StartKeys() {
    static std::unordered_set<std::string> keys;
    return keys;
}

// ---- reading text lines ----------------------------------------------------

void LocalizationDB::ReadTextAssetLineByLine(const pf::TextAsset& asset,
                                             const std::function<void(std::string_view)>& onLine) {
    const auto& bytes = asset.Bytes();
    ReadTextAssetLineByLine(pf::BytesToText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())),
                            onLine);
}

void LocalizationDB::ReadTextAssetLineByLine(std::string_view text,
                                             const std::function<void(std::string_view)>& onLine) {
    std::string normalised = pf::SanitizeUtf8(text);
    // The pair must be replaced before the single "\r"; the other way round "\r\n" would become
    // two line ends and add an empty line.
    normalised = RemoveAll(std::move(normalised), "\r\n", "\n");
    normalised = RemoveAll(std::move(normalised), "\r", "\n");
    std::string_view rest(normalised);
    while (true) {
        std::size_t at = rest.find('\n');
        // The last line is delivered even without a line end, and a text ending in a line end
        // delivers one more empty line. The view points into the local copy, so onLine must copy
        // what it keeps.
        onLine(rest.substr(0, at));
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + 1);
    }
}

std::vector<LocalizationDataRawData> LocalizationDB::ReadRecords(std::string_view text) {
    const std::size_t languages = static_cast<std::size_t>(LocalizationData::supportLanguageCount());
    std::vector<LocalizationDataRawData> records;
    ReadTextAssetLineByLine(text, [&](std::string_view line) {
        std::vector<std::string_view> fields = SplitFields(line);
        // A record needs a key and one field per language: with 3 languages, a line of 3 fields is
        // dropped and one of 4 is kept. Fields beyond that are ignored.
        if (fields.size() <= languages) return;
        LocalizationDataRawData record;
        record.key = std::string(fields[0]);
        record.value.reserve(languages);
        // Field 1 lands in value[0], the position that TextFor computes for language 1.
        for (std::size_t i = 1; i <= languages; ++i) record.value.emplace_back(fields[i]);
        records.push_back(std::move(record));
    });
    return records;
}

// ---- loading and language ------------------------------------------------------

void LocalizationDB::SetFonts() {
    arialFont = pf::Resources::GetBuiltinResource<pf::Font>("Arial.ttf");
    defaultFont = pf::Resources::Load<pf::Font>("Fonts/OvikFont");
    // A starting value; DetermineLanguage replaces it when the language has its own font.
    languageFont = defaultFont;
    japaneseFont = pf::Resources::Load<pf::Font>("Fonts/JapaneseFont");
    googleFont = pf::Resources::Load<pf::Font>("Fonts/Roboto-Medium");
    thaiFont = pf::Resources::Load<pf::Font>("Fonts/ThaiFont");
}

void LocalizationDB::StartTextLoad(pf::TextAsset* startText) {
    // A filled list means the start texts are already loaded, so a repeated call does nothing.
    // ResetGameText empties the list to get past this line.
    if (!_tempStartTextList.empty()) return;
    // The first asset given is remembered, which lets ResetGameText pass null and still reload the
    // start texts.
    if (!_startGameText) _startGameText = startText;
    // The fonts must be loaded before DetermineLanguage, which picks languageFont from them.
    SetFonts();
    SupportLanguage chosen = DetermineLanguage();
    DetermineVoiceLanguage(chosen);
    // The language holds also for a build without start texts: the game
    // texts loaded later are read in it.
    language = chosen;
    pf::TextAsset* remembered = _startGameText.Get();
    if (!remembered) return;

    std::vector<LocalizationDataRawData> records;
    {
        const auto& bytes = remembered->Bytes();
        records = ReadRecords(
            pf::BytesToText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
    }
    localData.clear();
    _tempStartTextList.clear();
    // StartKeys must be empty while the start records load, or LoadDB would skip those records as
    // already present.
    StartKeys().clear();
    LoadDB(chosen, records);
    // LoadDB has just set this to true, but so far only the start texts are in.
    isGameTextLoadComplete = false;
    // The keys are taken from localData after the load, so a start record that failed is not
    // protected and the game texts can still supply it.
    for (const auto& entry : localData) {
        _tempStartTextList.push_back(entry.first);
        StartKeys().insert(entry.first);
    }
}

SupportLanguage LocalizationDB::DetermineLanguage() {
    std::string name = pf::PlayerPrefs::GetString(kPrefLanguage, "");
    // On the first run the device language is chosen and stored, so later starts keep it even if
    // the device language changes.
    if (name.empty()) {
        name = SupportLanguageExtension::Name(SupportLanguageExtension::FromSystemLanguage());
        pf::PlayerPrefs::SetString(kPrefLanguage, name);
    }
    SupportLanguage chosen = SupportLanguageExtension::FromStringCode(name);
    if (chosen == SupportLanguage::Thai)
        languageFont = thaiFont;
    else if (chosen == SupportLanguage::Japanese)
        languageFont = japaneseFont;
    else
        languageFont = defaultFont;
    return chosen;
}

// The voice language follows the text language until a choice is stored. This method stores one on
// its first run, so later changes of the text language leave the voice alone.
void LocalizationDB::DetermineVoiceLanguage(SupportLanguage textLanguage) {
    std::string name = pf::PlayerPrefs::GetString(kPrefVoiceLanguage, "");
    SupportLanguage voice;
    if (name.empty()) {
        voice = SupportLanguageExtension::GetSupportedVoice(textLanguage);
        pf::PlayerPrefs::SetString(kPrefVoiceLanguage, SupportLanguageExtension::Name(voice));
    } else {
        voice = SupportLanguageExtension::FromStringCode(name);
    }
    voiceLanguage = voice;
}

// Adds records without replacing: the first record of a key wins. Callers that want a fresh table
// must clear localData beforehand.
void LocalizationDB::LoadDB(SupportLanguage forLanguage, const std::vector<LocalizationDataRawData>& records) {
    language = forLanguage;
    const auto& startKeys = StartKeys();
    for (const auto& record : records) {
        // The try covers a single record, so one without a text for this language is logged and
        // the rest still load.
        try {
            // A key from the start texts is expected to appear again and is skipped silently; a
            // repeat among the other keys is logged below.
            if (startKeys.count(record.key)) continue;
            if (localData.Find(record.key)) {
                ZuLogger::LogError(pf::Format("[LocalizationDB] ERROR - It has the same name key = {0}", record.key));
                continue;
            }
            localData.Set(record.key, TextFor(record, forLanguage));
        } catch (const std::exception& e) {
            ZuLogger::LogError(pf::Format("[LocalizationDB] ERROR key = {0}", record.key));
            ZuLogger::LogException(e);
        }
    }
    // Set even when records were skipped or failed; it tells that the load ran, not that each text
    // is there.
    isGameTextLoadComplete = true;
}

// Reads the language that StartTextLoad settled, so it belongs after that call. If the data is
// missing, the table and the completion flag stay as they are.
void LocalizationDB::GameTextLoad() {
    auto* gameTexts = dw::RoleOf<dw::CoreGameTexts>();
    LocalizationData* data = gameTexts ? gameTexts->LoadGameText() : nullptr;
    if (!data) {
        ZuLogger::LogError("[LocalizationDB.GameTextLoad] LocalizationData is missing");
        return;
    }
    LoadDB(language, data->rawDataList);
}

void LocalizationDB::ResetGameText() {
    // Without this, StartTextLoad would return at once and the old language would stay.
    _tempStartTextList.clear();
    StartKeys().clear();
    // StartTextLoad clears the table itself only when it has a start asset. Without one, old
    // entries would make LoadDB reject the new game texts as duplicates.
    localData.clear();
    StartTextLoad(nullptr);
    GameTextLoad();
}

void LocalizationDB::SetLanguage(SupportLanguage newLanguage) {
    // The preference must be written before the reset, which reads the language back from it. The
    // reload is needed because localData holds a single language.
    pf::PlayerPrefs::SetString(kPrefLanguage, SupportLanguageExtension::Name(newLanguage));
    ResetGameText();
}

// No reload is needed, since the texts do not depend on the voice language.
void LocalizationDB::SetVoiceLanguage(SupportLanguage newLanguage) {
    pf::PlayerPrefs::SetString(kPrefVoiceLanguage, SupportLanguageExtension::Name(newLanguage));
    voiceLanguage = newLanguage;
}

pf::Font* LocalizationDB::AppLanguageFont() { return languageFont.Get(); }

// The skill name getters treat the reference mark specially in these languages.
bool LocalizationDB::NeedConvertLanguage() {
    return language == SupportLanguage::Japanese || language == SupportLanguage::Thai;
}

bool LocalizationDB::IsBetaService(pf::SystemLanguage deviceLanguage) {
    using SL = pf::SystemLanguage;
    switch (deviceLanguage) {
    case SL::French:
    case SL::German:
    case SL::Italian:
    case SL::Polish:
    case SL::Portuguese:
    case SL::Russian:
    case SL::Spanish:
    case SL::Vietnamese: break;
    default: return false;
    }
    // A stored value means the question was already answered with true once, so later calls give
    // false.
    if (!pf::PlayerPrefs::GetString(kPrefBetaLanguage, "").empty()) return false;
    // Stored before returning true, which makes the positive answer a one-time event for as long
    // as the preference is kept.
    pf::PlayerPrefs::SetString(kPrefBetaLanguage, pf::SystemLanguageName(deviceLanguage));
    return true;
}

// Overwrites or adds texts in the current language, start texts included, unlike LoadDB. It needs
// a loaded table and refuses to run on an empty one.
void LocalizationDB::Merge(std::string_view text) {
    if (text.empty()) {
        ZuLogger::Debug("[LocalizationDB.Merge] csvData is empty");
        return;
    }
    if (localData.empty()) {
        ZuLogger::LogError("[LocalizationDB.Merge] localData is null");
        return;
    }
    isMerging = true;
    double started = pf::Time::RealtimeSinceStartupAsDouble();
    for (const auto& record : ReadRecords(text)) {
        try {
            // The new text is fetched before the old entry is removed, so a record without a text
            // for this language leaves the old one in place.
            const std::string& value = TextFor(record, language);
            localData.Remove(record.key);
            localData.Set(record.key, value);
        } catch (const std::exception& e) {
            ZuLogger::LogException(e);
        }
    }
    isMerging = false;
    ZuLogger::Debug(
        pf::Format("[LocalizationDB] merging time  = {0}", pf::Time::RealtimeSinceStartupAsDouble() - started));
}

// ---- lookups ---------------------------------------------------------------------

const std::string* LocalizationDB::Find(std::string_view key) { return localData.Find(std::string(key)); }

// A missing key gives an empty string and no log entry.
std::string LocalizationDB::LoadText(std::string_view key) {
    const std::string* text = Find(key);
    return text ? *text : std::string();
}

// A missing key is logged and returned as the text, so the gap shows up on screen instead of as a
// blank.
std::string LocalizationDB::Dynamic(std::string_view key) {
    if (const std::string* text = Find(key)) return *text;
    ZuLogger::LogError("[LocalizationDB] " + std::string(key));
    return std::string(key);
}

std::string LocalizationDB::Label(std::string_view key) { return Dynamic(key); }

std::string LocalizationDB::IgnoreDynamic(std::string_view key) { return LoadText(key); }

// No formatting happens here, so placeholders and braces stay as written; just the particles are
// fixed.
std::string LocalizationDB::StringFormat(std::string_view key) { return Korean::ReplaceJosa(Dynamic(key)); }

std::string LocalizationDB::StringFormat(std::string_view key, Args args) {
    const std::string* found = Find(key);
    // A missing key stands in for its text: many keys are the sentence itself
    // ("방어력 +{0}"), so it is formatted like one rather than shown with its
    // placeholders.
    if (!found) ZuLogger::LogError("[LocalizationDB] " + std::string(key));
    const std::string text = found ? *found : std::string(key);
    std::string result;
    try {
        // The fixed culture keeps number formats the same whatever the device's region.
        result = pf::FormatList(pf::Culture::EnUS(), text, args);
    } catch (const std::exception& e) {
        ZuLogger::LogException(e);
        // If formatting fails, the text is shown with its placeholders rather than lost, and its
        // particles are still fixed.
        result = text;
    }
    // Particles come after formatting because they depend on the inserted value: "{0}(을)를" with
    // "검" becomes "검(을)를" and then "검을".
    return Korean::ReplaceJosa(result);
}

std::string LocalizationDB::FindProgressiveData(std::string_view path, std::string_view subpath, std::string_view key,
                                                std::optional<Args> args) {
    std::string fullKey;
    // The 2 covers the two slashes.
    fullKey.reserve(path.size() + subpath.size() + key.size() + 2);
    fullKey.append(path).append("/").append(subpath).append("/").append(key);
    const std::string* text = localData.Find(fullKey);
    // A missing text is logged at debug level only, because callers such as GetScenarioSelect read
    // on until they get an empty string.
    if (!text) {
        ZuLogger::Debug(pf::Format("[LocalizationDB] Failed to find string {0}/{1}/{2}", path, subpath, key));
        return {};
    }
    // Absent args return the stored text untouched, while an empty list still goes through the
    // formatter. Raw and Formatted differ in just this.
    if (!args) return *text;
    return pf::FormatListOrRaw(pf::Culture::EnUS(), *text, *args);
}

// ---- other operations ----------------------------------------------------------------

std::string LocalizationDB::FindKey(std::string_view fragment) {
    // Scans the whole table and returns the first key in its iteration order that contains the
    // fragment; an empty fragment matches the first entry.
    for (const auto& entry : localData)
        if (entry.first.find(fragment) != std::string::npos) return entry.first;
    return {};
}

// Searches the template records instead of localData, which makes other languages readable without
// switching. Missing data, key or column gives an empty string, where TextFor would throw.
std::string LocalizationDB::GetTextFromDB_Force(SupportLanguage forLanguage, std::string_view key) {
    auto* gameTexts = dw::RoleOf<dw::CoreGameTexts>();
    LocalizationData* data = gameTexts ? gameTexts->LoadTemplate() : nullptr;
    if (!data) return {};
    for (const auto& record : data->rawDataList) {
        if (record.key != key) continue;
        int index = static_cast<int>(forLanguage) - 1;
        if (index < 0 || index >= static_cast<int>(record.value.size())) return {};
        return record.value[static_cast<std::size_t>(index)];
    }
    return {};
}

std::string LocalizationDB::ParsingString(std::string_view text, std::string_view start, std::string_view end) {
    std::size_t s = text.find(start);
    if (s == std::string_view::npos) return {};
    std::size_t from = s + start.size();
    std::size_t e = text.find(end, from);
    if (e == std::string_view::npos) return {};
    // The result leaves out the start mark but keeps the end mark: "key=42;" with "=" and ";" has
    // from 4 and e 6, so 3 characters, "42;", are returned.
    return std::string(text.substr(from, e + end.size() - from));
}

std::string LocalizationDB::GetNumberComma(std::int64_t number) { return pf::FormatValue(number, "n0"); }

// ---- typed getters ----------------------------------------------------------------------

std::string LocalizationDB::Formatted(std::string_view path, std::string_view subpath, std::string_view key) {
    // An empty list rather than no list, so the text is run through the formatter.
    return FindProgressiveData(path, subpath, key, Args{});
}

std::string LocalizationDB::Raw(std::string_view path, std::string_view subpath, std::string_view key) {
    return FindProgressiveData(path, subpath, key);
}

std::string LocalizationDB::DeadReason(std::string_view path, std::string_view key) {
    return Raw("dead_reason", path, key);
}

std::string LocalizationDB::Character(std::string_view path, std::int64_t code) {
    // D3 pads to three digits, so code 7 looks up the key ending in "/007".
    return Formatted("Character", path, pf::FormatValue(code, "D3"));
}

// Splits the text at each underscore. The result has at least one part: a missing text gives a
// single empty string.
std::vector<std::string> LocalizationDB::CharacterLongText(std::string_view path, std::int64_t code) {
    std::string text = Character(path, code);
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find('_', start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

std::string LocalizationDB::CharacterTitle(std::int64_t code) {
    return Formatted("Character", "Title", pf::FormatValue(code, "D3"));
}

// A missing name is logged and its key returned. In Japanese and Thai the reference mark is
// removed.
std::string LocalizationDB::SkillName(std::int64_t code) {
    std::string text = Dynamic(pf::Format("Skill_Name/{0}", code));
    return NeedConvertLanguage() ? RemoveAll(std::move(text), kReferenceMark, "") : text;
}

// As SkillName, but a missing name gives an empty string and no log entry.
std::string LocalizationDB::SkillIgnoreName(std::int64_t code) {
    std::string text = IgnoreDynamic(pf::Format("Skill_Name/{0}", code));
    return NeedConvertLanguage() ? RemoveAll(std::move(text), kReferenceMark, "") : text;
}

// Here the mark becomes a line break, so a name can be shown on two lines in Japanese and Thai.
std::string LocalizationDB::CaseByCaseSkillName(std::int64_t code) {
    std::string text = Dynamic(pf::Format("Skill_Name/{0}", code));
    return NeedConvertLanguage() ? RemoveAll(std::move(text), kReferenceMark, "\n") : text;
}

// A skill without a description gives an empty string and no error in the log.
std::string LocalizationDB::SkillDesc(std::int64_t code) { return IgnoreDynamic(pf::Format("Skill_Desc/{0}", code)); }

std::string LocalizationDB::SkillDescAdd(std::int64_t code) {
    return IgnoreDynamic(pf::Format("Skill_Desc_Add/{0}", code));
}

std::string LocalizationDB::SkillBroadcastDesc(std::int64_t code) {
    return IgnoreDynamic(pf::Format("Skill_Broadcast_Desc_Add/{0}", code));
}

std::string LocalizationDB::SkillActionLog(std::int64_t code) {
    return IgnoreDynamic(pf::Format("Skill/ActionLog/{0}", code));
}

std::string LocalizationDB::CharacterSkinName(std::int64_t skin) {
    // Skin codes are padded to five digits, so 701 looks up "Concept/Skin_Name/00701".
    return Formatted("Concept", "Skin_Name", pf::Format("{0:00000}", skin));
}

std::string LocalizationDB::CharacterSkinSlotName(std::int64_t skin) {
    return Formatted("Concept", "Skin_SlotName", pf::Format("{0:00000}", skin));
}

std::string LocalizationDB::CharacterMatchingName(std::int64_t skin) {
    return Formatted("Concept", "Skin_Matching_Name", pf::Format("{0:00000}", skin));
}

std::string LocalizationDB::LeagueNameOf(const std::string& name) {
    if (name.empty()) return {};
    // The last character is the tier digit (ASCII in every league name).
    std::string stem = name.substr(0, name.size() - 1);
    // The tier is cut off for the lookup and put back afterwards: "Abc3" looks up
    // "Lobby_LUI/League/Abc" and appends "3". If that text is missing, the tier alone remains.
    return Formatted("Lobby_LUI", "League", stem) + name.back();
}

std::string LocalizationDB::BattleActionLoggerOf(bool passive, const std::string& key, Args args) {
    // The args are filled in before the particles are fixed, as in StringFormat.
    std::string text = FindProgressiveData("actionlog", passive ? "skill_passive" : "skill_field", key, args);
    if (text.empty()) return {};
    return Korean::ReplaceJosa(text);
}

std::string LocalizationDB::CharacterContentOf(int characterId, const std::string& recordName) {
    // Character 0 stands for none and must not reach Dynamic, which would log an error and return
    // the key.
    if (characterId == 0) return {};
    // The record name is lowered to match the keys: 7 with "Intro" gives
    // "character_record/007/intro".
    return Dynamic(pf::Format("character_record/{0}/{1}", pf::FormatValue(characterId, "D3"),
                              pf::ToLowerInvariant(recordName)));
}

std::string LocalizationDB::ItemName(std::int64_t code) {
    // Code 0 gives an empty name without a log entry; the other item getters do the same.
    if (code == 0) return {};
    std::string text = Dynamic(pf::Format("Item/Name/{0}", code));
    // Item names lose the mark in Japanese only, while skill names lose it in Thai too.
    return language == SupportLanguage::Japanese ? RemoveAll(std::move(text), kReferenceMark, "") : text;
}

std::string LocalizationDB::DicItemName(std::int64_t code) {
    if (code == 0) return {};
    std::string text = Dynamic(pf::Format("Item/Name/{0}", code));
    // The same text as ItemName, but in Japanese the mark turns into a line break.
    return language == SupportLanguage::Japanese ? RemoveAll(std::move(text), kReferenceMark, "\n") : text;
}

std::string LocalizationDB::ItemDesc(std::int64_t code) {
    if (code == 0) return {};
    return Dynamic(pf::Format("Item/Desc/{0}", code));
}

std::string LocalizationDB::ItemConditionDesc(std::int64_t code) {
    if (code == 0) return {};
    return Dynamic(pf::Format("Item_EvolutionCondition/{0}", code));
}

std::string LocalizationDB::MailCreateTime(std::string_view unit) {
    // The unit is part of the key: "Day" gives "Lobby_LUI/Mail/Arrived_Day".
    return Dynamic(pf::Format("Lobby_LUI/Mail/{0}", "Arrived_" + std::string(unit)));
}

std::string LocalizationDB::MailExpireTime(std::string_view unit) {
    return Dynamic(pf::Format("Lobby_LUI/Mail/{0}", "Expired_" + std::string(unit)));
}

std::string LocalizationDB::ZuzedSpeech(std::string_view key, std::optional<Args> args) {
    // Without args the text comes back with its placeholders; a missing text gives an empty
    // string.
    return FindProgressiveData("lobby_zuzed", "bubble", key, args);
}

std::string LocalizationDB::DiscoverText(int characterNum) {
    std::string code;
    // Without player data or a code for this character, the text is formatted with an empty code.
    if (auto* data = dw::RoleOf<dw::CorePlayerData>()) code = data->CharacterCode(characterNum).value_or("");
    const std::array<pf::FormatArg, 1> list{pf::FormatArg(code)};
    return FindProgressiveData("lobby_scenario", "discover", "getrecord", Args(list));
}

std::string LocalizationDB::RewardBoxText(int count) {
    const std::array<pf::FormatArg, 1> list{pf::FormatArg(count)};
    return FindProgressiveData("lobby_scenario", "reward", "box", Args(list));
}

std::vector<std::string> LocalizationDB::GetScenarioSelect(std::string_view menu) {
    std::vector<std::string> out;
    if (menu.empty()) return out;
    // The bound is inclusive, so at most MAX_READ_COUNT + 1 texts are read, starting at select_0.
    for (int i = 0; i <= MAX_READ_COUNT; ++i) {
        std::string text = Raw("lobby_scenario", menu, Select(i));
        // The first missing or empty text ends the list, so entries must be numbered without gaps.
        if (text.empty()) break;
        out.push_back(std::move(text));
    }
    return out;
}

std::vector<std::string> LocalizationDB::GetRuleBookText(std::string_view kind, int n) {
    std::vector<std::string> out;
    for (int i = 0; i <= MAX_READ_COUNT; ++i) {
        // For n 2 and kind "title" the first key is "scenario_faq/select_2/set_0_title"; reading
        // stops at the first gap, as in GetScenarioSelect.
        std::string text = Raw("scenario_faq", Select(n), pf::Format("set_{0}_{1}", i, kind));
        if (text.empty()) break;
        out.push_back(std::move(text));
    }
    return out;
}

std::vector<std::string> LocalizationDB::GetRuleBookTitles(int n) { return GetRuleBookText("title", n); }

std::vector<std::string> LocalizationDB::GetRuleBookPages(int n) { return GetRuleBookText("page", n); }

std::vector<std::string> LocalizationDB::GetRuleBookImages(int n) {
    std::vector<std::string> out;
    // The number of titles sets the length, so image i belongs to title i. A set without an image
    // gives an empty entry instead of ending the list.
    std::size_t titles = GetRuleBookTitles(n).size();
    for (std::size_t i = 0; i < titles; ++i)
        out.push_back(IgnoreDynamic(pf::Format("scenario_faq/{0}/{1}", Select(n), pf::Format("set_{0}_image", i))));
    return out;
}

std::vector<std::string> LocalizationDB::GetBackGroundStoryText(int n) {
    std::vector<std::string> out;
    for (int i = 0; i <= MAX_READ_COUNT; ++i) {
        // Pages count from page_0 and end at the first missing or empty one.
        std::string text = Raw("scenario_background", Select(n), "page_" + std::to_string(i));
        if (text.empty()) break;
        out.push_back(std::move(text));
    }
    return out;
}

std::string LocalizationDB::ScenarioTitle(std::string_view menu) { return Formatted("lobby_scenario", "main_menu", menu); }

std::string LocalizationDB::RecordTitle(int type, std::optional<Args> args) {
    // A missing title stays empty, since there is no marker to replace.
    return Korean::ReplaceJosa(FindProgressiveData("character_record", "type", std::to_string(type), args));
}

std::string LocalizationDB::GetGuideText(int n) { return Raw("scenario_beginner", Select(n), "page"); }

// Clears the state kept in memory; the language choices stored in the preferences remain and are
// read by the next StartTextLoad.
void LocalizationDB::ResetForTests() {
    language = SupportLanguage{};
    voiceLanguage = SupportLanguage{};
    arialFont = nullptr;
    languageFont = nullptr;
    googleFont = nullptr;
    japaneseFont = nullptr;
    defaultFont = nullptr;
    thaiFont = nullptr;
    isMerging = false;
    isGameTextLoadComplete = false;
    _tempStartTextList.clear();
    StartKeys().clear();
    // Forgetting the asset lets the next StartTextLoad remember the one it is given.
    _startGameText = nullptr;
    localData.clear();
}
