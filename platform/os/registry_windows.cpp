/*
 * Reads or writes one string value per call under the edition's machine-wide key, and closes the
 * key again each time. Both directions use the same 32-bit view, so a value is found where it was
 * written.
 */
#include "platform/base/error.h"
#include "platform/os/registry.h"
#include "platform/os/win32.h"

#include <QScopeGuard>

namespace zumiro::os {
namespace {

/// The earlier editions are 32-bit programs, and their keys are read here too.
constexpr REGSAM view = KEY_WOW64_32KEY;

QString keyOf(int edition)
{
    return QString("Software\\Corvanta\\%1").arg(edition);
}

} // namespace

QString CitesteReg(int edition, const QString& name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, wide(keyOf(edition)), 0, KEY_QUERY_VALUE | view, &key) !=
        ERROR_SUCCESS)
        return {};
    const QScopeGuard close([&] { RegCloseKey(key); });

    // Room for 32768 characters, which is 65536 bytes with the two-byte wchar_t of Windows. A
    // longer value makes RegGetValueW fail and reads as empty.
    constexpr std::size_t longestPath = 32'768;
    std::vector<wchar_t> text(longestPath);
    auto bytes = DWORD(text.size() * sizeof(wchar_t));
    if (RegGetValueW(key, nullptr, wide(name), RRF_RT_REG_SZ, nullptr, text.data(), &bytes) != ERROR_SUCCESS)
        return {};
    // RegGetValueW ends the string with a null even when the stored data lacks one, so no length
    // is needed here.
    return QString::fromWCharArray(text.data());
}

// A missing value reads as empty, so writing an empty text over it changes nothing and does not
// create the key.
void ScrieReg(int edition, const QString& name, const QString& value)
{
    // A clerk without the right to write the key may still save settings that leave it as it is.
    if (CitesteReg(edition, name) == value)
        return;

    HKEY key = nullptr;
    LSTATUS status = RegCreateKeyExW(HKEY_LOCAL_MACHINE, wide(keyOf(edition)), 0, nullptr, 0,
                                     KEY_SET_VALUE | view, nullptr, &key, nullptr);
    if (status == ERROR_SUCCESS) {
        // The size is in bytes and counts the terminating null: "abc" gives (3 + 1) * 2 = 8.
        status = RegSetValueExW(key, wide(name), 0, REG_SZ, reinterpret_cast<const BYTE*>(wide(value)),
                                DWORD((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
    }
    if (status != ERROR_SUCCESS) {
        throw Error(QString("Valoarea %1 nu poate fi scrisa in registrul Windows: %2!%3")
                        .arg(name, reasonOf(status),
                             status == ERROR_ACCESS_DENIED ? " Porniti programul ca administrator." : ""));
    }
}

} // namespace zumiro::os
