#pragma once

#include <QWidget>

#include <memory>
#include <vector>

namespace zumiro {

struct Session;

/// Owns the windows of one run of the program.
class Desktop {
public:
    explicit Desktop(Session& session) : session_(session) {}
    Desktop(const Desktop&) = delete;
    ~Desktop()
    {
        // A window may refer to those that its constructor asked for, so the newest goes first.
        while (!windows_.empty())
            windows_.pop_back();
    }

    Session& session() const { return session_; }

    /// The one window of this class: made as `Window(Desktop&)` on first use, then kept with its values.
    template <class Window>
    Window& window()
    {
        for (const auto& kept : windows_) {
            if (QWidget& candidate = *kept; typeid(candidate) == typeid(Window))
                return static_cast<Window&>(candidate);
        }
        auto made = std::make_unique<Window>(*this);
        return static_cast<Window&>(*windows_.emplace_back(std::move(made)));
    }

private:
    Session& session_;
    std::vector<std::unique_ptr<QWidget>> windows_;
};

} // namespace zumiro
