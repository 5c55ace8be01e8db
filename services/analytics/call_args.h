#pragma once
// The arguments of one recorded call, written as a compact JSON object with the keys in
// argument order. The records are this simple on purpose: a handful of strings, numbers
// and flags, written without pulling a JSON library into every stand-in.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace services {

class CallArgs {
  public:
    CallArgs& Text(std::string_view name, std::string_view value);
    // null when absent
    CallArgs& OptionalText(std::string_view name, const std::optional<std::string>& value);
    CallArgs& Number(std::string_view name, double value);  // shortest text that reads back exactly
    CallArgs& Flag(std::string_view name, bool value);
    CallArgs& Object(std::string_view name, const CallArgs& value);
    CallArgs& List(std::string_view name, const std::vector<CallArgs>& values);

    std::string Json() const { return "{" + body_ + "}"; }

  private:
    CallArgs& Raw(std::string_view name, std::string_view json);

    std::string body_;
};

// `text` as a JSON string literal, quotes included.
std::string JsonString(std::string_view text);

}  // namespace services
