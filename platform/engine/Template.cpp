#include "platform/engine/Template.h"

namespace pf {

Template::Template(std::string name, std::any payload, std::vector<std::uint8_t> data)
    : Asset(std::move(name)), payload_(std::move(payload)), data_(std::move(data)) {}

Template* Template::Create(std::string name, std::any payload, std::vector<std::uint8_t> data) {
    return NewAsset<Template>(std::move(name), std::move(payload), std::move(data));
}

void Template::ReleaseData() {
    // The payload may hold handles to other assets; drop them with the template.
    payload_.reset();
    data_.clear();
}

} // namespace pf
