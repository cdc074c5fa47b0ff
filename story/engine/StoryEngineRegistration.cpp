/*
 * Fills the service table with the core services, naming each one's constructor inputs in
 * parameter order. Inputs that are services double as dependencies, so a call may precede the
 * registration of what it needs, as TextManager does with ResourceProviderManager.
 */
#include "story/engine/StoryEngineRegistration.h"

#include "story/engine/EngineConfiguration.h"
#include "story/engine/IEngineBehaviour.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/script/ScriptManager.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/state/StateManager.h"
#include "story/engine/text/TextManager.h"
#include "story/engine/unlockables/UnlockableManager.h"
#include "story/engine/variables/CustomVariableManager.h"

void RegisterStoryEngine() {
    using namespace Kestrova;
    ServiceTable::Register<CustomVariableManager>(ServiceRank::CustomVariableManager);
    ServiceTable::Register<InputManager, const InputConfiguration&, IEngineBehaviour&>(ServiceRank::InputManager);
    // Rank alone would put this service (8) before ResourceProviderManager (12); the dependency is
    // what gets the provider built first.
    ServiceTable::Register<LocalizationManager, const LocalizationConfiguration&, ResourceProviderManager&>(
        ServiceRank::LocalizationManager);
    ServiceTable::Register<TextManager, const ManagedTextConfiguration&, ResourceProviderManager&,
                           LocalizationManager&>(ServiceRank::TextManager);
    ServiceTable::Register<ResourceProviderManager, const ResourceProviderConfiguration&>(
        ServiceRank::ResourceProviderManager);
    ServiceTable::Register<ScriptManager, const ScriptsConfiguration&, ResourceProviderManager&, LocalizationManager&>(
        ServiceRank::ScriptManager);
    // Depends on LocalizationManager only through ScriptManager; the depth-first ordering still
    // places it after both.
    ServiceTable::Register<ScriptPlayer, const ScriptPlayerConfiguration&, ScriptManager&, InputManager&,
                           ResourceProviderManager&>(ServiceRank::ScriptPlayer);
    // Priority 1 instead of the default 0. Both inputs are configurations, so no dependency
    // influences its place.
    ServiceTable::Register<StateManager, const StateConfiguration&, const EngineConfiguration&>(
        ServiceRank::StateManager, 1);
    ServiceTable::Register<UnlockableManager, const UnlockablesConfiguration&>(ServiceRank::UnlockableManager);
}
