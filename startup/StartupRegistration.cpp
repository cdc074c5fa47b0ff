#include "startup/StartupRegistration.h"

#include "core/story/ScriptAsset.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Template.h"
#include "platform/engine/TextAsset.h"
#include "platform/engine/TypeRegistry.h"
#include "core/app/CoreResources.h"
#include "core/app/CoreTokenAcquirers.h"
#include "core/app/Roles.h"
#include "core/config/ZuUserConfig.h"
#include "data/records/RecordDeviceNetwork.h"
#include "net/api/ApiConstants.h"
#include "net/api/NetStartScene.h"
#include "platform/engine/TemplateBuilder.h"
#include "startup/AuthTokenAcquirer.h"
#include "startup/ZuMobtechManager.h"
#include "startup/ZuUIS_MobTechLoginBox.h"
#include "startup/ZuUIS_Step_Login.h"
#include "startup/ZuResourceDownloadManager.h"
#include "startup/ZuUIS_AccessTerms.h"
#include "startup/ZuUIS_Step_GameDBLoad.h"
#include "startup/ZuUIS_Step_GameTextLoad.h"
#include "startup/ZuUIS_Step_Logo.h"
#include "startup/ZuUIS_Step_PromotionInfoLoad.h"
#include "startup/ZuUIS_Step_ResourceDown.h"
#include "startup/ZuUIS_Step_ScenarioRequest.h"
#include "startup/ZuUIS_Step_TermsAgree.h"
#include "startup/UiAtlases.h"
#include "startup/ZuResourceManager.h"
#include "startup/ZuResourcesAssetBundles.h"
#include "startup/StartSceneBuild.h"
#include "startup/ZuStartSceneObject.h"
#include "startup/ZuUIS_MessageBox.h"
#include "startup/ZuUIS_ProgressMessage.h"
#include "startup/ZuUIS_StartSceneUI.h"
#include "startup/ZuUIS_StepBase.h"
#include "startup/ZuUIS_Step_DetermineServer.h"
#include "startup/ZuUIS_Step_InitMobtech.h"
#include "startup/ZuUIS_Step_InitOmbrel.h"
#include "startup/ZuUIS_Step_OBB.h"
#include "startup/ZuUIS_Step_InitalizePlugin.h"
#include "startup/ZuUIS_Step_Push.h"
#include "startup/ZuUIS_Step_VersionCheck.h"
#include "startup/ZuUIS_Step_VersionTextDown.h"
#include "startup/ZuUIS_Step_SelectServer.h"
#include "startup/ZuUIS_TransferAccount.h"
#include "startup/ZuUIS_TransferAccount_CodeEnter.h"
#include "startup/ZuUIS_TransferAccount_CodeIssue.h"
#include "startup/ZuUIS_TransferAccount_Screens.h"
#include "startup/ZuUIS_TransferAccount_SelectUserAccount.h"
#include "core/ui/ZuUIManager.h"
#include "startup/OvikAndroidLibsBridge.h"
#include "startup/OvikIpLocator.h"
#include "startup/OvikPermissionChecker.h"
#include "startup/ZuAuthTokenAcquirer_Pandrel_Handler.h"
#include "startup/ZuPushHandler.h"

