// bricklane_gallery OUT.png: every sprite of the art library on one sheet, with its name, plus
// the machines put together from their parts and a strip of scenery, drawn offscreen (no
// display needed). Run it after touching art/ and look at the picture.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "art/art.h"
#include "art/palette.h"
#include "art/rig.h"
#include "backends/sdl/draw.h"
#include "backends/sdl/png.h"
#include "backends/sdl/text.h"

namespace {

using backends::sdl::Affine2D;
using engine::Sprite;
using engine::Vector2;

constexpr int kSupersample = 2;  // drawn at twice the size, then averaged: smooth edges
constexpr int kWidth = 1600;
constexpr int kColumns = 6;
// Integer division gives 1600 / 6 = 266, so six columns cover 1596 pixels and the last 4 at the
// right edge stay background. The large cells divide evenly into 400.
constexpr int kCellW = kWidth / kColumns;
constexpr int kCellH = 230;
constexpr int kBigColumns = 4;
constexpr int kBigCellW = kWidth / kBigColumns;
constexpr int kBigCellH = 300;
constexpr int kSceneH = 360;
constexpr int kLabelH = 36;
constexpr int kMargin = 14;

// A camera's view of a work scene (10 units tall), to see the pieces together.
std::vector<std::pair<Sprite, Vector2>> SceneObjects() {
    // The list is painted in order, so it runs from back to front: the sky comes first, and the
    // machines appended below end up in front of the ground. Positions are world units with y
    // pointing up.
    std::vector<std::pair<Sprite, Vector2>> objects{
        {art::Sky(), {0, 2.0f}},       {art::Sun(), {-6.5f, 3.6f}},  {art::Cloud(), {-2.8f, 3.9f}},
        {art::Cloud(), {4.2f, 3.3f}},  {art::Hills(), {0, -0.2f}},   {art::Ground(), {0, -4.0f}},
        {art::Tree(), {-8.2f, -0.7f}}, {art::Rock(), {7.6f, -2.3f}},
    };
    const art::Rig* truck = art::FindRig("DumpTruck");
    const art::Rig* crane = art::FindRig("DrillCrane");
    if (truck) objects.emplace_back(art::Assemble(*truck), Vector2{-4.2f, -1.85f});
    // Index 1 needs a rig with at least two poses. A missing rig, or a crane with fewer poses,
    // leaves that machine out of the scene and the sheet is still drawn.
    if (crane && crane->poses.size() > 1)
        objects.emplace_back(art::Assemble(*crane, &crane->poses[1]), Vector2{2.5f, -1.85f});
    return objects;
}

// Methods take positions and sizes in final sheet pixels and multiply by kSupersample only when
// handing them to the renderer. A new method must do the same, or its drawing lands at half the
// size and offset. The struct only borrows the target and the text renderer, so both must outlive
// it.
struct Sheet {
    backends::sdl::OffscreenTarget& target;
    backends::sdl::TextRenderer& text;

