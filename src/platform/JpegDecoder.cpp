/*
 * Decodes a JPEG held in memory into an RGB888 QImage with libjpeg. Empty input or any libjpeg
 * error gives a null image. The error manager swaps libjpeg's fatal exit for a longjmp back into
 * decode, and warning output is dropped.
 */
#include "JpegDecoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// The libjpeg error manager must stay the first member: onError casts the err pointer back to
// ErrorManager to reach the jump buffer.
struct ErrorManager
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->jump, 1);
}

void onMessage(j_common_ptr)
{
    // Warnings about slightly damaged data are not worth a console line.
}

} // namespace

namespace JpegDecoder {

QImage decode(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    jpeg_decompress_struct info {};
    ErrorManager errors {};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.output_message = onMessage;
    // volatile: the image must survive the longjmp back into this frame.
    QImage *volatile image = new QImage;
    // setjmp returns nonzero only when onError jumps here. That path frees the decompressor and
    // the heap image, then returns a null image.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        delete image;
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // RGB output gives three bytes a pixel, the row layout of Format_RGB888.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    *image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        // Each call decodes one row straight into the image's own scanline.
        JSAMPROW row = image->scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    QImage result = std::move(*image);
    delete image;
    return result;
}

} // namespace JpegDecoder
