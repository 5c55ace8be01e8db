#pragma once
// An analytics outage must never stop the child's play, nor keep the other services from
// getting their report: each call to a service is made through this, and what it throws is
// written to the console under `context`.

#include "engine/guarded.h"
#include "services/analytics/analytics_services.h"

template <class Call>
void GuardedAnalyticsCall(const char* context, Call&& call) {
    engine::Guarded(context, [&] { call(*services::AnalyticsServices::Current()); });
}
