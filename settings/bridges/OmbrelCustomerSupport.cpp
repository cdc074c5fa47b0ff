#include "settings/bridges/OmbrelCustomerSupport.h"

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "settings/bridges/MorvashService.h"

#ifndef DW_CS_SECRET_KEY
#define DW_CS_SECRET_KEY "a9K3"
#endif

const char* const OmbrelCustomerSupport::DefaultSecret = DW_CS_SECRET_KEY;

namespace {

std::string& SecretSetting() {
    static std::string key = OmbrelCustomerSupport::DefaultSecret;
    return key;
}

void ShowSupportLoading(bool show) {
    if (auto* loading = ZuUIManager::Instance().p_loading<dw::ILoadingOverlay>())
        loading->Show(show, OmbrelCustomerSupport::LOADING_CLOSE_TIME);
}

} // namespace

const std::string& OmbrelCustomerSupport::Secret() { return SecretSetting(); }

void OmbrelCustomerSupport::SetSecret(std::string key) { SecretSetting() = std::move(key); }

void OmbrelCustomerSupport::OnCreateSingleton() { pf::DontDestroyOnLoad(gameObject()); }

void OmbrelCustomerSupport::OpenWebPage(const std::string& nickName, std::int64_t userNumber) {
    MorvashServiceData data;
    data.GameID = game_id;
    data.Level = 1;
    data.AreaID = "1";
    data.NickName = nickName;
    data.UserID = std::to_string(userNumber);
    data.SecretKey = Secret();
    ShowSupportLoading(true);
    const pf::Ref<OmbrelCustomerSupport> self(this);
    MorvashService::GetWebViewContentUrl(data, [self](bool success, const std::string& text) {
        ShowSupportLoading(false);
        if (success) {
            if (self) self->ShowBrowser(text);
            else pf::Application::OpenURL(text);
            return;
        }
        if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
            box->ShowMessage(text, LocalizationDB::Dynamic("실패"), ZuE_MESSAGE_BOX_TYPE::ERROR_OK, nullptr);
        else
            ZuLogger::LogError("[OmbrelCustomerSupport] " + text);
    });
}

void OmbrelCustomerSupport::ShowBrowser(const std::string& url) {
    ZuLogger::Log("[OmbrelCustomerSupport] ShowBrowser ");
    pf::Application::OpenURL(url);
}
