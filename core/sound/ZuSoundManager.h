#pragma once
// The one entry point for every sound of the client. It loads the banks of
// the voice language (ZuSoundCore), owns one player per kind of sound,
// forwards each request to its player, applies the user's volumes and runs a
// short priority queue of sounds that must not overlap.
//
// - Init: loads the banks, empties the player list and the queue (waiting
//   sounds are dropped unheard, a running queue run ends), makes the players
//   that do not exist yet (music at "VolumeBGM", every other at "VolumeFX"),
//   lists them in the fixed order (effects, music, voice, announcements,
//   monsters, skill effects, story, codex, expedition, signature,
//   interaction) and lets each rebuild its tables from the banks. Later Init
//   calls keep the players and their volumes.
// - IsInit: the banks have loaded (see ZuSoundCore).
// - Forwarders: each calls its player and nothing else; before the first Init
//   the player is missing, and the call logs "<field> is Null" and answers
//   false, 0 or (story durations) not-a-number.
// - AddQueue: an invalid instance is ignored; the queue is kept sorted by
//   priority, highest first (equal priorities in arrival order), and cut to
//   MAX_QUEUE waiting entries after each insertion. When no run is active a
//   new run starts on the persistent host, whose first step starts the first
//   sound inside this call. A run starts one sound, waits its duration in
//   game seconds and one more frame, and goes on until the queue is empty.
//   StopQueueSound (with a run active and entries waiting) ends the run and
//   stops and releases the waiting sounds; the sound it started last plays on.
//
// Decided:
// - A queue run counts as active while its routine runs: a run whose host
//   went away no longer blocks the next AddQueue.
// - Entries cut from the queue are stopped and released, as StopQueueSound
//   does with waiting ones, so no unheard instance stays with the engine.
// - A sound the queue starts is released at once: the engine keeps it until
//   it ends. Its holder may still stop it. The someone-died announcement,
//   which its player keeps as "one is held", opts out (keepAfterPlay).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/app/ZuSingleton.h"
#include "core/app/markers/ZuSoundManagerAttribute.h"
#include "core/sound/SoundEnums.h"
#include "core/sound/SoundModelTypes.h"
#include "platform/audio/Bank.h"
#include "platform/audio/EventInstance.h"
#include "platform/engine/Routine.h"

class ZuSoundBase;
class ZuSoundFx;
class ZuSoundBgm;
class ZuSoundVoice;
class ZuSoundMonster;
class ZuSoundAnnounce;
class ZuSoundSkillEffect;
class ZuSoundStory;
class ZuSoundCodex;
class ZuSoundPvE;
class ZuSoundSignature;
class ZuSoundInteraction;

// One queued sound.
class SoundQueueInfo {
public:
    SoundQueueInfo(pf::audio::EventInstance sound, int priority, float duration, int position, float volume)
        : sound(sound), priority(priority), duration(duration), position(position), volume(volume) {}
    explicit SoundQueueInfo(const std::tuple<pf::audio::EventInstance, int, float, int, float>& values)
        : SoundQueueInfo(std::get<0>(values), std::get<1>(values), std::get<2>(values), std::get<3>(values),
                         std::get<4>(values)) {}

    // When valid: position (whole seconds), volume, start; ends a frame later.
    pf::Routine Play() const;
    // When valid: stops at once and releases.
    void Stop();

    pf::audio::EventInstance sound;
    int priority = 0;
    float duration = 0.0f;
    int position = 0;
    float volume = 1.0f;
    // Our own: the holder keeps the handle after the queue starts it (see
    // ZuSoundManager's notes).
    bool keepAfterPlay = false;
};

