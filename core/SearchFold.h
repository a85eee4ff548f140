#pragma once

#include <string>
#include <string_view>

// The form in which the word list is searched: letter case folded and accents
// taken off, so that "cafe", "Café" and "CAFÉ" find each other. Marks that are
// letters in their own right in some language (the tilde of "ñ", the ring of
// "å") are taken off as well: a learner who types the plain letter is looking
// for the word all the same.
std::string FoldForSearch(std::string_view text);
