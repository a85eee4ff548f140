<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnkiExportCommands</name>
    <message>
        <location filename="../ui/AnkiExportCommands.cpp" line="+99"/>
        <source>There are no words to export: paste or import a text first.</source>
        <translation>No hay palabras que exportar: pega o importa antes un texto.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Export to Anki</source>
        <translation>Exportar a Anki</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anki deck packages (*.apkg);;Anki text import (*.txt)</source>
        <translation>Paquetes de mazos de Anki (*.apkg);;Importación de texto de Anki (*.txt)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Anki takes a deck package (.apkg) or a text file (.txt). Give the file one of these endings.</source>
        <translation>Anki acepta un paquete de mazo (.apkg) o un archivo de texto (.txt). Dale al archivo una de estas extensiones.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>None of the ticked words is within the export limits; no deck was written.</source>
        <translation>Ninguna de las palabras marcadas está dentro de los límites de exportación; no se escribió ningún mazo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No word has the chosen status within the export limits; no deck was written.</source>
        <translation>Ninguna palabra con el estado elegido está dentro de los límites de exportación; no se escribió ningún mazo.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1 card written to %1</source>
        <translation>1 tarjeta escrita en %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 cards written to %2</source>
        <translation>%1 tarjetas escritas en %2</translation>
    </message>
</context>
<context>
    <name>ArchiveDamage</name>
    <message>
        <location filename="../messages/DamageNames.cpp" line="+18"/>
        <source>end of file</source>
        <translation>fin de archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bad index</source>
        <translation>índice erróneo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bad class</source>
        <translation>clase errónea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bad schema</source>
        <translation>esquema erróneo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write failed</source>
        <translation>falló la escritura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>trailing bytes</source>
        <translation>bytes sobrantes al final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>duplicate key</source>
        <translation>clave duplicada</translation>
    </message>
</context>
<context>
    <name>BookImportText</name>
    <message>
        <location filename="../ui/BookImportCommands.cpp" line="+36"/>
        <source>Books and texts (*.epub *.pdf *.html *.htm *.xhtml *.srt *.vtt *.odt *.docx *.txt *.text);;EPUB e-books (*.epub);;PDF documents (*.pdf);;Web pages (*.html *.htm *.xhtml);;Subtitles (*.srt *.vtt);;Office documents (*.odt *.docx);;Text files (*.txt *.text);;All files (*)</source>
        <translation>Libros y textos (*.epub *.pdf *.html *.htm *.xhtml *.srt *.vtt *.odt *.docx *.txt *.text);;Libros electrónicos EPUB (*.epub);;Documentos PDF (*.pdf);;Páginas web (*.html *.htm *.xhtml);;Subtítulos (*.srt *.vtt);;Documentos de oficina (*.odt *.docx);;Archivos de texto (*.txt *.text);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>CAboutBox</name>
    <message>
        <location filename="../ui/CAboutBox.cpp" line="+23"/>
        <source>Copyright © Nimbo Deck. All rights reserved.</source>
        <translation>Copyright © Nimbo Deck. Todos los derechos reservados.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 Version %2</source>
        <translation>%1 versión %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Visit us on the Web</source>
        <translation>Visítanos en la web</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contact us</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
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
        <translation>Exportar a Anki</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words with the &amp;status:</source>
        <translation>Palabras con el &amp;estado:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Only the &amp;ticked word</source>
        <translation>Solo la palabra &amp;marcada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only the &amp;ticked words (%1)</source>
        <translation>Solo las palabras &amp;marcadas (%1)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The count limits and the number of entries of Export Options apply.</source>
        <translation>Se aplican los límites de apariciones y el número de entradas de Opciones de exportación.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Deck:</source>
        <translation>&amp;Mazo:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Choose at least one status, or the ticked words.</source>
        <translation>Elige al menos un estado, o las palabras marcadas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Give the deck a name: Anki files the cards under it.</source>
        <translation>Ponle un nombre al mazo: Anki guarda las tarjetas bajo ese nombre.</translation>
    </message>
</context>
<context>
    <name>CCoverageChartDlg</name>
    <message>
        <location filename="../ui/CCoverageChartDlg.cpp" line="+46"/>
        <source>You know %1 % of the words of this text: %2 of its %3 distinct words are known</source>
        <translation>Conoces el %1 % de las palabras de este texto: %2 de sus %3 palabras distintas son conocidas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>, %1 more are ignored</source>
        <translation>, otras %1 están ignoradas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You have reached 95 %.</source>
        <translation>Has llegado al 95 %.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Learning its most frequent new word takes you to 95 %.</source>
        <translation>Aprender su palabra nueva más frecuente te lleva al 95 %.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Learning its %1 most frequent new words takes you to 95 %.</source>
        <translation>Aprender sus %1 palabras nuevas más frecuentes te lleva al 95 %.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Coverage of %1</source>
        <translation>Cobertura de %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Running text covered by the most frequent words</source>
        <translation>Texto cubierto por las palabras más frecuentes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Most frequent words learned</source>
        <translation>Palabras más frecuentes aprendidas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>95 % of the text</source>
        <translation>95 % del texto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>You: %1 words, %2 %</source>
        <translation>Tú: %1 palabras, %2 %</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Distinct words learned, most frequent first</source>
        <translation>Palabras distintas aprendidas, de más a menos frecuente</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Running text covered</source>
        <translation>Texto cubierto</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <location filename="../platform/CDocument.cpp" line="+32"/>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>CExportOptionsDlg</name>
    <message>
        <source>include &amp;suggested translations</source>
        <translation>incluir traducciones &amp;sugeridas</translation>
    </message>
    <message>
        <source>Where a word has no translation of yours, write the one the dictionaries suggest</source>
        <translation>Donde una palabra no tenga traducción suya, escribir la que sugieren los diccionarios</translation>
    </message>
    <message>
        <location filename="../ui/CExportOptionsDlg.cpp" line="+63"/>
        <source>Export options</source>
        <translation>Opciones de exportación</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Maximum number of &amp;entries</source>
        <translation>Número máximo de &amp;entradas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ma&amp;ximum</source>
        <translation>Má&amp;ximo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mi&amp;nimum</source>
        <translation>Mí&amp;nimo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>include &amp;translation</source>
        <translation>incluir &amp;traducción</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open the report in the browser once it is written</source>
        <translation>&amp;Abrir el informe en el navegador cuando esté escrito</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Maximum number of entries</source>
        <translation>Número máximo de entradas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum count</source>
        <translation>Máximo de apariciones</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum count</source>
        <translation>Mínimo de apariciones</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: please enter a whole number.</source>
        <translation>%1: introduce un número entero.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: a count cannot be negative. Please enter 0 or more.</source>
        <translation>%1: un número de apariciones no puede ser negativo. Introduce 0 o más.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: a limit that is switched on must be at least 1. Enter a larger number, or untick the limit to switch it off.</source>
        <translation>%1: un límite activado debe ser al menos 1. Introduce un número mayor, o desmarca el límite para desactivarlo.</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>Include words with count ...</source>
        <translation>Incluir palabras con apariciones ...</translation>
    </message>
</context>
<context>
    <name>CLexivoreView</name>
    <message>
        <location filename="../ui/CLexivoreView.cpp" line="+309"/>
        <source>No word matches “%1”</source>
        <translation>Ninguna palabra coincide con «%1»</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>1 word selected</source>
        <translation>1 palabra seleccionada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 words selected</source>
        <translation>%L1 palabras seleccionadas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%L1 ticked</source>
        <translation>%L1 marcadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%L1 of %L2 words shown</source>
        <translation>%L1 de %L2 palabras mostradas</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The word list could not be printed.</source>
        <translation>No se pudo imprimir la lista de palabras.</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Main View</source>
        <translation>Vista principal</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Show word context</source>
        <translation>Mostrar el contexto de la palabra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show word details</source>
        <translation>Mostrar los detalles de la palabra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit translation</source>
        <translation>Editar la traducción</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tick or untick</source>
        <translation>Marcar o desmarcar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help &amp;Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About Lexivore</source>
        <translation>&amp;Acerca de Lexivore</translation>
    </message>
</context>
<context>
    <name>CLinkLabel</name>
    <message>
        <location filename="../ui/CLinkLabel.cpp" line="+15"/>
        <source>The specified file was not found.</source>
        <translation>No se encontró el archivo indicado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>No hay ninguna aplicación asociada
a la extensión de este archivo.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Unable to open hyperlink:

</source>
        <translation>No se puede abrir el enlace:

</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <location filename="../app/CMainFrame.cpp" line="+117"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create a new document</source>
        <translation>Crear un documento nuevo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open an existing document</source>
        <translation>Abrir un documento existente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analyse a book or a text file: EPUB, PDF, web page, subtitles, ODT, DOCX, text</source>
        <translation>Analizar un libro o un archivo de texto: EPUB, PDF, página web, subtítulos, ODT, DOCX, texto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the active document</source>
        <translation>Guardar el documento activo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the active document with a new name</source>
        <translation>Guardar el documento activo con otro nombre</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open this document</source>
        <translation>Abrir este documento</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print the active document</source>
        <translation>Imprimir el documento activo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista preliminar...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Display full pages</source>
        <translation>Mostrar páginas completas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Quit the application; prompts to save documents</source>
        <translation>Salir de la aplicación; pregunta si guardar los documentos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Take back the last change to the word list</source>
        <translation>Deshacer el último cambio de la lista de palabras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make the change taken back again</source>
        <translation>Volver a hacer el cambio deshecho</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Paste Text</source>
        <translation>&amp;Pegar texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Analyse the text on the clipboard</source>
        <translation>Analizar el texto del portapapeles</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Find a word as you type it</source>
        <translation>Buscar una palabra mientras la escribes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Find &amp;Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Go to the next word that matches</source>
        <translation>Ir a la siguiente palabra que coincide</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find Pre&amp;vious</source>
        <translation>Buscar &amp;anterior</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Go to the previous word that matches</source>
        <translation>Ir a la palabra anterior que coincide</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show or hide the status bar</source>
        <translation>Mostrar u ocultar la barra de estado</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Explain the main window</source>
        <translation>Explicar la ventana principal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>List Help topics</source>
        <translation>Mostrar los temas de ayuda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Help &amp;Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About Lexivore...</source>
        <translation>&amp;Acerca de Lexivore...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display program information, version number and copyright</source>
        <translation>Mostrar información del programa, número de versión y copyright</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The help page %1 could not be found.</source>
        <translation>No se encontró la página de ayuda %1.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>CProgressWindow</name>
    <message>
        <location filename="../ui/CProgressWindow.cpp" line="+259"/>
        <source>Operation Cancelled</source>
        <translation>Operación cancelada</translation>
    </message>
