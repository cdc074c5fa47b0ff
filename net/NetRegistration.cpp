#include "net/NetRegistration.h"

#include "core/Hooks.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/CheckHeader.h"
#include "net/http/WebFileRequest.h"

void RegisterNet() {
    CheckHeader::Install();
    dw::CoreHooks& core = dw::CoreHooks::Get();
    core.applicationFocusLost = [] { CheckHeader::p_forceRefresh = true; };
    core.customerServiceBaseUrl = [] { return ApiConstants::pandrelUrl; };
    // OvikAsync: the retry dialog is off while a task batch runs.
    core.setApiRetry = [](bool on) { ApiErrorHandler::IsReTry = on; };
    // --- WebTextureCache: image downloads to a file, under the web resource root ---
    core.openWebFileRequest = &Tolvane::Http::OpenWebFileRequest;
    core.webResourceUrl = [] { return ApiConstants::GetWebResourceURL(); };
}
