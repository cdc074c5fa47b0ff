#pragma once
// The support desk's FAQ views as the screens below the settings see them
// (the mailbox's patch notices, the notice popup's FAQ links); played by the
// settings over HelpShiftObject. Without it nothing is shown.
#include <string>

namespace dw {

class CoreSupportDesk {
public:
    virtual ~CoreSupportDesk() = default;
    // One FAQ entry by its publish id.
    virtual void ShowSingleFAQ(const std::string& publishId) = 0;
    // The FAQ list.
    virtual void ShowFAQs() = 0;
    // One FAQ section by its id.
    virtual void ShowFAQSection(const std::string& sectionId) = 0;
};

} // namespace dw
