<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AliasFile</name>
    <message>
        <location filename="../platform/db/AliasFile.cpp" line="+38"/>
        <source>%1: a password is never kept with an alias; PostgreSQL reads it from its password file (PGPASSFILE) or authenticates by peer over its Unix socket</source>
        <translation>%1: Ein Passwort wird nie mit einem Alias aufbewahrt; PostgreSQL liest es aus seiner Passwortdatei (PGPASSFILE) oder authentifiziert per Peer über seinen Unix-Socket</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: &quot;%2&quot; must be a string</source>
        <translation>%1: &quot;%2&quot; muss eine Zeichenkette sein</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: &quot;port&quot; must be a whole number from 1 to 65535</source>
        <translation>%1: &quot;port&quot; muss eine ganze Zahl von 1 bis 65535 sein</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Alias file %1, alias &quot;%2&quot;</source>
        <translation>Aliasdatei %1, Alias &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: the settings must be a JSON object</source>
        <translation>%1: Die Einstellungen müssen ein JSON-Objekt sein</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: unknown key &quot;%2&quot; (known keys: %3)</source>
        <translation>%1: unbekannter Schlüssel &quot;%2&quot; (bekannte Schlüssel: %3)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1: an alias needs a name</source>
        <translation>%1: Ein Alias braucht einen Namen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: &quot;driver&quot; is missing; name a Qt SQL driver such as QSQLITE or QPSQL</source>
        <translation>%1: &quot;driver&quot; fehlt; nennen Sie einen Qt-SQL-Treiber wie QSQLITE oder QPSQL</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: the options &quot;%2&quot; cannot be read: %3</source>
        <translation>%1: Die Optionen &quot;%2&quot; können nicht gelesen werden: %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not followed by &quot;=&quot;</source>
        <translation>Auf &quot;%1&quot; folgt kein &quot;=&quot;</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the quoted value of &quot;%1&quot; does not end</source>
        <translation>der Wert von &quot;%1&quot; in Anführungszeichen endet nicht</translation>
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
        <translation>Aliasdatei %1: Der Alias &quot;%2&quot; ist zweimal definiert (als &quot;%3&quot;)</translation>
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
    <name>CodePage</name>
    <message>
        <location filename="../platform/rtl/CodePage.cpp" line="+116"/>
        <source>Code page %1: byte 0x%2 cannot stand for %3</source>
        <translation>Codepage %1: Das Byte 0x%2 kann nicht für %3 stehen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Code page %1: %2 is given for two bytes</source>
        <translation>Codepage %1: %2 ist für zwei Bytes angegeben</translation>
    </message>
</context>
<context>
    <name>Collection</name>
    <message>
        <location filename="../platform/rtl/Collection.cpp" line="+29"/>
        <source>Cannot assign a %1 to a %2</source>
        <translation>Ein %1 kann keinem %2 zugewiesen werden</translation>
    </message>
