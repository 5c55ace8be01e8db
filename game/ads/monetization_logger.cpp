#include "game/ads/monetization_logger.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "services/device/platform.h"

namespace {

// The class belongs to the platform in use; tests swap platforms between runs, so it is
// looked up on every line rather than held.
services::QNMonetization& Bridge() {
    return services::Platform::Current()->monetization();
}

std::string TypeName(const std::exception& e) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : typeid(e).name();
}

}  // namespace

void MonetizationLogger::Log(const std::string& message) {
    Bridge().logMessage(message);
}

void MonetizationLogger::LogError(const std::string& message) {
    Bridge().logError(message);
}

void MonetizationLogger::LogException(const std::string& message, const std::exception& e) {
    // A C++ exception carries no stack; its type and text are what there is to trace it by.
    LogError(message);
    LogError(TypeName(e) + ": " + e.what());
}
