/*
 * Reads a character and a voice line out of event paths, and finds an event's path again in tables
 * keyed by those two values. The Split functions cut the path, match its first segment to a
 * character class and its last to a kind or an index, and give a zero pair on failure, which their
 * Try forms turn into false. The table lookups go from character to line and then ask the event
 * itself for its path.
 */
#include "core/sound/SoundDictionaryExtension.h"

#include "core/config/ModelEnums.h"
#include "core/sound/SoundEnumText.h"
#include "platform/lib/NumberParse.h"

using Duskwarden::Model::ZuE_CharacterClass;

std::vector<std::string> SoundDictionaryExtension::GetSplitCharacterToPath(std::string_view fullPath) {
    // "event:/Character/Signature/001.Zividu/TRUST_1" leaves "Zividu/TRUST_1", which gives the
    // segments "Zividu" and "TRUST_1". Without a dot the whole path is split.
    const std::size_t dot = fullPath.rfind('.');
    std::string_view rest = dot == std::string_view::npos ? fullPath : fullPath.substr(dot + 1);
    std::vector<std::string> segments;
    for (;;) {
        const std::size_t slash = rest.find('/');
        // The segment is added before the end test, so the last one is kept and even an empty path
        // gives one empty segment. Callers can therefore use front() and back().
        segments.emplace_back(rest.substr(0, slash));
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return segments;
}

bool SoundDictionaryExtension::TryGetSplitCharacterToPath(std::string_view fullPath,
                                                          std::vector<std::string>& splitCharacterInfo) {
    splitCharacterInfo = GetSplitCharacterToPath(fullPath);
    return !splitCharacterInfo.empty();
}

std::pair<int, ZuE_SIGNATURE_VOICE_TYPE> SoundDictionaryExtension::SplitSignaturePath(std::string_view fullPath) {
    std::vector<std::string> segments;
    if (!TryGetSplitCharacterToPath(fullPath, segments)) return {0, ZuE_SIGNATURE_VOICE_TYPE::NONE};
    ZuE_CharacterClass characterClass{};
    ZuE_SIGNATURE_VOICE_TYPE kind{};
    // Segments between the first and last are ignored. A lower-case "trust_1" still matches,
    // through the upper-cased attempt.
    if (!dw::sound::TryGetValueAllCase(segments.front(), characterClass) ||
        !dw::sound::TryGetValueAllCase(segments.back(), kind))
        return {0, ZuE_SIGNATURE_VOICE_TYPE::NONE};
    return {static_cast<int>(characterClass), kind};
}

bool SoundDictionaryExtension::TrySplitSignaturePath(std::string_view fullPath,
                                                     std::pair<int, ZuE_SIGNATURE_VOICE_TYPE>& info) {
    info = SplitSignaturePath(fullPath);
    return info.first != 0 || info.second != ZuE_SIGNATURE_VOICE_TYPE::NONE;
}

std::pair<int, int> SoundDictionaryExtension::SplitInteractionPath(std::string_view fullPath) {
    std::vector<std::string> segments;
    if (!TryGetSplitCharacterToPath(fullPath, segments)) return {0, 0};
    ZuE_CharacterClass characterClass{};
    if (!dw::sound::TryGetValueAllCase(segments.front(), characterClass)) return {0, 0};
    const std::string& last = segments.back();
    // "Interaction_2" gives "2"; a segment with no underscore is parsed whole.
    const std::size_t underscore = last.rfind('_');
    const std::string_view number = underscore == std::string::npos ? std::string_view(last)
                                                                    : std::string_view(last).substr(underscore + 1);
    std::int32_t index = 0;
    // A bad number discards the class as well, so no half-filled pair comes back.
    if (!pf::TryParseInt32(number, index)) return {0, 0};
    return {static_cast<int>(characterClass), index};
}

bool SoundDictionaryExtension::TrySplitInteractionPath(std::string_view fullPath, std::pair<int, int>& info) {
    info = SplitInteractionPath(fullPath);
    // One non-zero half is enough: index 0 of a character with a non-zero class value counts as
    // found.
    return info.first != 0 || info.second != 0;
}

bool SoundDictionaryExtension::TryGetEventList(const pf::audio::Bank& bankInstance,
                                               std::vector<pf::audio::EventDescription>& descriptions) {
    descriptions.clear();
    return bankInstance.GetEventList(descriptions) == pf::audio::Result::OK;
}

bool SoundDictionaryExtension::TryGetPath(const pf::audio::EventDescription& description, std::string& path) {
    path.clear();
    return description.GetPath(path) == pf::audio::Result::OK;
}

bool SoundDictionaryExtension::TryGetSignatureVoicePath(const SignatureTable& dictionary, int characterCode,
                                                        ZuE_SIGNATURE_VOICE_TYPE type, std::string& path) {
    // Cleared before the first return, so an unknown character or line leaves no path from an
    // earlier call.
    path.clear();
    auto character = dictionary.find(characterCode);
    if (character == dictionary.end()) return false;
    auto line = character->second.find(type);
    if (line == character->second.end()) return false;
    // A table entry alone is not enough: the result is false when the event does not give its
    // path.
    return TryGetPath(line->second, path);
}

bool SoundDictionaryExtension::TryGetInteractionPath(const InteractionTable& dictionary, int characterCode, int index,
                                                     std::string& path) {
    path.clear();
    auto character = dictionary.find(characterCode);
    if (character == dictionary.end()) return false;
    auto line = character->second.find(index);
    if (line == character->second.end()) return false;
    return TryGetPath(line->second, path);
}
