#include "net/http/WebFileRequest.h"

#include <exception>

#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "net/http/HttpRequestStates.h"

namespace Tolvane::Http {
namespace {

class WebFileRequest : public dw::IWebFileRequest {
public:
    explicit WebFileRequest(std::shared_ptr<HttpRequest> request) : request_(std::move(request)) {}
    ~WebFileRequest() override { Dispose(); }

    bool IsFinished() const override { return HttpRequestStatesExtensions::IsFinal(request_->State()); }
    bool IsOK() const override { return IsFinished() && HttpResultStatesExtensions::IsOK(request_->ResultState()); }
    std::string Outcome() const override {
        std::string text = ToString(request_->State());
        if (request_->StatusCode() > 0) text += ", HTTP status " + std::to_string(request_->StatusCode());
        if (const std::string error = request_->ExceptionText(); !error.empty()) text += ", " + error;
        return text;
    }
    void Dispose() override {
        if (disposed_) return;
        disposed_ = true;
        // Dispose stops a running exchange too; its worker then reports Aborted.
        request_->Dispose();
    }

private:
    std::shared_ptr<HttpRequest> request_;
    bool disposed_ = false;
};

} // namespace

std::shared_ptr<dw::IWebFileRequest> OpenWebFileRequest(const std::string& url, const std::string& filePath,
                                                        int timeoutMs) {
    std::shared_ptr<HttpRequest> request = HttpRequestFactory::Open("GET", url);
    request->SetTimeout(timeoutMs);
    request->SetDecompressGZip(false);
    try {
        request->DownloadTo(filePath);
    } catch (const std::exception&) {
        // Send ends a request that cannot start in Error itself; anything
        // raised before it (a state error) leaves it as it was.
        if (!HttpRequestStatesExtensions::IsFinal(request->State())) throw;
    }
    return std::make_shared<WebFileRequest>(std::move(request));
}

} // namespace Tolvane::Http
