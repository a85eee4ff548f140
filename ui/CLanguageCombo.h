#pragma once

#include <QComboBox>

// The From and To language lists: an editable combo box whose items stay in
// alphabetical order and whose dropped list is tall enough to show every item
// without scrolling. Typing into the edit field selects nothing.
class CLanguageCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CLanguageCombo(QWidget* parent = nullptr);

    // Inserts text at its sorted place; returns its position.
    int AddString(const QString& text);

    // The height of the dropped list, edit field included: two item heights
    // more than the items, and room for at least two items.
    int DropDownHeight() const;
    int ItemHeight() const;

    void showPopup() override;
};
