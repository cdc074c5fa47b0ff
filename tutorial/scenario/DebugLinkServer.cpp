#include "tutorial/scenario/DebugLinkServer.h"

#include <exception>

#include "core/log/ZuLogger.h"
#include "platform/lib/TcpListener.h"

namespace Scenario {

namespace {

constexpr int kPollMs = 20;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool StartsWith(std::string_view text, std::size_t at, std::string_view prefix) {
    return text.compare(at, prefix.size(), prefix) == 0;
}

// The text from `at` to its end is the beginning of `prefix`.
bool IsPrefixOf(std::string_view text, std::size_t at, std::string_view prefix) {
    const std::string_view rest = text.substr(at);
    return rest.size() < prefix.size() && prefix.substr(0, rest.size()) == rest;
}

// One past the '>' closing the tag that opens at `at`, skipping quoted
// attribute values; npos while it is still open.
std::size_t TagEnd(std::string_view text, std::size_t at) {
    char quote = 0;
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

} // namespace

// --- DebugLinkMessages ---

std::size_t DebugLinkMessages::DocumentEnd(std::string_view text, std::size_t from) {
    int depth = 0;
    std::size_t i = from;
    while (i < text.size()) {
        if (text[i] != '<') {
            // Text is only allowed inside the root element.
            if (depth == 0 && !IsSpace(text[i]) && !StartsWith(text, i, "\xEF\xBB\xBF")) return kMalformed;
            i += depth == 0 && StartsWith(text, i, "\xEF\xBB\xBF") ? 3 : 1;
            continue;
        }
        if (i + 1 >= text.size()) return kIncomplete;
        std::string_view close;
        if (StartsWith(text, i, "<?")) {
            close = "?>";
        } else if (StartsWith(text, i, "<!--")) {
            close = "-->";
        } else if (StartsWith(text, i, "<![CDATA[")) {
            close = "]]>";
        } else if (IsPrefixOf(text, i, "<!--") || IsPrefixOf(text, i, "<![CDATA[")) {
            return kIncomplete;
        } else if (text[i + 1] == '!') {
            // A document type: scenario XML refuses it, so its parse error says so.
            return kMalformed;
        }
        if (!close.empty()) {
            const std::size_t end = text.find(close, i + 2);
            if (end == std::string_view::npos) return kIncomplete;
            i = end + close.size();
            continue;
        }
        const std::size_t end = TagEnd(text, i);
        if (end == std::string_view::npos) return kIncomplete;
        if (text[i + 1] == '/') {
            if (--depth < 0) return kMalformed;
        } else if (text[end - 2] != '/') {
            ++depth;
        }
        i = end;
        if (depth == 0) return i;
    }
    return kIncomplete;
}

std::vector<std::string> DebugLinkMessages::Feed(std::string_view bytes) {
    std::vector<std::string> out;
    // A tool writes each message at once: a read that begins a new document
    // or a stop while a document is still open ends that one, so a document
    // left unclosed by mistake does not swallow what follows.
    if (!dropping_ && !pending_.empty() && pending_[0] == '@' &&
        (bytes.substr(0, 2) == "@<" || bytes.substr(0, 3) == "%CL")) {
        out.push_back(std::move(pending_));
        pending_.clear();
    }
    pending_.append(bytes);
    for (;;) {
        if (dropping_ || (!pending_.empty() && pending_[0] != '@' && pending_[0] != '%')) {
            const std::size_t next = pending_.find_first_of("@%", dropping_ ? 0 : 1);
            if (next == std::string::npos) {
                pending_.clear();
                return out;
            }
            pending_.erase(0, next);
            dropping_ = false;
        }
        if (pending_.empty()) return out;
        if (pending_[0] == '%') {
            if (pending_.size() < 3) return out;
            out.push_back(pending_.substr(0, 3));
            pending_.erase(0, 3);
            dropping_ = true;
            continue;
        }
        const std::size_t end = DocumentEnd(pending_, 1);
        if (end == kIncomplete) {
            if (pending_.size() <= kMaxPending) return out;
            out.push_back(std::move(pending_));
            pending_.clear();
            return out;
        }
        if (end == kMalformed) {
            out.push_back(std::move(pending_));
            pending_.clear();
            return out;
        }
        out.push_back(pending_.substr(0, end));
        pending_.erase(0, end);
        // What follows the document up to the next message is no message.
        dropping_ = true;
    }
}

std::string DebugLinkMessages::Flush() {
    std::string rest = dropping_ ? std::string() : std::move(pending_);
    pending_.clear();
    dropping_ = false;
    return rest;
}

// --- StroyDebugServer ---

StroyDebugServer::StroyDebugServer(int port) : port_(port), buffer(BUFFER_SIZE) {}

StroyDebugServer::~StroyDebugServer() { Release(); }

bool StroyDebugServer::Init() {
    if (listening_) return true;
    server = std::make_unique<pf::TcpListener>();
    try {
        server->start("127.0.0.1", port_);
    } catch (const std::exception& error) {
        ZuLogger::LogError(std::string("[StroyDebugServer] cannot listen on port ") + std::to_string(port_) + ": " +
                           error.what());
        server.reset();
        return false;
    }
    port_ = server->port();
    listening_ = true;
    ZuLogger::Debug("ServerStart");
    stop_ = false;
    thread_ = std::thread([this] { Run(); });
    return true;
}

void StroyDebugServer::Run() {
    while (!stop_) {
        try {
            Step();
        } catch (const std::exception&) {
            // A reset connection: wait for the next tool.
            messages_.Flush();
            Disconnect();
        }
    }
}

void StroyDebugServer::Step() {
    std::shared_ptr<pf::TcpClient> client;
    {
        std::lock_guard lock(clientMutex_);
        client = debuggerClient;
    }
    if (!client) {
        std::unique_ptr<pf::TcpClient> accepted = server->accept(kPollMs);
        if (!accepted) return;
        messages_ = DebugLinkMessages();
        {
            std::lock_guard lock(clientMutex_);
            debuggerClient = std::move(accepted);
        }
        DebuggerAttached();
        return;
    }
    if (!client->waitReadable(kPollMs)) return;
    pf::TcpRead read;
    {
        std::lock_guard lock(clientMutex_);
        // Disconnected meanwhile: the next step waits for a new tool.
        if (debuggerClient != client) return;
        read = client->read(buffer.data(), buffer.size());
    }
    if (read.bytes > 0)
        for (const std::string& message : messages_.Feed(std::string_view(buffer.data(), read.bytes)))
            ReceiveData(message);
    if (read.closed) {
        if (std::string rest = messages_.Flush(); !rest.empty()) ReceiveData(rest);
        Disconnect();
    }
}

bool StroyDebugServer::p_clientConnected() const {
    std::lock_guard lock(clientMutex_);
    return debuggerClient && debuggerClient->connected();
}

void StroyDebugServer::Disconnect() {
    std::shared_ptr<pf::TcpClient> gone;
    {
        std::lock_guard lock(clientMutex_);
        gone = std::move(debuggerClient);
    }
    // Closed when the last holder lets go: at once, or after the network
    // thread's wait on it returns.
}

void StroyDebugServer::Send(const std::string& text) {
    std::lock_guard lock(clientMutex_);
    if (!debuggerClient || !debuggerClient->connected()) return;
    try {
        debuggerClient->write(text);
    } catch (const std::exception&) {
        // The tool went away; the network thread notices at its next read.
    }
}

void StroyDebugServer::Release() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    Disconnect();
    if (server) server->stop();
    server.reset();
    listening_ = false;
}

} // namespace Scenario
