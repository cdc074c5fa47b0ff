#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "tests/support/DevServer.h"
#include "tests/support/RealTimeSteps.h"

namespace dwtest {

// One development server for a suite, a fresh engine and header table per
// test. Real sockets need real time, so stepping sleeps between frames.
class LoopbackTest : public DevServerSuite {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        Tolvane::Http::HttpRequestFactory::ResetForTests();
    }
    void TearDown() override {
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        pf::SetLogEcho(true);
    }

    // Steps frames until the condition holds, a few seconds at most.
    bool StepUntil(const std::function<bool()>& done, double capSeconds = 5.0) {
        return dwtest::StepUntilReal(engine, done, capSeconds);
    }
    bool Finish(const std::shared_ptr<Tolvane::Http::HttpRequest>& r, double capSeconds = 5.0) {
        return StepUntil([&] { return Tolvane::Http::HttpRequestStatesExtensions::IsFinal(r->State()); }, capSeconds);
    }

    pf::Engine engine;
};

} // namespace dwtest
