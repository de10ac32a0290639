<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>AliasFile</name>
    <message>
        <location filename="../platform/db/AliasFile.cpp" line="+38"/>
        <source>%1: a password is never kept with an alias; PostgreSQL reads it from its password file (PGPASSFILE) or authenticates by peer over its Unix socket</source>
        <translation>%1: et passord lagres aldri sammen med et alias; PostgreSQL leser det fra passordfilen sin (PGPASSFILE) eller autentiserer med peer over Unix-socketen sin</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>line %1, column %2</source>
        <translation>linje %1, kolonne %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: &quot;%2&quot; must be a string</source>
        <translation>%1: &quot;%2&quot; må være en streng</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: &quot;port&quot; must be a whole number from 1 to 65535</source>
        <translation>%1: &quot;port&quot; må være et heltall fra 1 til 65535</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Alias file %1, alias &quot;%2&quot;</source>
        <translation>Aliasfil %1, alias &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: the settings must be a JSON object</source>
        <translation>%1: innstillingene må være et JSON-objekt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: unknown key &quot;%2&quot; (known keys: %3)</source>
        <translation>%1: ukjent nøkkel &quot;%2&quot; (kjente nøkler: %3)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1: an alias needs a name</source>
        <translation>%1: et alias trenger et navn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: &quot;driver&quot; is missing; name a Qt SQL driver such as QSQLITE or QPSQL</source>
        <translation>%1: &quot;driver&quot; mangler; oppgi en Qt SQL-driver som QSQLITE eller QPSQL</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: the options &quot;%2&quot; cannot be read: %3</source>
        <translation>%1: kan ikke lese alternativene &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not followed by &quot;=&quot;</source>
        <translation>etter &quot;%1&quot; kommer ikke &quot;=&quot;</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the quoted value of &quot;%1&quot; does not end</source>
        <translation>den siterte verdien til &quot;%1&quot; slutter ikke</translation>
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
        <translation>Aliasfil %1: aliaset &quot;%2&quot; er definert to ganger (som &quot;%3&quot;)</translation>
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
    <name>CodePage</name>
    <message>
        <location filename="../platform/rtl/CodePage.cpp" line="+116"/>
        <source>Code page %1: byte 0x%2 cannot stand for %3</source>
        <translation>Tegntabell %1: byten 0x%2 kan ikke stå for %3</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Code page %1: %2 is given for two bytes</source>
        <translation>Tegntabell %1: %2 er oppgitt for to byter</translation>
    </message>
</context>
<context>
    <name>Collection</name>
    <message>
        <location filename="../platform/rtl/Collection.cpp" line="+29"/>
        <source>Cannot assign a %1 to a %2</source>
        <translation>Kan ikke tilordne en %1 til en %2</translation>
    </message>
</context>
<context>
    <name>EventHandlers</name>
    <message>
        <location filename="../platform/form/EventHandlers.cpp" line="+62"/>
        <source>no arguments</source>
        <translation>ingen argumenter</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>(%1) or the first of them</source>
        <translation>(%1) eller de første av dem</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>form %1</source>
        <translation>skjemaet %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: component %2, event %3: %4 has no method %5 that takes %6</source>
        <translation>%1: komponenten %2, hendelsen %3: %4 har ingen metode %5 som tar %6</translation>
    </message>
