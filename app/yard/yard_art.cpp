#include "app/yard/yard_art.h"

#include <cmath>

#include "art/palette.h"

namespace app::yard {

namespace p = art::palette;
using engine::Sprite;
using engine::Vector2;

const Sprite& FinishFlag() {
    static const Sprite flag = [] {
        Sprite s("FinishFlag");
        s.RoundedRect({0, 0.08f}, {0.9f, 0.22f}, 0.1f, p::GreyDark).Outline(p::OutlineWidth);
        s.Stroke({{0, 0.1f}, {0, 3.3f}}, 0.16f, p::GreyLight).Outline(p::OutlineWidth);
        // The pennant: a waving band split into squares.
        const int columns = 4, rows = 3;
        const float w = 1.7f, h = 1.1f, top = 3.25f;
        auto wave = [](float x) { return 0.12f * std::sin(x * 3.4f); };
        s.Polygon({{0.08f, top},
                   {0.08f + w, top + wave(w)},
                   {0.08f + w, top - h + wave(w)},
                   {0.08f, top - h}},
                  p::White)
            .Outline(p::OutlineWidth);
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < rows; ++r) {
                if ((c + r) % 2 == 0) continue;
                float x0 = 0.08f + w * c / columns, x1 = 0.08f + w * (c + 1) / columns;
                float y0 = top - h * r / rows, y1 = top - h * (r + 1) / rows;
                s.Polygon({{x0, y0 + wave(x0 - 0.08f)},
                           {x1, y0 + wave(x1 - 0.08f)},
                           {x1, y1 + wave(x1 - 0.08f)},
                           {x0, y1 + wave(x0 - 0.08f)}},
                          p::Outline);
            }
        }
        s.Circle({0, 3.38f}, 0.16f, p::Yellow).Outline(p::OutlineWidth);
        return s;
    }();
    return flag;
}

const Sprite& ConfettiPiece() {
    static const Sprite piece = [] {
        Sprite s("ConfettiPiece");
        s.RoundedRect({0, 0}, {2, 1.2f}, 0.3f, p::White);
        return s;
    }();
    return piece;
}

}  // namespace app::yard
