/*
 * Indexes the events of the signature and interaction banks by character and line, then plays
 * lines by looking them up in those tables. Both players share one indexing routine and differ in
 * the bank group, the path splitter and the table. ExtensionDataRefresh has to run before a line
 * can be found, since the tables start empty. Playing asks the table for a path and creates a new
 * instance from it.
 */
#include "core/sound/ZuSoundSignature.h"

#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundInteraction.h"
#include "core/sound/ZuSoundManager.h"

namespace {

// Files every event of the banks whose names contain bankGroup under the
// (character, line) pair its path splits into; events whose path does not
// split are left out.
template <class Line, class Split>
void IndexBankEvents(const ZuSoundManager* soundManager, std::string_view bankGroup, Split split,
                     std::map<int, std::map<Line, pf::audio::EventDescription>>& table) {
    // Clearing comes before the early returns, so a refresh without a manager or bank list leaves
    // an empty table, not descriptions from an earlier load.
    table.clear();
    if (!soundManager) return;
    auto banks = soundManager->GetBankList(bankGroup);
    if (!banks) return;
    for (const pf::audio::Bank& bank : *banks) {
        std::vector<pf::audio::EventDescription> events;
        if (!bank.IsValid() || !SoundDictionaryExtension::TryGetEventList(bank, events)) continue;
        for (const pf::audio::EventDescription& event : events) {
            std::string path;
            std::pair<int, Line> info;
            if (!SoundDictionaryExtension::TryGetPath(event, path) || !split(path, info)) continue;
            // When two events split into the same pair, the later one in bank order overwrites the
            // earlier.
            table[info.first][info.second] = event;
        }
    }
}

} // namespace

// ---- signature lines ----

void ZuSoundSignature::ExtensionDataRefresh() {
    IndexBankEvents(soundManager, "Signature", &SoundDictionaryExtension::TrySplitSignaturePath, _signatureSoundDic);
}

void ZuSoundSignature::PlaySignatureSound(int characterCode, ZuE_SIGNATURE_VOICE_TYPE type) {
    if (!soundManager || !soundManager->IsInit()) {
        ZuLogger::SimpleTrace("soundManager Init Failed");
        return;
    }
    std::string path;
    // A line missing from the table is skipped without a trace, and the slot keeps its previous
    // handle.
    if (!SoundDictionaryExtension::TryGetSignatureVoicePath(_signatureSoundDic, characterCode, type, path)) return;
    _signature = CreateInstance(path);
    PlaySound(_signature, true, 60.0f);
}

void ZuSoundSignature::StopSignatureSound() { StopSound(_signature, StopMode::Immediate); }

bool ZuSoundSignature::IsExistsSignatureType(int characterCode, ZuE_SIGNATURE_VOICE_TYPE type) const {
    auto character = _signatureSoundDic.find(characterCode);
    return character != _signatureSoundDic.end() && character->second.contains(type);
}

// ---- interaction lines ----

void ZuSoundInteraction::ExtensionDataRefresh() {
    IndexBankEvents(soundManager, "Interaction", &SoundDictionaryExtension::TrySplitInteractionPath,
                    _interactionSoundDic);
}

void ZuSoundInteraction::PlayInteractionSound(int characterCode, int index) {
    for (; index >= 1; --index) {
        if (!soundManager || !soundManager->IsInit()) {
            ZuLogger::SimpleTrace("soundManager Init Failed");
            return;
        }
        std::string path;
        if (SoundDictionaryExtension::TryGetInteractionPath(_interactionSoundDic, characterCode, index, path)) {
            _interaction = CreateInstance(path);
            PlaySound(_interaction, true, 20.0f);
            return;
        }
    }
    // Reached when the index starts below 1 and also when no line from the index down to 1 was
    // found.
    ZuLogger::SimpleTrace("index is Zero");
}

int ZuSoundInteraction::GetInteractionCount(int characterCode) const {
    auto character = _interactionSoundDic.find(characterCode);
    return character == _interactionSoundDic.end() ? 0 : static_cast<int>(character->second.size());
}

void ZuSoundInteraction::StopInteractionSound() { StopSound(_interaction, StopMode::Immediate); }
