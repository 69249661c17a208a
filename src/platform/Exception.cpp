#include "Exception.h"

EConvertError::EConvertError(const QString &text)
    : Exception(QStringLiteral("'%1' is not a valid integer value").arg(text))
{ }
