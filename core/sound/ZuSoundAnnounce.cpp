/*
 * Turns an announcement kind into an event instance and sends it down one of two ways: previews
 * and kills start at once through the auto-release of ZuSoundBase, while the other match kinds
 * handled here go to the manager's queue. SetAnnounceCharacter binds the voice for match
 * announcements and should come before them; a preview brings its own and ignores the binding. The
 * three held instances let a later call stop or detect an earlier sound of the same kind.
 */
#include "core/sound/ZuSoundAnnounce.h"

#include <algorithm>

#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnumText.h"
#include "core/sound/ZuSoundManager.h"
#include "platform/audio/EventDescription.h"
#include "platform/lib/Format.h"

using Duskwarden::Model::CharacterClassExtension;
using Duskwarden::Model::ZuE_CharacterClass;
using pf::audio::EventInstance;

namespace {

// The code is padded to three digits, so a code of 7 gives a folder starting with "007.".
std::string MonologuePath(const Duskwarden::Model::MonologueType& monologue, const std::string& kind) {
    return pf::Format("event:/Character/Monologue/{0:000}.{1}/{2}/{3}",
                      CharacterClassExtension::GetCode(monologue._characterClass),
                      dw::sound::MemberName(monologue._characterClass), monologue._texture, kind);
}

// Releases without a stop, because an instance that comes here was created but never started.
void ReleaseUnheard(EventInstance instance) {
    if (instance.IsValid()) instance.Release();
}

} // namespace

void ZuSoundAnnounce::SetAnnounceCharacter(std::shared_ptr<const AnnounceType> announceType,
                                           std::shared_ptr<const MonologueType> monologueType) {
    _bindAnnounceType = std::move(announceType);
    _bindMonologueType = std::move(monologueType);
}

EventInstance ZuSoundAnnounce::GetAnnounce(ZuE_ANNOUNCE_VOICE_TYPE voiceType, const AnnounceType* announceType) const {
    // This check also protects Queue, which uses soundManager without testing it: with no ready
    // manager the null instance makes PlayAnnounce return before it gets there.
    if (!soundManager || !soundManager->IsInit()) {
        ZuLogger::SimpleTrace("soundManager Init Failed");
        return CreateNullInstance();
    }
    const std::string kind = PfEnumTable(voiceType).ToString(voiceType);
    if (announceType) {
        // The runtime type decides the path: an announcer that is really a monologue gets the
        // character's monologue folder.
        if (const auto* monologue = dynamic_cast<const MonologueType*>(announceType))
            return CreateInstance(MonologuePath(*monologue, kind));
        return CreateInstance("event:/Announce/" + announceType->_type + "/" + kind);
    }
    // A bound monologue takes precedence over a bound announcer. IsDefined rejects a number that
    // names no class, since the path needs the member's name.
    if (_bindMonologueType && _bindMonologueType->_characterClass != ZuE_CharacterClass::None &&
        PfEnumTable(ZuE_CharacterClass{}).IsDefined(_bindMonologueType->_characterClass))
        return CreateInstance(MonologuePath(*_bindMonologueType, kind));
    std::string folder = DEFAULT_ANNOUNCER;
    if (_bindAnnounceType && !_bindAnnounceType->_texture.empty()) folder = _bindAnnounceType->_texture;
    return CreateInstance("event:/Announce/" + folder + "/" + kind);
}

// DEFAULT_DURATION applies only when the event has no valid description. An event that is there
// but lacks a float property named by `type` gives -1 instead.
float ZuSoundAnnounce::GetAnnounceDuration(const EventInstance& instance, int type) {
    pf::audio::EventDescription description;
    instance.GetDescription(description);
    if (!description.IsValid()) return DEFAULT_DURATION;
    pf::audio::UserProperty property;
    if (description.GetUserProperty(std::to_string(type), property) != pf::audio::Result::OK) return -1.0f;
    // The engine's float reading gives -1 for a property that is not a float.
    return property.type == pf::audio::UserPropertyType::Float ? property.floatValue : -1.0f;
}

void ZuSoundAnnounce::PlayAnnounce(std::shared_ptr<const AnnounceType> announceType,
                                   ZuE_ANNOUNCE_VOICE_TYPE voiceType) {
    if (!announceType || voiceType == ZuE_ANNOUNCE_VOICE_TYPE::NONE) {
        ZuLogger::SimpleTrace("announceType is Null or voiceType is NONE");
        return;
    }
    // The old preview must be stopped before its handle is overwritten, or nothing here could
    // reach it any more. Its release routine later finds the handle invalid and merely unlists it.
    StopSound(_lobbySelect, StopMode::Immediate);
    _lobbySelect = GetAnnounce(voiceType, announceType.get());
    PlaySound(_lobbySelect, true, GetAnnounceDuration(_lobbySelect, 0));
}

