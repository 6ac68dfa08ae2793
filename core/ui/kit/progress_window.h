#pragma once

#include "core/rules/progress.h"

#include <memory>

namespace zumiro {

/// The progress window, as a scope: it comes up with the first `start`, keeps the user out of every
/// other window, and goes when the scope ends. It processes events, so it is never started or
/// stepped inside a transaction.
class TContor : public Progress {
public:
    enum Stop { WithoutStop, WithStop };

    /// To be handed to work that calls `start` itself.
    explicit TContor(Stop stop = WithoutStop);
    explicit TContor(const QString& text, qint64 steps = 0, Stop stop = WithoutStop);
    ~TContor() override;

    void start(QString text, qint64 steps) override;
    /// Cheap enough to call for every row. False once "Opreste" was pressed.
    bool step(qint64 count = 1) override;

    void setText(const QString& text);
    bool OprireCeruta() const;
    /// Takes the window away before the scope ends.
    void AscundeContor();

private:
    class Window;
    std::unique_ptr<Window> window_;
};

} // namespace zumiro
