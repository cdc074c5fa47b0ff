#pragma once
// The stats panel of the character detail main page (child "Stat"): the
// selected character's stats, its skin's name and its promotion or trial
// box.
//
// Least form: the page's calls arrive and are kept (the row, which box was
// asked for, how often the skin name was refreshed); what the panel draws
// from them is still to come.
#include "platform/engine/ScriptBehaviour.h"

class CharacterClassData;

class ZuUIL_CharacterDetail_Stat : public pf::ScriptBehaviour {
public:
    enum class Box { None, Promotion, FreeTrial };

    void SetData(const CharacterClassData* data) { _data = data; }
    void UpdateSkinName() { ++_skinNameUpdates; }
    void UpdateData_Promotion() { _box = Box::Promotion; }
    void UpdateData_FreeTrial() { _box = Box::FreeTrial; }

    const CharacterClassData* p_data() const { return _data; }
    Box p_box() const { return _box; }
    int p_skinNameUpdates() const { return _skinNameUpdates; }

private:
    const CharacterClassData* _data = nullptr;
    Box _box = Box::None;
    int _skinNameUpdates = 0;
};
