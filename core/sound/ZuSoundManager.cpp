/*
 * Loads the banks for the current voice language, wakes the eleven players on top of them and
 * passes requests on. The code depends on order: banks first, then the players, then the table
 * refresh that reads the banks. The players are owned singly but also listed as raw pointers, and
 * that list is what bulk volume and stop calls walk. Queued sounds take a second path: AddQueue
 * sorts and trims the waiting entries, and one RunQueue routine on the global host takes them off
 * the front. The queue vector and the routine handle are shared by AddQueue, RunQueue,
 * StopQueueSound and Init, so a change to one affects the others.
 */
#include "core/sound/ZuSoundManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuAttributeManager.h"
#include "core/app/ZuGlobalObject.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundAnnounce.h"
#include "core/sound/ZuSoundBgm.h"
#include "core/sound/ZuSoundCodex.h"
#include "core/sound/ZuSoundFx.h"
#include "core/sound/ZuSoundInteraction.h"
#include "core/sound/ZuSoundMonster.h"
#include "core/sound/ZuSoundPvE.h"
#include "core/sound/ZuSoundSignature.h"
#include "core/sound/ZuSoundSkillEffect.h"
#include "core/sound/ZuSoundStory.h"
#include "core/sound/ZuSoundVoice.h"
#include "core/text/LocalizationDB.h"
#include "core/text/ZuXml.h"
#include "platform/audio/RuntimeManager.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Color.h"
#include "platform/lib/Format.h"

using pf::audio::Bank;
using pf::audio::EventInstance;
using pf::audio::RuntimeManager;

// ---- SoundQueueInfo ----------------------------------------------------------------

namespace {

// The routine keeps its own copy: the entry it came from is gone by then.
pf::Routine PlayQueued(SoundQueueInfo info) {
    // Everything audible happens in the first step, before the yield. An invalid instance skips
    // the block, yet the routine still ends normally a frame later.
    if (info.sound.IsValid()) {
        // Entries give whole seconds while the engine takes milliseconds: position 12 becomes
        // 12000, and a negative position such as -3 is clamped to 0.
        info.sound.SetTimelinePosition(std::max(0, info.position) * 1000);
        info.sound.SetVolume(info.volume);
        info.sound.Start();
        // Releasing right after Start does not cut the sound, since a released instance plays to
        // its end. With keepAfterPlay set, the release is left to whoever holds the instance.
        if (!info.keepAfterPlay) info.sound.Release();
    }
    // This is the only coroutine keyword in the function, so it is what makes the function a
    // routine; removing it would turn it into a plain function with no return value.
    co_yield nullptr;
}

} // namespace

pf::Routine SoundQueueInfo::Play() const { return PlayQueued(*this); }

// Stop has to come before Release, because release alone would let a sound that has started play
// on. Immediate means no fade-out.
void SoundQueueInfo::Stop() {
    if (!sound.IsValid()) return;
    sound.Stop(pf::audio::StopMode::Immediate);
    sound.Release();
}

// ---- ZuSoundCore -------------------------------------------------------------------

