// The magnet object; see magnet.h. The rules are in window_snapping.cpp; this file only reads
// windows into rectangles and keeps the lists and clusters.
#include "skin/magnet.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace morvex {
namespace {

// Every constructed magnet, in construction order; not owned, the constructor adds and the
// destructor removes.
std::vector<TMagnet*>& AllMagnets()
{
    static std::vector<TMagnet*> list;
    return list;
}
// Magnets with Active set; only these are offered as snap targets.
std::vector<TMagnet*>& ActiveMagnets()
{
    static std::vector<TMagnet*> list;
    return list;
}

// Null until SetMagnetMainForm; then no scene carries main-window bounds.
QWidget*& MainForm()
{
    static QWidget* form = nullptr;
    return form;
}

// Defaults to the live Control key state; SetCtrlKeyQuery replaces it.
std::function<bool()>& CtrlQuery()
{
    static std::function<bool()> query = [] {
        return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
    };
    return query;
}

SnapRect FromQRect(const QRect& r)
{
    return SnapRectOf(r.x(), r.y(), r.width(), r.height());
}

void Remove(std::vector<TMagnet*>& list, const TMagnet* magnet)
{
    list.erase(std::remove(list.begin(), list.end(), magnet), list.end());
}

bool Contains(const std::vector<TMagnet*>& list, const TMagnet* magnet)
{
    return std::find(list.begin(), list.end(), magnet) != list.end();
}

// Throws MagnetError unless the owner is a top-level widget without a magnet, so a failed
// construction never enters any list.
QWidget* OwnerForm(QObject* owner)
{
    auto* widget = owner && owner->isWidgetType() ? static_cast<QWidget*>(owner) : nullptr;
    if (!widget || !widget->isWindow())
        throw MagnetError("TMagnet.Owner must be a TForm");
    for (const TMagnet* magnet : AllMagnets())
        if (&magnet->Window() == widget)
            throw MagnetError("TMagnet can occur only once in a TForm");
    return widget;
}

} // namespace

void SetMagnetMainForm(QWidget* Form)
{
    MainForm() = Form;
}
void SetCtrlKeyQuery(std::function<bool()> Query)
{
    CtrlQuery() = std::move(Query);
}

// Starts as a cluster of one; SetSnapOptions is rerun so the main-window rule applies to the
// initial options.
TMagnet::TMagnet(QObject* Owner) : m_window(OwnerForm(Owner))
{
    m_clusterList.push_back(this);
    AllMagnets().push_back(this);
    SetSnapOptions(m_snapOptions);
}

// Removed from AllMagnets first; SetActive(false) then leaves the cluster and the active list.
TMagnet::~TMagnet()
{
    Remove(AllMagnets(), this);
    SetActive(false);
}

SnapRect TMagnet::Bounds() const
{
    return SnapRectOf(m_window->x(), m_window->y(), m_window->width(), m_window->height());
}

void TMagnet::SetActive(bool Value)
{
    if (Value == m_active)
        return;
    m_active = Value;
    if (Value) {
        ActiveMagnets().push_back(this);
    } else {
        LeaveCluster();
        Remove(ActiveMagnets(), this);
    }
}

// Checked against MainForm() at call time, so options set before SetMagnetMainForm keep
// soInMainForm.
void TMagnet::SetSnapOptions(TSnapOptions Value)
{
    if (m_window == MainForm())
        Value &= ~TSnapOptions(soInMainForm);
    m_snapOptions = Value;
}

// The main window's own magnet gets no main-window bounds. The work area comes from the screen
// under the frame's centre, else the window's screen; with neither it stays default.
SnapScene TMagnet::Scene() const
{
    SnapScene scene;
    scene.Options = m_snapOptions;
    scene.Range = Range;
    scene.Dragging = m_dragging;
    scene.CurrentBounds = Bounds();
    if (QWidget* mainForm = MainForm(); mainForm && mainForm != m_window) {
        scene.HasMainForm = true;
        scene.MainFormBounds = SnapRectOf(mainForm->x(), mainForm->y(), mainForm->width(), mainForm->height());
        scene.MainFormClient = FromQRect(QRect(mainForm->mapToGlobal(QPoint(0, 0)), mainForm->size()));
    }
    const QRect frame(m_window->pos(), m_window->size());
    if (QScreen* screen =
            QGuiApplication::screenAt(frame.center()) ? QGuiApplication::screenAt(frame.center()) : m_window->screen())
        scene.WorkArea = FromQRect(screen->availableGeometry());
    scene.MonitorCount = static_cast<int>(QGuiApplication::screens().size());
    return scene;
}

// Only active magnets of the same GroupIndex outside this cluster become targets, so a window
// never snaps to itself or its cluster; Targets and scene.Targets stay in step so returned indexes
// map back.
SnapScene TMagnet::SceneWithTargets(std::vector<TMagnet*>& Targets) const
{
    SnapScene scene = Scene();
    for (TMagnet* other : ActiveMagnets()) {
        if (Contains(m_clusterList, other) || other->GroupIndex != GroupIndex)
            continue;
        Targets.push_back(other);
        scene.Targets.push_back(other->Bounds());
    }
    return scene;
}

