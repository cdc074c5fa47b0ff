#pragma once
// The chat box of the team prepare room on the game-ready screen and of the
// lobby's team chat. Its lines are the matching socket's chat queue, shown
// whole whenever the socket adds one and whenever the widget becomes
// visible; it sends through the matching socket and shows a line only once
// the socket has queued it. It has no log panel and no buttons of its own.
//
// The queue holds "nick : message" lines of other players as they arrived,
// so each is shown escaped: no player can fake mark-up.
#include <string>

#include "lobby/waiting/ZuUIL_Chat.h"

class ZuUIL_Chat_Matching : public ZuUIL_Chat {
public:
    void Init() override;
    void SendChatMessage(const std::string& message) override;
    // The list only: the lines belong to the matching socket.
    void ClearChat() override;
    void Clear() override;

    void OnEnable() override;

    static void BuildTemplate(pf::SceneObject& root);

protected:
    std::string ShownLine(const std::string& line) const override;
};
