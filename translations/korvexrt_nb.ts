<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>AliasFile</name>
    <message>
        <location filename="../platform/db/AliasFile.cpp" line="+38"/>
        <source>%1: a password is never kept with an alias; PostgreSQL reads it from its password file (PGPASSFILE) or authenticates by peer over its Unix socket</source>
        <translation>%1: et passord lagres aldri sammen med et alias; PostgreSQL leser det fra passordfilen (PGPASSFILE) eller autentiserer med peer over Unix-socketen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>line %1, column %2</source>
        <translation>linje %1, kolonne %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: &quot;%2&quot; must be a string</source>
        <translation>%1: "%2" må være en streng</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: &quot;port&quot; must be a whole number from 1 to 65535</source>
        <translation>%1: "port" må være et heltall fra 1 til 65535</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Alias file %1, alias &quot;%2&quot;</source>
        <translation>Aliasfil %1, alias "%2"</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: the settings must be a JSON object</source>
        <translation>%1: innstillingene må være et JSON-objekt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: unknown key &quot;%2&quot; (known keys: %3)</source>
        <translation>%1: ukjent nøkkel "%2" (kjente nøkler: %3)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1: an alias needs a name</source>
        <translation>%1: et alias trenger et navn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: &quot;driver&quot; is missing; name a Qt SQL driver such as QSQLITE or QPSQL</source>
        <translation>%1: "driver" mangler; oppgi en Qt SQL-driver som QSQLITE eller QPSQL</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: the options &quot;%2&quot; cannot be read: %3</source>
        <translation>%1: alternativene "%2" kan ikke leses: %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not followed by &quot;=&quot;</source>
        <translation>"%1" følges ikke av "="</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the quoted value of &quot;%1&quot; does not end</source>
        <translation>verdien av "%1" i anførselstegn slutter ikke</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Alias file %1, %2: %3</source>
        <translation>Aliasfil %1, %2: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alias file %1: the file must hold one JSON object with the alias names as its keys</source>
        <translation>Aliasfil %1: filen må inneholde ett JSON-objekt med aliasnavnene som nøkler</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alias file %1: the alias &quot;%2&quot; is defined twice (as &quot;%3&quot;)</source>
        <translation>Aliasfil %1: aliaset "%2" er definert to ganger (som "%3")</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cannot read the alias file %1: %2</source>
        <translation>Kan ikke lese aliasfilen %1: %2</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+45"/>
        <source>it is larger than %1 bytes</source>
        <translation>den er større enn %1 byte</translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+7"/>
        <source>it is a directory</source>
        <translation>den er en mappe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <translation>den er ikke en vanlig fil</translation>
    </message>
</context>
<context>
    <name>Bitmaps</name>
    <message>
        <location filename="../platform/gui/Bitmaps.cpp" line="+48"/>
        <source>&apos;%1&apos; is not a bitmap resource name</source>
        <translation>'%1' er ikke navnet på en punktgrafikkressurs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bitmap resource &apos;%1&apos; not found</source>
        <translation>Fant ikke punktgrafikkressursen '%1'</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bitmap resource &apos;%1&apos; cannot be loaded without a GUI application</source>
        <translation>Punktgrafikkressursen '%1' kan ikke lastes uten et grafisk program</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bitmap resource &apos;%1&apos; cannot be read: %2</source>
        <translation>Punktgrafikkressursen '%1' kan ikke leses: %2</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <location filename="../platform/gui/Guard.cpp" line="+33"/>
        <source>An unknown error occurred</source>
        <translation>Det oppstod en ukjent feil</translation>
    </message>
</context>
<context>
    <name>KVexSourceProperty</name>
    <message>
        <location filename="../runtime/combo/KVexSourceProperty.cpp" line="+56"/>
        <source>This is not a valid TKorvex component</source>
        <translation>Dette er ikke en gyldig TKorvex-komponent</translation>
    </message>
</context>
<context>
    <name>KXComboBox</name>
    <message>
        <location filename="../runtime/combo/KXComboBox.cpp" line="+33"/>
        <source>The KVexSource property does not reference a TKorvex object</source>
        <translation>Egenskapen KVexSource viser ikke til et TKorvex-objekt</translation>
    </message>
</context>
<context>
    <name>KorvexDlg</name>
    <message>
        <location filename="../runtime/dialog/KorvexDlg.cpp" line="+392"/>
        <source>No fields found</source>
        <translation>Fant ingen felt</translation>
    </message>
    <message>
        <location line="+208"/>
        <source>%1 %2 %3 %4 %5</source>
        <extracomment>The order of the top sentence&apos;s words, each once: %1 &quot;Include&quot;, %2 the entity name (&quot;rows&quot;), %3 &quot;where&quot;, %4 the list kind (&quot;all&quot;), %5 &quot;of the following apply:&quot;</extracomment>
        <translation>%1 %2 %3 %4 %5</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>The report file &apos;%1&apos; names the unknown list kind %2 in [MISC] Top</source>
        <translation>Rapportfilen '%1' oppgir den ukjente listetypen %2 i [MISC] Top</translation>
    </message>
