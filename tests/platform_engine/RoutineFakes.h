#pragma once
// A host and a clock for driving routines, delayed calls and tasks frame by
// frame without scene objects.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHost.h"

namespace pf::test {

class FakeHost : public RoutineHost {
public:
    bool CanRunRoutines() const override { return active && !life_->destroyed; }
    const std::shared_ptr<LifeRecord>& HostLife() const override { return life_; }
    Object* HostObject() override { return nullptr; }

    // What the engine does when the object is hidden or destroyed.
    void Deactivate() {
        active = false;
        ++life_->routineEpoch;
    }
    void Activate() { active = true; }
    void Destroy() {
        active = false;
        ++life_->routineEpoch;
        life_->destroyed = true;
    }

    bool active = true;

private:
    std::shared_ptr<LifeRecord> life_ = std::make_shared<LifeRecord>();
};

class FakeClock : public RoutineClock {
public:
    double ScaledTime() const override { return scaled; }
    double RealTime() const override { return real; }
    std::int64_t FrameCount() const override { return frame; }
    bool HasFocus() const override { return focus; }

    // Starts the next frame: real time moves by dt, scaled time by dt * scale.
    void NextFrame(double dt) {
        ++frame;
        real += dt;
        scaled += dt * scale;
    }

    double scaled = 0;
    double real = 0;
    std::int64_t frame = 1;
    double scale = 1;
    bool focus = true;
};

struct LogLine {
    bool isException;
    std::string text;
};

} // namespace pf::test
