<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>korvex::demo::TDemoWindow</name>
    <message>
        <location filename="../apps/demo/DemoWindow.cpp" line="+76"/>
        <source>Korvex demo: customers and orders</source>
        <translation>Korvex-Demo: Kunden und Bestellungen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korvex demo: customers and orders on %1</source>
        <translation>Korvex-Demo: Kunden und Bestellungen auf %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Make selection...</source>
        <translation>Auswahl &amp;treffen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Saved reports:</source>
        <translation>&amp;Gespeicherte Berichte:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Database: %1</source>
        <translation>Datenbank: %1</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>No active report</source>
        <translation>Kein aktiver Bericht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active report: %1</source>
        <translation>Aktiver Bericht: %1</translation>
    </message>
</context>
<context>
    <name>korvex::demo::TPreviewDlg</name>
    <message>
        <location filename="../apps/demo/PreviewDlg.cpp" line="+18"/>
        <source>Preview: %1</source>
        <translation>Vorschau: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>korvex::demo::TQueryView</name>
    <message>
        <location filename="../apps/demo/QueryView.cpp" line="+33"/>
        <source>No active report: make a selection or pick a saved report.</source>
        <translation>Kein aktiver Bericht: Treffen Sie eine Auswahl oder wählen Sie einen gespeicherten Bericht.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The database says: %1</source>
        <translation>Die Datenbank meldet: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No rows: the database refused the statement.</source>
        <translation>Keine Zeilen: Die Datenbank hat die Anweisung abgelehnt.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The first %1 rows; more as you scroll</source>
        <translation>Die ersten %1 Zeilen; weitere beim Blättern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 row</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
</context>
</TS>
