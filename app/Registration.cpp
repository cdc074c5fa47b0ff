#include "app/Registration.h"

#include "battle/BattleRegistration.h"
#include "core/app/CoreRegistration.h"
#include "core/input/OvikInput.h"
#include "settings/Ingame_StateMachine.h"
#include "core/log/ZuLogger.h"
#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "data/DataRegistration.h"
#include "app/DebugToolRoles.h"
#include "app/LobbyRoles.h"
#include "app/LobbyStartUpSlots.h"
// --- the skin camera's renderer ---
#include "expedition/battle/ExpeditionBattleRegistration.h"
#include "expedition/explore/ExpeditionExploreRegistration.h"
// --- the expedition screens ---
#include "expedition/screens/ExpeditionScreensRegistration.h"
// --- the expedition ranking's category buttons ---
#include "app/ExpeditionRankingRoles.h"
#include "app/ExpeditionShopRoles.h"
#include "expedition/session/ExpeditionSessionRegistration.h"
#include "features/characters/CharactersRegistration.h"
#include "features/codex/CodexRegistration.h"
#include "features/events/EventsRegistration.h"
#include "features/shop/ShopRegistration.h"
#include "features/social/SocialRegistration.h"
#include "features/spectator/SpectatorRegistration.h"
#include "lobby/LobbyRegistration.h"
#include "net/NetRegistration.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiRequestHandler.h"
#include "platform/ui/UiTypes.h"
#include "platform/engine/Application.h"
#include "settings/SettingsRegistration.h"
#include "startup/StartupRegistration.h"
// --- story engine start-up ---
#include "platform/engine/Resources.h"
#include "story/engine/Configuration.h"
#include "story/engine/EngineConfiguration.h"
#include "story/engine/RuntimeInitializer.h"
#include "startup/ZuDownloadManager.h"
#include "startup/ZuResourceManager.h"
#include "app/StoryRoles.h"
#include "app/TutorialLobbyRoles.h"
#include "platform/canvas/CanvasTypes.h"
#include "story/commands/StoryCommandsRegistration.h"
#include "core/text/LocalizationDB.h"
#include "core/text/LocalizationData.h"
#include "core/app/CoreGameTexts.h"
#include "core/app/Roles.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TextAsset.h"
#include "tutorial/TutorialRegistration.h"
#include "ui/UiRegistration.h"

