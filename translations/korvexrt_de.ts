<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AliasFile</name>
    <message>
        <location filename="../platform/db/AliasFile.cpp" line="+38"/>
        <source>%1: a password is never kept with an alias; PostgreSQL reads it from its password file (PGPASSFILE) or authenticates by peer over its Unix socket</source>
        <translation>%1: Ein Passwort wird nie bei einem Alias gespeichert; PostgreSQL liest es aus seiner Passwortdatei (PGPASSFILE) oder authentifiziert per Peer über seinen Unix-Socket</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: &quot;%2&quot; must be a string</source>
        <translation>%1: "%2" muss eine Zeichenkette sein</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: &quot;port&quot; must be a whole number from 1 to 65535</source>
        <translation>%1: "port" muss eine ganze Zahl von 1 bis 65535 sein</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Alias file %1, alias &quot;%2&quot;</source>
        <translation>Aliasdatei %1, Alias "%2"</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: the settings must be a JSON object</source>
        <translation>%1: Die Einstellungen müssen ein JSON-Objekt sein</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: unknown key &quot;%2&quot; (known keys: %3)</source>
        <translation>%1: unbekannter Schlüssel "%2" (bekannte Schlüssel: %3)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1: an alias needs a name</source>
        <translation>%1: Ein Alias braucht einen Namen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: &quot;driver&quot; is missing; name a Qt SQL driver such as QSQLITE or QPSQL</source>
        <translation>%1: "driver" fehlt; nennen Sie einen Qt-SQL-Treiber wie QSQLITE oder QPSQL</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: the options &quot;%2&quot; cannot be read: %3</source>
        <translation>%1: Die Optionen "%2" können nicht gelesen werden: %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not followed by &quot;=&quot;</source>
        <translation>auf "%1" folgt kein "="</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the quoted value of &quot;%1&quot; does not end</source>
        <translation>der Wert von "%1" in Anführungszeichen endet nicht</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Alias file %1, %2: %3</source>
        <translation>Aliasdatei %1, %2: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alias file %1: the file must hold one JSON object with the alias names as its keys</source>
        <translation>Aliasdatei %1: Die Datei muss ein JSON-Objekt mit den Aliasnamen als Schlüsseln enthalten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alias file %1: the alias &quot;%2&quot; is defined twice (as &quot;%3&quot;)</source>
        <translation>Aliasdatei %1: Der Alias "%2" ist zweimal definiert (als "%3")</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cannot read the alias file %1: %2</source>
        <translation>Die Aliasdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+45"/>
        <source>it is larger than %1 bytes</source>
        <translation>sie ist größer als %1 Bytes</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+7"/>
        <source>it is a directory</source>
        <translation>sie ist ein Verzeichnis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>Bitmaps</name>
    <message>
        <location filename="../platform/gui/Bitmaps.cpp" line="+48"/>
        <source>&apos;%1&apos; is not a bitmap resource name</source>
        <translation>'%1' ist kein Name einer Bitmap-Ressource</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bitmap resource &apos;%1&apos; not found</source>
        <translation>Bitmap-Ressource '%1' nicht gefunden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bitmap resource &apos;%1&apos; cannot be loaded without a GUI application</source>
        <translation>Bitmap-Ressource '%1' kann ohne GUI-Anwendung nicht geladen werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bitmap resource &apos;%1&apos; cannot be read: %2</source>
        <translation>Bitmap-Ressource '%1' kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <location filename="../platform/gui/Guard.cpp" line="+33"/>
        <source>An unknown error occurred</source>
        <translation>Ein unbekannter Fehler ist aufgetreten</translation>
    </message>
</context>
<context>
    <name>KVexSourceProperty</name>
    <message>
        <location filename="../runtime/combo/KVexSourceProperty.cpp" line="+56"/>
        <source>This is not a valid TKorvex component</source>
        <translation>Dies ist keine gültige TKorvex-Komponente</translation>
    </message>
</context>
<context>
    <name>KXComboBox</name>
    <message>
        <location filename="../runtime/combo/KXComboBox.cpp" line="+33"/>
        <source>The KVexSource property does not reference a TKorvex object</source>
        <translation>Die Eigenschaft KVexSource verweist auf kein TKorvex-Objekt</translation>
    </message>
</context>
<context>
    <name>KorvexDlg</name>
    <message>
        <location filename="../runtime/dialog/KorvexDlg.cpp" line="+392"/>
        <source>No fields found</source>
        <translation>Keine Felder gefunden</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>%1 %2 %3 %4 %5</source>
        <extracomment>The order of the top sentence&apos;s words, each once: %1 &quot;Include&quot;, %2 the entity name (&quot;rows&quot;), %3 &quot;where&quot;, %4 the list kind (&quot;all&quot;), %5 &quot;of the following apply:&quot;</extracomment>
        <translation>%2 %1 %3 %4 %5</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>The report file &apos;%1&apos; names the unknown list kind %2 in [MISC] Top</source>
        <translation>Die Berichtsdatei '%1' nennt in [MISC] Top die unbekannte Listenart %2</translation>
    </message>
