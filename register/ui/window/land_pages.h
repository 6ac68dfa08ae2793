#pragma once

#include "register/ui/window/typed_page.h"

namespace zumiro {

/// The land outside the built-up area.
class ExtravilanPage : public RowPage<Pag1> {
public:
    explicit ExtravilanPage(Desktop& desktop);

private:
    void load(const Gospodar& taxpayer) override;

    std::vector<QLabel*> TEZR;
};

/// The yards and the other land inside it.
class IntravilanPage : public RowPage<Pag4> {
public:
    explicit IntravilanPage(Desktop& desktop);

private:
    void load(const Gospodar& taxpayer) override;

    std::vector<QLabel*> TICCZR;
    std::vector<QLabel*> TIZR;
};

} // namespace zumiro
