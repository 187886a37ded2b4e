#pragma once

// The game's icon for desktop menus and software centres: an ace of spades in front of an ace of
// hearts. Every size is drawn on its own pixel grid rather than scaled from another size, so the
// card edges stay sharp and the small sizes drop what would only blur.

#include <QImage>
#include <array>
#include <filesystem>

// The sizes an icon theme's hicolor folders take, in pixels.
inline constexpr std::array<int, 6> kDesktopIconSizes{16, 32, 48, 64, 128, 256};

// The icon at size x size pixels on a transparent ground. Below 32 pixels the spade card stands
// alone; from 64 pixels both cards carry an "A" in their corner.
QImage drawDesktopIcon(int size);

// Writes every size of kDesktopIconSizes as hicolor/<size>x<size>/apps/kelvory-poker.png under
// folder, the layout of an icon theme. Throws std::runtime_error when a file cannot be written.
void writeDesktopIcons(const std::filesystem::path& folder);
