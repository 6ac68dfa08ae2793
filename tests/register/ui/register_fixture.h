#pragma once

#include "register/ui/register_window.h"
#include "tests/support/taxpayers.h"
#include "tests/support/windows.h"

#include <QListWidget>
#include <QStackedWidget>

namespace zumiro::test {

/// A clerk at the register window.
struct AtTheRegister : testing::Test, Office {
    /// The building rates that a start loads where none is set: those of the window's design, 0,
    /// lie outside the legal interval, which each assessment would ask about.
    AtTheRegister()
    {
        for (const QString person : {"PF", "PJ"}) {
            settings.set("CotaCR" + person, "0.1");
            settings.set("CotaCN" + person, "0.4");
        }
    }

    Desktop desktop{session};
    Clerk clerk;

    void work(std::function<void(TGospodarii&)> script)
    {
        clerk.expect<TGospodarii>(std::move(script));
        desktop.window<TGospodarii>().ShowGospodarii();
    }

    /// Clicks the item of the navigation list that contains the text.
    static void goTo(QWidget& window, const QString& item)
    {
        auto& list = find<QListWidget>(window, "ListView1");
        const QRect place = list.visualItemRect(list.findItems(item, Qt::MatchContains).at(0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
        screenshot(window, "TGospodarii-" + shownPage(window));
    }

    static QString shownPage(const QWidget& window)
    {
        return find<QStackedWidget>(window, "PageControl1").currentWidget()->objectName();
    }
};

} // namespace zumiro::test
