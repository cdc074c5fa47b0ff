#pragma once
// The voices of wild animals, named monsters and expedition dummies: one
// event per monster ("event:/Monster/<name>"), the monster situation's value
// being the start second. Only meeting, attacking, being hit and dying have
// lines. A new voice takes its slot without stopping the previous one; the
// monster player stops nothing of its own.
//
// Decided: the handle a new voice replaces is released, so the engine drops
// it once it has played out (it is still heard to its end).
#include <string>

#include "core/sound/SoundEnums.h"
#include "core/sound/SoundModelTypes.h"
#include "core/sound/ZuSoundBase.h"

class ZuSoundMonster : public ZuSoundBase {
public:
    static constexpr const char* RUVEZAZU = "Dr.Ruvezazu";
    static constexpr const char* MEIJI = "Mr.Meiji";

    ZuSoundMonster(ZuSoundManager* manager, float volume) : ZuSoundBase(manager, volume) {}

    // monster: a MonsterClass value (or a monster-voice number).
    void PlayMonsterVoice(int monster, ZuE_CHARACTER_SITUATION situation, bool isEffect);
    // The expedition's unit classes: bosses speak as enemy characters,
    // dummies and wild animals as monsters.
    void PlayMonsterVoice(dw::UnitClass monsterType, ZuE_CHARACTER_SITUATION situation, bool isEffect);
    void PlayMonsterVoice(const std::string& monsterVoice, ZuE_MONSTER_SITUATION situation,
                          EventInstance& eventInstance);
    void PlayDummyMonsterVoice(int dummyCode, ZuE_MONSTER_SITUATION situation, EventInstance& eventInstance);

    // The event name of a monster; "" for none.
    static std::string GetMonsterVoice(int monsterVoice);
    static ZuE_MONSTER_SITUATION GetMonsterSituation(ZuE_CHARACTER_SITUATION situation);

    const EventInstance& p_monster() const { return _monster; }
    const EventInstance& p_monsterEffect() const { return _monsterEffect; }

private:
    bool ManagerReady() const;
    static void Replace(EventInstance& slot, EventInstance instance);

    EventInstance _monster;
    EventInstance _monsterEffect;
};
