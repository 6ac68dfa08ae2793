/*
 * Sets up what the whole program shares: its name, look and icon, and Romanian words for the texts
 * that Qt itself shows. Qt asks the installed translator for a text by its English source, and one
 * that the table lacks stays in English. Events are delivered through notify(), where an exception
 * that escapes a handler is reported, so that the event loop goes on.
 */
#include "core/ui/kit/application.h"

#include "core/rules/edition.h"
#include "core/ui/kit/handlers.h"
#include "core/ui/kit/icons.h"
#include "core/ui/kit/look.h"

#include <QTranslator>

namespace zumiro {

namespace {

/// The texts of Qt's own edit menu, file choosers and message boxes, which come in English otherwise:
/// Qt's translations are files that a program of one file does not carry. The print dialog is ours.
class StockTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    // QTranslator calls itself empty while it has no translation file loaded, and
    // installTranslator() then reports failure and announces no change of language. The texts here
    // are in the code, so the answer must be false.
    bool isEmpty() const override { return false; }
    // Only the English source decides: the context, the disambiguation and the plural count are
    // ignored, so a text has one translation wherever Qt uses it. The match is exact, with "&" and
    // line breaks included, which is why "Delete" and "&Delete" are separate entries.
    QString translate(const char*, const char* english, const char*, int) const override
    {
        static const std::map<std::string_view, const char*> romanian = {
            {"&Undo", "&Anuleaza"},
            {"&Redo", "&Refa"},
            {"Cu&t", "&Decupeaza"},
            {"&Copy", "&Copiaza"},
            {"&Paste", "&Lipeste"},
            {"Delete", "Sterge"},
            {"Select All", "Selecteaza tot"},
            {"&Select All", "&Selecteaza tot"},
            {"&Step up", "&Mareste"},
            {"Step &down", "M&icsoreaza"},
            {"&Open", "&Deschide"},
            {"&Save", "&Salveaza"},
            {"&Choose", "&Alege"},
            {"Cancel", "Renunt"},
            {"&Cancel", "&Renunt"},
            {"&Yes", "&DA"},
            {"&No", "&NU"},
            {"Look in:", "Cauta in:"},
            {"File &name:", "&Fisier:"},
            {"Directory:", "Director:"},
            {"Directories", "Directoare"},
            {"Files of type:", "Tipul:"},
            {"Name", "Nume"},
            {"Size", "Marime"},
            {"Type", "Tip"},
            {"Date Modified", "Modificat la"},
            {"Kind", "Tip"},
            {"%1 already exists.\nDo you want to replace it?", "%1 exista deja.\nDoriti sa il inlocuiti?"},
            {"Open", "Deschide"},
            {"Save As", "Salveaza ca"},
            {"Find Directory", "Alegeti directorul"},
            {"Back", "Inapoi"},
            {"Go back", "Inapoi"},
            {"Forward", "Inainte"},
            {"Go forward", "Inainte"},
            {"Parent Directory", "Directorul de deasupra"},
            {"Go to the parent directory", "La directorul de deasupra"},
            {"Create New Folder", "Director nou"},
            {"Create a New Folder", "Face un director nou"},
            {"List View", "Lista"},
            {"Change to list view mode", "Arata fisierele ca lista"},
            {"Detail View", "Detalii"},
            {"Change to detail view mode", "Arata fisierele cu detalii"},
            {"Sidebar", "Locuri"},
            {"List of places and bookmarks", "Locuri si directoare retinute"},
            {"Files", "Fisiere"},
            {"Recent Places", "Locuri recente"},
            {"Remove", "Scoate"},
            {"&Rename", "&Redenumeste"},
            {"&Delete", "&Sterge"},
            {"Show &hidden files", "Arata fisierele &ascunse"},
            {"&New Folder", "Director &nou"},
            {"New Folder", "Director nou"},
            {"Show ", "Arata "},
            {"All files (*)", "Toate fisierele (*)"},
            {"Computer", "Calculator"},
            {"My Computer", "Calculator"},
            {"Folder", "Director"},
            {"File Folder", "Director"},
            {"File", "Fisier"},
            {"Drive", "Disc"},
            {"Shortcut", "Scurtatura"},
            {"Alias", "Scurtatura"},
            {"Unknown", "Necunoscut"},
            {"Are you sure you want to delete '%1'?", "Sigur stergeti '%1'?"},
            {"'%1' is write protected.\nDo you want to delete it anyway?",
             "'%1' este protejat la scriere.\nIl stergeti totusi?"},
            {"Could not delete directory.", "Directorul nu poate fi sters."},
            {"%1\nDirectory not found.\nPlease verify the correct directory name was given.",
             "%1\nDirectorul nu exista.\nVerificati numele scris."},
            {"%1\nFile not found.\nPlease verify the correct file name was given.",
             "%1\nFisierul nu exista.\nVerificati numele scris."},
            {"OK", "OK"},
            {"&OK", "&OK"},
        };
        const auto found = romanian.find(english);
        // A null string tells Qt that there is no translation here; it then asks any other
        // translator and at last shows the English text.
        return found == romanian.end() ? QString() : found->second;
    }
};

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(programTitle());
    // Closing or hiding the last window does not end the event loop; the program has to quit by an
    // explicit call.
    setQuitOnLastWindowClosed(false);
    // The application is the parent of the translator and deletes it, so nothing else may.
    installTranslator(new StockTexts(this));
    ui::applyLook();
    setWindowIcon(ui::programIcon());
}

// Qt's event loop is not made to have exceptions thrown through it, so they are stopped here,
// around the delivery of a single event. With nested delivery the innermost call catches, and the
// outer event carries on.
bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Must stay inside the catch block, where the exception is still the current one.
        ui::reportFailure();
        // The event counts as handled, although its handler broke off midway.
        return true;
    }
}

} // namespace zumiro
