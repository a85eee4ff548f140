#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

class AppSettings;
class QCheckBox;
class QLabel;
class QPushButton;

// A tip: a message shown at a given moment until the user ticks "Don't show
// this message again". Its bit in the settings' dialog flags stays set for as
// long as the tip is still to be shown.
class CTipDlg : public QDialog {
    Q_OBJECT
public:
    CTipDlg(AppSettings& settings, std::int32_t bit, std::int32_t param, QWidget* parent = nullptr);

    // Runs the dialog; when it was left with OK and the box ticked, clears
    // the tip's bit. Returns the modal result.
    int Run();

    // Fills the controls from the members, once; opening the dialog does it
    // for a caller that has not.
    void OnInitDialog();
    // Sends m_message and m_dontShow to the controls, or reads them back.
    void UpdateData(bool saveAndValidate);

    void accept() override;

    std::int32_t m_param = 0; // the caller's value, kept for it
    std::int32_t m_bit = 0;
    QString m_message; // set by the caller before Run
    bool m_dontShow = false;

    QPushButton* m_okButton = nullptr;
    QLabel* m_messageLabel = nullptr;
    QCheckBox* m_dontShowCheck = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppSettings& m_settings;
    bool m_initialised = false;
};

// Shows the tip with the given bit and text unless the user turned it off.
// Returns the dialog's result, or -100 when the tip was not shown.
int ShowTip(AppSettings& settings, std::int32_t bit, const QString& text);
