#pragma once
// What the battle client asks of the request facade that owns it (beside it on
// the socket object): to end the socket after a connect that timed out, to
// rejoin once a reconnect found the battle still running, to deliver at once
// a notification still queued as the socket is released, and to attach a
// receiver whose pump drains the queue when a notification arrives with none
// there. The facade plays the role; a client whose object carries no facade
// reaches the newest one for the rejoin.
#include <string>

namespace pf {
class Object;
} // namespace pf

struct WebSocketMessage;

namespace dw {

class IngameClientOwner {
public:
    virtual ~IngameClientOwner() = default;
    virtual void DestroySocket(float delay) = 0;
    virtual void StartRejoinRoom(const std::string& host, bool isfromTitle, bool isChatRestricted) = 0;
    // One queued notification, delivered by name at once.
    virtual void EndSocketMessage(const WebSocketMessage& message) = 0;
    // Attaches the solo receiver and starts its pump unless a live receiver
    // is there.
    virtual void CheckAndAddNotiSocket() = 0;

    // The newest owner, none once it is destroyed; the owner registers itself
    // as it wakes.
    static IngameClientOwner* Newest();
    static void SetNewest(pf::Object* owner, IngameClientOwner* role);
};

} // namespace dw
