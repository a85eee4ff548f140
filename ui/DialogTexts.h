#pragma once

#include <QtGlobal>

// Texts of the dialogs that are too long to sit in the dialogs' own code,
// kept word for word as the program has always shown them (UTF-8).

// The notice before the word context page. Two blanks after the first full
// stop and an empty line between the paragraphs, as written.
inline constexpr char kInternetLinksNotice[] = QT_TRANSLATE_NOOP(
    "DialogTexts", "Clicking on a link will open an Internet page.  Please make sure that your computer is "
                   "connected to the Internet.\r\n\r\nDisclaimer: We are not responsible for the contents or "
                   "reliability of any linked websites and do not necessarily endorse the views expressed within "
                   "them. The use of a link shall not be taken as endorsement of any kind. We cannot guarantee that "
                   "these links will work all of the time and we have no control over the availability of linked "
                   "pages. Please notify us if any of the linked websites contain offensive content.");

// The description that scrolls in the About box.
inline constexpr char kCreditsText[] = QT_TRANSLATE_NOOP(
    "DialogTexts", "Meet RC - Lexivore.  This program can help you build and advance your vocabulary the smart "
                   "way.  Just paste any text into this user-friendly program and in a few seconds you can see the "
                   "frequency of every word in that text.  \r\n\r\nIn addition, the program includes several "
                   "features that make it easy to see each word in context and to translate each word and "
                   "sentence.  Your text sample can be a small article you found on the Web or an entire book.  "
                   "\n \n With RC \u2013 Lexivore you can:\n"
                   " - Automatically generate a vocabulary list from a text sample\n"
                   " - Sort the vocabulary list alphabetically or by word count\n"
                   " - Export the vocabulary list to HTML \n"
                   " - Export the vocabulary list to Recallio to memorize those words that you select\n"
                   " - For each individual word, see a list of all the sentences where it is used\n"
                   " - Quickly translate words and sentences\n"
                   " - Add translations, definitions or comments to each word");