// The bank loader: the strings bank and the banks of "SoundTypeData.xml",
// named after the voice language.
//
// - LoadBank: unloads first; the strings bank is the text asset
//   "Duskwarden_Sound_<V>_Master.strings.bytes"; a missing one is logged and
//   nothing loads (isInit stays false). Then every bank the table names, in
//   order; a missing one is logged and skipped. Then the engine finishes its
//   loads and isInit turns true.
// - UnloadBank: isInit false, then the strings bank and every listed bank by
//   name.
//
// Decided:
// - A bank's engine name is its asset's name: the file name without its last
//   extension ("Duskwarden_Sound_Korean_Master.strings",
//   "Duskwarden_Sound_Korean_Voice_1"), as the bundles name text assets.
// - Bytes the engine refuses as a bank are logged with the bank's name (the
//   engine's own line goes to the engine log only); the other banks load.
// - A table entry whose Min or Max is not a number is logged and skipped;
//   the other entries still load. The numbered range is walked in 64 bits.
class ZuSoundCore {
public:
    static std::string BankPrefix();
    static std::string StringBankName();
    // The bank names "SoundTypeData.xml" gives for the voice language, in order.
    static std::vector<std::string> ReadBankNames();

    void LoadBank();
    void UnloadBank();
    // Every loaded bank of the engine; none when the engine cannot list them.
    std::optional<std::vector<pf::audio::Bank>> GetBankList() const;

    bool p_isInit() const { return isInit; }
    const std::string& p_loadStringBank() const { return _loadStringBank; }
    const std::vector<std::string>& p_loadBankList() const { return _loadBankList; }

private:
    std::string _loadStringBank;
    std::vector<std::string> _loadBankList;
    bool isInit = false;
};

class ZuSoundManager : public ZuSingleton<ZuSoundManager> {
public:
    using FieldType = Duskwarden::Model::FieldType;
    using AnnounceType = Duskwarden::Model::AnnounceType;
    using MonologueType = Duskwarden::Model::MonologueType;
    static constexpr int MAX_QUEUE = 4;

    ~ZuSoundManager();

    void Init();
    void Clear();
    bool IsInit() const;
    std::optional<std::vector<pf::audio::Bank>> GetBankList(std::string_view containText) const;
    pf::audio::Bank GetBank(std::string_view containText) const;

    // Volumes (0 to 1).
    void SetVolume(float volume);
    void SetVolumeBgm(float volume);
    void SetVolumeVoice(float volume);
    void SetVolume(float volume, ZuE_SoundManagerType type);

    void StopAllSound(bool isAddBgm);
    void EndBattle(int fieldType);

    void AddQueue(SoundQueueInfo info);
    void StopQueueSound();

    // Effects and music.
    bool PlayFx(ZuE_SOUND_FX_TYPE fxType);
    bool StopFx();
    bool StopHeartBeatFx();
    bool PlayBgm(const std::string& bgmName);
    bool PlayBgm(const char* bgmName) { return PlayBgm(std::string(bgmName)); }
    bool PlayBgm(ZuE_LobbyBgmType bgmType);
    bool PlayBgm(int fieldType);
    bool PlayBgm(ZuE_PvEBgmType bgmType);
    bool StopBgm();
    bool PauseBgm();
    bool ResumeBgm();

