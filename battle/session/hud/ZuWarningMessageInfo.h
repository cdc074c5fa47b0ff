#pragma once
// What the battle UI service's warning widget (ZuUIB_WarningMessage) is
// opened with: the text, how long it stays and how long it fades, seconds.
#include <string>

struct ZuWarningMessageInfo {
    std::string text;
    float lifeTime = 0;
    float fadeTime = 0;
};
