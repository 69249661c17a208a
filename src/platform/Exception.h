// Exceptions of the program: the general error whose message the application
// shows, and the conversion error raised by text-to-integer conversion.
#pragma once

#include <QString>

#include <exception>

class Exception : public std::exception
{
public:
    explicit Exception(QString message)
        : m_message(std::move(message))
        , m_utf8(m_message.toUtf8())
    { }

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// Raised when a text is not a valid integer (the message names the text), or
// does not convert for another reason that the message gives.
class EConvertError : public Exception
{
public:
    explicit EConvertError(const QString &text);
    static EConvertError withMessage(const QString &message);

private:
    struct WholeMessage
    {
    };
    EConvertError(WholeMessage, const QString &message);
};
