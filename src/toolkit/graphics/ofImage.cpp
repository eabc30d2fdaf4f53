/*
 * Copies pixels from the window into memory and writes them out through FreeImage. Saving picks a
 * format, builds a bitmap from the packed rows and encodes it in memory; only a finished encoding
 * reaches io::replaceFile, so a failed one leaves the old file untouched.
 */
#include "toolkit/graphics/ofImage.h"

#include <FreeImage.h>

#include <memory>

#include "toolkit/graphics/Drawing.h"
#include "toolkit/io/Files.h"
#include "toolkit/io/Log.h"

// As a shared library, FreeImage starts and stops with the process.
namespace {

constexpr std::size_t kPixelBytes = 3;

using Bitmap = std::unique_ptr<FIBITMAP, decltype(&FreeImage_Unload)>;
using Memory = std::unique_ptr<FIMEMORY, decltype(&FreeImage_CloseMemory)>;

FREE_IMAGE_FORMAT formatFor(const std::string& path) {
    FREE_IMAGE_FORMAT format = FIF_UNKNOWN;
    // The content outranks the name: a PNG stored as shot.jpg is replaced by a PNG. FreeImage
    // reads these bytes in place, so they must outlive the memory stream.
    if (auto old = io::readFile(path); old && !old->empty()) {
        const Memory memory(FreeImage_OpenMemory(reinterpret_cast<BYTE*>(old->data()), old->size()),
                            FreeImage_CloseMemory);
        format = FreeImage_GetFileTypeFromMemory(memory.get());
    }
    return format != FIF_UNKNOWN ? format : FreeImage_GetFIFFromFilename(path.c_str());
}

// FreeImage counts rows from the bottom, and has its own order of the colours.
Bitmap toBitmap(const std::uint8_t* source, int width, int height) {
    Bitmap bitmap(FreeImage_Allocate(width, height, 8 * kPixelBytes), FreeImage_Unload);
    // The source starts with the top row, which is the highest scan line: row 2 of 3. After a
    // failed allocation the loop is skipped and the null bitmap goes to the caller.
    for (int row = height - 1; bitmap && row >= 0; --row) {
        BYTE* pixel = FreeImage_GetScanLine(bitmap.get(), row);
        for (int x = 0; x < width; ++x, pixel += kPixelBytes, source += kPixelBytes) {
            pixel[FI_RGBA_RED] = source[0];
            pixel[FI_RGBA_GREEN] = source[1];
            pixel[FI_RGBA_BLUE] = source[2];
        }
    }
    return bitmap;
}

}  // namespace

void ofImage::grabScreen(int x, int y, int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    // Starting with a std::size_t keeps the whole product out of int.
    pixels.resize(kPixelBytes * width * height);
    graphics::readPixels(x, y, width, height, pixels.data());
}

void ofImage::saveImage(const std::string& name) const {
    const std::string path = io::dataPath(name);
    const FREE_IMAGE_FORMAT format = formatFor(path);
    const Bitmap bitmap = toBitmap(pixels.data(), width, height);
    const Memory encoded(FreeImage_OpenMemory(), FreeImage_CloseMemory);
    BYTE* bytes = nullptr;
    DWORD size = 0;
    if (!bitmap || !FreeImage_FIFSupportsExportBPP(format, 8 * kPixelBytes) ||
        !FreeImage_SaveToMemory(format, bitmap.get(), encoded.get()) ||
        !FreeImage_AcquireMemory(encoded.get(), &bytes, &size)) {
        io::logError("Cannot write " + path + ": The picture cannot be encoded in that format");
        return;
    }
    // The bytes still belong to the encoded stream, which lives until this function returns.
    io::replaceFile(path, {reinterpret_cast<const char*>(bytes), size});
}
