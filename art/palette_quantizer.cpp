/*
 * Reduces an image to at most 256 palette entries. The histogram counts each distinct opaque
 * colour. When there are more, median cut keeps splitting the group with the highest
 * pixels-times-spread priority, then takes each group's most frequent colour. Groups are index
 * ranges into one shared colour list, so each split reorders only its own range.
 */
#include "art/palette_quantizer.h"

#include <QList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace {

constexpr size_t kMaxColours = 256;

struct ColourCount {
    QRgb colour;
    uint64_t count;
};

int channel(QRgb colour, int index) {
    switch (index) {
        case 0:
            return qRed(colour);
        case 1:
            return qGreen(colour);
        default:
            return qBlue(colour);
    }
}

// A group of colours: a range of the shared colour list.
struct Box {
    size_t begin;
    size_t end;
    int widestChannel = 0;
    uint64_t priority = 0;  // pixels times the widest spread; 0 when the box cannot be split
};

// Takes the per-channel minimum and maximum and the pixel total over [begin, end). Ties for the
// widest channel go to red, then green. A range of one colour gets priority 0 and is never split.
Box measure(std::span<const ColourCount> colours, size_t begin, size_t end) {
    Box box{begin, end};
    std::array<int, 3> low{255, 255, 255};
    std::array<int, 3> high{0, 0, 0};
    uint64_t pixels = 0;
    for (size_t i = begin; i < end; ++i) {
        for (int c = 0; c < 3; ++c) {
            low[c] = std::min(low[c], channel(colours[i].colour, c));
            high[c] = std::max(high[c], channel(colours[i].colour, c));
        }
        pixels += colours[i].count;
    }
    int spread = 0;
    for (int c = 0; c < 3; ++c) {
        if (high[c] - low[c] > spread) {
            spread = high[c] - low[c];
            box.widestChannel = c;
        }
    }
    box.priority = end - begin > 1 ? pixels * uint64_t(spread) : 0;
    return box;
}

// Splits the box at the pixel-weighted median of its widest channel.
std::pair<Box, Box> split(std::vector<ColourCount>& colours, const Box& box) {
    const auto first = colours.begin() + std::ptrdiff_t(box.begin);
    const auto last = colours.begin() + std::ptrdiff_t(box.end);
    const int c = box.widestChannel;
    std::sort(first, last, [c](const ColourCount& a, const ColourCount& b) {
        const int ca = channel(a.colour, c);
        const int cb = channel(b.colour, c);
        // Ties on the channel fall back to the whole colour value, so the order, and with it the
        // palette, does not depend on how the sort treats equal keys.
        return ca != cb ? ca < cb : a.colour < b.colour;
    });
    uint64_t total = 0;
    for (auto it = first; it != last; ++it)
        total += it->count;
    uint64_t running = 0;
    // The cut falls after the first entry where the running count reaches half the total, but
    // never after the last entry, so both halves keep a colour. Example: counts 1, 1, 8 give 2·1
    // and 2·2 against 10, so the halves hold two colours and one.
    size_t middle = box.begin + 1;
    for (size_t i = box.begin; i + 1 < box.end; ++i) {
        running += colours[i].count;
        middle = i + 1;
        if (2 * running >= total)
            break;
    }
    return {measure(colours, box.begin, middle), measure(colours, middle, box.end)};
}

// The picture's colours in increasing order, each with the number of pixels it covers.
std::vector<ColourCount> histogram(const QImage& image) {
    std::vector<QRgb> pixels;
    pixels.reserve(size_t(image.width()) * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        // Format_RGB32 scan lines hold one QRgb per pixel, and the alpha byte is forced full so a
        // colour always counts as one entry.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(line[x] | 0xff000000u);
    }
    std::sort(pixels.begin(), pixels.end());
    std::vector<ColourCount> colours;
    for (const QRgb pixel : pixels) {
        if (colours.empty() || colours.back().colour != pixel)
            colours.push_back({pixel, 0});
        ++colours.back().count;
    }
    return colours;
}

QList<QRgb> medianCutPalette(std::vector<ColourCount>& colours) {
    std::vector<Box> boxes{measure(colours, 0, colours.size())};
    while (boxes.size() < kMaxColours) {
        const auto widest =
            std::max_element(boxes.begin(), boxes.end(),
                             [](const Box& a, const Box& b) { return a.priority < b.priority; });
        // Stops at 256 groups or when every group is a single colour. The split group is replaced
        // by its lower half, and the upper half is appended.
        if (widest->priority == 0)
            break;
        const auto [low, high] = split(colours, *widest);
        *widest = low;
        boxes.push_back(high);
    }
    QList<QRgb> palette;
    for (const Box& box : boxes) {
        const auto first = colours.begin() + std::ptrdiff_t(box.begin);
        const auto last = colours.begin() + std::ptrdiff_t(box.end);
        const auto mostFrequent =
            std::max_element(first, last, [](const ColourCount& a, const ColourCount& b) {
                // Among equally frequent colours the smaller value wins, since a larger colour
                // compares as less here.
                return a.count != b.count ? a.count < b.count : a.colour > b.colour;
            });
        palette.append(mostFrequent->colour);
    }
    // Sorted so that the palette order depends only on the colours chosen.
    std::sort(palette.begin(), palette.end());
    return palette;
}

}  // namespace

QImage toIndexed256(const QImage& image) {
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    std::vector<ColourCount> colours = histogram(opaque);
    QList<QRgb> palette;
    // With at most 256 colours the palette is the histogram itself, so every pixel keeps its exact
    // colour.
    if (colours.size() <= kMaxColours) {
        for (const ColourCount& entry : colours)
            palette.append(entry.colour);
    } else {
        palette = medianCutPalette(colours);
    }
    return opaque.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}
