#pragma once

#include <string>
#include <vector>

class QWidget;

// The one question before words leave the list, naming them: the first 100
// stand for all of them (a longer list would make the box taller than the
// screen), and dots say that there are more. True for Yes.
bool ConfirmDeletion(QWidget* parent, const std::vector<std::string>& words);
