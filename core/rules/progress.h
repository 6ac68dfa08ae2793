#pragma once

#include <QString>

namespace zumiro {

/// Where long work reports how far it is. This one tells nobody; a window passes its own.
/// Both calls may process events, so neither is made inside a transaction.
struct Progress {
    virtual ~Progress() = default;

    virtual void start(QString /*text*/, qint64 /*steps*/) {}
    /// False once the user has asked to stop.
    virtual bool step(qint64 /*count*/ = 1) { return true; }
};

} // namespace zumiro
