<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>DemoSetup</name>
    <message>
        <location filename="../apps/demo/DemoSetup.cpp" line="+84"/>
        <source>Cannot create the report directory %1</source>
        <translation>Kan ikke opprette rapportmappen %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The shipped reports cannot be copied into the report directory &apos;%1&apos;: %2</source>
        <translation>De medfølgende rapportene kan ikke kopieres til rapportmappen &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The shipped report &apos;%1&apos; is a symbolic link and was not copied.</source>
        <translation>Den medfølgende rapporten &apos;%1&apos; er en symbolsk lenke og ble ikke kopiert.</translation>
    </message>
</context>
<context>
    <name>SampleData</name>
    <message>
        <location filename="../apps/demo/SampleData.cpp" line="+69"/>
        <source>The sample database has no table %1</source>
        <translation>Eksempeldatabasen har ingen tabell %1</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Cannot copy a row of %1: %2</source>
        <translation>Kan ikke kopiere en rad fra %1: %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cannot open the sample database %1: %2</source>
        <translation>Kan ikke åpne eksempeldatabasen %1: %2</translation>
    </message>
</context>
<context>
    <name>korvex::demo::TDemoWindow</name>
    <message>
        <location filename="../apps/demo/DemoWindow.cpp" line="+32"/>
        <source>The demo form has no %1 named %2</source>
        <translation>Demoskjemaet har ingen %1 med navnet %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Korvex demo: customers and orders</source>
        <translation>Korvex-demo: kunder og ordrer</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cannot open the sample database %1: %2</source>
        <translation>Kan ikke åpne eksempeldatabasen %1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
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