namespace {

// The bytes of a text asset of the bundles, none when no bundle holds it.
std::optional<std::vector<std::uint8_t>> LoadTextAsset(const std::string& fileName) {
    // The resource service is looked up on each call. While none is registered the result is the
    // same as for an absent asset, so callers have one failure case to handle.
    auto* resources = dw::RoleOf<dw::CoreResources>();
    if (!resources) return std::nullopt;
    return resources->LoadTextAsset(fileName);
}

constexpr pf::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

// The view copies nothing and is valid only while the vector lives, so the bytes must stay in
// scope for as long as the view is used.
std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace

// The language is read at the time of the call, so the result changes as soon as voiceLanguage
// does. Banks already loaded must therefore be unloaded by their stored names, not by names built
// anew here.
std::string ZuSoundCore::BankPrefix() {
    return "Duskwarden_Sound_" + PfEnumTable(LocalizationDB::voiceLanguage).ToString(LocalizationDB::voiceLanguage);
}

std::string ZuSoundCore::StringBankName() { return BankPrefix() + "_Master"; }

// Each table entry yields either a numbered series or one plain name. With the language Korean,
// kind "Voice", Min 1 and Max 3 give Duskwarden_Sound_Korean_Voice_1 to _3. A table that cannot be
// read gives an empty list, which LoadBank does not treat as a failure.
std::vector<std::string> ZuSoundCore::ReadBankNames() {
    std::vector<std::string> names;
    const std::string voice = PfEnumTable(LocalizationDB::voiceLanguage).ToString(LocalizationDB::voiceLanguage);
    ZuXml xml;
    if (!xml.Load("SoundTypeData.xml", true)) return names;
    for (const ZuXmlNode& node : xml.GetAllChildData("SoundTypeData")) {
        if (!node.HasElement()) continue;
        std::string kind;
        if (!node.GetAttr("SoundType", kind)) continue;
        std::int32_t min = 0;
        std::int32_t max = 0;
        bool hasMin = false;
        bool hasMax = false;
        // Reading a number can throw on malformed text. Catching it inside the loop limits the
        // damage to this one entry.
        try {
            hasMin = node.GetAttr("Min", min);
            hasMax = node.GetAttr("Max", max);
        } catch (const std::exception& error) {
            ZuLogger::LogError("[SoundLoader.LoadBank] SoundTypeData entry " + kind + " skipped: " + error.what());
            continue;
        }
        // Both bounds are needed for a series; with only one of them present the entry counts as
        // unnumbered. A Min above Max adds no names at all.
        if (hasMin && hasMax) {
            // With a 32-bit counter, a Max of 2147483647 would overflow on the last increment and
            // the loop condition could never turn false.
            for (std::int64_t n = min; n <= max; ++n)
                names.push_back(pf::Format("Duskwarden_Sound_{0}_{1}_{2}", voice, kind, n));
        } else {
            names.push_back("Duskwarden_Sound_" + voice + "_" + kind);
        }
    }
    return names;
}

void ZuSoundCore::LoadBank() {
    // Must run before _loadStringBank is overwritten below: after a language change the fields
    // still hold the old language's names, and those are the ones to unload.
    UnloadBank();
    const std::string voice = PfEnumTable(LocalizationDB::voiceLanguage).ToString(LocalizationDB::voiceLanguage);
    const std::string stringsName = StringBankName();
    // ZuResourceManager.LoadSoundString: the asset of the name with ".strings.bytes".
    std::optional<std::vector<std::uint8_t>> strings = LoadTextAsset(stringsName + ".strings.bytes");
    // Without the strings bank the load ends here, before any other bank is tried, so IsInit
    // answers false.
    if (!strings) {
        ZuLogger::LogError(pf::Format("[SoundLoader.LoadBank] stringsBytes is null || voice language = {0}", voice));
        return;
    }
    _loadStringBank = stringsName + ".strings";
    // The name is recorded above in either case, so UnloadBank covers a strings bank that was
    // already present as well as one loaded here.
    if (RuntimeManager::HasBankLoaded(_loadStringBank)) {
        ZuLogger::DebugColor("[SoundLoader.LoadBank] already loaded || name = {0} / sound stringsBytes length = {1}",
                             kGreen, _loadStringBank, strings->size());
    } else {
        ZuLogger::DebugColor("[SoundLoader.LoadBank] name = {0} || sound stringsBytes length = {1}", kGreen,
                             _loadStringBank, strings->size());
        RuntimeManager::LoadBank(_loadStringBank, AsText(*strings), false);
    }

    for (const std::string& name : ReadBankNames()) {
        // ZuResourceManager.LoadBank: the asset of the name with ".bytes".
        std::optional<std::vector<std::uint8_t>> bytes = LoadTextAsset(name + ".bytes");
        // One absent asset does not end the load. Its name is not listed either, so UnloadBank
        // never asks for it.
        if (!bytes) {
            ZuLogger::LogError("[SoundLoader.LoadBank] soundAsset is Null || " + name + " load failed");
            continue;
        }
        // Listed before the result is known, so UnloadBank also names banks the engine refused or
        // already held.
        _loadBankList.push_back(name);
        const pf::audio::Result result = RuntimeManager::LoadBank(name, AsText(*bytes), false);
        // A bank that is already loaded counts as success; other failures are only logged and the
        // loop goes on.
        if (result != pf::audio::Result::OK && result != pf::audio::Result::ERR_EVENT_ALREADY_LOADED)
            ZuLogger::LogError("[SoundLoader.LoadBank] " + name + " is not a bank: " + pf::audio::ResultName(result));
    }
    // The flag may turn true only after pending loads are done, since callers take it to mean that
    // the banks can be used. It says nothing about completeness: skipped or refused banks still
    // leave it true.
    RuntimeManager::WaitForAllLoads();
    isInit = true;
}

void ZuSoundCore::UnloadBank() {
    // The flag drops first, so IsInit already answers false while the banks are being removed.
    isInit = false;
    if (!_loadStringBank.empty()) RuntimeManager::UnloadBank(_loadStringBank);
    for (const std::string& name : _loadBankList) RuntimeManager::UnloadBank(name);
    _loadBankList.clear();
}

std::optional<std::vector<Bank>> ZuSoundCore::GetBankList() const {
    std::vector<Bank> banks;
    // An empty optional means the engine could not answer; an empty vector means it answered and
    // has no banks.
    if (RuntimeManager::GetBankList(banks) != pf::audio::Result::OK) return std::nullopt;
    return banks;
}

// ---- ZuSoundManager: set-up and state ----------------------------------------------

ZuSoundManager::ZuSoundManager() = default;

// Defaulted here and not in the header, because destroying the unique_ptr members needs the
// complete player types, which the header only forward-declares.
ZuSoundManager::~ZuSoundManager() = default;

void ZuSoundManager::Init() {
    // The same loader object is kept between Init calls. It remembers which banks it loaded, and
    // LoadBank relies on that to unload them before loading again.
    if (!_soundCore) _soundCore = std::make_unique<ZuSoundCore>();
    _soundCore->LoadBank();

    _soundBaseList.clear();
    _soundQueue.clear();
    // An old run would otherwise stay active through its wait and hold back the first sound queued
    // after this Init.
    if (_soundQueueRoutine) StopQueueRoutine();

    ZuUserConfig& config = ZuUserConfig::Instance();
    // The configured volumes matter only to players created in this call; an existing player keeps
    // its own volume even if the configuration has changed since.
    const float fx = config.GetVolumeFX();
    if (!_soundFx) _soundFx = std::make_unique<ZuSoundFx>(this, fx);
    if (!_soundBgm) _soundBgm = std::make_unique<ZuSoundBgm>(this, config.GetVolumeBGM());
    if (!_soundVoice) _soundVoice = std::make_unique<ZuSoundVoice>(this, fx);
    if (!_soundAnnounce) _soundAnnounce = std::make_unique<ZuSoundAnnounce>(this, fx);
    if (!_soundMonster) _soundMonster = std::make_unique<ZuSoundMonster>(this, fx);
    if (!_soundSkillEffect) _soundSkillEffect = std::make_unique<ZuSoundSkillEffect>(this, fx);
    if (!_soundStory) _soundStory = std::make_unique<ZuSoundStory>(this, fx);
    if (!_soundCodex) _soundCodex = std::make_unique<ZuSoundCodex>(this, fx);
    if (!_soundPvE) _soundPvE = std::make_unique<ZuSoundPvE>(this, fx);
    if (!_soundSignature) _soundSignature = std::make_unique<ZuSoundSignature>(this, fx);
    if (!_soundInteraction) _soundInteraction = std::make_unique<ZuSoundInteraction>(this, fx);

    // These raw pointers borrow from the unique_ptr fields. Replacing or resetting a player
    // without rebuilding the list would leave a dangling entry for the volume and stop loops. A
    // new player type must be added here too, or those loops pass it by.
    _soundBaseList = {_soundFx.get(),      _soundBgm.get(),         _soundVoice.get(),      _soundAnnounce.get(),
                      _soundMonster.get(), _soundSkillEffect.get(), _soundStory.get(),      _soundCodex.get(),
                      _soundPvE.get(),     _soundSignature.get(),   _soundInteraction.get()};
    // Runs on later Init calls as well, because a reload may have brought in the banks of another
    // language and the players' tables must follow.
    for (ZuSoundBase* player : _soundBaseList) player->ExtensionDataRefresh();
}

void ZuSoundManager::Clear() {
    // Only the banks go: the players, their list and the queue stay as they are. Calling it twice
    // is harmless, as the first call turns the flag off.
    if (_soundCore && _soundCore->p_isInit()) _soundCore->UnloadBank();
}

bool ZuSoundManager::IsInit() const { return _soundCore && _soundCore->p_isInit(); }

// The empty optional is returned only before the first Init. If the engine cannot list its banks,
// the result here is an empty vector, unlike in ZuSoundCore::GetBankList. The text is matched
// case-sensitively anywhere in the bank's path.
std::optional<std::vector<Bank>> ZuSoundManager::GetBankList(std::string_view containText) const {
    if (!_soundCore) return std::nullopt;
    std::vector<Bank> selected;
    if (auto banks = _soundCore->GetBankList())
        for (const Bank& bank : *banks)
            if (bank.Path().find(containText) != std::string::npos) selected.push_back(bank);
    return selected;
}

// Takes the first match in the engine's order, so the text should be specific enough to fit one
// bank. With no match the caller receives a default-constructed Bank and has to check it.
Bank ZuSoundManager::GetBank(std::string_view containText) const {
    auto banks = GetBankList(containText);
    return banks && !banks->empty() ? banks->front() : Bank();
}

// ---- volumes and stopping ----------------------------------------------------------

void ZuSoundManager::SetVolume(float volume) {
    // The voice player is included, so this also replaces a level set earlier through
    // SetVolumeVoice. Before Init the list is empty and nothing happens.
    for (ZuSoundBase* player : _soundBaseList)
        if (player != _soundBgm.get()) player->SetVolume(volume);
}

void ZuSoundManager::SetVolumeBgm(float volume) {
    if (_soundBgm) _soundBgm->SetVolume(volume);
}

// The setting is stored even when the voice player does not exist yet. SetVolumeBgm, by contrast,
// changes only the player and stores nothing.
void ZuSoundManager::SetVolumeVoice(float volume) {
    ZuUserConfig::Instance().SaveVolumeVoice(volume);
    if (_soundVoice) _soundVoice->SetVolume(volume);
}

void ZuSoundManager::SetVolume(float volume, ZuE_SoundManagerType type) {
    // The attribute manager picks the players of this type from the list; when it returns no
    // selection, no volume changes.
    auto selected = ZuAttributeManager::Instance().GetSelectSoundManagerType(type, &_soundBaseList);
    if (!selected) return;
    for (ZuSoundBase* player : *selected) player->SetVolume(volume);
}

// Go by the code for the flag: true leaves the music playing, false stops it too. The waiting
// queue is not emptied here; StopQueueSound does that.
void ZuSoundManager::StopAllSound(bool isAddBgm) {
    for (ZuSoundBase* player : _soundBaseList) {
        if (isAddBgm && player == _soundBgm.get()) continue;
        player->StopAllSound();
    }
}

// Ends what belongs to the fight, then switches the music to the given field. Missing voice or
// effect players are passed over silently, while a missing music player is logged by PlayBgm.
void ZuSoundManager::EndBattle(int fieldType) {
    if (_soundVoice) {
        _soundVoice->Init();
        _soundVoice->StopSkillSound();
    }
    if (_soundFx) _soundFx->StopHeartBeat();
    PlayBgm(fieldType);
}

// ---- the queue ---------------------------------------------------------------------

bool ZuSoundManager::IsQueueRunning() const { return _soundQueueRoutine && _soundQueueRoutine.IsRunning(); }

void ZuSoundManager::StopQueueRoutine() {
    // Without a host there is nothing to ask for a stop, but the handle is cleared all the same,
    // so the next AddQueue sees no active run.
    if (_soundQueueRoutine && _soundQueueRoutine.IsRunning())
        if (ZuGlobalObject* host = ZuGlobalObject::Instance()) host->StopRoutine(_soundQueueRoutine);
    _soundQueueRoutine = {};
}

void ZuSoundManager::AddQueue(SoundQueueInfo info) {
    if (!info.sound.IsValid()) return;
    _soundQueue.push_back(info);
    // The sort must be stable to keep arrival order among equals. Adding priority 50 to 100, 50,
    // 10 gives 100, 50, 50, 10, with the new entry third.
    std::stable_sort(_soundQueue.begin(), _soundQueue.end(),
                     [](const SoundQueueInfo& a, const SoundQueueInfo& b) { return a.priority > b.priority; });
    // Only waiting entries count, since RunQueue has already removed the one playing. The lowest
    // priority goes first: adding 50 to 100, 50, 50, 10 drops the 10, while adding 5 drops the new
    // sound itself.
    while (static_cast<int>(_soundQueue.size()) > MAX_QUEUE) {
        _soundQueue.back().Stop();
        _soundQueue.pop_back();
    }
    // Starting comes after sorting and trimming, since the new run takes the front entry at once.
    // If a run is active the sound just waits, and even a higher priority does not interrupt the
    // one playing.
    if (!IsQueueRunning()) {
        _soundQueueRoutine = {};
        _soundQueueRoutine = ZuGlobalObject::EnsureHost()->StartRoutine(RunQueue(), "RunQueue");
    }
}

pf::Routine ZuSoundManager::RunQueue() {
    for (;;) {
        // Tested again after each wait, so a sound added while the last one plays is picked up by
        // this same run. Clearing the handle on the way out marks the queue as idle.
        if (_soundQueue.empty()) {
            _soundQueueRoutine = {};
            co_return;
        }
        // Copied and erased before the wait: AddQueue may sort or grow the vector meanwhile, and a
        // reference to the front would then point at another entry or at freed memory.
        SoundQueueInfo entry = _soundQueue.front();
        _soundQueue.erase(_soundQueue.begin());
        // The sound gets a routine of its own, so stopping the queue run later does not stop the
        // sound.
        ZuGlobalObject::EnsureHost()->StartRoutine(entry.Play(), "SoundQueueInfo.Play");
        // The pause is the duration the entry states, not a measured length. Sounds stay apart
        // only if that value covers the audible part.
        co_await pf::WaitForSeconds(entry.duration);
        co_yield nullptr;
    }
}

void ZuSoundManager::StopQueueSound() {
    // With nothing waiting the run is left alone, so it still sits out the current sound's
    // duration and a new entry queues behind it.
    if (!IsQueueRunning() || _soundQueue.empty()) return;
    StopQueueRoutine();
    for (SoundQueueInfo& entry : _soundQueue) entry.Stop();
    _soundQueue.clear();
}

// ---- forwarders --------------------------------------------------------------------

namespace {

// Logs and returns null for a player that does not exist, so the forwarders share one check and
// each needs only a test of the pointer.
template <class P>
P* Player(const std::unique_ptr<P>& player, const char* missing) {
    if (!player) ZuLogger::SimpleTraceError(missing);
    return player.get();
}

} // namespace

// Stringizes the field name for the log, so _soundFx gives "_soundFx is Null". Pass the bare
// member name, since the text is taken literally from the argument.
#define DW_SOUND_PLAYER(field) Player(field, #field " is Null")

// The result, here and in the similar forwarders below, tells only that the player exists. It is
// true even if the player found nothing to play.
bool ZuSoundManager::PlayFx(ZuE_SOUND_FX_TYPE fxType) {
    auto* p = DW_SOUND_PLAYER(_soundFx);
    if (p) p->PlayFx(fxType);
    return p != nullptr;
}
bool ZuSoundManager::StopFx() {
    auto* p = DW_SOUND_PLAYER(_soundFx);
    if (p) p->StopAllSound();
    return p != nullptr;
}
bool ZuSoundManager::StopHeartBeatFx() {
    auto* p = DW_SOUND_PLAYER(_soundFx);
    if (p) p->StopHeartBeat();
    return p != nullptr;
}
bool ZuSoundManager::PlayBgm(const std::string& bgmName) {
    auto* p = DW_SOUND_PLAYER(_soundBgm);
    if (p) p->PlayBgm(bgmName);
    return p != nullptr;
}
bool ZuSoundManager::PlayBgm(ZuE_LobbyBgmType bgmType) {
    auto* p = DW_SOUND_PLAYER(_soundBgm);
    if (p) p->PlayBgm(bgmType);
    return p != nullptr;
}
bool ZuSoundManager::PlayBgm(int fieldType) {
    auto* p = DW_SOUND_PLAYER(_soundBgm);
    if (p) p->PlayBgm(fieldType);
    return p != nullptr;
}
bool ZuSoundManager::PlayBgm(ZuE_PvEBgmType bgmType) {
    auto* p = DW_SOUND_PLAYER(_soundBgm);
    if (p) p->PlayBgm(bgmType);
    return p != nullptr;
}
bool ZuSoundManager::StopBgm() {
    auto* p = DW_SOUND_PLAYER(_soundBgm);
    if (p) p->StopAllSound();
    return p != nullptr;
}
bool ZuSoundManager::PauseBgm() {
    auto* p = DW_SOUND_PLAYER(_soundBgm);
    if (p) p->PauseAllSound();
    return p != nullptr;
}
bool ZuSoundManager::ResumeBgm() {
    auto* p = DW_SOUND_PLAYER(_soundBgm);
    if (p) p->ResumeAllSound();
    return p != nullptr;
}

bool ZuSoundManager::PlayVoice(ZuE_VOICE_TYPE voiceType, int skinCode, ZuE_CHARACTER_SITUATION situation,
                               const std::string& voiceName, bool isQueueing) {
    auto* p = DW_SOUND_PLAYER(_soundVoice);
    if (!p) return false;
    // Skill and character lines share one path. Enemy lines set the fourth argument and always
    // pass false for queueing, so a caller's isQueueing is ignored for them. Other types play
    // nothing but still return true.
    switch (voiceType) {
    case ZuE_VOICE_TYPE::SKILL:
    case ZuE_VOICE_TYPE::CHARACTER: p->PlayVoice(skinCode, situation, voiceName, false, isQueueing); break;
    case ZuE_VOICE_TYPE::ENEMY: p->PlayVoice(skinCode, situation, voiceName, true, false); break;
    default: break;
    }
    return true;
}
bool ZuSoundManager::StopVoice() {
    auto* p = DW_SOUND_PLAYER(_soundVoice);
    if (p) p->StopAllSound();
    return p != nullptr;
}
// Goes to the voice player and stops skill lines only; StopSkillEffect addresses the separate
// skill effect player.
bool ZuSoundManager::StopSkillSound() {
    auto* p = DW_SOUND_PLAYER(_soundVoice);
    if (p) p->StopSkillSound();
    return p != nullptr;
}
bool ZuSoundManager::PlayMonsterSound(int monster, ZuE_CHARACTER_SITUATION situation, bool isEffect) {
    auto* p = DW_SOUND_PLAYER(_soundMonster);
    if (p) p->PlayMonsterVoice(monster, situation, isEffect);
    return p != nullptr;
}
bool ZuSoundManager::PlayMonsterSound(dw::UnitClass monsterType, ZuE_CHARACTER_SITUATION situation, bool isEffect) {
    auto* p = DW_SOUND_PLAYER(_soundMonster);
    if (p) p->PlayMonsterVoice(monsterType, situation, isEffect);
    return p != nullptr;
}
bool ZuSoundManager::SetAnnounce(std::shared_ptr<const AnnounceType> announceType,
                                 std::shared_ptr<const MonologueType> monologueType) {
    auto* p = DW_SOUND_PLAYER(_soundAnnounce);
    if (p) p->SetAnnounceCharacter(std::move(announceType), std::move(monologueType));
    return p != nullptr;
}
bool ZuSoundManager::PlayLobbyAnnounce(std::shared_ptr<const AnnounceType> announceType,
                                       ZuE_ANNOUNCE_VOICE_TYPE voiceType) {
    auto* p = DW_SOUND_PLAYER(_soundAnnounce);
    // NONE is replaced by alarm_game_select, so a caller without a particular line in mind still
    // requests one.
    if (p)
        p->PlayAnnounce(std::move(announceType), voiceType == ZuE_ANNOUNCE_VOICE_TYPE::NONE
                                                     ? ZuE_ANNOUNCE_VOICE_TYPE::alarm_game_select
                                                     : voiceType);
    return p != nullptr;
}
bool ZuSoundManager::PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE voiceType, int count) {
    auto* p = DW_SOUND_PLAYER(_soundAnnounce);
    if (p) p->PlayAnnounce(voiceType, count);
    return p != nullptr;
}
bool ZuSoundManager::StopAnnounce() {
    auto* p = DW_SOUND_PLAYER(_soundAnnounce);
    if (p) p->StopAllSound();
    return p != nullptr;
}

