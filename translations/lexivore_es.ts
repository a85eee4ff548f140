<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DocumentRequests</name>
    <message>
        <location filename="../app/DocumentRequests.cpp" line="+27"/>
        <source>A Lexivore window holds one document at a time, so these files were not opened:</source>
        <translation>Una ventana de Lexivore muestra un solo documento a la vez, así que estos archivos no se abrieron:</translation>
    </message>
</context>
</TS>
