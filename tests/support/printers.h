#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <gmock/gmock.h>

// How GoogleTest shows Qt's values in a failure.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

inline void PrintTo(const QDate& date, std::ostream* out)
{
    *out << date.toString(Qt::ISODate).toStdString();
}

/// EXPECT_THAT([&] { ... }, FailsWith("part of the message"));
inline auto FailsWith(const std::string& part)
{
    return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(part));
}
