#pragma once
// The text a menu logs for a save, load or settings operation that failed:
// the exception's own message, without a type name.
#include <exception>
#include <string>

namespace Kestrova {

inline std::string MenuFailureText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

} // namespace Kestrova