</context>
<context>
    <name>KorvexDlgCommands</name>
    <message>
        <location filename="../runtime/dialog/KorvexDlgCommands.cpp" line="+223"/>
        <source>Another user has changed the custom report types; the list is brought up to date</source>
        <translation>Ein anderer Benutzer hat die eigenen Berichtstypen geändert; die Liste wird aktualisiert</translation>
    </message>
</context>
<context>
    <name>PropertyEditor</name>
    <message>
        <location filename="../platform/design/PropertyEditor.cpp" line="+47"/>
        <source>Invalid property value: &apos;%1&apos;</source>
        <translation>Ungültiger Eigenschaftswert: '%1'</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>The property %1 cannot be typed</source>
        <translation>Die Eigenschaft %1 kann nicht eingetippt werden</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The property %1 of %2 cannot be written</source>
        <translation>Die Eigenschaft %1 von %2 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ReportTypesDlg</name>
    <message>
        <location filename="../runtime/dialog/ReportTypesDlg.cpp" line="+71"/>
        <source>All empty report types will be deleted!</source>
        <translation>Alle leeren Berichtstypen werden gelöscht!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choices Dialog</source>
        <translation>Auswahldialog</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Report &amp;types:</source>
        <translation>Berichts&amp;typen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Report type name:</source>
        <translation>&amp;Name des Berichtstyps:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;vailable fields:</source>
        <translation>&amp;Verfügbare Felder:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Selected fields:</source>
        <translation>Aus&amp;gewählte Felder:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No fields found!</source>
        <translation>Keine Felder gefunden!</translation>
    </message>
</context>
<context>
    <name>ReportTypesProperty</name>
    <message>
        <location filename="../runtime/dialog/ReportTypesProperty.cpp" line="+26"/>
        <source>The property %1 can only be edited on a TKorvex component</source>
        <translation>Die Eigenschaft %1 kann nur an einer TKorvex-Komponente bearbeitet werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Make Report Types</source>
        <translation>Berichtstypen festlegen</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../platform/db/Session.cpp" line="+145"/>
        <source>Cannot open database &quot;%1&quot;: the Qt SQL driver %2 is not installed (installed: %3)</source>
        <translation>Die Datenbank "%1" kann nicht geöffnet werden: Der Qt-SQL-Treiber %2 ist nicht installiert (installiert: %3)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot open database &quot;%1&quot;: the database file &quot;%2&quot; does not exist</source>
        <translation>Die Datenbank "%1" kann nicht geöffnet werden: Die Datenbankdatei "%2" existiert nicht</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot open database &quot;%1&quot; (%2): %3</source>
        <translation>Die Datenbank "%1" (%2) kann nicht geöffnet werden: %3</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Alias &quot;%1&quot;</source>
        <translation>Alias "%1"</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The application has not added an alias &quot;%1&quot;</source>
        <translation>Die Anwendung hat keinen Alias "%1" hinzugefügt</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unknown database &quot;%1&quot; (the aliases are: %2)</source>
        <translation>Unbekannte Datenbank "%1" (die Aliasse sind: %2)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot list the tables of database &quot;%1&quot;: %2</source>
        <translation>Die Tabellen der Datenbank "%1" können nicht aufgelistet werden: %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cannot read the settings of database &quot;%1&quot;: %2</source>
        <translation>Die Einstellungen der Datenbank "%1" können nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>SortDlg</name>
    <message>
        <location filename="../runtime/dialog/SortDlg.cpp" line="+47"/>
        <source>Choices Dialog</source>
        <translation>Auswahldialog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source List:</source>
        <translation>Quellliste:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination List:</source>
        <translation>Zielliste:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <location filename="../platform/db/Table.cpp" line="+37"/>
        <source>Table &quot;%1&quot; not found in database &quot;%2&quot;</source>
        <translation>Tabelle "%1" in Datenbank "%2" nicht gefunden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Table &quot;%1&quot; of database &quot;%2&quot; is ambiguous: it could be any of %3</source>
        <translation>Tabelle "%1" der Datenbank "%2" ist mehrdeutig: Sie könnte jede von %3 sein</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot change the %1 of table &quot;%2&quot; while it is open</source>
        <translation>%1 der Tabelle "%2" kann nicht geändert werden, solange sie geöffnet ist</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No table name given for database &quot;%1&quot;</source>
        <translation>Kein Tabellenname für die Datenbank "%1" angegeben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot open table &quot;%1&quot; of database &quot;%2&quot;: %3</source>
        <translation>Die Tabelle "%1" der Datenbank "%2" kann nicht geöffnet werden: %3</translation>
    </message>
</context>
<context>
    <name>WidgetForm</name>
    <message>
        <location filename="../platform/gui/WidgetForm.cpp" line="+25"/>
        <source>a widget form needs a running QApplication</source>
        <translation>ein Widget-Formular braucht eine laufende QApplication</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 is a widget and needs a widget form to own it</source>
        <translation>%1 ist ein Widget und braucht ein Widget-Formular als Besitzer</translation>
    </message>
</context>
</TS>
