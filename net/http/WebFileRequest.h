#pragma once
// The core's download to a file (dw::IWebFileRequest, core/Hooks.h) over
// this library's HttpRequest: the web texture cache's image downloads.
#include <memory>
#include <string>

#include "core/Hooks.h"

namespace Tolvane::Http {

// HttpRequestFactory.Open("GET", url) with the time-out, gzip decompression
// off, sent with DownloadTo(filePath). A request that cannot start is a
// final request in Error, never an exception.
std::shared_ptr<dw::IWebFileRequest> OpenWebFileRequest(const std::string& url, const std::string& filePath,
                                                        int timeoutMs);

} // namespace Tolvane::Http
