#pragma once

// For the *_windows.cpp files alone.

#include <QDir>
#include <QString>

#include <qt_windows.h>

namespace zumiro::os {

/// Valid as long as the text is.
inline const wchar_t* wide(const QString& text)
{
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

inline std::wstring nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

/// Why a call failed, in Romanian where we know the code.
QString reasonOf(DWORD error);

} // namespace zumiro::os
