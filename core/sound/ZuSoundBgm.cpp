/*
 * Swaps the music held in one handle and remembers what was asked for. A play request passes the
 * manager check, has the old instance dropped by StopCurrent, turns its argument into an event
 * path and starts the new instance. The stored lobby kind and area outlive the call and decide how
 * later requests are treated, while pausing, volume and stopping act on the handle alone.
 */
#include "core/sound/ZuSoundBgm.h"

#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnumText.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/StringUtil.h"

using Duskwarden::Model::FieldType;
using pf::audio::EventInstance;

bool ZuSoundBgm::ManagerReady() const { return soundManager && soundManager->IsInit(); }

void ZuSoundBgm::StopCurrent() {
    StopSound(_bgm, StopMode::Immediate);
    // Clearing the handle makes IsPlayingBgm report false even when the path that follows yields
    // no instance.
    _bgm = {};
}

void ZuSoundBgm::PlayBgm(const std::string& bgmName) {
    if (!ManagerReady()) {
        ZuLogger::LogError("[ZuSoundBgm.PlayBgm] soundManager Init Failed");
        return;
    }
    // The form without arguments passes the stored name, which is empty until a name has been
    // played. Returning before StopCurrent leaves the current music running.
    if (bgmName.empty()) {
        ZuLogger::LogError("[ZuSoundBgm.PlayBgm] bgmName is Null or Empty");
        return;
    }
    StopCurrent();
    // bgmName may refer to _currentLobbyBgm itself, through PlayBgm(). Self-assignment of a string
    // is harmless, but clearing the member before this line would lose the name.
    _currentLobbyBgm = bgmName;
    _currentBgmType = ZuE_LobbyBgmType::LOBBY;
    _bgm = CreateInstance("event:/AMB/" + (bgmName == "Lobby_Bgm" ? std::string("Lobby") : bgmName));
    PlaySound(_bgm, false, 0.0f);
}

void ZuSoundBgm::PlayBgm(ZuE_LobbyBgmType bgmType) {
    if (!ManagerReady()) {
        ZuLogger::LogError("[ZuSoundBgm.PlayBgm] soundManager Init Failed");
        return;
    }
    // The kind alone is not enough: SetBgmType can store one without starting music, so a valid
    // instance is required too before the request is skipped.
    if (_bgm.IsValid() && bgmType == _currentBgmType) return;
    // Forgetting the area makes the next area request count as a change. After HARBOR, RANK,
    // HARBOR the second HARBOR differs from NONE, so the kind goes back to NONE and a later RANK
    // request starts its music again.
    _currentFieldType = FieldType::NONE;
    _currentBgmType = bgmType;
    StopCurrent();
    _bgm = GetLobbyBgm(bgmType);
    PlaySound(_bgm, false, 0.0f);
}

void ZuSoundBgm::PlayBgm(int fieldType) {
    if (!ManagerReady()) {
        ZuLogger::LogError("[ZuSoundBgm.PlayBgm] type is Null");
        return;
    }
    StopCurrent();
    const FieldType area = dw::sound::ConvertInt<FieldType>(fieldType);
    if (area != _currentFieldType) {
        _currentFieldType = area;
        _currentBgmType = ZuE_LobbyBgmType::NONE;
    }
    _bgm = GetIngameFieldBgm(area);
    PlaySound(_bgm, false, 0.0f);
}

void ZuSoundBgm::PlayBgm(ZuE_PvEBgmType type) {
    if (!ManagerReady()) {
        ZuLogger::SimpleTrace("type is Null");
        return;
    }
    StopCurrent();
    _bgm = CreateInstance("event:/AMB/Labyrinth/Labyrinth_BGM_" + StringUtil::GetTitleCase(type));
    PlaySound(_bgm, false, 0.0f);
}

EventInstance ZuSoundBgm::GetLobbyBgm(ZuE_LobbyBgmType bgmType) {
    switch (bgmType) {
    case ZuE_LobbyBgmType::LOBBY: return CreateInstance("event:/AMB/Lobby");
    case ZuE_LobbyBgmType::RANK: return CreateInstance("event:/AMB/Rank");
    case ZuE_LobbyBgmType::GACHA: return CreateInstance("event:/AMB/Gacha");
    case ZuE_LobbyBgmType::AVATAR: return CreateInstance("event:/AMB/Avatar");
    default: return CreateNullInstance();
    }
}

// Areas in one group share an event, yet moving from HARBOR to LIGHTHOUSE still restarts AMB_SEA,
// because the caller stops the music before asking.
EventInstance ZuSoundBgm::GetIngameFieldBgm(FieldType fieldType) {
    switch (fieldType) {
    case FieldType::HARBOR:
    case FieldType::SANDY_BEACH:
    case FieldType::LIGHTHOUSE: return CreateInstance("event:/AMB/AMB_SEA");
    case FieldType::FACTORY:
    case FieldType::CHURCH:
    case FieldType::TUNNEL: return CreateInstance("event:/AMB/AMB_Inner");
    case FieldType::SLUM:
    case FieldType::VILLAGE_HALL:
    case FieldType::FIRE_STATION:
    case FieldType::ALLEY:
    case FieldType::UPTOWN: return CreateInstance("event:/AMB/AMB_Outside_2(town)");
    case FieldType::POND:
    case FieldType::TRAIL:
    case FieldType::FOREST:
    case FieldType::CLEAN_WELL:
    case FieldType::TEMPLE: return CreateInstance("event:/AMB/AMB_Forest");
    case FieldType::HOTEL:
    case FieldType::SCHOOL:
    case FieldType::ARCHER_CENTER:
    case FieldType::CEMETERY:
    case FieldType::HOSPITAL: return CreateInstance("event:/AMB/AMB_Outside_1");
    case FieldType::LABORATORY:
    case FieldType::RIZERAD: return CreateInstance("event:/AMB/AMB_Laboratory");
    case FieldType::STATION:
    case FieldType::BOULEVARD:
    case FieldType::AVENUE:
    case FieldType::CONVENTION_CENTER: return CreateInstance("event:/AMB/AMB_Boulevard");
    case FieldType::MILITARY_BASE:
    case FieldType::SPORTS_COMPLEX:
    case FieldType::POST_OFFICE: return CreateInstance("event:/AMB/AMB_Complex");
    case FieldType::MOUNTAIN:
    case FieldType::SEOUL_FOREST: return CreateInstance("event:/AMB/AMB_Forest_S");
    case FieldType::ISLAND:
    case FieldType::BRIDGE:
    case FieldType::LAKE: return CreateInstance("event:/AMB/AMB_Water");
    default: return CreateNullInstance();
    }
}

void ZuSoundBgm::SetVolume(float volume) {
    soundVolume = volume;
    if (_bgm.IsValid()) _bgm.SetVolume(volume);
}

void ZuSoundBgm::PauseAllSound() {
    if (_bgm.IsValid()) _bgm.SetPaused(true);
}

void ZuSoundBgm::ResumeAllSound() {
    bool paused = false;
    // The order matters: paused is trusted after GetPaused has returned OK, and a running instance
    // is left untouched.
    if (_bgm.IsValid() && _bgm.GetPaused(paused) == pf::audio::Result::OK && paused) _bgm.SetPaused(false);
}

void ZuSoundBgm::StopAllSound() {
    ZuSoundBase::StopAllSound();
    StopSound(_bgm, StopMode::AllowFadeOut);
}
