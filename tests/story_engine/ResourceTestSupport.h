#pragma once
// What the resource, converter and localization tests share: an engine on a
// manual clock in an empty scene, a way to await a task by running frames,
// and small files of our own (WAV, PNG) to feed the converters.
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Task.h"
#include "platform/lib/Files.h"
#include "platform/lib/Image.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace restest {

using Bytes = std::vector<std::uint8_t>;

// Runs frames until the task completes. Work on worker threads completes in
// real time, so a frame that finds nothing new yields briefly; the real-time
// bound only catches a task that never ends.
template <class T>
T Await(pf::Engine& engine, const pf::Task<T>& task, float frameSeconds = 0.02f) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        engine.Step(frameSeconds);
        if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_TRUE(task.IsCompleted()) << "the task never completed";
    return task.GetResult();
}

inline void PutLe(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A canonical PCM RIFF/WAVE file of 16-bit samples (interleaved).
inline Bytes Wav16(int channels, int rate, const std::vector<std::int16_t>& samples) {
    Bytes data;
    for (auto s : samples) PutLe(data, static_cast<std::uint16_t>(s), 2);
    Bytes out{'R', 'I', 'F', 'F'};
    PutLe(out, static_cast<std::uint32_t>(36 + data.size()), 4);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<std::uint8_t>(c));
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, static_cast<std::uint32_t>(channels), 2);
    PutLe(out, static_cast<std::uint32_t>(rate), 4);
    PutLe(out, static_cast<std::uint32_t>(rate * channels * 2), 4);
    PutLe(out, static_cast<std::uint32_t>(channels * 2), 2);
    PutLe(out, 16, 2);
    for (char c : std::string("data")) out.push_back(static_cast<std::uint8_t>(c));
    PutLe(out, static_cast<std::uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Silent MPEG-1 Layer III frames at 128 kbit/s, 44.1 kHz: a valid header and
// empty side information, which decode to 1152 silent frames each.
inline Bytes SilentMp3(int frames, bool stereo) {
    Bytes out;
    for (int i = 0; i < frames; ++i) {
        Bytes frame(417, 0);
        frame[0] = 0xFF;
        frame[1] = 0xFB;
        frame[2] = 0x90;
        frame[3] = stereo ? 0x00 : 0xC0;
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

// A PNG whose top-left pixel carries `red`, so a test can tell files apart.
inline Bytes Png(int width, int height, std::uint8_t red = 255) {
    pf::Image image(width, height);
    image.rgba[0] = red;
    image.rgba[3] = 255;
    return pf::ImageCodec::EncodePng(image);
}

inline Bytes Jpeg(int width, int height) { return pf::ImageCodec::EncodeJpeg(pf::Image(width, height)); }

// Writes a file, making its folders first.
inline void WriteFile(const std::string& path, const Bytes& bytes) {
    pf::Files::CreateDirectory(pf::Files::DirectoryName(path));
    pf::Files::WriteAllBytes(path, bytes);
}

// An engine in an empty scene on the manual clock, its log captured, and
// the built-in resources empty.
class EngineTest : public ::testing::Test {
protected:
    // First: it owns the engine the constructor sets up.
    dw::test::CapturedLog log;

    EngineTest() {
        dwtest::StartInEmptyScene();
        pf::Resources::ResetForTests();
    }
    ~EngineTest() override { pf::Resources::ResetForTests(); }

    pf::Engine& engine() { return *pf::Engine::Current(); }
    template <class T>
    T Await(const pf::Task<T>& task, float frameSeconds = 0.02f) {
        return restest::Await(engine(), task, frameSeconds);
    }
};

} // namespace restest
