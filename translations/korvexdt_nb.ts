<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>CatalogNames</name>
    <message>
        <location filename="../designtime/CatalogNames_p.h" line="+37"/>
        <source>These fields are left out because their names contain &quot;-&gt;&quot;, which separates the table from the field in a field&apos;s name: %1</source>
        <translation>Disse feltene er utelatt fordi navnene deres inneholder &quot;-&gt;&quot;, som skiller tabellen fra feltet i et feltnavn: %1</translation>
    </message>
</context>
<context>
    <name>EditMaskDlg</name>
    <message>
        <location filename="../designtime/EditMaskDlg.cpp" line="+78"/>
        <source>Cannot read the mask file %1: %2</source>
        <translation>Kan ikke lese maskefilen %1: %2</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Input Mask Editor</source>
        <translation>Redigering av inndatamaske</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save &amp;Literal Characters</source>
        <translation>Lagre &amp;litterale tegn</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Masks...</source>
        <translation>&amp;Masker ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Input Mask:</source>
        <translation>&amp;Inndatamaske:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Character for &amp;Blanks:</source>
        <translation>Tegn for &amp;blanke:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Sample Masks:</source>
        <translation>&amp;Eksempelmasker:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Test Input:</source>
        <translation>&amp;Prøv inndata:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Open Mask File</source>
        <translation>Åpne maskefil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit Masks (*.dem)|*.dem|All Files (*.*)|*.*</source>
        <translation>Inndatamasker (*.dem)|*.dem|Alle filer (*.*)|*.*</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Invalid sample mask format
Line %1 of %2</source>
        <translation>Ugyldig format på eksempelmaske
Linje %1 i %2</translation>
    </message>
</context>
<context>
    <name>EditedKorvex</name>
    <message>
        <location filename="../designtime/EditedKorvex_p.h" line="+18"/>
        <source>The property %1 can only be edited on a TKorvex component</source>
        <translation>Egenskapen %1 kan bare redigeres på en TKorvex-komponent</translation>
    </message>
</context>
<context>
    <name>FieldsDlg</name>
    <message>
        <location filename="../designtime/FieldsDlg.cpp" line="+138"/>
        <source>Select Fieldnames</source>
        <translation>Velg feltnavn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Available fields:</source>
        <translation>&amp;Tilgjengelige felt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Selected fields:</source>
        <translation>&amp;Valgte felt:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>&amp;Editmask:</source>
        <translation>&amp;Inndatamaske:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Displaylabel:</source>
        <translation>&amp;Visningsnavn:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;numerated:</source>
        <translation>&amp;Oppramset:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Max length:</source>
        <translation>&amp;Største lengde:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Datat&amp;ype:</source>
        <translation>Data&amp;type:</translation>
    </message>
</context>
<context>
    <name>FieldsProperty</name>
    <message>
        <location filename="../designtime/FieldsProperty.cpp" line="+31"/>
        <source>Select Fields</source>
        <translation>Velg felt</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>No fields found</source>
        <translation>Fant ingen felt</translation>
    </message>
</context>
<context>
    <name>JoinsDlg</name>
    <message>
        <location filename="../designtime/JoinsDlg.cpp" line="+75"/>
        <source>Create Joins</source>
        <translation>Lag koblinger</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Is equal to</source>
        <translation>Er lik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add</source>
        <translation>&amp;Legg til</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Joins:</source>
        <translation>&amp;Koblinger:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>You cannot join a field with itself</source>
        <translation>Et felt kan ikke kobles med seg selv</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>This join already exists</source>
        <translation>Denne koblingen finnes allerede</translation>
    </message>
</context>
<context>
    <name>JoinsProperty</name>
    <message>
        <location filename="../designtime/JoinsProperty.cpp" line="+31"/>
        <source>Create Joins</source>
        <translation>Lag koblinger</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You need to select at least 2 tables before you can create a join</source>
        <translation>Du må velge minst 2 tabeller før du kan lage en kobling</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No fields found</source>
        <translation>Fant ingen felt</translation>
    </message>
</context>
<context>
    <name>KVexSourceProperty</name>
    <message>
        <location filename="../designtime/KVexSourceProperty.cpp" line="+56"/>
        <source>This is not a valid TKorvex component</source>
        <translation>Dette er ikke en gyldig TKorvex-komponent</translation>
    </message>
</context>
<context>
    <name>ReportTypesProperty</name>
    <message>
        <location filename="../designtime/ReportTypesProperty.cpp" line="+28"/>
        <source>Make Report Types</source>
        <translation>Lag rapporttyper</translation>
    </message>
</context>
<context>
    <name>TablesDlg</name>
    <message>
        <location filename="../designtime/TablesDlg.cpp" line="+55"/>
        <source>Select tables</source>
        <translation>Velg tabeller</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Available tables:</source>
        <translation>&amp;Tilgjengelige tabeller:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Selected tables:</source>
        <translation>&amp;Valgte tabeller:</translation>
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
    <name>TablesProperty</name>
    <message>
        <location filename="../designtime/TablesProperty.cpp" line="+70"/>
        <source>Select Tables</source>
        <translation>Velg tabeller</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>These tables are left out because their names contain &quot;-&gt;&quot;, which separates the table from the field in a field&apos;s name: %1</source>
        <translation>Disse tabellene er utelatt fordi navnene deres inneholder &quot;-&gt;&quot;, som skiller tabellen fra feltet i et feltnavn: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No tables could be found in this database</source>
        <translation>Fant ingen tabeller i denne databasen</translation>
    </message>
</context>
</TS>
