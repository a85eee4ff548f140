<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>DocumentRequests</name>
    <message>
        <location filename="../app/DocumentRequests.cpp" line="+27"/>
        <source>A Lexivore window holds one document at a time, so these files were not opened:</source>
        <translation>Una finestra di Lexivore mostra un solo documento alla volta, quindi questi file non sono stati aperti:</translation>
    </message>
</context>
</TS>
