/*
 * Builds JSON object text piece by piece. The typed methods turn their value into JSON and pass it
 * to Raw, which appends a name and value to body_ and returns the object for chaining. Json adds
 * the outer braces, so nested objects and lists are built from finished text.
 */
#include "services/analytics/call_args.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace services {

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

CallArgs& CallArgs::Raw(std::string_view name, std::string_view json) {
    // An empty body means this is the first member, so no comma. The json argument is inserted
    // unescaped and must already be valid; repeated names are not merged.
    if (!body_.empty()) body_ += ',';
    body_ += JsonString(name);
    body_ += ':';
    body_ += json;
    return *this;
}

CallArgs& CallArgs::Text(std::string_view name, std::string_view value) {
    return Raw(name, JsonString(value));
}

CallArgs& CallArgs::OptionalText(std::string_view name, const std::optional<std::string>& value) {
    return value ? Text(name, *value) : Raw(name, "null");
}

CallArgs& CallArgs::Number(std::string_view name, double value) {
    if (!std::isfinite(value)) return Raw(name, "null");  // JSON has no NaN or infinity
    char text[32];
    // Ignores the locale, so the decimal mark is always a point. The shortest form of a double
    // fits in 32 characters.
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return Raw(name, std::string_view(text, end - text));
}

CallArgs& CallArgs::Flag(std::string_view name, bool value) {
    return Raw(name, value ? "true" : "false");
}

CallArgs& CallArgs::Object(std::string_view name, const CallArgs& value) {
    return Raw(name, value.Json());
}

CallArgs& CallArgs::List(std::string_view name, const std::vector<CallArgs>& values) {
    std::string json = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        // An empty list skips the loop and gives [].
        if (i) json += ',';
        json += values[i].Json();
    }
    return Raw(name, json + "]");
}

}  // namespace services
