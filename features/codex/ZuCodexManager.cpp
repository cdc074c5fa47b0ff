#include "features/codex/ZuCodexManager.h"

#include "core/text/ZuXml.h"

void ZuCodexManager::Load() {
    if (loaded_) return;
    ZuXml xml;
    loaded_ = xml.Load(kFileName, true);
}
