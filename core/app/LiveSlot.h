#pragma once
// A registration of an object behind an interface that reads as none once
// its owner is destroyed: how a manager keeps a screen that registered
// itself without keeping it alive.
#include "platform/engine/Object.h"

namespace dw {

template <class I>
class LiveSlot {
public:
    LiveSlot() = default;
    LiveSlot(pf::Object* owner, I* target) : owner_(owner), target_(owner ? target : nullptr) {}
    I* Get() const { return owner_ ? target_ : nullptr; }
    bool Holds(const pf::Object* owner) const { return owner_.Raw() == owner; }
    pf::Object* Owner() const { return owner_.Get(); }
    void Reset() { *this = LiveSlot(); }

private:
    pf::Ref<pf::Object> owner_;
    I* target_ = nullptr;
};

} // namespace dw
