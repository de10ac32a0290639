<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>AliasFile</name>
    <message>
        <location filename="../platform/db/AliasFile.cpp" line="+38"/>
        <source>%1: a password is never kept with an alias; PostgreSQL reads it from its password file (PGPASSFILE) or authenticates by peer over its Unix socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>line %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: &quot;%2&quot; must be a string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: &quot;port&quot; must be a whole number from 1 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Alias file %1, alias &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: the settings must be a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: unknown key &quot;%2&quot; (known keys: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1: an alias needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: &quot;driver&quot; is missing; name a Qt SQL driver such as QSQLITE or QPSQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1: the options &quot;%2&quot; cannot be read: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not followed by &quot;=&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the quoted value of &quot;%1&quot; does not end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Alias file %1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alias file %1: the file must hold one JSON object with the alias names as its keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alias file %1: the alias &quot;%2&quot; is defined twice (as &quot;%3&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cannot read the alias file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+45"/>
        <source>it is larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-11"/>
        <location line="+7"/>
        <source>it is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Bitmaps</name>
    <message>
        <location filename="../platform/gui/Bitmaps.cpp" line="+48"/>
        <source>&apos;%1&apos; is not a bitmap resource name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bitmap resource &apos;%1&apos; not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bitmap resource &apos;%1&apos; cannot be loaded without a GUI application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bitmap resource &apos;%1&apos; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <location filename="../platform/gui/Guard.cpp" line="+33"/>
        <source>An unknown error occurred</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KVexSourceProperty</name>
    <message>
        <location filename="../runtime/combo/KVexSourceProperty.cpp" line="+56"/>
        <source>This is not a valid TKorvex component</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KXComboBox</name>
    <message>
        <location filename="../runtime/combo/KXComboBox.cpp" line="+33"/>
        <source>The KVexSource property does not reference a TKorvex object</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KorvexDlg</name>
    <message>
        <location filename="../runtime/dialog/KorvexDlg.cpp" line="+385"/>
        <source>No fields found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+317"/>
        <source>The report file &apos;%1&apos; names the unknown list kind %2 in [MISC] Top</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KorvexDlgCommands</name>
    <message>
        <location filename="../runtime/dialog/KorvexDlgCommands.cpp" line="+223"/>
        <source>Another user has changed the custom report types; the list is brought up to date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyEditor</name>
    <message>
        <location filename="../platform/design/PropertyEditor.cpp" line="+47"/>
        <source>Invalid property value: &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+117"/>
        <source>The property %1 cannot be typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The property %1 of %2 cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportTypesDlg</name>
    <message>
        <location filename="../runtime/dialog/ReportTypesDlg.cpp" line="+71"/>
        <source>All empty report types will be deleted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Choices Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Report &amp;types:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Report type name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A&amp;vailable fields:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Selected fields:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+40"/>
        <source>No fields found!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportTypesProperty</name>
    <message>
        <location filename="../runtime/dialog/ReportTypesProperty.cpp" line="+26"/>
        <source>The property %1 can only be edited on a TKorvex component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Make Report Types</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <location filename="../platform/db/Session.cpp" line="+145"/>
        <source>Cannot open database &quot;%1&quot;: the Qt SQL driver %2 is not installed (installed: %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cannot open database &quot;%1&quot;: the database file &quot;%2&quot; does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cannot open database &quot;%1&quot; (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Alias &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The application has not added an alias &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Unknown database &quot;%1&quot; (the aliases are: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot list the tables of database &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cannot read the settings of database &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SortDlg</name>
    <message>
        <location filename="../runtime/dialog/SortDlg.cpp" line="+47"/>
        <source>Choices Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Source List:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Destination List:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <location filename="../platform/db/Table.cpp" line="+37"/>
        <source>Table &quot;%1&quot; not found in database &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Table &quot;%1&quot; of database &quot;%2&quot; is ambiguous: it could be any of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot change the %1 of table &quot;%2&quot; while it is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No table name given for database &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot open table &quot;%1&quot; of database &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetForm</name>
    <message>
        <location filename="../platform/gui/WidgetForm.cpp" line="+25"/>
        <source>a widget form needs a running QApplication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>%1 is a widget and needs a widget form to own it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
