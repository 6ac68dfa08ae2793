#pragma once

#include "core/rules/units.h"

#include <QStringList>

#include <vector>

namespace zumiro {

/// A taxpayer file as the search shows it.
struct SearchEntry {
    Id IDGOS = 0;
    QString SATUL;
    QString ROL;
    QString NUMEP;
    QString CNP;
    QString STRADA;
    QString ADRESA;
    QString TIP;
    Lei TDATOR; ///< arrears
};

/// A text that is empty or blank sets no condition; the others must all hold.
struct SearchFilter {
    QString locality;
    QString namePart;
    QString codeStart;
    QString roll;
    QString street;
    QString address;
    bool exactAddress = false;
    QString personType;
};

/// In the order of the search window's columns.
enum class SearchOrder { Locality, Roll, Name, Code, Street, Address, PersonType, Arrears };

/// Every taxpayer of the town, kept in order so that a keystroke costs one pass and no sorting.
class SearchList {
public:
    SearchList() = default;
    explicit SearchList(std::vector<SearchEntry> entries);

    /// The entries stay where they are for as long as the list lives.
    std::vector<const SearchEntry*> find(const SearchFilter& filter) const;

    /// Roll numbers and addresses go by the number they begin with: 9, 10, 10A, then all the others.
    void sortBy(SearchOrder order);

    void setArrears(Id IDGOS, Lei TDATOR);

    /// Sorted, without blanks.
    QStringList localities() const;
    QStringList streets() const;

private:
    QStringView upperName(std::size_t at) const;

    std::vector<SearchEntry> entries_; ///< by name
    /// The names in capitals, end to end: a keystroke reads one stretch of memory.
    QString names_;
    std::vector<qsizetype> nameStarts_{0};
    std::vector<std::size_t> order_;
};

} // namespace zumiro
