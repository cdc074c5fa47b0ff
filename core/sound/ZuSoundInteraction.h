#pragma once
// The lines a character speaks when touched on its detail screen, found in
// the banks whose path holds "Interaction" and keyed by (class code, line
// index); rebuilt at every ZuSoundManager.Init. A missing index falls back to
// the one below it; a line plays with automatic release after 20 s.
#include "core/sound/SoundDictionaryExtension.h"
#include "core/sound/ZuSoundBase.h"

class ZuSoundInteraction : public ZuSoundBase {
public:
    ZuSoundInteraction(ZuSoundManager* manager, float volume) : ZuSoundBase(manager, volume) {}

    void ExtensionDataRefresh() override;
    void PlayInteractionSound(int characterCode, int index);
    int GetInteractionCount(int characterCode) const;
    bool TryGetInteractionCount(int characterCode, int& count) const {
        count = GetInteractionCount(characterCode);
        return count > 0;
    }
    void StopInteractionSound();
    // Stops the current line only; the release list is left alone.
    void StopAllSound() override { StopInteractionSound(); }

    const SoundDictionaryExtension::InteractionTable& p_interactionSoundDic() const { return _interactionSoundDic; }
    const EventInstance& p_interaction() const { return _interaction; }

private:
    EventInstance _interaction;
    SoundDictionaryExtension::InteractionTable _interactionSoundDic;
};
