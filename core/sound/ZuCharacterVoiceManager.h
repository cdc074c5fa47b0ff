#pragma once
// Per playable character class, the voice lines the character detail screen
// offers and the trust level that unlocks each, from the client XML table
// "CharacterVoiceTypeDetailData.xml":
//
//   <CharacterVoiceTypeDetailData>
//     <Zividu>
//       <SituationType>   <Line SituationType="WIN" TrustLevel="3"/> ... </SituationType>
//       <PlayInteraction> <Line Index="1" TrustLevel="2"/> ...            </PlayInteraction>
//       <SignatureType>   <Line SignatureType="LOBBY" TrustLevel="5"/> ... </SignatureType>
//     </Zividu>
//   </CharacterVoiceTypeDetailData>
//
// A class's lines are kept as all situation lines, then all interaction
// lines, then all signature lines, each group in file order. The table loads
// once (a second GameDBLoad after a successful one reads nothing; a failed
// load is tried again next time). A class element that names no class is
// skipped; a line missing an attribute is logged and still added (a missing
// TrustLevel leaves 0: unlocked).
#include <map>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "core/config/ModelEnums.h"
#include "core/sound/SoundEnums.h"

class ZuCharacterVoiceManager : public ZuSingleton<ZuCharacterVoiceManager> {
public:
    using CharacterClass = Duskwarden::Model::ZuE_CharacterClass;

    PF_ENUM_IN_CLASS(ZuE_PLAY_VOICE_TYPE, int, (NONE, 0), (CHARACTER_SITUATION, 1), (SIGNATURE, 2),
                     (PLAY_INTERACTION, 3));

    // One line of the table.
    class VoiceTypeData {
    public:
        ZuE_CHARACTER_SITUATION p_characterVoiceType() const { return _characterVoiceType; }
        ZuE_SIGNATURE_VOICE_TYPE p_signatureVoiceType() const { return _signatureVoiceType; }
        int p_playInteractionVoiceIndex() const { return _playInteractionVoiceIndex; }
        int p_trustLevel() const { return _trustLevel; }

        ZuE_CHARACTER_SITUATION _characterVoiceType = ZuE_CHARACTER_SITUATION::NONE;
        ZuE_SIGNATURE_VOICE_TYPE _signatureVoiceType = ZuE_SIGNATURE_VOICE_TYPE::NONE;
        int _playInteractionVoiceIndex = 0;
        int _trustLevel = 0;
    };

    // A line chosen on the character detail screen, with the skin whose voice
    // is meant.
    class VoiceData {
    public:
        VoiceData(ZuE_CHARACTER_SITUATION situation, int skinCode)
            : _voiceType(ZuE_PLAY_VOICE_TYPE::CHARACTER_SITUATION), _characterVoiceType(situation),
              _skinCode(skinCode) {}
        VoiceData(ZuE_SIGNATURE_VOICE_TYPE signature, int skinCode)
            : _voiceType(ZuE_PLAY_VOICE_TYPE::SIGNATURE), _signatureVoiceType(signature), _skinCode(skinCode) {}
        VoiceData(int interactionIndex, int skinCode)
            : _voiceType(ZuE_PLAY_VOICE_TYPE::PLAY_INTERACTION), _playInteractionVoiceIndex(interactionIndex),
              _skinCode(skinCode) {}

        ZuE_PLAY_VOICE_TYPE p_voiceType() const { return _voiceType; }
        ZuE_CHARACTER_SITUATION p_characterVoiceType() const { return _characterVoiceType; }
        ZuE_SIGNATURE_VOICE_TYPE p_signatureVoiceType() const { return _signatureVoiceType; }
        int p_playInteractionVoiceIndex() const { return _playInteractionVoiceIndex; }
        int p_skinCode() const { return _skinCode; }

    private:
        ZuE_PLAY_VOICE_TYPE _voiceType = ZuE_PLAY_VOICE_TYPE::NONE;
        ZuE_CHARACTER_SITUATION _characterVoiceType = ZuE_CHARACTER_SITUATION::NONE;
        ZuE_SIGNATURE_VOICE_TYPE _signatureVoiceType = ZuE_SIGNATURE_VOICE_TYPE::NONE;
        int _playInteractionVoiceIndex = 0;
        int _skinCode = 0;
    };

    void GameDBLoad();

    // The class's lines; none when the class has no entry.
    const std::vector<VoiceTypeData>* GetVoiceList(CharacterClass classType) const;
    // The first line of the class whose field of that kind equals the value.
    const VoiceTypeData* GetVoiceData(CharacterClass classType, ZuE_CHARACTER_SITUATION type) const;
    const VoiceTypeData* GetVoiceData(CharacterClass classType, ZuE_SIGNATURE_VOICE_TYPE type) const;
    const VoiceTypeData* GetVoiceData(CharacterClass classType, int interactionIndex) const;
    // The found line's trust level; 0 when none is found.
    int GetVoiceTrustLevel(CharacterClass classType, ZuE_CHARACTER_SITUATION type) const;
    int GetVoiceTrustLevel(CharacterClass classType, ZuE_SIGNATURE_VOICE_TYPE type) const;
    int GetVoiceTrustLevel(CharacterClass classType, int interactionIndex) const;
    bool TryGetVoiceTrustLevel(CharacterClass classType, ZuE_SIGNATURE_VOICE_TYPE type, int& level) const;

    const std::map<CharacterClass, std::vector<VoiceTypeData>>& p_dicVoiceTypeData() const { return _dicVoiceTypeData; }

private:
    friend class ZuSingleton<ZuCharacterVoiceManager>;
    ZuCharacterVoiceManager() = default;

    std::map<CharacterClass, std::vector<VoiceTypeData>> _dicVoiceTypeData;
};
