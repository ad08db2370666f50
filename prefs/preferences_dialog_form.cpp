// The preferences dialog; see preferences_dialog_form.h.
#include "prefs/preferences_dialog_form.h"

#include "core/application.h"
#include "core/dialog_placement.h"
#include "core/program_windows.h"
#include "core/window_to_front.h"
#include "plugins/dsp_plugin_activation.h"
#include "plugins/plugins_hooks.h"
#include "prefs/audio_library_page.h"
#include "prefs/link_label.h"
#include "prefs/preferences_page_factories.h"
#include "prefs/preferences_page_tree.h"
#include "prefs/preferences_page_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>

namespace morvex {

namespace {

// The picture above the tree: the player's colours, drawn once.
constexpr QSize TreePictureSize(180, 64);

// The first line of text is centred in the whole picture less 14 pixels at the bottom, the second
// in the picture less 30 at the top, so the two centred lines sit one above the other.
QPixmap TreePicture()
{
    QPixmap picture(TreePictureSize);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, picture.height());
    gradient.setColorAt(0, QColor(0x3a, 0x3a, 0x3a));
    gradient.setColorAt(1, QColor(0x16, 0x16, 0x16));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QColor(0x4c, 0xe0, 0x5a));
    QFont font = painter.font();
    font.setBold(true);
    font.setPointSize(16);
    painter.setFont(font);
    painter.drawText(picture.rect().adjusted(0, 0, 0, -14), Qt::AlignCenter, QStringLiteral("MORVEX"));
    font.setBold(false);
    font.setPointSize(8);
    painter.setFont(font);
    painter.drawText(picture.rect().adjusted(0, 30, 0, 0), Qt::AlignCenter, QStringLiteral("Preferences"));
    return picture;
}

// Only notebook widgets derived from PreferencesPageWidget are visited; the constructor's empty
// widgets and pages of other types are skipped, so hiding and refilling do nothing until
// BuildPages has run.
template <class Fn>
void ForEachOwnPage(const QStackedWidget& Notebook, Fn fn)
{
    for (int i = 0; i < Notebook.count(); ++i)
        if (auto* page = dynamic_cast<PreferencesPageWidget*>(Notebook.widget(i)))
            fn(*page);
}

} // namespace