</context>
<context>
    <name>CSingleDocController</name>
    <message>
        <location filename="../platform/CSingleDocController.cpp" line="+56"/>
        <source>;;All files (*)</source>
        <translation>;;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
</context>
<context>
    <name>CTipDlg</name>
    <message>
        <location filename="../ui/CTipDlg.cpp" line="+17"/>
        <source>RC - Lexivore Tips</source>
        <translation>RC - Consejos de Lexivore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Don&apos;t show this message again</source>
        <translation>&amp;No volver a mostrar este mensaje</translation>
    </message>
</context>
<context>
    <name>CWordContextDlg</name>
    <message>
        <location filename="../ui/CWordContextDlg.cpp" line="+41"/>
        <source>Word Context</source>
        <translation>Contexto de la palabra</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Word Context — %1</source>
        <translation>Contexto de la palabra — %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not open file %1

The folder for the program&apos;s pages could not be created.</source>
        <translation>No se pudo abrir el archivo %1

No se pudo crear la carpeta de las páginas del programa.</translation>
    </message>
</context>
<context>
    <name>CWordDetailsDlg</name>
    <message>
        <location filename="../ui/CWordDetailsDlg.cpp" line="+45"/>
        <source>Word Details</source>
        <translation>Detalles de la palabra</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Count</source>
        <translation>Apariciones</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>&amp;Word</source>
        <translation>&amp;Palabra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Per 10,000 words</source>
        <translation>Por cada 10.000 palabras</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;View Context</source>
        <translation>&amp;Ver contexto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Translation</source>
        <translation>&amp;Traducción</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Paste</source>
        <translation>P&amp;egar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete from this list</source>
        <translation>&amp;Eliminar de esta lista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CliCommandMessages</name>
    <message>
        <location filename="../cli/CliCommands.cpp" line="+88"/>
        <source>this is a Lexivore document (an analysis), not a text; read it with &apos;%1 stats&apos;, &apos;words&apos; or &apos;sentences&apos;, or open it in Lexivore</source>
        <translation>esto es un documento de Lexivore (un análisis), no un texto; léelo con &apos;%1 stats&apos;, &apos;words&apos; o &apos;sentences&apos;, o ábrelo en Lexivore</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>this is a Recallio quiz list (.fly), not a text</source>
        <translation>esto es una lista de preguntas de Recallio (.fly), no un texto</translation>
    </message>
    <message numerus="yes">
        <location line="+24"/>
        <source>%n invalid byte sequence(s) were replaced by U+FFFD</source>
        <translation>
            <numerusform>%n secuencia de bytes no válida se sustituyó por U+FFFD</numerusform>
            <numerusform>%n secuencias de bytes no válidas se sustituyeron por U+FFFD</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+83"/>
        <source>There are only %n characters in this text sample.  </source>
        <translation>
            <numerusform>Esta muestra de texto solo tiene %n carácter.  </numerusform>
            <numerusform>Esta muestra de texto solo tiene %n caracteres.  </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Sorry, text sample should contain more than %n characters.</source>
        <translation>
            <numerusform>Lo sentimos, la muestra de texto debe tener más de %n carácter.</numerusform>
            <numerusform>Lo sentimos, la muestra de texto debe tener más de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not enough memory to analyse this text</source>
        <translation>no hay memoria suficiente para analizar este texto</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>No word meets the export limits; the file holds no words</source>
        <translation>Ninguna palabra cumple los límites de exportación; el archivo no contiene palabras</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the report template is empty</source>
        <translation>la plantilla del informe está vacía</translation>
    </message>
    <message numerus="yes">
        <location line="+91"/>
        <source>%n invalid byte sequence(s) of the word were replaced by U+FFFD</source>
        <translation>
            <numerusform>%n secuencia de bytes no válida de la palabra se sustituyó por U+FFFD</numerusform>
            <numerusform>%n secuencias de bytes no válidas de la palabra se sustituyeron por U+FFFD</numerusform>
        </translation>
    </message>
    <message>
        <location line="+86"/>
        <source>not enough memory for this file</source>
        <translation>no hay memoria suficiente para este archivo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot write</source>
        <translation>no se puede escribir</translation>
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
        <translation>formato de archivo inesperado (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected file format</source>
        <translation>formato de archivo inesperado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot create file</source>
        <translation>no se puede crear el archivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cannot open file</source>
        <translation>no se puede abrir el archivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cannot write file</source>
        <translation>no se puede escribir el archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is larger than %1, the most %2 reads on this machine</source>
        <translation>el archivo ocupa más de %1, lo máximo que %2 lee en este equipo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>is a folder or a device, not a file</source>
        <translation>es una carpeta o un dispositivo, no un archivo</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>the file has %n names (hard links), and replacing it would leave the others with the old content; write to another name, or remove the other links first</source>
        <translation>
            <numerusform>el archivo tiene %n nombre (enlaces duros), y reemplazarlo dejaría a los demás con el contenido antiguo; escribe con otro nombre o elimina antes los demás enlaces</numerusform>
            <numerusform>el archivo tiene %n nombres (enlaces duros), y reemplazarlo dejaría a los demás con el contenido antiguo; escribe con otro nombre o elimina antes los demás enlaces</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>is the input file %1; choose another output</source>
        <translation>es el archivo de entrada %1; elige otra salida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>failed</source>
        <translation>falló</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>standard output</source>
        <translation>salida estándar</translation>
    </message>
</context>
<context>
    <name>CliHelpText</name>
    <message>
        <source>print the words known and learning at the end of each day on which a
status changed: date&lt;TAB&gt;known&lt;TAB&gt;learning</source>
        <translation>muestra las palabras conocidas y en aprendizaje al final de cada día en que
cambió un estado: fecha&lt;TAB&gt;conocidas&lt;TAB&gt;en aprendizaje</translation>
    </message>
    <message>
        <source>write a copy of the whole vocabulary to FILE</source>
        <translation>escribe una copia de todo el vocabulario en FILE</translation>
    </message>
    <message>
        <source>list the copies kept in the backups folder beside the vocabulary, newest
first: time&lt;TAB&gt;words&lt;TAB&gt;file; one is taken before every bulk change</source>
        <translation>lista las copias guardadas en la carpeta backups junto al vocabulario, de la más
reciente a la más antigua: hora&lt;TAB&gt;palabras&lt;TAB&gt;archivo; se hace una antes de cada cambio masivo</translation>
    </message>
    <message>
        <source>replace the vocabulary by the copy in FILE, after keeping a backup of it</source>
        <translation>sustituye el vocabulario por la copia de FILE, tras guardar una copia de seguridad de él</translation>
    </message>
    <message>
        <source>print the language of a text, a book or a saved analysis: CODE&lt;TAB&gt;declared, detected
or unsure; a book declares it, a saved analysis has the one the vocabulary remembers
for it (declared when it was saved), else its text shows it; unsure gives the saved
From language</source>
        <translation>muestra el idioma de un texto, un libro o un análisis guardado: CODE&lt;TAB&gt;declared, detected
o unsure; un libro lo declara, un análisis guardado tiene el que el vocabulario recuerda
de él (declarado al guardarlo), si no, lo muestra su texto; unsure da el idioma De
guardado</translation>
    </message>
    <message>
        <source>the language of the words; without it coverage, words and
export-anki take the document&apos;s: the one the vocabulary
remembers for it, else the one its text shows</source>
        <translation>el idioma de las palabras; sin él, coverage, words y export-anki
toman el del documento: el que el vocabulario recuerda de él o,
si no, el que muestra su texto</translation>
    </message>
    <message>
        <location filename="../cli/CliHelp.cpp" line="+35"/>
        <source>analyse a book or a text (- reads standard input), print its statistics, save it with -o;
INPUT is EPUB, PDF, HTML, SRT or VTT subtitles, ODT, DOCX or text in any encoding, and
what was read is said on standard error (but for plain UTF-8 or Windows-1252 text);
LANG is the text&apos;s language (default: the one the book declares or its text shows,
else the saved From language; said on standard error when it is another)</source>
        <translation>analiza un libro o un texto (- lee la entrada estándar), muestra sus estadísticas y lo guarda con -o;
INPUT es EPUB, PDF, HTML, subtítulos SRT o VTT, ODT, DOCX o texto en cualquier codificación, y
lo leído se indica en la salida de errores (salvo en texto UTF-8 o Windows-1252 simple);
LANG es el idioma del texto (por omisión: el que declara el libro o muestra su texto,
si no, el idioma De guardado; se indica en la salida de errores cuando es otro)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>print the statistics of a saved analysis (.cool)</source>
        <translation>muestra las estadísticas de un análisis guardado (.cool)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>list the words of a saved analysis: word, translation, count; --status adds each word&apos;s
status in the vocabulary, --hide-known leaves out the known and ignored words</source>
        <translation>lista las palabras de un análisis guardado: palabra, traducción, apariciones; --status añade el
estado de cada palabra en el vocabulario, --hide-known omite las palabras conocidas e ignoradas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>list the sentences of a saved analysis, numbered</source>
        <translation>lista las frases de un análisis guardado, numeradas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write the HTML report of a saved analysis from the report template
(default: the installed browser/lv_template.html)</source>
        <translation>escribe el informe HTML de un análisis guardado a partir de la plantilla del informe
(por omisión: la browser/lv_template.html instalada)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>write the words of a saved analysis as a Recallio quiz list (.fly)</source>
        <translation>escribe las palabras de un análisis guardado como lista de preguntas de Recallio (.fly)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write the page of every sentence that uses WORD (to standard output
without -o), with dictionary and translation links</source>
        <translation>escribe la página de cada frase que usa WORD (en la salida estándar
sin -o), con enlaces a diccionario y traducción</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the learner&apos;s vocabulary across documents, one list per language: the actions are below</source>
        <translation>el vocabulario del estudiante en todos los documentos, una lista por idioma: las acciones están abajo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>print how much of a saved analysis the vocabulary covers: the known words, the share
of the running text that known and ignored words make up, and how many more of its
most frequent words take that share to 95%</source>
        <translation>muestra cuánto de un análisis guardado cubre el vocabulario: las palabras conocidas, la parte
del texto que forman las palabras conocidas e ignoradas, y cuántas más de sus palabras
más frecuentes llevan esa parte al 95%</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>write flashcards for Anki of the words with the statuses S (default: new,learning), with
the first sentence of each: a deck package (.apkg) or Anki&apos;s text import (.txt, or - for
standard output); the deck is named after FILE unless --deck names it</source>
        <translation>escribe tarjetas para Anki de las palabras con los estados S (por omisión: new,learning), con
la primera frase de cada una: un paquete de mazo (.apkg) o la importación de texto de Anki (.txt, o -
para la salida estándar); el mazo lleva el nombre de FILE salvo que --deck le dé otro</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>mark the words known</source>
        <translation>marca las palabras como conocidas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>forget the words: their status, translation and the documents they were seen in</source>
        <translation>olvida las palabras: su estado, su traducción y los documentos en que se vieron</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>give the words the status S</source>
        <translation>da a las palabras el estado S</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>print the vocabulary, one word a line: word&lt;TAB&gt;status&lt;TAB&gt;translation</source>
        <translation>muestra el vocabulario, una palabra por línea: palabra&lt;TAB&gt;estado&lt;TAB&gt;traducción</translation>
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
        <translation>añade las palabras de FILE, todas o, ante cualquier error, ninguna: una lista
de palabras en UTF-8 (una por línea, marcada conocida, o las líneas que
muestra known list), una lista de términos con fila de cabecera (CSV o TSV:
term, translation, status, ...) o un paquete de mazo de Anki (.apkg:
--word-field N, --translation-field N, --skip-suspended, --skip-new,
--immature-learning); --format apkg|csv|tsv cuando el nombre no lo dice;
--dry-run solo cuenta las palabras nuevas, las que cambian y las que
reciben otra traducción</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>write the vocabulary as known list prints it (to standard output without -o)</source>
        <translation>escribe el vocabulario como lo muestra known list (en la salida estándar sin -o)</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>FILE and INPUT may be - for standard input; REPORT, QUIZ, PAGE, the FILE of known export and the
OUT of export-anki may be - for standard output.</source>
        <translation>FILE e INPUT pueden ser - para la entrada estándar; REPORT, QUIZ, PAGE, el FILE de known export y el
OUT de export-anki pueden ser - para la salida estándar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>COLUMN is index, word, translation or count.</source>
        <translation>COLUMN es index, word, translation o count.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LANG is %1.</source>
        <translation>LANG es %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CODE is the language&apos;s ISO 639 code of two or three letters, such as en, es or ru.</source>
        <translation>CODE es el código ISO 639 del idioma, de dos o tres letras, como en, es o ru.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S is new, learning, known or ignored.</source>
        <translation>S es new, learning, known o ignored.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Export options (the saved settings apply unless these change them for this run):</source>
        <translation>Opciones de exportación (se aplica la configuración guardada salvo que estas la cambien en esta ejecución):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>leave out words counted fewer than N times (N &lt;= 0: no minimum)</source>
        <translation>omite las palabras que aparecen menos de N veces (N &lt;= 0: sin mínimo)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>leave out words counted more than N times (N &lt;= 0: no maximum)</source>
        <translation>omite las palabras que aparecen más de N veces (N &lt;= 0: sin máximo)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write at most N words (N &lt;= 0: no limit)</source>
        <translation>escribe como mucho N palabras (N &lt;= 0: sin límite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write every word that passes the counts</source>
        <translation>escribe todas las palabras que pasan los límites de apariciones</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>include or leave out each word&apos;s translation</source>
        <translation>incluye u omite la traducción de cada palabra</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vocabulary options (every command that takes --lang):</source>
        <translation>Opciones del vocabulario (todos los comandos que aceptan --lang):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the vocabulary to use (default: Lexivore/vocabulary.sqlite in
$XDG_DATA_HOME, or in ~/.local/share); the desktop program and
lexivore-cli may use one at the same time</source>
        <translation>el vocabulario que usar (por omisión: Lexivore/vocabulary.sqlite en
$XDG_DATA_HOME, o en ~/.local/share); el programa de escritorio y
lexivore-cli pueden usarlo a la vez</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exit status: 0 success, 1 usage error, 2 a file that cannot be read, written or is damaged
(or not enough memory), 3 a text too short to analyse.</source>
        <translation>Estado de salida: 0 éxito, 1 error de uso, 2 un archivo que no se puede leer o escribir o está dañado
(o falta de memoria), 3 un texto demasiado corto para analizarlo.</translation>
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
        <translation>Comandos:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Vocabulary (known ACTION):</source>
        <translation>Vocabulario (known ACTION):</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>show this help; after a COMMAND, that command&apos;s</source>
        <translation>muestra esta ayuda; tras un COMMAND, la de ese comando</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>show the version</source>
        <translation>muestra la versión</translation>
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
        <translation>muestra las entradas de WORD en los diccionarios sin conexión (dictd) de LANG a LANG
(por omisión: el par guardado), una línea por acepción: DICTIONARY&lt;TAB&gt;headword&lt;TAB&gt;sense;
sin entrada para la palabra, las de su forma de diccionario (Hunspell); sin un
diccionario del par, se busca al revés en uno de la dirección opuesta (ambas cosas
se indican en la salida de error); estado de salida 4 si no se encuentra nada</translation>
    </message>
    <message>
        <source>list the installed dictionaries: name&lt;TAB&gt;from&lt;TAB&gt;to&lt;TAB&gt;entries</source>
        <translation>lista los diccionarios instalados: name&lt;TAB&gt;from&lt;TAB&gt;to&lt;TAB&gt;entries</translation>
    </message>
    <message>
        <source>write the analysis with each empty translation filled from the dictionaries (the
first sense of the word&apos;s entry, without its grammar and labels; a translation that
is there stays) and print how many words got one</source>
        <translation>escribe el análisis con cada traducción vacía rellenada con los diccionarios (la
primera acepción de la entrada de la palabra, sin su gramática ni sus etiquetas; una
traducción que ya existe se queda) y muestra cuántas palabras recibieron una</translation>
    </message>
    <message>
        <source>Dictionary options (lookup, dictionaries, suggest):</source>
        <translation>Opciones de diccionario (lookup, dictionaries, suggest):</translation>
    </message>
    <message>
        <source>a folder of dictd dictionaries (NAME.index beside NAME.dict.dz or
NAME.dict), searched first; may be given more than once; the folders
of $LEXIVORE_DICTIONARIES (separated by colons) come next and, when it
is set, stand in place of /usr/share/dictd</source>
        <translation>una carpeta de diccionarios dictd (NAME.index junto a NAME.dict.dz o
NAME.dict), buscada primero; puede darse más de una vez; las carpetas
de $LEXIVORE_DICTIONARIES (separadas por dos puntos) van después y, si
está definida, sustituyen a /usr/share/dictd</translation>
    </message>
    <message>
        <source>A sense: the first line of an entry is its headword, pronunciation and grammar; each numbered
item (1. ...) of the rest is a sense, else each line indented by at most one blank but for
cross-references (see: ...); the examples, notes and synonyms indented deeper are left out.
Runs of whitespace are collapsed to one blank.</source>
        <translation>Una acepción: la primera línea de una entrada es su lema, pronunciación y gramática; cada
elemento numerado (1. ...) del resto es una acepción; si no los hay, cada línea sangrada
como mucho un espacio, salvo las referencias (see: ...); los ejemplos, notas y sinónimos
más sangrados se omiten. Los espacios seguidos se reducen a uno.</translation>
    </message>
</context>
<context>
    <name>CliUsageMessages</name>
    <message>
        <location filename="../cli/CliRequest.cpp" line="+238"/>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>missing value after &apos;%1&apos;</source>
        <translation>falta un valor tras &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%1&apos; takes no value</source>
        <translation>&apos;%1&apos; no acepta ningún valor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is given twice</source>
        <translation>%1 se indica dos veces</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: give at least one %2</source>
        <translation>%1: indica al menos un %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+54"/>
        <source>%1: %2 is missing</source>
        <translation>%1: falta %2</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>%1: nothing more is expected, not &apos;%2&apos;</source>
        <translation>%1: no se espera nada más, y menos &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: only one %2 is allowed</source>
        <translation>%1: solo se admite un %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: only %2 are expected</source>
        <translation>%1: solo se esperan %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: a %2 is empty</source>
        <translation>%1: un %2 está vacío</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 is empty</source>
        <translation>%1: %2 está vacío</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: %2 is only for %3</source>
        <translation>%1: %2 es solo para %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+10"/>
        <location line="+51"/>
        <source>%1: %2 needs a file name</source>
        <translation>%1: %2 necesita un nombre de archivo</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>%1: -o - is not possible, the statistics go to standard output</source>
        <translation>%1: -o - no es posible, las estadísticas van a la salida estándar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: --sort takes index, word, translation or count, optionally with :asc or :desc, not &apos;%2&apos;</source>
        <translation>%1: --sort acepta index, word, translation o count, opcionalmente con :asc o :desc, no &apos;%2&apos;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: %2 takes a whole number, not &apos;%3&apos;</source>
        <translation>%1: %2 acepta un número entero, no &apos;%3&apos;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: --min %2 is above --max %3, so no word could pass</source>
        <translation>%1: --min %2 es mayor que --max %3, así que ninguna palabra pasaría</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <source>%1: %2 and %3 exclude each other</source>
        <translation>%1: %2 y %3 se excluyen mutuamente</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: %2 takes a language code (%3), not &apos;%4&apos;</source>
        <translation>%1: %2 acepta un código de idioma (%3), no &apos;%4&apos;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: --deck needs a name</source>
        <translation>%1: --deck necesita un nombre</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: --lang and --store go with --status or --hide-known</source>
        <translation>%1: --lang y --store van con --status o --hide-known</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: --lang CODE is required (the language of the words, such as en)</source>
        <translation>%1: se necesita --lang CODE (el idioma de las palabras, como en)</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>no command given</source>
        <translation>no se indicó ningún comando</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: ACTION is missing (%2)</source>
        <translation>%1: falta ACTION (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: unknown action &apos;%2&apos; (use %3)</source>
        <translation>%1: acción desconocida &apos;%2&apos; (usa %3)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconocido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: %2 needs a folder</source>
        <translation>%1: %2 necesita una carpeta</translation>
    </message>
    <message>
        <source>%1: --format takes apkg, csv or tsv, not &apos;%2&apos;</source>
        <translation>%1: --format admite apkg, csv o tsv, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: %2 takes a field number from 1, not &apos;%3&apos;</source>
        <translation>%1: %2 admite un número de campo desde 1, no &apos;%3&apos;</translation>
    </message>
</context>
<context>
    <name>CliImportMessages</name>
    <message>
        <source>%1: zip archives cannot be read here (%2)</source>
        <translation>%1: aquí no se pueden leer archivos zip (%2)</translation>
    </message>
    <message>
        <source>%1 is no Anki deck package (.apkg)</source>
        <translation>%1 no es un paquete de mazo de Anki (.apkg)</translation>
    </message>
    <message>
        <source>%1 holds no Anki collection</source>
        <translation>%1 no contiene ninguna colección de Anki</translation>
    </message>
    <message>
        <source>%1 was made by a newer Anki; export it from Anki with &quot;Support older Anki versions&quot; ticked</source>
        <translation>%1 se hizo con un Anki más reciente; expórtalo desde Anki con &quot;Support older Anki versions&quot; marcado</translation>
    </message>
    <message>
        <source>the Anki collection in %1 cannot be read (%2)</source>
        <translation>no se puede leer la colección de Anki de %1 (%2)</translation>
    </message>
    <message>
        <source>%1: the note type &quot;%2&quot; has no field %3</source>
        <translation>%1: el tipo de nota &quot;%2&quot; no tiene campo %3</translation>
    </message>
    <message>
        <source>%1: the first row names no &quot;term&quot; column</source>
        <translation>%1: la primera fila no nombra ninguna columna &quot;term&quot;</translation>
    </message>
    <message>
        <source>%1: the quoted field that starts on line %2 never ends</source>
        <translation>%1: el campo entre comillas que empieza en la línea %2 no termina nunca</translation>
    </message>
    <message>
        <source>%1: line %2 has the unknown status &quot;%3&quot;</source>
        <translation>%1: la línea %2 tiene el estado desconocido &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1: line %2 is not UTF-8 text</source>
        <translation>%1: la línea %2 no es texto UTF-8</translation>
    </message>
    <message>
        <source>New: %1</source>
        <translation>Nuevas: %1</translation>
    </message>
    <message>
        <source>Changed: %1</source>
        <translation>Cambiadas: %1</translation>
    </message>
    <message>
        <source>Translation replaced: %1</source>
        <translation>Traducción sustituida: %1</translation>
    </message>
    <message>
        <source>Unchanged: %1</source>
        <translation>Sin cambios: %1</translation>
    </message>
    <message>
        <source>Left out as asked: %1</source>
        <translation>Omitidas como se pidió: %1</translation>
    </message>
    <message>
        <source>Without a word that can be kept: %1</source>
        <translation>Sin una palabra que se pueda guardar: %1</translation>
    </message>
    <message>
        <source>Of another language: %1</source>
        <translation>De otro idioma: %1</translation>
    </message>
    <message>
        <source>Parent words not kept (the vocabulary keeps no links between words): %1</source>
        <translation>Palabras madre no guardadas (el vocabulario no guarda vínculos entre palabras): %1</translation>
    </message>
    <message>
        <source>%1: --word-field, --translation-field, --skip-suspended, --skip-new and --immature-learning are only for Anki deck packages (.apkg), and %2 is none</source>
        <translation>%1: --word-field, --translation-field, --skip-suspended, --skip-new y --immature-learning son solo para paquetes de mazo de Anki (.apkg), y %2 no lo es</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB, more than known import reads</source>
        <translation>%1 ocupa más de %2 MiB, más de lo que lee known import</translation>
    </message>
</context>
<context>
    <name>CliVocabularyMessages</name>
    <message>
        <source>%1: there is no vocabulary at %2 yet</source>
        <translation>%1: todavía no hay ningún vocabulario en %2</translation>
    </message>
    <message>
        <source>Restored the vocabulary from %1</source>
        <translation>Vocabulario restaurado desde %1</translation>
    </message>
    <message>
        <source>The vocabulary it replaced is kept in %1</source>
        <translation>El vocabulario sustituido se guarda en %1</translation>
    </message>
    <message>
        <location filename="../cli/VocabCommands.cpp" line="+64"/>
        <source>%1: --lang CODE is required (the language of the words, such as en)</source>
        <translation>%1: se necesita --lang CODE (el idioma de las palabras, como en)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: &quot;%2&quot; is not a language code (two letters, such as en or es)</source>
        <translation>%1: &quot;%2&quot; no es un código de idioma (dos letras, como en o es)</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+173"/>
        <source>%1: unknown status &quot;%2&quot; (use new, learning, known or ignored)</source>
        <translation>%1: estado desconocido &quot;%2&quot; (usa new, learning, known o ignored)</translation>
    </message>
    <message>
        <location line="-157"/>
        <source>no place for the vocabulary: set HOME or XDG_DATA_HOME, or give --store PATH</source>
        <translation>no hay sitio para el vocabulario: define HOME o XDG_DATA_HOME, o indica --store PATH</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>warning: %1</source>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>waiting for another program to finish with the vocabulary %1...</source>
        <translation>esperando a que otro programa termine con el vocabulario %1...</translation>
    </message>
    <message>
        <location line="+42"/>
        <location line="+118"/>
        <source>%1: give at least one %2</source>
        <translation>%1: indica al menos un %2</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>%1: --status S is required (new, learning, known or ignored)</source>
        <translation>%1: se necesita --status S (new, learning, known o ignored)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1: &quot;%2&quot; was not in the vocabulary</source>
        <translation>%1: &quot;%2&quot; no estaba en el vocabulario</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>%1: give the FILE to import (- for standard input)</source>
        <translation>%1: indica el FILE que importar (- para la entrada estándar)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Importing...</source>
        <translation>Importando...</translation>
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
            <numerusform>%n palabra importada</numerusform>
            <numerusform>%n palabras importadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n new to the vocabulary</source>
        <translation>
            <numerusform>%n nueva en el vocabulario</numerusform>
            <numerusform>%n nuevas en el vocabulario</numerusform>
        </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1: unknown command &quot;%2&quot; (use add, remove, mark, list, import or export)</source>
        <translation>%1: comando desconocido &quot;%2&quot; (usa add, remove, mark, list, import o export)</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1: -o OUT.apkg or -o OUT.txt is required</source>
        <translation>%1: se necesita -o OUT.apkg o -o OUT.txt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2: the deck is written as .apkg (a deck package) or .txt (text import); name one</source>
        <translation>%1: %2: el mazo se escribe como .apkg (un paquete de mazo) o .txt (importación de texto); elige uno</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>%1: no word of %2 has the chosen status; the deck is empty</source>
        <translation>%1: ninguna palabra de %2 tiene el estado elegido; el mazo está vacío</translation>
    </message>
</context>
<context>
    <name>ControlBand</name>
    <message>
        <location filename="../ui/ControlBand.cpp" line="+60"/>
        <source>Text Sample</source>
        <translation>Muestra de texto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Find a word</source>
        <translation>Buscar una palabra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go</source>
        <translation>Ir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Untranslated</source>
        <translation>Sin traducción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show only the words without a translation</source>
        <translation>Mostrar solo las palabras sin traducción</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Count ≥</source>
        <translation>Apariciones ≥</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show only the words counted at least this often</source>
        <translation>Mostrar solo las palabras que aparecen al menos estas veces</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Distinct words:</source>
        <translation>Distintas:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total words:</source>
        <translation>Palabras:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sentences:</source>
        <translation>Frases:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Known words:</source>
        <translation>Conocidas:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Text covered:</source>
        <translation>Texto cubierto:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hide known</source>
        <translation>Sin conocidas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leave the words marked known or ignored out of the list</source>
        <translation>Omitir de la lista las palabras marcadas como conocidas o ignoradas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How much of the text each number of learned words covers</source>
        <translation>Cuánto del texto cubre cada número de palabras aprendidas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Marcar todas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invert selection</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deselect All</source>
        <translation>Desmarcar todas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select below</source>
        <translation>Marcar debajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete selected</source>
        <translation>Eliminar marcadas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export to ...</source>
        <translation>Exportar a ...</translation>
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
        <translation>Opciones</translation>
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
        <translation>Al hacer clic en un enlace se abrirá una página de Internet.  Asegúrate de que tu equipo está conectado a Internet.<byte value="xd"/>
<byte value="xd"/>
Aviso: no somos responsables del contenido ni de la fiabilidad de los sitios web enlazados, y no necesariamente respaldamos las opiniones que expresan. El uso de un enlace no supone ningún tipo de respaldo. No podemos garantizar que estos enlaces funcionen siempre y no controlamos la disponibilidad de las páginas enlazadas. Avísanos si alguno de los sitios web enlazados contiene material ofensivo.</translation>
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
        <translation>Te presentamos RC - Lexivore.  Este programa te ayuda a construir y ampliar tu vocabulario de forma inteligente.  Pega cualquier texto en este programa fácil de usar y en unos segundos verás la frecuencia de cada palabra de ese texto.  <byte value="xd"/>
<byte value="xd"/>
Además, el programa tiene varias funciones que facilitan ver cada palabra en su contexto y traducir cada palabra y cada frase.  Tu muestra de texto puede ser un breve artículo que encontraste en la web o un libro entero.  
 
 Con RC – Lexivore puedes:
 - Generar automáticamente una lista de vocabulario a partir de una muestra de texto
 - Ordenar la lista de vocabulario alfabéticamente o por número de apariciones
 - Exportar la lista de vocabulario a HTML 
 - Exportar la lista de vocabulario a Recallio para memorizar las palabras que elijas
 - Ver, para cada palabra, la lista de todas las frases en las que aparece
 - Traducir rápidamente palabras y frases
 - Añadir a cada palabra traducciones, definiciones o comentarios</translation>
    </message>
</context>
<context>
    <name>DocumentRequests</name>
    <message>
        <location filename="../app/DocumentRequests.cpp" line="+30"/>
        <source>A Lexivore window holds one document at a time, so these files were not opened:</source>
        <translation>Una ventana de Lexivore muestra un solo documento a la vez, así que estos archivos no se abrieron:</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <location filename="../ui/ExportCommands.cpp" line="+76"/>
        <source>Save HTML Report</source>
        <translation>Guardar el informe HTML</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HTML pages (*.html *.htm)</source>
        <translation>Páginas HTML (*.html *.htm)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Recallio files (*.fly)</source>
        <translation>Archivos de Recallio (*.fly)</translation>
    </message>
</context>
<context>
    <name>FileMessageText</name>
    <message>
        <location filename="../ui/FileMessages.cpp" line="+28"/>
        <source>Unexpected file format in %1 (%2)</source>
        <translation>Formato de archivo inesperado en %1 (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not write file %1</source>
        <translation>No se pudo escribir el archivo %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorry, file %1 could not be opened </source>
        <translation>Lo sentimos, no se pudo abrir el archivo %1 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not open file %1</source>
        <translation>No se pudo abrir el archivo %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The file is larger than %1, the most the program reads at once.</source>
        <translation>El archivo ocupa más de %1, lo máximo que el programa lee de una vez.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It is a folder or a device, not a file.</source>
        <translation>Es una carpeta o un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file has %1 names (hard links). Replacing it under this name would leave the other names with the old content. Save under another name, or remove the other links first.</source>
        <translation>El archivo tiene %1 nombres (enlaces duros). Reemplazarlo con este nombre dejaría los demás nombres con el contenido antiguo. Guárdalo con otro nombre o elimina antes los demás enlaces.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is the file being read (%1). Choose another name.</source>
        <translation>Es el archivo que se está leyendo (%1). Elige otro nombre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is not enough memory for it. Close other programs, or work with a smaller text.</source>
        <translation>No hay memoria suficiente. Cierra otros programas o trabaja con un texto más pequeño.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The report template %1 is empty.</source>
        <translation>La plantilla del informe %1 está vacía.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is a quiz list for Recallio, not an analysis.
Open it in Recallio to practise the words, or open the analysis (.cool) it was exported from.</source>
        <translation>%1 es una lista de preguntas para Recallio, no un análisis.
Ábrela en Recallio para practicar las palabras, o abre el análisis (.cool) desde el que se exportó.</translation>
    </message>
</context>
<context>
    <name>ImportMessageText</name>
    <message>
        <location filename="../messages/ImportMessages.cpp" line="+25"/>
        <source>text</source>
        <extracomment>The kind of file read: a plain text file.</extracomment>
        <translation>texto</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1 chapter(s)</source>
        <translation>
            <numerusform>%1 capítulo</numerusform>
            <numerusform>%1 capítulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 page(s)</source>
        <translation>
            <numerusform>%1 página</numerusform>
            <numerusform>%1 páginas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 cue(s)</source>
        <extracomment>The numbered pieces of a subtitle file.</extracomment>
        <translation>
            <numerusform>%1 subtítulo</numerusform>
            <numerusform>%1 subtítulos</numerusform>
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
        <translation>detectado %1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 character(s)</source>
        <translation>
            <numerusform>%1 carácter</numerusform>
            <numerusform>%1 caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1 bad byte(s) replaced</source>
        <translation>
            <numerusform>%1 byte erróneo sustituido</numerusform>
            <numerusform>%1 bytes erróneos sustituidos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Read %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 what was read: &quot;EPUB, 27 chapters, 91,204 characters&quot;.</extracomment>
        <translation>Leído %1: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot open %1: %2.</source>
        <translation>No se puede abrir %1: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is too large to import: %2, and the limit is %3.</source>
        <translation>%1 es demasiado grande para importarlo: %2, y el límite es %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be read because it is damaged: %2.</source>
        <translation>%1 no se puede leer porque está dañado: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is protected: %2. Lexivore cannot read its text; remove the protection in the program that made it and import it again.</source>
        <translation>%1 está protegido: %2. Lexivore no puede leer su texto; quita la protección en el programa que lo creó e impórtalo de nuevo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no text to read: %2.</source>
        <translation>%1 no tiene texto que leer: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lexivore cannot read %1: %2. It reads EPUB, PDF, HTML, SRT and VTT subtitles, ODT, DOCX and text files.</source>
        <translation>Lexivore no puede leer %1: %2. Lee EPUB, PDF, HTML, subtítulos SRT y VTT, ODT, DOCX y archivos de texto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The import of %1 was cancelled.</source>
        <translation>Se canceló la importación de %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 was not read: %2, beyond the limit of %3. Files made to exhaust a computer&apos;s memory look like this.</source>
        <translation>%1 no se leyó: %2, por encima del límite de %3. Así son los archivos hechos para agotar la memoria de un equipo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 was not read: %2. This PDF takes too long to read; it may be damaged or built to slow readers down.</source>
        <extracomment>%2 says what took too long: &quot;page 3 takes more than 1 second to read ...&quot;.</extracomment>
        <translation>%1 no se leyó: %2. Este PDF tarda demasiado en leerse; puede estar dañado o hecho para ralentizar a los lectores.</translation>
    </message>
</context>
<context>
    <name>LanguageName</name>
    <message>
        <location filename="../ui/LanguageNames.cpp" line="+12"/>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Catalan</source>
        <translation>Catalán</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Romanian</source>
        <translation>Rumano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Japanese</source>
        <translation>Japonés</translation>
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
        <translation>%1 y %2</translation>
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
        <translation>Car&amp;peta de diccionarios...</translation>
    </message>
    <message>
        <source>Add a folder of dictd dictionaries to those of the system</source>
        <translation>Añadir una carpeta de diccionarios dictd a los del sistema</translation>
    </message>
    <message>
        <source>Choose a dictionary of the folder to add</source>
        <translation>Elija un diccionario de la carpeta que quiere añadir</translation>
    </message>
    <message>
        <source>dictd dictionaries (*.index)</source>
        <translation>diccionarios dictd (*.index)</translation>
    </message>
    <message>
        <source>Dictionaries are looked for in %1 too</source>
        <translation>Los diccionarios se buscan también en %1</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Diccionario</translation>
    </message>
    <message>
        <source>&amp;Dictionary</source>
        <translation>&amp;Diccionario</translation>
    </message>
    <message>
        <source>Show the dictionaries&apos; entries of the highlighted word beside the list</source>
        <translation>Mostrar junto a la lista las entradas de los diccionarios de la palabra resaltada</translation>
    </message>
    <message>
        <location filename="../app/VocabularyMenu.cpp" line="+17"/>
        <source>V&amp;ocabulary</source>
        <translation>V&amp;ocabulario</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Export to &amp;Anki...</source>
        <translation>Exportar a A&amp;nki...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write flashcards of the words for Anki</source>
        <translation>Escribir tarjetas de las palabras para Anki</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Word Families</source>
        <translation>Familias de palabras</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Word &amp;Families</source>
        <translation>&amp;Familias de palabras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the words grouped under their dictionary forms</source>
        <translation>Mostrar las palabras agrupadas bajo sus formas de diccionario</translation>
    </message>
</context>
<context>
    <name>SampleCommands</name>
    <message>
        <location filename="../ui/SampleCommands.cpp" line="+135"/>
        <source>1 character could not be read and was replaced by �</source>
        <translation>1 carácter no se pudo leer y se sustituyó por �</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 characters could not be read and were replaced by �</source>
        <translation>%1 caracteres no se pudieron leer y se sustituyeron por �</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>There are only %1 characters in this text sample.  
Sorry, text sample should contain more than %2 characters.</source>
        <translation>Esta muestra de texto solo tiene %1 caracteres.  
Lo sentimos, la muestra de texto debe tener más de %2 caracteres.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>There is not enough memory to analyse this text of %1 characters. Close other programs, or analyse a part of the text.</source>
        <translation>No hay memoria suficiente para analizar este texto de %1 caracteres. Cierra otros programas o analiza una parte del texto.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Analysis cancelled: %L1 of %L2 sentences counted.</source>
        <translation>Análisis cancelado: %L1 de %L2 frases contadas.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>the program that answers at %1 belongs to another user, so no file is handed to it.</source>
        <translation>el programa que responde en %1 pertenece a otro usuario, así que no se le entrega ningún archivo.</translation>
    </message>
    <message>
        <source>the folder where Lexivore&apos;s windows find each other, %1, cannot be made or read (%2).</source>
        <translation>la carpeta donde las ventanas de Lexivore se encuentran, %1, no se puede crear ni leer (%2).</translation>
    </message>
    <message>
        <source>%1, where Lexivore&apos;s windows would find each other, is not a folder.</source>
        <translation>%1, donde las ventanas de Lexivore se encontrarían, no es una carpeta.</translation>
    </message>
    <message>
        <source>%1, where Lexivore&apos;s windows would find each other, is a link, not a folder of your own.</source>
        <translation>%1, donde las ventanas de Lexivore se encontrarían, es un enlace, no una carpeta propia.</translation>
    </message>
    <message>
        <source>the folder where Lexivore&apos;s windows find each other, %1, belongs to another user.</source>
        <translation>la carpeta donde las ventanas de Lexivore se encuentran, %1, pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>the folder where Lexivore&apos;s windows find each other, %1, is open to other users (mode %2).</source>
        <translation>la carpeta donde las ventanas de Lexivore se encuentran, %1, está abierta a otros usuarios (modo %2).</translation>
    </message>
    <message>
        <source>This window works alone, and files opened later get windows of their own: %1</source>
        <translation>Esta ventana trabaja sola, y los archivos que se abran después tendrán ventanas propias: %1</translation>
    </message>
</context>
<context>
    <name>StartupOptions</name>
    <message>
        <location filename="../app/StartupOptions.cpp" line="+42"/>
        <source>On a server or over SSH, use lexivore-cli; see lexivore-cli --help.</source>
        <translation>En un servidor o por SSH, usa lexivore-cli; consulta lexivore-cli --help.</translation>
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

Abre FILE, un análisis guardado (.cool), en la ventana de Lexivore; sin FILE, un documento nuevo.
Una ventana muestra un solo documento a la vez: de varios archivos se abre el primero y los demás
se nombran en un mensaje. Mientras Lexivore está abierto, FILE se abre en su ventana.

Opciones:
  -h, --help                 muestra esta ayuda
  --version                  muestra la versión
  --                         toma cada argumento posterior como un archivo

Opciones de Qt que importan aquí:
  -platform NAME             dónde dibujar: xcb (X11), wayland, offscreen (sin pantalla)
  -display DISPLAY           la pantalla X11 que usar en lugar de $DISPLAY
  -style NAME                el estilo de los controles, por ejemplo Fusion
  -reverse                   dispone la ventana de derecha a izquierda

Los menús y mensajes siguen el idioma de LANGUAGE, LC_ALL, LC_MESSAGES o LANG.
Sin pantalla, lexivore-cli hace el análisis y las exportaciones: consulta lexivore-cli --help.
</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Lexivore needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are not set). %1
</source>
        <translation>Lexivore necesita una pantalla gráfica, y no se encontró ninguna (DISPLAY y WAYLAND_DISPLAY no están definidas). %1
</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>lexivore: unknown option %1
Try lexivore --help for the options.
</source>
        <translation>lexivore: opción desconocida %1
Prueba lexivore --help para ver las opciones.
</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the one named by DISPLAY (%1)</source>
        <translation>la indicada por DISPLAY (%1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the one named by WAYLAND_DISPLAY (%1)</source>
        <translation>la indicada por WAYLAND_DISPLAY (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the one asked for</source>
        <translation>la solicitada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lexivore needs a graphical display, and %1 could not be opened. %2
</source>
        <translation>Lexivore necesita una pantalla gráfica, y no se pudo abrir %1. %2
</translation>
    </message>
</context>
<context>
    <name>StatusLabels</name>
    <message>
        <location filename="../ui/StatusLabels.cpp" line="+24"/>
        <source>new</source>
        <translation>nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>learning</source>
        <translation>en aprendizaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>known</source>
        <translation>conocida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ignored</source>
        <translation>ignorada</translation>
    </message>
</context>
<context>
    <name>StoreMessageText</name>
    <message>
        <source>Could not make a backup of the vocabulary %1 in %2; nothing was changed</source>
        <translation>No se pudo hacer una copia de seguridad del vocabulario %1 en %2; no se cambió nada</translation>
    </message>
    <message>
        <location filename="../messages/StoreMessages.cpp" line="+21"/>
        <source>Could not read the vocabulary %1</source>
        <translation>No se pudo leer el vocabulario %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not create the tables in the vocabulary %1</source>
        <translation>No se pudieron crear las tablas en el vocabulario %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not store the words in the vocabulary %1</source>
        <translation>No se pudieron guardar las palabras en el vocabulario %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not remove the words from the vocabulary %1</source>
        <translation>No se pudieron quitar las palabras del vocabulario %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not store the translation in the vocabulary %1</source>
        <translation>No se pudo guardar la traducción en el vocabulario %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not record the document in the vocabulary %1</source>
        <translation>No se pudo registrar el documento en el vocabulario %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not change the vocabulary %1</source>
        <translation>No se pudo cambiar el vocabulario %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The vocabulary %1 is damaged; it was left as it is. Restore it from a backup, or move it aside to start a new one</source>
        <translation>El vocabulario %1 está dañado; se dejó como estaba. Restáuralo desde una copia de seguridad, o apártalo para empezar uno nuevo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The vocabulary %1 cannot be changed: %2; nothing was changed</source>
        <translation>El vocabulario %1 no se puede cambiar: %2; no se cambió nada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No vocabulary is open</source>
        <translation>No hay ningún vocabulario abierto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not open the vocabulary %1 (it is a folder)</source>
        <translation>No se pudo abrir el vocabulario %1 (es una carpeta)</translation>
    </message>
    <message>
        <source>Could not open the vocabulary %1 (it is not a file)</source>
        <translation>No se pudo abrir el vocabulario %1 (no es un archivo)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not create the folder of the vocabulary %1</source>
        <translation>No se pudo crear la carpeta del vocabulario %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Could not open the vocabulary %1</source>
        <translation>No se pudo abrir el vocabulario %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The vocabulary %1 is in use by another program; try again when it is done</source>
        <translation>Otro programa está usando el vocabulario %1; inténtalo de nuevo cuando termine</translation>
    </message>
    <message>
        <source>Stopped waiting for the vocabulary %1, which another program is using; nothing was changed</source>
        <translation>Se dejó de esperar al vocabulario %1, que otro programa está usando; no se cambió nada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The vocabulary %1 is write-protected</source>
        <translation>El vocabulario %1 está protegido contra escritura</translation>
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
        <translation>no tiene número de formato</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the table %1 is missing</source>
        <translation>falta la tabla %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the table %1 has no column %2</source>
        <translation>la tabla %1 no tiene la columna %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file %1 is not a Lexivore vocabulary; it was left as it is</source>
        <translation>El archivo %1 no es un vocabulario de Lexivore; se dejó como estaba</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The file %1 is not a Lexivore vocabulary (it is another program&apos;s database); it was left as it is</source>
        <translation>El archivo %1 no es un vocabulario de Lexivore (es la base de datos de otro programa); se dejó como estaba</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The vocabulary %1 was written by a newer version of Lexivore (format %2; this version knows format %3). It is opened read-only: update Lexivore to change it</source>
        <translation>El vocabulario %1 lo escribió una versión más reciente de Lexivore (formato %2; esta versión conoce el formato %3). Se abre solo para lectura: actualiza Lexivore para cambiarlo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it was opened for reading only</source>
        <translation>se abrió solo para lectura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is write-protected</source>
        <translation>el archivo está protegido contra escritura</translation>
    </message>
    <message>
        <source>its folder is write-protected</source>
        <translation>su carpeta está protegida contra escritura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it was written by a newer version of Lexivore</source>
        <translation>lo escribió una versión más reciente de Lexivore</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not a language code (two letters, such as en or es)</source>
        <translation>&quot;%1&quot; no es un código de idioma (dos letras, como en o es)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a word is not UTF-8 text; nothing was changed</source>
        <translation>una palabra no es texto UTF-8; no se cambió nada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an empty word cannot be stored; nothing was changed</source>
        <translation>no se puede guardar una palabra vacía; no se cambió nada</translation>
    </message>
    <message>
        <source>a word is longer than %1 characters; nothing was changed</source>
        <extracomment>%1 is the most characters a word may have, such as 256.</extracomment>
        <translation>una palabra tiene más de %1 caracteres; no se cambió nada</translation>
    </message>
    <message>
        <source>a word holds the control character %1; nothing was changed</source>
        <extracomment>%1 names the character, such as U+0000.</extracomment>
        <translation>una palabra contiene el carácter de control %1; no se cambió nada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the translation of &quot;%1&quot; is not UTF-8 text; nothing was changed</source>
        <translation>la traducción de &quot;%1&quot; no es texto UTF-8; no se cambió nada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the document needs a name in UTF-8 text</source>
        <translation>el documento necesita un nombre en texto UTF-8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, line %2: not UTF-8 text; nothing was imported</source>
        <translation>%1, línea %2: no es texto UTF-8; no se importó nada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, line %2: the word is missing; nothing was imported</source>
        <translation>%1, línea %2: falta la palabra; no se importó nada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, line %2: unknown status &quot;%3&quot; (use new, learning, known or ignored); nothing was imported</source>
        <translation>%1, línea %2: estado desconocido &quot;%3&quot; (usa new, learning, known o ignored); no se importó nada</translation>
    </message>
    <message>
        <source>%1, line %2: the line is longer than %3 characters; nothing was imported</source>
        <translation>%1, línea %2: la línea tiene más de %3 caracteres; no se importó nada</translation>
    </message>
    <message>
        <source>%1, line %2: the word is longer than %3 characters; nothing was imported</source>
        <translation>%1, línea %2: la palabra tiene más de %3 caracteres; no se importó nada</translation>
    </message>
    <message>
        <source>%1, line %2: the word holds the control character %3; nothing was imported</source>
        <translation>%1, línea %2: la palabra contiene el carácter de control %3; no se importó nada</translation>
    </message>
</context>
<context>
    <name>VocabularyCommands</name>
    <message>
        <location filename="../ui/VocabularyCommands.cpp" line="+64"/>
        <source>Mark &amp;Known</source>
        <translation>Marcar como &amp;conocidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark the words as known in your vocabulary</source>
        <translation>Marcar las palabras como conocidas en tu vocabulario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark &amp;Learning</source>
        <translation>Marcar como en &amp;aprendizaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mark the words as being learned</source>
        <translation>Marcar las palabras como en aprendizaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore the words: names, numbers, foreign words</source>
        <translation>Ignorar las palabras: nombres, números, palabras extranjeras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reset to New</source>
        <translation>&amp;Restablecer como nuevas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Give the words the status new again</source>
        <translation>Volver a dar a las palabras el estado nueva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hide Known and Ignored Words</source>
        <translation>&amp;Ocultar palabras conocidas e ignoradas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leave the known and ignored words out</source>
        <translation>Omitir las palabras conocidas e ignoradas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Coverage Chart...</source>
        <translation>Gráfico de co&amp;bertura...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How much of the text each number of learned words covers</source>
        <translation>Cuánto del texto cubre cada número de palabras aprendidas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vocabulary &amp;File...</source>
        <translation>Archivo de &amp;vocabulario...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the file that keeps your vocabulary</source>
        <translation>Elegir el archivo que guarda tu vocabulario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the &amp;Default Vocabulary File</source>
        <translation>Usar el archivo de vocabulario pre&amp;determinado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep your vocabulary in the default file of your data folder</source>
        <translation>Guardar tu vocabulario en el archivo predeterminado de tu carpeta de datos</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Vocabulary: %1</source>
        <translation>Vocabulario: %1</translation>
    </message>
    <message>
        <source>Waiting for another program to finish with the vocabulary...</source>
        <translation>Esperando a que otro programa termine con el vocabulario...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Vocabulary File</source>
        <translation>Archivo de vocabulario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lexivore vocabularies (*.sqlite);;All files (*)</source>
        <translation>Vocabularios de Lexivore (*.sqlite);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No vocabulary is open. Choose one with Vocabulary &gt; Vocabulary File.</source>
        <translation>No hay ningún vocabulario abierto. Elige uno con Vocabulario &gt; Archivo de vocabulario.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The From language has no language code, so its words cannot be kept in the vocabulary.</source>
        <translation>El idioma De no tiene código de idioma, así que sus palabras no se pueden guardar en el vocabulario.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The words of this text do not look like %1, so they are not kept in your vocabulary.

Record them as %1 words after all? Choose No, and pick the text&apos;s language under From.</source>
        <translation>Las palabras de este texto no parecen de %1, así que no se guardan en tu vocabulario.

¿Guardarlas como palabras de %1 de todos modos? Elige No y escoge el idioma del texto en De.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>1 word too long to keep in the vocabulary was left out</source>
        <translation>Se dejó fuera 1 palabra demasiado larga para guardarla en el vocabulario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The words of this text are not kept in your vocabulary as %1 words: pick the text&apos;s language under From</source>
        <translation>Las palabras de este texto no se guardan en tu vocabulario como palabras de %1: escoge el idioma del texto en De</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 words too long to keep in the vocabulary were left out</source>
        <translation>Se dejaron fuera %1 palabras demasiado largas para guardarlas en el vocabulario</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>1 translation was filled in from your vocabulary</source>
        <translation>Se completó 1 traducción a partir de tu vocabulario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 translations were filled in from your vocabulary</source>
        <translation>Se completaron %1 traducciones a partir de tu vocabulario</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>Select a word, or tick the words, to give them a status</source>
        <translation>Selecciona una palabra, o marca las palabras, para darles un estado</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&quot;%1&quot; is now %2</source>
        <translation>&quot;%1&quot; tiene ahora el estado «%2»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words are now %2</source>
        <translation>%1 palabras tienen ahora el estado «%2»</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No vocabulary is open for this language</source>
        <translation>No hay ningún vocabulario abierto para este idioma</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You know %1 of %2 distinct words, and %3 of the words of this text</source>
        <translation>Conoces %1 de %2 palabras distintas, y el %3 de las palabras de este texto</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 more word takes you to 95 %</source>
        <translation>1 palabra más te lleva al 95 %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 more words take you to 95 %</source>
        <translation>%1 palabras más te llevan al 95 %</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>There are no words to chart yet: paste or import a text first.</source>
        <translation>Todavía no hay palabras para el gráfico: pega o importa antes un texto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chart needs the vocabulary of the From language, and none is open.</source>
        <translation>El gráfico necesita el vocabulario del idioma De, y no hay ninguno abierto.</translation>
    </message>
</context>
<context>
    <name>VocabularyMessageText</name>
    <message>
        <location filename="../ui/VocabularyMessages.cpp" line="+19"/>
        <source>The vocabulary file cannot be opened.</source>
        <translation>No se puede abrir el archivo de vocabulario.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This file is not a Lexivore vocabulary.</source>
        <translation>Este archivo no es un vocabulario de Lexivore.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The vocabulary file is damaged.</source>
        <translation>El archivo de vocabulario está dañado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The vocabulary file was written by a newer version of Lexivore.</source>
        <translation>El archivo de vocabulario lo escribió una versión más reciente de Lexivore.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The vocabulary cannot be changed.</source>
        <translation>El vocabulario no se puede cambiar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Another program is using the vocabulary.</source>
        <translation>Otro programa está usando el vocabulario.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The change could not be written to the vocabulary.</source>
        <translation>No se pudo escribir el cambio en el vocabulario.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The vocabulary could not take these words.</source>
        <translation>El vocabulario no pudo aceptar estas palabras.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The vocabulary could not be changed.</source>
        <translation>No se pudo cambiar el vocabulario.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The vocabulary could not be read.</source>
        <translation>No se pudo leer el vocabulario.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lexivore shows what it holds but changes nothing in it. Update Lexivore to mark words again.</source>
        <translation>Lexivore muestra lo que contiene pero no cambia nada en él. Actualiza Lexivore para volver a marcar palabras.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The file was left as it is. Lexivore works without a vocabulary until you choose another one with Vocabulary &gt; Vocabulary File.</source>
        <translation>El archivo se dejó como estaba. Lexivore funciona sin vocabulario hasta que elijas otro con Vocabulario &gt; Archivo de vocabulario.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing was changed. Try again in a moment.</source>
        <translation>No se cambió nada. Inténtalo de nuevo dentro de un momento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nothing was changed in the vocabulary.</source>
        <translation>No se cambió nada en el vocabulario.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The words are shown without what the vocabulary knows of them.</source>
        <translation>Las palabras se muestran sin lo que el vocabulario sabe de ellas.</translation>
    </message>
</context>
<context>
    <name>WordCommands</name>
    <message>
        <location filename="../ui/WordCommands.cpp" line="+39"/>
        <source>Select All</source>
        <translation>Marcar todas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Invert Selection</source>
        <translation>Invertir marcas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Deselect All</source>
        <translation>Desmarcar todas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select Below</source>
        <translation>Marcar debajo</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Tick “%1”</source>
        <translation>Marcar «%1»</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Untick “%1”</source>
        <translation>Desmarcar «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tick %1 words</source>
        <translation>Marcar %1 palabras</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Untick %1 words</source>
        <translation>Desmarcar %1 palabras</translation>
    </message>
</context>
<context>
    <name>WordEditHistoryText</name>
    <message>
        <source>Suggested translation of %1</source>
        <translation>Traducción sugerida de %1</translation>
    </message>
    <message>
        <source>%1 suggested translations</source>
        <translation>%1 traducciones sugeridas</translation>
    </message>
    <message>
        <source>%1 suggested translations taken</source>
        <translation>%1 traducciones sugeridas aceptadas</translation>
    </message>
    <message>
        <location filename="../ui/WordEditHistory.cpp" line="+83"/>
        <source>Translation of %1</source>
        <translation>Traducción de %1</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Deletion of %1</source>
        <translation>Eliminación de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Deletion of %1 words</source>
        <translation>Eliminación de %1 palabras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Translation of %1 from the vocabulary</source>
        <translation>Traducción de %1 desde el vocabulario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 translations from the vocabulary</source>
        <translation>%1 traducciones desde el vocabulario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status of %1</source>
        <translation>Estado de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status of %1 words</source>
        <translation>Estado de %1 palabras</translation>
    </message>
</context>
<context>
    <name>WordFamiliesView</name>
    <message>
        <location filename="../ui/WordFamiliesView.cpp" line="+42"/>
        <source>word</source>
        <translation>palabra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>count</source>
        <translation>apariciones</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>status</source>
        <translation>estado</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Paste or import a text to see its word families.</source>
        <translation>Pega o importa un texto para ver sus familias de palabras.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The words are not grouped: %1.</source>
        <translation>Las palabras no están agrupadas: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 words in %2 families, by %3</source>
        <translation>%1 palabras en %2 familias, según %3</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>mixed</source>
        <translation>mixto</translation>
    </message>
</context>
<context>
    <name>WordGridModel</name>
    <message>
        <source>Suggested by %1; Ctrl+Return or typing makes it yours</source>
        <translation>Sugerida por %1; Ctrl+Intro o escribir la hace suya</translation>
    </message>
    <message>
        <location filename="../ui/WordGridModel.cpp" line="+86"/>
        <source>select</source>
        <translation>selección</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>index</source>
        <translation>índice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>word</source>
        <translation>palabra</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>translation</source>
        <translation>traducción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>count</source>
        <translation>apariciones</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>status</source>
        <translation>estado</translation>
    </message>
</context>
<context>
    <name>WordListPrinter</name>
    <message>
        <location filename="../ui/WordListPrinter.cpp" line="+155"/>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>WordPrompts</name>
    <message>
        <location filename="../ui/WordPrompts.cpp" line="+21"/>
        <source>Delete the following word?
</source>
        <translation>¿Eliminar la palabra siguiente?
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the following %1 words?
</source>
        <translation>¿Eliminar las %1 palabras siguientes?
</translation>
    </message>
</context>
<context>
    <name>DocumentLanguage</name>
    <message>
        <location line="+0"/>
        <source>The words of this text do not look like %1.

Record them in your vocabulary as %1 words anyway? Choose No, and pick the text&apos;s language under From.</source>
        <translation>Las palabras de este texto no parecen de %1.

¿Guardarlas en tu vocabulario como palabras de %1 de todos modos? Elige No y escoge el idioma del texto en De.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (declared)</source>
        <translation>%1 (declarado)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (detected)</source>
        <translation>%1 (detectado)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (unsure)</source>
        <translation>%1 (dudoso)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (chosen)</source>
        <translation>%1 (elegido)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The file says which language it is in. Change it under From.</source>
        <translation>El archivo dice en qué idioma está. Cámbialo en De.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Found from the text itself. Change it under From.</source>
        <translation>Reconocido en el propio texto. Cámbialo en De.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The text is too short or too mixed to tell its language: the From language is used. Change it under From.</source>
        <translation>El texto es demasiado corto o mezclado para saber su idioma: se usa el idioma de De. Cámbialo en De.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Chosen under From.</source>
        <translation>Elegido en De.</translation>
    </message>
</context>
<context>
    <name>DictionaryMessageText</name>
    <message>
        <source>cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>is damaged: its gzip header is incomplete</source>
        <translation>está dañado: su cabecera gzip está incompleta</translation>
    </message>
    <message>
        <source>is damaged: its table of compressed chunks does not fit the file</source>
        <translation>está dañado: su tabla de bloques comprimidos no cuadra con el archivo</translation>
    </message>
    <message>
        <source>is damaged: the file ends before the text a definition lies in</source>
        <translation>está dañado: el archivo termina antes del texto en el que está una definición</translation>
    </message>
    <message>
        <source>is damaged: a compressed chunk does not unpack</source>
        <translation>está dañado: un bloque comprimido no se descomprime</translation>
    </message>
    <message>
        <source>is damaged: its index points beyond the end of the text</source>
        <translation>está dañado: su índice apunta más allá del final del texto</translation>
    </message>
    <message>
        <source>is damaged: an index line is not a headword, an offset and a length</source>
        <translation>está dañado: una línea del índice no es un lema, una posición y una longitud</translation>
    </message>
    <message>
        <source>is damaged: its index gives a definition of more than 16 MB</source>
        <translation>está dañado: su índice da una definición de más de 16 MB</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the dictionaries from %2 to %3</source>
        <translation>«%1» no está en los diccionarios de %2 a %3</translation>
    </message>
    <message>
        <source>no dictionary from %1 to %2 is installed (Debian&apos;s dict-freedict-* packages provide them)</source>
        <translation>no hay instalado ningún diccionario de %1 a %2 (los paquetes dict-freedict-* de Debian los proporcionan)</translation>
    </message>
    <message>
        <source>no dictionary from %1 to %2 is installed; searched %3 in reverse</source>
        <translation>no hay instalado ningún diccionario de %1 a %2; se buscó al revés en %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the dictionaries; these entries are of its dictionary form &quot;%2&quot;</source>
        <translation>«%1» no está en los diccionarios; estas entradas son de su forma de diccionario «%2»</translation>
    </message>
</context>
<context>
    <name>DesktopShell</name>
    <message>
        <source>Could not open %1: no web browser answered. The address is on the clipboard.</source>
        <translation>No se pudo abrir %1: ningún navegador web respondió. La dirección está en el portapapeles.</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>&amp;Find in the help:</source>
        <translation>&amp;Buscar en la ayuda:</translation>
    </message>
    <message>
        <source>Words to look for</source>
        <translation>Palabras que buscar</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>No page holds these words.</source>
        <translation>Ninguna página contiene estas palabras.</translation>
    </message>
    <message>
        <source>Lexivore Help</source>
        <translation>Ayuda de Lexivore</translation>
    </message>
</context>
<context>
    <name>SpeechCommands</name>
    <message>
        <source>Speak &amp;Word</source>
        <translation>Decir la pala&amp;bra</translation>
    </message>
    <message>
        <source>Speak &amp;Sentence</source>
        <translation>Decir la fra&amp;se</translation>
    </message>
    <message>
        <source>Say the word in %1</source>
        <translation>Pronuncia la palabra en %1</translation>
    </message>
    <message>
        <source>Say the first sentence that uses the word, in %1</source>
        <translation>Pronuncia la primera frase que usa la palabra, en %1</translation>
    </message>
    <message>
        <source>Speak &amp;Word (no voice for %1)</source>
        <translation>Decir la pala&amp;bra (no hay voz para %1)</translation>
    </message>
    <message>
        <source>Speak &amp;Sentence (no voice for %1)</source>
        <translation>Decir la fra&amp;se (no hay voz para %1)</translation>
    </message>
    <message>
        <source>No speech voice for %1 is installed (Debian package espeak-ng).</source>
        <translation>No hay ninguna voz instalada para %1 (paquete de Debian espeak-ng).</translation>
    </message>
    <message>
        <source>Speak &amp;Word (no speech engine)</source>
        <translation>Decir la pala&amp;bra (sin motor de voz)</translation>
    </message>
    <message>
        <source>Speak &amp;Sentence (no speech engine)</source>
        <translation>Decir la fra&amp;se (sin motor de voz)</translation>
    </message>
    <message>
        <source>No speech engine answers (Debian packages speech-dispatcher and espeak-ng).</source>
        <translation>Ningún motor de voz responde (paquetes de Debian speech-dispatcher y espeak-ng).</translation>
    </message>
</context>
<context>
    <name>DictionaryPane</name>
    <message>
        <source>Opening the dictionaries...</source>
        <translation>Abriendo los diccionarios...</translation>
    </message>
    <message>
        <source>Highlight a word of the list to see its entries in the dictionaries.</source>
        <translation>Resalte una palabra de la lista para ver sus entradas en los diccionarios.</translation>
    </message>
    <message>
        <source>No dictionary from %1 to %2 is installed.</source>
        <translation>No hay instalado ningún diccionario de %1 a %2.</translation>
    </message>
    <message>
        <source>Debian&apos;s package %1 would provide one. To install it, type in a terminal:</source>
        <translation>El paquete %1 de Debian ofrece uno. Para instalarlo, escriba en un terminal:</translation>
    </message>
</context>
<context>
    <name>SuggestionCommands</name>
    <message>
        <source>Opening the dictionaries; the suggestions follow in a moment</source>
        <translation>Abriendo los diccionarios; las sugerencias llegan en un momento</translation>
    </message>
    <message>
        <source>Suggest &amp;Translations</source>
        <translation>&amp;Sugerir traducciones</translation>
    </message>
    <message>
        <source>Fill the empty translations of the ticked words, or of all, from the installed dictionaries</source>
        <translation>Rellenar las traducciones vacías de las palabras marcadas, o de todas, con los diccionarios instalados</translation>
    </message>
    <message>
        <source>Accept Su&amp;ggested Translation</source>
        <translation>Aceptar la traducción su&amp;gerida</translation>
    </message>
    <message>
        <source>Make the suggested translation of the highlighted words your own</source>
        <translation>Hacer suya la traducción sugerida de las palabras resaltadas</translation>
    </message>
    <message>
        <source>Every word has a translation or a suggestion already.</source>
        <translation>Todas las palabras tienen ya una traducción o una sugerencia.</translation>
    </message>
    <message>
        <source>No dictionary from %1 to %2 is installed; try: sudo apt install %3</source>
        <translation>No hay instalado ningún diccionario de %1 a %2; pruebe: sudo apt install %3</translation>
    </message>
    <message>
        <source>Suggested translations for %1 of %2 words</source>
        <translation>Traducciones sugeridas para %1 de %2 palabras</translation>
    </message>
    <message>
        <source>Saved; %1 suggested translations were not saved: they stay in the list until you accept them (Ctrl+Return)</source>
        <translation>Guardado; %1 traducciones sugeridas no se guardaron: siguen en la lista hasta que las acepte (Ctrl+Intro)</translation>
    </message>
</context>
</TS>
