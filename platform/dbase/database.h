#pragma once

#include "platform/dbase/key_index.h"

#include <chrono>

namespace zumiro::dbase {

/// A folder of dBase tables and the small files beside them, reached only through transactions.
/// Between two of those it holds no file open and remembers nothing but indexes.
class Database {
public:
    enum class Owner {
        Us,
        /// The folder is only read, and no lock or journal is put into it.
        OtherProgram,
    };

    /// The subfolder of the lock and the journal, which archives and restores pass by.
    static constexpr auto controlFolder = "Control";
    /// Takes a new content in the transaction that replaces the folder's data as a whole, and in no
    /// other. A run that began on the data before must write nothing: its cashier, its counters and
    /// its reading of every table belong to data that are gone.
    static constexpr auto replacementMark = "Restaurare.id";

    explicit Database(QString folder, Owner owner = Owner::Us) : folder_(std::move(folder)), owner_(owner) {}

    const QString& folder() const { return folder_; }

    /// How long a transaction waits for the lock before it fails.
    void setPatience(std::chrono::milliseconds patience) { patience_ = patience; }
    bool inTransaction() const { return inTransaction_; }

private:
    friend class Transaction;

    QString folder_;
    Owner owner_;
    std::chrono::milliseconds patience_ = std::chrono::seconds(15);
    bool inTransaction_ = false;
    bool hasControlFolder_ = false;
    /// Whether this run has looked for work that an earlier one left in `Control`.
    bool lookedForLeftWork_ = false;
    std::uint64_t epoch_ = 0;
    /// What the replacement mark held at this run's first transaction, or since its own replacement.
    std::optional<std::optional<QByteArray>> replacementMarkSeen_;
    std::map<QString, TableIndexes> indexes_;
};

} // namespace zumiro::dbase
