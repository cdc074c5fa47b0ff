#include "startup/ZuResourceManager.h"

#include "core/log/ZuLogger.h"

void ZuResourceManager::ClearAllPrelad() {
    preloads_.clear();
    ZuLogger::Log("All clear preload");
}

void ZuResourceManager::ClearAsyncList() { asyncList_.clear(); }

void ZuResourceManager::ClearPool() {
    pools_.clear();
    ZuLogger::Log("Clear pool");
}

void ZuResourceManager::ClearAtlas() {
    atlases_.clear();
    ZuLogger::Log("Clear atlas");
}

void ZuResourceManager::ClearPreload(PreloadType kind) { preloads_.erase(kind); }
