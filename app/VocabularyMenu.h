#pragma once

class CLexivoreDoc;
class CLexivoreView;
class QMainWindow;
class QMenu;
class WordFamiliesView;

// The frame's share of the learner's vocabulary: the Vocabulary menu (the
// status commands, the filter, the coverage chart, Anki, the vocabulary
// file) and the word families window, hidden until View > Word Families
// shows it. Returns the families view.
WordFamiliesView* AddVocabularyMenu(QMainWindow& frame, QMenu& viewMenu, CLexivoreDoc& document, CLexivoreView& view);
