#pragma once
// The scene side of the scenario debug link (see DebugLinkServer.h), and a
// second development aid that plays XML text set on a component. Neither is
// made by the client: they exist where scene data places them.
//
// ScenarioDebugger (on a child of the object whose camera draws the scene):
// - When it starts, in a development build only, it opens the server and
//   takes the parent's camera. A release build never listens.
// - The server's threads only append notices (attached, a received text) to
//   a list under the debugger's lock; each frame the main thread takes the
//   whole list and applies it in arrival order. The line, the interpreter and
//   `connected` are only touched on the main thread.
// - "@" and an XML document: the children of its root element go to the
//   debugger's own line, which is bound to the interpreter; "%CL" empties the
//   line and queues one `end`, without binding it. Anything else is ignored.
// - A touch that begins is sent to the tool as |x|,|y| in the debugger's
//   local space, once a tool has connected.
//
// Decided: the line is bound to the interpreter once while it is among the
// interpreter's lines; binding it again for every message would only grow
// the list the interpreter walks each frame (it plays a line once anyway).
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "tutorial/scenario/DebugLinkServer.h"
#include "tutorial/scenario/JobQueue.h"

namespace pf {
class Camera;
}

namespace Scenario {

class ScenarioDebugger : public pf::ScriptBehaviour {
public:
    ScenarioDebugger() = default;
    // A clone listens on its own once it starts.
    ScenarioDebugger(const ScenarioDebugger& other)
        : pf::ScriptBehaviour(other), listenPort(other.listenPort) {}
    ~ScenarioDebugger() override;

    // The port the server takes when the component starts (0: a free one).
    int listenPort = StroyDebugServer::DEBUG_PORT;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Attached() { connected = true; }
    void Receive(const std::string& text);
    void Send(const std::string& text);

    bool p_connected() const { return connected; }
    StroyDebugServer* p_server() const { return server.get(); }
    const std::shared_ptr<JobQueue>& p_queue() const { return queue; }

private:
    struct Notice {
        bool attached = false;
        std::string text;
    };
    // On a network thread: the notice waits for the main thread.
    void Hand(Notice notice);
    void DrainNotices();
    void ReportTouch();
    void Shutdown();

    std::unique_ptr<StroyDebugServer> server;
    bool connected = false;
    pf::Ref<pf::Camera> targetCamera;
    std::shared_ptr<JobQueue> queue = std::make_shared<JobQueue>();
    // Shared with the server's handlers, which may outlive a frame of ours.
    struct Pending {
        std::mutex lock;
        std::vector<Notice> notices;
    };
    std::shared_ptr<Pending> pending = std::make_shared<Pending>();
    int attachedToken = 0;
    int receiveToken = 0;
    bool reportedNoCamera = false;
};

// Plays `textXml` (method elements without a root) once each time `run` is
// set.
class ScenarioTest : public pf::ScriptBehaviour {
public:
    std::string textXml;
    bool run = false;

    void Update() override;
    void test();
};

} // namespace Scenario
