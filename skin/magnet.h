// The snapping magnet of a skinned window. It reads its window and the other shown windows into
// rectangles at each step of a drag, lets the rules of window_snapping.h change the proposed
// position and size, and leaves moving the window to the caller. It also holds the window's
// resize rules (minimum size and steps), which the skin sets at every load.
//
// Every magnet is listed in AllMagnets (creation order); a magnet whose window is shown is also
// in ActiveMagnets (the order in which they were switched on), and only those attract others.
// Magnets docked together form a cluster; a dragged window always leaves its cluster, so a
// cluster only keeps its members from snapping to one another.
#pragma once

#include "skin/window_snapping.h"

#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

class QObject;
class QWidget;

namespace morvex {

// Raised by the magnet's constructor; what() is the exact message.
class MagnetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TMagnet {
public:
    // Owner must be a top-level window that has no magnet yet; otherwise MagnetError with
    // "TMagnet.Owner must be a TForm" or "TMagnet can occur only once in a TForm".
    explicit TMagnet(QObject* Owner);
    ~TMagnet();
    TMagnet(const TMagnet&) = delete;
    TMagnet& operator=(const TMagnet&) = delete;

    QWidget& Window() const { return *m_window; }

    bool Active() const { return m_active; }
    void SetActive(bool Value);
    bool AutoSnap = true;
    int GroupIndex = 0;
    // Stored only: the program never changes it or EnableClustering after the magnet is made,
    // so a change does not take the magnet out of its cluster.
    int ClusterIndex = 0;
    ResizeRules Resize;
    bool ResizeEnabled = true;
    int Range = 15;
    TSnapOptions SnapOptions() const { return m_snapOptions; }
    void SetSnapOptions(TSnapOptions Value);
    bool EnableClustering = true;
    bool ClusterSnapping = true;
    bool ImmediateCluster = false;

    bool Dragging() const { return m_dragging; }
    SnapRect LastRect() const { return m_lastRect; }
    const std::vector<TMagnet*>& ClusterList() const { return m_clusterList; }

    void BeginDrag();
    // One step of a drag: the caller proposes the window's position and size; snapping may
    // change all four. Bit 1 of Flags skips the move path. Nothing outside a drag.
    void DragTo(int& Left, int& Top, int& Width, int& Height, int Flags = 0);
    void EndDrag();

    void RoundSizeToSteps(int& Width, int& Height) const;
    void SnapResizeRect(SnapRect& Rect);
    void ComputeSnap(int& X, int& Y, int Width, int Height);

    // The window's rectangle on the screen.
    SnapRect Bounds() const;

private:
    SnapScene Scene() const;
    // The scene with the windows this magnet may snap to, which are listed in Targets.
    SnapScene SceneWithTargets(std::vector<TMagnet*>& Targets) const;
    void NoteSnapped(const std::vector<TMagnet*>& Targets, const std::vector<int>& Indexes);
    void LeaveCluster();
    void BuildCluster();
    void SetClusterOf(const std::vector<TMagnet*>& members);

    QWidget* m_window = nullptr;
    bool m_active = false;
    TSnapOptions m_snapOptions = soInScreen | soMagnet;
    bool m_dragging = false;
    SnapRect m_lastRect;
    SnapRect m_dragStartRect;
    std::vector<TMagnet*> m_clusterList;
    std::vector<TMagnet*> m_snappedList;

    friend void UpdateAllMagnets();
};

// Refreshes the order of ActiveMagnets (to creation order) and every cluster; moves nothing.
void UpdateAllMagnets();

// The program's main window, for soInMainForm; none until the program names it.
void SetMagnetMainForm(QWidget* MainForm);
// Whether the Ctrl key is down; the keyboard by default, replaceable for tests.
void SetCtrlKeyQuery(std::function<bool()> Query);

} // namespace morvex
