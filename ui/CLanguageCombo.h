#pragma once

#include <QComboBox>

// The From and To language lists: a pick-only combo box whose items stay in
// alphabetical order and whose dropped list is tall enough to show every item
// without scrolling. Each item carries its language's index in the table, so
// the sorted order never mixes the languages up.
class CLanguageCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CLanguageCombo(QWidget* parent = nullptr);

    // Inserts text at its sorted place, with the language's table index;
    // returns its position.
    int AddString(const QString& text, int languageIndex = -1);
    // The table index of the chosen language, or -1.
    int SelectedLanguage() const;
    // Chooses the item of a table index; nothing for an index it lacks.
    void SelectLanguage(int languageIndex);

    // The height of the dropped list, edit field included: two item heights
    // more than the items, and room for at least two items.
    int DropDownHeight() const;
    int ItemHeight() const;

    void showPopup() override;

    // The characters of a name the box itself has room for.
    static constexpr int kShownCharacters = 12;
};
