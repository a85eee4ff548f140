#pragma once

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <initializer_list>

// Dialog units, as the program's dialog templates measure their controls: a
// horizontal unit is a quarter of the font's average character width, a
// vertical one an eighth of its line height, so a dialog grows with the font.
inline int DluX(const QWidget& w, int units)
{
    return units * w.fontMetrics().averageCharWidth() / 4;
}
inline int DluY(const QWidget& w, int units)
{
    return units * w.fontMetrics().height() / 8;
}

// A button that never makes itself the default: Enter after a click on it
// goes to the dialog's default button (OK), not to this one again.
inline QPushButton* MakeButton(QWidget* parent, const QString& caption, const char* name = nullptr)
{
    auto* button = new QPushButton(caption, parent);
    if (name)
        button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// A row that keeps its widgets together in the middle, as the dialogs place
// their OK and Cancel buttons.
inline QHBoxLayout* CentredRow(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch(1);
    return row;
}