    // Voices and announcements.
    bool PlayVoice(ZuE_VOICE_TYPE voiceType, int skinCode, ZuE_CHARACTER_SITUATION situation,
                   const std::string& voiceName = {}, bool isQueueing = false);
    bool StopVoice();
    bool StopSkillSound();
    bool PlayMonsterSound(int monster, ZuE_CHARACTER_SITUATION situation, bool isEffect);
    bool PlayMonsterSound(dw::UnitClass monsterType, ZuE_CHARACTER_SITUATION situation, bool isEffect);
    bool SetAnnounce(std::shared_ptr<const AnnounceType> announceType,
                     std::shared_ptr<const MonologueType> monologueType);
    bool PlayLobbyAnnounce(std::shared_ptr<const AnnounceType> announceType, ZuE_ANNOUNCE_VOICE_TYPE voiceType);
    bool PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE voiceType, int count);
    bool StopAnnounce();

    // Skill effects, story, codex, expedition.
    bool PlaySkillEffect(ZuE_SKILL_EFFECT_TYPE skillEffectType, int skillId, int optionType);
    bool StopSkillEffect();
    bool StopSkillEffect(ZuE_SKILL_EFFECT_TYPE skillEffectType, bool isFadeEffect);
    bool PlayStorySound(const std::string& storyCode, const dw::StorySoundCode& soundCode, ZuE_StorySoundType soundType,
                        bool isSkipTalk);
    float GetStorySoundDuration(const std::string& storyCode, const dw::StorySoundCode& soundCode,
                                ZuE_StorySoundType soundType, bool isSkipTalk, bool isVolumeDown);
    bool StopStorySound(ZuE_StorySoundType type);
    bool StopStorySound();
    bool PlayCodexSound(ZuE_CODEX_SOUND_TYPE soundType, int soundCode);
    bool StopCodexSound(ZuE_CODEX_SOUND_TYPE soundType);
    bool PlayPvESkillSound(dw::UnitClass classType, int skillId);
    bool PlayPvESkillSound(int characterCode, int skillId);
    bool StopPvESkillSound();
    bool PlayPvEEventSound(ZuE_EXPEDITION_EVENT_TYPE type);
    bool StopPvEEventSound();
    bool StopPvESound();

    // Signature and interaction lines.
    bool PlaySignatureSound(int characterCode, ZuE_SIGNATURE_VOICE_TYPE type);
    bool StopSignatureSound();
    bool IsExistsSignatureType(int characterCode, ZuE_SIGNATURE_VOICE_TYPE type);
    bool PlayInteractionSound(int characterCode, int index);
    bool StopInteractionSound();
    int GetInteractionCount(int characterCode);
    bool TryGetInteractionCount(int characterCode, int& count);

    // State, for the players and for inspection.
    ZuSoundCore* p_soundCore() const { return _soundCore.get(); }
    const std::vector<ZuSoundBase*>& p_soundBaseList() const { return _soundBaseList; }
    const std::vector<SoundQueueInfo>& p_soundQueue() const { return _soundQueue; }
    bool IsQueueRunning() const;
    ZuSoundFx* p_soundFx() const { return _soundFx.get(); }
    ZuSoundBgm* p_soundBgm() const { return _soundBgm.get(); }
    ZuSoundVoice* p_soundVoice() const { return _soundVoice.get(); }
    ZuSoundMonster* p_soundMonster() const { return _soundMonster.get(); }
    ZuSoundAnnounce* p_soundAnnounce() const { return _soundAnnounce.get(); }
    ZuSoundSkillEffect* p_soundSkillEffect() const { return _soundSkillEffect.get(); }
    ZuSoundStory* p_soundStory() const { return _soundStory.get(); }
    ZuSoundCodex* p_soundCodex() const { return _soundCodex.get(); }
    ZuSoundPvE* p_soundPvE() const { return _soundPvE.get(); }
    ZuSoundSignature* p_soundSignature() const { return _soundSignature.get(); }
    ZuSoundInteraction* p_soundInteraction() const { return _soundInteraction.get(); }

private:
    friend class ZuSingleton<ZuSoundManager>;
    ZuSoundManager();

    pf::Routine RunQueue();
    void StopQueueRoutine();

    std::unique_ptr<ZuSoundCore> _soundCore;
    std::unique_ptr<ZuSoundFx> _soundFx;
    std::unique_ptr<ZuSoundBgm> _soundBgm;
    std::unique_ptr<ZuSoundVoice> _soundVoice;
    std::unique_ptr<ZuSoundMonster> _soundMonster;
    std::unique_ptr<ZuSoundAnnounce> _soundAnnounce;
    std::unique_ptr<ZuSoundSkillEffect> _soundSkillEffect;
    std::unique_ptr<ZuSoundStory> _soundStory;
    std::unique_ptr<ZuSoundCodex> _soundCodex;
    std::unique_ptr<ZuSoundPvE> _soundPvE;
    std::unique_ptr<ZuSoundSignature> _soundSignature;
    std::unique_ptr<ZuSoundInteraction> _soundInteraction;
    std::vector<ZuSoundBase*> _soundBaseList;
    std::vector<SoundQueueInfo> _soundQueue;
    pf::RoutineHandle _soundQueueRoutine;
};
