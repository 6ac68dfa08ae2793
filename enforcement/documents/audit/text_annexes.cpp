#include "collections/rules/receipt.h"
#include "core/rules/edition.h"
#include "core/rules/taxes.h"
#include "enforcement/documents/audit/audit_reports.h"
#include "enforcement/documents/spreadsheet_text.h"
#include "enforcement/rules/audit/money_annexes.h"
#include "enforcement/store/audit/audit_tables.h"
#include "platform/base/code_page.h"
#include "platform/base/dates.h"
#include "platform/os/file.h"

#include <QRegularExpression>

#include <map>

namespace zumiro {
namespace {

using namespace Qt::StringLiterals;

// The auditors' program knows the columns by these headings, misspellings included.
const QStringList journalHeadings = {"CUI UAT",
                                     "Nr Rol",
                                     "Nume si Prenume/ Denumire",
                                     "CNP/CUI",
                                     "Tip pers",
                                     "Denumire venit",
                                     "Cod venit",
                                     "Incasare/ Restituire",
                                     "Tip document incasare",
                                     "Nr. document plata",
                                     "Data document plata",
                                     "Total incasari/ Restituiri",
                                     "Incasari/ Restituiri Debit Ramasita",
                                     "Incasari/ Restituiri Majorari Ramasita",
                                     "Incasari/ Restituiri Debit Curent",
                                     "Incasari/ Restituiri Majorari Debit Curent",
                                     "Stare plata"};

const QStringList accountHeadings = {"CUI UAT",
                                     "Nr Rol",
                                     "Nume/ Denumire",
                                     "Tip contribuabil",
                                     "CNP/CUI",
                                     "Adresa contribuabil",
                                     "Denumire categorie venit",
                                     "Cont",
                                     "Total Debite",
                                     "Suprasolviri",
                                     "Debit la inceputul anului - Ramasita",
                                     "Debit Initial",
                                     "Diferente de debite stabilite Ramasita sau Curent in an curent",
                                     "Total Majorari",
                                     "Majorari la inceptul anului - Ramasita",
                                     "Diferente de majorari stabilite in anul curent pt Ramasita",
                                     "Majorari stabilite in anul curent pentru debite aferente anului curent",
                                     "Total Stingeri Debite",
                                     "Incasari Debite",
                                     "Compensari debite",
                                     "Bonificatii",
                                     "Stingeri pe alte cai debite",
                                     "Total Stingeri Majorari",
                                     "Incasari Majorari",
                                     "Compensari majorari",
                                     "Stingeri pe alte cai majorari",
                                     "Sold debit",
                                     "Sold Majorari",
                                     "Tip stare speciala"};

/// The bytes of a tab-separated file, written field by field.
class TabbedText {
public:
    /// A file of the whole town is tens of megabytes: it is given its memory at once, so that growing
    /// does not copy it over and over.
    TabbedText(const QStringList& headings, std::size_t lines)
    {
        bytes_.reserve(qsizetype((lines + 1) * headings.size()) * averageField);
        for (const QString& heading : headings)
            add(heading);
        endLine();
    }

    template <class... Fields>
    void add(const Fields&... fields)
    {
        (addField(fields), ...);
    }

    void endLine()
    {
        bytes_.back() = '\r';
        bytes_ += '\n';
    }

    const QByteArray& bytes() const { return bytes_; }

private:
    static constexpr qsizetype averageField = 12;

    /// The format has no quoting, so a tab or a line break typed into a name becomes a blank; and it
    /// has no types, so a name that a spreadsheet would run is marked as text.
    void addField(const QString& text)
    {
        if (takenForFormula(text))
            bytes_ += '\'';
        addBytes(text);
    }

    /// Most of the amounts in A11 are zeros. A negative one stays a number.
    void addField(Lei amount)
    {
        if (amount == 0)
            bytes_ += "0.00\t";
        else
            addBytes(amount.toString(2));
    }

    void addBytes(const QString& text)
    {
        const CodePage& codePage = CodePage::windows1250();
        const qsizetype start = bytes_.size();
        bytes_.resize(start + text.size() + 1);
        char* out = bytes_.data() + start;
        for (const QChar character : text) {
            const char byte = codePage.encode(character);
            *out++ = uchar(byte) < ' ' ? ' ' : byte;
        }
        *out = '\t';
    }

