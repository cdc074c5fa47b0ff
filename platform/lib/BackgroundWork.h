#pragma once
// Work that runs on a thread of its own while the frames go on (a request's
// exchange, a download and its checks, a ping, a file read), counted from the
// moment it is handed to its thread until that thread is done with it. A run
// whose frames follow a manual clock asks it how much of what the frames are
// waiting for is still out, since no frame makes that work go faster.
#include <chrono>

namespace pf {

class BackgroundWork {
public:
    // One piece of work: counted while it lives. Taken on the thread that
    // hands the work over, before the worker starts, and moved into it, so
    // a worker not yet scheduled is counted too.
    class Token {
    public:
        Token();
        ~Token();
        Token(Token&& other) noexcept;
        Token& operator=(Token&& other) noexcept;
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;

    private:
        bool held_ = true;
    };

    static int InFlight();
    // Waits until no work is out, at most `longest`; true when none is.
    static bool WaitIdle(std::chrono::microseconds longest);
};

} // namespace pf