bool ZuSoundManager::PlaySkillEffect(ZuE_SKILL_EFFECT_TYPE skillEffectType, int skillId, int optionType) {
    auto* p = DW_SOUND_PLAYER(_soundSkillEffect);
    if (p) p->PlaySkillSound(skillEffectType, skillId, optionType);
    return p != nullptr;
}
bool ZuSoundManager::StopSkillEffect() {
    auto* p = DW_SOUND_PLAYER(_soundSkillEffect);
    if (p) p->StopAllSound();
    return p != nullptr;
}
bool ZuSoundManager::StopSkillEffect(ZuE_SKILL_EFFECT_TYPE skillEffectType, bool isFadeEffect) {
    auto* p = DW_SOUND_PLAYER(_soundSkillEffect);
    // The flag chooses how the sound ends: true lets the event's fade-out play, false cuts it at
    // once.
    if (p)
        p->StopSkillSound(skillEffectType,
                          isFadeEffect ? pf::audio::StopMode::AllowFadeOut : pf::audio::StopMode::Immediate);
    return p != nullptr;
}
bool ZuSoundManager::PlayStorySound(const std::string& storyCode, const dw::StorySoundCode& soundCode,
                                    ZuE_StorySoundType soundType, bool isSkipTalk) {
    auto* p = DW_SOUND_PLAYER(_soundStory);
    if (p) p->PlayStorySound(storyCode, soundCode, soundType, isSkipTalk);
    return p != nullptr;
}
float ZuSoundManager::GetStorySoundDuration(const std::string& storyCode, const dw::StorySoundCode& soundCode,
                                            ZuE_StorySoundType soundType, bool isSkipTalk, bool isVolumeDown) {
    auto* p = DW_SOUND_PLAYER(_soundStory);
    // Not-a-number compares false with everything, itself included, so a test such as duration > 0
    // fails and an equality test never matches. Use std::isnan to detect the missing player.
    if (!p) return std::numeric_limits<float>::quiet_NaN();
    return p->GetStorySoundDuration(storyCode, soundCode, soundType, isSkipTalk, isVolumeDown);
}
bool ZuSoundManager::StopStorySound(ZuE_StorySoundType type) {
    auto* p = DW_SOUND_PLAYER(_soundStory);
    if (p) p->StopSound(type);
    return p != nullptr;
}
bool ZuSoundManager::StopStorySound() {
    auto* p = DW_SOUND_PLAYER(_soundStory);
    if (p) p->StopAllSound();
    return p != nullptr;
}
bool ZuSoundManager::PlayCodexSound(ZuE_CODEX_SOUND_TYPE soundType, int soundCode) {
    auto* p = DW_SOUND_PLAYER(_soundCodex);
    if (p) p->PlayCodexSound(soundType, soundCode);
    return p != nullptr;
}
bool ZuSoundManager::StopCodexSound(ZuE_CODEX_SOUND_TYPE soundType) {
    auto* p = DW_SOUND_PLAYER(_soundCodex);
    if (p) p->StopCodexSound(soundType);
    return p != nullptr;
}
// The enum's numeric value serves as the character code, so both overloads reach the same player
// call.
bool ZuSoundManager::PlayPvESkillSound(dw::UnitClass classType, int skillId) {
    return PlayPvESkillSound(static_cast<int>(classType), skillId);
}
bool ZuSoundManager::PlayPvESkillSound(int characterCode, int skillId) {
    auto* p = DW_SOUND_PLAYER(_soundPvE);
    if (p) p->PlaySkillSound(characterCode, skillId);
    return p != nullptr;
}
bool ZuSoundManager::StopPvESkillSound() {
    auto* p = DW_SOUND_PLAYER(_soundPvE);
    if (p) p->StopSkillSound();
    return p != nullptr;
}
bool ZuSoundManager::PlayPvEEventSound(ZuE_EXPEDITION_EVENT_TYPE type) {
    auto* p = DW_SOUND_PLAYER(_soundPvE);
    if (p) p->PlayEventSound(type);
    return p != nullptr;
}
bool ZuSoundManager::StopPvEEventSound() {
    auto* p = DW_SOUND_PLAYER(_soundPvE);
    if (p) p->StopEventSound();
    return p != nullptr;
}
// Stops everything the expedition player has, where the two calls above are limited to skill
// sounds and event sounds.
bool ZuSoundManager::StopPvESound() {
    auto* p = DW_SOUND_PLAYER(_soundPvE);
    if (p) p->StopAllSound();
    return p != nullptr;
}

