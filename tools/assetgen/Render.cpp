/*
 * Turns pictures into Cairo surfaces, singly or on several threads. Each render makes its own
 * canvas, context and pencil, so workers share just the picture list, a counter and the result
 * vector. Seeding from the picture's name keeps the random strokes independent of thread and
 * order.
 */
#include "Render.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "Pencil.h"

namespace assetgen {

Surface render(const Picture& picture) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height));
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    const Placement& pl = picture.placement;
    // Design coordinates, y up, with the placement's design point on the anchor.
    cairo_translate(cr, pl.anchor.x * picture.width - pl.designPoint.x,
                    picture.height - pl.anchor.y * picture.height + pl.designPoint.y);
    // Negative y scale turns design y upwards: with design point (1030, 360) centred on 150 by
    // 124, that point lands on pixel (75, 62).
    cairo_scale(cr, 1, -1);
    Pencil pencil(cr, Rng::seedFromName(picture.name));
    if (picture.draw) picture.draw(pencil);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

std::vector<Surface> renderAll(const std::vector<const Picture*>& pictures) {
    std::vector<Surface> out(pictures.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        // The atomic increment gives each index to one worker, so writes to the results need no
        // lock.
        for (size_t i = next++; i < pictures.size(); i = next++)
            out[i] = render(*pictures[i]);
    };
    // hardware_concurrency may return 0, which becomes one worker.
    unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < count; ++t)
        threads.emplace_back(worker);
    for (auto& t : threads)
        t.join();
    return out;
}

}  // namespace assetgen