namespace app {

namespace {

void ConfigureRestClient(const std::string& serverRoot) {
    // The build's server first; a root given at start (the development
    // server) replaces it, and game data then comes from it too.
    ApiConstants::Init();
    if (!serverRoot.empty()) {
        std::string root = serverRoot;
        while (!root.empty() && root.back() == '/') root.pop_back();
        ApiConstants::SetServerUrl(root + "/");
    }
    ApiConstants::AppClientVersion = pf::Application::Version();
    // After the root: the session header is bound to the REST server's host.
    ApiRequestHandler::Init();
}

// --- The content root of the start-up's downloads ---
// Decided: a content server the run names (--content) is kept over the one
// the version check's reply chooses; without one, the reply chooses.
void ConfigureContentRoot(const std::string& contentRoot) {
    if (contentRoot.empty()) return;
    std::string root = contentRoot;
    while (!root.empty() && root.back() == '/') root.pop_back();
    ZuDownloadManager::pinnedContentRoot = root;
    ZuDownloadManager::CDN_URL = root + "/" + pf::Application::Version() + "/";
}

// --- LocalizationDB: the game texts of the downloaded bundles ---
// Decided: the texts come from the bundles' text asset "GameText.strings.bytes"
// (one record a line, the key and one text per language, "┃" between), read
// into one LocalizationData on a persistent object, made again when that
// object is gone (a new engine). The bundles carry no "LocalizationData"
// template whose component would hold the records, so the role reads the
// table the bundles do carry. No text asset, no table: the text step's own
// check then waits.
constexpr const char* kGameTextAsset = "GameText.strings.bytes";

LocalizationData* LoadGameTexts() {
    static pf::Ref<LocalizationData> table;
    auto* text = dynamic_cast<pf::TextAsset*>(ZuResourceManager::Instance().Load(kGameTextAsset, ZuE_PRELOAD_TYPE::None, false));
    if (!text) return nullptr;
    const auto& bytes = text->Bytes();
    std::vector<LocalizationDataRawData> records =
        LocalizationDB::ReadRecords(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!table) {
        pf::SceneObject* holder = pf::SceneObject::Create("GameTexts");
        pf::DontDestroyOnLoad(holder);
        table = pf::Ref<LocalizationData>(holder->AddComponent<LocalizationData>());
    }
    table->rawDataList = std::move(records);
    table->count = static_cast<int>(table->rawDataList.size());
    return table.Get();
}

// The text database's table; the forced lookup of one language's text reads
// the same table.
class AppGameTexts final : public dw::CoreGameTexts {
public:
    LocalizationData* LoadGameText() override { return LoadGameTexts(); }
    LocalizationData* LoadTemplate() override { return LoadGameTexts(); }
};

// --- the desktop key bindings ---
// Decided: the base bindings and the player's copy are loaded once at start,
// after the data folders are set; a base file that cannot be read leaves the
// table empty (no action ever goes down) and the client goes on.
void LoadKeyBindings() {
    try {
        Duskwarden::Input::OvikInputManager::LoadSettingFile("keySetting");
    } catch (const std::exception& e) {
        ZuLogger::LogError(std::string("[OvikInputManager] key bindings not loaded: ") + e.what());
    }
}

// --- story engine start-up ---
// Decided: the app's built-in resources are the tree's content/Resources
// folder. It is added once: a registration that finds its engine
// configuration already there adds nothing, so repeated registrations (one
// per engine) do not stack entries. A folder that is missing is logged and
// the client goes on with the engine's defaults.
void RegisterBuiltInResources() {
#ifdef DW_RESOURCES_DIR
    const std::string marker = Kestrova::Configuration::ResourcePathOf(typeid(Kestrova::EngineConfiguration));
    if (!pf::Resources::PathsUnder(marker).empty()) return;
    try {
        pf::Resources::AddContentFolder(DW_RESOURCES_DIR);
    } catch (const std::exception& e) {
        ZuLogger::LogError(std::string("[Resources] built-in resources not registered: ") + e.what());
    }
#endif
}

} // namespace

void RegisterGameModules(const RegistrationOptions& options) {
    // The widget kit's types, and what the headless view says of them
    // (labels' texts, bars' values).
    pf::ui::RegisterUiTypes();
    // In the modules' build order: each fills hooks of the modules below it.
    RegisterCore();
    RegisterNet();
    RegisterData();
    RegisterUi();
    RegisterStartup();
    RegisterBattle();
    RegisterTutorial();
    RegisterFeaturesShop();
    RegisterFeaturesCharacters();
    RegisterFeaturesSocial();
    RegisterFeaturesCodex();
    RegisterFeaturesSpectator();
    RegisterExpeditionSession();
    RegisterExpeditionBattle();
    RegisterExpeditionExplore();
    // --- the expedition screens ---
    RegisterExpeditionScreens();
    // --- the expedition ranking's category buttons ---
    app::SetExpeditionRankingRoles();
    // --- the expedition shop's daily history ---
    app::SetExpeditionShopRoles();
    // --- the story mode: engine, actors, their stock templates, commands ---
    RegisterStoryMode();
    SetStoryRoles();
    // The engine's panels are canvas UI: their components and the headless
    // view's describers.
    pf::canvas::RegisterCanvasTypes();
    RegisterSettings();
    RegisterLobby();
    RegisterFeaturesEvents();
    SetLobbyRoles();
    // --- the settings' developer tools ---
    app::SetDebugToolRoles();
    // --- the home screen's banner strip and dimmed popups ---
    FillLobbyStartUpSlots();
    // --- the lobby tutorials' screens ---
    app::SetTutorialLobbyRoles();
    ConfigureRestClient(options.apiRoot);
    ConfigureContentRoot(options.contentRoot);
    dw::SetRole<dw::CoreGameTexts>(std::make_unique<AppGameTexts>());
    ZuFirebase::SetEngineLogMirror(options.showGameLog);
    // --- the desktop key bindings ---
    LoadKeyBindings();
    Ingame_StateMachine::SetDriven(options.battleKeys);
    // --- story engine start-up ---
    // Last, once every service type is registered and before the first scene
    // loads. The app's engine configuration turns the start at load off: the
    // story mode starts the engine when a story begins, so the engine's root
    // object belongs to the story scene.
    RegisterBuiltInResources();
    Kestrova::RuntimeInitializer::OnApplicationLoaded();
}

} // namespace app
