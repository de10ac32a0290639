<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DemoSetup</name>
    <message>
        <location filename="../apps/demo/DemoSetup.cpp" line="+84"/>
        <source>Cannot create the report directory %1</source>
        <translation>Das Berichtsverzeichnis %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The shipped reports cannot be copied into the report directory &apos;%1&apos;: %2</source>
        <translation>Die mitgelieferten Berichte können nicht in das Berichtsverzeichnis &apos;%1&apos; kopiert werden: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The shipped report &apos;%1&apos; is a symbolic link and was not copied.</source>
        <translation>Der mitgelieferte Bericht &apos;%1&apos; ist ein symbolischer Link und wurde nicht kopiert.</translation>
    </message>
</context>
<context>
    <name>SampleData</name>
    <message>
        <location filename="../apps/demo/SampleData.cpp" line="+69"/>
        <source>The sample database has no table %1</source>
        <translation>Die Beispieldatenbank hat keine Tabelle %1</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Cannot copy a row of %1: %2</source>
        <translation>Eine Zeile von %1 kann nicht kopiert werden: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cannot open the sample database %1: %2</source>
        <translation>Die Beispieldatenbank %1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>korvex::demo::TDemoWindow</name>
    <message>
        <location filename="../apps/demo/DemoWindow.cpp" line="+32"/>
        <source>The demo form has no %1 named %2</source>
        <translation>Das Demoformular hat kein %1 namens %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Korvex demo: customers and orders</source>
        <translation>Korvex-Demo: Kunden und Bestellungen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot open the sample database %1: %2</source>
        <translation>Die Beispieldatenbank %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+7"/>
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
