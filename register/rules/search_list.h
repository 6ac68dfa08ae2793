#pragma once

#include "core/rules/rows/taxpayer_rows.h"
#include "core/rules/units.h"

#include <QStringList>

#include <vector>

namespace zumiro {

/// Texts end to end in one stretch of memory, each found by its position.
class TextRun {
public:
    void reserve(qsizetype characters, std::size_t texts);
    void append(QStringView text);
    QStringView operator[](std::size_t at) const;

private:
    QString all_;
    std::vector<qsizetype> starts_{0};
};

/// A taxpayer file as the search shows it. Its texts lie in the list that holds it.
struct SearchEntry {
    Id IDGOS = 0;
    QStringView SATUL;
    QStringView ROL;
    QStringView NUMEP;
    QStringView CNP;
    QStringView STRADA;
    QStringView ADRESA;
    QStringView TIP;
    Lei TDATOR; ///< arrears
};

/// The taxpayer files in the order read, from which a `SearchList` is made. Their texts are copied end
/// to end, so that a large town's list holds a few long blocks of memory and not a small one for each
/// text, which would be given back one at a time and from all over the memory.
class SearchFiles {
public:
    /// At most `characters` in all the shown texts of `files` files.
    void reserve(std::size_t files, qsizetype characters);
    /// Arrears that belong to no file come with a file that has only its id.
    void add(const Gospodar& file, Lei TDATOR);

private:
    friend class SearchList;

    std::vector<Id> ids_;
    std::vector<Lei> arrears_;
    TextRun texts_; ///< those of `SearchEntry`, in its order, file after file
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
/// It can be moved, which leaves its texts where they are, but not copied.
class SearchList {
public:
    SearchList() = default;
    explicit SearchList(SearchFiles files);
    SearchList(const SearchList&) = delete;
    SearchList& operator=(const SearchList&) = delete;
    SearchList(SearchList&&) noexcept = default;
    SearchList& operator=(SearchList&&) noexcept = default;

    /// The entries stay where they are for as long as the list lives.
    std::vector<const SearchEntry*> find(const SearchFilter& filter) const;

    /// Roll numbers and addresses go by the number they begin with: 9, 10, 10A, then all the others.
    void sortBy(SearchOrder order);

    void setArrears(Id IDGOS, Lei TDATOR);

    /// Sorted, without blanks.
    const QStringList& localities() const { return localities_; }
    const QStringList& streets() const { return streets_; }

private:
    TextRun texts_;                    ///< those of the entries, in the order read
    std::vector<SearchEntry> entries_; ///< by name
    /// The names in capitals, by name: a keystroke reads one stretch of memory.
    TextRun upperNames_;
    std::vector<std::size_t> order_;
    QStringList localities_;
    QStringList streets_;
};

} // namespace zumiro
