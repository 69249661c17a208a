// Decodes JPEG pictures with libjpeg. A damaged picture gives a null image,
// never an exit: libjpeg's own error handler would end the program.
#pragma once

#include <QByteArray>
#include <QImage>

namespace JpegDecoder {

QImage decode(const QByteArray &bytes);

} // namespace JpegDecoder
