/*
 * Fills the lookup tables that the story engine and the platform work from, so that story objects
 * can be made by type or by name. Services go into ServiceTable with their dependencies and rank.
 * Actor implementations are listed by full type name with the metadata kind they serve, and
 * component types by the string that names them. The same pass adds default resources under fixed
 * paths, label fields whose text is managed, and describers that turn a component into a line for
 * the headless view. The services named here are listed, not constructed, by this code.
 */
#include "story/actors/StoryActorsRegistration.h"

#include "platform/engine/HeadlessView.h"
#include "platform/engine/TypeRegistry.h"
#include "story/actors/audio/AudioManager.h"
#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/choices/ChoiceHandlerManager.h"
#include "story/actors/model/ActorImplementations.h"
#include "story/actors/model/GenericBackground.h"
#include "story/actors/model/GenericCharacter.h"
#include "story/actors/movies/MoviePlayer.h"
#include "story/actors/printers/RevealableUIText.h"
#include "story/actors/printers/TextPrinterManager.h"
#include "story/actors/spawn/SpawnManager.h"
#include "story/actors/ui/ClickThroughPanel.h"
// --- small panels ---
#include "story/actors/ui/ConfirmationPanel.h"
#include "story/actors/ui/CustomUI.h"
#include "story/actors/ui/LoadingPanel.h"
#include "story/actors/ui/MovieUI.h"
#include "story/actors/ui/VariableInputPanel.h"
#include "story/engine/text/ManagedText.h"
#include "story/actors/ui/ScriptableGrid.h"
#include "story/actors/ui/ScriptableUIBehaviour.h"
#include "story/actors/ui/UIManager.h"
#include "platform/engine/Resources.h"
#include "story/engine/IEngineBehaviour.h"
#include "story/engine/ServiceTable.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/text/TextManager.h"
#include "story/engine/variables/CustomVariableManager.h"
// --- printers ---
#include "story/actors/printers/TextPrinterPanels.h"
#include "story/actors/printers/UITextPrinter.h"
// --- pictures ---
#include "core/app/Roles.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Format.h"
#include "story/actors/backgrounds/SpriteBackground.h"
#include "story/actors/characters/SpriteCharacter.h"
#include "story/actors/pictures/StoryPictureNames.h"
#include "story/actors/pictures/TransitionalSpriteRenderer.h"
// --- choices ---
#include "story/actors/backlog/BacklogPanel.h"
#include "story/actors/choices/ChoiceHandlerPanel.h"
#include "story/actors/choices/UIChoiceHandler.h"
// --- devpanels ---
#include "story/actors/backgrounds/LiveBackgrounds.h"
#include "story/actors/printers/ChatPrinterPanel.h"
// --- menus ---
#include "story/actors/menus/DefaultMenuTemplates.h"