TPreferencesDialogForm::TPreferencesDialogForm(QWidget* parent) : QDialog(parent)
{
    PrepareProgramWindow(*this, QStringLiteral("PreferencesDialogForm"));
    // An ordinary window with the desktop's frame, unlike the skinned windows.
    setWindowFlag(Qt::FramelessWindowHint, false);
    setWindowTitle(QStringLiteral("MORVEX Preferences Dialog"));
    setModal(false);
    resize(800, 560);

    Image3 = new QLabel(this); // its picture comes with the pages
    Image3->setFixedSize(TreePictureSize);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setHeaderHidden(true);
    TreeView1->setRootIsDecorated(true);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setFixedWidth(180);
    // group holds the last level-0 item and level-1 nodes become its children; TreeNodes[i]
    // matches PreferencesPageTree[i], which NodeIndex and ShowPreferencesPage rely on.
    QTreeWidgetItem* group = nullptr;
    for (size_t i = 0; i < PreferencesPageTree.size(); ++i) {
        const PreferencesPageNode& node = PreferencesPageTree[i];
        const QStringList text{QString::fromUtf8(node.Text)};
        auto* item =
            node.Level == 0 || !group ? new QTreeWidgetItem(TreeView1, text) : new QTreeWidgetItem(group, text);
        if (node.Level == 0)
            group = item;
        TreeNodes[i] = item;
    }
    // itemPressed covers mouse presses; keyboard moves through the tree reach ChooseTreeNode
    // through the event filter installed next.
    connect(TreeView1, &QTreeWidget::itemPressed, this,
            [this](QTreeWidgetItem* item) { ChooseTreeNode(NodeIndex(item)); });
    TreeView1->installEventFilter(this);

    Label1 = new QLabel(this);
    QFont captionFont = Label1->font();
    captionFont.setBold(true);
    captionFont.setPointSizeF(captionFont.pointSizeF() * 1.3);
    Label1->setFont(captionFont);
    Label1->setTextFormat(Qt::PlainText);
    // Empty stand-ins until the pages are built, so that the notebook's indices hold from now.
    Notebook1 = new QStackedWidget(this);
    // One empty widget per page keeps setCurrentIndex(Page) valid before the pages exist, and lets
    // BuildPages swap each one at the same index.
    for (int i = 0; i < PreferencesPageCount; ++i)
        Notebook1->addWidget(new QWidget(Notebook1));

    Panel2 = new QWidget(this);
    auto* links = new QHBoxLayout(Panel2);
    links->setContentsMargins(4, 2, 4, 2);
    links->addWidget(new QLabel(QStringLiteral("Web page:"), Panel2));
    Label5 = new LinkLabel(QStringLiteral("velmora-player.example"), QStringLiteral("https://velmora-player.example/"),
                           Panel2);
    links->addWidget(Label5);
    links->addSpacing(24);
    links->addWidget(new QLabel(QStringLiteral("Contact:"), Panel2));
    Label32 = new LinkLabel(QStringLiteral("team@velmora-player.example"),
                            QStringLiteral("mailto:team@velmora-player.example"), Panel2);
    links->addWidget(Label32);
    links->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(Image3);
    left->addWidget(TreeView1, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(Label1);
    right->addWidget(Notebook1, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(right, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(body, 1);
    outer->addWidget(Panel2);

    // What other windows ask of the dialog reaches whichever dialog the program has.
    PluginsHooks.ShowDSPPluginPreferencesPage = [] {
        if (PreferencesDialogForm && !PreferencesDialogForm->isVisible())
            PreferencesDialogForm->ShowAtPage(ppDSPPlugins);
    };
}

TPreferencesDialogForm::~TPreferencesDialogForm()
{
    PluginsHooks.ShowDSPPluginPreferencesPage = nullptr;
}

void TPreferencesDialogForm::BuildPages()
{
    // The flag is set before anything is built, so any call that arrives while the pages are being
    // built returns at once.
    if (m_pagesBuilt)
        return;
    m_pagesBuilt = true;
    Image3->setPixmap(TreePicture());
    // The index is saved because inserting and removing widgets can move the stack's current
    // widget; restoring it keeps a page chosen (for example by ShowAtPage) before the first show.
    const int current = Notebook1->currentIndex();
    for (int i = 0; i < PreferencesPageCount; ++i) {
        QWidget* page = PreferencesPageFactories()[size_t(i)](Notebook1);
        page->setObjectName(QStringLiteral("Page") + QString::number(i));
        // insertWidget at i pushes the empty widget to i + 1 and removeWidget takes it out, so
        // with i = 3 the page ends at 3; the unique_ptr then deletes the removed widget.
        const std::unique_ptr<QWidget> standIn(Notebook1->widget(i));
        Notebook1->insertWidget(i, page);
        Notebook1->removeWidget(standIn.get());
    }
    Notebook1->setCurrentIndex(current);
    // A CPU text that arrived before the pages existed is now passed to the label.
    if (!m_cpuText.isNull())
        ShowCPUText(m_cpuText);
}

QWidget* TPreferencesDialogForm::Page(int Index)
{
    BuildPages();
    return Notebook1->widget(Index);
}

// Building here, before QDialog::setVisible, means the layout already holds the real pages when
// the dialog first computes its size.
void TPreferencesDialogForm::setVisible(bool visible)
{
    // Built before the dialog is laid out and shown, not from its show event.
    if (visible)
        BuildPages();
    QDialog::setVisible(visible);
}

void TPreferencesDialogForm::FormShow()
{
    // Centred on the desktop at every opening: left unplaced, a later opening would go where
    // dialogs in general go, over whichever window was active.
    CentreOnDesktop(*this, DesktopArea::PrimaryScreenWorkArea);
    // Expanded at every show so that each group's pages can be seen in the tree.
    TreeView1->expandAll();
    SetAllPreferencesDialogOptions();
}

void TPreferencesDialogForm::FormHide()
{
    ForEachOwnPage(*Notebook1, [](PreferencesPageWidget& page) { page.ClosePage(); });
}

void TPreferencesDialogForm::SetAllPreferencesDialogOptions()
{
    // A page that fails to fill is reported and leaves the others filled.
    ForEachOwnPage(*Notebook1, [](PreferencesPageWidget& page) { RunGuarded([&page] { page.FillPage(); }); });
}

void TPreferencesDialogForm::ShowAtPage(int Page)
{
    BringWindowToFront(*this);
    // The notebook is set here because ShowPreferencesPage moves only the tree selection and
    // caption.
    Notebook1->setCurrentIndex(Page);
    ShowPreferencesPage(Page);
}

void TPreferencesDialogForm::ShowPreferencesPage(int Page)
{
    // For page 7 this is node 9, "DSP Plugins"; a page no node shows leaves the tree and caption
    // unchanged.
    const int index = PreferencesPageToTreeIndex(Page);
    if (index < 0)
        return;
    TreeView1->setCurrentItem(TreeNodes[size_t(index)]);
    Label1->setText(TreeNodes[size_t(index)]->text(0));
}

void TPreferencesDialogForm::ChooseTreeNode(int Index)
{
    // NodeIndex gives -1 for a null current item or one not in TreeNodes.
    if (Index < 0)
        return;
    Label1->setText(TreeNodes[size_t(Index)]->text(0));
    // Group nodes carry page -1, so choosing "Plugins" (node 6) changes only the caption.
    const int page = PreferencesPageTree[size_t(Index)].Page;
    if (page != -1)
        Notebook1->setCurrentIndex(page);
}

void TPreferencesDialogForm::ShowCPUText(const QString& Text)
{
    if (!m_pagesBuilt) {
        m_cpuText = Text;
        return;
    }
    // Index 10 is the AudioLibraryPage row of the page table; if that row held another type, the
    // cast would fail and the text would be dropped.
    if (auto* page = dynamic_cast<AudioLibraryPage*>(Notebook1->widget(10)))
        page->Label34->setText(Text);
}

// A linear search over the nineteen nodes; a null or foreign item gives -1.
int TPreferencesDialogForm::NodeIndex(const QTreeWidgetItem* Item) const
{
    for (size_t i = 0; i < TreeNodes.size(); ++i)
        if (TreeNodes[i] == Item)
            return int(i);
    return -1;
}

void TPreferencesDialogForm::showEvent(QShowEvent* event)
{
    // The base handler runs first; FormShow then centres and refills at every show, not only the
    // first.
    QDialog::showEvent(event);
    FormShow();
}

void TPreferencesDialogForm::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    FormHide();
}

bool TPreferencesDialogForm::eventFilter(QObject* watched, QEvent* event)
{
    // Key releases in the tree apply its current item, so arrow keys switch pages as presses do;
    // the event is still passed on.
    if (watched == TreeView1 && event->type() == QEvent::KeyRelease)
        ChooseTreeNode(NodeIndex(TreeView1->currentItem()));
    return QDialog::eventFilter(watched, event);
}

} // namespace morvex
