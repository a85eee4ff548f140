#pragma once

#include <QHBoxLayout>
#include <QWidget>

#include <initializer_list>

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
