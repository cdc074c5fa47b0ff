#pragma once
// The marker of a sound player class: the kind of players it belongs to.
// No player class carries one.
#include "platform/lib/EnumTable.h"

PF_ENUM(ZuE_SoundManagerType, int, (NONE, 0), (ETC, 1), (BGM, 2), (VOICE, 3));

class ZuSoundManagerAttribute {
public:
    explicit ZuSoundManagerAttribute(ZuE_SoundManagerType type) : type_(type) {}
    ZuE_SoundManagerType type() const { return type_; }

private:
    ZuE_SoundManagerType type_;
};
