/*
 * Reads a PNG through FreeImage into rows from the top, or gives an empty picture if it cannot be
 * loaded or is not 24 bits deep.
 */
#include "support/Picture.h"

#include <FreeImage.h>

#include <memory>

Picture Picture::load(const std::string& path) {
    const std::unique_ptr<FIBITMAP, decltype(&FreeImage_Unload)> owner(
        FreeImage_Load(FIF_PNG, path.c_str()), FreeImage_Unload);
    FIBITMAP* bitmap = owner.get();
    if (!bitmap || FreeImage_GetBPP(bitmap) != 24) return {};

    const int rows = FreeImage_GetHeight(bitmap);
    return of(FreeImage_GetWidth(bitmap), rows, [&](int x, int y) {
        const BYTE* pixel = FreeImage_GetScanLine(bitmap, rows - 1 - y) + 3 * x;
        return pixel[FI_RGBA_RED] << 16 | pixel[FI_RGBA_GREEN] << 8 | pixel[FI_RGBA_BLUE];
    });
}
