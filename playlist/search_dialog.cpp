// The search dialogs' shared part; see search_dialog.h.
#include "playlist/search_dialog.h"

#include "core/dialog_placement.h"
#include "core/program_windows.h"
#include "playlist/search_history.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace morvex {

namespace {

// The first radio button's top inside its group box and the step between buttons: with these, the
// third choice (i = 2) is placed at 18 + 2 * 20 = 58 pixels.
constexpr int RadioTop = 18;
constexpr int RadioHeight = 20;
// The carriage-return character, which ComboBoxWithMemoryKeyPress takes as Enter; the line edit's
// returnPressed hands it over.
constexpr char16_t EnterKey = 13;

QStringList Items(const QComboBox& ComboBox)
{
    QStringList items;
    for (int i = 0; i < ComboBox.count(); ++i)
        items.append(ComboBox.itemText(i));
    return items;
}

// Clearing and refilling an editable combo box would lose the text being typed, so that text is
// kept first and put back after the new items.
void SetItemsKeepingText(QComboBox& ComboBox, const QStringList& Items)
{
    const QString text = ComboBox.currentText();
    ComboBox.clear();
    ComboBox.addItems(Items);
    ComboBox.setEditText(text);
}

} // namespace

// Only names the window and stores the history settings; no control is made here, so the control
// pointers stay null until BuildControls.
SearchDialog::SearchDialog(const QString& ObjectName, const QString& LabelText, const QString& Section, int Size,
                           QWidget* parent)
    : QDialog(parent), HistorySection(Section), HistorySize(Size), m_labelText(LabelText)
{
    PrepareProgramWindow(*this, ObjectName);
}

void SearchDialog::setVisible(bool visible)
{
    // The controls are made before QDialog::setVisible so that showEvent, through FormShow, finds
    // the text box; hiding makes nothing.
    if (visible)
        BuildControls();
    QDialog::setVisible(visible);
}

void SearchDialog::BuildControls()
{
    // ComboBoxLabel is the first control made, so once it is set a second call returns here and
    // nothing is made twice.
    if (ComboBoxLabel)
        return;
    ComboBoxLabel = new QLabel(m_labelText, this);
    ComboBoxWithMemory = new QComboBox(this);
    ComboBoxWithMemory->setEditable(true);
    // The list is the history, which Find keeps itself.
    ComboBoxWithMemory->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxLabel->setBuddy(ComboBoxWithMemory);
    RadioGroup1 = new QGroupBox(QStringLiteral("Search for "), this);
    RadioGroup1Buttons = new QButtonGroup(this);
    // Find does not click on Enter elsewhere in the dialog; Enter in the text box reaches it
    // through returnPressed below.
    ExecuteButton = NewDialogButton(QStringLiteral("Find"), this);
    connect(ExecuteButton, &QPushButton::clicked, this, [this] { ExecuteButtonClick(); });
    connect(ComboBoxWithMemory->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { ComboBoxWithMemoryKeyPress(EnterKey); });
    // Called last, so the dialog's own part can place the shared controls that now exist.
    BuildOwnControls();
}

void SearchDialog::showEvent(QShowEvent* event)
{
    FormShow();
    CentreOnDesktop(*this);
    QDialog::showEvent(event);
}

void SearchDialog::hideEvent(QHideEvent* event)
{
    FormHide();
    QDialog::hideEvent(event);
}

void SearchDialog::LoadComboBoxRecent()
{
    BuildControls();
    SetItemsKeepingText(*ComboBoxWithMemory, LoadSearchHistory(HistorySection, HistorySize));
}

void SearchDialog::SaveComboBoxRecent()
{
    if (ComboBoxWithMemory)
        SaveSearchHistory(HistorySection, Items(*ComboBoxWithMemory));
}

void SearchDialog::FormShow()
{
    LoadComboBoxRecent();
}

void SearchDialog::FormHide()
{
    SaveComboBoxRecent();
}

void SearchDialog::ExecuteButtonClick()
{
    BuildControls();
    // The history is edited as a copy: with history "a","b", the new text "c" and size 10 it
    // becomes "c","a","b", while "A" changes nothing, and the list is then left alone.
    QStringList history = Items(*ComboBoxWithMemory);
    if (RememberSearchText(history, ComboBoxWithMemory->currentText(), HistorySize))
        SetItemsKeepingText(*ComboBoxWithMemory, history);
    Search(ComboBoxWithMemory->currentText());
}

void SearchDialog::ComboBoxWithMemoryKeyPress(char16_t Key)
{
    if (Key == EnterKey && ExecuteButton)
        ExecuteButton->click();
}

QPushButton* NewDialogButton(const QString& Caption, QWidget* parent)
{
    auto* button = new QPushButton(Caption, parent);
    button->setAutoDefault(false);
    return button;
}

void FillRadioGroup(QGroupBox& Group, QButtonGroup& Buttons, const QStringList& Choices)
{
    // The old buttons are taken out of the group and deleted, so ids 0.. start over for the new
    // choices.
    for (QAbstractButton* button : Buttons.buttons()) {
        Buttons.removeButton(button);
        delete button;
    }
    for (int i = 0; i < Choices.size(); ++i) {
        auto* button = new QRadioButton(Choices[i], &Group);
        // Each button spans the group's width at this call less 10 pixels on each side, so the
        // group must be sized first.
        button->setGeometry(10, RadioTop + i * RadioHeight, Group.width() - 20, RadioHeight);
        // A child added to a widget that is already shown stays hidden until shown itself.
        button->show();
        Buttons.addButton(button, i);
    }
}

void MakeFixedDialog(QWidget& Dialog, const QString& Caption, int Width, int Height)
{
    // The window flags are replaced as a whole, and a fixed size sets the minimum and maximum
    // alike.
    Dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    Dialog.setWindowTitle(Caption);
    Dialog.setFixedSize(Width, Height);
}

} // namespace morvex
