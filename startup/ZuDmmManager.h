#pragma once
// The DMM launcher's session: the viewer id and one-time token the launcher
// passes on the command line, and the session check with the server.
//
// Init reads the arguments (pf::kits::DmmSession: an argument holding
// "/viewer_id=" or "/onetime_token=" gives the value, every copy of the key
// removed and white space trimmed; a later argument replaces an earlier
// one). LoginCheck sends "/dmm/sessionCheck" with the two values through the
// request runner with its default error handling and calls back once the
// reply is there, with or without an error; the reply's content is not read.
// This build calls neither: the DMM token acquirer reads what Init left.
#include <memory>
#include <string>
#include <vector>

#include "core/app/Callbacks.h"
#include "core/app/ZuSingleton.h"

namespace Tolvane::Http {
class HttpRequest;
}

class DmmApi {
public:
    DmmApi() = delete;
    // POST "/dmm/sessionCheck" {"viewer_id", "onetime_token"}.
    static std::shared_ptr<Tolvane::Http::HttpRequest> DmmSessionCheck(const std::string& viewerId,
                                                                      const std::string& onetimeToken);
};

class ZuDmmManager : public ZuSingleton<ZuDmmManager> {
public:
    static constexpr const char* VIWER_KEY = "/viewer_id=";
    static constexpr const char* TOKEN_KEY = "/onetime_token=";

    // From the process's command line.
    void Init();
    // From the given arguments, as Init reads the command line.
    void Init(const std::vector<std::string>& arguments);
    void LoginCheck(Callback callback);

    const std::string& GetViewerId() const { return _viewerId; }
    const std::string& GetOnetimeToken() const { return _onetimeToken; }

private:
    friend class ZuSingleton<ZuDmmManager>;
    ZuDmmManager() = default;

    std::string _viewerId;
    std::string _onetimeToken;
};
