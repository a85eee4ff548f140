#pragma once

class AppSettings;
class CLexivoreView;
class DictionaryPane;
class QMainWindow;
class QMenu;

// The frame's share of the dictionaries: the Dictionary pane beside the grid
// (View > Dictionary, Ctrl+D; shown or hidden, and the side it sits on, kept
// in the settings), Alt+1..9 to take a sense of the pane, and Vocabulary >
// Suggest Translations with its Accept entry. Returns the pane.
DictionaryPane* AddDictionaryPane(QMainWindow& frame, QMenu& viewMenu, CLexivoreView& view, AppSettings& settings);
