#pragma once

#include <QColor>
#include <QFrame>

namespace zumiro::ui {

namespace colour {
inline constexpr QColor text{0x1C, 0x27, 0x35};
inline constexpr QColor muted{0x5D, 0x6B, 0x7C};
inline constexpr QColor window{0xF3, 0xF6, 0xFA};
inline constexpr QColor footer{0xE6, 0xEC, 0xF4};
inline constexpr QColor line{0xC3, 0xCE, 0xDC};
inline constexpr QColor white{0xFF, 0xFF, 0xFF};
inline constexpr QColor navy{0x17, 0x3A, 0x66};
inline constexpr QColor blue{0x22, 0x66, 0xB8};
inline constexpr QColor green{0x1E, 0x7F, 0x4B};
inline constexpr QColor amber{0xB2, 0x6E, 0x0A};
inline constexpr QColor red{0xC2, 0x32, 0x2E};
inline constexpr QColor maroon{0x80, 0x00, 0x00};
// Backgrounds.
inline constexpr QColor paleBlue{0xDF, 0xEC, 0xFB};
inline constexpr QColor paleGreen{0xDF, 0xF3, 0xE4};
inline constexpr QColor paleYellow{0xFF, 0xF6, 0xC8};
inline constexpr QColor paleRed{0xFC, 0xE2, 0xE0};
} // namespace colour

/// How a label, an edit or a grid cell stands out. What is left unset stays as usual.
struct Look {
    QColor text;
    QColor background;
    bool bold = false;
    int pixels = 0; ///< the height of the letters; the usual is 13
};

void setLook(QWidget* control, const Look& look);

/// `ui::styled(ui::label("Total", "0"), {.text = ui::colour::maroon, .bold = true})`
template <class Control>
Control* styled(Control* control, const Look& look)
{
    setLook(control, look);
    return control;
}

/// A panel painted with a gradient from left to right.
class Band : public QFrame {
public:
    explicit Band(QColor left = colour::navy, QColor right = colour::blue) : left_(left), right_(right) {}

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor left_;
    QColor right_;
};

/// Sets the style, the palette and the font of the whole program.
void applyLook();

} // namespace zumiro::ui
