#pragma once
// The ad package's log. Its lines go to the phone-side monetization class
// ("com.quillnest.device.QNMonetization"), not to the game console, so ad traffic can be
// read apart from the game's own messages.

#include <exception>
#include <string>

class MonetizationLogger {
  public:
    static void Log(const std::string& message);
    static void LogError(const std::string& message);
    // The message, then what the exception carries (its type and text), both as errors.
    static void LogException(const std::string& message, const std::exception& e);
};
