#pragma once
// The player's progress in the scripted tutorials. Its record belongs to the
// tutorial table (TutorialDB::Tutorial_List, data), which the lobby fills.
#include <memory>

namespace Tolvane::Http {
class HttpRequest;
}

class TutorialApi {
public:
    TutorialApi() = delete;
    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;

    // GET "/tutorial/list": TutorialDB::Tutorial_List.
    static RequestPtr TutorialList();
};
