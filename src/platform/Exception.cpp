/*
 * Builds conversion errors: a fixed message quoting the bad text, or, through withMessage and its
 * private tag, the caller's whole message.
 */
#include "Exception.h"

EConvertError::EConvertError(const QString &text)
    : Exception(QStringLiteral("'%1' is not a valid integer value").arg(text))
{ }

EConvertError::EConvertError(WholeMessage, const QString &message)
    : Exception(message)
{ }

EConvertError EConvertError::withMessage(const QString &message)
{
    return EConvertError(WholeMessage {}, message);
}
