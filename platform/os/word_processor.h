#pragma once

#include <QString>

#include <chrono>
#include <optional>

namespace zumiro::os {

/// Has LibreOffice write a PDF beside the document, and gives its path. Nothing when LibreOffice is
/// not installed, fails or takes longer than the limit.
std::optional<QString> convertToPdf(const QString& path,
                                    std::chrono::milliseconds limit = std::chrono::seconds(60));

} // namespace zumiro::os
