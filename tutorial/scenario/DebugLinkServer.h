#pragma once
// The TCP side of the scenario debug link, a development aid: a desktop tool
// connects, sends scenario XML to play at once ("@" and an XML document) or
// a stop ("%CL"), and receives the positions of the player's touches.
//
// - One tool at a time, on port 10414 (DEBUG_PORT), bound to the loopback
//   address only: anything that can reach the port can drive the scenes.
// - Accepting and reading run on a network thread of the server's own; it
//   never touches the scene. It raises OnDebuggerAttached and
//   OnReceiveData, whose handlers (ScenarioDebugger's) only hand the notice
//   to the main thread. Handlers may be added and removed from any thread.
// - The wire has no framing. Reads are joined into whole messages
//   (DebugLinkMessages), so an XML document that arrives in several reads
//   is played once, whole, and a UTF-8 sequence split between reads stays
//   intact.
// - The client and its stream are read and written under one lock, so a
//   Send from the main thread never meets a half-closed connection.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace pf {
class TcpClient;
class TcpListener;
} // namespace pf

namespace Scenario {

// Cuts the joined bytes of a connection into the tool's messages:
// - "@" and one XML document: the message ends where the document's root
//   element closes; a document still open waits for more bytes. Text after
//   "@" that cannot begin a document is one message up to the end of what
//   has arrived (it fails to parse later and is logged there).
// - "%" and two more characters (the command; "CL" empties the line): what
//   follows up to the next "@" or "%" belongs to it and is dropped.
// - Bytes before a "@" or "%" are no message and are dropped.
// A document still open when a read begins with "@<" or "%CL", or past
// kMaxPending bytes, is handed on as it is (and fails to parse).
class DebugLinkMessages {
public:
    static constexpr std::size_t kMaxPending = 1 << 20;

    // The messages the bytes complete, in order.
    std::vector<std::string> Feed(std::string_view bytes);
    // What is left when the connection ends: an unfinished message, or none.
    std::string Flush();
    std::size_t p_pending() const { return pending_.size(); }

    // Where the XML document starting at `from` ends (one past its root's
    // end), kIncomplete while it is still open, kMalformed when the text
    // cannot begin one.
    static constexpr std::size_t kIncomplete = static_cast<std::size_t>(-1);
    static constexpr std::size_t kMalformed = static_cast<std::size_t>(-2);
    static std::size_t DocumentEnd(std::string_view text, std::size_t from);

private:
    std::string pending_;
    // Inside the tail of a "%" command, dropping up to the next marker.
    bool dropping_ = false;
};

// Handlers kept in a list that is replaced whole under a lock, so they may
// be added and removed from any thread while another raises the event.
template <class... Args>
class DebugLinkEvent {
public:
    using Handler = std::function<void(Args...)>;
    int Add(Handler handler) {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<List>(*list_);
        next->emplace_back(++lastId_, std::move(handler));
        list_ = std::move(next);
        return lastId_;
    }
    void Remove(int id) {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<List>();
        for (const auto& entry : *list_)
            if (entry.first != id) next->push_back(entry);
        list_ = std::move(next);
    }
    void Raise(Args... args) const {
        std::shared_ptr<const List> list;
        {
            std::lock_guard lock(mutex_);
            list = list_;
        }
        for (const auto& entry : *list) entry.second(args...);
    }

private:
    using List = std::vector<std::pair<int, Handler>>;
    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_ = std::make_shared<List>();
    int lastId_ = 0;
};

class StroyDebugServer {
public:
    static constexpr int DEBUG_PORT = 10414;
    static constexpr int BUFFER_SIZE = 8192;

    // port 0 takes a free port (tests).
    explicit StroyDebugServer(int port = DEBUG_PORT);
    ~StroyDebugServer();
    StroyDebugServer(const StroyDebugServer&) = delete;
    StroyDebugServer& operator=(const StroyDebugServer&) = delete;

    // Listens on 127.0.0.1 and starts waiting for a tool; false (logged)
    // when the port cannot be taken.
    bool Init();
    // Closes the tool's connection, when there is one.
    void Disconnect();
    // The text's UTF-8 bytes to the tool; nothing while none is connected.
    void Send(const std::string& text);
    // Disconnect, stop listening and end the network thread.
    void Release();

    void DebuggerAttached() { OnDebuggerAttached.Raise(); }
    void ReceiveData(const std::string& text) { OnReceiveData.Raise(text); }

    bool p_listening() const { return listening_; }
    bool p_clientConnected() const;
    // The port listened on (the one taken when 0 was asked for).
    int p_port() const { return port_; }

    DebugLinkEvent<> OnDebuggerAttached;
    DebugLinkEvent<const std::string&> OnReceiveData;

private:
    void Run();
    // One wait for a tool, or one read of the connected one.
    void Step();

    int port_;
    std::unique_ptr<pf::TcpListener> server;
    mutable std::mutex clientMutex_;
    // Shared so that a Disconnect from another thread never pulls the
    // connection from under the network thread's wait.
    std::shared_ptr<pf::TcpClient> debuggerClient;
    std::vector<char> buffer;
    DebugLinkMessages messages_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    bool listening_ = false;
};

} // namespace Scenario
