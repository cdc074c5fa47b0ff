#pragma once
// The reply-header checks of the REST client. For now only the flag that
// makes the next reply's "Date" header count as the server time; the
// currency and server-time checks come with the REST runner.
class CheckHeader {
public:
    CheckHeader() = delete;
    // True at start-up; set again whenever the application loses focus.
    static bool p_forceRefresh;
};
