#pragma once
// The announcer of the lobby and of the match. An announcement is the event
// "event:/Announce/<announcer folder>/<kind>" (or a character's monologue set,
// "event:/Character/Monologue/<code:000>.<class>/<folder>/<kind>"); the
// counted kinds pick their line by the count as a start second, and each
// line's length is the event's user property named by that count.
//
// - The lobby form plays the preview of a given announcer at once, released
//   after its length.
// - The match form uses the bound announcer: kills play at once (a new kill
//   fades the previous one out), every other kind waits in the sound queue
//   with its priority (start 39, megaphone ban 99, someone died 27, survivors
//   20 + count, lab 0). A count outside its key enumeration drops the line;
//   while one someone-died announcement is held, later ones are dropped.
//
// Decided:
// - The default announcer folder (no announcer bound) is "Default".
// - A bound monologue counts only with a character class other than None.
// - A created announcement that is dropped (count out of range, someone-died
//   while one is held) is released at once; nothing of it was heard.
#include <memory>

#include "core/sound/SoundEnums.h"
#include "core/sound/SoundModelTypes.h"
#include "core/sound/ZuSoundBase.h"

class ZuSoundAnnounce : public ZuSoundBase {
public:
    using AnnounceType = Duskwarden::Model::AnnounceType;
    using MonologueType = Duskwarden::Model::MonologueType;
    static constexpr float DEFAULT_DURATION = 3.0f;
    static constexpr const char* DEFAULT_ANNOUNCER = "Default";

    ZuSoundAnnounce(ZuSoundManager* manager, float volume) : ZuSoundBase(manager, volume) {}

    void SetAnnounceCharacter(std::shared_ptr<const AnnounceType> announceType,
                              std::shared_ptr<const MonologueType> monologueType);
    void PlayAnnounce(std::shared_ptr<const AnnounceType> announceType, ZuE_ANNOUNCE_VOICE_TYPE voiceType);
    void PlayAnnounce(ZuE_ANNOUNCE_VOICE_TYPE voiceType, int count);
    void PlayKillAnnounce(EventInstance eventInstance, int killCount);
    EventInstance GetAnnounce(ZuE_ANNOUNCE_VOICE_TYPE voiceType, const AnnounceType* announceType) const;
    static float GetAnnounceDuration(const EventInstance& instance, int type);
    void StopAllSound() override;

    template <class E>
    static bool CheckCount(int count) {
        return PfEnumTable(E{}).IsDefinedNumber(count);
    }

    const EventInstance& p_kill() const { return _kill; }
    const EventInstance& p_someoneDie() const { return _someoneDie; }
    const EventInstance& p_lobbySelect() const { return _lobbySelect; }

private:
    void Queue(EventInstance instance, int priority, int position, bool keepAfterPlay = false);

    std::shared_ptr<const AnnounceType> _bindAnnounceType;
    std::shared_ptr<const MonologueType> _bindMonologueType;
    EventInstance _kill;
    EventInstance _someoneDie;
    EventInstance _lobbySelect;
};

// The counted kinds and their count ranges (the battle's announcement test
// panel walks them).
class AnnounceVoiceTypeExtension {
public:
    AnnounceVoiceTypeExtension() = delete;
    static bool IsCounting(ZuE_ANNOUNCE_VOICE_TYPE type);
    // The number of members of the kind's key enumeration; 0 for the others.
    static int GetCount(ZuE_ANNOUNCE_VOICE_TYPE type);
    static bool TryGetCounting(ZuE_ANNOUNCE_VOICE_TYPE type, int& count);
};
