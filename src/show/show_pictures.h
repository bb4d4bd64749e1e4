// File names of the pictures whose names the show chooses itself: the six
// credit images (overlays 30 and 31) and the six greeting logos (overlays
// 50..55). The show names them when it creates its overlays and the content
// generator writes files of exactly these names; the texture cache keys on
// the exact string, so both sides include this one list.
#pragma once

// Credit images 1..6 in the order the show shows them. They carry alpha, so
// their names start with "rgba_" and each has an "_alphamap" beside it.
inline constexpr const char* const VX_CREDIT_IMAGES[6] = {
    "rgba_vexnev1.bmp", "rgba_vexnev2.bmp", "rgba_vexnev3.bmp",
    "rgba_vexnev4.bmp", "rgba_vexnev5.bmp", "rgba_vexnev6.bmp",
};

// Greeting logos 1..6: the textures of overlays 50..55 in that order.
inline constexpr const char* const VX_GREETING_LOGOS[6] = {
    "vexudv1.tga", "vexudv2.tga", "vexudv3.tga", "vexudv4.tga", "vexudv5.tga", "vexudv6.tga",
};
