#pragma once
// The music player: one music instance at a time, lobby music by name or
// kind, area ambience by area code, expedition music. Every form first needs
// the manager initialised; music plays without automatic release until it is
// stopped. A new music stops the old one at once (before the new path is
// known to exist, so a missing event leaves silence); StopAllSound fades it.
//
// - PlayBgm(name): restarts even for the same name; "Lobby_Bgm" plays
//   "event:/AMB/Lobby", any other name "event:/AMB/<name>".
// - PlayBgm(lobby kind): the same kind while music plays changes nothing.
// - PlayBgm(area): restarts even for the same area; areas without ambience
//   stop the music and play nothing.
// - SetVolume changes the playing music at once.
#include <string>

#include "core/sound/SoundEnums.h"
#include "core/sound/SoundModelTypes.h"
#include "core/sound/ZuSoundBase.h"

class ZuSoundBgm : public ZuSoundBase {
public:
    using FieldType = Duskwarden::Model::FieldType;

    ZuSoundBgm(ZuSoundManager* manager, float volume) : ZuSoundBase(manager, volume) {}

    void PlayBgm() { PlayBgm(_currentLobbyBgm); }
    void PlayBgm(const std::string& bgmName);
    void PlayBgm(const char* bgmName) { PlayBgm(std::string(bgmName)); }
    void PlayBgm(ZuE_LobbyBgmType bgmType);
    void PlayBgm(int fieldType);
    void PlayBgm(ZuE_PvEBgmType type);
    void SetBgmType(ZuE_LobbyBgmType bgmType) { _currentBgmType = bgmType; }
    bool IsPlayingBgm() const { return _bgm.IsValid(); }

    static EventInstance GetLobbyBgm(ZuE_LobbyBgmType bgmType);
    static EventInstance GetIngameFieldBgm(FieldType fieldType);

    void SetVolume(float volume) override;
    void ResumeAllSound() override;
    void PauseAllSound() override;
    void StopAllSound() override;

    const std::string& p_currentLobbyBgm() const { return _currentLobbyBgm; }
    FieldType p_currentFieldType() const { return _currentFieldType; }
    ZuE_LobbyBgmType p_currentBgmType() const { return _currentBgmType; }
    const EventInstance& p_bgm() const { return _bgm; }

private:
    bool ManagerReady() const;
    void StopCurrent();

    std::string _currentLobbyBgm;
    FieldType _currentFieldType = FieldType::NONE;
    ZuE_LobbyBgmType _currentBgmType = ZuE_LobbyBgmType::NONE;
    EventInstance _bgm;
};
