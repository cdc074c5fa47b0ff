#pragma once
// What the headless run does with message boxes: with --steps it prints each
// box request as it comes on screen, "box "TITLE": MESSAGE [OK|Cancel]" with
// the texts the box's labels show and the buttons it offers; with --answer it
// also presses a button of every box on screen, once a frame until the box
// takes it (a button ignores a second click within its double-click guard),
// and prints "answered BUTTON".
//
// Decided:
// - --answer ok presses OK, or Cancel on a box that offers only Cancel;
//   --answer cancel presses Cancel, or OK on a box that offers only OK (an
//   error box has no other way out). A box with no button waits.
// - --press NAME clicks the object of that name once each time it comes on
//   screen (active in the hierarchy) and prints "pressed NAME": the choices
//   of screens that are no message box, such as the sign-in's QQ-or-SMS box.
// - The press is the widget kit's click on the button object, the event a
//   touch on it would send, so the box's own click handling (its sound, the
//   guard, the answer to the request's handler) runs as for a player.
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pf {
class Object;
}
struct ZuMessageBoxInfo;

namespace app {

class BoxWatch {
public:
    // `answer`: "", "ok" or "cancel".
    BoxWatch(bool print, std::string answer, std::vector<std::string> press = {})
        : print_(print), answer_(std::move(answer)), press_(std::move(press)) {}

    // Looks at every box on screen after a frame; the lines go to `lines`.
    void AfterFrame(std::vector<std::string>& lines);

private:
    void Press(std::vector<std::string>& lines);

    bool print_;
    std::string answer_;
    std::vector<std::string> press_;
    // The names pressed in their current time on screen.
    std::map<std::string, bool> pressed_;
    // The request each box showed when last seen, so a request prints once.
    // Weak, so a later request is told apart from it even at a reused address.
    std::map<const pf::Object*, std::weak_ptr<const ZuMessageBoxInfo>> seen_;
    std::map<const pf::Object*, bool> answered_;
};

} // namespace app