</context>
<context>
    <name>EventHandlers</name>
    <message>
        <location filename="../platform/form/EventHandlers.cpp" line="+62"/>
        <source>no arguments</source>
        <translation>keine Argumente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(%1) or the first of them</source>
        <translation>(%1) oder die ersten davon</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>form %1</source>
        <translation>Formular %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: component %2, event %3: %4 has no method %5 that takes %6</source>
        <translation>%1: Komponente %2, Ereignis %3: %4 hat keine Methode %5, die %6 entgegennimmt</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <location filename="../platform/rtl/Exception.cpp" line="+24"/>
        <source>Operation aborted</source>
        <translation>Vorgang abgebrochen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <location filename="../platform/rtl/FileUtils.cpp" line="+119"/>
        <source>Cannot examine the file &apos;%1&apos;: %2</source>
        <translation>Die Datei &apos;%1&apos; kann nicht untersucht werden: %2</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Cannot read the file &apos;%1&apos;: %2</source>
        <translation>Die Datei &apos;%1&apos; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+8"/>
        <source>it is a directory</source>
        <translation>sie ist ein Verzeichnis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Cannot save the file &apos;%1&apos;: it is a symbolic link, and a link is never written through</source>
        <translation>Die Datei &apos;%1&apos; kann nicht gespeichert werden: Sie ist ein symbolischer Link, und durch einen Link wird nie geschrieben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot save the file &apos;%1&apos;: %2</source>
        <translation>Die Datei &apos;%1&apos; kann nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>FormFile</name>
    <message>
        <location filename="../platform/form/FormFile.cpp" line="+106"/>
        <source>, property </source>
        <translation>, Eigenschaft </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>component #%1</source>
        <translation>Komponente Nr. %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>component </source>
        <translation>Komponente </translation>
    </message>
    <message>
        <location line="+143"/>
        <source>the text is not valid Unicode</source>
        <translation>der Text ist kein gültiges Unicode</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the value cannot be written as text</source>
        <translation>der Wert kann nicht als Text geschrieben werden</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>the value %1 has no name in %2</source>
        <translation>der Wert %1 hat keinen Namen in %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a value of type %1 cannot be stored</source>
        <translation>ein Wert vom Typ %1 kann nicht gespeichert werden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>expected %1, got %2</source>
        <translation>erwartet: %1, gefunden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+74"/>
        <source>a string</source>
        <translation>eine Zeichenkette</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>an array of strings</source>
        <translation>ein Array von Zeichenketten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>expected an array of strings, item %1 is %2</source>
        <translation>erwartet: ein Array von Zeichenketten, Element %1 ist %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a boolean</source>
        <translation>ein Wahrheitswert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is outside the range of a 32-bit integer</source>
        <translation>%1 liegt außerhalb des Bereichs einer 32-Bit-Ganzzahl</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a name of %1</source>
        <translation>ein Name von %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a value of %2</source>
        <translation>%1 ist kein Wert von %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the value cannot be converted to %1</source>
        <translation>der Wert kann nicht in %1 umgewandelt werden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 is not a value of type %2</source>
        <translation>%1 ist kein Wert vom Typ %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a value of type %1 cannot be loaded</source>
        <translation>ein Wert vom Typ %1 kann nicht geladen werden</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+39"/>
        <source>the value cannot be written</source>
        <translation>der Wert kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>refers to an object that is not a named component of the form</source>
        <translation>verweist auf ein Objekt, das keine benannte Komponente des Formulars ist</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>class %1 is not a registered form class</source>
        <translation>die Klasse %1 ist keine registrierte Formularklasse</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+321"/>
        <source>another component has the same name</source>
        <translation>eine andere Komponente hat denselben Namen</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+5"/>
        <source>not JSON: </source>
        <translation>kein JSON: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (at %1)</source>
        <translation> (bei %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the key %1 appears twice in one object</source>
        <translation>der Schlüssel %1 kommt in einem Objekt zweimal vor</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>expected an array of items, got %1</source>
        <translation>erwartet: ein Array von Elementen, gefunden: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+144"/>
        <source>expected an object, got %1</source>
        <translation>erwartet: ein Objekt, gefunden: %1</translation>
    </message>
    <message>
        <location line="-570"/>
        <location line="+467"/>
        <source>%1 has no such property</source>
        <translation>%1 hat keine solche Eigenschaft</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>its check %1 cannot be run</source>
        <translation>ihre Prüfung %1 kann nicht ausgeführt werden</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the component has no collection to fill</source>
        <translation>die Komponente hat keine Sammlung zum Füllen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>expected a component name, got %1</source>
        <translation>erwartet: ein Komponentenname, gefunden: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>refers to the missing component %1</source>
        <translation>verweist auf die fehlende Komponente %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>component %1 is a %2, which does not fit</source>
        <translation>die Komponente %1 ist ein %2, das passt nicht</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the top level is %1, not an object</source>
        <translation>die oberste Ebene ist %1, kein Objekt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown key %1</source>
        <translation>unbekannter Schlüssel %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the form needs a &quot;Name&quot; string</source>
        <translation>das Formular braucht eine Zeichenkette &quot;Name&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the form needs a &quot;Components&quot; array</source>
        <translation>das Formular braucht ein Array &quot;Components&quot;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no form object to read into</source>
        <translation>kein Formularobjekt zum Einlesen</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+10"/>
        <source>expected a string, got %1</source>
        <translation>erwartet: eine Zeichenkette, gefunden: %1</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unknown class %1</source>
        <translation>unbekannte Klasse %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the class created no component</source>
        <translation>die Klasse hat keine Komponente erzeugt</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>: cannot be read: </source>
        <translation>: kann nicht gelesen werden: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>form </source>
        <translation>Formular </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>: cannot be written: </source>
        <translation>: kann nicht geschrieben werden: </translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <location filename="../platform/rtl/IniFile.cpp" line="+177"/>
        <source>The INI file has grown beyond what it can hold</source>
        <translation>Die INI-Datei ist größer geworden, als sie fassen kann</translation>
    </message>
    <message>
        <location line="+157"/>
        <location filename="../platform/rtl/IniReader.cpp" line="+179"/>
        <source>Cannot read the file &apos;%1&apos;: it starts with a UTF-8 byte order mark, but the rest is not UTF-8</source>
        <translation>Die Datei &apos;%1&apos; kann nicht gelesen werden: Sie beginnt mit einer UTF-8-Bytereihenfolgemarkierung, der Rest ist aber kein UTF-8</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../platform/rtl/IniReader.cpp" line="+31"/>
        <source>Cannot read the file &apos;%1&apos;: it is too large</source>
        <translation>Die Datei &apos;%1&apos; kann nicht gelesen werden: Sie ist zu groß</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Cannot write to the file &apos;%1&apos;: %2</source>
        <translation>In die Datei &apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a section name cannot hold a line break</source>
        <translation>ein Abschnittsname darf keinen Zeilenumbruch enthalten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;%1&apos; cannot be a key name (section [%2])</source>
        <translation>&apos;%1&apos; kann kein Schlüsselname sein (Abschnitt [%2])</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the value of %1 in [%2] holds a line break</source>
        <translation>der Wert von %1 in [%2] enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Cannot save the file &apos;%1&apos;: line %2 holds %3, half of a surrogate pair without its other half, which no text file can hold</source>
        <translation>Die Datei &apos;%1&apos; kann nicht gespeichert werden: Zeile %2 enthält %3, die Hälfte eines Surrogatpaars ohne die andere Hälfte, die keine Textdatei fassen kann</translation>
    </message>
</context>
<context>
    <name>KXItems</name>
    <message>
        <location filename="../runtime/core/KXItems.cpp" line="+181"/>
        <source>The fields %1 and %2 have the same display label &quot;%3&quot;; the end user could not tell them apart</source>
        <translation>Die Felder %1 und %2 haben dieselbe Anzeigebezeichnung &quot;%3&quot;; der Endbenutzer könnte sie nicht unterscheiden</translation>
    </message>
</context>
<context>
    <name>KXReport</name>
    <message>
        <location filename="../runtime/report/KXReport.cpp" line="+137"/>
        <source>The line is not part of this report</source>
        <translation>Die Zeile gehört nicht zu diesem Bericht</translation>
    </message>
</context>
<context>
    <name>KXReportFile</name>
    <message>
        <location filename="../runtime/report/KXReportFile.cpp" line="+135"/>
        <source>Line %1 of the report cannot be saved: its %2 holds a NUL character, which the SQL text cannot carry</source>
        <translation>Zeile %1 des Berichts kann nicht gespeichert werden: Ihr %2 enthält ein NUL-Zeichen, das der SQL-Text nicht tragen kann</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Line %1 of the report cannot be saved: its %2 &quot;%3&quot; contains &quot;%4&quot;, which the report file uses to separate the parts of a line</source>
        <translation>Zeile %1 des Berichts kann nicht gespeichert werden: Ihr %2 &quot;%3&quot; enthält &quot;%4&quot;, womit die Berichtsdatei die Teile einer Zeile trennt</translation>
    </message>
    <message>
        <location line="+27"/>
        <source> (key %1 of [%2] in &apos;%3&apos;)</source>
        <translation> (Schlüssel %1 von [%2] in &apos;%3&apos;)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>A list without lines ends here%1</source>
        <translation>Hier endet eine Liste ohne Zeilen%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A NUL character, which the SQL text cannot carry, is in the value%1</source>
        <translation>Im Wert steht ein NUL-Zeichen, das der SQL-Text nicht tragen kann%1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Level %1 is not possible here; the levels allowed are 1 to %2%3</source>
        <translation>Ebene %1 ist hier nicht möglich; erlaubt sind die Ebenen 1 bis %2%3</translation>
    </message>
    <message>
        <location line="+250"/>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>second value</source>
        <translation>zweiter Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sort field %1 of the report cannot be saved: it holds a NUL character, which the SQL text cannot carry</source>
        <translation>Sortierfeld %1 des Berichts kann nicht gespeichert werden: Es enthält ein NUL-Zeichen, das der SQL-Text nicht tragen kann</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>This report is corrupt and can&apos;t be loaded (no [MISC] section in &apos;%1&apos;)</source>
        <translation>Dieser Bericht ist beschädigt und kann nicht geladen werden (kein Abschnitt [MISC] in &apos;%1&apos;)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
</context>
<context>
    <name>KXReportSql</name>
    <message>
        <location filename="../runtime/report/SQLStatementLines.cpp" line="+104"/>
        <source>Cannot write the SQL text: %1</source>
        <translation>Der SQL-Text kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>KXSelectionEditor</name>
    <message>
        <location filename="../runtime/report/KXSelectionEditor.cpp" line="+83"/>
        <source>The current line is no criterion</source>
        <translation>Die aktuelle Zeile ist keine Bedingung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The current line is no list</source>
        <translation>Die aktuelle Zeile ist keine Liste</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No fields found</source>
        <translation>Keine Felder gefunden</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+11"/>
        <source>The top sentence has no line after it</source>
        <translation>Nach dem obersten Satz folgt keine Zeile</translation>
    </message>
</context>
<context>
    <name>KXStrings</name>
    <message>
        <location filename="../runtime/support/KXStrings.cpp" line="+23"/>
        <source>&amp;Reportname:</source>
        <comment>0</comment>
        <extracomment>Label of the report name box of the selection dialog</extracomment>
        <translation>&amp;Berichtsname:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report &amp;type:</source>
        <comment>1</comment>
        <extracomment>Label of the report type box</extracomment>
        <translation>Berichts&amp;typ:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;ave...</source>
        <comment>2</comment>
        <extracomment>Button that saves the selection under a name</extracomment>
        <translation>Spei&amp;chern...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete...</source>
        <comment>3</comment>
        <extracomment>Button that deletes the chosen saved report</extracomment>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sort&amp;ing...</source>
        <comment>4</comment>
        <extracomment>Button that chooses the sort order</extracomment>
        <translation>So&amp;rtierung...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Visual</source>
        <comment>5</comment>
        <extracomment>Page of the sentences; &amp; marks the access key</extracomment>
        <translation>V&amp;isuell</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;SQL</source>
        <comment>6</comment>
        <extracomment>Page of the generated SQL</extracomment>
        <translation>&amp;SQL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One moment... Collecting data</source>
        <comment>7</comment>
        <extracomment>Not shown</extracomment>
        <translation>Einen Moment... Daten werden gesammelt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Preview</source>
        <comment>8</comment>
        <extracomment>Button that shows the selected rows</extracomment>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK</source>
        <comment>9</comment>
        <extracomment>OK button of the selection dialog and its sub-dialogs</extracomment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <comment>10</comment>
        <extracomment>Cancel button of the same dialogs</extracomment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <comment>11</comment>
        <extracomment>Help button</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make selection</source>
        <comment>12</comment>
        <extracomment>First caption of a new component</extracomment>
        <translation>Auswahl treffen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include</source>
        <comment>13</comment>
        <extracomment>Top sentence: Include &lt;rows&gt; where &lt;all&gt; of the following apply: (the word order is the entry &quot;%1 %2 %3 %4 %5&quot;)</extracomment>
        <translation>einschließen,</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rows</source>
        <comment>14</comment>
        <extracomment>First entity name of a new component: the rows a report selects</extracomment>
        <translation>Zeilen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>where</source>
        <comment>15</comment>
        <extracomment>Top sentence: the word after the entity name</extracomment>
        <translation>für die</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>all</source>
        <comment>16</comment>
        <extracomment>Top sentence: its first list kind; must be the same text as entry 21</extracomment>
        <translation>alle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>of the following apply:</source>
        <comment>17</comment>
        <extracomment>End of the top sentence and of every list row, after the list kind (all, any, none)</extracomment>
        <translation>der folgenden gelten:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>all</source>
        <comment>21</comment>
        <extracomment>List kind 0: every criterion of the list must apply</extracomment>
        <translation>alle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>any</source>
        <comment>22</comment>
        <extracomment>List kind 1: at least one criterion must apply</extracomment>
        <translation>eine oder mehrere</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none</source>
        <comment>23</comment>
        <extracomment>List kind 2: no criterion may apply</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New criterion</source>
        <comment>24</comment>
        <extracomment>Menu of the top sentence&apos;s button</extracomment>
        <translation>Neue Bedingung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New list</source>
        <comment>25</comment>
        <extracomment>Menu of the top sentence&apos;s button</extracomment>
        <translation>Neue Liste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete all</source>
        <comment>26</comment>
        <extracomment>Menu of the top sentence&apos;s button</extracomment>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is equal to</source>
        <comment>27</comment>
        <extracomment>Comparison 0 of a criterion row: &lt;field&gt; &lt;comparison&gt; &lt;value&gt;</extracomment>
        <translation>ist gleich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is less than</source>
        <comment>28</comment>
        <extracomment>Comparison 1</extracomment>
        <translation>ist kleiner als</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is less than or equal to</source>
        <comment>29</comment>
        <extracomment>Comparison 2</extracomment>
        <translation>ist kleiner oder gleich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is greater than</source>
        <comment>30</comment>
        <extracomment>Comparison 3</extracomment>
        <translation>ist größer als</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is greater than or equal to</source>
        <comment>31</comment>
        <extracomment>Comparison 4</extracomment>
        <translation>ist größer oder gleich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is between</source>
        <comment>32</comment>
        <extracomment>Comparison 5: &lt;field&gt; is between &lt;value&gt; and &lt;value&gt;</extracomment>
        <translation>liegt zwischen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is not equal to</source>
        <comment>33</comment>
        <extracomment>Comparison 6</extracomment>
        <translation>ist ungleich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is not between</source>
        <comment>34</comment>
        <extracomment>Comparison 7: &lt;field&gt; is not between &lt;value&gt; and &lt;value&gt;</extracomment>
        <translation>liegt nicht zwischen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is null</source>
        <comment>35</comment>
        <extracomment>Comparison 8: the field holds no value</extracomment>
        <translation>ist leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New criterion</source>
        <comment>36</comment>
        <extracomment>Menu of a list row&apos;s button: a criterion after the list</extracomment>
        <translation>Neue Bedingung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New list</source>
        <comment>37</comment>
        <extracomment>Menu of a list row&apos;s button: a list after the list</extracomment>
        <translation>Neue Liste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New criterion in this list</source>
        <comment>38</comment>
        <extracomment>Menu of a list row&apos;s button</extracomment>
        <translation>Neue Bedingung in dieser Liste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New list in this list</source>
        <comment>39</comment>
        <extracomment>Menu of a list row&apos;s button</extracomment>
        <translation>Neue Liste in dieser Liste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete list</source>
        <comment>40</comment>
        <extracomment>Menu of a list row&apos;s button</extracomment>
        <translation>Liste löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New criterion</source>
        <comment>41</comment>
        <extracomment>Menu of a criterion row&apos;s button</extracomment>
        <translation>Neue Bedingung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New list</source>
        <comment>42</comment>
        <extracomment>Menu of a criterion row&apos;s button</extracomment>
        <translation>Neue Liste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete criterion</source>
        <comment>43</comment>
        <extracomment>Menu of a criterion row&apos;s button</extracomment>
        <translation>Bedingung löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>and</source>
        <comment>44</comment>
        <extracomment>Between the two values of is between and is not between</extracomment>
        <translation>und</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to delete all?</source>
        <comment>45</comment>
        <extracomment>Question before every row is deleted</extracomment>
        <translation>Möchten Sie wirklich alle Zeilen löschen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reportname:</source>
        <comment>46</comment>
        <extracomment>Label of the name box of the Save dialog</extracomment>
        <translation>&amp;Berichtsname:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[New report]</source>
        <comment>47</comment>
        <extracomment>First entry of the report name box: the selection not saved under a name</extracomment>
        <translation>[Neuer Bericht]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[Custom]</source>
        <comment>48</comment>
        <extracomment>Not shown</extracomment>
        <translation>[Benutzerdefiniert]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make Report Types</source>
        <comment>49</comment>
        <extracomment>Caption of the dialog of the user&apos;s own report types</extracomment>
        <translation>Berichtstypen festlegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report &amp;types:</source>
        <comment>50</comment>
        <extracomment>Label of the report type list</extracomment>
        <translation>Berichts&amp;typen:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Name</source>
        <comment>51</comment>
        <extracomment>Label of the report type name box</extracomment>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add</source>
        <comment>52</comment>
        <extracomment>Button that adds a report type</extracomment>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <comment>53</comment>
        <extracomment>Button that deletes a report type</extracomment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;vailable fields:</source>
        <comment>54</comment>
        <extracomment>Label of the list of fields not chosen</extracomment>
        <translation>&amp;Verfügbare Felder:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Selected fields:</source>
        <comment>55</comment>
        <extracomment>Label of the list of chosen fields</extracomment>
        <translation>Aus&amp;gewählte Felder:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Fields...</source>
        <comment>58</comment>
        <extracomment>Button that opens the user&apos;s own report types</extracomment>
        <translation>&amp;Felder...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>contains</source>
        <comment>68</comment>
        <extracomment>Comparison 9: the field&apos;s text holds the value</extracomment>
        <translation>enthält</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not contain</source>
        <comment>69</comment>
        <extracomment>Comparison 10</extracomment>
        <translation>enthält nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>begins with</source>
        <comment>70</comment>
        <extracomment>Comparison 11</extracomment>
        <translation>beginnt mit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ends with</source>
        <comment>71</comment>
        <extracomment>Comparison 12</extracomment>
        <translation>endet mit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is one of</source>
        <comment>72</comment>
        <extracomment>Comparison 13: &lt;field&gt; is one of &lt;a list of values&gt;</extracomment>
        <translation>ist eines von</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is not one of</source>
        <comment>73</comment>
        <extracomment>Comparison 14</extracomment>
        <translation>ist keines von</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is not null</source>
        <comment>74</comment>
        <extracomment>Comparison 15: the field holds a value</extracomment>
        <translation>ist nicht leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is equal to the field</source>
        <comment>75</comment>
        <extracomment>Comparison 16: &lt;field&gt; is equal to the field &lt;another field&gt;</extracomment>
        <translation>ist gleich dem Feld</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Values</source>
        <comment>76</comment>
        <extracomment>Caption of the editor of the values of is one of</extracomment>
        <translation>Werte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Value:</source>
        <comment>77</comment>
        <extracomment>Label of the value box of that editor</extracomment>
        <translation>&amp;Wert:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Values:</source>
        <comment>78</comment>
        <extracomment>Label of the value list of that editor</extracomment>
        <translation>We&amp;rte:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add</source>
        <comment>79</comment>
        <extracomment>Button of that editor: adds the value to the list</extracomment>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <comment>80</comment>
        <extracomment>Button of that editor: removes the chosen values</extracomment>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>descending</source>
        <comment>81</comment>
        <extracomment>A sort field&apos;s direction, shown after it in the sort dialog</extracomment>
        <translation>absteigend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &amp;identical rows only once</source>
        <comment>82</comment>
        <extracomment>Check box of the report types dialog: distinct rows</extracomment>
        <translation>&amp;Identische Zeilen nur einmal zeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No join links the table %s with %s: every row of the one would be paired with every row of the other. The report needs a join between them, or other fields.</source>
        <comment>83</comment>
        <extracomment>Shown on the SQL page; the two %s are table names</extracomment>
        <translation>Keine Verknüpfung verbindet die Tabelle %s mit %s: Jede Zeile der einen würde mit jeder Zeile der anderen gepaart. Der Bericht braucht eine Verknüpfung zwischen ihnen oder andere Felder.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The comparison &quot;%s&quot; is written only by the standard SQL dialects</source>
        <comment>84</comment>
        <extracomment>%s is a comparison</extracomment>
        <translation>Der Vergleich „%s“ wird nur von den Standard-SQL-Dialekten geschrieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ascending</source>
        <comment>85</comment>
        <extracomment>A sort field&apos;s direction</extracomment>
        <translation>aufsteigend</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Move up</source>
        <comment>100</comment>
        <extracomment>Row menu: moves the row (a list with its rows) one place up</extracomment>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move down</source>
        <comment>101</comment>
        <extracomment>Row menu: moves the row one place down</extracomment>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate</source>
        <comment>102</comment>
        <extracomment>Row menu: adds a copy of the row after it</extracomment>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo the last change (Ctrl+Z)</source>
        <comment>103</comment>
        <extracomment>Tooltip of the undo button</extracomment>
        <translation>Macht die letzte Änderung rückgängig (Strg+Z)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo the change undone last (Ctrl+Shift+Z, Ctrl+Y)</source>
        <comment>104</comment>
        <extracomment>Tooltip of the redo button</extracomment>
        <translation>Stellt die zuletzt rückgängig gemachte Änderung wieder her (Strg+Umschalt+Z, Strg+Y)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds a criterion or a list at the top, or deletes all rows</source>
        <comment>105</comment>
        <extracomment>Tooltip of the top sentence&apos;s button</extracomment>
        <translation>Fügt oben eine Bedingung oder eine Liste ein oder löscht alle Zeilen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chooses whether all, any or none of the rows below must apply</source>
        <comment>106</comment>
        <extracomment>Tooltip of the top sentence&apos;s list kind</extracomment>
        <translation>Wählt, ob alle, irgendeine oder keine der Zeilen darunter gelten müssen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds a criterion or a list after this row, moves, duplicates or deletes it (Insert, Ctrl+Up, Ctrl+Down, Ctrl+D, Delete)</source>
        <comment>107</comment>
        <extracomment>Tooltip of a criterion row&apos;s button</extracomment>
        <translation>Fügt nach dieser Zeile eine Bedingung oder eine Liste ein, verschiebt, dupliziert oder löscht sie (Einfg, Strg+Auf, Strg+Ab, Strg+D, Entf)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds a criterion or a list after or inside this list, moves, duplicates or deletes it (Insert, Ctrl+Up, Ctrl+Down, Ctrl+D, Delete)</source>
        <comment>108</comment>
        <extracomment>Tooltip of a list row&apos;s button</extracomment>
        <translation>Fügt nach dieser Liste oder in ihr eine Bedingung oder eine Liste ein, verschiebt, dupliziert oder löscht sie (Einfg, Strg+Auf, Strg+Ab, Strg+D, Entf)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chooses whether all, any or none of this list must apply</source>
        <comment>109</comment>
        <extracomment>Tooltip of a list row&apos;s list kind</extracomment>
        <translation>Wählt, ob alle, irgendeine oder keine Bedingung dieser Liste gelten müssen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chooses the field this row compares</source>
        <comment>110</comment>
        <extracomment>Tooltip of a criterion&apos;s field</extracomment>
        <translation>Wählt das Feld, das diese Zeile vergleicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chooses how the field is compared</source>
        <comment>111</comment>
        <extracomment>Tooltip of a criterion&apos;s comparison</extracomment>
        <translation>Wählt, wie das Feld verglichen wird</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edits the value</source>
        <comment>112</comment>
        <extracomment>Tooltip of a value</extracomment>
        <translation>Bearbeitet den Wert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edits the second value</source>
        <comment>113</comment>
        <extracomment>Tooltip of the second value</extracomment>
        <translation>Bearbeitet den zweiten Wert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chooses the value from the list</source>
        <comment>114</comment>
        <extracomment>Tooltip of an enumerated value</extracomment>
        <translation>Wählt den Wert aus der Liste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chooses the second value from the list</source>
        <comment>115</comment>
        <extracomment>Tooltip of an enumerated second value</extracomment>
        <translation>Wählt den zweiten Wert aus der Liste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %s has no value: it selects the rows where %s is empty.</source>
        <comment>116</comment>
        <extracomment>Mark of a row without value; first %s is the row number, second the field</extracomment>
        <translation>Zeile %s hat keinen Wert: Sie wählt die Zeilen, in denen %s leer ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %s has no first value: it selects the rows where %s is empty.</source>
        <comment>117</comment>
        <extracomment>The same for the first value of a range</extracomment>
        <translation>Zeile %s hat keinen ersten Wert: Sie wählt die Zeilen, in denen %s leer ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %s has no second value: it selects the rows where %s is empty.</source>
        <comment>118</comment>
        <extracomment>The same for the second value of a range</extracomment>
        <translation>Zeile %s hat keinen zweiten Wert: Sie wählt die Zeilen, in denen %s leer ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>And %s more rows without a value.</source>
        <comment>119</comment>
        <extracomment>After the first rows without value; %s is how many more</extracomment>
        <translation>Und %s weitere Zeilen ohne Wert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go on?</source>
        <comment>120</comment>
        <extracomment>End of the question before OK or Preview with rows without value</extracomment>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s is not a number: type digits, with a point before the decimals and a sign in front, as in -1234.5</source>
        <comment>121</comment>
        <extracomment>A value refused; %s is the typed text</extracomment>
        <translation>%s ist keine Zahl: Geben Sie Ziffern ein, mit einem Punkt vor den Nachkommastellen und einem Vorzeichen vorn, etwa -1234.5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s is not a real date</source>
        <comment>122</comment>
        <extracomment>A value refused; %s is the typed text</extracomment>
        <translation>%s ist kein gültiges Datum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s is not a real time of day</source>
        <comment>123</comment>
        <extracomment>A value refused; %s is the typed text</extracomment>
        <translation>%s ist keine gültige Uhrzeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is incomplete: fill the places %s requires</source>
        <comment>124</comment>
        <extracomment>A value refused; %s is the edit mask&apos;s sample</extracomment>
        <translation>Der Wert ist unvollständig: Füllen Sie die Stellen, die %s verlangt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save report</source>
        <comment>125</comment>
        <extracomment>Caption of Save&apos;s question</extracomment>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the selection as &quot;%s&quot;: rename the report &quot;%s&quot;, or save a new report and keep &quot;%s&quot; as it is?</source>
        <comment>126</comment>
        <extracomment>Save&apos;s question; the typed name, the chosen report&apos;s name, that name again</extracomment>
        <translation>Die Auswahl als „%s“ speichern: den Bericht „%s“ umbenennen oder einen neuen Bericht speichern und „%s“ unverändert lassen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Rename this report</source>
        <comment>127</comment>
        <extracomment>Button of Save&apos;s question</extracomment>
        <translation>Diesen Bericht &amp;umbenennen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as a &amp;new report</source>
        <comment>128</comment>
        <extracomment>Button of Save&apos;s question</extracomment>
        <translation>Als &amp;neuen Bericht speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A report needs a name: please type one.</source>
        <comment>129</comment>
        <extracomment>A blank name refused</extracomment>
        <translation>Ein Bericht braucht einen Namen: Bitte geben Sie einen ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%s&quot; stands for the unsaved report: please choose another name.</source>
        <comment>130</comment>
        <extracomment>A name refused; %s is the unsaved report&apos;s caption</extracomment>
        <translation>„%s“ steht für den nicht gespeicherten Bericht: Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report &quot;%s&quot; could not be read, so nothing is saved over it. Choose another report, or delete this one with Delete.</source>
        <comment>131</comment>
        <extracomment>Save refused over a report that could not be read; %s is its name</extracomment>
        <translation>Der Bericht „%s“ konnte nicht gelesen werden, daher wird nichts darüber gespeichert. Wählen Sie einen anderen Bericht, oder löschen Sie diesen mit Löschen.</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>[Untitled]</source>
        <comment>59</comment>
        <extracomment>Name of a new report type</extracomment>
        <translation>[Unbenannt]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reportname</source>
        <comment>60</comment>
        <extracomment>Caption of the Save dialog</extracomment>
        <translation>Berichtsname</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you wish to delete</source>
        <comment>61</comment>
        <extracomment>First line of the question before a saved report is deleted; its name follows</extracomment>
        <translation>Möchten Sie diesen Bericht löschen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All empty report types will be deleted!</source>
        <comment>62</comment>
        <extracomment>Warning when report types without fields are left</extracomment>
        <translation>Alle leeren Berichtstypen werden gelöscht!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose which fields the report should be sorted by</source>
        <comment>63</comment>
        <extracomment>Caption of the sort dialog</extracomment>
        <translation>Wählen Sie die Felder, nach denen der Bericht sortiert wird</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This report contains fields which are not in the Fields property. %sCan&apos;t convert to SQL before this error is corrected. %sPlease contact the author of the program</source>
        <comment>64</comment>
        <extracomment>Each %s is a line break</extracomment>
        <translation>Dieser Bericht enthält Felder, die nicht in der Eigenschaft Fields stehen. %sEr kann erst in SQL umgewandelt werden, wenn dieser Fehler behoben ist. %sBitte wenden Sie sich an den Autor des Programms</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure you want to delete the report type?</source>
        <comment>65</comment>
        <extracomment>Question before a report type is deleted</extracomment>
        <translation>Möchten Sie den Berichtstyp wirklich löschen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report &apos;%s&apos; was not found</source>
        <comment>66</comment>
        <extracomment>%s is the report&apos;s name</extracomment>
        <translation>Der Bericht &apos;%s&apos; wurde nicht gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The reportfile &apos;%s&apos; was not found</source>
        <comment>67</comment>
        <extracomment>%s is the file&apos;s path</extracomment>
        <translation>Die Berichtsdatei &apos;%s&apos; wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>KorvexReports</name>
    <message>
        <location filename="../runtime/core/KorvexReports.cpp" line="+222"/>
        <source>This report is corrupt and can&apos;t be loaded.<byte value="xd"/>It contains the ReportType &quot;%1&quot; which is unknown</source>
        <translation>Dieser Bericht ist beschädigt und kann nicht geladen werden.<byte value="xd"/>Er enthält den unbekannten Berichtstyp &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>This report is corrupt and can&apos;t be loaded<byte value="xd"/></source>
        <translation>Dieser Bericht ist beschädigt und kann nicht geladen werden<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>PropertyEditor</name>
    <message>
        <location filename="../platform/design/PropertyEditor.cpp" line="+47"/>
        <source>Invalid property value: &apos;%1&apos;</source>
        <translation>Ungültiger Eigenschaftswert: &apos;%1&apos;</translation>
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
    <name>ReportDirectory</name>
    <message>
        <location filename="../runtime/core/ReportDirectory.cpp" line="+52"/>
        <source>Cannot delete the report file &apos;%1&apos;: %2. No report file was changed.</source>
        <translation>Die Berichtsdatei &apos;%1&apos; kann nicht gelöscht werden: %2. Keine Berichtsdatei wurde geändert.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot read the report directory &apos;%1&apos;: %2</source>
        <translation>Das Berichtsverzeichnis &apos;%1&apos; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>&apos;%1&apos; is a symbolic link to a file that does not exist; it keeps its number, and the new report took a later one.</source>
        <translation>&apos;%1&apos; ist ein symbolischer Link auf eine Datei, die es nicht gibt; er behält seine Nummer, und der neue Bericht hat eine spätere bekommen.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Another user has changed the saved reports; the list is brought up to date</source>
        <translation>Ein anderer Benutzer hat die gespeicherten Berichte geändert; die Liste wird aktualisiert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A saved report is already called &quot;%1&quot; (names are compared without regard to letter case). Please choose another name.</source>
        <translation>Ein gespeicherter Bericht heißt bereits &quot;%1&quot; (Namen werden ohne Rücksicht auf Groß- und Kleinschreibung verglichen). Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>The report file &apos;%1&apos; was replaced again and again while it was read; please try again.</source>
        <translation>Die Berichtsdatei &apos;%1&apos; wurde beim Lesen immer wieder ersetzt; bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The file &apos;%1&apos; is in the way of the report file &apos;%2&apos; and was left as it is. The renumbering stopped there.</source>
        <translation>Die Datei &apos;%1&apos; steht der Berichtsdatei &apos;%2&apos; im Weg und wurde belassen, wie sie ist. Die Neunummerierung hat dort angehalten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot rename the report file &apos;%1&apos; to &apos;%2&apos;: %3. The renumbering stopped there; the next change of the saved reports goes on with it.</source>
        <translation>Die Berichtsdatei &apos;%1&apos; kann nicht in &apos;%2&apos; umbenannt werden: %3. Die Neunummerierung hat dort angehalten; die nächste Änderung der gespeicherten Berichte setzt sie fort.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>a directory of that name stands where the next report must go</source>
        <translation>ein Verzeichnis dieses Namens steht dort, wo der nächste Bericht hin muss</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>other programs keep taking the next numbers</source>
        <translation>andere Programme belegen immer wieder die nächsten Nummern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot save the file &apos;%1&apos;: %2. The report was not saved.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht gespeichert werden: %2. Der Bericht wurde nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>ReportDirectoryLock</name>
    <message>
        <location filename="../runtime/core/ReportDirectoryLock.cpp" line="+76"/>
        <source>its lock file &apos;%1&apos; is a symbolic link</source>
        <translation>ihre Sperrdatei &apos;%1&apos; ist ein symbolischer Link</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its lock file &apos;%1&apos; cannot be opened: %2</source>
        <translation>ihre Sperrdatei &apos;%1&apos; kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot lock the saved reports in &apos;%1&apos;: %2</source>
        <translation>Die gespeicherten Berichte in &apos;%1&apos; können nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The saved reports in &apos;%1&apos; are being changed by another program, which has held their lock &apos;%2&apos; for over %3 seconds. Nothing was changed; please try again.</source>
        <translation>Die gespeicherten Berichte in &apos;%1&apos; werden von einem anderen Programm geändert, das ihre Sperre &apos;%2&apos; seit über %3 Sekunden hält. Nichts wurde geändert; bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot lock the saved reports in &apos;%1&apos; with their lock file &apos;%2&apos;: %3</source>
        <translation>Die gespeicherten Berichte in &apos;%1&apos; können mit ihrer Sperrdatei &apos;%2&apos; nicht gesperrt werden: %3</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../platform/db/Session.cpp" line="+145"/>
        <source>Cannot open database &quot;%1&quot;: the Qt SQL driver %2 is not installed (installed: %3)</source>
        <translation>Die Datenbank &quot;%1&quot; kann nicht geöffnet werden: Der Qt-SQL-Treiber %2 ist nicht installiert (installiert: %3)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot open database &quot;%1&quot;: the database file &quot;%2&quot; does not exist</source>
        <translation>Die Datenbank &quot;%1&quot; kann nicht geöffnet werden: Die Datenbankdatei &quot;%2&quot; existiert nicht</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot open database &quot;%1&quot; (%2): %3</source>
        <translation>Die Datenbank &quot;%1&quot; (%2) kann nicht geöffnet werden: %3</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Alias &quot;%1&quot;</source>
        <translation>Alias &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The application has not added an alias &quot;%1&quot;</source>
        <translation>Die Anwendung hat keinen Alias &quot;%1&quot; hinzugefügt</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unknown database &quot;%1&quot; (the aliases are: %2)</source>
        <translation>Unbekannte Datenbank &quot;%1&quot; (die Aliase sind: %2)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot list the tables of database &quot;%1&quot;: %2</source>
        <translation>Die Tabellen der Datenbank &quot;%1&quot; können nicht aufgelistet werden: %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cannot read the settings of database &quot;%1&quot;: %2</source>
        <translation>Die Einstellungen der Datenbank &quot;%1&quot; können nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>StringUtils</name>
    <message>
        <location filename="../platform/rtl/StringUtils.cpp" line="+72"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist kein gültiger ganzzahliger Wert</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <location filename="../platform/db/Table.cpp" line="+37"/>
        <source>Table &quot;%1&quot; not found in database &quot;%2&quot;</source>
        <translation>Die Tabelle &quot;%1&quot; wurde in der Datenbank &quot;%2&quot; nicht gefunden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Table &quot;%1&quot; of database &quot;%2&quot; is ambiguous: it could be any of %3</source>
        <translation>Die Tabelle &quot;%1&quot; der Datenbank &quot;%2&quot; ist mehrdeutig: Sie könnte jede von %3 sein</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot change the %1 of table &quot;%2&quot; while it is open</source>
        <translation>Bei der geöffneten Tabelle &quot;%2&quot; kann %1 nicht geändert werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>database</source>
        <translation>die Datenbank</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>name</source>
        <translation>der Name</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No table name given for database &quot;%1&quot;</source>
        <translation>Für die Datenbank &quot;%1&quot; ist kein Tabellenname angegeben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot open table &quot;%1&quot; of database &quot;%2&quot;: %3</source>
        <translation>Die Tabelle &quot;%1&quot; der Datenbank &quot;%2&quot; kann nicht geöffnet werden: %3</translation>
    </message>
</context>
</TS>