namespace {

// The start scene, its SMS login and the IP locator as the network layer
// reaches them.
class StartupNetScene : public dw::NetStartScene {
public:
    // ApiConstants.Init asks the locator once for the device's location code.
    std::string IpLocationCode() override { return OvikIpLocator::Instance()->GetLocationCode(); }
    // The REST error handling's rejoin of a running battle, while the start
    // scene is loaded.
    void StartRunningGame() override {
        if (auto* start = ZuUIManager::Instance().p_startUI()) start->StartRunningGame();
    }
    // After a wrong SMS code the server-error handler asks for the box again
    // when an SMS sign-in waits for input.
    void ShowPendingSmsInput() override {
        ZuMobtechManager& mobtech = ZuMobtechManager::Instance();
        ZuUIS_MobTechLoginBox_InputSMSBox* box = ZuUIS_MobTechLoginBox_InputSMSBox::Current();
        if (mobtech.actionSMSCall && box) box->Show(mobtech.actionSMSCall);
    }
    // A failed identification: the error box that follows is the caller's,
    // so no scene change.
    void MobtechLogout() override {
        ZuMobtechManager& mobtech = ZuMobtechManager::Instance();
        mobtech.ClearInputSMSInfo();
        mobtech.Logout(false);
    }
};

// The resource manager as the modules below start-up load and clear through
// it.
class StartupCoreResources : public dw::CoreResources {
public:
    void ClearAllPreload() override { ZuResourceManager::Instance().ClearAllPrelad(); }
    void ClearAsyncList() override { ZuResourceManager::Instance().ClearAsyncList(); }
    void ClearPool() override { ZuResourceManager::Instance().ClearPool(); }
    void ClearAtlas() override { ZuResourceManager::Instance().ClearAtlas(); }
    void ClearScreenPreloads() override {
        ZuResourceManager::Instance().ClearPreload(ZuE_PRELOAD_TYPE::Live2D);
        ZuResourceManager::Instance().ClearPreload(ZuE_PRELOAD_TYPE::Texture);
    }
    // ZuXml and the sound banks: the XML tables and banks are text assets of
    // the bundles.
    std::optional<std::vector<std::uint8_t>> LoadTextAsset(const std::string& fileName) override {
        auto* text = dynamic_cast<pf::TextAsset*>(
            ZuResourceManager::Instance().Load(fileName, ZuE_PRELOAD_TYPE::None, true));
        if (!text) return std::nullopt;
        return text->Bytes();
    }
    pf::SceneObject* LoadInstantiate(const std::string& name) override {
        return ZuResourceManager::Instance().LoadInstantiate(name);
    }
    pf::SceneObject* LoadGlobalInstantiate(const std::string& name) override {
        return ZuResourceManager::Instance().LoadGlobalInstantiate(name);
    }
    pf::Template* LoadTemplate(const std::string& name) override {
        return ZuResourceManager::Instance().LoadTemplate(name, ZuE_PRELOAD_TYPE::None);
    }
    pf::Asset* LoadAsset(const std::string& fileName) override {
        return ZuResourceManager::Instance().Load(fileName, ZuE_PRELOAD_TYPE::None, true);
    }
    pf::Template* LoadLive2DTemplate(const std::string& name) override {
        return ZuResourceManager::Instance().LoadTemplate(name, ZuE_PRELOAD_TYPE::Live2D);
    }
    void ClearLive2DPreload() override { ZuResourceManager::Instance().ClearPreload(ZuE_PRELOAD_TYPE::Live2D); }
    bool IsExistResource(const std::string& name) override {
        return ZuResourceManager::Instance().IsExistResource(name);
    }
    pf::Texture* LoadTexture(const std::string& name, bool setPreload) override {
        return ZuResourceManager::Instance().LoadTexture(name, setPreload);
    }
    pf::Texture2D* LoadTexture2D(const std::string& name, bool setPreload) override {
        return ZuResourceManager::Instance().LoadTexture2D(name, setPreload);
    }
    pf::ui::Atlas* LoadAtlas(const std::string& atlasName) override {
        return ZuResourceManager::Instance().LoadAtlas(atlasName);
    }
};

// The login providers' token sources as the account link makes them.
class StartupTokenAcquirers : public dw::CoreTokenAcquirers {
public:
    std::shared_ptr<pf::kits::TokenAcquirer> Create(int provider) override {
        return AuthTokenAcquirer::Create(static_cast<Duskwarden::Model::AuthProvider>(provider));
    }
};

// The IP locator's findings and the server the selection chose, as the
// latency reports name them.
class StartupDeviceNetwork : public dw::RecordDeviceNetwork {
public:
    std::optional<IpLocation> LocatedAddress() const override {
        const OvikIpLocator* locator = OvikIpLocator::Instance();
        if (!locator) return std::nullopt;
        return IpLocation{locator->ip, locator->isp};
    }
    std::string ServerRoot() const override { return ApiConstants::RootHttpsUrl; }
    std::string LocationCode() const override { return ApiConstants::locationCode; }
};

} // namespace

