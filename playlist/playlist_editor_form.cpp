// The playlist window; see playlist_editor_form.h.
#include "playlist/playlist_editor_form.h"

#include "core/program_windows.h"
#include "playlist/playlist_adding.h"
#include "playlist/playlist_row_painter.h"
#include "playlist/playlist_state.h"
#include "playlist/playlist_text_windows.h"
#include "playlist/playlist_window_callbacks.h"
#include "skin/skin_control_accessors.h"
#include "skin/skin_control_defaults.h"
#include "skin/skin_loader.h"
#include "skin/skin_slider_values.h"
#include "skin/skin_text_settings.h"
#include "skin/skin_window_layout.h"
#include "skin/skin_window_operations.h"
#include "skin/skinned_windows.h"

#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace morvex {

namespace {

// Every skin load puts the playlist's text settings on the list and on the window, whose canvas
// then writes the text windows in the list's font and colours. The hook is chained, so a window
// installed before keeps its own.
void InstallTextSettingsHook(TPlaylistEditorForm& window)
{
    ChainPutTextSettings([form = QPointer<TPlaylistEditorForm>(&window)] {
        if (form)
            PutPlaylistTextSettings(&form->ListView(), form);
    });
}

} // namespace

TPlaylistEditorForm::TPlaylistEditorForm(QWidget* parent)
    : TSkinUnitTemplateForm(parent), m_scrollBox(this), m_listView(PlayListBox(), &m_scrollBox)
{
    PrepareProgramWindow(*this, QStringLiteral("PlaylistEditorForm"));
    setWindowTitle(QStringLiteral("MORVEX_PlaylistEditor"));
    m_scrollBox.setObjectName(QStringLiteral("PLScrollBox"));
    m_scrollBox.setAutoFillBackground(true);
    m_listView.setObjectName(QStringLiteral("PlayListBox"));
    setAcceptDrops(true);
    // The button panels open over the list, so the box lies under them.
    m_scrollBox.stackUnder(PanelForButtons);
    InstallTextSettingsHook(*this);
    BuildMenus();

    // Double click and Enter play as the main window's play button does; Ctrl+A selects as the
    // select-all panel button does; a right click opens the file menu at the mouse.
    m_listView.onActivate = [] { RunControlClickProcedure(DeckForm_PlayButton); };
    m_listView.onSelectAll = [] { RunControlClickProcedure(PlayListEditorForm_PLSelectAllFilesButton); };
    m_listView.onContextMenu = [this](const QPoint& globalPos) { ClickFilePopupMenu->popup(globalPos); };
    // A press on the list closes an open button panel's look.
    m_listView.onMousePress = [this] { PanelForButtons->update(); };

    m_textTimer = std::make_unique<WindowTextTimer>(*this, swPlaylist, ShowPlaylistTextWindows);
    Timer1 = &m_textTimer->Timer();
    // The skin's scroll slider follows the list.
    m_listView.onScrolled = [](int sliderValue) {
        if (GetControlValue(PlayListEditorForm_PLScrollImage) == sliderValue)
            return;
        SetSliderValueAny(PlayListEditorForm_PLScrollImage, sliderValue);
        InvalidateControlArea(PlayListEditorForm_PLScrollImage);
    };
    PlaceList();
    // What the playlist's code asks of this window: named rows shown, the busy cursor over
    // the list, the cursor on the item index.
    PlaylistWindowCallbacks.RepaintPlaylist = [this] {
        m_listView.update();
        update();
    };
    PlaylistWindowCallbacks.ShowBusyCursor = [this](bool Busy) {
        if (Busy)
            m_listView.setCursor(Qt::WaitCursor);
        else
            m_listView.unsetCursor();
    };
    PlaylistWindowCallbacks.ShowItemIndex = [this](int Row) { m_listView.SetItemIndex(Row); };
}

TPlaylistEditorForm::~TPlaylistEditorForm()
{
    PlaylistWindowCallbacks = {};
}

void TPlaylistEditorForm::FormShow()
{
    TSkinUnitTemplateForm::FormShow();
    // A new skin may bring other border pieces at the same window size, so no resize follows;
    // the loader shows the window again after every load.
    PlaceList();
}

void TPlaylistEditorForm::FormHide()
{
    TSkinUnitTemplateForm::FormHide();
    // The main window's playlist button shows the new state.
    if (SkinnedWindows().Deck)
        SkinnedWindows().Deck->update();
}

void TPlaylistEditorForm::FormResize()
{
    PlaceList();
}

void TPlaylistEditorForm::PlaceList()
{
    const QRect inner = SkinInnerArea(swPlaylist, width(), height());
    m_scrollBox.setGeometry(inner);
    // A skin's top offset leaves a strip of the box above the list: it takes the list's colour.
    QPalette palette = m_scrollBox.palette();
    palette.setColor(QPalette::Window, CurrentPlaylistRowStyle(m_listView.font()).normalBackground);
    m_scrollBox.setPalette(palette);
    // The list draws no scroll bar of its own (the skin's slider scrolls it), so it is as wide as
    // the box: the extra width a list with its own bar gets would hide the length column.
    const QRect list = SkinListRect(swPlaylist, inner);
    m_listView.setGeometry(0, list.top(), inner.width(), list.height());
    // A new skin may bring another row height at the same size.
    m_listView.UpdatePageRows();
    m_listView.update();
    PanelForButtons->update();
    update();
}

void TPlaylistEditorForm::Timer1Timer()
{
    m_textTimer->Tick();
}

void TPlaylistEditorForm::FormDropFiles(const QStringList& FileNames)
{
    AddDroppedFiles(PlayListBox(), FileNames);
}

} // namespace morvex
