#pragma once
// The story development tool, as far as the converters read it: whether one
// runs as a development tool. For now nothing turns isDevTool on; the tool's
// scenes and panels come later.
#include "core/app/SingletonComponent.h"

class ZovuzaStoryTool : public SingletonComponent<ZovuzaStoryTool> {
public:
    bool isDevTool = false;

    // A tool is live and set as a development tool. Asks without making one:
    // a failed atlas load in a story must not leave a tool object behind.
    static bool IsDevToolRunning() { return instance && instance->isDevTool; }
};
