#include "ui/CLanguageCombo.h"

#include <QAbstractItemView>
#include <QScrollBar>

#include <algorithm>

CLanguageCombo::CLanguageCombo(QWidget* parent) : QComboBox(parent)
{
    // The list holds the fixed language table: a language is picked, never
    // typed (typing a letter still jumps to the first language with it).
    setEditable(false);
    // The box is as wide as a language's name usually is, so that the band
    // fits a narrow window; a longer name is cut short in the box but shown
    // whole in the dropped list.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kShownCharacters);
}

int CLanguageCombo::AddString(const QString& text, int languageIndex)
{
    int position = 0;
    while (position < count() && QString::compare(itemText(position), text, Qt::CaseInsensitive) <= 0)
        ++position;
    insertItem(position, text, languageIndex);
    return position;
}

int CLanguageCombo::SelectedLanguage() const
{
    return currentIndex() < 0 ? -1 : currentData().toInt();
}

void CLanguageCombo::SelectLanguage(int languageIndex)
{
    setCurrentIndex(findData(languageIndex));
}

int CLanguageCombo::ItemHeight() const
{
    const int fromView = count() > 0 ? view()->sizeHintForRow(0) : -1;
    return fromView > 0 ? fromView : fontMetrics().height() + 2;
}

int CLanguageCombo::DropDownHeight() const
{
    const int n = std::max(count(), 2);
    return (n + 2) * ItemHeight();
}

void CLanguageCombo::showPopup()
{
    // All items at once: the combo's own field takes the first of the two
    // extra item heights, the frame the rest.
    const int n = std::max(count(), 2);
    setMaxVisibleItems(n);
    QComboBox::showPopup();
    if (QWidget* popup = view()->window(); popup && popup != window()) {
        const int listHeight = DropDownHeight() - height();
        const int listWidth = view()->sizeHintForColumn(0) + 2 * popup->frameGeometry().width() - 2 * popup->width() +
                              view()->verticalScrollBar()->sizeHint().width() + 8;
        popup->resize(std::max(popup->width(), listWidth), std::max(popup->height(), listHeight));
    }
}
