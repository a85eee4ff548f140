#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

class AppSettings;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QString;

// The limits and the translation choice that both exports apply. The dialog
// only shows and collects the values; RunExportOptions takes them from the
// settings and stores them back after OK.
class CExportOptionsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CExportOptionsDlg(const AppSettings& settings, QWidget* parent = nullptr);

    // Fills the dialog from the settings, runs it, and on OK stores the values
    // back. Returns whether the user confirmed them with OK (the exports stop
    // otherwise).
    static bool RunExportOptions(QWidget* parent, AppSettings& settings);
    // Stores the dialog's values in the settings.
    void StoreInto(AppSettings& settings) const;

    // A whole number as the dialog accepts it: an optional sign and digits,
    // blanks around them allowed, within 32 bits.
    static std::optional<std::int32_t> ParseInteger(const QString& text);

    // Sends the members to the controls (saveAndValidate false) or reads the
    // controls back (true). Reading stops at the first field that holds no
    // whole number: the user is told, the focus goes there and false is
    // returned, with the members read so far updated.
    bool UpdateData(bool saveAndValidate);

    void accept() override;

    std::int32_t m_maxCount = 0;
    std::int32_t m_minCount = 0;
    std::int32_t m_maxEntries = 0;
    bool m_maxEntriesOn = false;
    bool m_minCountOn = false;
    bool m_maxCountOn = false;
    bool m_includeTranslation = false;

    // The controls, in tab order.
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QCheckBox* m_maxCountCheck = nullptr;
    QCheckBox* m_minCountCheck = nullptr;
    QLineEdit* m_maxCountEdit = nullptr;
    QLineEdit* m_minCountEdit = nullptr;
    QCheckBox* m_maxEntriesCheck = nullptr;
    QLineEdit* m_maxEntriesEdit = nullptr;
    QCheckBox* m_includeTranslationCheck = nullptr;

private:
    void CreateControls();
};
