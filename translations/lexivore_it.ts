<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AnkiExportCommands</name>
    <message>
        <location filename="../ui/AnkiExportCommands.cpp" line="+99"/>
        <source>There are no words to export: paste or import a text first.</source>
        <translation>Non ci sono parole da esportare: prima incolla o importa un testo.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export to Anki</source>
        <translation>Esporta in Anki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anki deck packages (*.apkg);;Anki text import (*.txt)</source>
        <translation>Pacchetti di mazzi Anki (*.apkg);;Importazione di testo Anki (*.txt)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Anki takes a deck package (.apkg) or a text file (.txt). Give the file one of these endings.</source>
        <translation>Anki accetta un pacchetto di mazzo (.apkg) o un file di testo (.txt). Dai al file una di queste estensioni.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>None of the ticked words is within the export limits; no deck was written.</source>
        <translation>Nessuna delle parole spuntate rientra nei limiti di esportazione; non è stato scritto alcun mazzo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No word has the chosen status within the export limits; no deck was written.</source>
        <translation>Nessuna parola con lo stato scelto rientra nei limiti di esportazione; non è stato scritto alcun mazzo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1 card written to %1</source>
        <translation>1 carta scritta in %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 cards written to %2</source>
        <translation>%1 carte scritte in %2</translation>
    </message>
</context>
<context>
    <name>ArchiveDamage</name>
    <message>
        <location filename="../messages/DamageNames.cpp" line="+18"/>
        <source>end of file</source>
        <translation>fine del file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bad index</source>
        <translation>indice errato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bad class</source>
        <translation>classe errata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bad schema</source>
        <translation>schema errato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write failed</source>
        <translation>scrittura non riuscita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>trailing bytes</source>
        <translation>byte in eccesso alla fine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>duplicate key</source>
        <translation>chiave duplicata</translation>
    </message>
</context>
<context>
    <name>BookImportText</name>
    <message>
        <location filename="../ui/BookImportCommands.cpp" line="+36"/>
        <source>Books and texts (*.epub *.pdf *.html *.htm *.xhtml *.srt *.vtt *.odt *.docx *.txt *.text);;EPUB e-books (*.epub);;PDF documents (*.pdf);;Web pages (*.html *.htm *.xhtml);;Subtitles (*.srt *.vtt);;Office documents (*.odt *.docx);;Text files (*.txt *.text);;All files (*)</source>
        <translation>Libri e testi (*.epub *.pdf *.html *.htm *.xhtml *.srt *.vtt *.odt *.docx *.txt *.text);;Libri elettronici EPUB (*.epub);;Documenti PDF (*.pdf);;Pagine web (*.html *.htm *.xhtml);;Sottotitoli (*.srt *.vtt);;Documenti d&apos;ufficio (*.odt *.docx);;File di testo (*.txt *.text);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>CAboutBox</name>
    <message>
        <location filename="../ui/CAboutBox.cpp" line="+23"/>
        <source>Copyright © Nimbo Deck. All rights reserved.</source>
        <translation>Copyright © Nimbo Deck. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 Version %2</source>
        <translation>%1 versione %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Visit us on the Web</source>
        <translation>Visitaci sul web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>http://</source>
        <translation>http://</translation>
    </message>
</context>
<context>
    <name>CAnkiExportDlg</name>
    <message>
        <location filename="../ui/CAnkiExportDlg.cpp" line="+26"/>
        <source>Export to Anki</source>
        <translation>Esporta in Anki</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words</source>
        <translation>Parole</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words with the &amp;status:</source>
        <translation>Parole con lo &amp;stato:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Only the &amp;ticked word</source>
        <translation>Solo la parola s&amp;puntata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the &amp;ticked words (%1)</source>
        <translation>Solo le parole s&amp;puntate (%1)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The count limits and the number of entries of Export Options apply.</source>
        <translation>Si applicano i limiti di occorrenze e il numero di voci delle Opzioni di esportazione.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Deck:</source>
        <translation>&amp;Mazzo:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Choose at least one status, or the ticked words.</source>
        <translation>Scegli almeno uno stato, o le parole spuntate.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Give the deck a name: Anki files the cards under it.</source>
        <translation>Dai un nome al mazzo: Anki archivia le carte sotto quel nome.</translation>
    </message>
</context>
<context>
    <name>CCoverageChartDlg</name>
    <message>
        <location filename="../ui/CCoverageChartDlg.cpp" line="+46"/>
        <source>You know %1 % of the words of this text: %2 of its %3 distinct words are known</source>
        <translation>Conosci il %1% delle parole di questo testo: %2 delle sue %3 parole distinte sono conosciute</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 more are ignored</source>
        <translation>, altre %1 sono ignorate</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have reached 95 %.</source>
        <translation>Hai raggiunto il 95%.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Learning its most frequent new word takes you to 95 %.</source>
        <translation>Imparare la sua parola nuova più frequente ti porta al 95%.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Learning its %1 most frequent new words takes you to 95 %.</source>
        <translation>Imparare le sue %1 parole nuove più frequenti ti porta al 95%.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Coverage of %1</source>
        <translation>Copertura di %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Running text covered by the most frequent words</source>
        <translation>Testo coperto dalle parole più frequenti</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Most frequent words learned</source>
        <translation>Parole più frequenti imparate</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>95 % of the text</source>
        <translation>95% del testo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You: %1 words, %2 %</source>
        <translation>Tu: %1 parole, %2%</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Distinct words learned, most frequent first</source>
        <translation>Parole distinte imparate, dalla più frequente</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Running text covered</source>
        <translation>Testo coperto</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <location filename="../platform/CDocument.cpp" line="+32"/>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
</context>
<context>
    <name>CExportOptionsDlg</name>
    <message>
        <source>include &amp;suggested translations</source>
        <translation>includi traduzioni su&amp;ggerite</translation>
    </message>
    <message>
        <source>Where a word has no translation of yours, write the one the dictionaries suggest</source>
        <translation>Dove una parola non ha una tua traduzione, scrivi quella suggerita dai dizionari</translation>
    </message>
    <message>
        <location filename="../ui/CExportOptionsDlg.cpp" line="+63"/>
        <source>Export options</source>
        <translation>Opzioni di esportazione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Maximum number of &amp;entries</source>
        <translation>Numero massimo di &amp;voci</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ma&amp;ximum</source>
        <translation>Ma&amp;ssimo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mi&amp;nimum</source>
        <translation>Mi&amp;nimo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>include &amp;translation</source>
        <translation>includi &amp;traduzione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open the report in the browser once it is written</source>
        <translation>&amp;Apri il rapporto nel browser una volta scritto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Maximum number of entries</source>
        <translation>Numero massimo di voci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum count</source>
        <translation>Massimo di occorrenze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum count</source>
        <translation>Minimo di occorrenze</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: please enter a whole number.</source>
        <translation>%1: inserisci un numero intero.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: a count cannot be negative. Please enter 0 or more.</source>
        <translation>%1: un numero di occorrenze non può essere negativo. Inserisci 0 o più.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: a limit that is switched on must be at least 1. Enter a larger number, or untick the limit to switch it off.</source>
        <translation>%1: un limite attivo deve essere almeno 1. Inserisci un numero maggiore, o togli la spunta al limite per disattivarlo.</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>Include words with count ...</source>
        <translation>Includi parole con occorrenze ...</translation>
    </message>
</context>
<context>
    <name>CLexivoreView</name>
    <message>
        <location filename="../ui/CLexivoreView.cpp" line="+309"/>
        <source>No word matches “%1”</source>
        <translation>Nessuna parola corrisponde a «%1»</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>1 word selected</source>
        <translation>1 parola selezionata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 words selected</source>
        <translation>%L1 parole selezionate</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%L1 ticked</source>
        <translation>%L1 spuntate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 of %L2 words shown</source>
        <translation>%L1 di %L2 parole mostrate</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The word list could not be printed.</source>
        <translation>Non è stato possibile stampare l&apos;elenco delle parole.</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Main View</source>
        <translation>Vista principale</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show word context</source>
        <translation>Mostra il contesto della parola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show word details</source>
        <translation>Mostra i dettagli della parola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit translation</source>
        <translation>Modifica la traduzione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tick or untick</source>
        <translation>Spunta o togli la spunta</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help &amp;Topics</source>
        <translation>&amp;Argomenti della guida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About Lexivore</source>
        <translation>&amp;Informazioni su Lexivore</translation>
    </message>
</context>
<context>
    <name>CLinkLabel</name>
    <message>
        <location filename="../ui/CLinkLabel.cpp" line="+15"/>
        <source>The specified file was not found.</source>
        <translation>Il file indicato non è stato trovato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Nessuna applicazione è associata
all&apos;estensione di questo file.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Unable to open hyperlink:

</source>
        <translation>Impossibile aprire il collegamento:

</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <location filename="../app/CMainFrame.cpp" line="+117"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new document</source>
        <translation>Crea un nuovo documento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an existing document</source>
        <translation>Apri un documento esistente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analyse a book or a text file: EPUB, PDF, web page, subtitles, ODT, DOCX, text</source>
        <translation>Analizza un libro o un file di testo: EPUB, PDF, pagina web, sottotitoli, ODT, DOCX, testo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the active document</source>
        <translation>Salva il documento attivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the active document with a new name</source>
        <translation>Salva il documento attivo con un altro nome</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open this document</source>
        <translation>Apri questo documento</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Print...</source>
        <translation>S&amp;tampa...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print the active document</source>
        <translation>Stampa il documento attivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Pre&amp;view...</source>
        <translation>A&amp;nteprima di stampa...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display full pages</source>
        <translation>Mostra pagine intere</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit the application; prompts to save documents</source>
        <translation>Esci dall&apos;applicazione; chiede di salvare i documenti</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Take back the last change to the word list</source>
        <translation>Annulla l&apos;ultima modifica all&apos;elenco delle parole</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make the change taken back again</source>
        <translation>Rifà la modifica annullata</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Paste Text</source>
        <translation>&amp;Incolla testo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analyse the text on the clipboard</source>
        <translation>Analizza il testo degli appunti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Find...</source>
        <translation>&amp;Trova...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Find a word as you type it</source>
        <translation>Trova una parola mentre la scrivi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find &amp;Next</source>
        <translation>Trova &amp;successiva</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Go to the next word that matches</source>
        <translation>Vai alla parola successiva che corrisponde</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find Pre&amp;vious</source>
        <translation>Trova &amp;precedente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Go to the previous word that matches</source>
        <translation>Vai alla parola precedente che corrisponde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Status Bar</source>
        <translation>Barra di &amp;stato</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show or hide the status bar</source>
        <translation>Mostra o nasconde la barra di stato</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Explain the main window</source>
        <translation>Spiega la finestra principale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>List Help topics</source>
        <translation>Elenca gli argomenti della guida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Help &amp;Topics</source>
        <translation>&amp;Argomenti della guida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About Lexivore...</source>
        <translation>&amp;Informazioni su Lexivore...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display program information, version number and copyright</source>
        <translation>Mostra informazioni sul programma, numero di versione e copyright</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The help page %1 could not be found.</source>
        <translation>La pagina della guida %1 non è stata trovata.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <location filename="../ui/CProgressWindow.cpp" line="+259"/>
        <source>Operation Cancelled</source>
        <translation>Operazione annullata</translation>
    </message>
