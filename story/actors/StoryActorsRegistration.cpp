#include "story/actors/StoryActorsRegistration.h"

#include "platform/engine/HeadlessView.h"
#include "story/actors/audio/AudioManager.h"
#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/choices/ChoiceHandlerManager.h"
#include "story/actors/movies/MoviePlayer.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/actors/spawn/SpawnManager.h"
#include "story/actors/ui/ScriptableUIBehaviour.h"
#include "story/actors/ui/UIManager.h"
#include "story/engine/IEngineBehaviour.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/text/TextManager.h"
#include "story/engine/variables/CustomVariableManager.h"

void RegisterStoryActors() {
    using namespace Kestrova;
    ServiceTable::Register<BackgroundManager, const BackgroundsConfiguration&, CameraManager&>(
        ServiceRank::BackgroundManager);
    ServiceTable::Register<CharacterManager, const CharactersConfiguration&, CameraManager&, TextManager&,
                           LocalizationManager&, CustomVariableManager&>(ServiceRank::CharacterManager);
    ServiceTable::Register<ChoiceHandlerManager, const ChoiceHandlersConfiguration&>(ServiceRank::ChoiceHandlerManager);
    ServiceTable::Register<TextPrinterManager, const TextPrintersConfiguration&>(ServiceRank::TextPrinterManager);
    ServiceTable::Register<AudioManager, const AudioConfiguration&, ResourceProviderManager&, LocalizationManager&>(
        ServiceRank::AudioManager);
    ServiceTable::Register<SpawnManager, ResourceProviderManager&>(ServiceRank::SpawnManager);
    ServiceTable::Register<MoviePlayer, const MoviesConfiguration&, ResourceProviderManager&, LocalizationManager&,
                           InputManager&>(ServiceRank::MoviePlayer);
    ServiceTable::Register<CameraManager, const CameraConfiguration&, IEngineBehaviour&>(ServiceRank::CameraManager,
                                                                                         -1);
    ServiceTable::Register<UIManager, const UIConfiguration&, CameraManager&, InputManager&>(ServiceRank::UIManager, 2);
    // A faded-out panel is still an active object: the view says it is not seen.
    pf::HeadlessView::RegisterDescriber<KestroCommon::ScriptableUIBehaviour>(
        [](const KestroCommon::ScriptableUIBehaviour& ui) {
            return std::string(ui.IsVisible() ? "visible" : "hidden");
        });
}