// Indexes are positions in Targets; entries accumulate until BuildCluster takes them or DragTo
// clears them.
void TMagnet::NoteSnapped(const std::vector<TMagnet*>& Targets, const std::vector<int>& Indexes)
{
    for (int index : Indexes)
        m_snappedList.push_back(Targets[static_cast<size_t>(index)]);
}

void TMagnet::ComputeSnap(int& X, int& Y, int Width, int Height)
{
    std::vector<TMagnet*> targets;
    const SnapScene scene = SceneWithTargets(targets);
    NoteSnapped(targets, morvex::ComputeSnap(X, Y, Width, Height, scene));
}

void TMagnet::SnapResizeRect(SnapRect& Rect)
{
    std::vector<TMagnet*> targets;
    const SnapScene scene = SceneWithTargets(targets);
    std::vector<int> snapped;
    Rect = morvex::SnapResizeRect(Rect, m_lastRect, scene, &snapped);
    NoteSnapped(targets, snapped);
}

void TMagnet::RoundSizeToSteps(int& Width, int& Height) const
{
    morvex::RoundSizeToSteps(Width, Height, Resize);
}

// Without this DragTo returns at once, since m_dragging stays false.
void TMagnet::BeginDrag()
{
    m_lastRect = m_dragStartRect = Bounds();
    m_dragging = true;
}

// Snapping runs only when AutoSnap and the Control state differ: AutoSnap with Control up, or no
// AutoSnap with Control held. Either way the window first leaves its cluster and moves alone.
void TMagnet::DragTo(int& Left, int& Top, int& Width, int& Height, int Flags)
{
    m_snappedList.clear();
    if (!m_dragging)
        return;
    if (AutoSnap == CtrlQuery()()) {
        LeaveCluster();
        return;
    }
    LeaveCluster();
    // A size that differs from the window's present one is a resize, snapped against m_lastRect
    // then rounded to steps; an unchanged size is a move, snapped unless bit 1 of Flags is set.
    if (Width != m_window->width() || Height != m_window->height()) {
        SnapRect rect = SnapRectOf(Left, Top, Width, Height);
        SnapResizeRect(rect);
        m_lastRect = rect;
        Left = rect.Left;
        Top = rect.Top;
        Width = rect.Width();
        Height = rect.Height();
        RoundSizeToSteps(Width, Height);
    } else if (!(Flags & 1)) {
        ComputeSnap(Left, Top, Width, Height);
        m_lastRect = SnapRectOf(Left, Top, Width, Height);
    }
    if (ImmediateCluster)
        BuildCluster();
}

// Joins the windows snapped during the last DragTo, then records the final bounds as the next
// drag's start.
void TMagnet::EndDrag()
{
    BuildCluster();
    m_dragStartRect = Bounds();
    m_dragging = false;
}

// Each member gets its own copy of the same list.
void TMagnet::SetClusterOf(const std::vector<TMagnet*>& members)
{
    for (TMagnet* member : members)
        member->m_clusterList = members;
}

// Swapping empties m_snappedList. A snapped window joins only with the same ClusterIndex,
// ClusterSnapping set and touching a member; it brings its cluster's members that have
// EnableClustering.
void TMagnet::BuildCluster()
{
    std::vector<TMagnet*> snapped;
    snapped.swap(m_snappedList);
    if (snapped.empty() || !EnableClustering)
        return;
    std::vector<TMagnet*> cluster = m_clusterList;
    for (TMagnet* other : snapped) {
        if (Contains(cluster, other) || other->ClusterIndex != ClusterIndex || !other->ClusterSnapping)
            continue;
        const bool touches = std::any_of(cluster.begin(), cluster.end(), [&](const TMagnet* member) {
            return RectsTouch(member->Bounds(), other->Bounds());
        });
        if (!touches)
            continue;
        for (TMagnet* member : other->m_clusterList)
            if ((member == other || member->EnableClustering) && !Contains(cluster, member))
                cluster.push_back(member);
    }
    SetClusterOf(cluster);
}

// A lone window returns at once. With A, B, C in a row, B leaving splits A and C into separate
// clusters, as they no longer touch.
void TMagnet::LeaveCluster()
{
    if (m_clusterList.size() <= 1)
        return;
    std::vector<TMagnet*> others = m_clusterList;
    Remove(others, this);
    m_clusterList = {this};
    // The rest regroup into the windows that still touch one another.
    std::vector<SnapRect> bounds;
    for (const TMagnet* other : others)
        bounds.push_back(other->Bounds());
    for (const std::vector<int>& group : TouchingGroups(bounds)) {
        std::vector<TMagnet*> members;
        for (int index : group)
            members.push_back(others[static_cast<size_t>(index)]);
        SetClusterOf(members);
    }
}

void UpdateAllMagnets()
{
    // Toggling each magnet off and on leaves its cluster and moves it to the end of the active
    // list. For active ones the snap runs on present bounds only to record touching windows; x and
    // y are discarded, nothing moves, and BuildCluster regroups.
    const std::vector<TMagnet*> all = AllMagnets();
    for (TMagnet* magnet : all) {
        const bool active = magnet->m_active;
        magnet->SetActive(false);
        magnet->SetActive(active);
        if (!active)
            continue;
        const SnapRect bounds = magnet->Bounds();
        int x = bounds.Left;
        int y = bounds.Top;
        magnet->ComputeSnap(x, y, bounds.Width(), bounds.Height());
        magnet->BuildCluster();
    }
}

} // namespace morvex