</context>
<context>
    <name>Exception</name>
    <message>
        <location filename="../platform/rtl/Exception.cpp" line="+24"/>
        <source>Operation aborted</source>
        <translation>Operasjonen ble avbrutt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>List index out of bounds (%1)</source>
        <translation>Listeindeks utenfor gyldig område (%1)</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <location filename="../platform/rtl/FileUtils.cpp" line="+119"/>
        <source>Cannot examine the file &apos;%1&apos;: %2</source>
        <translation>Kan ikke undersøke filen &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Cannot read the file &apos;%1&apos;: %2</source>
        <translation>Kan ikke lese filen &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+8"/>
        <source>it is a directory</source>
        <translation>den er en mappe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <translation>den er ikke en vanlig fil</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>Cannot save the file &apos;%1&apos;: it is a symbolic link, and a link is never written through</source>
        <translation>Kan ikke lagre filen &apos;%1&apos;: den er en symbolsk lenke, og det skrives aldri gjennom en lenke</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot save the file &apos;%1&apos;: %2</source>
        <translation>Kan ikke lagre filen &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>FormFile</name>
    <message>
        <location filename="../platform/form/FormFile.cpp" line="+106"/>
        <source>, property </source>
        <translation>, egenskapen </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>component #%1</source>
        <translation>komponent nr. %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>component </source>
        <translation>komponenten </translation>
    </message>
    <message>
        <location line="+143"/>
        <source>the text is not valid Unicode</source>
        <translation>teksten er ikke gyldig Unicode</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the value cannot be written as text</source>
        <translation>verdien kan ikke skrives som tekst</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>the value %1 has no name in %2</source>
        <translation>verdien %1 har ikke noe navn i %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a value of type %1 cannot be stored</source>
        <translation>en verdi av typen %1 kan ikke lagres</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>expected %1, got %2</source>
        <translation>ventet %1, fikk %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+74"/>
        <source>a string</source>
        <translation>en streng</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>an array of strings</source>
        <translation>en matrise av strenger</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>expected an array of strings, item %1 is %2</source>
        <translation>ventet en matrise av strenger, element %1 er %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a boolean</source>
        <translation>en sannhetsverdi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a whole number</source>
        <translation>et heltall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a number</source>
        <translation>et tall</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is outside the range of a 32-bit integer</source>
        <translation>%1 er utenfor området til et 32-biters heltall</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a name of %1</source>
        <translation>et navn i %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is not a value of %2</source>
        <translation>%1 er ikke en verdi i %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the value cannot be converted to %1</source>
        <translation>verdien kan ikke gjøres om til %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>an object</source>
        <translation>et objekt</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 is not a value of type %2</source>
        <translation>%1 er ikke en verdi av typen %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a value of type %1 cannot be loaded</source>
        <translation>en verdi av typen %1 kan ikke lastes</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+39"/>
        <source>the value cannot be written</source>
        <translation>verdien kan ikke skrives</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>refers to an object that is not a named component of the form</source>
        <translation>viser til et objekt som ikke er en navngitt komponent i skjemaet</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>class %1 is not a registered form class</source>
        <translation>klassen %1 er ikke en registrert skjemaklasse</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+321"/>
        <source>another component has the same name</source>
        <translation>en annen komponent har samme navn</translation>
    </message>
    <message>
        <location line="-198"/>
        <location line="+5"/>
        <source>not JSON: </source>
        <translation>ikke JSON: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (at %1)</source>
        <translation> (ved %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the key %1 appears twice in one object</source>
        <translation>nøkkelen %1 forekommer to ganger i ett objekt</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>expected an array of items, got %1</source>
        <translation>ventet en matrise av elementer, fikk %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+144"/>
        <source>expected an object, got %1</source>
        <translation>ventet et objekt, fikk %1</translation>
    </message>
    <message>
        <location line="-570"/>
        <location line="+467"/>
        <source>%1 has no such property</source>
        <translation>%1 har ingen slik egenskap</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>its check %1 cannot be run</source>
        <translation>kontrollen %1 kan ikke kjøres</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the component has no collection to fill</source>
        <translation>komponenten har ingen samling å fylle</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>expected a component name, got %1</source>
        <translation>ventet et komponentnavn, fikk %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>refers to the missing component %1</source>
        <translation>viser til den manglende komponenten %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>component %1 is a %2, which does not fit</source>
        <translation>komponenten %1 er en %2, som ikke passer</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the top level is %1, not an object</source>
        <translation>toppnivået er %1, ikke et objekt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unknown key %1</source>
        <translation>ukjent nøkkel %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the form needs a &quot;Name&quot; string</source>
        <translation>skjemaet trenger en streng &quot;Name&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the form needs a &quot;Components&quot; array</source>
        <translation>skjemaet trenger en matrise &quot;Components&quot;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>no form object to read into</source>
        <translation>ikke noe skjemaobjekt å lese inn i</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+10"/>
        <source>expected a string, got %1</source>
        <translation>ventet en streng, fikk %1</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>missing</source>
        <translation>mangler</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unknown class %1</source>
        <translation>ukjent klasse %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the class created no component</source>
        <translation>klassen laget ingen komponent</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>: cannot be read: </source>
        <translation>: kan ikke leses: </translation>
    </message>
    <message>
        <location line="+19"/>
        <source>form </source>
        <translation>skjemaet </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>: cannot be written: </source>
        <translation>: kan ikke skrives: </translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <location filename="../platform/rtl/IniFile.cpp" line="+177"/>
        <source>The INI file has grown beyond what it can hold</source>
        <translation>INI-filen har vokst ut over det den kan romme</translation>
    </message>
    <message>
        <location line="+157"/>
        <location filename="../platform/rtl/IniReader.cpp" line="+179"/>
        <source>Cannot read the file &apos;%1&apos;: it starts with a UTF-8 byte order mark, but the rest is not UTF-8</source>
        <translation>Kan ikke lese filen &apos;%1&apos;: den begynner med et UTF-8-byterekkefølgemerke, men resten er ikke UTF-8</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../platform/rtl/IniReader.cpp" line="+31"/>
        <source>Cannot read the file &apos;%1&apos;: it is too large</source>
        <translation>Kan ikke lese filen &apos;%1&apos;: den er for stor</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Cannot write to the file &apos;%1&apos;: %2</source>
        <translation>Kan ikke skrive til filen &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a section name cannot hold a line break</source>
        <translation>et seksjonsnavn kan ikke inneholde et linjeskift</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&apos;%1&apos; cannot be a key name (section [%2])</source>
        <translation>&apos;%1&apos; kan ikke være et nøkkelnavn (seksjon [%2])</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the value of %1 in [%2] holds a line break</source>
        <translation>verdien til %1 i [%2] inneholder et linjeskift</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Cannot save the file &apos;%1&apos;: line %2 holds %3, half of a surrogate pair without its other half, which no text file can hold</source>
        <translation>Kan ikke lagre filen &apos;%1&apos;: linje %2 inneholder %3, halvparten av et surrogatpar uten den andre halvparten, som ingen tekstfil kan romme</translation>
    </message>
</context>
<context>
    <name>KXItems</name>
    <message>
        <location filename="../runtime/core/KXItems.cpp" line="+181"/>
        <source>The fields %1 and %2 have the same display label &quot;%3&quot;; the end user could not tell them apart</source>
        <translation>Feltene %1 og %2 har samme visningsnavn &quot;%3&quot;; sluttbrukeren kunne ikke skille dem fra hverandre</translation>
    </message>
</context>
<context>
    <name>KXReport</name>
    <message>
        <location filename="../runtime/report/KXReport.cpp" line="+137"/>
        <source>The line is not part of this report</source>
        <translation>Linjen hører ikke til denne rapporten</translation>
    </message>
</context>
<context>
    <name>KXReportFile</name>
    <message>
        <location filename="../runtime/report/KXReportFile.cpp" line="+135"/>
        <source>Line %1 of the report cannot be saved: its %2 holds a NUL character, which the SQL text cannot carry</source>
        <translation>Linje %1 i rapporten kan ikke lagres: %2 inneholder et NUL-tegn, som SQL-teksten ikke kan bære</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Line %1 of the report cannot be saved: its %2 &quot;%3&quot; contains &quot;%4&quot;, which the report file uses to separate the parts of a line</source>
        <translation>Linje %1 i rapporten kan ikke lagres: %2 &quot;%3&quot; inneholder &quot;%4&quot;, som rapportfilen bruker til å skille delene av en linje</translation>
    </message>
    <message>
        <location line="+27"/>
        <source> (key %1 of [%2] in &apos;%3&apos;)</source>
        <translation> (nøkkel %1 i [%2] i &apos;%3&apos;)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>A list without lines ends here%1</source>
        <translation>Her slutter en liste uten linjer%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A NUL character, which the SQL text cannot carry, is in the value%1</source>
        <translation>Verdien inneholder et NUL-tegn, som SQL-teksten ikke kan bære%1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Level %1 is not possible here; the levels allowed are 1 to %2%3</source>
        <translation>Nivå %1 er ikke mulig her; tillatte nivåer er 1 til %2%3</translation>
    </message>
    <message>
        <location line="+250"/>
        <source>value</source>
        <translation>verdien</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>second value</source>
        <translation>den andre verdien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>field</source>
        <translation>feltet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sort field %1 of the report cannot be saved: it holds a NUL character, which the SQL text cannot carry</source>
        <translation>Sorteringsfelt %1 i rapporten kan ikke lagres: det inneholder et NUL-tegn, som SQL-teksten ikke kan bære</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>This report is corrupt and can&apos;t be loaded (no [MISC] section in &apos;%1&apos;)</source>
        <translation>Denne rapporten er skadet og kan ikke lastes (ingen seksjon [MISC] i &apos;%1&apos;)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>List index out of bounds (%1)</source>
        <translation>Listeindeks utenfor gyldig område (%1)</translation>
    </message>
</context>
<context>
    <name>KXReportSql</name>
    <message>
        <location filename="../runtime/report/SQLStatementLines.cpp" line="+104"/>
        <source>Cannot write the SQL text: %1</source>
        <translation>Kan ikke skrive SQL-teksten: %1</translation>
    </message>
</context>
<context>
    <name>KXSelectionEditor</name>
    <message>
        <location filename="../runtime/report/KXSelectionEditor.cpp" line="+83"/>
        <source>The current line is no criterion</source>
        <translation>Gjeldende linje er ikke et kriterium</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The current line is no list</source>
        <translation>Gjeldende linje er ikke en liste</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No fields found</source>
        <translation>Fant ingen felt</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+11"/>
        <source>The top sentence has no line after it</source>
        <translation>Det kommer ingen linje etter den øverste setningen</translation>
    </message>
</context>
<context>
    <name>KXStrings</name>
    <message>
        <location filename="../runtime/support/KXStrings.cpp" line="+23"/>
        <source>&amp;Reportname:</source>
        <comment>0</comment>
        <extracomment>Label of the report name box of the selection dialog</extracomment>
        <translation>&amp;Rapportnavn:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report &amp;type:</source>
        <comment>1</comment>
        <extracomment>Label of the report type box</extracomment>
        <translation>Rapportt&amp;ype:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>S&amp;ave...</source>
        <comment>2</comment>
        <extracomment>Button that saves the selection under a name</extracomment>
        <translation>&amp;Lagre ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete...</source>
        <comment>3</comment>
        <extracomment>Button that deletes the chosen saved report</extracomment>
        <translation>Sl&amp;ett ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sort&amp;ing...</source>
        <comment>4</comment>
        <extracomment>Button that chooses the sort order</extracomment>
        <translation>Sorteri&amp;ng ...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Visual</source>
        <comment>5</comment>
        <extracomment>Page of the sentences; &amp; marks the access key</extracomment>
        <translation>&amp;Visuelt</translation>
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
        <translation>Et øyeblikk ... Henter data</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Preview</source>
        <comment>8</comment>
        <extracomment>Button that shows the selected rows</extracomment>
        <translation>&amp;Forhåndsvis</translation>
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
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <comment>11</comment>
        <extracomment>Help button</extracomment>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make selection</source>
        <comment>12</comment>
        <extracomment>First caption of a new component</extracomment>
        <translation>Gjør et utvalg</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include</source>
        <comment>13</comment>
        <extracomment>Top sentence: Include &lt;rows&gt; where &lt;all&gt; of the following apply: (the word order is the entry &quot;%1 %2 %3 %4 %5&quot;)</extracomment>
        <translation>Ta med</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rows</source>
        <comment>14</comment>
        <extracomment>First entity name of a new component: the rows a report selects</extracomment>
        <translation>rader</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>where</source>
        <comment>15</comment>
        <extracomment>Top sentence: the word after the entity name</extracomment>
        <translation>der</translation>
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
        <translation>av de følgende gjelder:</translation>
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
        <translation>minst én</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>none</source>
        <comment>23</comment>
        <extracomment>List kind 2: no criterion may apply</extracomment>
        <translation>ingen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New criterion</source>
        <comment>24</comment>
        <extracomment>Menu of the top sentence&apos;s button</extracomment>
        <translation>Nytt kriterium</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New list</source>
        <comment>25</comment>
        <extracomment>Menu of the top sentence&apos;s button</extracomment>
        <translation>Ny liste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete all</source>
        <comment>26</comment>
        <extracomment>Menu of the top sentence&apos;s button</extracomment>
        <translation>Slett alle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is equal to</source>
        <comment>27</comment>
        <extracomment>Comparison 0 of a criterion row: &lt;field&gt; &lt;comparison&gt; &lt;value&gt;</extracomment>
        <translation>er lik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is less than</source>
        <comment>28</comment>
        <extracomment>Comparison 1</extracomment>
        <translation>er mindre enn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is less than or equal to</source>
        <comment>29</comment>
        <extracomment>Comparison 2</extracomment>
        <translation>er mindre enn eller lik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is greater than</source>
        <comment>30</comment>
        <extracomment>Comparison 3</extracomment>
        <translation>er større enn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is greater than or equal to</source>
        <comment>31</comment>
        <extracomment>Comparison 4</extracomment>
        <translation>er større enn eller lik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is between</source>
        <comment>32</comment>
        <extracomment>Comparison 5: &lt;field&gt; is between &lt;value&gt; and &lt;value&gt;</extracomment>
        <translation>er mellom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is not equal to</source>
        <comment>33</comment>
        <extracomment>Comparison 6</extracomment>
        <translation>er ulik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is not between</source>
        <comment>34</comment>
        <extracomment>Comparison 7: &lt;field&gt; is not between &lt;value&gt; and &lt;value&gt;</extracomment>
        <translation>er ikke mellom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is null</source>
        <comment>35</comment>
        <extracomment>Comparison 8: the field holds no value</extracomment>
        <translation>er tom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New criterion</source>
        <comment>36</comment>
        <extracomment>Menu of a list row&apos;s button: a criterion after the list</extracomment>
        <translation>Nytt kriterium</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New list</source>
        <comment>37</comment>
        <extracomment>Menu of a list row&apos;s button: a list after the list</extracomment>
        <translation>Ny liste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New criterion in this list</source>
        <comment>38</comment>
        <extracomment>Menu of a list row&apos;s button</extracomment>
        <translation>Nytt kriterium i denne listen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New list in this list</source>
        <comment>39</comment>
        <extracomment>Menu of a list row&apos;s button</extracomment>
        <translation>Ny liste i denne listen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete list</source>
        <comment>40</comment>
        <extracomment>Menu of a list row&apos;s button</extracomment>
        <translation>Slett liste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New criterion</source>
        <comment>41</comment>
        <extracomment>Menu of a criterion row&apos;s button</extracomment>
        <translation>Nytt kriterium</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New list</source>
        <comment>42</comment>
        <extracomment>Menu of a criterion row&apos;s button</extracomment>
        <translation>Ny liste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete criterion</source>
        <comment>43</comment>
        <extracomment>Menu of a criterion row&apos;s button</extracomment>
        <translation>Slett kriterium</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>and</source>
        <comment>44</comment>
        <extracomment>Between the two values of is between and is not between</extracomment>
        <translation>og</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to delete all?</source>
        <comment>45</comment>
        <extracomment>Question before every row is deleted</extracomment>
        <translation>Er du sikker på at du vil slette alle linjene?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reportname:</source>
        <comment>46</comment>
        <extracomment>Label of the name box of the Save dialog</extracomment>
        <translation>&amp;Rapportnavn:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[New report]</source>
        <comment>47</comment>
        <extracomment>First entry of the report name box: the selection not saved under a name</extracomment>
        <translation>[Ny rapport]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>[Custom]</source>
        <comment>48</comment>
        <extracomment>Not shown</extracomment>
        <translation>[Egendefinert]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make Report Types</source>
        <comment>49</comment>
        <extracomment>Caption of the dialog of the user&apos;s own report types</extracomment>
        <translation>Lag rapporttyper</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report &amp;types:</source>
        <comment>50</comment>
        <extracomment>Label of the report type list</extracomment>
        <translation>Rapport&amp;typer:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Name</source>
        <comment>51</comment>
        <extracomment>Label of the report type name box</extracomment>
        <translation>&amp;Navn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add</source>
        <comment>52</comment>
        <extracomment>Button that adds a report type</extracomment>
        <translation>&amp;Legg til</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <comment>53</comment>
        <extracomment>Button that deletes a report type</extracomment>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;vailable fields:</source>
        <comment>54</comment>
        <extracomment>Label of the list of fields not chosen</extracomment>
        <translation>T&amp;ilgjengelige felt:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Selected fields:</source>
        <comment>55</comment>
        <extracomment>Label of the list of chosen fields</extracomment>
        <translation>&amp;Valgte felt:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Fields...</source>
        <comment>58</comment>
        <extracomment>Button that opens the user&apos;s own report types</extracomment>
        <translation>Fel&amp;t ...</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>contains</source>
        <comment>68</comment>
        <extracomment>Comparison 9: the field&apos;s text holds the value</extracomment>
        <translation>inneholder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>does not contain</source>
        <comment>69</comment>
        <extracomment>Comparison 10</extracomment>
        <translation>inneholder ikke</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>begins with</source>
        <comment>70</comment>
        <extracomment>Comparison 11</extracomment>
        <translation>begynner med</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ends with</source>
        <comment>71</comment>
        <extracomment>Comparison 12</extracomment>
        <translation>slutter med</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is one of</source>
        <comment>72</comment>
        <extracomment>Comparison 13: &lt;field&gt; is one of &lt;a list of values&gt;</extracomment>
        <translation>er en av</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is not one of</source>
        <comment>73</comment>
        <extracomment>Comparison 14</extracomment>
        <translation>er ingen av</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is not null</source>
        <comment>74</comment>
        <extracomment>Comparison 15: the field holds a value</extracomment>
        <translation>er ikke tom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>is equal to the field</source>
        <comment>75</comment>
        <extracomment>Comparison 16: &lt;field&gt; is equal to the field &lt;another field&gt;</extracomment>
        <translation>er lik feltet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Values</source>
        <comment>76</comment>
        <extracomment>Caption of the editor of the values of is one of</extracomment>
        <translation>Verdier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Value:</source>
        <comment>77</comment>
        <extracomment>Label of the value box of that editor</extracomment>
        <translation>&amp;Verdi:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Values:</source>
        <comment>78</comment>
        <extracomment>Label of the value list of that editor</extracomment>
        <translation>Ver&amp;dier:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add</source>
        <comment>79</comment>
        <extracomment>Button of that editor: adds the value to the list</extracomment>
        <translation>&amp;Legg til</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remove</source>
        <comment>80</comment>
        <extracomment>Button of that editor: removes the chosen values</extracomment>
        <translation>&amp;Fjern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>descending</source>
        <comment>81</comment>
        <extracomment>A sort field&apos;s direction, shown after it in the sort dialog</extracomment>
        <translation>synkende</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show &amp;identical rows only once</source>
        <comment>82</comment>
        <extracomment>Check box of the report types dialog: distinct rows</extracomment>
        <translation>Vis &amp;like rader bare én gang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No join links the table %s with %s: every row of the one would be paired with every row of the other. The report needs a join between them, or other fields.</source>
        <comment>83</comment>
        <extracomment>Shown on the SQL page; the two %s are table names</extracomment>
        <translation>Ingen kobling knytter tabellen %s til %s: hver rad i den ene ville blitt paret med hver rad i den andre. Rapporten trenger en kobling mellom dem, eller andre felt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The comparison &quot;%s&quot; is written only by the standard SQL dialects</source>
        <comment>84</comment>
        <extracomment>%s is a comparison</extracomment>
        <translation>Sammenligningen «%s» skrives bare av standard-SQL-dialektene</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ascending</source>
        <comment>85</comment>
        <extracomment>A sort field&apos;s direction</extracomment>
        <translation>stigende</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Move up</source>
        <comment>100</comment>
        <extracomment>Row menu: moves the row (a list with its rows) one place up</extracomment>
        <translation>Flytt opp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Move down</source>
        <comment>101</comment>
        <extracomment>Row menu: moves the row one place down</extracomment>
        <translation>Flytt ned</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Duplicate</source>
        <comment>102</comment>
        <extracomment>Row menu: adds a copy of the row after it</extracomment>
        <translation>Dupliser</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Undo the last change (Ctrl+Z)</source>
        <comment>103</comment>
        <extracomment>Tooltip of the undo button</extracomment>
        <translation>Angrer den siste endringen (Ctrl+Z)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo the change undone last (Ctrl+Shift+Z, Ctrl+Y)</source>
        <comment>104</comment>
        <extracomment>Tooltip of the redo button</extracomment>
        <translation>Gjør om endringen som sist ble angret (Ctrl+Shift+Z, Ctrl+Y)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds a criterion or a list at the top, or deletes all rows</source>
        <comment>105</comment>
        <extracomment>Tooltip of the top sentence&apos;s button</extracomment>
        <translation>Legger til et kriterium eller en liste øverst, eller sletter alle linjene</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chooses whether all, any or none of the rows below must apply</source>
        <comment>106</comment>
        <extracomment>Tooltip of the top sentence&apos;s list kind</extracomment>
        <translation>Velger om alle, minst én eller ingen av linjene nedenfor må gjelde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds a criterion or a list after this row, moves, duplicates or deletes it (Insert, Ctrl+Up, Ctrl+Down, Ctrl+D, Delete)</source>
        <comment>107</comment>
        <extracomment>Tooltip of a criterion row&apos;s button</extracomment>
        <translation>Legger til et kriterium eller en liste etter denne linjen, flytter, dupliserer eller sletter den (Insert, Ctrl+Opp, Ctrl+Ned, Ctrl+D, Delete)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Adds a criterion or a list after or inside this list, moves, duplicates or deletes it (Insert, Ctrl+Up, Ctrl+Down, Ctrl+D, Delete)</source>
        <comment>108</comment>
        <extracomment>Tooltip of a list row&apos;s button</extracomment>
        <translation>Legger til et kriterium eller en liste etter eller inne i denne listen, flytter, dupliserer eller sletter den (Insert, Ctrl+Opp, Ctrl+Ned, Ctrl+D, Delete)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chooses whether all, any or none of this list must apply</source>
        <comment>109</comment>
        <extracomment>Tooltip of a list row&apos;s list kind</extracomment>
        <translation>Velger om alle, minst én eller ingen i denne listen må gjelde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chooses the field this row compares</source>
        <comment>110</comment>
        <extracomment>Tooltip of a criterion&apos;s field</extracomment>
        <translation>Velger feltet denne linjen sammenligner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chooses how the field is compared</source>
        <comment>111</comment>
        <extracomment>Tooltip of a criterion&apos;s comparison</extracomment>
        <translation>Velger hvordan feltet sammenlignes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edits the value</source>
        <comment>112</comment>
        <extracomment>Tooltip of a value</extracomment>
        <translation>Redigerer verdien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edits the second value</source>
        <comment>113</comment>
        <extracomment>Tooltip of the second value</extracomment>
        <translation>Redigerer den andre verdien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chooses the value from the list</source>
        <comment>114</comment>
        <extracomment>Tooltip of an enumerated value</extracomment>
        <translation>Velger verdien fra listen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chooses the second value from the list</source>
        <comment>115</comment>
        <extracomment>Tooltip of an enumerated second value</extracomment>
        <translation>Velger den andre verdien fra listen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %s has no value: it selects the rows where %s is empty.</source>
        <comment>116</comment>
        <extracomment>Mark of a row without value; first %s is the row number, second the field</extracomment>
        <translation>Linje %s har ingen verdi: den velger radene der %s er tom.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %s has no first value: it selects the rows where %s is empty.</source>
        <comment>117</comment>
        <extracomment>The same for the first value of a range</extracomment>
        <translation>Linje %s har ingen første verdi: den velger radene der %s er tom.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Row %s has no second value: it selects the rows where %s is empty.</source>
        <comment>118</comment>
        <extracomment>The same for the second value of a range</extracomment>
        <translation>Linje %s har ingen andre verdi: den velger radene der %s er tom.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>And %s more rows without a value.</source>
        <comment>119</comment>
        <extracomment>After the first rows without value; %s is how many more</extracomment>
        <translation>Og %s linjer til uten verdi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go on?</source>
        <comment>120</comment>
        <extracomment>End of the question before OK or Preview with rows without value</extracomment>
        <translation>Fortsette?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s is not a number: type digits, with a point before the decimals and a sign in front, as in -1234.5</source>
        <comment>121</comment>
        <extracomment>A value refused; %s is the typed text</extracomment>
        <translation>%s er ikke et tall: skriv sifre, med punktum foran desimalene og fortegn foran, som i -1234.5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s is not a real date</source>
        <comment>122</comment>
        <extracomment>A value refused; %s is the typed text</extracomment>
        <translation>%s er ikke en gyldig dato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%s is not a real time of day</source>
        <comment>123</comment>
        <extracomment>A value refused; %s is the typed text</extracomment>
        <translation>%s er ikke et gyldig klokkeslett</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The value is incomplete: fill the places %s requires</source>
        <comment>124</comment>
        <extracomment>A value refused; %s is the edit mask&apos;s sample</extracomment>
        <translation>Verdien er ufullstendig: fyll ut plassene %s krever</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save report</source>
        <comment>125</comment>
        <extracomment>Caption of Save&apos;s question</extracomment>
        <translation>Lagre rapport</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the selection as &quot;%s&quot;: rename the report &quot;%s&quot;, or save a new report and keep &quot;%s&quot; as it is?</source>
        <comment>126</comment>
        <extracomment>Save&apos;s question; the typed name, the chosen report&apos;s name, that name again</extracomment>
        <translation>Lagre utvalget som «%s»: gi rapporten «%s» nytt navn, eller lagre en ny rapport og beholde «%s» som den er?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Rename this report</source>
        <comment>127</comment>
        <extracomment>Button of Save&apos;s question</extracomment>
        <translation>&amp;Gi rapporten nytt navn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as a &amp;new report</source>
        <comment>128</comment>
        <extracomment>Button of Save&apos;s question</extracomment>
        <translation>Lagre som &amp;ny rapport</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A report needs a name: please type one.</source>
        <comment>129</comment>
        <extracomment>A blank name refused</extracomment>
        <translation>En rapport trenger et navn: skriv inn et.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%s&quot; stands for the unsaved report: please choose another name.</source>
        <comment>130</comment>
        <extracomment>A name refused; %s is the unsaved report&apos;s caption</extracomment>
        <translation>«%s» står for den ulagrede rapporten: velg et annet navn.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report &quot;%s&quot; could not be read, so nothing is saved over it. Choose another report, or delete this one with Delete.</source>
        <comment>131</comment>
        <extracomment>Save refused over a report that could not be read; %s is its name</extracomment>
        <translation>Rapporten «%s» kunne ikke leses, så ingenting lagres over den. Velg en annen rapport, eller slett denne med Slett.</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>[Untitled]</source>
        <comment>59</comment>
        <extracomment>Name of a new report type</extracomment>
        <translation>[Uten navn]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reportname</source>
        <comment>60</comment>
        <extracomment>Caption of the Save dialog</extracomment>
        <translation>Rapportnavn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you wish to delete</source>
        <comment>61</comment>
        <extracomment>First line of the question before a saved report is deleted; its name follows</extracomment>
        <translation>Vil du slette denne rapporten?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All empty report types will be deleted!</source>
        <comment>62</comment>
        <extracomment>Warning when report types without fields are left</extracomment>
        <translation>Alle tomme rapporttyper blir slettet!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose which fields the report should be sorted by</source>
        <comment>63</comment>
        <extracomment>Caption of the sort dialog</extracomment>
        <translation>Velg feltene rapporten skal sorteres etter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This report contains fields which are not in the Fields property. %sCan&apos;t convert to SQL before this error is corrected. %sPlease contact the author of the program</source>
        <comment>64</comment>
        <extracomment>Each %s is a line break</extracomment>
        <translation>Denne rapporten inneholder felt som ikke finnes i egenskapen Fields. %sDen kan ikke gjøres om til SQL før denne feilen er rettet. %sKontakt den som har laget programmet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure you want to delete the report type?</source>
        <comment>65</comment>
        <extracomment>Question before a report type is deleted</extracomment>
        <translation>Er du sikker på at du vil slette rapporttypen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report &apos;%s&apos; was not found</source>
        <comment>66</comment>
        <extracomment>%s is the report&apos;s name</extracomment>
        <translation>Fant ikke rapporten &apos;%s&apos;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The reportfile &apos;%s&apos; was not found</source>
        <comment>67</comment>
        <extracomment>%s is the file&apos;s path</extracomment>
        <translation>Fant ikke rapportfilen &apos;%s&apos;</translation>
    </message>
</context>
<context>
    <name>KorvexReports</name>
    <message>
        <location filename="../runtime/core/KorvexReports.cpp" line="+222"/>
        <source>This report is corrupt and can&apos;t be loaded.<byte value="xd"/>It contains the ReportType &quot;%1&quot; which is unknown</source>
        <translation>Denne rapporten er skadet og kan ikke lastes.<byte value="xd"/>Den inneholder rapporttypen &quot;%1&quot;, som er ukjent</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>This report is corrupt and can&apos;t be loaded<byte value="xd"/></source>
        <translation>Denne rapporten er skadet og kan ikke lastes<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>PropertyEditor</name>
    <message>
        <location filename="../platform/design/PropertyEditor.cpp" line="+47"/>
        <source>Invalid property value: &apos;%1&apos;</source>
        <translation>Ugyldig egenskapsverdi: &apos;%1&apos;</translation>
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
    <name>ReportDirectory</name>
    <message>
        <location filename="../runtime/core/ReportDirectory.cpp" line="+52"/>
        <source>Cannot delete the report file &apos;%1&apos;: %2. No report file was changed.</source>
        <translation>Kan ikke slette rapportfilen &apos;%1&apos;: %2. Ingen rapportfil ble endret.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cannot read the report directory &apos;%1&apos;: %2</source>
        <translation>Kan ikke lese rapportmappen &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>&apos;%1&apos; is a symbolic link to a file that does not exist; it keeps its number, and the new report took a later one.</source>
        <translation>&apos;%1&apos; er en symbolsk lenke til en fil som ikke finnes; den beholder nummeret sitt, og den nye rapporten fikk et senere.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Another user has changed the saved reports; the list is brought up to date</source>
        <translation>En annen bruker har endret de lagrede rapportene; listen blir oppdatert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A saved report is already called &quot;%1&quot; (names are compared without regard to letter case). Please choose another name.</source>
        <translation>En lagret rapport heter allerede &quot;%1&quot; (navn sammenlignes uten hensyn til store og små bokstaver). Velg et annet navn.</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>The report file &apos;%1&apos; was replaced again and again while it was read; please try again.</source>
        <translation>Rapportfilen &apos;%1&apos; ble erstattet gang på gang mens den ble lest; prøv igjen.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>The file &apos;%1&apos; is in the way of the report file &apos;%2&apos; and was left as it is. The renumbering stopped there.</source>
        <translation>Filen &apos;%1&apos; står i veien for rapportfilen &apos;%2&apos; og ble latt være som den er. Omnummereringen stoppet der.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot rename the report file &apos;%1&apos; to &apos;%2&apos;: %3. The renumbering stopped there; the next change of the saved reports goes on with it.</source>
        <translation>Kan ikke gi rapportfilen &apos;%1&apos; nytt navn &apos;%2&apos;: %3. Omnummereringen stoppet der; neste endring av de lagrede rapportene fortsetter den.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>a directory of that name stands where the next report must go</source>
        <translation>en mappe med det navnet står der neste rapport skal ligge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>other programs keep taking the next numbers</source>
        <translation>andre programmer tar stadig de neste numrene</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot save the file &apos;%1&apos;: %2. The report was not saved.</source>
        <translation>Kan ikke lagre filen &apos;%1&apos;: %2. Rapporten ble ikke lagret.</translation>
    </message>
</context>
<context>
    <name>ReportDirectoryLock</name>
    <message>
        <location filename="../runtime/core/ReportDirectoryLock.cpp" line="+76"/>
        <source>its lock file &apos;%1&apos; is a symbolic link</source>
        <translation>låsefilen &apos;%1&apos; er en symbolsk lenke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its lock file &apos;%1&apos; cannot be opened: %2</source>
        <translation>låsefilen &apos;%1&apos; kan ikke åpnes: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot lock the saved reports in &apos;%1&apos;: %2</source>
        <translation>Kan ikke låse de lagrede rapportene i &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The saved reports in &apos;%1&apos; are being changed by another program, which has held their lock &apos;%2&apos; for over %3 seconds. Nothing was changed; please try again.</source>
        <translation>De lagrede rapportene i &apos;%1&apos; blir endret av et annet program, som har holdt låsen &apos;%2&apos; i over %3 sekunder. Ingenting ble endret; prøv igjen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot lock the saved reports in &apos;%1&apos; with their lock file &apos;%2&apos;: %3</source>
        <translation>Kan ikke låse de lagrede rapportene i &apos;%1&apos; med låsefilen &apos;%2&apos;: %3</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../platform/db/Session.cpp" line="+145"/>
        <source>Cannot open database &quot;%1&quot;: the Qt SQL driver %2 is not installed (installed: %3)</source>
        <translation>Kan ikke åpne databasen &quot;%1&quot;: Qt SQL-driveren %2 er ikke installert (installert: %3)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot open database &quot;%1&quot;: the database file &quot;%2&quot; does not exist</source>
        <translation>Kan ikke åpne databasen &quot;%1&quot;: databasefilen &quot;%2&quot; finnes ikke</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot open database &quot;%1&quot; (%2): %3</source>
        <translation>Kan ikke åpne databasen &quot;%1&quot; (%2): %3</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Alias &quot;%1&quot;</source>
        <translation>Alias &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The application has not added an alias &quot;%1&quot;</source>
        <translation>Programmet har ikke lagt til noe alias &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unknown database &quot;%1&quot; (the aliases are: %2)</source>
        <translation>Ukjent database &quot;%1&quot; (aliasene er: %2)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot list the tables of database &quot;%1&quot;: %2</source>
        <translation>Kan ikke liste opp tabellene i databasen &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cannot read the settings of database &quot;%1&quot;: %2</source>
        <translation>Kan ikke lese innstillingene til databasen &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>StringUtils</name>
    <message>
        <location filename="../platform/rtl/StringUtils.cpp" line="+72"/>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; er ikke en gyldig heltallsverdi</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <location filename="../platform/db/Table.cpp" line="+37"/>
        <source>Table &quot;%1&quot; not found in database &quot;%2&quot;</source>
        <translation>Fant ikke tabellen &quot;%1&quot; i databasen &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Table &quot;%1&quot; of database &quot;%2&quot; is ambiguous: it could be any of %3</source>
        <translation>Tabellen &quot;%1&quot; i databasen &quot;%2&quot; er tvetydig: den kan være hvilken som helst av %3</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot change the %1 of table &quot;%2&quot; while it is open</source>
        <translation>Kan ikke endre %1 til tabellen &quot;%2&quot; mens den er åpen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>database</source>
        <translation>databasen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>name</source>
        <translation>navnet</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No table name given for database &quot;%1&quot;</source>
        <translation>Ingen tabellnavn er oppgitt for databasen &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot open table &quot;%1&quot; of database &quot;%2&quot;: %3</source>
        <translation>Kan ikke åpne tabellen &quot;%1&quot; i databasen &quot;%2&quot;: %3</translation>
    </message>
</context>
</TS>
