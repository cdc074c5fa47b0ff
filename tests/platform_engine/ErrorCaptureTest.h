#pragma once
// A fixture for suites that check which errors the engine logged: the
// console echo is silenced and Error messages are kept in errors_. Derived
// fixtures do their own set-up after SetUp and their own tear-down before
// TearDown, so the handler sees everything the test does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace enginetest {

class ErrorCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        handler_ = pf::AddLogHandler([this](const std::string& text, const std::string&, pf::LogType type) {
            if (type == pf::LogType::Error) errors_.push_back(text);
        });
    }
    void TearDown() override {
        pf::RemoveLogHandler(handler_);
        pf::SetLogEcho(true);
        pf::Resources::ResetForTests();
    }

    pf::LogHandlerId handler_ = 0;
    std::vector<std::string> errors_;
};

} // namespace enginetest