</context>
<context>
    <name>CSingleDocController</name>
    <message>
        <location filename="../platform/CSingleDocController.cpp" line="+56"/>
        <source>;;All files (*)</source>
        <translation>;;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Save changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
</context>
<context>
    <name>CTipDlg</name>
    <message>
        <location filename="../ui/CTipDlg.cpp" line="+17"/>
        <source>RC - Lexivore Tips</source>
        <translation>RC - Suggerimenti di Lexivore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Don&apos;t show this message again</source>
        <translation>&amp;Non mostrare più questo messaggio</translation>
    </message>
</context>
<context>
    <name>CWordContextDlg</name>
    <message>
        <location filename="../ui/CWordContextDlg.cpp" line="+41"/>
        <source>Word Context</source>
        <translation>Contesto della parola</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Word Context — %1</source>
        <translation>Contesto della parola — %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not open file %1

The folder for the program&apos;s pages could not be created.</source>
        <translation>Impossibile aprire il file %1

Non è stato possibile creare la cartella delle pagine del programma.</translation>
    </message>
</context>
<context>
    <name>CWordDetailsDlg</name>
    <message>
        <location filename="../ui/CWordDetailsDlg.cpp" line="+45"/>
        <source>Word Details</source>
        <translation>Dettagli della parola</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Count</source>
        <translation>Occorrenze</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>&amp;Word</source>
        <translation>&amp;Parola</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Per 10,000 words</source>
        <translation>Ogni 10.000 parole</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;View Context</source>
        <translation>&amp;Vedi contesto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Translation</source>
        <translation>&amp;Traduzione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete from this list</source>
        <translation>&amp;Elimina da questo elenco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CliCommandMessages</name>
    <message>
        <location filename="../cli/CliCommands.cpp" line="+88"/>
        <source>this is a Lexivore document (an analysis), not a text; read it with &apos;%1 stats&apos;, &apos;words&apos; or &apos;sentences&apos;, or open it in Lexivore</source>
        <translation>questo è un documento di Lexivore (un&apos;analisi), non un testo; leggilo con &apos;%1 stats&apos;, &apos;words&apos; o &apos;sentences&apos;, o aprilo in Lexivore</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>this is a Recallio quiz list (.fly), not a text</source>
        <translation>questo è un elenco di domande di Recallio (.fly), non un testo</translation>
    </message>
    <message numerus="yes">
        <location line="+24"/>
        <source>%n invalid byte sequence(s) were replaced by U+FFFD</source>
        <translation>
            <numerusform>%n sequenza di byte non valida è stata sostituita con U+FFFD</numerusform>
            <numerusform>%n sequenze di byte non valide sono state sostituite con U+FFFD</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+83"/>
        <source>There are only %n characters in this text sample.  </source>
        <translation>
            <numerusform>Questo campione di testo ha solo %n carattere.  </numerusform>
            <numerusform>Questo campione di testo ha solo %n caratteri.  </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Sorry, text sample should contain more than %n characters.</source>
        <translation>
            <numerusform>Spiacenti, il campione di testo deve avere più di %n carattere.</numerusform>
            <numerusform>Spiacenti, il campione di testo deve avere più di %n caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not enough memory to analyse this text</source>
        <translation>memoria insufficiente per analizzare questo testo</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>No word meets the export limits; the file holds no words</source>
        <translation>Nessuna parola rientra nei limiti di esportazione; il file non contiene parole</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the report template is empty</source>
        <translation>il modello del rapporto è vuoto</translation>
    </message>
    <message numerus="yes">
        <location line="+91"/>
        <source>%n invalid byte sequence(s) of the word were replaced by U+FFFD</source>
        <translation>
            <numerusform>%n sequenza di byte non valida della parola è stata sostituita con U+FFFD</numerusform>
            <numerusform>%n sequenze di byte non valide della parola sono state sostituite con U+FFFD</numerusform>
        </translation>
    </message>
    <message>
        <location line="+86"/>
        <source>not enough memory for this file</source>
        <translation>memoria insufficiente per questo file</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot write</source>
        <translation>impossibile scrivere</translation>
    </message>
