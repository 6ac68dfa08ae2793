#pragma once

#include <QString>

namespace zumiro::xls {

/// The look of a cell. The numbers of the enumerations are those of the file format.
struct Style {
    enum class Across { General, Left, Center, Right, Justify = 5 };
    enum class Down { Top, Middle, Bottom };
    /// What becomes of a content wider than its cell.
    enum class Fit { Overflow, Wrap, Shrink };

    QString font = QStringLiteral("Arial");
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool purple = false;
    bool shaded = false;
    bool vertical = false;
    Across across = Across::General;
    Down down = Down::Middle;
    Fit fit = Fit::Overflow;
    /// The ruled sides, among "lrtb".
    QString borders;
    /// The number format; empty for the general one.
    QString format;
};

inline constexpr QStringView dateFormat = u"dd\\.mm\\.yyyy";

/// From words such as "cell money bold", the later over the earlier. An unknown word is an Error.
Style parseStyle(const QString& words);

} // namespace zumiro::xls
