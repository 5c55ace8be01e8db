/*
 * Logs the text of an exception thrown by an event handler as an error.
 */
#include "services/device/sdk_event.h"

#include <string>

#include "engine/log.h"

namespace services {

void ReportSdkHandlerFailure(std::string_view what) {
    engine::Debug::LogError("an SDK event handler threw: " + std::string(what), "SimSdk");
}

}  // namespace services
