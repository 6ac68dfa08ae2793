/*
 * Takes one household through a backup and back: one program archives its data as it closes, a
 * second, started empty, restores the archive from the menu and then ends. The restore is first
 * abandoned at the file chooser, which shows where that chooser starts.
 */
#include "core/ui/backup/backup_window.h"
#include "tests/app/program.h"

#include <QDir>
#include <QTimer>

namespace zumiro {
namespace {

TEST(BackupInTheProgram, TheArchiveMadeAtCloseIsRestoredAndTheProgramEnds)
{
    const QTemporaryDir backups;
    {
        test::Program evening;
        evening.settings.set("CaleSalvari", backups.path());
        evening.add(Gospodar{.IDGOS = 1, .NUMEP = "POPA ION"});
        evening.clerk.answer("copie la datele de azi?", Raspuns::Da);
        // Queued, so that the close happens once RuleazaPrincipal is running its event loop.
        QTimer::singleShot(0, [&] { evening.main.close(); });
        evening.main.RuleazaPrincipal();
    }

    test::Program morning;
    const auto restore = [&] {
        morning.clerk.expect<TForm21>([](TForm21& window) { test::click(window, "LoadB"); });
        morning.clerk.answer("Continuam operatiunea?", Raspuns::Da);
    };
    // Where no folder of automatic backups is set, the chooser starts at home.
    restore();
    morning.clerk.pick({});
    morning.click("SalvareRestaurareBazadedate1");
    morning.settings.set("CaleSalvari", backups.path());
    restore();
    // The archive is named after the day, 15.02.2027, with _0 behind it.
    morning.clerk.pick({backups.filePath("15022027_0.zmr")});
    morning.click("SalvareRestaurareBazadedate1");
    EXPECT_EQ(morning.clerk.chooserStarts(), QStringList({QDir::homePath(), backups.path()}));
    EXPECT_THAT(morning.clerk.said(), testing::HasSubstr("Restaurare incheiata cu succes !"));
    EXPECT_FALSE(morning.main.isVisible());
    EXPECT_EQ(morning.all<Gospodar>().at(0).NUMEP, "POPA ION");
}

} // namespace
} // namespace zumiro
