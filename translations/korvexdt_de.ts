<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CatalogNames</name>
    <message>
        <location filename="../designtime/CatalogNames_p.h" line="+37"/>
        <source>These fields are left out because their names contain &quot;-&gt;&quot;, which separates the table from the field in a field&apos;s name: %1</source>
        <translation>Diese Felder werden ausgelassen, weil ihre Namen &quot;-&gt;&quot; enthalten, das im Namen eines Feldes die Tabelle vom Feld trennt: %1</translation>
    </message>
</context>
<context>
    <name>EditMaskDlg</name>
    <message>
        <location filename="../designtime/EditMaskDlg.cpp" line="+78"/>
        <source>Cannot read the mask file %1: %2</source>
        <translation>Die Maskendatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Input Mask Editor</source>
        <translation>Eingabemaskeneditor</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save &amp;Literal Characters</source>
        <translation>&amp;Literale Zeichen speichern</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Masks...</source>
        <translation>&amp;Masken...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Input Mask:</source>
        <translation>&amp;Eingabemaske:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Character for &amp;Blanks:</source>
        <translation>Zeichen für &amp;Leerstellen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sample Masks:</source>
        <translation>&amp;Beispielmasken:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Test Input:</source>
        <translation>&amp;Testeingabe:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Open Mask File</source>
        <translation>Maskendatei öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit Masks (*.dem)|*.dem|All Files (*.*)|*.*</source>
        <translation>Eingabemasken (*.dem)|*.dem|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Invalid sample mask format
Line %1 of %2</source>
        <translation>Ungültiges Format der Beispielmaske
Zeile %1 von %2</translation>
    </message>
</context>
<context>
    <name>EditedKorvex</name>
    <message>
        <location filename="../designtime/EditedKorvex_p.h" line="+18"/>
        <source>The property %1 can only be edited on a TKorvex component</source>
        <translation>Die Eigenschaft %1 kann nur an einer TKorvex-Komponente bearbeitet werden</translation>
    </message>
</context>
<context>
    <name>FieldsDlg</name>
    <message>
        <location filename="../designtime/FieldsDlg.cpp" line="+138"/>
        <source>Select Fieldnames</source>
        <translation>Feldnamen auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Available fields:</source>
        <translation>&amp;Verfügbare Felder:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Selected fields:</source>
        <translation>Aus&amp;gewählte Felder:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>&amp;Editmask:</source>
        <translation>&amp;Eingabemaske:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Displaylabel:</source>
        <translation>An&amp;zeigebezeichnung:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;numerated:</source>
        <translation>Auf&amp;gezählt:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Max length:</source>
        <translation>&amp;Maximale Länge:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Datat&amp;ype:</source>
        <translation>Daten&amp;typ:</translation>
    </message>
</context>
<context>
    <name>FieldsProperty</name>
    <message>
        <location filename="../designtime/FieldsProperty.cpp" line="+31"/>
        <source>Select Fields</source>
        <translation>Felder auswählen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No fields found</source>
        <translation>Keine Felder gefunden</translation>
    </message>
</context>
<context>
    <name>JoinsDlg</name>
    <message>
        <location filename="../designtime/JoinsDlg.cpp" line="+75"/>
        <source>Create Joins</source>
        <translation>Verknüpfungen anlegen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Is equal to</source>
        <translation>Ist gleich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Joins:</source>
        <translation>&amp;Verknüpfungen:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>You cannot join a field with itself</source>
        <translation>Ein Feld kann nicht mit sich selbst verknüpft werden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This join already exists</source>
        <translation>Diese Verknüpfung gibt es bereits</translation>
    </message>
</context>
<context>
    <name>JoinsProperty</name>
    <message>
        <location filename="../designtime/JoinsProperty.cpp" line="+31"/>
        <source>Create Joins</source>
        <translation>Verknüpfungen anlegen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You need to select at least 2 tables before you can create a join</source>
        <translation>Wählen Sie mindestens 2 Tabellen aus, bevor Sie eine Verknüpfung anlegen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No fields found</source>
        <translation>Keine Felder gefunden</translation>
    </message>
</context>
<context>
    <name>KVexSourceProperty</name>
    <message>
        <location filename="../designtime/KVexSourceProperty.cpp" line="+56"/>
        <source>This is not a valid TKorvex component</source>
        <translation>Dies ist keine gültige TKorvex-Komponente</translation>
    </message>
</context>
<context>
    <name>ReportTypesProperty</name>
    <message>
        <location filename="../designtime/ReportTypesProperty.cpp" line="+28"/>
        <source>Make Report Types</source>
        <translation>Berichtstypen festlegen</translation>
    </message>
</context>
<context>
    <name>TablesDlg</name>
    <message>
        <location filename="../designtime/TablesDlg.cpp" line="+55"/>
        <source>Select tables</source>
        <translation>Tabellen auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Available tables:</source>
        <translation>&amp;Verfügbare Tabellen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Selected tables:</source>
        <translation>Aus&amp;gewählte Tabellen:</translation>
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
    <name>TablesProperty</name>
    <message>
        <location filename="../designtime/TablesProperty.cpp" line="+70"/>
        <source>Select Tables</source>
        <translation>Tabellen auswählen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>These tables are left out because their names contain &quot;-&gt;&quot;, which separates the table from the field in a field&apos;s name: %1</source>
        <translation>Diese Tabellen werden ausgelassen, weil ihre Namen &quot;-&gt;&quot; enthalten, das im Namen eines Feldes die Tabelle vom Feld trennt: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No tables could be found in this database</source>
        <translation>In dieser Datenbank wurden keine Tabellen gefunden</translation>
    </message>
</context>
</TS>
