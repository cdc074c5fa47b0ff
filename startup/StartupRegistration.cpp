#include "startup/StartupRegistration.h"

#include "core/Hooks.h"
#include "platform/engine/TypeRegistry.h"
#include "startup/ZuResourceManager.h"
#include "startup/ZuUIS_StartSceneUI.h"

void RegisterStartup() {
    pf::TypeRegistry::Register<ZuUIS_StartSceneUI>("ZuUIS_StartSceneUI");
    dw::CoreHooks& core = dw::CoreHooks::Get();
    core.clearAllPreload = [] { ZuResourceManager::Instance().ClearAllPrelad(); };
    core.clearAsyncList = [] { ZuResourceManager::Instance().ClearAsyncList(); };
    core.clearPool = [] { ZuResourceManager::Instance().ClearPool(); };
    core.clearAtlas = [] { ZuResourceManager::Instance().ClearAtlas(); };
    // ZuXml: the XML tables are text assets of the bundles.
    core.loadTextAsset = [](const std::string& fileName) { return ZuResourceManager::LoadTextAssetBytes(fileName); };
}