</context>
<context>
    <name>KorvexDlgCommands</name>
    <message>
        <location filename="../runtime/dialog/KorvexDlgCommands.cpp" line="+223"/>
        <source>Another user has changed the custom report types; the list is brought up to date</source>
        <translation>En annen bruker har endret de egendefinerte rapporttypene; listen blir oppdatert</translation>
    </message>
</context>
<context>
    <name>PropertyEditor</name>
    <message>
        <location filename="../platform/design/PropertyEditor.cpp" line="+47"/>
        <source>Invalid property value: &apos;%1&apos;</source>
        <translation>Ugyldig egenskapsverdi: '%1'</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>The property %1 cannot be typed</source>
        <translation>Egenskapen %1 kan ikke skrives inn</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The property %1 of %2 cannot be written</source>
        <translation>Egenskapen %1 til %2 kan ikke skrives</translation>
    </message>
</context>
<context>
    <name>ReportTypesDlg</name>
    <message>
        <location filename="../runtime/dialog/ReportTypesDlg.cpp" line="+71"/>
        <source>All empty report types will be deleted!</source>
        <translation>Alle tomme rapporttyper blir slettet!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choices Dialog</source>
        <translation>Valgdialog</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Report &amp;types:</source>
        <translation>Rapport&amp;typer:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Report type name:</source>
        <translation>&amp;Navn på rapporttype:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Add</source>
        <translation>&amp;Legg til</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;vailable fields:</source>
        <translation>T&amp;ilgjengelige felt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Selected fields:</source>
        <translation>&amp;Valgte felt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No fields found!</source>
        <translation>Fant ingen felt!</translation>
    </message>
</context>
<context>
    <name>ReportTypesProperty</name>
    <message>
        <location filename="../runtime/dialog/ReportTypesProperty.cpp" line="+26"/>
        <source>The property %1 can only be edited on a TKorvex component</source>
        <translation>Egenskapen %1 kan bare redigeres på en TKorvex-komponent</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Make Report Types</source>
        <translation>Lag rapporttyper</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../platform/db/Session.cpp" line="+145"/>
        <source>Cannot open database &quot;%1&quot;: the Qt SQL driver %2 is not installed (installed: %3)</source>
        <translation>Kan ikke åpne databasen "%1": Qt SQL-driveren %2 er ikke installert (installert: %3)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot open database &quot;%1&quot;: the database file &quot;%2&quot; does not exist</source>
        <translation>Kan ikke åpne databasen "%1": databasefilen "%2" finnes ikke</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot open database &quot;%1&quot; (%2): %3</source>
        <translation>Kan ikke åpne databasen "%1" (%2): %3</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Alias &quot;%1&quot;</source>
        <translation>Alias "%1"</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The application has not added an alias &quot;%1&quot;</source>
        <translation>Programmet har ikke lagt til et alias "%1"</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unknown database &quot;%1&quot; (the aliases are: %2)</source>
        <translation>Ukjent database "%1" (aliasene er: %2)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot list the tables of database &quot;%1&quot;: %2</source>
        <translation>Kan ikke liste tabellene i databasen "%1": %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cannot read the settings of database &quot;%1&quot;: %2</source>
        <translation>Kan ikke lese innstillingene til databasen "%1": %2</translation>
    </message>
</context>
<context>
    <name>SortDlg</name>
    <message>
        <location filename="../runtime/dialog/SortDlg.cpp" line="+47"/>
        <source>Choices Dialog</source>
        <translation>Valgdialog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source List:</source>
        <translation>Kildeliste:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination List:</source>
        <translation>Målliste:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <location filename="../platform/db/Table.cpp" line="+37"/>
        <source>Table &quot;%1&quot; not found in database &quot;%2&quot;</source>
        <translation>Fant ikke tabellen "%1" i databasen "%2"</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Table &quot;%1&quot; of database &quot;%2&quot; is ambiguous: it could be any of %3</source>
        <translation>Tabellen "%1" i databasen "%2" er tvetydig: den kan være hvilken som helst av %3</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot change the %1 of table &quot;%2&quot; while it is open</source>
        <translation>Kan ikke endre %1 for tabellen "%2" mens den er åpen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No table name given for database &quot;%1&quot;</source>
        <translation>Ingen tabellnavn oppgitt for databasen "%1"</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot open table &quot;%1&quot; of database &quot;%2&quot;: %3</source>
        <translation>Kan ikke åpne tabellen "%1" i databasen "%2": %3</translation>
    </message>
</context>
<context>
    <name>WidgetForm</name>
    <message>
        <location filename="../platform/gui/WidgetForm.cpp" line="+25"/>
        <source>a widget form needs a running QApplication</source>
        <translation>et widgetskjema trenger en kjørende QApplication</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 is a widget and needs a widget form to own it</source>
        <translation>%1 er en widget og trenger et widgetskjema som eier</translation>
    </message>
</context>
</TS>