    void Card(float x, float y, float w, float h) {
        Sprite card;
        card.RoundedRect({0, 0}, {w, h}, 14, engine::Color::white())
            .Outline(1.5f, art::palette::GreyLight);
        // Stretching without keeping the aspect makes the card fill its box exactly, whatever its
        // bounds come to.
        Fit(card, x, y, w, h, false);
    }
    // Draws `s` centred in the box, as large as fits (pixel box in sheet units).
    void Fit(const Sprite& s, float x, float y, float w, float h, bool keepAspect = true) {
        engine::Rect b = s.bounds();
        // A sprite with no area draws nothing; this also keeps the divisions below from dividing
        // by zero.
        if (b.width <= 0 || b.height <= 0) return;
        float k = kSupersample;
        // The tighter side decides the scale. A 2 x 1 sprite in a 100 x 100 box gets min(50, 100)
        // = 50, becomes 100 x 50 and is centred with 25 pixels above and below.
        float scale = std::min(w / b.width, h / b.height);
        float dw = keepAspect ? b.width * scale : w, dh = keepAspect ? b.height * scale : h;
        Affine2D t = Affine2D::BoundsToPixelRect(b, (x + (w - dw) / 2) * k, (y + (h - dh) / 2) * k,
                                                 dw * k, dh * k);
        backends::sdl::DrawMesh(target.renderer(), s.Tessellate(), t);
    }
    void Scene(float x, float y, float w, float h) {
        float k = kSupersample;
        SDL_Rect clip{static_cast<int>(x * k), static_cast<int>(y * k), static_cast<int>(w * k),
                      static_cast<int>(h * k)};
        // Scenery may reach past the view, so drawing is confined to its rectangle.
        SDL_RenderSetClipRect(target.renderer(), &clip);
        Affine2D view =
            Affine2D::WorldToPixels({0, 0}, 5, static_cast<int>(w * k), static_cast<int>(h * k));
        // The view is first built for a viewport starting at the origin, then shifted to its place
        // on the sheet. The shift stands on the left so that it applies last, in pixels and not in
        // world units.
        view = Affine2D::TRS({x * k, y * k}, 0) * view;
        for (const auto& [sprite, pos] : SceneObjects())
            backends::sdl::DrawMesh(target.renderer(), sprite.Tessellate(),
                                    view * Affine2D::TRS(pos, 0));
        // A null rectangle turns clipping off again; without this the cards and labels drawn
        // afterwards would be cut to the scene's area.
        SDL_RenderSetClipRect(target.renderer(), nullptr);
    }
    void Label(const std::string& name, float cx, float y, int size = 17) {
        text.Draw(name, {cx * kSupersample, y * kSupersample},
                  {size * kSupersample, engine::Color::Hex(0x3a3348), backends::sdl::HAlign::Center,
                   backends::sdl::VAlign::Middle});
    }
    // The progress bar as the UI shows it: the fill image in its part of the frame's rect.
    void ProgressCell(float fill, float x, float y, float w, float h) {
        Card(x + 6, y + 6, w - 12, h - 12);
        const float k = kSupersample;
        // The inner rectangle is in fractions of the frame's width and height, with y counted from
        // the bottom edge.
        engine::Rect fb = art::ProgressBarFrame().bounds(), inner = art::ProgressFillRect();
        float bw = w - 2 * kMargin - 40, bh = bw * fb.height / fb.width;
        float bx = x + (w - bw) / 2, by = y + (h - kLabelH - bh) / 2;
        backends::sdl::DrawMesh(target.renderer(), art::ProgressBarFrame().Tessellate(),
                                Affine2D::BoundsToPixelRect(fb, bx * k, by * k, bw * k, bh * k));
        float fx = bx + inner.x * bw, fw = inner.width * bw, fh = inner.height * bh;
        // Flips the bottom-up fraction to the sheet's top-down pixels. With bh = 100, inner.y =
        // 0.2 and inner.height = 0.5, fh is 50 and the fill starts 100 - (20 + 50) = 30 pixels
        // below the frame's top.
        float fy = by + bh - (inner.y * bh + fh);
        backends::sdl::DrawMeshFilled(target.renderer(), art::ProgressBarFill().Tessellate(),
                                      Affine2D::BoundsToPixelRect(art::ProgressBarFill().bounds(),
                                                                  fx * k, fy * k, fw * k, fh * k),
                                      engine::Color::white(), fill);
        // The caption is fixed text and does not follow `fill`, so it has to be changed together
        // with the value main passes.
        Label("progress bar, 60%", x + w / 2, y + h - kLabelH / 2 - 8);
    }
    void Cell(const Sprite& s, const std::string& label, float x, float y, float w, float h) {
        Card(x + 6, y + 6, w - 12, h - 12);
        // The picture's box ends at y + h - 42 and the label is centred at y + h - 26, which keeps
        // the two apart. A 400 x 300 cell leaves 360 x 240 for the picture.
        Fit(s, x + kMargin + 6, y + kMargin + 4, w - 2 * kMargin - 12, h - kLabelH - kMargin - 10);
        Label(label, x + w / 2, y + h - kLabelH / 2 - 8);
    }
};

// Expects `big` to hold tightly packed rows of four bytes per pixel, w * k by h * k pixels. Each
// output channel is the mean of its k x k block, rounded down: 255, 255, 0, 0 gives 510 / 4 = 127.
backends::sdl::Image Downsample(const std::vector<std::uint8_t>& big, int w, int h) {
    backends::sdl::Image img{w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 4)};
    const int k = kSupersample, bigW = w * k;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < k; ++dy)
                    for (int dx = 0; dx < k; ++dx)
                        sum += big[(static_cast<size_t>(y * k + dy) * bigW + x * k + dx) * 4 + c];
                img.rgba[(static_cast<size_t>(y) * w + x) * 4 + c] =
                    static_cast<std::uint8_t>(sum / (k * k));
            }
    return img;
}

}  // namespace

