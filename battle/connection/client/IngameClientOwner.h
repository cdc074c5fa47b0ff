#pragma once
// What the battle client asks of the request facade that owns it (beside it on
// the socket object): to end the socket after a connect that timed out, and to
// rejoin once a reconnect found the battle still running. The facade plays the
// role; a client whose object carries no facade reaches the newest one.
#include <string>

namespace pf {
class Object;
} // namespace pf

namespace dw {

class IngameClientOwner {
public:
    virtual ~IngameClientOwner() = default;
    virtual void DestroySocket(float delay) = 0;
    virtual void StartRejoinRoom(const std::string& host, bool isfromTitle, bool isChatRestricted) = 0;

    // The newest owner, none once it is destroyed; the owner registers itself
    // as it wakes.
    static IngameClientOwner* Newest();
    static void SetNewest(pf::Object* owner, IngameClientOwner* role);
};

} // namespace dw
