// The windows the program creates at start and owns until it ends. Each window class has one
// global instance under its own name (DeckForm, EqualizerForm, ...); the owner sets that global
// when it creates the window and clears it when the window goes, so no global ever points at a
// destroyed window. Windows are destroyed in the reverse order of their creation, before the
// application object.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace morvex {

class ProgramWindowOwner {
public:
    ProgramWindowOwner() = default;
    ProgramWindowOwner(const ProgramWindowOwner&) = delete;
    ProgramWindowOwner& operator=(const ProgramWindowOwner&) = delete;
    // Destroys the windows still owned; see program_windows.cpp for the one case it leaves them.
    ~ProgramWindowOwner();

    // Creates a window of class T into its global. Creating a window does not show it.
    template <class T>
    T* CreateForm(T*& global)
    {
        auto window = std::make_unique<T>();
        global = window.get();
        m_windows.push_back({std::move(window), [&global] { global = nullptr; }});
        return global;
    }

    // Destroys one window before the program ends (the splash window after start-up).
    template <class T>
    void DestroyForm(T*& global)
    {
        if (global)
            Destroy(global);
    }

    // Destroys every window still owned, last created first.
    void DestroyAll();

    // The windows still owned, in creation order.
    std::vector<QWidget*> Windows() const;

private:
    void Destroy(QWidget* window);

    struct Entry {
        std::unique_ptr<QWidget> window;
        std::function<void()> clearGlobal;
    };
    std::vector<Entry> m_windows;
};

// The program's one owner of its windows.
ProgramWindowOwner& ProgramWindows();

// What every window of the program gets first: its object name (the name of its global), and
// for all but dialogs a frameless window (the skinned windows paint their frame themselves).
void PrepareProgramWindow(QWidget& window, const QString& objectName);

} // namespace morvex
