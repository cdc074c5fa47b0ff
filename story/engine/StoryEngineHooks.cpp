/*
 * Hands out the shared hooks object, obtained through `dw::ResetWithEngineInstance`.
 */
#include "story/engine/StoryEngineHooks.h"

#include "core/app/EngineReset.h"

Kestrova::StoryEngineHooks& Kestrova::StoryEngineHooks::Get() {
    return dw::ResetWithEngineInstance<StoryEngineHooks>();
}
