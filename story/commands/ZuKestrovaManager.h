#pragma once
// The story mode's manager, as far as the lobby reads it: which kind of story
// was played last.
#include "core/app/ZuSingleton.h"
#include "platform/lib/EnumTable.h"

PF_ENUM(ZuE_StoryType, int, (NONE, 0), (ZOVUZA_STORY, 1));

class ZuKestrovaManager : public ZuSingleton<ZuKestrovaManager> {
public:
    ZuE_StoryType p_currentStoryType = ZuE_StoryType::NONE;

private:
    friend class ZuSingleton<ZuKestrovaManager>;
    ZuKestrovaManager() = default;
};
