#pragma once
// Helpers of the signature and interaction tables: a bank event's path names
// its character and line after its last "." ("event:/Character/Signature/
// 001.Zividu/TRUST_1" is Zividu's TRUST_1 line, ".../002.Rurad/Interaction_2"
// Rurad's second interaction line).
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/sound/SoundEnums.h"
#include "platform/audio/Bank.h"
#include "platform/audio/EventDescription.h"

class SoundDictionaryExtension {
public:
    SoundDictionaryExtension() = delete;
    using SignatureTable = std::map<int, std::map<ZuE_SIGNATURE_VOICE_TYPE, pf::audio::EventDescription>>;
    using InteractionTable = std::map<int, std::map<int, pf::audio::EventDescription>>;

    // The part after the last "." split at every "/".
    static std::vector<std::string> GetSplitCharacterToPath(std::string_view fullPath);
    static bool TryGetSplitCharacterToPath(std::string_view fullPath, std::vector<std::string>& splitCharacterInfo);
    // (class, kind), or (0, NONE) when the segments do not read so.
    static std::pair<int, ZuE_SIGNATURE_VOICE_TYPE> SplitSignaturePath(std::string_view fullPath);
    static bool TrySplitSignaturePath(std::string_view fullPath, std::pair<int, ZuE_SIGNATURE_VOICE_TYPE>& info);
    // (class, index), or (0, 0).
    static std::pair<int, int> SplitInteractionPath(std::string_view fullPath);
    static bool TrySplitInteractionPath(std::string_view fullPath, std::pair<int, int>& info);

    static bool TryGetEventList(const pf::audio::Bank& bankInstance,
                                std::vector<pf::audio::EventDescription>& descriptions);
    static bool TryGetPath(const pf::audio::EventDescription& description, std::string& path);
    static bool TryGetSignatureVoicePath(const SignatureTable& dictionary, int characterCode,
                                         ZuE_SIGNATURE_VOICE_TYPE type, std::string& path);
    static bool TryGetInteractionPath(const InteractionTable& dictionary, int characterCode, int index,
                                      std::string& path);
};
