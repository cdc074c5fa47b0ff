#pragma once
// The story scripts' sound names to calls of the game's sound system
// (ZuSoundManager), so story sound plays through the game's own players,
// banks and volumes: music by name, effects by ZuE_SOUND_FX_TYPE name, talk
// lines ("Zividu.ATTACK", "Crow.HIT"), skill effects by type and id.
//
// - Effect and monster names must be exact member names; classes,
//   situations and skill types match in any letter case (as written, lower
//   then title case, upper case).
// - In a tutorial story a talk line is the tutorial's own story sound: the
//   line as written under the tutorial script's name.
// - Every failure logs and plays nothing; nothing is thrown.
//
// Decided:
// - The tutorial script's name is the name of the script the engine plays:
//   a tutorial story plays the script named after its info's script name.
#include <string>
#include <string_view>

#include "core/app/ZuSingleton.h"

class ZuSoundManager;

class KestoEngineSoundConverter : public ZuSingleton<KestoEngineSoundConverter> {
public:
    void PlayBgm(const std::string& bgm);
    void StopBgm();
    void PlayFx(std::string_view fx);
    // Checks the name, then stops every effect sound.
    void StopFx(std::string_view fx);
    void PlayTalk(std::string_view voice);
    void PlaySkill(std::string_view skillType, int skillId);

private:
    friend class ZuSingleton<KestoEngineSoundConverter>;
    KestoEngineSoundConverter();

    template <class E>
    bool IsDefineEnum(std::string_view name, E& value) const;

    ZuSoundManager* _soundManager = nullptr;
};
