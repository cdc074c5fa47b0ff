#pragma once
// A template asset (what game code calls a prefab): a name and an opaque
// payload that the template layer fills with its builder. Resources and
// bundles only store and hand out templates; they never look inside.
//
// Data() holds the bytes a bundle entry came with (empty for templates
// registered in code), for builders that read a description.
#include "platform/engine/Resources.h"

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace pf {

class Template : public Asset {
public:
    explicit Template(std::string name, std::any payload = {}, std::vector<std::uint8_t> data = {});
    static Template* Create(std::string name, std::any payload = {}, std::vector<std::uint8_t> data = {});

    const std::any& Payload() const { return payload_; }
    void SetPayload(std::any payload) { payload_ = std::move(payload); }
    // The payload as a P, or nullptr when it holds something else.
    template <class P>
    const P* PayloadAs() const {
        return std::any_cast<P>(&payload_);
    }
    const std::vector<std::uint8_t>& Data() const { return data_; }

protected:
    void ReleaseData() override;

private:
    std::any payload_;
    std::vector<std::uint8_t> data_;
};

} // namespace pf
