#pragma once
// The client binary as a child process, its standard output and error read
// through one pipe, with a wall-clock limit so a run that hangs fails the
// test instead of stalling it.
#include <string>
#include <sys/types.h>
#include <vector>

namespace e2e {

class ClientProcess {
public:
    // Starts the client with these arguments (the program is DW_CLIENT_EXE).
    explicit ClientProcess(std::vector<std::string> args);
    ~ClientProcess();
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    // Reads until `text` is in the output `times` times, the client ends or
    // `seconds` of real time pass; true when it was seen that often.
    bool WaitFor(const std::string& text, double seconds, int times = 1);
    // Reads to the end; a client still running after `seconds` is killed
    // (timedOut() then tells). Returns the exit code, -1 when killed.
    int Finish(double seconds);

    // --- a signal to the running client ---
    // Sends `signal` to the client and returns at once (SIGKILL: gone as a
    // phone's killed app is, nothing saved on the way out); Finish then reads
    // what it wrote before it ended.
    void Signal(int signal);

    const std::string& out() const { return out_; }
    bool timedOut() const { return timedOut_; }

private:
    // One read of what is there, waiting at most `ms`; false at the end.
    bool ReadSome(int ms);
    void Kill();

    pid_t pid_ = -1;
    int fd_ = -1;
    bool ended_ = false;
    bool timedOut_ = false;
    int exitCode_ = -1;
    std::string out_;
};

// The common case: runs the client to its end, killing it after `seconds`.
struct ClientRun {
    int exitCode = -1;
    bool timedOut = false;
    std::string out;
};
ClientRun RunClient(std::vector<std::string> args, double seconds = 60);

// How many times `what` occurs in `text`.
int CountOf(const std::string& text, const std::string& what);

// A loopback port that was free a moment ago (bound, read and closed).
int FreePort();

} // namespace e2e