// Exits with 2 on a wrong argument count, 1 when the target cannot be made or the PNG cannot be
// written, and 0 once the picture is on disk.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    using namespace art;
    // Every machine in every pose it has (at rest when it has none).
    std::vector<std::pair<Sprite, std::string>> machines;
    for (const Rig& rig : AllRigs()) {
        if (rig.poses.empty()) machines.emplace_back(Assemble(rig), std::string(rig.name));
        for (const Pose& pose : rig.poses)
            machines.emplace_back(Assemble(rig, &pose),
                                  std::string(rig.name) + ", " + std::string(pose.name));
    }
    Sprite gaugeWithNeedle("Gauge");
    gaugeWithNeedle.Append(FuelGauge()).Append(GaugeNeedle(), {}, 35);
    machines.emplace_back(gaugeWithNeedle, "gauge + needle");

    const std::vector<std::string>& names = AllNames();
    // Rounds up to whole rows, with one extra cell for the progress bar: 8 machines need (8 + 1 +
    // 3) / 4 = 3 rows.
    int bigRows = (static_cast<int>(machines.size()) + 1 + kBigColumns - 1) / kBigColumns;
    int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
    // The title strip takes 60 and the bottom margin 20. These terms must match the steps by which
    // `y` advances below, or the last rows fall off the sheet.
    int height = 60 + kSceneH + bigRows * kBigCellH + rows * kCellH + 20;

    backends::sdl::OffscreenTarget target(kWidth * kSupersample, height * kSupersample);
    if (!target.valid()) return 1;
    target.Clear(engine::Color::Hex(0xf3efe6));
    // Draws through the target's renderer, so it is declared after the target and destroyed before
    // it.
    backends::sdl::TextRenderer text(target.renderer());
    Sheet sheet{target, text};

    sheet.Label("Bricklane Haulers - sprite gallery", kWidth / 2.f, 30, 26);
    float y = 60;
    // A 16:9 view 340 high, about 604 wide; the 20 taken off the height remain as a gap above the
    // machines.
    float sceneW = (kSceneH - 20) * 16.f / 9.f;
    sheet.Scene((kWidth - sceneW) / 2, y, sceneW, kSceneH - 20);
    y += kSceneH;
    for (size_t i = 0; i < machines.size(); ++i) {
        float x = static_cast<float>(i % kBigColumns) * kBigCellW;
        float cy = y + static_cast<float>(i / kBigColumns) * kBigCellH;
        sheet.Cell(machines[i].first, machines[i].second, x, cy, kBigCellW, kBigCellH);
    }
    // The progress bar takes the cell right after the last machine, the one the extra 1 in bigRows
    // makes room for. With 8 machines it is column 0 of the third row.
    size_t last = machines.size();
    sheet.ProgressCell(0.6f, static_cast<float>(last % kBigColumns) * kBigCellW,
                       y + static_cast<float>(last / kBigColumns) * kBigCellH, kBigCellW,
                       kBigCellH);
    y += static_cast<float>(bigRows * kBigCellH);
    for (size_t i = 0; i < names.size(); ++i) {
        float x = static_cast<float>(i % kColumns) * kCellW;
        float cy = y + static_cast<float>(i / kColumns) * kCellH;
        sheet.Cell(Get(names[i]), names[i], x, cy, kCellW, kCellH);
    }

    // Pixels are read back only after everything is drawn; the height passed is the final one,
    // half the target's.
    backends::sdl::Image image = Downsample(target.ReadPixels(), kWidth, height);
    if (!backends::sdl::WritePng(argv[1], image)) return 1;
    // The count covers the named sprites only, not the assembled machines or the progress bar.
    std::printf("wrote %s (%d sprites, %dx%d)\n", argv[1], static_cast<int>(names.size()), kWidth,
                height);
    return 0;
}
