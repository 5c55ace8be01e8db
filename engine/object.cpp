/*
 * Ties each object to an anchor that its handles share and that outlives it, and derives readable
 * class names.
 */
#include "engine/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

Object::Object() : anchor_(std::make_shared<Anchor>()) {
    anchor_->object = this;
}

Object::~Object() {
    anchor_->object = nullptr;
}

std::string Object::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : mangled;
    // Keeps what follows the last scope separator: "engine::Object" becomes "Object".
    auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace engine