    QByteArray bytes_;
};

/// Of a treasury account, the eight digits of the revenue that stand before "XXX".
QString revenueCode(const QString& account)
{
    const qsizetype mark = account.indexOf(u"XXX");
    return mark < 0 ? account : account.left(mark).right(8);
}

const QString workingOnA8 = "Fac Anexa 8...";

QByteArray annexA8(AnnexReceipts& receipts, const QString& CUI, Progress& progress)
{
    const auto lines = journalAnnex(receipts.lines, receipts.cancelled);
    progress.start(workingOnA8, lines.size());
    TabbedText text(journalHeadings, lines.size());
    for (const auto& [row, cancelled] : lines) {
        const Chitante& line = *row;
        text.add(CUI, line.ROL, line.NUMEP, line.CNP, line.TIPF == u"F" ? u"PF"_s : u"PJ"_s);
        text.add(line.GRUPA, revenueCode(line.CODCLAS), line.TOTAL > 0 ? u"Incasare"_s : u"Restituire"_s);
        text.add(line.TIP == cashReceipt ? u"Chitanta"_s : u"Ordin de plata"_s,
                 QString(line.SERIA + QString::number(line.NR)), dateText(line.DATAI));
        text.add(line.TOTAL, line.RESTANTA, line.MAJOREST, line.CURENT + line.DEPOZIT, line.MAJOR);
        text.add(cancelled ? u"Anulata"_s : u"Activa"_s);
        text.endLine();
        progress.step();
    }
    return text.bytes();
}

/// The revenue code of each levy for each type of person, or "-" for a levy that the nomenclator lacks;
/// and the address of the holder, whose accounts follow each other.
class HolderTexts {
public:
    explicit HolderTexts(std::span<const CODCL> levies) : levies_(levies) {}

    const QString& addressOf(const Gospodar& holder)
    {
        if (std::exchange(addressOf_, &holder) != &holder)
            address_ = QString("loc." + annexAddress(holder)).trimmed();
        return address_;
    }

    const QString& of(const QString& GRUPA, bool natural)
    {
        const auto [code, isNew] = codes_.try_emplace({GRUPA, natural});
        if (isNew) {
            const bool known = std::ranges::count(levies_, GRUPA, &CODCL::GRUPA) > 0;
            code->second = known ? revenueCode(CodClasificare(levies_, GRUPA, natural)) : u"-"_s;
        }
        return code->second;
    }

private:
    std::span<const CODCL> levies_;
    std::map<std::pair<QString, bool>, QString> codes_;
    const Gospodar* addressOf_ = nullptr;
    QString address_;
};

void addHolder(TabbedText& text, const TaxpayerLevyAccount& account, HolderTexts& texts)
{
    const Gospodar* holder = account.taxpayer;
    const bool natural = !holder || isNaturalPerson(*holder);
    if (holder) {
        text.add(holder->NUMEP, natural ? u"PF"_s : u"PJ"_s, holder->CNP, texts.addressOf(*holder));
    } else {
        text.add(u"FARA DEBIT"_s, QString(), QString(), u"-"_s);
    }
    text.add(account.GRUPA, texts.of(account.GRUPA, natural));
}

/// Four groups, each a total and its parts: debits, penalties, and what settled each. Then what is left.
void addMovements(TabbedText& text, const AccountMovements& m)
{
    const Lei none;
    const Lei collected = m.INCDEB + m.INCLR;
    const Lei penaltiesCollected = m.INCMAJC + m.INCMAJLR;
    // Penalties are not booked as they accrue: those charged are those paid and those still due.
    const Lei penalties = penaltiesCollected + m.SOLDMAJ;

    text.add(m.LRAVANS + m.LR + m.DEBIT + m.BD, -m.LRAVANS, m.LR, m.DEBIT, m.BD);
    text.add(penalties, m.LRMAJ, none, penalties - m.LRMAJ);
    text.add(collected - m.BS + m.INCBON, collected, -m.BS, m.INCBON, none);
    text.add(penaltiesCollected, penaltiesCollected, none, none);
    text.add(m.SOLDDEB + m.SOLDLR + m.SOLDAVANS, m.SOLDMAJ);
}

QByteArray annexA11(const AccountBooks& books, const QString& CUI, QDate today, Progress& progress)
{
    const QString working = "Calculez Anexa 11...";
    progress.start(working, books.accounts.taxpayers.size());
    const auto accounts = taxpayerAccounts(books, PersonType::Any, today, progress);

    progress.start(working, accounts.size());
    TabbedText text(accountHeadings, accounts.size());
    HolderTexts texts(books.levies);
    for (const TaxpayerLevyAccount& account : accounts) {
        text.add(CUI, account.ROL);
        addHolder(text, account, texts);
        addMovements(text, account);
        // No special state, and the tab with which these lines have always ended.
        text.add(u" "_s, QString());
        text.endLine();
        progress.step();
    }
    return text.bytes();
}

} // namespace

void writeTextAnnexes(Session& session, const QString& folder, QDate today, Progress& progress)
{
    const QString CUI = session.settings.text("CUILab");
    const QString plainCode = QString(CUI).remove(QRegularExpression(R"([\\/:*?"<>|\x00-\x1f])"));
    const QString ending = QString("_%1_").arg(AnFiscal) + plainCode + ".tsv";
    progress.start(workingOnA8, 0);
    TextAnnexBooks both = loadTextAnnexBooks(session.db);
    os::writeFile(folder + "/A8" + ending, annexA8(both.receipts, CUI, progress));
    os::writeFile(folder + "/A11" + ending, annexA11(both.books, CUI, today, progress));
}

} // namespace zumiro