bool ZuSoundManager::PlaySignatureSound(int characterCode, ZuE_SIGNATURE_VOICE_TYPE type) {
    auto* p = DW_SOUND_PLAYER(_soundSignature);
    if (p) p->PlaySignatureSound(characterCode, type);
    return p != nullptr;
}
bool ZuSoundManager::StopSignatureSound() {
    auto* p = DW_SOUND_PLAYER(_soundSignature);
    if (p) p->StopSignatureSound();
    return p != nullptr;
}
bool ZuSoundManager::IsExistsSignatureType(int characterCode, ZuE_SIGNATURE_VOICE_TYPE type) {
    auto* p = DW_SOUND_PLAYER(_soundSignature);
    // False can mean that the character lacks this line or that the player is missing; only the
    // log tells the two apart.
    return p && p->IsExistsSignatureType(characterCode, type);
}
bool ZuSoundManager::PlayInteractionSound(int characterCode, int index) {
    auto* p = DW_SOUND_PLAYER(_soundInteraction);
    if (p) p->PlayInteractionSound(characterCode, index);
    return p != nullptr;
}
bool ZuSoundManager::StopInteractionSound() {
    auto* p = DW_SOUND_PLAYER(_soundInteraction);
    if (p) p->StopInteractionSound();
    return p != nullptr;
}
int ZuSoundManager::GetInteractionCount(int characterCode) {
    auto* p = DW_SOUND_PLAYER(_soundInteraction);
    return p ? p->GetInteractionCount(characterCode) : 0;
}
// The count is written in every case, so after a false result it holds whatever
// GetInteractionCount gave, which is 0 for a missing player.
bool ZuSoundManager::TryGetInteractionCount(int characterCode, int& count) {
    count = GetInteractionCount(characterCode);
    return count > 0;
}

#undef DW_SOUND_PLAYER
