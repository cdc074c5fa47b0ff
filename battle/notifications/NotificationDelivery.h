#pragma once
// Delivery of a notification by handler name to the objects that answer on
// the battle socket.
//
// Decided: only components that answer through a notification table
// (NotificationAnswerer) are reached. A server's method name reaches nothing
// else of the socket object: not the facade's own operations ("closeSocket",
// "exitScenarioGame", "resetPing"), not the client, not any method the engine
// can call by name.
#include <string_view>

namespace pf {
class SceneObject;
}

class NotificationAnswerer {
public:
    virtual ~NotificationAnswerer() = default;
    // Runs this component's handler of that name with the param (its JSON
    // text, empty for none); false when it has none.
    virtual bool AnswerNotification(std::string_view handlerName, std::string_view paramJson) = 0;
};

// Delivers the name to every live component of `target` that answers it, in
// the order the components were added; the count that answered (0 is no
// error and logs nothing). What a handler throws passes on to the caller.
int DeliverNotification(pf::SceneObject& target, std::string_view handlerName, std::string_view paramJson);
