#include "core/app/CoreRegistration.h"

#include "core/app/BackKeyControl.h"
#include "core/app/CoreBattleSession.h"
#include "core/app/CoreBattleSockets.h"
#include "core/app/CoreExpedition.h"
#include "core/app/CoreGameTables.h"
#include "core/app/CoreGameTexts.h"
#include "core/app/CoreLobby.h"
#include "core/app/CorePlayerData.h"
#include "core/app/CoreResources.h"
#include "core/app/CoreServer.h"
#include "core/app/CoreShop.h"
#include "core/app/CoreStoryMode.h"
#include "core/app/CoreTokenAcquirers.h"
#include "core/app/CoreTutorial.h"
#include "core/app/Roles.h"
#include "core/app/ZuGlobalObject.h"
#include "core/app/ZuSceneObject.h"
#include "core/log/ZuFirebase.h"
#include "core/sound/SoundStringsData.h"
#include "core/text/LocalizationData.h"
#include "core/text/SwearWordData.h"
#include "core/text/SwearWordManager.h"
#include "core/ui/GoogleUILabel.h"
#include "core/ui/TechnologyDrawEvents.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

void RegisterCore() {
    // The modules above that the core's managers call up into.
    dw::ExpectRole<dw::CoreBattleSession>("dw::CoreBattleSession");
    dw::ExpectRole<dw::CoreBattleSockets>("dw::CoreBattleSockets");
    dw::ExpectRole<dw::CoreExpedition>("dw::CoreExpedition");
    dw::ExpectRole<dw::CoreGameTables>("dw::CoreGameTables");
    dw::ExpectRole<dw::CoreGameTexts>("dw::CoreGameTexts");
    dw::ExpectRole<dw::CoreLobby>("dw::CoreLobby");
    dw::ExpectRole<dw::CorePlayerData>("dw::CorePlayerData");
    dw::ExpectRole<dw::CoreResources>("dw::CoreResources");
    dw::ExpectRole<dw::CoreServer>("dw::CoreServer");
    dw::ExpectRole<dw::CoreShop>("dw::CoreShop");
    dw::ExpectRole<dw::CoreStoryMode>("dw::CoreStoryMode");
    dw::ExpectRole<dw::CoreTokenAcquirers>("dw::CoreTokenAcquirers");
    dw::ExpectRole<dw::CoreTutorial>("dw::CoreTutorial");
    pf::TypeRegistry::Register<ZuGlobalObject>("ZuGlobalObject");
    pf::TypeRegistry::Register<ZuFirebase>("ZuFirebase");
    pf::TypeRegistry::Register<ZuSceneObject>("ZuSceneObject");
    pf::TypeRegistry::Register<ZuBattleSceneObject>("ZuBattleSceneObject");
    // The text table's template carries these three.
    pf::TypeRegistry::Register<LocalizationData>("LocalizationData");
    pf::TypeRegistry::Register<LocalizationDataLoader>("LocalizationDataLoader");
    pf::TypeRegistry::Register<LocalizationDataMerger>("LocalizationDataMerger");
    // --- BackKeyControl ---
    // Placed by the battle scenes' data.
    pf::TypeRegistry::Register<BackKeyControl>("BackKeyControl");
    // --- GoogleUILabel ---
    // The UI templates carry it in place of the kit's label.
    pf::TypeRegistry::Register<GoogleUILabel, pf::ui::Label>("GoogleUILabel");

    // --- ZuSoundManager ---
    // Carried by the sound assets that list the strings banks.
    pf::TypeRegistry::Register<SoundStringsData>("SoundStringsData");
    pf::TypeRegistry::Register<SoundStringsDataLoader>("SoundStringsDataLoader");

    // --- ZuUIManager: the research draws' event tabs ---
    dw::ExpectRole<dw::TechnologyDrawEvents>("dw::TechnologyDrawEvents");

    // --- SwearWordManager ---
    // The banned-word list ships as the template "PluginObject/SwearWordData";
    // the start-up's plugin step makes the filter itself from its own built-in
    // template.
    pf::TypeRegistry::Register<SwearWordManager>("SwearWordManager");
    pf::RegisterTemplate("PluginObject/SwearWordManager",
                         [](pf::SceneObject& root) { root.AddComponent<SwearWordManager>(); });
    pf::TypeRegistry::Register<SwearWordData>("SwearWordData");
    pf::TypeRegistry::Register<SwearWordDataLoader>("SwearWordDataLoader");
    dw::RegisterSwearWordTemplate();
}