</context>
<context>
    <name>CliFileMessages</name>
    <message>
        <location filename="../cli/CliFiles.cpp" line="+33"/>
        <source>%1 (%2)</source>
        <extracomment>A failure and the system&apos;s reason for it, such as &quot;cannot open file (Permission denied)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>unexpected file format (%1)</source>
        <extracomment>%1 says how the file is damaged, such as &quot;end of file&quot;.</extracomment>
        <translation>formato di file inatteso (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected file format</source>
        <translation>formato di file inatteso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot create file</source>
        <translation>impossibile creare il file</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cannot open file</source>
        <translation>impossibile aprire il file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cannot write file</source>
        <translation>impossibile scrivere il file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is larger than %1, the most %2 reads on this machine</source>
        <translation>il file supera %1, il massimo che %2 legge su questo computer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is a folder or a device, not a file</source>
        <translation>è una cartella o un dispositivo, non un file</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>the file has %n names (hard links), and replacing it would leave the others with the old content; write to another name, or remove the other links first</source>
        <translation>
            <numerusform>il file ha %n nome (collegamenti fisici), e sostituirlo lascerebbe gli altri con il vecchio contenuto; scrivi con un altro nome o rimuovi prima gli altri collegamenti</numerusform>
            <numerusform>il file ha %n nomi (collegamenti fisici), e sostituirlo lascerebbe gli altri con il vecchio contenuto; scrivi con un altro nome o rimuovi prima gli altri collegamenti</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>is the input file %1; choose another output</source>
        <translation>è il file di input %1; scegli un&apos;altra destinazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not enough memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>standard output</source>
        <translation>standard output</translation>
    </message>
</context>
<context>
    <name>CliHelpText</name>
    <message>
        <source>print the words known and learning at the end of each day on which a
status changed: date&lt;TAB&gt;known&lt;TAB&gt;learning</source>
        <translation>stampa le parole conosciute e in apprendimento alla fine di ogni giorno in cui
è cambiato uno stato: data&lt;TAB&gt;conosciute&lt;TAB&gt;in apprendimento</translation>
    </message>
    <message>
        <source>write a copy of the whole vocabulary to FILE</source>
        <translation>scrive una copia dell'intero vocabolario in FILE</translation>
    </message>
    <message>
        <source>list the copies kept in the backups folder beside the vocabulary, newest
first: time&lt;TAB&gt;words&lt;TAB&gt;file; one is taken before every bulk change</source>
        <translation>elenca le copie conservate nella cartella backups accanto al vocabolario, dalla più
recente: ora&lt;TAB&gt;parole&lt;TAB&gt;file; se ne fa una prima di ogni modifica in blocco</translation>
    </message>
    <message>
        <source>replace the vocabulary by the copy in FILE, after keeping a backup of it</source>
        <translation>sostituisce il vocabolario con la copia in FILE, dopo averne conservato una copia di sicurezza</translation>
    </message>
    <message>
        <source>print the language of a text, a book or a saved analysis: CODE&lt;TAB&gt;declared, detected
or unsure; a book declares it, a saved analysis has the one the vocabulary remembers
for it (declared when it was saved), else its text shows it; unsure gives the saved
From language</source>
        <translation>mostra la lingua di un testo, di un libro o di un&apos;analisi salvata: CODE&lt;TAB&gt;declared,
detected o unsure; un libro la dichiara, un&apos;analisi salvata ha quella che il vocabolario
ricorda per essa (dichiarata al salvataggio), altrimenti la mostra il testo; unsure dà la
lingua Da salvata</translation>
    </message>
    <message>
        <source>the language of the words; without it coverage, words and
export-anki take the document&apos;s: the one the vocabulary
remembers for it, else the one its text shows</source>
        <translation>la lingua delle parole; senza, coverage, words ed export-anki
prendono quella del documento: quella che il vocabolario ricorda
per esso, altrimenti quella che mostra il testo</translation>
    </message>
    <message>
        <location filename="../cli/CliHelp.cpp" line="+35"/>
        <source>analyse a book or a text (- reads standard input), print its statistics, save it with -o;
INPUT is EPUB, PDF, HTML, SRT or VTT subtitles, ODT, DOCX or text in any encoding, and
what was read is said on standard error (but for plain UTF-8 or Windows-1252 text);
LANG is the text&apos;s language (default: the one the book declares or its text shows,
else the saved From language; said on standard error when it is another)</source>
        <translation>analizza un libro o un testo (- legge lo standard input), ne stampa le statistiche, lo salva con -o;
INPUT è EPUB, PDF, HTML, sottotitoli SRT o VTT, ODT, DOCX o testo in qualsiasi codifica, e
ciò che è stato letto è indicato sullo standard error (tranne per testo UTF-8 o Windows-1252 semplice);
LANG è la lingua del testo (predefinita: quella che il libro dichiara o il testo mostra,
altrimenti la lingua Da salvata; è indicata sullo standard error quando è un&apos;altra)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print the statistics of a saved analysis (.cool)</source>
        <translation>stampa le statistiche di un&apos;analisi salvata (.cool)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>list the words of a saved analysis: word, translation, count; --status adds each word&apos;s
status in the vocabulary, --hide-known leaves out the known and ignored words</source>
        <translation>elenca le parole di un&apos;analisi salvata: parola, traduzione, occorrenze; --status aggiunge lo stato
di ogni parola nel vocabolario, --hide-known tralascia le parole conosciute e ignorate</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>list the sentences of a saved analysis, numbered</source>
        <translation>elenca le frasi di un&apos;analisi salvata, numerate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write the HTML report of a saved analysis from the report template
(default: the installed browser/lv_template.html)</source>
        <translation>scrive il rapporto HTML di un&apos;analisi salvata dal modello del rapporto
(predefinito: il browser/lv_template.html installato)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>write the words of a saved analysis as a Recallio quiz list (.fly)</source>
        <translation>scrive le parole di un&apos;analisi salvata come elenco di domande di Recallio (.fly)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write the page of every sentence that uses WORD (to standard output
without -o), with dictionary and translation links</source>
        <translation>scrive la pagina di ogni frase che usa WORD (sullo standard output
senza -o), con collegamenti a dizionario e traduzione</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the learner&apos;s vocabulary across documents, one list per language: the actions are below</source>
        <translation>il vocabolario di chi studia in tutti i documenti, un elenco per lingua: le azioni sono sotto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print how much of a saved analysis the vocabulary covers: the known words, the share
of the running text that known and ignored words make up, and how many more of its
most frequent words take that share to 95%</source>
        <translation>stampa quanto di un&apos;analisi salvata copre il vocabolario: le parole conosciute, la parte
del testo formata dalle parole conosciute e ignorate, e quante altre delle sue parole
più frequenti portano quella parte al 95%</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>write flashcards for Anki of the words with the statuses S (default: new,learning), with
the first sentence of each: a deck package (.apkg) or Anki&apos;s text import (.txt, or - for
standard output); the deck is named after FILE unless --deck names it</source>
        <translation>scrive carte per Anki delle parole con gli stati S (predefiniti: new,learning), con
la prima frase di ognuna: un pacchetto di mazzo (.apkg) o l&apos;importazione di testo di Anki (.txt, o -
per lo standard output); il mazzo prende il nome di FILE a meno che --deck non gliene dia un altro</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>mark the words known</source>
        <translation>segna le parole come conosciute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>forget the words: their status, translation and the documents they were seen in</source>
        <translation>dimentica le parole: il loro stato, la traduzione e i documenti in cui sono comparse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>give the words the status S</source>
        <translation>dà alle parole lo stato S</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>print the vocabulary, one word a line: word&lt;TAB&gt;status&lt;TAB&gt;translation</source>
        <translation>stampa il vocabolario, una parola per riga: parola&lt;TAB&gt;stato&lt;TAB&gt;traduzione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>add the words of FILE, all of them or, on any error, none: a word list in
UTF-8 (one word per line, marked known, or the lines that known list prints),
a term list with a header row (CSV or TSV: term, translation, status, ...) or
an Anki deck package (.apkg: --word-field N, --translation-field N,
--skip-suspended, --skip-new, --immature-learning); --format apkg|csv|tsv
when the name does not tell; --dry-run only counts the words that are new,
that change and that get another translation</source>
        <translation>aggiunge le parole di FILE, tutte o, in caso di errore, nessuna: un elenco
di parole in UTF-8 (una per riga, segnata conosciuta, o le righe che stampa
known list), un elenco di termini con riga di intestazione (CSV o TSV:
term, translation, status, ...) o un pacchetto di mazzo di Anki (.apkg:
--word-field N, --translation-field N, --skip-suspended, --skip-new,
--immature-learning); --format apkg|csv|tsv quando il nome non lo dice;
--dry-run conta soltanto le parole nuove, quelle che cambiano e quelle che
ricevono un&apos;altra traduzione</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>write the vocabulary as known list prints it (to standard output without -o)</source>
        <translation>scrive il vocabolario come lo stampa known list (sullo standard output senza -o)</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>FILE and INPUT may be - for standard input; REPORT, QUIZ, PAGE, the FILE of known export and the
OUT of export-anki may be - for standard output.</source>
        <translation>FILE e INPUT possono essere - per lo standard input; REPORT, QUIZ, PAGE, il FILE di known export e
l&apos;OUT di export-anki possono essere - per lo standard output.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>COLUMN is index, word, translation or count.</source>
        <translation>COLUMN è index, word, translation o count.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LANG is %1.</source>
        <translation>LANG è %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CODE is the language&apos;s ISO 639 code of two or three letters, such as en, es or ru.</source>
        <translation>CODE è il codice ISO 639 della lingua, di due o tre lettere, come en, es o ru.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S is new, learning, known or ignored.</source>
        <translation>S è new, learning, known o ignored.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Export options (the saved settings apply unless these change them for this run):</source>
        <translation>Opzioni di esportazione (valgono le impostazioni salvate, a meno che queste non le cambino per questa esecuzione):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>leave out words counted fewer than N times (N &lt;= 0: no minimum)</source>
        <translation>tralascia le parole contate meno di N volte (N &lt;= 0: nessun minimo)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>leave out words counted more than N times (N &lt;= 0: no maximum)</source>
        <translation>tralascia le parole contate più di N volte (N &lt;= 0: nessun massimo)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write at most N words (N &lt;= 0: no limit)</source>
        <translation>scrive al massimo N parole (N &lt;= 0: nessun limite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write every word that passes the counts</source>
        <translation>scrive tutte le parole che superano i limiti di occorrenze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>include or leave out each word&apos;s translation</source>
        <translation>include o tralascia la traduzione di ogni parola</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vocabulary options (every command that takes --lang):</source>
        <translation>Opzioni del vocabolario (ogni comando che accetta --lang):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the vocabulary to use (default: Lexivore/vocabulary.sqlite in
$XDG_DATA_HOME, or in ~/.local/share); the desktop program and
lexivore-cli may use one at the same time</source>
        <translation>il vocabolario da usare (predefinito: Lexivore/vocabulary.sqlite in
$XDG_DATA_HOME, o in ~/.local/share); il programma desktop e
lexivore-cli possono usarlo allo stesso tempo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exit status: 0 success, 1 usage error, 2 a file that cannot be read, written or is damaged
(or not enough memory), 3 a text too short to analyse.</source>
        <translation>Stato di uscita: 0 successo, 1 errore d&apos;uso, 2 un file che non si può leggere o scrivere o è danneggiato
(o memoria insufficiente), 3 un testo troppo breve da analizzare.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Usage: %1 COMMAND [ARGUMENTS]
  or:  %1 COMMAND --help
</source>
        <translation>Uso: %1 COMMAND [ARGUMENTS]
  o:  %1 COMMAND --help
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vocabulary (known ACTION):</source>
        <translation>Vocabolario (known ACTION):</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>show this help; after a COMMAND, that command&apos;s</source>
        <translation>mostra questo aiuto; dopo un COMMAND, quello del comando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show the version</source>
        <translation>mostra la versione</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>print the entries of WORD in the offline dictionaries (dictd) from LANG to LANG
(default: the saved pair), a line for each sense: DICTIONARY&lt;TAB&gt;headword&lt;TAB&gt;sense;
without an entry for the word, those of its dictionary form (Hunspell); without a
dictionary of the pair, one of the opposite direction is searched in reverse (both
said on standard error); exit status 4 when nothing is found</source>
        <translation>stampa le voci di WORD nei dizionari offline (dictd) da LANG a LANG
(predefinita: la coppia salvata), una riga per accezione: DICTIONARY&lt;TAB&gt;headword&lt;TAB&gt;sense;
senza una voce per la parola, quelle della sua forma di dizionario (Hunspell); senza un
dizionario della coppia, se ne cerca al contrario uno della direzione opposta (entrambe le
cose sono dette sullo standard error); stato di uscita 4 se non si trova nulla</translation>
    </message>
    <message>
        <source>list the installed dictionaries: name&lt;TAB&gt;from&lt;TAB&gt;to&lt;TAB&gt;entries</source>
        <translation>elenca i dizionari installati: name&lt;TAB&gt;from&lt;TAB&gt;to&lt;TAB&gt;entries</translation>
    </message>
    <message>
        <source>write the analysis with each empty translation filled from the dictionaries (the
first sense of the word&apos;s entry, without its grammar and labels; a translation that
is there stays) and print how many words got one</source>
        <translation>scrive l&apos;analisi con ogni traduzione vuota riempita dai dizionari (la prima
accezione della voce della parola, senza grammatica ed etichette; una traduzione
già presente resta) e stampa quante parole ne hanno ricevuta una</translation>
    </message>
    <message>
        <source>Dictionary options (lookup, dictionaries, suggest):</source>
        <translation>Opzioni dei dizionari (lookup, dictionaries, suggest):</translation>
    </message>
    <message>
        <source>a folder of dictd dictionaries (NAME.index beside NAME.dict.dz or
NAME.dict), searched first; may be given more than once; the folders
of $LEXIVORE_DICTIONARIES (separated by colons) come next and, when it
is set, stand in place of /usr/share/dictd</source>
        <translation>una cartella di dizionari dictd (NAME.index accanto a NAME.dict.dz o
NAME.dict), cercata per prima; si può dare più volte; le cartelle
di $LEXIVORE_DICTIONARIES (separate da due punti) vengono dopo e, se
è impostata, prendono il posto di /usr/share/dictd</translation>
    </message>
    <message>
        <source>A sense: the first line of an entry is its headword, pronunciation and grammar; each numbered
item (1. ...) of the rest is a sense, else each line indented by at most one blank but for
cross-references (see: ...); the examples, notes and synonyms indented deeper are left out.
Runs of whitespace are collapsed to one blank.</source>
        <translation>Un&apos;accezione: la prima riga di una voce è il lemma, la pronuncia e la grammatica; ogni
elemento numerato (1. ...) del resto è un&apos;accezione; se non ce ne sono, ogni riga rientrata
al più di uno spazio, tranne i rimandi (see: ...); esempi, note e sinonimi più rientrati
sono esclusi. Gli spazi consecutivi diventano uno solo.</translation>
    </message>
</context>
<context>
    <name>CliUsageMessages</name>
    <message>
        <location filename="../cli/CliRequest.cpp" line="+238"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>missing value after &apos;%1&apos;</source>
        <translation>manca un valore dopo &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%1&apos; takes no value</source>
        <translation>&apos;%1&apos; non accetta valori</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is given twice</source>
        <translation>%1 è indicato due volte</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: give at least one %2</source>
        <translation>%1: indica almeno un %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+54"/>
        <source>%1: %2 is missing</source>
        <translation>%1: manca %2</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>%1: nothing more is expected, not &apos;%2&apos;</source>
        <translation>%1: non è atteso altro, tanto meno &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: only one %2 is allowed</source>
        <translation>%1: è ammesso un solo %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: only %2 are expected</source>
        <translation>%1: sono attesi solo %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: a %2 is empty</source>
        <translation>%1: un %2 è vuoto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 is empty</source>
        <translation>%1: %2 è vuoto</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: %2 is only for %3</source>
        <translation>%1: %2 è solo per %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+10"/>
        <location line="+51"/>
        <source>%1: %2 needs a file name</source>
        <translation>%1: %2 richiede un nome di file</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>%1: -o - is not possible, the statistics go to standard output</source>
        <translation>%1: -o - non è possibile, le statistiche vanno sullo standard output</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: --sort takes index, word, translation or count, optionally with :asc or :desc, not &apos;%2&apos;</source>
        <translation>%1: --sort accetta index, word, translation o count, facoltativamente con :asc o :desc, non &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: %2 takes a whole number, not &apos;%3&apos;</source>
        <translation>%1: %2 accetta un numero intero, non &apos;%3&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: --min %2 is above --max %3, so no word could pass</source>
        <translation>%1: --min %2 è maggiore di --max %3, quindi nessuna parola passerebbe</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>%1: %2 and %3 exclude each other</source>
        <translation>%1: %2 e %3 si escludono a vicenda</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: %2 takes a language code (%3), not &apos;%4&apos;</source>
        <translation>%1: %2 accetta un codice di lingua (%3), non &apos;%4&apos;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: --deck needs a name</source>
        <translation>%1: --deck richiede un nome</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: --lang and --store go with --status or --hide-known</source>
        <translation>%1: --lang e --store vanno con --status o --hide-known</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: --lang CODE is required (the language of the words, such as en)</source>
        <translation>%1: è richiesto --lang CODE (la lingua delle parole, come en)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>no command given</source>
        <translation>nessun comando indicato</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: ACTION is missing (%2)</source>
        <translation>%1: manca ACTION (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: unknown action &apos;%2&apos; (use %3)</source>
        <translation>%1: azione sconosciuta &apos;%2&apos; (usa %3)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando sconosciuto &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: %2 needs a folder</source>
        <translation>%1: %2 richiede una cartella</translation>
    </message>
    <message>
        <source>%1: --format takes apkg, csv or tsv, not &apos;%2&apos;</source>
        <translation>%1: --format accetta apkg, csv o tsv, non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: %2 takes a field number from 1, not &apos;%3&apos;</source>
        <translation>%1: %2 accetta un numero di campo da 1, non &apos;%3&apos;</translation>
    </message>
</context>
<context>
    <name>CliImportMessages</name>
    <message>
        <source>%1: zip archives cannot be read here (%2)</source>
        <translation>%1: qui non si possono leggere archivi zip (%2)</translation>
    </message>
    <message>
        <source>%1 is no Anki deck package (.apkg)</source>
        <translation>%1 non è un pacchetto di mazzo di Anki (.apkg)</translation>
    </message>
    <message>
        <source>%1 holds no Anki collection</source>
        <translation>%1 non contiene alcuna collezione di Anki</translation>
    </message>
    <message>
        <source>%1 was made by a newer Anki; export it from Anki with &quot;Support older Anki versions&quot; ticked</source>
        <translation>%1 è stato creato da un Anki più recente; esportalo da Anki con &quot;Support older Anki versions&quot; spuntato</translation>
    </message>
    <message>
        <source>the Anki collection in %1 cannot be read (%2)</source>
        <translation>non si può leggere la collezione di Anki in %1 (%2)</translation>
    </message>
    <message>
        <source>%1: the note type &quot;%2&quot; has no field %3</source>
        <translation>%1: il tipo di nota &quot;%2&quot; non ha il campo %3</translation>
    </message>
    <message>
        <source>%1: the first row names no &quot;term&quot; column</source>
        <translation>%1: la prima riga non nomina alcuna colonna &quot;term&quot;</translation>
    </message>
    <message>
        <source>%1: the quoted field that starts on line %2 never ends</source>
        <translation>%1: il campo tra virgolette che inizia alla riga %2 non finisce mai</translation>
    </message>
    <message>
        <source>%1: line %2 has the unknown status &quot;%3&quot;</source>
        <translation>%1: la riga %2 ha lo stato sconosciuto &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1: line %2 is not UTF-8 text</source>
        <translation>%1: la riga %2 non è testo UTF-8</translation>
    </message>
    <message>
        <source>New: %1</source>
        <translation>Nuove: %1</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>Cambiate: %1</translation>
    </message>
    <message>
        <source>Translation replaced: %1</source>
        <translation>Traduzione sostituita: %1</translation>
    </message>
    <message>
        <source>Unchanged: %1</source>
        <translation>Invariate: %1</translation>
    </message>
    <message>
        <source>Left out as asked: %1</source>
        <translation>Tralasciate come richiesto: %1</translation>
    </message>
    <message>
        <source>Without a word that can be kept: %1</source>
        <translation>Senza una parola che si possa conservare: %1</translation>
    </message>
    <message>
        <source>Of another language: %1</source>
        <translation>Di un&apos;altra lingua: %1</translation>
    </message>
    <message>
        <source>Parent words not kept (the vocabulary keeps no links between words): %1</source>
        <translation>Parole madri non conservate (il vocabolario non conserva legami tra parole): %1</translation>
    </message>
    <message>
        <source>%1: --word-field, --translation-field, --skip-suspended, --skip-new and --immature-learning are only for Anki deck packages (.apkg), and %2 is none</source>
        <translation>%1: --word-field, --translation-field, --skip-suspended, --skip-new e --immature-learning sono solo per i pacchetti di mazzo di Anki (.apkg), e %2 non lo è</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, more than known import reads</source>
        <translation>%1 occupa più di %2 MiB, più di quanto legga known import</translation>
    </message>
</context>
<context>
    <name>CliVocabularyMessages</name>
    <message>
        <source>%1: there is no vocabulary at %2 yet</source>
        <translation>%1: non c'è ancora nessun vocabolario in %2</translation>
    </message>
    <message>
        <source>Restored the vocabulary from %1</source>
        <translation>Vocabolario ripristinato da %1</translation>
    </message>
    <message>
        <source>The vocabulary it replaced is kept in %1</source>
        <translation>Il vocabolario sostituito è conservato in %1</translation>
    </message>
    <message>
        <location filename="../cli/VocabCommands.cpp" line="+64"/>
        <source>%1: --lang CODE is required (the language of the words, such as en)</source>
        <translation>%1: è richiesto --lang CODE (la lingua delle parole, come en)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: &quot;%2&quot; is not a language code (two letters, such as en or es)</source>
        <translation>%1: &quot;%2&quot; non è un codice di lingua (due lettere, come en o es)</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+173"/>
        <source>%1: unknown status &quot;%2&quot; (use new, learning, known or ignored)</source>
        <translation>%1: stato sconosciuto &quot;%2&quot; (usa new, learning, known o ignored)</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>no place for the vocabulary: set HOME or XDG_DATA_HOME, or give --store PATH</source>
        <translation>nessun posto per il vocabolario: imposta HOME o XDG_DATA_HOME, o indica --store PATH</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>warning: %1</source>
        <translation>avviso: %1</translation>
    </message>
    <message>
        <source>waiting for another program to finish with the vocabulary %1...</source>
        <translation>in attesa che un altro programma finisca con il vocabolario %1...</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+118"/>
        <source>%1: give at least one %2</source>
        <translation>%1: indica almeno un %2</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>%1: --status S is required (new, learning, known or ignored)</source>
        <translation>%1: è richiesto --status S (new, learning, known o ignored)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1: &quot;%2&quot; was not in the vocabulary</source>
        <translation>%1: &quot;%2&quot; non era nel vocabolario</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1: give the FILE to import (- for standard input)</source>
        <translation>%1: indica il FILE da importare (- per lo standard input)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Importing...</source>
        <translation>Importazione...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Imported %n words</source>
        <translation>
            <numerusform>%n parola importata</numerusform>
            <numerusform>%n parole importate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n new to the vocabulary</source>
        <translation>
            <numerusform>%n nuova nel vocabolario</numerusform>
            <numerusform>%n nuove nel vocabolario</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1: unknown command &quot;%2&quot; (use add, remove, mark, list, import or export)</source>
        <translation>%1: comando sconosciuto &quot;%2&quot; (usa add, remove, mark, list, import o export)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1: -o OUT.apkg or -o OUT.txt is required</source>
        <translation>%1: è richiesto -o OUT.apkg o -o OUT.txt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2: the deck is written as .apkg (a deck package) or .txt (text import); name one</source>
        <translation>%1: %2: il mazzo si scrive come .apkg (un pacchetto di mazzo) o .txt (importazione di testo); scegline uno</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>%1: no word of %2 has the chosen status; the deck is empty</source>
        <translation>%1: nessuna parola di %2 ha lo stato scelto; il mazzo è vuoto</translation>
    </message>
</context>
<context>
    <name>ControlBand</name>
    <message>
        <location filename="../ui/ControlBand.cpp" line="+60"/>
        <source>Text Sample</source>
        <translation>Campione di testo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find a word</source>
        <translation>Trova una parola</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go</source>
        <translation>Vai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Untranslated</source>
        <translation>Senza traduzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show only the words without a translation</source>
        <translation>Mostra solo le parole senza traduzione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Count ≥</source>
        <translation>Occorrenze ≥</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show only the words counted at least this often</source>
        <translation>Mostra solo le parole contate almeno tante volte</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distinct words:</source>
        <translation>Distinte:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total words:</source>
        <translation>Parole:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sentences:</source>
        <translation>Frasi:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Known words:</source>
        <translation>Conosciute:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text covered:</source>
        <translation>Testo coperto:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hide known</source>
        <translation>Senza conosciute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leave the words marked known or ignored out of the list</source>
        <translation>Tralascia dall&apos;elenco le parole segnate come conosciute o ignorate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How much of the text each number of learned words covers</source>
        <translation>Quanta parte del testo copre ogni numero di parole imparate</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Spunta tutte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invert selection</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deselect All</source>
        <translation>Togli tutte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select below</source>
        <translation>Spunta sotto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected</source>
        <translation>Elimina spuntate</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export to ...</source>
        <translation>Esporta in ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recallio</source>
        <translation>Recallio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anki</source>
        <translation>Anki</translation>
    </message>
</context>
<context>
    <name>DialogTexts</name>
    <message>
        <location filename="../ui/DialogTexts.h" line="+10"/>
        <source>Clicking on a link will open an Internet page.  Please make sure that your computer is connected to the Internet.<byte value="xd"/>
<byte value="xd"/>
Disclaimer: We are not responsible for the contents or reliability of any linked websites and do not necessarily endorse the views expressed within them. The use of a link shall not be taken as endorsement of any kind. We cannot guarantee that these links will work all of the time and we have no control over the availability of linked pages. Please notify us if any of the linked websites contain offensive content.</source>
        <translation>Facendo clic su un collegamento si aprirà una pagina Internet.  Assicurati che il computer sia connesso a Internet.<byte value="xd"/>
<byte value="xd"/>
Avvertenza: non siamo responsabili del contenuto né dell&apos;affidabilità dei siti web collegati e non ne condividiamo necessariamente le opinioni. L&apos;uso di un collegamento non costituisce alcuna forma di approvazione. Non possiamo garantire che questi collegamenti funzionino sempre e non abbiamo alcun controllo sulla disponibilità delle pagine collegate. Segnalaci se uno dei siti web collegati contiene materiale offensivo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Meet RC - Lexivore.  This program can help you build and advance your vocabulary the smart way.  Just paste any text into this user-friendly program and in a few seconds you can see the frequency of every word in that text.  <byte value="xd"/>
<byte value="xd"/>
In addition, the program includes several features that make it easy to see each word in context and to translate each word and sentence.  Your text sample can be a small article you found on the Web or an entire book.  
 
 With RC – Lexivore you can:
 - Automatically generate a vocabulary list from a text sample
 - Sort the vocabulary list alphabetically or by word count
 - Export the vocabulary list to HTML 
 - Export the vocabulary list to Recallio to memorize those words that you select
 - For each individual word, see a list of all the sentences where it is used
 - Quickly translate words and sentences
 - Add translations, definitions or comments to each word</source>
        <translation>Ecco RC - Lexivore.  Questo programma ti aiuta a costruire e ampliare il tuo vocabolario in modo intelligente.  Incolla un testo qualsiasi in questo programma facile da usare e in pochi secondi vedrai la frequenza di ogni parola di quel testo.  <byte value="xd"/>
<byte value="xd"/>
Inoltre, il programma offre diverse funzioni che rendono facile vedere ogni parola nel suo contesto e tradurre ogni parola e ogni frase.  Il tuo campione di testo può essere un breve articolo trovato sul web o un intero libro.  
 
 Con RC – Lexivore puoi:
 - Generare automaticamente un elenco di vocaboli da un campione di testo
 - Ordinare l&apos;elenco di vocaboli alfabeticamente o per numero di occorrenze
 - Esportare l&apos;elenco di vocaboli in HTML 
 - Esportare l&apos;elenco di vocaboli in Recallio per memorizzare le parole che scegli
 - Vedere, per ogni parola, l&apos;elenco di tutte le frasi in cui compare
 - Tradurre rapidamente parole e frasi
 - Aggiungere a ogni parola traduzioni, definizioni o commenti</translation>
    </message>
</context>
<context>
    <name>DocumentRequests</name>
    <message>
        <location filename="../app/DocumentRequests.cpp" line="+30"/>
        <source>A Lexivore window holds one document at a time, so these files were not opened:</source>
        <translation>Una finestra di Lexivore mostra un solo documento alla volta, quindi questi file non sono stati aperti:</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <location filename="../ui/ExportCommands.cpp" line="+76"/>
        <source>Save HTML Report</source>
        <translation>Salva il rapporto HTML</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HTML pages (*.html *.htm)</source>
        <translation>Pagine HTML (*.html *.htm)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recallio files (*.fly)</source>
        <translation>File di Recallio (*.fly)</translation>
    </message>
</context>
<context>
    <name>FileMessageText</name>
    <message>
        <location filename="../ui/FileMessages.cpp" line="+28"/>
        <source>Unexpected file format in %1 (%2)</source>
        <translation>Formato di file inatteso in %1 (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not write file %1</source>
        <translation>Impossibile scrivere il file %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorry, file %1 could not be opened </source>
        <translation>Spiacenti, non è stato possibile aprire il file %1 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open file %1</source>
        <translation>Non è stato possibile aprire il file %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The file is larger than %1, the most the program reads at once.</source>
        <translation>Il file supera %1, il massimo che il programma legge in una volta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is a folder or a device, not a file.</source>
        <translation>È una cartella o un dispositivo, non un file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has %1 names (hard links). Replacing it under this name would leave the other names with the old content. Save under another name, or remove the other links first.</source>
        <translation>Il file ha %1 nomi (collegamenti fisici). Sostituirlo con questo nome lascerebbe gli altri nomi con il vecchio contenuto. Salvalo con un altro nome o rimuovi prima gli altri collegamenti.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is the file being read (%1). Choose another name.</source>
        <translation>È il file che si sta leggendo (%1). Scegli un altro nome.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory for it. Close other programs, or work with a smaller text.</source>
        <translation>Memoria insufficiente. Chiudi altri programmi o lavora con un testo più piccolo.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The report template %1 is empty.</source>
        <translation>Il modello del rapporto %1 è vuoto.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is a quiz list for Recallio, not an analysis.
Open it in Recallio to practise the words, or open the analysis (.cool) it was exported from.</source>
        <translation>%1 è un elenco di domande per Recallio, non un&apos;analisi.
Aprilo in Recallio per esercitarti con le parole, o apri l&apos;analisi (.cool) da cui è stato esportato.</translation>
    </message>
</context>
<context>
    <name>ImportMessageText</name>
    <message>
        <location filename="../messages/ImportMessages.cpp" line="+25"/>
        <source>text</source>
        <extracomment>The kind of file read: a plain text file.</extracomment>
        <translation>testo</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1 chapter(s)</source>
        <translation>
            <numerusform>%1 capitolo</numerusform>
            <numerusform>%1 capitoli</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 page(s)</source>
        <translation>
            <numerusform>%1 pagina</numerusform>
            <numerusform>%1 pagine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 cue(s)</source>
        <extracomment>The numbered pieces of a subtitle file.</extracomment>
        <translation>
            <numerusform>%1 sottotitolo</numerusform>
            <numerusform>%1 sottotitoli</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot;</source>
        <extracomment>A file&apos;s name quoted in a message.</extracomment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>detected %1</source>
        <translation>rilevato %1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 character(s)</source>
        <translation>
            <numerusform>%1 carattere</numerusform>
            <numerusform>%1 caratteri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 bad byte(s) replaced</source>
        <translation>
            <numerusform>%1 byte errato sostituito</numerusform>
            <numerusform>%1 byte errati sostituiti</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what was read: &quot;EPUB, 27 chapters, 91,204 characters&quot;.</extracomment>
        <translation>Letto %1: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot open %1: %2.</source>
        <translation>Impossibile aprire %1: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is too large to import: %2, and the limit is %3.</source>
        <translation>%1 è troppo grande da importare: %2, e il limite è %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be read because it is damaged: %2.</source>
        <translation>%1 non può essere letto perché è danneggiato: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is protected: %2. Lexivore cannot read its text; remove the protection in the program that made it and import it again.</source>
        <translation>%1 è protetto: %2. Lexivore non può leggerne il testo; rimuovi la protezione nel programma che lo ha creato e importalo di nuovo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no text to read: %2.</source>
        <translation>%1 non ha testo da leggere: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lexivore cannot read %1: %2. It reads EPUB, PDF, HTML, SRT and VTT subtitles, ODT, DOCX and text files.</source>
        <translation>Lexivore non può leggere %1: %2. Legge EPUB, PDF, HTML, sottotitoli SRT e VTT, ODT, DOCX e file di testo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The import of %1 was cancelled.</source>
        <translation>L&apos;importazione di %1 è stata annullata.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 was not read: %2, beyond the limit of %3. Files made to exhaust a computer&apos;s memory look like this.</source>
        <translation>%1 non è stato letto: %2, oltre il limite di %3. I file fatti per esaurire la memoria di un computer si presentano così.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 was not read: %2. This PDF takes too long to read; it may be damaged or built to slow readers down.</source>
        <extracomment>%2 says what took too long: &quot;page 3 takes more than 1 second to read ...&quot;.</extracomment>
        <translation>%1 non è stato letto: %2. Questo PDF richiede troppo tempo per essere letto; potrebbe essere danneggiato o costruito per rallentare i lettori.</translation>
    </message>
</context>
<context>
    <name>LanguageName</name>
    <message>
        <location filename="../ui/LanguageNames.cpp" line="+12"/>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Catalan</source>
        <translation>Catalano</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Romanian</source>
        <translation>Rumeno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Czech</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ukrainian</source>
        <translation>Ucraino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarian</source>
        <translation>Bulgaro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>Ebraico</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
</context>
<context>
    <name>ListText</name>
    <message>
        <location filename="../platform/MessageText.cpp" line="+64"/>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list, such as &quot;a, b and c&quot; (%1 is &quot;a, b&quot;).</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 or %2</source>
        <extracomment>The last two choices of a list, such as &quot;en, it or es&quot; (%1 is &quot;en, it&quot;).</extracomment>
        <translation>%1 o %2</translation>
    </message>
</context>
<context>
    <name>QMainWindow</name>
    <message>
        <source>Dictionary F&amp;older...</source>
        <translation>Car&amp;tella dei dizionari...</translation>
    </message>
    <message>
        <source>Add a folder of dictd dictionaries to those of the system</source>
        <translation>Aggiungi una cartella di dizionari dictd a quelli del sistema</translation>
    </message>
    <message>
        <source>Choose a dictionary of the folder to add</source>
        <translation>Scegli un dizionario della cartella da aggiungere</translation>
    </message>
    <message>
        <source>dictd dictionaries (*.index)</source>
        <translation>dizionari dictd (*.index)</translation>
    </message>
    <message>
        <source>Dictionaries are looked for in %1 too</source>
        <translation>I dizionari si cercano anche in %1</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dizionario</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>&amp;Dizionario</translation>
    </message>
    <message>
        <source>Show the dictionaries&apos; entries of the highlighted word beside the list</source>
        <translation>Mostra accanto all&apos;elenco le voci dei dizionari della parola evidenziata</translation>
    </message>
    <message>
        <location filename="../app/VocabularyMenu.cpp" line="+17"/>
        <source>V&amp;ocabulary</source>
        <translation>Voca&amp;bolario</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export to &amp;Anki...</source>
        <translation>Esporta in A&amp;nki...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write flashcards of the words for Anki</source>
        <translation>Scrive carte delle parole per Anki</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Word Families</source>
        <translation>Famiglie di parole</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Word &amp;Families</source>
        <translation>&amp;Famiglie di parole</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the words grouped under their dictionary forms</source>
        <translation>Mostra le parole raggruppate sotto le loro forme di dizionario</translation>
    </message>
</context>
<context>
    <name>SampleCommands</name>
    <message>
        <location filename="../ui/SampleCommands.cpp" line="+135"/>
        <source>1 character could not be read and was replaced by �</source>
        <translation>1 carattere non è stato letto ed è stato sostituito con �</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 characters could not be read and were replaced by �</source>
        <translation>%1 caratteri non sono stati letti e sono stati sostituiti con �</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>There are only %1 characters in this text sample.  
Sorry, text sample should contain more than %2 characters.</source>
        <translation>Questo campione di testo ha solo %1 caratteri.  
Spiacenti, il campione di testo deve avere più di %2 caratteri.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is not enough memory to analyse this text of %1 characters. Close other programs, or analyse a part of the text.</source>
        <translation>Memoria insufficiente per analizzare questo testo di %1 caratteri. Chiudi altri programmi o analizza una parte del testo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analysis cancelled: %L1 of %L2 sentences counted.</source>
        <translation>Analisi annullata: %L1 di %L2 frasi contate.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>the program that answers at %1 belongs to another user, so no file is handed to it.</source>
        <translation>il programma che risponde su %1 appartiene a un altro utente, quindi non gli viene consegnato alcun file.</translation>
    </message>
    <message>
        <source>the folder where Lexivore&apos;s windows find each other, %1, cannot be made or read (%2).</source>
        <translation>la cartella in cui le finestre di Lexivore si trovano, %1, non può essere creata né letta (%2).</translation>
    </message>
    <message>
        <source>%1, where Lexivore&apos;s windows would find each other, is not a folder.</source>
        <translation>%1, dove le finestre di Lexivore si troverebbero, non è una cartella.</translation>
    </message>
    <message>
        <source>%1, where Lexivore&apos;s windows would find each other, is a link, not a folder of your own.</source>
        <translation>%1, dove le finestre di Lexivore si troverebbero, è un collegamento, non una cartella propria.</translation>
    </message>
    <message>
        <source>the folder where Lexivore&apos;s windows find each other, %1, belongs to another user.</source>
        <translation>la cartella in cui le finestre di Lexivore si trovano, %1, appartiene a un altro utente.</translation>
    </message>
    <message>
        <source>the folder where Lexivore&apos;s windows find each other, %1, is open to other users (mode %2).</source>
        <translation>la cartella in cui le finestre di Lexivore si trovano, %1, è aperta ad altri utenti (modalità %2).</translation>
    </message>
    <message>
        <source>This window works alone, and files opened later get windows of their own: %1</source>
        <translation>Questa finestra lavora da sola, e i file aperti in seguito avranno finestre proprie: %1</translation>
    </message>
</context>
<context>
    <name>StartupOptions</name>
    <message>
        <location filename="../app/StartupOptions.cpp" line="+42"/>
        <source>On a server or over SSH, use lexivore-cli; see lexivore-cli --help.</source>
        <translation>Su un server o via SSH, usa lexivore-cli; vedi lexivore-cli --help.</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>Usage: lexivore [OPTIONS] [FILE...]

Opens FILE, a saved analysis (.cool), in the Lexivore window; without FILE, a new document.
A window holds one document at a time: of several files the first is opened and the others
are named in a message. While Lexivore is running, FILE is opened in its window.

Options:
  -h, --help                 show this help
  --version                  show the version
  --                         take every argument after it as a file

Qt&apos;s options that matter here:
  -platform NAME             where to draw: xcb (X11), wayland, offscreen (no display)
  -display DISPLAY           the X11 display to use instead of $DISPLAY
  -style NAME                the widget style, for example Fusion
  -reverse                   lay the window out from right to left

The menus and messages follow the language of LANGUAGE, LC_ALL, LC_MESSAGES or LANG.
Without a display, lexivore-cli does the analysis and the exports: see lexivore-cli --help.
</source>
        <translation>Uso: lexivore [OPTIONS] [FILE...]

Apre FILE, un&apos;analisi salvata (.cool), nella finestra di Lexivore; senza FILE, un nuovo documento.
Una finestra mostra un solo documento alla volta: di più file si apre il primo e gli altri
sono indicati in un messaggio. Mentre Lexivore è aperto, FILE si apre nella sua finestra.

Opzioni:
  -h, --help                 mostra questo aiuto
  --version                  mostra la versione
  --                         considera ogni argomento successivo un file

Opzioni di Qt che contano qui:
  -platform NAME             dove disegnare: xcb (X11), wayland, offscreen (senza schermo)
  -display DISPLAY           lo schermo X11 da usare al posto di $DISPLAY
  -style NAME                lo stile dei controlli, per esempio Fusion
  -reverse                   dispone la finestra da destra a sinistra

I menu e i messaggi seguono la lingua di LANGUAGE, LC_ALL, LC_MESSAGES o LANG.
Senza schermo, lexivore-cli fa l&apos;analisi e le esportazioni: vedi lexivore-cli --help.
</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Lexivore needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not set). %1
</source>
        <translation>Lexivore ha bisogno di uno schermo grafico, e non ne è stato trovato nessuno (DISPLAY e WAYLAND_DISPLAY non sono impostate). %1
</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>lexivore: unknown option %1
Try lexivore --help for the options.
</source>
        <translation>lexivore: opzione sconosciuta %1
Prova lexivore --help per le opzioni.
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the one named by DISPLAY (%1)</source>
        <translation>quello indicato da DISPLAY (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the one named by WAYLAND_DISPLAY (%1)</source>
        <translation>quello indicato da WAYLAND_DISPLAY (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the one asked for</source>
        <translation>quello richiesto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lexivore needs a graphical display, and %1 could not be opened. %2
</source>
        <translation>Lexivore ha bisogno di uno schermo grafico, e non è stato possibile aprire %1. %2
</translation>
    </message>
</context>
<context>
    <name>StatusLabels</name>
    <message>
        <location filename="../ui/StatusLabels.cpp" line="+24"/>
        <source>new</source>
        <translation>nuova</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>learning</source>
        <translation>in apprendimento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>known</source>
        <translation>conosciuta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ignored</source>
        <translation>ignorata</translation>
    </message>
</context>
<context>
    <name>StoreMessageText</name>
    <message>
        <source>Could not make a backup of the vocabulary %1 in %2; nothing was changed</source>
        <translation>Impossibile fare una copia di sicurezza del vocabolario %1 in %2; non è stato cambiato nulla</translation>
    </message>
    <message>
        <location filename="../messages/StoreMessages.cpp" line="+21"/>
        <source>Could not read the vocabulary %1</source>
        <translation>Impossibile leggere il vocabolario %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not create the tables in the vocabulary %1</source>
        <translation>Impossibile creare le tabelle nel vocabolario %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not store the words in the vocabulary %1</source>
        <translation>Impossibile salvare le parole nel vocabolario %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not remove the words from the vocabulary %1</source>
        <translation>Impossibile rimuovere le parole dal vocabolario %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not store the translation in the vocabulary %1</source>
        <translation>Impossibile salvare la traduzione nel vocabolario %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not record the document in the vocabulary %1</source>
        <translation>Impossibile registrare il documento nel vocabolario %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not change the vocabulary %1</source>
        <translation>Impossibile modificare il vocabolario %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The vocabulary %1 is damaged; it was left as it is. Restore it from a backup, or move it aside to start a new one</source>
        <translation>Il vocabolario %1 è danneggiato; è stato lasciato com&apos;era. Ripristinalo da un backup, o spostalo altrove per iniziarne uno nuovo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The vocabulary %1 cannot be changed: %2; nothing was changed</source>
        <translation>Il vocabolario %1 non può essere modificato: %2; non è stato modificato nulla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No vocabulary is open</source>
        <translation>Nessun vocabolario è aperto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not open the vocabulary %1 (it is a folder)</source>
        <translation>Impossibile aprire il vocabolario %1 (è una cartella)</translation>
    </message>
    <message>
        <source>Could not open the vocabulary %1 (it is not a file)</source>
        <translation>Impossibile aprire il vocabolario %1 (non è un file)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not create the folder of the vocabulary %1</source>
        <translation>Impossibile creare la cartella del vocabolario %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not open the vocabulary %1</source>
        <translation>Impossibile aprire il vocabolario %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The vocabulary %1 is in use by another program; try again when it is done</source>
        <translation>Il vocabolario %1 è in uso da parte di un altro programma; riprova quando avrà finito</translation>
    </message>
    <message>
        <source>Stopped waiting for the vocabulary %1, which another program is using; nothing was changed</source>
        <translation>Attesa del vocabolario %1, in uso da parte di un altro programma, interrotta; non è stato cambiato nulla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The vocabulary %1 is write-protected</source>
        <translation>Il vocabolario %1 è protetto da scrittura</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+3"/>
        <location line="+3"/>
        <location line="+59"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>it has no format number</source>
        <translation>non ha un numero di formato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the table %1 is missing</source>
        <translation>manca la tabella %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the table %1 has no column %2</source>
        <translation>la tabella %1 non ha la colonna %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file %1 is not a Lexivore vocabulary; it was left as it is</source>
        <translation>Il file %1 non è un vocabolario di Lexivore; è stato lasciato com&apos;era</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file %1 is not a Lexivore vocabulary (it is another program&apos;s database); it was left as it is</source>
        <translation>Il file %1 non è un vocabolario di Lexivore (è il database di un altro programma); è stato lasciato com&apos;era</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The vocabulary %1 was written by a newer version of Lexivore (format %2; this version knows format %3). It is opened read-only: update Lexivore to change it</source>
        <translation>Il vocabolario %1 è stato scritto da una versione più recente di Lexivore (formato %2; questa versione conosce il formato %3). È aperto in sola lettura: aggiorna Lexivore per modificarlo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it was opened for reading only</source>
        <translation>è stato aperto in sola lettura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is write-protected</source>
        <translation>il file è protetto da scrittura</translation>
    </message>
    <message>
        <source>its folder is write-protected</source>
        <translation>la sua cartella è protetta da scrittura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it was written by a newer version of Lexivore</source>
        <translation>è stato scritto da una versione più recente di Lexivore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not a language code (two letters, such as en or es)</source>
        <translation>&quot;%1&quot; non è un codice di lingua (due lettere, come en o es)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a word is not UTF-8 text; nothing was changed</source>
        <translation>una parola non è testo UTF-8; non è stato modificato nulla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an empty word cannot be stored; nothing was changed</source>
        <translation>una parola vuota non può essere salvata; non è stato modificato nulla</translation>
    </message>
    <message>
        <source>a word is longer than %1 characters; nothing was changed</source>
        <extracomment>%1 is the most characters a word may have, such as 256.</extracomment>
        <translation>una parola è più lunga di %1 caratteri; non è stato modificato nulla</translation>
    </message>
    <message>
        <source>a word holds the control character %1; nothing was changed</source>
        <extracomment>%1 names the character, such as U+0000.</extracomment>
        <translation>una parola contiene il carattere di controllo %1; non è stato modificato nulla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the translation of &quot;%1&quot; is not UTF-8 text; nothing was changed</source>
        <translation>la traduzione di &quot;%1&quot; non è testo UTF-8; non è stato modificato nulla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the document needs a name in UTF-8 text</source>
        <translation>il documento ha bisogno di un nome in testo UTF-8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, line %2: not UTF-8 text; nothing was imported</source>
        <translation>%1, riga %2: non è testo UTF-8; non è stato importato nulla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, line %2: the word is missing; nothing was imported</source>
        <translation>%1, riga %2: manca la parola; non è stato importato nulla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, line %2: unknown status &quot;%3&quot; (use new, learning, known or ignored); nothing was imported</source>
        <translation>%1, riga %2: stato sconosciuto &quot;%3&quot; (usa new, learning, known o ignored); non è stato importato nulla</translation>
    </message>
    <message>
        <source>%1, line %2: the line is longer than %3 characters; nothing was imported</source>
        <translation>%1, riga %2: la riga è più lunga di %3 caratteri; non è stato importato nulla</translation>
    </message>
    <message>
        <source>%1, line %2: the word is longer than %3 characters; nothing was imported</source>
        <translation>%1, riga %2: la parola è più lunga di %3 caratteri; non è stato importato nulla</translation>
    </message>
    <message>
        <source>%1, line %2: the word holds the control character %3; nothing was imported</source>
        <translation>%1, riga %2: la parola contiene il carattere di controllo %3; non è stato importato nulla</translation>
    </message>
</context>
<context>
    <name>VocabularyCommands</name>
    <message>
        <location filename="../ui/VocabularyCommands.cpp" line="+64"/>
        <source>Mark &amp;Known</source>
        <translation>Segna come &amp;conosciute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark the words as known in your vocabulary</source>
        <translation>Segna le parole come conosciute nel tuo vocabolario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark &amp;Learning</source>
        <translation>Segna come in &amp;apprendimento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark the words as being learned</source>
        <translation>Segna le parole come in apprendimento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore the words: names, numbers, foreign words</source>
        <translation>Ignora le parole: nomi, numeri, parole straniere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reset to New</source>
        <translation>&amp;Ripristina come nuove</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Give the words the status new again</source>
        <translation>Ridà alle parole lo stato nuova</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hide Known and Ignored Words</source>
        <translation>&amp;Nascondi parole conosciute e ignorate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leave the known and ignored words out</source>
        <translation>Tralascia le parole conosciute e ignorate</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Coverage Chart...</source>
        <translation>Grafico di co&amp;pertura...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How much of the text each number of learned words covers</source>
        <translation>Quanta parte del testo copre ogni numero di parole imparate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vocabulary &amp;File...</source>
        <translation>File del &amp;vocabolario...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the file that keeps your vocabulary</source>
        <translation>Scegli il file che conserva il tuo vocabolario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the &amp;Default Vocabulary File</source>
        <translation>Usa il file del vocabolario pre&amp;definito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep your vocabulary in the default file of your data folder</source>
        <translation>Conserva il tuo vocabolario nel file predefinito della tua cartella dei dati</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Vocabulary: %1</source>
        <translation>Vocabolario: %1</translation>
    </message>
    <message>
        <source>Waiting for another program to finish with the vocabulary...</source>
        <translation>In attesa che un altro programma finisca con il vocabolario...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vocabulary File</source>
        <translation>File del vocabolario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lexivore vocabularies (*.sqlite);;All files (*)</source>
        <translation>Vocabolari di Lexivore (*.sqlite);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No vocabulary is open. Choose one with Vocabulary &gt; Vocabulary File.</source>
        <translation>Nessun vocabolario è aperto. Scegline uno con Vocabolario &gt; File del vocabolario.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The From language has no language code, so its words cannot be kept in the vocabulary.</source>
        <translation>La lingua Da non ha un codice di lingua, quindi le sue parole non possono essere conservate nel vocabolario.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The words of this text do not look like %1, so they are not kept in your vocabulary.

Record them as %1 words after all? Choose No, and pick the text&apos;s language under From.</source>
        <translation>Le parole di questo testo non sembrano in %1, quindi non sono conservate nel tuo vocabolario.

Registrarle comunque come parole in %1? Scegli No e indica la lingua del testo in Da.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1 word too long to keep in the vocabulary was left out</source>
        <translation>1 parola troppo lunga per il vocabolario è stata lasciata fuori</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The words of this text are not kept in your vocabulary as %1 words: pick the text&apos;s language under From</source>
        <translation>Le parole di questo testo non sono conservate nel tuo vocabolario come parole in %1: indica la lingua del testo in Da</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 words too long to keep in the vocabulary were left out</source>
        <translation>%1 parole troppo lunghe per il vocabolario sono state lasciate fuori</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>1 translation was filled in from your vocabulary</source>
        <translation>1 traduzione è stata completata dal tuo vocabolario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 translations were filled in from your vocabulary</source>
        <translation>%1 traduzioni sono state completate dal tuo vocabolario</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Select a word, or tick the words, to give them a status</source>
        <translation>Seleziona una parola, o spunta le parole, per dar loro uno stato</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&quot;%1&quot; is now %2</source>
        <translation>&quot;%1&quot; ora ha lo stato «%2»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words are now %2</source>
        <translation>%1 parole ora hanno lo stato «%2»</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No vocabulary is open for this language</source>
        <translation>Nessun vocabolario è aperto per questa lingua</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You know %1 of %2 distinct words, and %3 of the words of this text</source>
        <translation>Conosci %1 di %2 parole distinte, e il %3 delle parole di questo testo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 more word takes you to 95 %</source>
        <translation>1 parola in più ti porta al 95%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 more words take you to 95 %</source>
        <translation>%1 parole in più ti portano al 95%</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>There are no words to chart yet: paste or import a text first.</source>
        <translation>Non ci sono ancora parole per il grafico: prima incolla o importa un testo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chart needs the vocabulary of the From language, and none is open.</source>
        <translation>Il grafico ha bisogno del vocabolario della lingua Da, e nessuno è aperto.</translation>
    </message>
</context>
<context>
    <name>VocabularyMessageText</name>
    <message>
        <location filename="../ui/VocabularyMessages.cpp" line="+19"/>
        <source>The vocabulary file cannot be opened.</source>
        <translation>Impossibile aprire il file del vocabolario.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This file is not a Lexivore vocabulary.</source>
        <translation>Questo file non è un vocabolario di Lexivore.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The vocabulary file is damaged.</source>
        <translation>Il file del vocabolario è danneggiato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The vocabulary file was written by a newer version of Lexivore.</source>
        <translation>Il file del vocabolario è stato scritto da una versione più recente di Lexivore.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The vocabulary cannot be changed.</source>
        <translation>Il vocabolario non può essere modificato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another program is using the vocabulary.</source>
        <translation>Un altro programma sta usando il vocabolario.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The change could not be written to the vocabulary.</source>
        <translation>Non è stato possibile scrivere la modifica nel vocabolario.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The vocabulary could not take these words.</source>
        <translation>Il vocabolario non ha potuto accettare queste parole.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The vocabulary could not be changed.</source>
        <translation>Non è stato possibile modificare il vocabolario.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The vocabulary could not be read.</source>
        <translation>Non è stato possibile leggere il vocabolario.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lexivore shows what it holds but changes nothing in it. Update Lexivore to mark words again.</source>
        <translation>Lexivore mostra ciò che contiene ma non vi modifica nulla. Aggiorna Lexivore per segnare di nuovo le parole.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file was left as it is. Lexivore works without a vocabulary until you choose another one with Vocabulary &gt; Vocabulary File.</source>
        <translation>Il file è stato lasciato com&apos;era. Lexivore funziona senza vocabolario finché non ne scegli un altro con Vocabolario &gt; File del vocabolario.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing was changed. Try again in a moment.</source>
        <translation>Non è stato modificato nulla. Riprova tra un momento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was changed in the vocabulary.</source>
        <translation>Nel vocabolario non è stato modificato nulla.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The words are shown without what the vocabulary knows of them.</source>
        <translation>Le parole sono mostrate senza ciò che il vocabolario sa di loro.</translation>
    </message>
</context>
<context>
    <name>WordCommands</name>
    <message>
        <location filename="../ui/WordCommands.cpp" line="+39"/>
        <source>Select All</source>
        <translation>Spunta tutte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invert Selection</source>
        <translation>Inverti spunte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Deselect All</source>
        <translation>Togli tutte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select Below</source>
        <translation>Spunta sotto</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Tick “%1”</source>
        <translation>Spunta «%1»</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Untick “%1”</source>
        <translation>Togli la spunta a «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tick %1 words</source>
        <translation>Spunta %1 parole</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Untick %1 words</source>
        <translation>Togli la spunta a %1 parole</translation>
    </message>
</context>
<context>
    <name>WordEditHistoryText</name>
    <message>
        <source>Suggested translation of %1</source>
        <translation>Traduzione suggerita di %1</translation>
    </message>
    <message>
        <source>%1 suggested translations</source>
        <translation>%1 traduzioni suggerite</translation>
    </message>
    <message>
        <source>%1 suggested translations taken</source>
        <translation>%1 traduzioni suggerite accettate</translation>
    </message>
    <message>
        <location filename="../ui/WordEditHistory.cpp" line="+83"/>
        <source>Translation of %1</source>
        <translation>Traduzione di %1</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Deletion of %1</source>
        <translation>Eliminazione di %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deletion of %1 words</source>
        <translation>Eliminazione di %1 parole</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Translation of %1 from the vocabulary</source>
        <translation>Traduzione di %1 dal vocabolario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 translations from the vocabulary</source>
        <translation>%1 traduzioni dal vocabolario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status of %1</source>
        <translation>Stato di %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status of %1 words</source>
        <translation>Stato di %1 parole</translation>
    </message>
</context>
<context>
    <name>WordFamiliesView</name>
    <message>
        <location filename="../ui/WordFamiliesView.cpp" line="+42"/>
        <source>word</source>
        <translation>parola</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>count</source>
        <translation>occorrenze</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>status</source>
        <translation>stato</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Paste or import a text to see its word families.</source>
        <translation>Incolla o importa un testo per vederne le famiglie di parole.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The words are not grouped: %1.</source>
        <translation>Le parole non sono raggruppate: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 words in %2 families, by %3</source>
        <translation>%1 parole in %2 famiglie, secondo %3</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>mixed</source>
        <translation>misto</translation>
    </message>
</context>
<context>
    <name>WordGridModel</name>
    <message>
        <source>Suggested by %1; Ctrl+Return or typing makes it yours</source>
        <translation>Suggerita da %1; Ctrl+Invio o scrivere la rende tua</translation>
    </message>
    <message>
        <location filename="../ui/WordGridModel.cpp" line="+86"/>
        <source>select</source>
        <translation>selezione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>index</source>
        <translation>indice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>word</source>
        <translation>parola</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>translation</source>
        <translation>traduzione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>count</source>
        <translation>occorrenze</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>status</source>
        <translation>stato</translation>
    </message>
</context>
<context>
    <name>WordListPrinter</name>
    <message>
        <location filename="../ui/WordListPrinter.cpp" line="+155"/>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>WordPrompts</name>
    <message>
        <location filename="../ui/WordPrompts.cpp" line="+21"/>
        <source>Delete the following word?
</source>
        <translation>Eliminare la parola seguente?
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the following %1 words?
</source>
        <translation>Eliminare le %1 parole seguenti?
</translation>
    </message>
</context>
<context>
    <name>DocumentLanguage</name>
    <message>
        <location line="+0"/>
        <source>The words of this text do not look like %1.

Record them in your vocabulary as %1 words anyway? Choose No, and pick the text&apos;s language under From.</source>
        <translation>Le parole di questo testo non sembrano in %1.

Registrarle comunque nel tuo vocabolario come parole in %1? Scegli No e indica la lingua del testo in Da.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (declared)</source>
        <translation>%1 (dichiarata)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (detected)</source>
        <translation>%1 (rilevata)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (unsure)</source>
        <translation>%1 (incerta)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (chosen)</source>
        <translation>%1 (scelta)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The file says which language it is in. Change it under From.</source>
        <translation>Il file dice in quale lingua è scritto. Cambiala in Da.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Found from the text itself. Change it under From.</source>
        <translation>Riconosciuta dal testo stesso. Cambiala in Da.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The text is too short or too mixed to tell its language: the From language is used. Change it under From.</source>
        <translation>Il testo è troppo breve o misto per riconoscerne la lingua: si usa la lingua di Da. Cambiala in Da.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chosen under From.</source>
        <translation>Scelta in Da.</translation>
    </message>
</context>
<context>
    <name>DictionaryMessageText</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>non si può aprire: %1</translation>
    </message>
    <message>
        <source>is damaged: its gzip header is incomplete</source>
        <translation>è danneggiato: la sua intestazione gzip è incompleta</translation>
    </message>
    <message>
        <source>is damaged: its table of compressed chunks does not fit the file</source>
        <translation>è danneggiato: la sua tabella dei blocchi compressi non corrisponde al file</translation>
    </message>
    <message>
        <source>is damaged: the file ends before the text a definition lies in</source>
        <translation>è danneggiato: il file finisce prima del testo in cui si trova una definizione</translation>
    </message>
    <message>
        <source>is damaged: a compressed chunk does not unpack</source>
        <translation>è danneggiato: un blocco compresso non si decomprime</translation>
    </message>
    <message>
        <source>is damaged: its index points beyond the end of the text</source>
        <translation>è danneggiato: il suo indice punta oltre la fine del testo</translation>
    </message>
    <message>
        <source>is damaged: an index line is not a headword, an offset and a length</source>
        <translation>è danneggiato: una riga dell&apos;indice non è un lemma, una posizione e una lunghezza</translation>
    </message>
    <message>
        <source>is damaged: its index gives a definition of more than 16 MB</source>
        <translation>è danneggiato: il suo indice dà una definizione di più di 16 MB</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the dictionaries from %2 to %3</source>
        <translation>«%1» non è nei dizionari da %2 a %3</translation>
    </message>
    <message>
        <source>no dictionary from %1 to %2 is installed (Debian&apos;s dict-freedict-* packages provide them)</source>
        <translation>non è installato alcun dizionario da %1 a %2 (i pacchetti dict-freedict-* di Debian li forniscono)</translation>
    </message>
    <message>
        <source>no dictionary from %1 to %2 is installed; searched %3 in reverse</source>
        <translation>non è installato alcun dizionario da %1 a %2; cercato al contrario in %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the dictionaries; these entries are of its dictionary form &quot;%2&quot;</source>
        <translation>«%1» non è nei dizionari; queste voci sono della sua forma di dizionario «%2»</translation>
    </message>
</context>
<context>
    <name>DesktopShell</name>
    <message>
        <source>Could not open %1: no web browser answered. The address is on the clipboard.</source>
        <translation>Impossibile aprire %1: nessun browser web ha risposto. L'indirizzo è negli appunti.</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>&amp;Find in the help:</source>
        <translation>&amp;Cerca nella guida:</translation>
    </message>
    <message>
        <source>Words to look for</source>
        <translation>Parole da cercare</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>No page holds these words.</source>
        <translation>Nessuna pagina contiene queste parole.</translation>
    </message>
    <message>
        <source>Lexivore Help</source>
        <translation>Guida di Lexivore</translation>
    </message>
</context>
<context>
    <name>SpeechCommands</name>
    <message>
        <source>Speak &amp;Word</source>
        <translation>Pronuncia la pa&amp;rola</translation>
    </message>
    <message>
        <source>Speak &amp;Sentence</source>
        <translation>Pronuncia la fra&amp;se</translation>
    </message>
    <message>
        <source>Say the word in %1</source>
        <translation>Pronuncia la parola in %1</translation>
    </message>
    <message>
        <source>Say the first sentence that uses the word, in %1</source>
        <translation>Pronuncia la prima frase che usa la parola, in %1</translation>
    </message>
    <message>
        <source>Speak &amp;Word (no voice for %1)</source>
        <translation>Pronuncia la pa&amp;rola (nessuna voce per %1)</translation>
    </message>
    <message>
        <source>Speak &amp;Sentence (no voice for %1)</source>
        <translation>Pronuncia la fra&amp;se (nessuna voce per %1)</translation>
    </message>
    <message>
        <source>No speech voice for %1 is installed (Debian package espeak-ng).</source>
        <translation>Nessuna voce installata per %1 (pacchetto Debian espeak-ng).</translation>
    </message>
    <message>
        <source>Speak &amp;Word (no speech engine)</source>
        <translation>Pronuncia la pa&amp;rola (nessun motore vocale)</translation>
    </message>
    <message>
        <source>Speak &amp;Sentence (no speech engine)</source>
        <translation>Pronuncia la fra&amp;se (nessun motore vocale)</translation>
    </message>
    <message>
        <source>No speech engine answers (Debian packages speech-dispatcher and espeak-ng).</source>
        <translation>Nessun motore vocale risponde (pacchetti Debian speech-dispatcher ed espeak-ng).</translation>
    </message>
</context>
<context>
    <name>DictionaryPane</name>
    <message>
        <source>Opening the dictionaries...</source>
        <translation>Apertura dei dizionari in corso...</translation>
    </message>
    <message>
        <source>Highlight a word of the list to see its entries in the dictionaries.</source>
        <translation>Evidenzia una parola dell&apos;elenco per vederne le voci nei dizionari.</translation>
    </message>
    <message>
        <source>No dictionary from %1 to %2 is installed.</source>
        <translation>Non è installato alcun dizionario da %1 a %2.</translation>
    </message>
    <message>
        <source>Debian&apos;s package %1 would provide one. To install it, type in a terminal:</source>
        <translation>Il pacchetto %1 di Debian ne fornisce uno. Per installarlo, digita in un terminale:</translation>
    </message>
</context>
<context>
    <name>SuggestionCommands</name>
    <message>
        <source>Opening the dictionaries; the suggestions follow in a moment</source>
        <translation>Apertura dei dizionari; i suggerimenti arrivano tra un momento</translation>
    </message>
    <message>
        <source>Suggest &amp;Translations</source>
        <translation>&amp;Suggerisci traduzioni</translation>
    </message>
    <message>
        <source>Fill the empty translations of the ticked words, or of all, from the installed dictionaries</source>
        <translation>Riempi le traduzioni vuote delle parole spuntate, o di tutte, dai dizionari installati</translation>
    </message>
    <message>
        <source>Accept Su&amp;ggested Translation</source>
        <translation>Accetta la traduzione su&amp;ggerita</translation>
    </message>
    <message>
        <source>Make the suggested translation of the highlighted words your own</source>
        <translation>Fai tua la traduzione suggerita delle parole evidenziate</translation>
    </message>
    <message>
        <source>Every word has a translation or a suggestion already.</source>
        <translation>Ogni parola ha già una traduzione o un suggerimento.</translation>
    </message>
    <message>
        <source>No dictionary from %1 to %2 is installed; try: sudo apt install %3</source>
        <translation>Non è installato alcun dizionario da %1 a %2; prova: sudo apt install %3</translation>
    </message>
    <message>
        <source>Suggested translations for %1 of %2 words</source>
        <translation>Traduzioni suggerite per %1 di %2 parole</translation>
    </message>
    <message>
        <source>Saved; %1 suggested translations were not saved: they stay in the list until you accept them (Ctrl+Return)</source>
        <translation>Salvato; %1 traduzioni suggerite non sono state salvate: restano nell&apos;elenco finché non le accetti (Ctrl+Invio)</translation>
    </message>
</context>
</TS>
