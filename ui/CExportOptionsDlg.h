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
//
// The number fields take only what can become a whole number as it is typed
// (a sign, digits); OK checks them in the order they stand, top to bottom,
// and a message names the field it is about. A limit is a count of words, so
// no limit is negative, and a limit switched on is at least 1: a number the
// dialog cannot keep is refused as it was typed, never stored as another.
class CExportOptionsDlg : public QDialog {
    Q_OBJECT
public:
    // For the HTML report the dialog also asks whether to open the report.
    enum class Purpose { Options, HtmlReport };

    explicit CExportOptionsDlg(const AppSettings& settings, QWidget* parent = nullptr,
                               Purpose purpose = Purpose::Options);

    // Fills the dialog from the settings, runs it, and on OK stores the values
    // back. Returns whether the user confirmed them with OK (the exports stop
    // otherwise).
    static bool RunExportOptions(QWidget* parent, AppSettings& settings, Purpose purpose = Purpose::Options);
    // Stores the dialog's values in the settings.
    void StoreInto(AppSettings& settings) const;

    // A whole number as the dialog accepts it: an optional sign and digits,
    // blanks around them allowed, within 32 bits.
    static std::optional<std::int32_t> ParseInteger(const QString& text);

    // Sends the members to the controls (saveAndValidate false) or reads the
    // controls back (true). Reading stops at the first field that holds no
    // number the dialog can keep: the user is told which, the focus goes
    // there and false is returned, with the members read so far updated.
    bool UpdateData(bool saveAndValidate);

    void accept() override;

    std::int32_t m_maxCount = 0;
    std::int32_t m_minCount = 0;
    std::int32_t m_maxEntries = 0;
    bool m_maxEntriesOn = false;
    bool m_minCountOn = false;
    bool m_maxCountOn = false;
    bool m_includeTranslation = false;
    bool m_includeSuggestions = false;
    bool m_openReport = true;

    // The controls, in tab order.
    QCheckBox* m_maxEntriesCheck = nullptr;
    QLineEdit* m_maxEntriesEdit = nullptr;
    QCheckBox* m_maxCountCheck = nullptr;
    QLineEdit* m_maxCountEdit = nullptr;
    QCheckBox* m_minCountCheck = nullptr;
    QLineEdit* m_minCountEdit = nullptr;
    QCheckBox* m_includeTranslationCheck = nullptr;
    QCheckBox* m_includeSuggestionsCheck = nullptr;
    QCheckBox* m_openReportCheck = nullptr; // only for the HTML report
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;

private:
    void CreateControls(Purpose purpose);
};
