/*
 * Works out the name of a failed call only when asked, and passes the failure either to the
 * context's own report function or, with that name, to the error log.
 */
#include "engine/guarded.h"

#include "engine/log.h"
#include "engine/object.h"

namespace engine {

GuardContext GuardContext::ObjectNamed(const Object* object, std::string_view fallback) {
    GuardContext c(fallback);
    c.object_ = object;
    c.byObjectName_ = true;
    return c;
}

std::string GuardContext::Name() const {
    // Also the path ObjectNamed takes for a null object, where name_ holds the fallback.
    if (!object_) return std::string(name_);
    if (byObjectName_) return object_->name();
    std::string type = object_->TypeName();
    return name_.empty() ? type : type + "." + std::string(name_);
}

void GuardContext::ReportFailure(const GuardFailure& failure) const {
    if (report_)
        report_(failure);
    else
        Debug::LogError(failure.message, Name());
}

}  // namespace engine
