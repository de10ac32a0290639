<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Bitmaps</name>
    <message>
        <location filename="../platform/gui/Bitmaps.cpp" line="+44"/>
        <source>&apos;%1&apos; is not a bitmap resource name</source>
        <translation>&apos;%1&apos; ist kein Name einer Bitmap-Ressource</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bitmap resource &apos;%1&apos; not found</source>
        <translation>Bitmap-Ressource &apos;%1&apos; nicht gefunden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Bitmap resource &apos;%1&apos; cannot be loaded without a GUI application</source>
        <translation>Bitmap-Ressource &apos;%1&apos; kann ohne GUI-Anwendung nicht geladen werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bitmap resource &apos;%1&apos; cannot be read: %2</source>
        <translation>Bitmap-Ressource &apos;%1&apos; kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <location filename="../platform/gui/Guard.cpp" line="+34"/>
        <source>An unknown error occurred</source>
        <translation>Ein unbekannter Fehler ist aufgetreten</translation>
    </message>
</context>
<context>
    <name>KXComboBox</name>
    <message>
        <location filename="../runtime/combo/KXComboBox.cpp" line="+41"/>
        <source>The KVexSource property does not reference a TKorvex object</source>
        <translation>Die Eigenschaft KVexSource verweist auf kein TKorvex-Objekt</translation>
    </message>
    <message>
        <location line="+290"/>
        <source>%1 is not a height</source>
        <translation>%1 ist keine Höhe</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 is not a place in the Tab order</source>
        <translation>%1 ist keine Stelle in der Tab-Reihenfolge</translation>
    </message>
</context>
<context>
    <name>KXRowAccessible</name>
    <message>
        <location filename="../runtime/report/KXRowAccessible.cpp" line="+58"/>
        <source>Row %1: %2</source>
        <extracomment>What a screen reader says of a row of the selection dialog: %1 its number, %2 its sentence (&quot;City is equal to Oslo&quot;)</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>KorvexDlg</name>
    <message>
        <location filename="../runtime/dialog/KorvexDlg.cpp" line="+443"/>
        <source>No fields found</source>
        <translation>Keine Felder gefunden</translation>
    </message>
    <message>
        <location line="+240"/>
        <source>%1 %2 %3 %4 %5</source>
        <extracomment>The order of the top sentence&apos;s words, each once: %1 &quot;Include&quot;, %2 the entity name (&quot;rows&quot;), %3 &quot;where&quot;, %4 the list kind (&quot;all&quot;), %5 &quot;of the following apply:&quot;</extracomment>
        <translation>%2 %1 %3 %4 %5</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>The report file &apos;%1&apos; names the unknown list kind %2 in [MISC] Top</source>
        <translation>Die Berichtsdatei &apos;%1&apos; nennt in [MISC] Top die unbekannte Listenart %2</translation>
    </message>
</context>
<context>
    <name>KorvexDlgCommands</name>
    <message>
        <location filename="../runtime/dialog/KorvexDlgCommands.cpp" line="+267"/>
        <source>Another user has changed the custom report types; the list is brought up to date</source>
        <translation>Ein anderer Benutzer hat die eigenen Berichtstypen geändert; die Liste wird aktualisiert</translation>
    </message>
</context>
<context>
    <name>KorvexDlgEditing</name>
    <message>
        <location filename="../runtime/dialog/KorvexDlgEditing.cpp" line="+104"/>
        <source>Undo</source>
        <extracomment>Name of the undo button for screen readers</extracomment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Redo</source>
        <extracomment>Name of the redo button for screen readers</extracomment>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>ReportTypesDlg</name>
    <message>
        <location filename="../runtime/dialog/ReportTypesDlg.cpp" line="+92"/>
        <source>All empty report types will be deleted!</source>
        <translation>Alle leeren Berichtstypen werden gelöscht!</translation>
    </message>
    <message>
        <location line="+2"/>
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
        <location line="+3"/>
        <source>Show &amp;identical rows only once</source>
        <translation>&amp;Identische Zeilen nur einmal zeigen</translation>
    </message>
    <message>
        <location line="+4"/>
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
        <location line="+97"/>
        <source>No fields found!</source>
        <translation>Keine Felder gefunden!</translation>
    </message>
</context>
<context>
    <name>SortDlg</name>
    <message>
        <location filename="../runtime/dialog/SortDlg.cpp" line="+109"/>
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
