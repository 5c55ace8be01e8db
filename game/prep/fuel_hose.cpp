/*
 * Lays the rings along a quadratic curve between the hose's two ends, in LateUpdate so that moves
 * made in Update are already in place.
 */
#include "game/prep/fuel_hose.h"

#include <algorithm>

using namespace engine;

void FuelHose::LateUpdate() {
    if (!From || !To || Rings.empty()) return;
    const Vector3 a = From->position(), b = To->TransformPoint(toOffset);
    // A slack hose hangs lower the closer its ends are; a stretched one runs straight.
    const float reach = Vector3::Distance(a, b);
    // Ends 3 apart give 1.2 * 0.75 = 0.9; from 10.2 on the factor stays at 0.15, giving 0.18.
    const float hang = sag * std::clamp(1.f - reach / 12.f, 0.15f, 1.f);
    const Vector3 middle = (a + b) * 0.5f - Vector3(0, hang, 0);
    const int n = static_cast<int>(Rings.size());
    for (int i = 0; i < n; ++i) {
        if (!Rings[i]) continue;
        // Dividing by n + 1 keeps rings off both end points: 34 rings run from 1/35 to 34/35.
        const float t = static_cast<float>(i + 1) / static_cast<float>(n + 1);
        const float u = 1 - t;
        Vector3 p = a * (u * u) + middle * (2 * u * t) + b * (t * t);
        Rings[i]->SetPosition({p.x, p.y, 0});
    }
}