// Each block stands alone and reports no result. A new service, actor or panel needs its entry
// here or in one of the helpers called below, because those tables are keyed by what is registered
// and not by what is compiled in.
void RegisterStoryActors() {
    using namespace Kestrova;
    // The types after the service are its constructor parameters in order. BackgroundManager takes
    // a CameraManager, yet CameraManager is registered further down, so the order of these calls
    // does not follow the dependencies between services.
    ServiceTable::Register<BackgroundManager, const BackgroundsConfiguration&, CameraManager&>(
        ServiceRank::BackgroundManager);
    ServiceTable::Register<CharacterManager, const CharactersConfiguration&, CameraManager&, TextManager&,
                           LocalizationManager&, CustomVariableManager&>(ServiceRank::CharacterManager);
    ServiceTable::Register<ChoiceHandlerManager, const ChoiceHandlersConfiguration&>(ServiceRank::ChoiceHandlerManager);
    ServiceTable::Register<TextPrinterManager, const TextPrintersConfiguration&>(ServiceRank::TextPrinterManager);
    // These three types must stay equal to the AudioManager constructor's parameters. That
    // constructor loads DefaultMixerPath when the configuration has no mixer of its own, so the
    // mixer registered next has to be in place before the service is built.
    ServiceTable::Register<AudioManager, const AudioConfiguration&, ResourceProviderManager&, LocalizationManager&>(
        ServiceRank::AudioManager);
    // The mixer the story audio expects of the game.
    pf::Resources::Register<pf::AudioMixer>(AudioManager::DefaultMixerPath, &AudioManager::CreateDefaultMixer);
    ServiceTable::Register<SpawnManager, ResourceProviderManager&>(ServiceRank::SpawnManager);
    ServiceTable::Register<MoviePlayer, const MoviesConfiguration&, ResourceProviderManager&, LocalizationManager&,
                           InputManager&>(ServiceRank::MoviePlayer);
    // The fade picture the movie panel shows unless the game names its own.
    pf::Resources::Register<pf::Texture2D>(MoviePlayer::DefaultFadeTexturePath, &MoviePlayer::CreateDefaultFadeTexture);
    // The last argument is given just for CameraManager and UIManager, with -1 here and 2 there;
    // the other services in this function leave it at its default.
    ServiceTable::Register<CameraManager, const CameraConfiguration&, IEngineBehaviour&>(ServiceRank::CameraManager,
                                                                                         -1);
    ServiceTable::Register<UIManager, const UIConfiguration&, CameraManager&, InputManager&>(ServiceRank::UIManager, 2);
    // The second type ties an implementation to one kind of actor: CharacterMetadata for
    // characters, BackgroundMetadata for backgrounds. The key is the class's own FullTypeName
    // constant, so renaming that constant also changes what a configuration has to name.
    ActorImplementations::Register<GenericCharacter, CharacterMetadata>(GenericCharacter::FullTypeName);
    ActorImplementations::Register<GenericBackground, BackgroundMetadata>(GenericBackground::FullTypeName);
    // Panels, controls and slots cloned from live prototypes.
    pf::TypeRegistry::Register<KestroCommon::LabeledButton, pf::canvas::Button>("KestroCommon.LabeledButton");
    // The second type is the base the component is registered under. LabeledButton goes under the
    // canvas Button and RevealableUIText under the canvas Text, while the panels and controls
    // between them go under ScriptBehaviour.
    pf::TypeRegistry::Register<KestroCommon::ScriptableButton, pf::ScriptBehaviour>("KestroCommon.ScriptableButton");
    pf::TypeRegistry::Register<KestroCommon::ScriptableLabeledButton, pf::ScriptBehaviour>(
        "KestroCommon.ScriptableLabeledButton");
    pf::TypeRegistry::Register<KestroCommon::ScriptableSlider, pf::ScriptBehaviour>("KestroCommon.ScriptableSlider");
    pf::TypeRegistry::Register<KestroCommon::ScriptableDropdown, pf::ScriptBehaviour>(
        "KestroCommon.ScriptableDropdown");
    pf::TypeRegistry::Register<KestroCommon::ScriptableScrollRect, pf::ScriptBehaviour>(
        "KestroCommon.ScriptableScrollRect");
    pf::TypeRegistry::Register<KestroCommon::ScriptableGridSlot, pf::ScriptBehaviour>(
        "KestroCommon.ScriptableGridSlot");
    pf::TypeRegistry::Register<KestroCommon::ClickThroughPanel, pf::ScriptBehaviour>("KestroCommon.ClickThroughPanel");
    pf::TypeRegistry::Register<RevealableUIText, pf::canvas::Text>("Kestrova.RevealableUIText");
    // --- small panels ---
    pf::TypeRegistry::Register<ConfirmationPanel, pf::ScriptBehaviour>("Kestrova.ConfirmationPanel");
    // Both buttons use their FullTypeName constant instead of a literal, because the managed text
    // entries below use the same constant. One constant keeps the component name and the text key
    // from drifting apart.
    pf::TypeRegistry::Register<ConfirmationConfirmButton, pf::ScriptBehaviour>(ConfirmationConfirmButton::FullTypeName);
    pf::TypeRegistry::Register<ConfirmationCancelButton, pf::ScriptBehaviour>(ConfirmationCancelButton::FullTypeName);
    // Ties the text key to the member that receives it: type name, field name, pointer to the
    // field, then the category. The field name is a plain string, so renaming the member means
    // changing the string by hand. Confirm and cancel share one category and differ by type name.
    ManagedTextFields::Register(ConfirmationConfirmButton::FullTypeName, "LabelText",
                                &ConfirmationConfirmButton::LabelText, {ConfirmationDialogueButton::LabelCategory});
    ManagedTextFields::Register(ConfirmationCancelButton::FullTypeName, "LabelText",
                                &ConfirmationCancelButton::LabelText, {ConfirmationDialogueButton::LabelCategory});
    pf::TypeRegistry::Register<LoadingPanel, pf::ScriptBehaviour>("Kestrova.LoadingPanel");
    pf::TypeRegistry::Register<LoadingIcon, pf::ScriptBehaviour>("Kestrova.LoadingIcon");
    pf::TypeRegistry::Register<MovieUI, pf::ScriptBehaviour>("Kestrova.MovieUI");
    pf::TypeRegistry::Register<CustomUI, pf::ScriptBehaviour>("Kestrova.CustomUI");
    pf::TypeRegistry::Register<VariableInputPanel, pf::ScriptBehaviour>("Kestrova.VariableInputPanel");
    // A faded-out panel is still an active object: the view says it is not seen.
    pf::HeadlessView::RegisterDescriber<KestroCommon::ScriptableUIBehaviour>(
        [](const KestroCommon::ScriptableUIBehaviour& ui) {
            return std::string(ui.IsVisible() ? "visible" : "hidden");
        });
    // --- printers ---
    RegisterStockPrinters();
    // The view shows a printer's text as far as it is revealed.
    pf::HeadlessView::RegisterDescriber<RevealableUIText>(
        [](const RevealableUIText& text) { return "\"" + text.RevealedText() + "\""; });
    // --- pictures ---
    pf::TypeRegistry::Register<TransitionalSpriteRenderer, pf::ScriptBehaviour>("Kestrova.TransitionalSpriteRenderer")
        .Requires<pf::MeshFilter>()
        .Requires<pf::MeshRenderer>()
        .DisallowMultiple();
    // TransitionalSpriteRenderer supplies both the path and the creator, so the texture is found
    // under the same constant that the class itself exposes.
    pf::Resources::Register<pf::Texture2D>(TransitionalSpriteRenderer::CloudsTexturePath,
                                           &TransitionalSpriteRenderer::CreateCloudsTexture);
    // The headless view names the picture a sprite shows and how opaque it is.
    pf::HeadlessView::RegisterDescriber<TransitionalSpriteRenderer>([](const TransitionalSpriteRenderer& sprite) {
        // A sprite without a picture is described with an empty name instead of reading through
        // null. Opacity is written with at most two decimals: a texture named Forest at 0.5 gives
        // "Forest" alpha 0.5, and no texture at full opacity gives "" alpha 1.
        const pf::Texture* texture = sprite.MainTexture();
        return "\"" + (texture ? texture->Name() : std::string()) + "\" alpha " +
               pf::Format("{0:0.##}", sprite.Opacity());
    });
    // This line states the expectation and supplies no implementation; nothing else in this
    // function fills the role either.
    dw::ExpectRole<dw::StoryPictureNames>("dw::StoryPictureNames");
    // Sprite actors use the same metadata types as the generic ones above, so a character or
    // background has several possible implementations and the full type name is what tells them
    // apart.
    ActorImplementations::Register<SpriteCharacter, CharacterMetadata>(SpriteCharacter::FullTypeName);
    ActorImplementations::Register<SpriteBackground, BackgroundMetadata>(SpriteBackground::FullTypeName);
    // --- choices ---
    ActorImplementations::Register<UIChoiceHandler, ChoiceHandlerMetadata>(UIChoiceHandler::FullTypeName);
    pf::TypeRegistry::Register<ChoiceHandlerPanel, pf::ScriptBehaviour>("Kestrova.ChoiceHandlerPanel");
    pf::TypeRegistry::Register<ChoiceHandlerButton, pf::ScriptBehaviour>("Kestrova.ChoiceHandlerButton");
    // Comes after the panel and button registrations, so both types are already known by the time
    // the templates are set up.
    ChoiceHandlerPanel::RegisterStockTemplates();
    pf::TypeRegistry::Register<BacklogPanel, pf::ScriptBehaviour>("Kestrova.BacklogPanel");
    pf::TypeRegistry::Register<BacklogMessage, pf::ScriptBehaviour>("Kestrova.BacklogMessage");
    pf::TypeRegistry::Register<BacklogCloseButton, pf::ScriptBehaviour>(BacklogCloseButton::FullTypeName);
    // The close button adds its own managed text through a static method, where the confirmation
    // buttons have theirs listed field by field above. Look in the class to change its key or
    // category.
    BacklogCloseButton::RegisterManagedText();
    // --- devpanels ---
    ActorImplementations::Register<SceneBackground, BackgroundMetadata>(SceneBackground::FullTypeName);
    // With this entry the function lists four background implementations: generic, sprite, scene
    // and video. All four share BackgroundMetadata.
    ActorImplementations::Register<VideoBackground, BackgroundMetadata>(VideoBackground::FullTypeName);
    RegisterChatPrinterTemplate();
    // --- menus ---
    RegisterMenuTypes();
}