void RegisterStartup() {
    // --- ZuUIS_StartSceneUI and its steps ---
    // The start scene's builder (StartSceneBuild.h) adds each step's
    // component by the class name of ZuUIS_StartSceneUI::kFullQueue: a step
    // class is registered here under that name.
    pf::TypeRegistry::Register<ZuStartSceneObject>("ZuStartSceneObject");
    pf::TypeRegistry::Register<ZuUIS_StartSceneUI>("ZuUIS_StartSceneUI");
    pf::TypeRegistry::Register<ZuUIS_StepBase>("ZuUIS_StepBase");
    pf::TypeRegistry::Register<ZuUIS_ProgressMessage>("ZuUIS_ProgressMessage");
    pf::TypeRegistry::Register<ZuUIS_Step_VersionCheck, ZuUIS_StepBase>("ZuUIS_Step_VersionCheck");
    pf::TypeRegistry::Register<ZuUIS_Step_DetermineServer, ZuUIS_StepBase>("ZuUIS_Step_DetermineServer");
    pf::TypeRegistry::Register<ZuUIS_Step_InitalizePlugin, ZuUIS_StepBase>("ZuUIS_Step_InitalizePlugin");
    pf::TypeRegistry::Register<ZuUIS_Step_InitMobtech, ZuUIS_StepBase>("ZuUIS_Step_InitMobtech");
    pf::TypeRegistry::Register<ZuUIS_Step_Push, ZuUIS_StepBase>("ZuUIS_Step_Push");
    pf::TypeRegistry::Register<ZuUIS_MessageBox, ZuUIG_MessageBox>("ZuUIS_MessageBox");
    pf::RegisterTemplate("UIS_StartSceneUI", BuildStartScreen, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UIS_MessageBox", &ZuUIS_MessageBox::BuildTemplate, pf::TemplateRoot::UI);
    dw::RegisterUiAtlases();
    dw::SetRole<dw::NetStartScene>(std::make_unique<StartupNetScene>());
    dw::SetRole<dw::RecordDeviceNetwork>(std::make_unique<StartupDeviceNetwork>());

    // --- ZuUIS_Step_VersionTextDown ---
    // In no queue; registered so a developer build's scene can carry it.
    pf::TypeRegistry::Register<ZuUIS_Step_VersionTextDown, ZuUIS_StepBase>("ZuUIS_Step_VersionTextDown");
    // --- ZuUIS_Step_SelectServer ---
    // The developers' picker, in no queue; registered for a developer build's scene.
    pf::TypeRegistry::Register<ZuUIS_Step_SelectServer, ZuUIS_StepBase>("ZuUIS_Step_SelectServer");
    // --- ZuUIS_Step_InitOmbrel and ZuUIS_Step_OBB ---
    // In no queue; registered so a build's scene can carry them.
    pf::TypeRegistry::Register<ZuUIS_Step_InitOmbrel, ZuUIS_StepBase>("ZuUIS_Step_InitOmbrel");
    pf::TypeRegistry::Register<ZuUIS_Step_OBB, ZuUIS_StepBase>("ZuUIS_Step_OBB");
    // --- ZuUIS_TransferAccount ---
    // The account-transfer host under the version-check step and its screens.
    pf::TypeRegistry::Register<ZuUIS_TransferAccount>("ZuUIS_TransferAccount");
    pf::TypeRegistry::Register<ZuUIS_TransferAccount_Base>("ZuUIS_TransferAccount_Base");
    pf::TypeRegistry::Register<ZuUIS_TransferAccount_NoticeTransfer_Android, ZuUIS_TransferAccount_Base>(
        "ZuUIS_TransferAccount_NoticeTransfer_Android");
    pf::TypeRegistry::Register<ZuUIS_TransferAccount_NoticeTransfer_IOS, ZuUIS_TransferAccount_Base>(
        "ZuUIS_TransferAccount_NoticeTransfer_IOS");
    pf::TypeRegistry::Register<ZuUIS_TransferAccount_CodeIssue, ZuUIS_TransferAccount_Base>(
        "ZuUIS_TransferAccount_CodeIssue");
    pf::TypeRegistry::Register<ZuUIS_TransferAccount_NoticeMigration, ZuUIS_TransferAccount_Base>(
        "ZuUIS_TransferAccount_NoticeMigration");
    pf::TypeRegistry::Register<ZuUIS_TransferAccount_Migration_Android, ZuUIS_TransferAccount_Base>(
        "ZuUIS_TransferAccount_Migration_Android");
    pf::TypeRegistry::Register<ZuUIS_TransferAccount_Migration_IOS, ZuUIS_TransferAccount_Base>(
        "ZuUIS_TransferAccount_Migration_IOS");
    pf::TypeRegistry::Register<ZuUIS_TransferAccount_CodeEnter, ZuUIS_TransferAccount_Base>(
        "ZuUIS_TransferAccount_CodeEnter");
    pf::TypeRegistry::Register<ZuUIS_TransferAccount_SelectUserAccount, ZuUIS_TransferAccount_Base>(
        "ZuUIS_TransferAccount_SelectUserAccount");
    pf::TypeRegistry::Register<ZuUIS_TransferAccount_SelectUserAccount_Item, ZuUIScrollViewItem>(
        "ZuUIS_TransferAccount_SelectUserAccount_Item");
    pf::RegisterTemplate(ZuUIS_TransferAccount::ObjectName, &ZuUIS_TransferAccount::BuildTemplate,
                         pf::TemplateRoot::UI);

    // --- ZuResourceManager: what the modules below load and clear through it ---
    dw::SetRole<dw::CoreResources>(std::make_unique<StartupCoreResources>());

    // --- ZuResourceManager: templates and story scripts read from bundles ---
    // The object trees of templates are built in code and registered with the
    // engine's resources under the template's name; a bundle's template entry
    // takes the builder registered under its name, in any folder (see
    // ZuResourceManager::RegisteredTemplate), so it builds like the asset
    // pipeline's template would (none: it loads but does not build).
    pf::AssetBundle::SetTemplateFactory([](const std::string& name, const std::vector<std::uint8_t>&) -> std::any {
        const pf::Template* builtin = ZuResourceManager::RegisteredTemplate(name);
        return builtin ? builtin->Payload() : std::any{};
    });
    pf::AssetBundle::RegisterAssetType<ScriptAsset>(
        "ScriptAsset", [](const std::string& name, std::vector<std::uint8_t> bytes) -> pf::Asset* {
            return ScriptAsset::Create(name, std::string(bytes.begin(), bytes.end()));
        },
        ScriptAsset::MaxTextBytes);

    // --- ZuSocialManager: the login provider's token source ---
    dw::SetRole<dw::CoreTokenAcquirers>(std::make_unique<StartupTokenAcquirers>());

    // --- ZuUIS_Step_Login and the MobTech boxes ---
    pf::TypeRegistry::Register<ZuUIS_Step_Login, ZuUIS_StepBase>("ZuUIS_Step_Login");
    pf::TypeRegistry::Register<ZuUIS_MobTechLoginBox_SelectBox>("ZuUIS_MobTechLoginBox_SelectBox");
    pf::TypeRegistry::Register<ZuUIS_MobTechLoginBox_InputSMSBox>("ZuUIS_MobTechLoginBox_InputSMSBox");
    pf::RegisterTemplate("UIS_MobTechLoginBox_SelectBox", ZuUIS_MobTechLoginBox_SelectBox::BuildTemplate);
    pf::RegisterTemplate("UIS_MobTechLoginBox_InputSMSBox", ZuUIS_MobTechLoginBox_InputSMSBox::BuildTemplate);

    // --- The content steps and the terms box, by the names the start scene's builder adds ---
    pf::TypeRegistry::Register<ZuUIS_AccessTerms>("ZuUIS_AccessTerms");
    pf::TypeRegistry::Register<ZuUIS_Step_Logo, ZuUIS_StepBase>("ZuUIS_Step_Logo");
    pf::TypeRegistry::Register<ZuUIS_Step_TermsAgree, ZuUIS_StepBase>("ZuUIS_Step_TermsAgree");
    pf::TypeRegistry::Register<ZuUIS_Step_ResourceDown, ZuUIS_StepBase>("ZuUIS_Step_ResourceDown");
    pf::TypeRegistry::Register<ZuUIS_Step_GameTextLoad, ZuUIS_StepBase>("ZuUIS_Step_GameTextLoad");
    pf::TypeRegistry::Register<ZuUIS_Step_GameDBLoad, ZuUIS_StepBase>("ZuUIS_Step_GameDBLoad");
    pf::TypeRegistry::Register<ZuUIS_Step_PromotionInfoLoad, ZuUIS_StepBase>("ZuUIS_Step_PromotionInfoLoad");
    pf::TypeRegistry::Register<ZuUIS_Step_ScenarioRequest, ZuUIS_StepBase>("ZuUIS_Step_ScenarioRequest");

    // --- ZuResourceDownloadManager: the bundle download the bundle backend runs ---
    ZuResourcesAssetBundles::BundleDownload& bundles = ZuResourcesAssetBundles::p_bundleDownload();
    bundles.Create = [](Callback endCall) { ZuResourceDownloadManager::Create(std::move(endCall)); };
    bundles.SetManifestData = [](const std::shared_ptr<ZuDownInfo>& downInfo, bool error) {
        if (auto* manager = ZuResourceDownloadManager::Instance()) manager->SetManifestData(downInfo, error);
    };

    // --- OvikIpLocator, OvikAndroidLibsBridge, OvikPermissionChecker, the push handlers, Pandrel_Handler ---
    pf::TypeRegistry::Register<OvikIpLocator>("OvikIpLocator");
    // The Java side's answer to a permission request arrives by message.
    pf::TypeRegistry::Register<OvikAndroidLibsBridge>("OvikAndroidLibsBridge")
        .Method("AndroidPermissionCallback", &OvikAndroidLibsBridge::AndroidPermissionCallback);
    pf::TypeRegistry::Register<OvikPermissionChecker>("OvikPermissionChecker");
    pf::TypeRegistry::Register<ZuPushHandler>("ZuPushHandler");
    pf::TypeRegistry::Register<ZuPushHandler_Android, ZuPushHandler>("ZuPushHandler_Android");
    pf::TypeRegistry::Register<ZuPushHandler_Ios, ZuPushHandler>("ZuPushHandler_Ios");
    // The publisher's native library sends its notifications by object and method name.
    pf::TypeRegistry::Register<ZuAuthTokenAcquirer_Pandrel_Handler>("ZuAuthTokenAcquirer_Pandrel_Handler")
        .Method("OnLogin", &ZuAuthTokenAcquirer_Pandrel_Handler::OnLogin)
        .Method("OnLogout", &ZuAuthTokenAcquirer_Pandrel_Handler::OnLogout);
}
