// Page 12 of the preferences dialog, "freedb Options": the freedb server list (address, type,
// port, path, location; New Server, Remove Server, Reset Server List, Get Servers List), the
// switch for freedb support and the user's e-mail address for the service.
#pragma once

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace morvex {

class EntryListEditing;

class FreedbPreferencesPage : public QWidget {
public:
    explicit FreedbPreferencesPage(QWidget* parent);
    ~FreedbPreferencesPage() override;

    // Fills every control from the settings and the list (each show of the dialog).
    void FillPage();
    // The server list was replaced (file loaded, list reset or fetched).
    void ShowServerList();

    void FreedbServerAddressComboBoxClick();
    void StoreServerFromControls(int Index);
    void NewServerButtonClick();
    void RemoveServerButtonClick();
    void ResetServersButtonClick();
    void GetServersButtonClick();
    void CheckBox2Click();
    void EmailSubmitEditEnter();
    void EmailSubmitEditExit();

    QComboBox* freedbServerAddressComboBox;
    QComboBox* freedbServerTypeComboBox;
    QLineEdit* freedbServerPortEdit;
    QLineEdit* freedbServerPathEdit;
    QLineEdit* freedbServerLatitudeEdit;
    QLineEdit* freedbServerLongitudeEdit;
    QLineEdit* freedbServerLocationEdit;
    QPushButton* NewServerButton;
    QPushButton* RemoveServerButton;
    QPushButton* ResetServersButton;
    QPushButton* GetServersButton;
    QCheckBox* CheckBox2; // "Use freedb Support"
    QLineEdit* EmailSubmitEdit;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<EntryListEditing> m_servers;
    QString m_rememberedEmail;
};

} // namespace morvex