// `position` serves twice, as the name of the length property and as the start position. The
// volume is the one in force when the sound is queued.
void ZuSoundAnnounce::Queue(EventInstance instance, int priority, int position, bool keepAfterPlay) {
    SoundQueueInfo info(instance, priority, GetAnnounceDuration(instance, position), position, soundVolume);
    info.keepAfterPlay = keepAfterPlay;
    soundManager->AddQueue(info);
}

void ZuSoundAnnounce::PlayAnnounce(ZuE_ANNOUNCE_VOICE_TYPE voiceType, int count) {
    if (voiceType == ZuE_ANNOUNCE_VOICE_TYPE::NONE) {
        ZuLogger::SimpleTrace("voiceType is Null");
        return;
    }
    EventInstance instance = GetAnnounce(voiceType, nullptr);
    if (!instance.IsValid()) return;
    // Each case either hands the instance on and returns, or breaks to the release at the end. A
    // new case has to do one or the other, or the created instance is never released.
    switch (voiceType) {
    case ZuE_ANNOUNCE_VOICE_TYPE::alarm_game_start: Queue(instance, 39, 0); return;
    case ZuE_ANNOUNCE_VOICE_TYPE::alarm_lab:
        if (CheckCount<ZuE_LAB_KEY>(count)) return Queue(instance, 0, count);
        break;
    case ZuE_ANNOUNCE_VOICE_TYPE::alarm_megaphone_ban:
        if (CheckCount<ZuE_BAN_KEY>(count)) return Queue(instance, 99, count);
        break;
    case ZuE_ANNOUNCE_VOICE_TYPE::alarm_kill: PlayKillAnnounce(instance, count); return;
    case ZuE_ANNOUNCE_VOICE_TYPE::alarm_survivor:
        // With a count of 2 that the key enum defines, the line is queued at priority 22, with the
        // length property "2" and position 2.
        if (CheckCount<ZuE_SURVIVOR_KEY>(count)) return Queue(instance, 20 + count, count);
        break;
    case ZuE_ANNOUNCE_VOICE_TYPE::alarm_someone_die:
        // The guard is the validity of the held handle, so another announcement is accepted once
        // that instance has been released, for example by StopAllSound.
        if (!_someoneDie.IsValid()) {
            _someoneDie = instance;
            return Queue(instance, 27, 0, true);
        }
        break;
    default: break;
    }
    ReleaseUnheard(instance);
}

void ZuSoundAnnounce::PlayKillAnnounce(EventInstance eventInstance, int killCount) {
    StopSound(_kill, StopMode::AllowFadeOut);
    _kill = eventInstance;
    // Counts above 8 share the last line: 11 kills start at second 8 and read the length property
    // "8". The count isn't tested against the key enum here, so high counts are still announced.
    const int line = std::min(killCount, 8);
    PlaySound(_kill, line, true, GetAnnounceDuration(eventInstance, line));
}

void ZuSoundAnnounce::StopAllSound() {
    // The base call ends the sounds that run under a release routine. The held handles follow,
    // because a queued someone-died instance isn't put on eventList by this class; StopSound skips
    // those already invalid.
    ZuSoundBase::StopAllSound();
    StopSound(_kill, StopMode::Immediate);
    StopSound(_someoneDie, StopMode::Immediate);
    StopSound(_lobbySelect, StopMode::Immediate);
    if (soundManager) soundManager->StopQueueSound();
}

bool AnnounceVoiceTypeExtension::IsCounting(ZuE_ANNOUNCE_VOICE_TYPE type) { return GetCount(type) > 0; }

// Gives the number of members, not the highest valid count. PlayAnnounce checks lab, ban and
// survivor counts against the members' values instead.
int AnnounceVoiceTypeExtension::GetCount(ZuE_ANNOUNCE_VOICE_TYPE type) {
    switch (type) {
    case ZuE_ANNOUNCE_VOICE_TYPE::alarm_lab: return static_cast<int>(PfEnumTable(ZuE_LAB_KEY{}).Size());
    case ZuE_ANNOUNCE_VOICE_TYPE::alarm_megaphone_ban: return static_cast<int>(PfEnumTable(ZuE_BAN_KEY{}).Size());
    case ZuE_ANNOUNCE_VOICE_TYPE::alarm_kill: return static_cast<int>(PfEnumTable(ZuE_KILL_KEY{}).Size());
    case ZuE_ANNOUNCE_VOICE_TYPE::alarm_survivor: return static_cast<int>(PfEnumTable(ZuE_SURVIVOR_KEY{}).Size());
    default: return 0;
    }
}

bool AnnounceVoiceTypeExtension::TryGetCounting(ZuE_ANNOUNCE_VOICE_TYPE type, int& count) {
    count = GetCount(type);
    return count > 0;
}
