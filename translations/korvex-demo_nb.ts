<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>korvex::demo::TDemoWindow</name>
    <message>
        <location filename="../apps/demo/DemoWindow.cpp" line="+76"/>
        <source>Korvex demo: customers and orders</source>
        <translation>Korvex-demo: kunder og ordrer</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Korvex demo: customers and orders on %1</source>
        <translation>Korvex-demo: kunder og ordrer på %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Make selection...</source>
        <translation>&amp;Gjør et utvalg ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Saved reports:</source>
        <translation>&amp;Lagrede rapporter:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Database: %1</source>
        <translation>Database: %1</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>No active report</source>
        <translation>Ingen aktiv rapport</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active report: %1</source>
        <translation>Aktiv rapport: %1</translation>
    </message>
</context>
<context>
    <name>korvex::demo::TPreviewDlg</name>
    <message>
        <location filename="../apps/demo/PreviewDlg.cpp" line="+18"/>
        <source>Preview: %1</source>
        <translation>Forhåndsvisning: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
</context>
<context>
    <name>korvex::demo::TQueryView</name>
    <message>
        <location filename="../apps/demo/QueryView.cpp" line="+33"/>
        <source>No active report: make a selection or pick a saved report.</source>
        <translation>Ingen aktiv rapport: gjør et utvalg eller velg en lagret rapport.</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>The database says: %1</source>
        <translation>Databasen sier: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No rows: the database refused the statement.</source>
        <translation>Ingen rader: databasen avviste setningen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The first %1 rows; more as you scroll</source>
        <translation>De første %1 radene; flere når du blar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 row</source>
        <translation>1 rad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 rows</source>
        <translation>%1 rader</translation>
    </message>
</context>
</TS>
