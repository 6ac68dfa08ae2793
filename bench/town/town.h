#pragma once

#include "core/store/session.h"

#include <random>
#include <span>

namespace zumiro::sample {

/// Fills an empty program folder with a believable town, the same for the same size.
void makeTown(const Folders& folders, int taxpayers);

/// Random choices that come out the same with every compiler.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    /// Both ends included.
    int between(int low, int high) { return low + int(engine_() % unsigned(high - low + 1)); }
    bool percent(int chance) { return between(1, 100) <= chance; }

    template <class Choices>
    auto pick(const Choices& choices)
    {
        return choices[between(0, int(std::size(choices)) - 1)];
    }

private:
    std::mt19937 engine_;
};

// The stages of makeTown, in order. Each has dice of its own.
void setRates(Session& session);
void addTaxpayers(Session& session, int count);
void addProperty(Session& session);
/// By the real assessment.
void addDebts(Session& session);
/// Debits and decreases of the year, and fees entered by hand, some of them reduced.
void addDocuments(Session& session);
void addReceipts(Session& session);
void addEnforcement(Session& session);

} // namespace zumiro::sample
