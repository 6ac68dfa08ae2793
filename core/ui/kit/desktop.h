#pragma once

#include <QWidget>

#include <functional>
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
        auto owned = std::make_unique<Window>(*this);
        Window& made = *owned;
        windows_.push_back(std::move(owned));
        for (const auto& prepare : preparations_)
            prepare(made);
        return made;
    }

    /// Has `prepare` run on the window of this class when it is made.
    template <class Window>
    void whenMade(std::function<void(Window&)> prepare)
    {
        preparations_.push_back([prepare = std::move(prepare)](QWidget& made) {
            if (typeid(made) == typeid(Window))
                prepare(static_cast<Window&>(made));
        });
    }

private:
    Session& session_;
    std::vector<std::function<void(QWidget&)>> preparations_;
    std::vector<std::unique_ptr<QWidget>> windows_;
};

} // namespace zumiro
