/*
 * Builds the message for a failed conversion and the readable type name meant for it, using the
 * demangler of the C++ ABI.
 */
#include "core/ids/IIdWrap.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace hb {

std::string IIdWrap::ConvertError(const std::string& memberName, const std::string& actualType,
                                  const std::string& reason) {
    return "Failed to convert " + memberName + " : " + actualType + ": " + reason;
}

std::string IIdWrap::TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

}  // namespace hb
