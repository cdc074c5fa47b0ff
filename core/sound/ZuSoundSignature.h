#pragma once
// A character's signature lines (trust, dislike, lobby greeting), found in
// the banks whose path holds "Signature" and keyed by (class code, kind);
// the table is rebuilt at every ZuSoundManager.Init. A line plays with
// automatic release after 60 s; the caller stops the previous one first.
#include "core/sound/SoundDictionaryExtension.h"
#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundBase.h"

class ZuSoundSignature : public ZuSoundBase {
public:
    ZuSoundSignature(ZuSoundManager* manager, float volume) : ZuSoundBase(manager, volume) {}

    void ExtensionDataRefresh() override;
    void PlaySignatureSound(int characterCode, ZuE_SIGNATURE_VOICE_TYPE type);
    void StopSignatureSound();
    // Stops the current line only; the release list is left alone.
    void StopAllSound() override { StopSignatureSound(); }
    bool IsExistsSignatureType(int characterCode, ZuE_SIGNATURE_VOICE_TYPE type) const;

    const SoundDictionaryExtension::SignatureTable& p_signatureSoundDic() const { return _signatureSoundDic; }
    const EventInstance& p_signature() const { return _signature; }

private:
    EventInstance _signature;
    SoundDictionaryExtension::SignatureTable _signatureSoundDic;
};
