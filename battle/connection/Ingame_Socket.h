#pragma once
// The battle socket component, in the least form the scene flow and the back
// key need: its static instance, DestroySocket, and the observer's exit and
// the room leave. The connection itself (the battle client and its requests)
// comes with the match and battle connection subsystem.
//
// Decided: until then there is no battle client, and the calls take the
// paths of a socket whose client is gone: isReconnecting is false,
// ExitObserver's request fails (logged; its callback does not run) and
// LeftRoom takes the closed client's path.
#include <cstdint>
#include <optional>
#include <string>

#include "core/app/Callbacks.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class Ingame_Socket : public pf::ScriptBehaviour {
public:
    // The live battle socket, or none.
    static Ingame_Socket* instance() { return instance_.Get(); }

    void Awake() override;
    void OnDestroy() override;

    // Logs the object's name and the delay, then destroys the socket's
    // object after `delay` seconds.
    void DestroySocket(float delay);

    // The battle client exists and reconnects.
    bool isReconnecting() const;
    // Sends the game-exit request, which carries no body; on success sets the
    // play-mode status to PLAYEND and runs the callback; on failure reports
    // the failed request ("ExitGame") and does not run it.
    void ExitObserver(Callback callback);
    // Leaves the room or the finished battle, by the battle client's state.
    // Closed: destroys the socket after 1 s and changes to the lobby scene
    // unless the lobby is loaded.
    void LeftRoom(bool isWaitRoom);

    // The rejoin of a running room and the join of a matched one; isfromTitle
    // / fromTitle mark a call from the start scene. Until the battle client
    // comes there is nothing to connect: the request is logged and kept.
    struct JoinRequest {
        bool rejoin = false; // StartRejoinRoom, else JoinMatchedRoom
        bool fromTitle = false;
        std::string host;
        bool isChatRestricted = false;
        std::int64_t userNum = 0;
        std::string roomKey;
        std::string battleSeatKey;
    };
    void StartRejoinRoom(const std::string& host, bool isfromTitle, bool isChatRestricted);
    void JoinMatchedRoom(bool fromTitle, std::int64_t userNum, const std::string& roomKey, const std::string& host,
                         const std::string& battleSeatKey);
    const std::optional<JoinRequest>& p_joinRequest() const { return joinRequest_; }

private:
    inline static pf::Ref<Ingame_Socket> instance_;
    std::optional<JoinRequest> joinRequest_;
};
