#pragma once
// Lets a coroutine of an object learn, after it resumes from a wait, whether
// the object still exists. The story engine's Destroy frees its services at
// once, while a file write of theirs may still be running on a worker: the
// write's completion resumes their operations on a later frame, which must
// then touch nothing of the freed object.
#include <memory>
#include <utility>

namespace Kestrova {

class OwnerLifetime {
public:
    // Taken by an operation before its first wait; a plain value, kept in
    // the coroutine's own frame.
    class Watch {
    public:
        bool Alive() const { return !alive_.expired(); }

    private:
        friend class OwnerLifetime;
        explicit Watch(std::weak_ptr<const int> alive) : alive_(std::move(alive)) {}
        std::weak_ptr<const int> alive_;
    };

    OwnerLifetime() = default;
    // A copy belongs to another object, which lives and dies on its own.
    OwnerLifetime(const OwnerLifetime&) : OwnerLifetime() {}
    OwnerLifetime& operator=(const OwnerLifetime&) { return *this; }

    Watch Observe() const { return Watch(alive_); }

private:
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

} // namespace Kestrova
